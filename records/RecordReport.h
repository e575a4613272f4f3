// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a child played, as the reports show it.

#include "records/RecordEvent.h"

#include <cstdint>
#include <string>
#include <vector>

struct SyllableCount {
    std::string syllable;
    std::int64_t count = 0;

    bool operator==(const SyllableCount&) const = default;
};

// One word: the games it came up in, how many of them had the right
// syllable as the first one dropped on its row, and the wrong syllables
// dropped on it, most often first.
struct WordFigures {
    std::string word;
    std::int64_t games = 0;
    std::int64_t rightFirstTime = 0;
    std::vector<SyllableCount> wrongSyllables;

    bool operator==(const WordFigures&) const = default;
};

struct ChildReport {
    std::int64_t gamesPlayed = 0;
    std::int64_t gamesWon = 0;
    // From each game's first event to its last.
    std::int64_t timePlayedMs = 0;
    // By word key.
    std::vector<WordFigures> words;
};
