// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language file of a language name: the program folder, the name with
// A-Z in lower case (every other byte kept, blanks included), and ".lng".

#include <optional>
#include <string>
#include <string_view>

// Nothing when the name could lead out of the program folder or to another
// file than the name says: a name holding "/", "\" or a NUL byte, or the
// name "." or "..". Such a name names no language file. A "/" is added to
// programFolder when it does not end with one.
std::optional<std::string> languageFileName(const std::string& programFolder, std::string_view languageName);
