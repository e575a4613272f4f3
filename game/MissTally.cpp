// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MissTally.h"

void MissTally::clear()
{
    misses_.fill(0);
}

bool MissTally::countMiss(int row)
{
    int& count = misses_.at(static_cast<std::size_t>(row - 1));
    ++count;
    // Counting goes on past the threshold, so every miss from the second on earns a hint.
    return count >= kMissesBeforeHint;
}

int MissTally::misses(int row) const
{
    return misses_.at(static_cast<std::size_t>(row - 1));
}
