// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealDraws.h"
#include "game/TileShuffles.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// The shuffles exactly as tabled: entry k is the tile given word k's syllable.
TEST(TileShuffles, PlaceTheSyllablesAsTabled)
{
    // Each row is one shuffle. It is checked entry by entry against tileShuffle, and then sorted
    // to confirm it holds each tile 1..10 once.
    const std::array<std::array<int, 10>, 5> expected = {{
        {1, 2, 4, 3, 7, 6, 5, 9, 10, 8},
        {10, 8, 9, 3, 6, 5, 7, 4, 2, 1},
        {4, 3, 2, 1, 9, 6, 5, 8, 10, 7},
        {8, 5, 9, 6, 10, 7, 1, 2, 4, 3},
        {6, 7, 5, 2, 4, 3, 9, 10, 8, 1},
    }};
    for (int s = 0; s < kTileShuffleCount; ++s) {
        // s is cast because std::array is indexed by size_t.
        EXPECT_EQ(tileShuffle(s), expected[static_cast<std::size_t>(s)]) << "shuffle " << s;
        auto tiles = tileShuffle(s);
        std::sort(tiles.begin(), tiles.end());
        EXPECT_EQ(tiles, (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "not a permutation: " << s;
    }
}

// Ten draws in row order, each below the catalogue's size, with repetition.
TEST(DealDraws, TakesTheWordAtEachDrawnIndexInRowOrder)
{
    const std::vector<std::string> catalogue = {"ca-sa.jpg", "ca-ne.jpg", "lu-na.jpg"};
    // ScriptedRandom returns these values in order and records the bound passed to each call.
    ScriptedRandom random({2, 0, 0, 1, 2, 2, 1, 0, 1, 2});
    const GameWords words = drawGameWords(catalogue, random);

    // Row k takes catalogue[draw k]: 2 gives lu-na.jpg, and 0 gives ca-sa.jpg.
    EXPECT_EQ(words,
              (GameWords{"lu-na.jpg", "ca-sa.jpg", "ca-sa.jpg", "ca-ne.jpg", "lu-na.jpg", "lu-na.jpg", "ca-ne.jpg",
                         "ca-sa.jpg", "ca-ne.jpg", "lu-na.jpg"}));
    // There are ten calls, each with the catalogue's size 3 as its bound.
    EXPECT_EQ(random.bounds(), std::vector<int>(10, 3));
}

TEST(DealDraws, OneWordCatalogueDealsItToEveryRow)
{
    ScriptedRandom random(std::vector<int>(10, 0));
    const GameWords words = drawGameWords({"ca-sa.jpg"}, random);
    EXPECT_TRUE(std::all_of(words.begin(), words.end(), [](const auto& w) { return w == "ca-sa.jpg"; }));
    // A one-word catalogue asks below(1) for every row.
    EXPECT_EQ(random.bounds(), std::vector<int>(10, 1));
}

TEST(DealDraws, EmptyCatalogueDrawsNothingAndGivesEmptyWords)
{
    ScriptedRandom random({});
    const GameWords words = drawGameWords({}, random);
    EXPECT_TRUE(std::all_of(words.begin(), words.end(), [](const auto& w) { return w.empty(); }));
    // No draw is made when the catalogue is empty, so below is never called with a zero bound.
    EXPECT_TRUE(random.bounds().empty());
}

// The program's generator stays below its bound and reaches every index, so
// every catalogue entry can be dealt.
TEST(ClockRandomSource, DrawsEveryValueBelowTheBound)
{
    ClockRandomSource random;
    random.seedFromClock();
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = random.below(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 7u);
    // A bound of 1 leaves 0 as the only value.
    EXPECT_EQ(random.below(1), 0);
}
