// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/CaseCheckBox.h"
#include "app/MemoBox.h"
#include "app/Panel.h"
#include "game/Game.h"
#include "game/TileShuffles.h"

#include <QTest>
#include <algorithm>

class DealOnBoard : public BoardFixture {};

namespace {

const std::vector<std::string> kTenWords = {"a-pe.jpg",  "ba-nana.jpg", "ca-sa.jpg",  "do-no.jpg", "e-lica.jpg",
                                            "fa-ro.jpg", "ga-tto.jpg",  "li-bro.jpg", "ma-re.jpg", "no-ce.jpg"};

} // namespace

// Entry k of a shuffle is the tile that gets word k's syllable; any shuffle
// can follow any draw.
TEST_F(DealOnBoard, PlacesTheSyllablesByEachShuffleAsTabled)
{
    const std::vector<std::string> syllables = {"A", "BA", "CA", "DO", "E", "FA", "GA", "LI", "MA", "NO"};
    addPictures(kTenWords);
    openWindow();
    for (int s = 0; s < kTileShuffleCount; ++s) {
        deal(kTenWords, s);
        for (int word = 1; word <= 10; ++word)
            EXPECT_EQ(tile(tileShuffle(s)[word - 1])->caption(), syllables[word - 1])
                << "shuffle " << s << " word " << word;
        // Deal again only once the play panel is back.
        window_->designPanel(kPlayPanel)->show();
    }
    EXPECT_TRUE(messages_.empty());
}

// Two seedings from the clock, ten draws below the catalogue's size and one
// below five, in that order.
TEST_F(DealOnBoard, SeedsTwiceAndDrawsTenWordsThenTheShuffle)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg", "ma-re.jpg"});
    openWindow();
    dealIndices({0, 1, 2, 0, 1, 2, 0, 1, 2, 0}, 4);
    EXPECT_EQ(random_->seedings(), 2);
    std::vector<int> bounds(10, 3);
    bounds.push_back(kTileShuffleCount);
    EXPECT_EQ(random_->bounds(), bounds);
}

// Catalogues that can hide a fault in the deal or the judgement, played with
// the mouse: which rows each tile completes and which it does not.
TEST_F(DealOnBoard, OneWordCatalogueDealsItEverywhereAndAnyTileCompletesAnyRow)
{
    addPictures({"ca-sa.jpg"});
    openWindow();
    deal(std::vector<std::string>(10, "ca-sa.jpg"), 3);
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(tile(number)->caption(), "CA");
        EXPECT_EQ(restPanel(number)->caption(), "SA");
    }
    // Tile 10 onto row 1, tile 1 onto row 10, the rest crosswise.
    for (int row = 1; row <= 10; ++row)
        drag(tile(11 - row), slot(row));
    EXPECT_EQ(caption(kScorePanel), "10");
    EXPECT_TRUE(panel(kPlayPanel)->isVisible());
}

TEST_F(DealOnBoard, FewerThanTenWordsRepeatSyllables)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    openWindow();
    deal({"ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "ca-sa.jpg", "lu-na.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg",
          "ca-sa.jpg", "ca-sa.jpg"});
    int ca = 0;
    int lu = 0;
    for (int number = 1; number <= 10; ++number) {
        ca += tile(number)->caption() == "CA";
        lu += tile(number)->caption() == "LU";
    }
    EXPECT_EQ(ca, 6);
    EXPECT_EQ(lu, 4);
    // Any of the six CA tiles completes any CA row.
    drag(tileShowing("CA"), slot(10));
    drag(tileShowing("LU"), slot(2));
    drag(tileShowing("CA"), slot(1));
    EXPECT_EQ(caption(kScorePanel), "3");
}

