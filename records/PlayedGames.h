// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher's view and a child's practice read of the record: a
// child's games, each with what happened on its rows, and the last games of
// each word for the whole class.

#include "records/RecordReport.h"

#include <cstdint>
#include <string>
#include <vector>

// One row of a game: its word key, and whether the first syllable dropped
// on it was the right one (no drop at all is not right).
struct RowOutcome {
    std::string word;
    bool rightFirstTime = false;

    bool operator==(const RowOutcome&) const = default;
};

// One game of a child: from its first event to its last, and its rows in
// row order (none when the deal itself is not recorded).
struct PlayedGame {
    std::string gameId;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    bool won = false;
    std::vector<RowOutcome> rows;

    bool operator==(const PlayedGame&) const = default;
};

// A word in one game of one child: whether each of its rows was right
// first time.
struct WordInGame {
    std::string childId;
    std::string word;
    std::string gameId;
    std::int64_t atMs = 0;
    bool rightFirstTime = false;
};

// The wrong syllables dropped on a word, most often first.
struct WordConfusion {
    std::string word;
    std::vector<SyllableCount> wrongSyllables;

    bool operator==(const WordConfusion&) const = default;
};

// Everything a child's page is made from. Games oldest first; confusions by
// word key.
struct ChildRecord {
    std::vector<PlayedGame> games;
    std::vector<WordConfusion> confusions;
};
