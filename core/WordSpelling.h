// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a teacher may type as a word: letters of any alphabet (with the
// accents and marks written after them), apostrophes ("l'ape", "po'"), and
// single spaces or hyphens between them ("gatto nero", "pa-ura"). The first
// hyphen is the teacher's own split. Anything else would name a picture
// that is no word: "123", "casa!", "ca--sa".

#include "core/FailureCode.h"

#include <optional>
#include <string>
#include <string_view>

// Why a word is refused: WordEmpty, WordWithoutLetter, WordCharacter,
// WordEdgeSeparator or WordDoubleSeparator, with the characters that broke
// the rule (UTF-8) as the code's details after the word.
struct WordProblem {
    FailureCode code = FailureCode::WordEmpty;
    std::string characters;
    bool operator==(const WordProblem&) const = default;
};

// The word as typed, less blanks at its ends and a ".jpg" (in any letter
// case) written after it: "gatto.JPG " -> "gatto".
std::string_view typedWord(std::string_view typed);

// Nothing when word keeps the rule above. Judges word as it is: give it
// through typedWord first.
std::optional<WordProblem> wordProblem(std::string_view word);
