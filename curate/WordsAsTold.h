// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words as a teacher knows them, for the editor's messages: the word, not
// its file ("paura" for "pa-ura.jpg"), and its split only where two splits
// of one word must be told apart.

#include <QString>
#include <string>

QString wordOf(const std::string& pictureName);
// text, with %1 and %2 the two words told apart: by their splits ("pa·ura",
// "pau·ra") when they spell the same word.
QString withWords(const QString& text, const std::string& one, const std::string& other);
