// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game starts in: the one "--language NAME" names, for one
// start, else the one a teacher chose in the word editor, else none, and
// the game starts as designed. A NAME is a code (it, en, fr, de, es) or a
// name of the language list (italiano, English, ...), in any letter case.

#include "core/WordLanguage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TeacherSettings;

struct LanguageOption {
    bool given = false;
    std::optional<WordLanguage> language;
    // Set when the option was given with no language or an unknown one.
    std::string error;
};

// Looks for "--language NAME" or "--language=NAME" among the program's
// arguments (without the program's name); the last one counts. Any other
// argument is left alone, as the game always has.
LanguageOption languageOption(const std::vector<std::string>& arguments);

// A code or a name of the language list.
std::optional<WordLanguage> wordLanguageNamed(std::string_view name);

// The teacher's stored choice. A stored text that names no language is
// told on stderr and the game starts as designed.
std::optional<WordLanguage> storedStartLanguage(const TeacherSettings& settings);
