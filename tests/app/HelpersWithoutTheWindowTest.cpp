// SPDX-License-Identifier: GPL-3.0-or-later
// The window's helpers on a bare board, with no window around them: each
// needs only the board's controls, the game and what it is handed.

#include "BareBoard.h"

#include "app/Board.h"
#include "app/BoardAccessibility.h"
#include "app/FeedbackAnimations.h"
#include "app/FlagFocus.h"
#include "app/GlowOverlay.h"
#include "app/JPEGImage.h"
#include "app/KeyboardPlay.h"
#include "app/Panel.h"
#include "app/TapToPlace.h"
#include "app/TileDragController.h"
#include "app/TilePlacement.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kBareBoardWords = {"ca-sa.jpg", "lu-na.jpg"};
// Odd rows casa, even rows luna.
const std::vector<int> kBareBoardRows = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};

QString readerName(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

// The keyboard asks the window for the play panel's, the exit panel's and
// the flag's actions, and knows nothing else of it.
TEST(HelpersWithoutTheWindow, KeysAskForThePanelsActions)
{
    BareBoard board(kBareBoardWords);
    TilePlacement placement(board, board.game());
    RecordedCommands commands;
    KeyboardPlay keyboard(board.window(), board, board.game(), placement, commands);
    board.show();

    const struct {
        QWidget* focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* asked;
    } cases[] = {
        {board.playPanel(), Qt::Key_Space, {}, "deal"},
        {board.playPanel(), Qt::Key_Return, {}, "deal"},
        {board.exitPanel(), Qt::Key_Enter, {}, "quit"},
        {board.flagFocus(), Qt::Key_Space, {}, "languages"},
        {board.exitPanel(), Qt::Key_F2, {}, "deal"},
        {board.exitPanel(), Qt::Key_N, Qt::ControlModifier, "deal"},
        {board.playPanel(), Qt::Key_Q, Qt::ControlModifier, "quit"},
    };
    for (const auto& c : cases) {
        commands.asked.clear();
        c.focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.focused, c.key, c.modifiers);
        EXPECT_EQ(commands.asked, std::vector<std::string>{c.asked}) << c.asked << " by key " << c.key;
    }
}

// A tap takes a tile, a click on a slot drops it, and the game judges the
// drop; the animations and the screen reader's names follow the game.
TEST(HelpersWithoutTheWindow, TapsPlaceTilesAndTheBoardShowsIt)
{
    BareBoard board(kBareBoardWords);
    BoardAccessibility::installInterfaces();
    TileDragController drag;
    for (int row = 1; row <= kRowCount; ++row)
        drag.addSource(board.tile(row));
    TilePlacement placement(board, board.game());
    TapToPlace taps(board.window(), board, placement, drag);
    FeedbackAnimations animations(board, board.game());
    board.game().addListener(animations);
    BoardAccessibility accessibility(board, board.game());
    board.show();

    board.deal(kBareBoardRows);
    EXPECT_EQ(board.tile(1)->caption(), "CA") << "the game shows on the bare board";
    EXPECT_EQ(readerName(board.picture()), "immagine della parola: casa");

    QTest::mouseClick(board.tile(1), Qt::LeftButton);
    EXPECT_EQ(placement.heldTile(), 1);
    EXPECT_TRUE(board.tile(1)->isHeld());
    QTest::mouseClick(board.slot(1), Qt::LeftButton);
    EXPECT_EQ(board.game().score(), 1);
    EXPECT_EQ(board.slot(1)->caption(), "CA");
    EXPECT_FALSE(placement.isHolding());
    EXPECT_EQ(board.slot(1)->findChildren<GlowOverlay*>().size(), 1) << "the right drop glows";

    QTest::mouseClick(board.tile(2), Qt::LeftButton);
    QTest::mouseClick(board.board(), Qt::LeftButton, {}, QPoint(5, 455));
    EXPECT_FALSE(placement.isHolding()) << "a press elsewhere puts the tile back";
    board.game().removeListener(animations);
}
