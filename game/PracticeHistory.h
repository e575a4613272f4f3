// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What practice knows of a child: for each word, the games where it came up.
// The records of the child's games give it; nothing here reads them.

#include <chrono>
#include <map>
#include <string>
#include <vector>

using PracticeClock = std::chrono::system_clock;

// One game in which a word came up.
struct WordEncounter {
    PracticeClock::time_point playedAt;
    // Whether the child's first drop on the word's row completed it. A word
    // dealt to two rows is right only when both first drops were.
    bool rightFirstTime = false;
    // The syllables dropped on the row before the right one, in drop order.
    std::vector<std::string> wrongSyllables;
};

// Picture name -> the games where the word came up, oldest first. Names
// that are one word (WordIdentity) count as one.
using PracticeHistory = std::map<std::string, std::vector<WordEncounter>>;
