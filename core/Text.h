// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game keeps every text as bytes, as the file names and language files
// spell them. Only the screen needs characters.

#include <QByteArrayList>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// Bytes as the user should read them: UTF-8 where the bytes are valid UTF-8,
// otherwise Windows-1252, the code page of older Italian and Western
// language files and picture names.
QString displayText(std::string_view bytes);

// What the user typed, as the bytes the game works with (UTF-8).
std::string bytesFromUser(const QString& text);

// Lists of texts as Qt's meta-object system carries them, and back.
QByteArrayList toByteArrayList(const std::vector<std::string>& texts);
std::vector<std::string> toTexts(const QByteArrayList& list);
