// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five fixed ways of placing a deal's first syllables on the tiles.
// The table is written for ten rows: another row count needs new rows here
// and fails to compile until it has them.

#include "game/BoardRoles.h"

#include <array>

constexpr int kTileShuffleCount = 5;

// For shuffle s (0 <= s < kTileShuffleCount), entry k - 1 is the number of
// the tile (1 ... 10) that receives the first syllable of Game word k.
const std::array<int, kRowCount>& tileShuffle(int s);
