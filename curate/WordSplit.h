// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word and where its first syllable ends, as the teacher sees and moves it
// in the editor. The picture's name is the word with a "-" at the split
// ("gat" | "to" -> "gat-to"), so the split is the one part of the name the
// teacher may correct by hand.
//
// Positions count letters (Unicode code points of the UTF-8 word), never
// bytes, so a move never lands inside an accented letter.

#include "core/WordLanguage.h"

#include <cstddef>
#include <string>
#include <string_view>

struct WordSplit {
    std::string word;   // lower case, without blanks at its ends
    std::size_t at = 0; // letters in the first syllable

    std::string firstSyllable() const;
    std::string rest() const;
    bool operator==(const WordSplit&) const = default;
};

// The split of a typed word: the teacher's own at its first "-" ("pa-ura"),
// else the one the language's rules suggest (curate/SyllableSplitter.h;
// game/Syllables.h for Italian). Blanks at the ends are dropped and the word
// is lower-cased as its picture name will be.
// Throws EHyphenationMissing when the language's patterns are not installed.
WordSplit suggestedSplit(std::string_view typed, WordLanguage language = WordLanguage::Italian);

// The split a picture name holds: "gat-to.jpg" -> "gatto" at 3. A name
// without "-" gets the suggested split of its word.
WordSplit splitOfName(std::string_view pictureName);

std::size_t letterCount(std::string_view word);

// The split at letter, kept between 1 (a first syllable is never empty) and
// the word's length (a one-syllable word has an empty rest). An empty word
// stays at 0.
WordSplit splitAtLetter(WordSplit split, std::ptrdiff_t letter);

// "gat-to": what pictureNameForWord takes as the teacher's own split.
std::string hyphenated(const WordSplit& split);

// "gat·to", for captions; "re" for a word of one syllable.
std::string withMiddleDot(const WordSplit& split);
