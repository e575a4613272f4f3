// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a deal. The game deals by ten independent draws from the
// catalogue unless it is told to deal otherwise (a child practising, or a
// teacher asking for ten different words).

#include "game/RandomSource.h"
#include "game/TileShuffles.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Game word k is entry k - 1; all empty before the first deal.
using GameWords = std::array<std::string, kRowCount>;

// How a deal picks its words from the catalogue.
using WordDraw = std::function<GameWords(const std::vector<std::string>& catalogue, RandomSource& random)>;

// Draws ten indices, one per row in row order, each uniformly below the
// catalogue's size and with repetition, all before any word is read; then
// takes the words at those indices. An empty catalogue draws nothing and
// gives ten empty words.
GameWords drawGameWords(const std::vector<std::string>& catalogue, RandomSource& random);

// Ten different words whose rests all differ (DistinctRows), each step
// drawn uniformly from the names whose rest is not on a row yet. A
// catalogue with fewer than ten different rests gives each rest one word,
// and those words fill the other rows.
GameWords drawDistinctGameWords(const std::vector<std::string>& catalogue, RandomSource& random);
