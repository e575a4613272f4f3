// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressFigures.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// 1970-01-01 was a Thursday; the first Monday was four days later.
constexpr std::int64_t kFirstMondayMs = std::int64_t{4} * 24 * 60 * 60 * 1000;

// Turns the record's milliseconds into PracticeClock time points, so games can be handed to
// progressOf and to practice history as encounters.
PracticeClock::time_point timeOf(std::int64_t ms)
{
    return PracticeClock::time_point(std::chrono::milliseconds(ms));
}

// Each word of a game once, right only when all its rows were.
std::map<std::string, bool> wordsOf(const PlayedGame& game)
{
    std::map<std::string, bool> words;
    for (const RowOutcome& row : game.rows) {
        // The first row of a word sets its result, and each later row can only clear it: CAT right
        // then CAT wrong leaves CAT false.
        const auto [at, added] = words.emplace(row.word, row.rightFirstTime);
        if (!added)
            at->second = at->second && row.rightFirstTime;
    }
    return words;
}

using Encounters = std::map<std::string, std::vector<WordEncounter>>;

// Given every encounter up to the week's last game, not just that week's, so known and still
// missed are the standing at the week's end. games.back() is the latest game only because
// encounters are appended oldest first.
void countWeekEnd(const Encounters& encounters, WeekFigures& week)
{
    for (const auto& [word, games] : encounters) {
        week.known += isKnown(games) ? 1 : 0;
        week.stillMissed += games.back().rightFirstTime ? 0 : 1;
    }
}

} // namespace

std::int64_t weekStartMs(std::int64_t ms)
{
    const std::int64_t sinceMonday = ms - kFirstMondayMs;
    // Rounds down, also before the first Monday: ms one below kFirstMondayMs gives sinceMonday -1
    // and weeks -1, the week before; eight days after it gives weeks 1.
    const std::int64_t weeks = sinceMonday >= 0 ? sinceMonday / kWeekMs : -((-sinceMonday + kWeekMs - 1) / kWeekMs);
    return kFirstMondayMs + weeks * kWeekMs;
}

std::int64_t ChildProgress::wordsMet() const
{
    // Words known only from confusions have no games and are left out.
    return std::count_if(words.begin(), words.end(), [](const WordStanding& w) { return w.games > 0; });
}

std::int64_t ChildProgress::wordsKnown() const
{
    return std::count_if(words.begin(), words.end(),
                         [](const WordStanding& w) { return w.progress == WordProgress::Known; });
}

std::int64_t ChildProgress::wordsStillMissed() const
{
    return std::count_if(words.begin(), words.end(), [](const WordStanding& w) { return w.games > 0 && !w.lastRight; });
}

// Expects record.games oldest first: a week is opened whenever a game's week differs from the
// previous game's, so a week that came up again later would become a second entry.
ChildProgress childProgress(const ChildRecord& record)
{
    ChildProgress progress;
    Encounters encounters;
    // Cleared with each new week, so wordsMet counts each word once per week.
    std::set<std::string> metThisWeek;
    for (std::size_t i = 0; i < record.games.size(); ++i) {
        const PlayedGame& game = record.games[i];
        const std::int64_t week = weekStartMs(game.startMs);
        if (progress.weeks.empty() || progress.weeks.back().startMs != week) {
            if (!progress.weeks.empty())
                countWeekEnd(encounters, progress.weeks.back());
            progress.weeks.push_back({week});
            metThisWeek.clear();
        }
        WeekFigures& figures = progress.weeks.back();
        figures.games += 1;
        figures.timePlayedMs += game.endMs - game.startMs;
        progress.games += 1;
        progress.timePlayedMs += game.endMs - game.startMs;

        for (const auto& [word, right] : wordsOf(game)) {
            encounters[word].push_back({timeOf(game.startMs), right, {}});
            if (metThisWeek.insert(word).second)
                figures.wordsMet += 1;
        }
        // A game with no rows adds no rate, though it still counts in games and time played.
        if (!game.rows.empty()) {
            const auto right = std::count_if(game.rows.begin(), game.rows.end(),
                                             [](const RowOutcome& row) { return row.rightFirstTime; });
            progress.rates.push_back({game.startMs, static_cast<int>(game.rows.size()), static_cast<int>(right)});
        }
    }
    // The last week has no following week to close it, so it is closed here.
    if (!progress.weeks.empty())
        countWeekEnd(encounters, progress.weeks.back());

    // A map, so the words come out sorted by key and a confused word that was also met shares its
    // entry.
    std::map<std::string, WordStanding> words;
    for (const auto& [word, games] : encounters) {
        WordStanding& standing = words[word];
        standing.word = word;
        standing.games = static_cast<std::int64_t>(games.size());
        standing.rightFirstTime =
            std::count_if(games.begin(), games.end(), [](const WordEncounter& e) { return e.rightFirstTime; });
        standing.progress = progressOf(games);
        standing.lastRight = games.back().rightFirstTime;
    }
    // A word confused but never dealt gets an entry with no games, NotMet and lastRight false.
    for (const WordConfusion& confusion : record.confusions) {
        WordStanding& standing = words[confusion.word];
        standing.word = confusion.word;
        standing.wrongSyllables = confusion.wrongSyllables;
    }
    for (auto& [word, standing] : words)
        progress.words.push_back(std::move(standing));
    return progress;
}

