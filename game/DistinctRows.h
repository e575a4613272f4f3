// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a deal in which no two rows show the same rest. When two rows
// share a rest ("AU-TO" and "LET-TO" both show "TO"), a child who reads
// "LET" and drops it on the car's row spells a real word on the board and is
// refused; with different rests every row has exactly one right syllable.
//
// Words are offered in the order the caller prefers them; a word is taken
// when no taken word shows its rest. When fewer than a deal's worth could be
// taken, the taken words themselves fill the other rows: a word twice on
// the board has two identical rows, which either of its tiles completes, so
// no right drop is ever refused.

#include "game/DealDraws.h"
#include "game/RandomSource.h"

#include <string>
#include <unordered_set>
#include <vector>

class DistinctRows {
public:
    // Takes word onto the next row unless the rows are full or a taken word
    // shows the same rest. True when it was taken.
    bool take(const std::string& word);
    bool full() const;

    // The deal, in a random row order. Rows left over are filled by dealing
    // the taken words again, each at most once more than any other, the
    // words that come once more drawn at random. With no word taken, ten
    // empty words, as the random deal gives for an empty catalogue.
    GameWords deal(RandomSource& random) const;

private:
    std::vector<std::string> words_;
    std::unordered_set<std::string> rests_;
};
