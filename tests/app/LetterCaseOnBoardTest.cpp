// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/CaseCheckBox.h"
#include "app/Panel.h"

#include <QTest>

class LetterCaseOnBoard : public BoardFixture {
protected:
    std::vector<std::string> displayTexts() const
    {
        std::vector<std::string> texts;
        for (int number = 1; number <= 10; ++number)
            texts.push_back(caption(number));
        for (int number = 21; number <= 31; ++number)
            texts.push_back(caption(number));
        return texts;
    }
};

// The check box converts tiles, rests and the word line, never a slot: a slot
// completed in capitals keeps them when the board turns to small letters.
TEST_F(LetterCaseOnBoard, SwitchesTheDisplayPanelsButNeverTheSlots)
{
    addPictures({"Ca-sa.jpg", "t\xC3\xA0-Vola.jpg"});
    openWindow();
    std::vector<std::string> rows(10, "Ca-sa.jpg");
    rows[1] = "t\xC3\xA0-Vola.jpg";
    deal(rows);
    const auto upper = displayTexts();

    click(window_->letterCaseBox());
    EXPECT_FALSE(window_->letterCaseBox()->isChecked());
    EXPECT_EQ(caption(kWordLine), "__sa");
    EXPECT_EQ(restPanel(2)->caption(), "vola");
    EXPECT_NE(tileShowing("t\xC3\xA0"), nullptr);
    EXPECT_NE(tileShowing("ca"), nullptr);
    click(window_->letterCaseBox());
    EXPECT_EQ(displayTexts(), upper);

    drag(tileShowing("CA"), slot(1));
    ASSERT_EQ(slot(1)->caption(), "CA");
    click(window_->letterCaseBox());
    EXPECT_EQ(slot(1)->caption(), "CA");
    // A drop in small letters fills its slot in small letters, for good.
    drag(tileShowing("ca"), slot(3));
    EXPECT_EQ(slot(3)->caption(), "ca");

    // The space bar with the focus toggles too.
    window_->letterCaseBox()->setFocus();
    QTest::keyClick(window_->letterCaseBox(), Qt::Key_Space);
    EXPECT_TRUE(window_->letterCaseBox()->isChecked());
    EXPECT_EQ(slot(1)->caption(), "CA");
    EXPECT_EQ(slot(3)->caption(), "ca");
    EXPECT_EQ(caption(kWordLine), "__SA");
    EXPECT_EQ(restPanel(2)->caption(), "VOLA");
    EXPECT_EQ(caption(kScorePanel), "2");
}

// Before any game every display panel is empty and toggling shows nothing.
TEST_F(LetterCaseOnBoard, TogglingBeforeAGameChangesNothing)
{
    openWindow();
    const auto before = displayTexts();
    click(window_->letterCaseBox());
    click(window_->letterCaseBox());
    EXPECT_EQ(displayTexts(), before);
}