PracticeHistory practiceHistoryOf(const ChildRecord& record)
{
    PracticeHistory history;
    for (const PlayedGame& game : record.games)
        for (const auto& [word, right] : wordsOf(game))
            history[word + std::string(kPictureExtension)].push_back({timeOf(game.startMs), right, {}});
    return history;
}

ClassGrid classGrid(std::vector<Child> children, std::vector<std::string> wordKeys,
                    const std::vector<WordInGame>& recent)
{
    ClassGrid grid;
    grid.children = std::move(children);
    grid.words = std::move(wordKeys);

    // Ids and words map to their row and column. Words are matched upper-cased, so a row's word
    // matches whatever its ASCII case, and duplicates keep the first position.
    std::unordered_map<std::string, std::size_t> childAt;
    for (std::size_t i = 0; i < grid.children.size(); ++i)
        childAt.emplace(grid.children[i].id, i);
    std::unordered_map<std::string, std::size_t> wordAt;
    for (std::size_t i = 0; i < grid.words.size(); ++i)
        wordAt.emplace(toUpperAscii(grid.words[i]), i);

    // Per cell, its games: time and whether every row of the word was right.
    struct CellGame {
        std::string gameId;
        std::int64_t atMs;
        bool right;
    };
    std::map<std::pair<std::size_t, std::size_t>, std::vector<CellGame>> games;
    for (const WordInGame& row : recent) {
        const auto child = childAt.find(row.childId);
        const auto word = wordAt.find(toUpperAscii(row.word));
        // Rows for a child or word outside the grid are dropped.
        if (child == childAt.end() || word == wordAt.end())
            continue;
        auto& cell = games[{child->second, word->second}];
        // A word dealt to two rows of one game counts as one game, right only if both rows were,
        // as in wordsOf.
        const auto same =
            std::find_if(cell.begin(), cell.end(), [&](const CellGame& g) { return g.gameId == row.gameId; });
        if (same == cell.end())
            cell.push_back({row.gameId, row.atMs, row.rightFirstTime});
        else
            same->right = same->right && row.rightFirstTime;
    }

    // Every cell starts NotMet, and only the cells with games are recomputed below.
    grid.cells.assign(grid.children.size(), std::vector<WordProgress>(grid.words.size(), WordProgress::NotMet));
    for (auto& [at, cell] : games) {
        // progressOf gets the games oldest first, and the game id breaks ties in time so the order
        // never depends on the input's.
        std::sort(cell.begin(), cell.end(), [](const CellGame& a, const CellGame& b) {
            return a.atMs != b.atMs ? a.atMs < b.atMs : a.gameId < b.gameId;
        });
        std::vector<WordEncounter> encounters;
        for (const CellGame& game : cell)
            encounters.push_back({timeOf(game.atMs), game.right, {}});
        grid.cells[at.first][at.second] = progressOf(encounters);
    }
    return grid;
}

void orderHardestFirst(ClassGrid& grid)
{
    struct Column {
        std::size_t at;
        int known = 0;
        int learning = 0;
    };
    std::vector<Column> columns;
    for (std::size_t w = 0; w < grid.words.size(); ++w) {
        Column column{w};
        for (const auto& row : grid.cells) {
            column.known += row[w] == WordProgress::Known ? 1 : 0;
            column.learning += row[w] == WordProgress::Learning ? 1 : 0;
        }
        columns.push_back(column);
    }
    // A word nobody has met says nothing about how hard it is: last.
    std::stable_sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) {
        // Met words come first, then those fewer children know, then those more are learning. For
        // example, known 0 learning 1 comes before known 1 learning 3, which comes before known 1
        // learning 0, with words nobody met after all of them.
        const bool aMet = a.known + a.learning > 0;
        const bool bMet = b.known + b.learning > 0;
        if (aMet != bMet)
            return aMet;
        return a.known != b.known ? a.known < b.known : a.learning > b.learning;
    });
    // The children stay as they are, and each row of cells is rebuilt in the new column order.
    ClassGrid ordered{grid.children, {}, std::vector<std::vector<WordProgress>>(grid.cells.size())};
    for (const Column& column : columns) {
        ordered.words.push_back(grid.words[column.at]);
        for (std::size_t c = 0; c < grid.cells.size(); ++c)
            ordered.cells[c].push_back(grid.cells[c][column.at]);
    }
    grid = std::move(ordered);
}

const char* progressName(WordProgress progress)
{
    // NotMet, like any value that matches no case, leaves the switch and reaches the last return.
    switch (progress) {
    case WordProgress::Known:
        return "known";
    case WordProgress::Learning:
        return "learning";
    case WordProgress::NotMet:
        break;
    }
    return "not met";
}
