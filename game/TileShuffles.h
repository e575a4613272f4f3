#pragma once
// The five fixed ways of placing a deal's ten first syllables on the tiles.

#include <array>

constexpr int kRowCount = 10;
constexpr int kTileShuffleCount = 5;

// For shuffle s (0 <= s < kTileShuffleCount), entry k - 1 is the number of
// the tile (1 ... 10) that receives the first syllable of Game word k.
const std::array<int, kRowCount>& tileShuffle(int s);
