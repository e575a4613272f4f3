// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/KnownWords.h"
#include "game/LeitnerSchedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

// "Known" and the Leitner box read from one history, so the deal and the
// teacher's view agree on every word.

namespace {

using std::chrono::hours;

// One game a day, oldest first: R right first time, W missed.
std::vector<WordEncounter> gamesOf(std::string_view outcomes, PracticeClock::time_point last = {})
{
    std::vector<WordEncounter> games;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        games.push_back({last - hours(24) * static_cast<int>(outcomes.size() - 1 - i), outcomes[i] == 'R', {}});
    return games;
}

} // namespace

TEST(KnownWords, KnownIsRightInEachOfTheLastThreeGames)
{
    const struct {
        const char* outcomes;
        int rightInARow;
        WordProgress progress;
        int box;
    } cases[] = {
        {"", 0, WordProgress::NotMet, 0},       {"W", 0, WordProgress::Learning, 0},
        {"RR", 2, WordProgress::Learning, 2},   {"RRR", 3, WordProgress::Known, 3},
        {"WWRRR", 3, WordProgress::Known, 3},   {"RRRW", 0, WordProgress::Learning, 0},
        {"RWRR", 2, WordProgress::Learning, 2}, {"RRRRRRRRR", 9, WordProgress::Known, kTopBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcomes);
        const auto games = gamesOf(c.outcomes);
        EXPECT_EQ(rightInARow(games), c.rightInARow);
        EXPECT_EQ(progressOf(games), c.progress);
        EXPECT_EQ(isKnown(games), c.progress == WordProgress::Known);
        EXPECT_EQ(leitnerBox(games), c.box);
    }
}

// Each box rests twice as long as the one below, a school day short, so a
// word due tomorrow comes at tomorrow's play even if it is earlier in the
// day; above the top box the rest grows no more.
TEST(LeitnerSchedule, RestDoublesFromBoxToBox)
{
    const struct {
        int box;
        hours rest;
    } cases[] = {{0, hours(0)},
                 {1, hours(16)},
                 {2, hours(40)},
                 {3, hours(88)},
                 {kTopBox, hours(32 * 24 - 8)},
                 {kTopBox + 3, hours(32 * 24 - 8)}};
    for (const auto& c : cases)
        EXPECT_EQ(restInBox(c.box), c.rest) << "box " << c.box;
}

TEST(LeitnerSchedule, DuenessIsTheShareOfTheRestWaited)
{
    const PracticeClock::time_point last{hours(1000)};
    const auto rightOnce = gamesOf("R", last);
    EXPECT_DOUBLE_EQ(dueness(rightOnce, last + hours(8)), 0.5);
    EXPECT_DOUBLE_EQ(dueness(rightOnce, last + hours(16)), 1.0);
    EXPECT_DOUBLE_EQ(dueness(gamesOf("RR", last), last + hours(80)), 2.0);
    EXPECT_TRUE(std::isinf(dueness(gamesOf("RW", last), last)));
}
