// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the teacher's progress view, computed from what the record
// gives (PlayedGames.h) with the game's own rule for a known word
// (KnownWords), so the view and the deal never disagree. A word is one
// encounter per game: a word dealt to two rows is right first time in that
// game only when both rows were.
//
// Weeks run Monday to Sunday in UTC, as the record keeps its times.

#include "game/KnownWords.h"
#include "game/PracticeHistory.h"
#include "records/PlayedGames.h"
#include "records/RecordEvent.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::int64_t kWeekMs = std::int64_t{7} * 24 * 60 * 60 * 1000;

// Monday 00:00 UTC of the week holding ms.
std::int64_t weekStartMs(std::int64_t ms);

// One week in which the child played.
struct WeekFigures {
    std::int64_t startMs = 0;
    // Different words that came up in the week.
    std::int64_t wordsMet = 0;
    // At the week's end: words known, and words met whose last game was a miss.
    std::int64_t known = 0;
    std::int64_t stillMissed = 0;
    std::int64_t games = 0;
    std::int64_t timePlayedMs = 0;

    bool operator==(const WeekFigures&) const = default;
};

// The rows of one game read right first time.
struct GameRate {
    std::int64_t atMs = 0;
    int rows = 0;
    int rightFirstTime = 0;

    bool operator==(const GameRate&) const = default;
};

// Where a child stands with one word.
struct WordStanding {
    std::string word; // word key
    std::int64_t games = 0;
    std::int64_t rightFirstTime = 0;
    WordProgress progress = WordProgress::NotMet;
    // Right first time in its last game.
    bool lastRight = false;
    std::vector<SyllableCount> wrongSyllables;

    bool operator==(const WordStanding&) const = default;
};

struct ChildProgress {
    std::int64_t games = 0;
    std::int64_t timePlayedMs = 0;
    // Every word met or confused, by word key.
    std::vector<WordStanding> words;
    // The weeks with a game, oldest first.
    std::vector<WeekFigures> weeks;
    // The games with rows, oldest first.
    std::vector<GameRate> rates;

    std::int64_t wordsMet() const;
    std::int64_t wordsKnown() const;
    // Words met whose last game was a miss.
    std::int64_t wordsStillMissed() const;
};

ChildProgress childProgress(const ChildRecord& record);

// The child's games as practice reads them, by picture name (the word key
// and ".jpg").
PracticeHistory practiceHistoryOf(const ChildRecord& record);

// The class view: children in rows, the words of the current set in
// columns, each cell the child's progress with that word.
struct ClassGrid {
    std::vector<Child> children;
    std::vector<std::string> words;               // word keys, in the set's order
    std::vector<std::vector<WordProgress>> cells; // [child][word]
};

// recent: what recentWordGames gives for these words.
ClassGrid classGrid(std::vector<Child> children, std::vector<std::string> wordKeys,
                    const std::vector<WordInGame>& recent);

// The words of the grid reordered, those the fewest children know first,
// then those the most children are still learning, and the words nobody has
// met last; ties keep their order.
void orderHardestFirst(ClassGrid& grid);

// "known", "learning", "not met": the CSV's words for a cell.
const char* progressName(WordProgress progress);
