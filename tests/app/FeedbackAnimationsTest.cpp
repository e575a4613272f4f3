// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/Board.h"
#include "app/Celebration.h"
#include "app/FeedbackAnimations.h"
#include "app/GlowOverlay.h"
#include "app/Panel.h"
#include "app/ReturningTile.h"
#include "game/Game.h"

#include <QPointer>
#include <QTest>
#include <cmath>

// The animations on the real window: each shows what happened, and none of
// them changes the board, delays the game or holds up the next move.

namespace {

constexpr int kGenerousMs = 10000;

const std::vector<std::string> kAnimatedWords = {"ca-sa.jpg", "lu-na.jpg"};
// Odd rows get ca-sa, even rows lu-na; shuffle 0 puts row 1's CA on tile 1.
const std::vector<std::string> kAnimatedRows = {"ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg",
                                                "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg"};

double distance(QPoint from, QPoint to)
{
    const QPoint apart = to - from;
    return std::hypot(apart.x(), apart.y());
}

template <typename Effect> QList<Effect*> effectsOn(QWidget* widget)
{
    return widget->findChildren<Effect*>(Qt::FindDirectChildrenOnly);
}

} // namespace

class Feedback : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        addPictures(kAnimatedWords);
        openWindow();
        deal(kAnimatedRows);
    }

    ReturningTile* returningTile() const { return window_->board()->findChild<ReturningTile*>(); }
    QList<GlowOverlay*> glowsOnTiles() const
    {
        QList<GlowOverlay*> glows;
        for (int number = 1; number <= kRowCount; ++number)
            glows += effectsOn<GlowOverlay>(tile(number));
        return glows;
    }
    Celebration* celebration() const { return window_->pictureFrame()->findChild<Celebration*>(); }

    void completeAllRows()
    {
        for (int row = 1; row <= kRowCount; ++row)
            drag(tileShowing(row % 2 == 1 ? "CA" : "LU"), slot(row));
    }
};

// The wrong tile is seen going back: its picture starts at the slot, closes
// in on the tile's place and is gone once home, while the board stays as a
// wrong drop leaves it.
TEST_F(Feedback, WrongDropSendsTheTileHome)
{
    Panel* lu = tileShowing("LU");
    ASSERT_NE(lu, nullptr);
    const QRect luPlace = lu->geometry();
    drag(lu, slot(1));

    EXPECT_EQ(slot(1)->caption(), "");
    EXPECT_TRUE(slot(1)->isEnabled());
    EXPECT_EQ(lu->caption(), "LU");
    EXPECT_EQ(caption(kScorePanel), "0");
    EXPECT_EQ(effectsOn<GlowOverlay>(slot(1)).size(), 1);

    QPointer<ReturningTile> returning = returningTile();
    ASSERT_FALSE(returning.isNull());
    EXPECT_TRUE(returning->isVisible());
    const QPoint home = lu->mapTo(window_->board(), QPoint(0, 0));
    EXPECT_EQ(returning->home(), home);
    EXPECT_EQ(returning->size(), lu->size());
    const QPoint slotCentre = slot(1)->mapTo(window_->board(), slot(1)->rect().center());
    const double fromSlot = distance(slotCentre - returning->rect().center(), home);
    EXPECT_GT(distance(returning->pos(), home), fromSlot / 2) << "starts by the slot";

    // Every step brings it nearer home, until it is there and gone.
    double last = distance(returning->pos(), home);
    bool closedIn = true;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (returning.isNull())
                return true;
            const double now = distance(returning->pos(), home);
            closedIn = closedIn && now <= last;
            last = now;
            return false;
        },
        kGenerousMs));
    EXPECT_TRUE(closedIn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return effectsOn<GlowOverlay>(slot(1)).isEmpty(); }, kGenerousMs));

    EXPECT_EQ(slot(1)->caption(), "");
    EXPECT_EQ(lu->caption(), "LU");
    EXPECT_EQ(lu->geometry(), luPlace);
    EXPECT_EQ(caption(kScorePanel), "0");
}

// The sliding picture never stands between the pointer and the board: a move
// over the slot it starts from still previews that row.
TEST_F(Feedback, ReturningTileLetsThePointerThrough)
{
    drag(tileShowing("CA"), slot(2));
    ASSERT_NE(returningTile(), nullptr);
    ASSERT_EQ(pictureShown(), "ca-sa.jpg");
    // A pointer move goes through the window to the widget under the pointer;
    // off the centre, so that no later test finds the pointer already there.
    hover(slot(2), slot(2)->rect().center() + QPoint(5, 3));
    EXPECT_EQ(pictureShown(), "lu-na.jpg");
    EXPECT_NE(returningTile(), nullptr);
}

// The next move is never held up: a right drop made while the wrong one is
// still animating counts at once and ends that animation.
TEST_F(Feedback, NextMoveCutsTheLastFeedbackShort)
{
    drag(tileShowing("LU"), slot(1));
    ASSERT_TRUE(window_->animations().isAnimating());

    drag(tileShowing("CA"), slot(1));
    EXPECT_EQ(slot(1)->caption(), "CA");
    EXPECT_FALSE(slot(1)->isEnabled());
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_EQ(returningTile(), nullptr);
    // Only the right drop's glow is left on the slot.
    EXPECT_EQ(effectsOn<GlowOverlay>(slot(1)).size(), 1);
}

