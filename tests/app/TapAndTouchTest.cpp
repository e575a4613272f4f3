// SPDX-License-Identifier: GPL-3.0-or-later
// Placing tiles without dragging, and with a finger: a tap takes a tile, a
// click on an open slot drops it, a click elsewhere puts it back; touch
// drags and taps do what the mouse does.

#include "BoardFixture.h"

#include "app/Board.h"
#include "app/Panel.h"
#include "app/TilePlacement.h"
#include "game/Game.h"
#include "game/GameEvents.h"
#include "app/JPEGImage.h"

#include <QApplication>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <memory>

namespace {

const std::vector<std::string> kWords = {"ca-sa.jpg", "lu-na.jpg"};
// Rows 1, 3, 5 ... get ca-sa, rows 2, 4 ... lu-na; shuffle 0 puts CA on tile 1 and LU on tile 2.
const std::vector<std::string> kRows = {"ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg",
                                        "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg"};

struct TakenTiles : GameEvents {
    std::vector<int> tiles;
    void tileTaken(int tile, const std::string&) override { tiles.push_back(tile); }
};

} // namespace

class PlayByTapping : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        addPictures(kWords);
        openWindow();
        deal(kRows);
        window_->game().addListener(taken_);
    }
    void TearDown() override
    {
        window_->game().removeListener(taken_);
        BoardFixture::TearDown();
    }

    int held() const { return window_->tilePlacement().heldTile(); }
    QPoint inWindow(QWidget* widget) const { return widget->mapTo(window_.get(), widget->rect().center()); }

    TakenTiles taken_;
};

// A tap takes the tile and marks it; a click on the open slot of its row
// completes the row, as a drag would.
TEST_F(PlayByTapping, TapOnATileThenOnItsSlotCompletesTheRow)
{
    click(tile(1));
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(tile(1)->isHeld());
    EXPECT_EQ(taken_.tiles, std::vector<int>{1}) << "taken once, at the press";
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);

    click(slot(1));
    EXPECT_EQ(slot(1)->caption(), "CA");
    EXPECT_FALSE(slot(1)->isEnabled());
    EXPECT_EQ(tile(1)->caption(), "");
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(tile(1)->isHeld());
}

// A pointer that trembles less than the drag distance still taps.
TEST_F(PlayByTapping, SmallTrembleIsStillATap)
{
    const int within = QGuiApplication::styleHints()->startDragDistance() / 2;
    const QPoint centre = tile(2)->rect().center();
    QTest::mousePress(tile(2), Qt::LeftButton, {}, centre);
    QTest::mouseMove(tile(2), centre + QPoint(within, 0));
    QTest::mouseRelease(tile(2), Qt::LeftButton, {}, centre + QPoint(within, 0));
    EXPECT_EQ(held(), 2);
}

// A wrong slot is judged as a wrong drop: the row stays open, the tile keeps
// its syllable and is put back.
TEST_F(PlayByTapping, WrongSlotLeavesTheRowOpen)
{
    click(tile(1));
    click(slot(2));
    EXPECT_EQ(slot(2)->caption(), "");
    EXPECT_TRUE(slot(2)->isEnabled());
    EXPECT_EQ(tile(1)->caption(), "CA");
    EXPECT_EQ(caption(kScorePanel), "0");
    EXPECT_EQ(held(), 0);
}

// A click anywhere but on an open row puts the held tile back and changes
// nothing else; so do a second tap on it, a drag, and a new deal.
TEST_F(PlayByTapping, ClicksElsewherePutTheTileBack)
{
    // Row 3 completed by a CA tile other than tile 1, which keeps its CA.
    int otherCa = 2;
    while (tile(otherCa)->caption() != "CA")
        ++otherCa;
    drag(tile(otherCa), slot(3));
    ASSERT_FALSE(slot(3)->isEnabled());
    auto texts = [&] {
        std::vector<std::string> all;
        for (int number = 1; number <= 35; ++number)
            all.push_back(caption(number));
        return all;
    };
    const auto before = texts();
    QWidget* const elsewhere[] = {restPanel(3),       slot(3),          window_->board(),
                                  window_->picture(), panel(kWordLine), tile(1)};
    for (QWidget* place : elsewhere) {
        click(tile(1));
        ASSERT_EQ(held(), 1);
        click(place);
        EXPECT_EQ(held(), 0) << place->objectName().toStdString();
        EXPECT_FALSE(tile(1)->isHeld());
        EXPECT_EQ(texts(), before) << place->objectName().toStdString();
    }

    click(tile(1));
    click(tile(2));
    EXPECT_EQ(held(), 2) << "a tap on another tile takes that one";
    EXPECT_FALSE(tile(1)->isHeld());

    drag(tileShowing("LU"), slot(4));
    EXPECT_EQ(held(), 0) << "a drag puts the held tile back";
    EXPECT_EQ(slot(4)->caption(), "LU");

    click(tile(1));
    deal(kRows);
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(tile(1)->isHeld());
}

// A finger drags a tile onto its slot and completes the row; a finger tap
// and a tap on the slot do the same.
TEST_F(PlayByTapping, TouchDragAndTouchTapCompleteRows)
{
    // The test owns the device it makes.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice* finger = device.get();
    QTest::touchEvent(window_.get(), finger).press(0, inWindow(tile(1)), window_.get());
    QTest::touchEvent(window_.get(), finger).move(0, inWindow(restPanel(1)), window_.get());
    QTest::touchEvent(window_.get(), finger).move(0, inWindow(slot(1)), window_.get());
    QTest::touchEvent(window_.get(), finger).release(0, inWindow(slot(1)), window_.get());
    EXPECT_EQ(slot(1)->caption(), "CA");
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);

    QTest::touchEvent(window_.get(), finger).press(0, inWindow(tile(2)), window_.get());
    QTest::touchEvent(window_.get(), finger).release(0, inWindow(tile(2)), window_.get());
    EXPECT_EQ(held(), 2);
    QTest::touchEvent(window_.get(), finger).press(0, inWindow(slot(2)), window_.get());
    QTest::touchEvent(window_.get(), finger).release(0, inWindow(slot(2)), window_.get());
    EXPECT_EQ(slot(2)->caption(), "LU");
    EXPECT_EQ(caption(kScorePanel), "2");
    EXPECT_TRUE(messages_.empty());
}
