#pragma once
// The game keeps every text as bytes, as the file names and language files
// spell them. Only the screen needs characters.

#include <QString>
#include <string>
#include <string_view>

// Bytes as the user should read them: UTF-8 where the bytes are valid UTF-8,
// otherwise Windows-1252, the code page the original texts were written in.
QString displayText(std::string_view bytes);

// What the user typed, as the bytes the game works with (UTF-8).
std::string bytesFromUser(const QString& text);
