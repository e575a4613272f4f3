// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/CaseCheckBox.h"
#include "app/FeedbackSounds.h"
#include "app/SoundToggle.h"

#include <QTest>

// The loudspeaker on the real window: on at start, a click silences the
// game's sounds and another brings them back; it sits left of the check box
// and scales with the board.
class SoundOnTheBoard : public BoardFixture {};

TEST_F(SoundOnTheBoard, ToggleTurnsTheGamesSoundsOffAndOn)
{
    addPictures({"ca-sa.jpg"});
    openWindow();
    SoundToggle* toggle = window_->soundToggle();
    EXPECT_TRUE(window_->feedbackSounds().soundOn());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(window_->feedbackSounds().soundOn());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(window_->feedbackSounds().soundOn());
}

TEST_F(SoundOnTheBoard, SitsLeftOfTheCheckBoxAndScalesWithTheBoard)
{
    openWindow();
    const QRect box = window_->letterCaseBox()->geometry();
    const QRect before = window_->soundToggle()->geometry();
    EXPECT_LT(before.right(), box.left());
    window_->resize(2 * 738, 2 * 465);
    QTest::qWait(10);
    const QRect after = window_->soundToggle()->geometry();
    EXPECT_NEAR(after.width(), 2 * before.width(), 1);
    EXPECT_LT(after.right(), window_->letterCaseBox()->geometry().left());
}
