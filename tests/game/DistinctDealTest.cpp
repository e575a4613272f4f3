// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealDraws.h"
#include "game/Game.h"
#include "game/WordIdentity.h"

#include "FakeBoard.h"
#include "SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

// The deal of ten different words with different rests, drawn at random:
// whatever the draws, no right syllable can be refused on another word's
// row, and a catalogue short of rests repeats as little as it can.

namespace {

constexpr int kSeeds = 300;

// Ten rows; rows that show one rest show one word; as many different words
// as expected; no word dealt more than once more than another.
void expectDistinctRows(const GameWords& rows, std::size_t differentWords)
{
    std::map<std::string, std::string> wordOfRest;
    std::map<std::string, int> timesDealt;
    for (const auto& word : rows) {
        const auto [at, added] = wordOfRest.emplace(restIdentityOf(word), word);
        EXPECT_EQ(at->second, word) << "two words show the rest " << at->first;
        ++timesDealt[word];
    }
    EXPECT_EQ(timesDealt.size(), differentWords);
    const auto [fewest, most] = std::minmax_element(timesDealt.begin(), timesDealt.end(),
                                                    [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(most->second - fewest->second, 1);
}

} // namespace

TEST(DistinctDeal, DifferentWordsAndRestsWhateverTheCatalogue)
{
    const struct {
        const char* what;
        std::vector<std::string> catalogue;
        std::size_t differentWords;
    } cases[] = {
        {"rests shared, more than ten different",
         {"au-to.jpg", "let-to.jpg", "mo-to.jpg", "gat-to.jpg", "ca-ne.jpg",  "pa-ne.jpg", "ca-sa.jpg",
          "lu-na.jpg", "ra-na.jpg",  "pe-ra.jpg", "so-le.jpg",  "mie-le.jpg", "to-po.jpg", "lu-po.jpg",
          "u-va.jpg",  "na-so.jpg",  "or-so.jpg", "ti-gre.jpg", "fio-re.jpg", "cuo-re.jpg"},
         10},
        {"exactly ten rests",
         {"a-a.jpg", "b-b.jpg", "c-c.jpg", "d-d.jpg", "e-e.jpg", "f-f.jpg", "g-g.jpg", "h-h.jpg", "i-i.jpg", "j-j.jpg",
          "x-j.jpg"},
         10},
        {"fewer than ten words", {"ca-sa.jpg", "lu-na.jpg", "pe-ra.jpg"}, 3},
        {"all share one rest", {"au-to.jpg", "let-to.jpg", "mo-to.jpg", "GAT-TO.jpg"}, 1},
        {"duplicates and one word in two cases", {"ca-sa.jpg", "ca-sa.jpg", "CA-SA.JPG", "lu-na.jpg"}, 2},
        {"empty rests are one rest", {"tre-.jpg", "blu-.jpg", "ca-sa.jpg"}, 2},
        {"one word", {"ca-sa.jpg"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (unsigned seed = 0; seed < kSeeds; ++seed) {
            SeededRandom random(seed);
            expectDistinctRows(drawDistinctGameWords(c.catalogue, random), c.differentWords);
            if (HasFailure())
                return;
        }
    }
}

// Every name can come: one that shares its rest with others as well as
// one on its own, and a repeat falls on any of the words.
TEST(DistinctDeal, EveryNameCanBeDealt)
{
    const std::vector<std::string> shared = {"au-to.jpg", "let-to.jpg", "mo-to.jpg",  "ca-sa.jpg",
                                             "lu-na.jpg", "pe-ra.jpg",  "so-le.jpg",  "to-po.jpg",
                                             "u-va.jpg",  "na-so.jpg",  "ti-gre.jpg", "fio-re.jpg"};
    const std::vector<std::string> few = {"ca-sa.jpg", "lu-na.jpg", "pe-ra.jpg"};
    std::set<std::string> dealt;
    std::set<std::string> dealtFourTimes;
    for (unsigned seed = 0; seed < kSeeds; ++seed) {
        SeededRandom random(seed);
        for (const auto& word : drawDistinctGameWords(shared, random))
            dealt.insert(word);
        const GameWords rows = drawDistinctGameWords(few, random);
        for (const auto& word : few)
            if (std::count(rows.begin(), rows.end(), word) == 4)
                dealtFourTimes.insert(word);
    }
    EXPECT_EQ(dealt, std::set<std::string>(shared.begin(), shared.end()));
    EXPECT_EQ(dealtFourTimes, std::set<std::string>(few.begin(), few.end()));
}

TEST(DistinctDeal, EmptyCatalogueGivesTenEmptyWords)
{
    SeededRandom random(1);
    EXPECT_EQ(drawDistinctGameWords({}, random), GameWords{});
}

// The game deals with the draw it is given: on the board, ten rows with ten
// different rests, each completed by its own tile.
TEST(DistinctDeal, GameDealsWithTheDrawItIsGiven)
{
    FakeBoard board;
    Game game(board);
    game.setRandomSource(std::make_unique<SeededRandom>(7));
    game.setWordDraw(drawDistinctGameWords);
    game.catalogue() = {"au-to.jpg", "let-to.jpg", "mo-to.jpg", "gat-to.jpg", "ca-ne.jpg", "pa-ne.jpg",
                        "ca-sa.jpg", "lu-na.jpg",  "ra-na.jpg", "pe-ra.jpg",  "so-le.jpg", "mie-le.jpg",
                        "to-po.jpg", "lu-po.jpg",  "u-va.jpg",  "na-so.jpg",  "or-so.jpg", "ti-gre.jpg"};
    game.deal();

    std::set<std::string> rests;
    for (int row = 1; row <= kRowCount; ++row)
        rests.insert(board.caption({BoardRole::Rest, row}));
    EXPECT_EQ(rests.size(), static_cast<std::size_t>(kRowCount));
    for (int row = 1; row <= kRowCount; ++row)
        game.drop(row, *game.tileCompleting(row));
    EXPECT_EQ(game.score(), Game::kFullScore);
}
