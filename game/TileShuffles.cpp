// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TileShuffles.h"

#include <stdexcept>

namespace {

// Each row of the table names every tile 1 to 10 exactly once, so each first syllable gets its own
// tile.
static_assert(kRowCount == 10, "the shuffles are written for ten rows: write a table for the new row count");

constexpr std::array<std::array<int, kRowCount>, kTileShuffleCount> kTileShuffles = {{
    {1, 2, 4, 3, 7, 6, 5, 9, 10, 8},
    {10, 8, 9, 3, 6, 5, 7, 4, 2, 1},
    {4, 3, 2, 1, 9, 6, 5, 8, 10, 7},
    {8, 5, 9, 6, 10, 7, 1, 2, 4, 3},
    {6, 7, 5, 2, 4, 3, 9, 10, 8, 1},
}};

} // namespace

const std::array<int, kRowCount>& tileShuffle(int s)
{
    // at() throws std::out_of_range for any s outside 0 to 4; a negative s turns into a huge index
    // and throws too.
    return kTileShuffles.at(static_cast<std::size_t>(s));
}
