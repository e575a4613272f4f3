// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MissTally.h"

#include <gtest/gtest.h>

#include <vector>

// A hint is earned by missing the same row twice, and again at every miss
// after that; misses on other rows do not add up, and a deal forgets them.
TEST(MissTally, HintComesAtTheSecondMissOfTheSameRow)
{
    const struct {
        int row;
        bool hint;
    } misses[] = {{1, false}, {2, false}, {3, false}, {1, true}, {1, true}, {2, true}, {10, false}, {10, true}};
    MissTally tally;
    for (const auto& miss : misses)
        EXPECT_EQ(tally.countMiss(miss.row), miss.hint) << "row " << miss.row;
    EXPECT_EQ(tally.misses(1), 3);
    EXPECT_EQ(tally.misses(4), 0);

    tally.clear();
    for (int row = 1; row <= kRowCount; ++row)
        EXPECT_EQ(tally.misses(row), 0);
    EXPECT_FALSE(tally.countMiss(1));
    EXPECT_TRUE(tally.countMiss(1));
}
