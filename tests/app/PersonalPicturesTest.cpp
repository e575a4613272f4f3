// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/Panel.h"
#include "game/Game.h"
#include "app/JPEGImage.h"
#include "game/PersonalFolder.h"

#include <algorithm>

// The teacher's own pictures in the personal folder, on the real window.
class PersonalPictures : public BoardFixture {};

TEST_F(PersonalPictures, AWordOnlyInThePersonalFolderIsDealtAndShowsItsPicture)
{
    addPictures({"ca-sa.jpg"});
    // The width given here is what the picture size checks later read, so 31 tells this file apart
    // from any shipped picture.
    addPersonalPicture("gat-to.jpg", 31);
    openWindow();
    // All ten rows deal the same word, so tile 1 and rest 1 must show its two parts, split at the
    // hyphen and in capitals.
    deal(std::vector<std::string>(10, "gat-to.jpg"));
    EXPECT_EQ(tile(1)->caption(), "GAT");
    EXPECT_EQ(restPanel(1)->caption(), "TO");
    EXPECT_EQ(window_->picture()->pictureSize().width(), 31);
    EXPECT_EQ(window_->picture()->fileName(), personalPictureFolder() + "/gat-to.jpg");
    drag(tile(1), slot(1));
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(PersonalPictures, APersonalPictureReplacesTheShippedOneOfTheSameName)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    addPersonalPicture("ca-sa.jpg", 33);
    openWindow();
    // Both folders hold ca-sa.jpg, yet the catalogue must list the name once.
    EXPECT_EQ(
        std::count(window_->game().state().catalogue.begin(), window_->game().state().catalogue.end(), "ca-sa.jpg"), 1);
    deal(std::vector<std::string>(10, "ca-sa.jpg"));
    EXPECT_EQ(window_->picture()->pictureSize().width(), 33);
    // Hovering a rest loads the row's picture again, and it must still come from the personal
    // folder.
    hover(restPanel(4));
    EXPECT_EQ(window_->picture()->pictureSize().width(), 33);
    EXPECT_TRUE(messages_.empty());
}
