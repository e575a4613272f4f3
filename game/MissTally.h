// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wrong drops counted row by row within one game, so that a child who keeps
// missing the same row can be shown a tile that completes it. A deal starts
// the count afresh.

#include "game/BoardRoles.h"

#include <array>

class MissTally {
public:
    static constexpr int kMissesBeforeHint = 2;

    // A new game: no row has been missed.
    void clear();
    // Counts a wrong drop on row (1 ... kRowCount); true when the row has now
    // been missed often enough to earn a hint.
    bool countMiss(int row);
    int misses(int row) const;

private:
    std::array<int, kRowCount> misses_{};
};
