// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/Panel.h"
#include "app/JPEGImage.h"
#include "game/Game.h"

// A deal that cannot show its first picture is reported as any failure is,
// and leaves the play panel usable, so that a broken picture or an empty
// folder never locks the child out of the game.
class FailedDeal : public BoardFixture {};

TEST_F(FailedDeal, BrokenFirstPictureIsReportedAndTheNextDealPlays)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    addBrokenPicture("ro-tto.jpg");
    openWindow();

    // A finished game first, so that the tiles are empty and the slots closed.
    deal(std::vector<std::string>(10, "ca-sa.jpg"));
    for (int row = 1; row <= 10; ++row)
        drag(tile(row), slot(row));
    ASSERT_TRUE(panel(kPlayPanel)->isVisible());
    const QSize picture = window_->picture()->pictureSize();

    std::vector<std::string> rows(10, "lu-na.jpg");
    rows[0] = "ro-tto.jpg";
    deal(rows);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], pictureFailureText("ro-tto.jpg"));

    EXPECT_TRUE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(caption(kScorePanel), "0");
    for (int number = 1; number <= 30; ++number)
        EXPECT_TRUE(panel(number)->isEnabled()) << "Panel" << number;
    // Rests and word line as the file names spell them; tiles and slots as before.
    EXPECT_EQ(restPanel(1)->caption(), "tto");
    EXPECT_EQ(restPanel(2)->caption(), "na");
    EXPECT_EQ(caption(kWordLine), "__tto");
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(tile(row)->caption(), "") << row;
        EXPECT_EQ(slot(row)->caption(), "CA") << row;
    }
    EXPECT_EQ(window_->picture()->pictureSize(), picture);

    // The next click deals a normal game.
    rows[0] = "ca-sa.jpg";
    deal(rows, 4);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(pictureShown(), "ca-sa.jpg");
    EXPECT_EQ(tile(6)->caption(), "CA"); // shuffle 4 gives word 1 to tile 6
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(slot(row)->caption(), "");
        EXPECT_FALSE(tile(row)->caption().empty());
    }
    drag(tile(6), slot(1));
    EXPECT_EQ(caption(kScorePanel), "1");
}

TEST_F(FailedDeal, EmptyCatalogueIsReportedAndThePlayPanelStaysUsable)
{
    openWindow();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        dealIndices({}, 0);
        ASSERT_EQ(messages_.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(messages_.back(), "Cannot open file " + program_.path() + "/immagini/.");
        EXPECT_TRUE(panel(kPlayPanel)->isVisible());
        EXPECT_EQ(caption(kWordLine), "__");
        EXPECT_EQ(caption(kScorePanel), "0");
        for (int row = 1; row <= 10; ++row)
            EXPECT_EQ(restPanel(row)->caption(), "");
        EXPECT_TRUE(random_->bounds().empty());
    }
}