// Names off the convention: casa.jpg (no hyphen) and ca-sa.jpg.jpg could
// never be completed, so they are left out and never dealt; ca-sa.JPG is a
// camera's name for ca-sa; -sa.jpg takes any empty tile. A game dealt from
// what is left can always be won.
TEST_F(DealOnBoard, NamesThatCouldNeverBeCompletedAreNeverDealt)
{
    addPictures({"casa.jpg", "ca-sa.JPG", "ca-sa.jpg.jpg", "-sa.jpg", "lu-na.jpg"});
    openWindow();
    std::vector<std::string> dealt = window_->game().state().catalogue;
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<std::string>{"-sa.jpg", "ca-sa.JPG", "lu-na.jpg"}));

    deal({"ca-sa.JPG", "-sa.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg",
          "lu-na.jpg", "lu-na.jpg"},
         0);
    // Shuffle 0 gives word 1 to tile 1 and word 2 to tile 2.
    EXPECT_EQ(tile(1)->caption(), "CA");
    EXPECT_EQ(restPanel(1)->caption(), "SA");
    EXPECT_EQ(tile(2)->caption(), "");
    EXPECT_EQ(restPanel(2)->caption(), "SA");
    drag(tile(1), slot(1));
    EXPECT_EQ(caption(kScorePanel), "1");

    // The empty tile spells "-NA" on a LU row: wrong. The eight LU tiles fill
    // rows 3 to 10.
    drag(tile(2), slot(3));
    EXPECT_EQ(slot(3)->caption(), "");
    for (int row = 3; row <= 10; ++row)
        drag(tileShowing("LU"), slot(row));
    EXPECT_EQ(caption(kScorePanel), "9");
    // Row 2 (-sa.jpg) takes any empty tile.
    drag(tile(1), slot(2));
    EXPECT_EQ(caption(kScorePanel), "10");
    EXPECT_TRUE(panel(kPlayPanel)->isVisible());
}

// Two words with the same first syllable: either CA tile completes either row.
TEST_F(DealOnBoard, SameFirstSyllableFitsEitherRow)
{
    addPictures({"ca-sa.jpg", "ca-ne.jpg", "lu-na.jpg"});
    openWindow();
    deal({"ca-sa.jpg", "ca-ne.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg", "lu-na.jpg",
          "lu-na.jpg", "lu-na.jpg"},
         1);
    // Shuffle 1: word 1 on tile 10, word 2 on tile 8.
    drag(tile(8), slot(1));
    drag(tile(10), slot(2));
    EXPECT_EQ(slot(1)->caption(), "CA");
    EXPECT_EQ(slot(2)->caption(), "CA");
    EXPECT_EQ(caption(kScorePanel), "2");
}

// The deal writes the file names' case, then brings tiles, rests and the word
// line to the box's case, accented UTF-8 letters with the others; bytes that
// are not UTF-8 are left as they stand.
TEST_F(DealOnBoard, ComesOutInTheCheckBoxCase)
{
    addPictures({"T\xC3\xA0-vola.jpg", "\xC8-Ra.jpg"});
    openWindow();
    const std::vector<std::string> words = {"T\xC3\xA0-vola.jpg", "\xC8-Ra.jpg", "T\xC3\xA0-vola.jpg", "\xC8-Ra.jpg",
                                            "T\xC3\xA0-vola.jpg", "\xC8-Ra.jpg", "T\xC3\xA0-vola.jpg", "\xC8-Ra.jpg",
                                            "T\xC3\xA0-vola.jpg", "\xC8-Ra.jpg"};
    deal(words, 0);
    EXPECT_EQ(tile(1)->caption(), "T\xC3\x80");
    EXPECT_EQ(tile(2)->caption(), "\xC8");
    EXPECT_EQ(restPanel(1)->caption(), "VOLA");
    EXPECT_EQ(restPanel(2)->caption(), "RA");
    EXPECT_EQ(caption(kWordLine), "__VOLA");

    window_->letterCaseBox()->setChecked(false);
    window_->designPanel(kPlayPanel)->show();
    deal(words, 0);
    EXPECT_EQ(tile(1)->caption(), "t\xC3\xA0");
    EXPECT_EQ(tile(2)->caption(), "\xC8");
    EXPECT_EQ(restPanel(2)->caption(), "ra");
    EXPECT_EQ(caption(kWordLine), "__vola");
    EXPECT_TRUE(messages_.empty());
}
