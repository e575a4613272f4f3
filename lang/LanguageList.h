// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language list lingue.txt: one language name per line, read with the
// text-file rules of the Pascal run time that lists were written for. A CR ends a line and an LF right
// after it belongs to that line end; a lone LF is an ordinary character;
// code 26 ends the text. Names are kept exactly, blanks and all.

#include <string>
#include <string_view>
#include <vector>

// The lines of text. At least one line is always read, so an empty text
// gives one empty name; a line end at the very end adds no name.
std::vector<std::string> splitLanguageLines(std::string_view text);

// Reads the file's lines. Throws EInOutError "File not found", "File access
// denied" or "I/O error <errno>" when the file cannot be read.
std::vector<std::string> readLanguageList(const std::string& fileName);
