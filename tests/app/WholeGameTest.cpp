// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/Panel.h"
#include "game/Game.h"

namespace {

// Row n deals kWholeGameWords[n-1], whose first syllable is kWholeGameSyllables[n-1] and whose
// rest is kRests[n-1]: "a-pe.jpg" gives "A" and "PE".
const std::vector<std::string> kWholeGameWords = {"a-pe.jpg",  "ba-nana.jpg", "ca-sa.jpg",  "do-no.jpg", "e-lica.jpg",
                                                  "fa-ro.jpg", "ga-tto.jpg",  "li-bro.jpg", "ma-re.jpg", "no-ce.jpg"};
const std::vector<std::string> kWholeGameSyllables = {"A", "BA", "CA", "DO", "E", "FA", "GA", "LI", "MA", "NO"};
const std::vector<std::string> kRests = {"PE", "NANA", "SA", "NO", "LICA", "RO", "TTO", "BRO", "RE", "CE"};

} // namespace

class WholeGame : public BoardFixture {};

// A child's whole game with the mouse: a deal, a wrong drop, ten right ones,
// the play panel back at ten, and a second deal that starts afresh.
TEST_F(WholeGame, PlaysTwoGamesWithTheMouse)
{
    addPictures(kWholeGameWords);
    openWindow();
    deal(kWholeGameWords, 2);

    EXPECT_EQ(caption(kScorePanel), "0");
    EXPECT_FALSE(panel(kPlayPanel)->isVisible());
    for (int number = 1; number <= 30; ++number)
        EXPECT_TRUE(panel(number)->isEnabled()) << "Panel" << number;
    EXPECT_EQ(caption(kWordLine), "__PE");
    EXPECT_EQ(pictureShown(), "a-pe.jpg");
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(restPanel(row)->caption(), kRests[row - 1]);
        EXPECT_EQ(slot(row)->caption(), "");
    }

    // Wrong: the syllable of row 2 on the slot of row 1.
    Panel* ba = tileShowing("BA");
    ASSERT_NE(ba, nullptr);
    // A drop on the wrong slot changes nothing: the slot stays empty and open, the tile keeps "BA"
    // and the score stays at 0.
    drag(ba, slot(1));
    EXPECT_EQ(slot(1)->caption(), "");
    EXPECT_TRUE(slot(1)->isEnabled());
    EXPECT_EQ(ba->caption(), "BA");
    EXPECT_EQ(caption(kScorePanel), "0");

    for (int row = 1; row <= 10; ++row) {
        // Tiles are found by caption, so the test does not depend on where the deal put each
        // syllable.
        Panel* syllable = tileShowing(kWholeGameSyllables[row - 1]);
        ASSERT_NE(syllable, nullptr) << row;
        drag(syllable, slot(row));
        // A right drop fills and closes the slot and empties the tile, which stays enabled. The
        // score counts the rows done, and the play panel shows only after the tenth.
        EXPECT_EQ(slot(row)->caption(), kWholeGameSyllables[row - 1]);
        EXPECT_FALSE(slot(row)->isEnabled());
        EXPECT_EQ(syllable->caption(), "");
        EXPECT_TRUE(syllable->isEnabled());
        EXPECT_EQ(caption(kScorePanel), std::to_string(row));
        EXPECT_EQ(panel(kPlayPanel)->isVisible(), row == 10) << row;
        // The cursor is back to the arrow once each drag ends.
        EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(window_->game().score(), 10);
    EXPECT_TRUE(messages_.empty());

    // The second deal lists the words in reverse, so row n shows word 11-n. Row 1 gets
    // "no-ce.jpg", hence kRests[10 - row], and kRests[9] is "CE".
    const std::vector<std::string> second = {"no-ce.jpg",  "ma-re.jpg", "li-bro.jpg", "ga-tto.jpg",  "fa-ro.jpg",
                                             "e-lica.jpg", "do-no.jpg", "ca-sa.jpg",  "ba-nana.jpg", "a-pe.jpg"};
    deal(second, 0);
    EXPECT_EQ(caption(kScorePanel), "0");
    EXPECT_FALSE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(pictureShown(), "no-ce.jpg");
    for (int row = 1; row <= 10; ++row) {
        EXPECT_TRUE(slot(row)->isEnabled()) << row;
        EXPECT_EQ(slot(row)->caption(), "") << row;
        EXPECT_FALSE(tile(row)->caption().empty()) << row;
        EXPECT_EQ(restPanel(row)->caption(), kRests[10 - row]);
    }
    // Neither game raises a message box.
    EXPECT_TRUE(messages_.empty());
}
