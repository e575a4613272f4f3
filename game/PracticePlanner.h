// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The next deal for a child who practises: ten different words with
// different rests, chosen from what the child has played so far.
//
// In order of need, as long as rows are free (a word whose rest is already
// on a row waits for a later deal):
// 1. the words being learned that are due by the Leitner schedule: first
//    those missed the last time they came up (due at once), then the most
//    overdue;
// 2. up to three new words, easiest to read first (ReadingLevel): a child
//    who misses many words gets their rows first and meets new words only
//    as fast as it learns the others;
// 3. the other words met, the most due first: known words due for review,
//    then words not yet due, the nearest to due first; as in the first
//    steps of a flashcard program, a word just met comes again within the
//    sitting rather than give way to yet more new words;
// 4. more new words, easiest first, for a child who has met all the others
//    or none yet: the first deal is the ten easiest words.
// The rows come in a random order, so the order of need does not show.

#include "game/DealDraws.h"
#include "game/PracticeHistory.h"
#include "game/RandomSource.h"

#include <string>
#include <unordered_map>
#include <vector>

inline constexpr int kNewWordsPerDeal = 3;

// What a teacher chose for a child to practise.
struct PracticeWords {
    bool allWords = true;
    // When not all words: the chosen themes' lists of picture names. A word
    // is on a list when a name of the same word is (WordIdentity).
    std::vector<std::vector<std::string>> themes;
};

// Plans the deals of one child's practice over one catalogue.
class PracticePlanner {
public:
    // Orders the chosen words easiest first, those equally easy in an order
    // drawn from random, so that a teacher's words mix with the shipped ones
    // and children do not all meet the same ones. Themes whose words are
    // none of the catalogue's give way to all words, so the child can still
    // play. The planner keeps its own copy of the names: a catalogue that
    // changes needs a new planner.
    PracticePlanner(const std::vector<std::string>& catalogue, const PracticeWords& words, RandomSource& random);

    // The next deal at now. Its cost grows with the words in the history,
    // not with the catalogue. A catalogue with fewer than ten different
    // rests among the chosen words repeats them as DistinctRows does; an
    // empty one gives ten empty words.
    GameWords nextDeal(const PracticeHistory& history, PracticeClock::time_point now, RandomSource& random) const;

private:
    struct Word {
        std::string name;
        std::string identity;
    };

    static std::vector<Word> wordsInPlay(const std::vector<std::string>& catalogue, const PracticeWords& words);

    std::vector<Word> easiestFirst_;
    // A word's place in easiestFirst_, by its identity.
    std::unordered_map<std::string, std::size_t> placeOf_;
};
