// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a deal: ten independent draws from the catalogue.

#include "game/RandomSource.h"
#include "game/TileShuffles.h"

#include <array>
#include <string>
#include <vector>

// Game word k is entry k - 1; all empty before the first deal.
using GameWords = std::array<std::string, kRowCount>;

// Draws ten indices, one per row in row order, each uniformly below the
// catalogue's size and with repetition, all before any word is read; then
// takes the words at those indices. An empty catalogue draws nothing and
// gives ten empty words.
GameWords drawGameWords(const std::vector<std::string>& catalogue, RandomSource& random);
