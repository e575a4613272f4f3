// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/Board.h"
#include "app/Panel.h"
#include "app/JPEGImage.h"

#include <QTest>
#include <QWindow>

namespace {

const std::vector<std::string> kWords = {"ca-sa.jpg", "lu-na.jpg"};
// Rows 1, 3, 5 ... get ca-sa, rows 2, 4 ... lu-na; shuffle 0 puts row 1's CA on tile 1.
const std::vector<std::string> kRows = {"ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg",
                                        "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg"};

} // namespace

class DragAndDrop : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        addPictures(kWords);
    }

    // Everything a drop may change, to show that something changed nothing.
    std::vector<std::string> boardTexts() const
    {
        std::vector<std::string> texts;
        for (int number = 1; number <= 35; ++number)
            texts.push_back(caption(number) + (panel(number)->isEnabled() ? "+" : "-")
                            + (panel(number)->isVisible() ? "v" : "h"));
        return texts;
    }
};

// Before the first deal the tiles and slots are disabled: no drag starts and
// no move over a row shows anything.
TEST_F(DragAndDrop, NothingHappensBeforeTheFirstDeal)
{
    openWindow();
    const auto before = boardTexts();
    press(tile(1));
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
    moveWithButton(slot(1));
    release(slot(1));
    hover(restPanel(3));
    hover(slot(4));
    EXPECT_EQ(boardTexts(), before);
    EXPECT_EQ(window_->picture()->fileName(), "");
    EXPECT_TRUE(messages_.empty());
}

// The cursor tells where a drop would land: drag over an open row (its slot
// or its rest panel), no-drop anywhere else, and back to the arrow once the
// button is released.
TEST_F(DragAndDrop, CursorShowsWhereTheTileCanBeDropped)
{
    openWindow();
    deal(kRows);
    press(tile(1));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    // The board's bottom right corner is outside every row.
    const QPoint corner(window_->board()->width() - 3, window_->board()->height() - 3);
    const struct {
        QWidget* over;
        Qt::CursorShape cursor;
        QPoint at;
    } path[] = {
        {slot(2), Qt::DragMoveCursor, {}},  {restPanel(2), Qt::DragMoveCursor, {}},
        {tile(5), Qt::ForbiddenCursor, {}}, {window_->board(), Qt::ForbiddenCursor, corner},
        {slot(10), Qt::DragMoveCursor, {}}, {window_->picture(), Qt::ForbiddenCursor, {}},
    };
    for (const auto& step : path) {
        moveWithButton(step.over, step.at);
        EXPECT_EQ(cursorShape(), step.cursor) << step.over->objectName().toStdString();
    }
    release(window_->picture());
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
}

// Releasing a tile anywhere but over an open row changes nothing at all.
TEST_F(DragAndDrop, DropsOutsideOpenSlotsDoNothing)
{
    openWindow();
    deal(kRows);
    drag(tile(1), slot(1)); // completes row 1
    ASSERT_FALSE(slot(1)->isEnabled());
    const auto before = boardTexts();

    QWidget* const places[] = {slot(1),          restPanel(1),         tile(2),           tile(1), window_->board(),
                               panel(kWordLine), window_->exitPanel(), window_->picture()};
    for (QWidget* place : places) {
        drag(tileShowing("CA"), place, QPoint(3, 3));
        EXPECT_EQ(boardTexts(), before) << place->objectName().toStdString();
        EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
    }
    // A completed slot gets no drag: the no-drop cursor shows over it.
    press(tileShowing("CA"));
    moveWithButton(slot(1));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    release(slot(1));
    EXPECT_EQ(boardTexts(), before);
}

// A wrong drop can be repeated: the slot stays open and empty, the tile keeps
// its syllable, the score does not move.
TEST_F(DragAndDrop, WrongDropsLeaveTheRowOpen)
{
    openWindow();
    deal(kRows);
    for (int attempt = 0; attempt < 3; ++attempt) {
        drag(tile(1), slot(2));
        EXPECT_EQ(slot(2)->caption(), "");
        EXPECT_TRUE(slot(2)->isEnabled());
        EXPECT_EQ(tile(1)->caption(), "CA");
        EXPECT_EQ(caption(kScorePanel), "0");
    }
}

// Only the left button drags, and Escape gives a drag up.
TEST_F(DragAndDrop, OnlyTheLeftButtonDragsAndEscapeCancels)
{
    openWindow();
    deal(kRows);
    QTest::mousePress(tile(1), Qt::RightButton);
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
    QTest::mouseRelease(slot(1), Qt::RightButton);
    EXPECT_EQ(slot(1)->caption(), "");

    press(tile(1));
    moveWithButton(slot(1));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
    release(slot(1));
    EXPECT_EQ(slot(1)->caption(), "");
    EXPECT_EQ(caption(kScorePanel), "0");
}

// The way a real pointer's events come: through the window, the tile holding
// the implicit grab until the button goes up.
TEST_F(DragAndDrop, WorksWithEventsThroughTheWindow)
{
    openWindow();
    deal(kRows);
    QWindow* window = window_->windowHandle();
    auto at = [&](QWidget* widget) { return widget->mapTo(window_.get(), widget->rect().center()); };

    QTest::mousePress(window, Qt::LeftButton, {}, at(tile(1)));
    QTest::mouseMove(window, at(slot(3)));
    EXPECT_EQ(cursorShape(), Qt::DragMoveCursor);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(slot(3)));
    EXPECT_EQ(slot(3)->caption(), "CA");
    EXPECT_FALSE(slot(3)->isEnabled());
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
}