// A child who misses a row twice is shown a tile that completes it; one miss
// shows nothing, and the hint moves and changes nothing.
TEST_F(Feedback, HintAppearsAtTheSecondMissOfARow)
{
    drag(tileShowing("LU"), slot(1));
    EXPECT_TRUE(glowsOnTiles().isEmpty());
    drag(tileShowing("CA"), slot(2)); // a miss on another row
    EXPECT_TRUE(glowsOnTiles().isEmpty());

    std::vector<std::string> tilesBefore;
    std::vector<QRect> placesBefore;
    for (int number = 1; number <= kRowCount; ++number) {
        tilesBefore.push_back(tile(number)->caption());
        placesBefore.push_back(tile(number)->geometry());
    }
    drag(tileShowing("LU"), slot(1));
    const QList<GlowOverlay*> hints = glowsOnTiles();
    ASSERT_EQ(hints.size(), 1);
    EXPECT_EQ(static_cast<Panel*>(hints.front()->parentWidget())->caption(), "CA");
    EXPECT_TRUE(hints.front()->isVisible());
    for (int number = 1; number <= kRowCount; ++number) {
        EXPECT_EQ(tile(number)->caption(), tilesBefore[number - 1]);
        EXPECT_EQ(tile(number)->geometry(), placesBefore[number - 1]);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return glowsOnTiles().isEmpty(); }, kGenerousMs));
    EXPECT_EQ(caption(kScorePanel), "0");
}

// Misses are counted per game: a deal starts the count again. A deal made
// while the tile is still sliding home ends the slide at once.
TEST_F(Feedback, DealForgetsTheMisses)
{
    drag(tileShowing("LU"), slot(1));
    ASSERT_NE(returningTile(), nullptr);
    deal(kAnimatedRows);
    EXPECT_EQ(returningTile(), nullptr);
    EXPECT_FALSE(window_->animations().isAnimating());
    drag(tileShowing("LU"), slot(1));
    EXPECT_TRUE(glowsOnTiles().isEmpty());
}

// The right drop's glow only shows: the slot keeps its syllable, closes,
// and the glow leaves by itself.
TEST_F(Feedback, RightDropGlowsAndFades)
{
    drag(tileShowing("CA"), slot(1));
    const QList<GlowOverlay*> glows = effectsOn<GlowOverlay>(slot(1));
    ASSERT_EQ(glows.size(), 1);
    EXPECT_EQ(glows.front()->geometry(), slot(1)->rect());
    EXPECT_EQ(slot(1)->caption(), "CA");
    EXPECT_FALSE(slot(1)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return effectsOn<GlowOverlay>(slot(1)).isEmpty(); }, kGenerousMs));
    EXPECT_EQ(slot(1)->caption(), "CA");
    EXPECT_FALSE(slot(1)->isEnabled());
}

// The celebration of a won game delays nothing: the play panel is back with
// the tenth drop, and a click on it deals at once and ends the celebration.
TEST_F(Feedback, CelebrationDelaysNeitherThePlayPanelNorTheNextDeal)
{
    completeAllRows();
    EXPECT_EQ(caption(kScorePanel), "10");
    EXPECT_TRUE(panel(kPlayPanel)->isVisible());
    QPointer<Celebration> party = celebration();
    ASSERT_FALSE(party.isNull());
    EXPECT_TRUE(party->isVisible());
    EXPECT_EQ(party->geometry(), window_->pictureFrame()->rect());

    const std::vector<std::string> second(kAnimatedRows.rbegin(), kAnimatedRows.rend());
    deal(second);
    EXPECT_TRUE(party.isNull());
    EXPECT_FALSE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(caption(kScorePanel), "0");
    for (int row = 1; row <= kRowCount; ++row) {
        EXPECT_TRUE(slot(row)->isEnabled());
        EXPECT_EQ(slot(row)->caption(), "");
    }
    EXPECT_FALSE(window_->animations().isAnimating());
    EXPECT_TRUE(messages_.empty());
}

// Left alone, the celebration ends by itself and leaves the board as the
// won game left it.
TEST_F(Feedback, CelebrationEndsByItself)
{
    completeAllRows();
    QPointer<Celebration> party = celebration();
    ASSERT_FALSE(party.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return party.isNull(); }, kGenerousMs));
    EXPECT_TRUE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(caption(kScorePanel), "10");
}

// The overlays take their places from the board when they start; a size
// change ends them rather than leave them out of place.
TEST_F(Feedback, ResizeEndsTheAnimations)
{
    drag(tileShowing("LU"), slot(1));
    ASSERT_TRUE(window_->animations().isAnimating());
    window_->resize(window_->size() * 2);
    EXPECT_FALSE(window_->animations().isAnimating());
    EXPECT_EQ(returningTile(), nullptr);
    EXPECT_TRUE(effectsOn<GlowOverlay>(slot(1)).isEmpty());

    drag(tileShowing("CA"), slot(1));
    const QList<GlowOverlay*> glows = effectsOn<GlowOverlay>(slot(1));
    ASSERT_EQ(glows.size(), 1);
    EXPECT_EQ(glows.front()->size(), slot(1)->size());
}
