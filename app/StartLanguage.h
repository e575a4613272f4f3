// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game starts in: the one "--language NAME" names, for one
// start, else the one a teacher chose in the word editor, else none, and
// the game starts as designed. A NAME is a code (it, en, fr, de, es) or a
// name of the language list (italiano, English, ...), in any letter case.

#include "core/WordLanguage.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TeacherSettings;

struct LanguageOption {
    enum class Mistake {
        None,
        NoLanguage,
        UnknownLanguage
    };

    bool given = false;
    std::optional<WordLanguage> language;
    Mistake mistake = Mistake::None;
    // The unknown language as given.
    std::string name;
    // The mistake in English, for tests and logs; empty without one.
    std::string error;
};

// The mistake in the user's language (the game's translations installed),
// one line saying what was wrong and which languages there are.
QString languageOptionMistake(const LanguageOption& option);

// Looks for "--language NAME" or "--language=NAME" among the program's
// arguments (without the program's name); the last one counts. Any other
// argument is left alone, as the game always has.
LanguageOption languageOption(const std::vector<std::string>& arguments);

// A code or a name of the language list.
std::optional<WordLanguage> wordLanguageNamed(std::string_view name);

// The teacher's stored choice. A stored text that names no language is
// told on stderr and the game starts as designed.
std::optional<WordLanguage> storedStartLanguage(const TeacherSettings& settings);
