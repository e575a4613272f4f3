// SPDX-License-Identifier: GPL-3.0-or-later
// When the decode reports progress, row by row.

#include "picture/ProgressRule.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<unsigned> reportedRows(unsigned rowCount, int step)
{
    ProgressRule rule(step);
    std::vector<unsigned> rows;
    for (unsigned row = 1; row <= rowCount; ++row)
        if (rule.afterRow(row, rowCount))
            rows.push_back(row);
    return rows;
}

} // namespace

TEST(ProgressRule, ReportsEachMultipleOfTheStepOnce)
{
    // 480 rows: 10 % falls on row 48, and on no other row before 49.
    EXPECT_EQ(reportedRows(480, 10), (std::vector<unsigned>{48, 96, 144, 192, 240, 288, 336, 384, 432, 480}));
    // 15 rows run 6, 13, 20, 26, ... per cent: only 20, 40, 60, 80 and 100 are multiples of 10.
    EXPECT_EQ(reportedRows(15, 10), (std::vector<unsigned>{3, 6, 9, 12, 15}));
    // 3 rows: 33, 66, 100.
    EXPECT_EQ(reportedRows(3, 10), (std::vector<unsigned>{3}));
    EXPECT_EQ(reportedRows(7, 1).size(), 7u);
}

TEST(ProgressRule, StepThatDoesNotDivideAHundredMissesTheEnd)
{
    EXPECT_EQ(reportedRows(300, 30), (std::vector<unsigned>{90, 180, 270}));
}
