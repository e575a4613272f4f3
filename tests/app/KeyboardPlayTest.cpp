// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard alone on the real window, offscreen: F2 deals,
// the arrows, Space, Enter and Escape take and place the tiles, Tab walks
// the board.

#include "BoardFixture.h"

#include "app/SoundToggle.h"

#include "app/Board.h"
#include "app/CaseCheckBox.h"
#include "app/FlagFocus.h"
#include "app/LanguageComboBox.h"
#include "app/Panel.h"
#include "app/TilePlacement.h"
#include "game/Game.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <algorithm>

namespace {

const std::vector<std::string> kWords = {"a-pe.jpg",  "ba-nana.jpg", "ca-sa.jpg",  "do-no.jpg", "e-lica.jpg",
                                         "fa-ro.jpg", "ga-tto.jpg",  "li-bro.jpg", "ma-re.jpg", "no-ce.jpg"};
const std::vector<std::string> kSyllables = {"A", "BA", "CA", "DO", "E", "FA", "GA", "LI", "MA", "NO"};
const QColor kFocusOutline(0, 0, 200);

} // namespace

class PlayByKeyboard : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        addPictures(kWords);
        program_.write("lingue.txt", "italiano\r\nEnglish\r\n");
        openWindow();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // A key as the user types it: to whatever has the focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(focused() ? focused() : static_cast<QWidget*>(window_.get()), key, modifiers);
    }

    int focusedTile() const
    {
        for (int number = 1; number <= 10; ++number)
            if (focused() == tile(number))
                return number;
        return 0;
    }
    int focusedSlot() const
    {
        for (int row = 1; row <= 10; ++row)
            if (focused() == slot(row))
                return row;
        return 0;
    }
    int rowOf(const std::string& syllable) const
    {
        return int(std::find(kSyllables.begin(), kSyllables.end(), syllable) - kSyllables.begin()) + 1;
    }
    std::vector<int> openRows() const
    {
        std::vector<int> rows;
        for (int row = 1; row <= 10; ++row)
            if (slot(row)->isEnabled())
                rows.push_back(row);
        return rows;
    }

    // From a taken tile, Down until the row's slot has the focus.
    void goToSlot(int row)
    {
        const auto open = openRows();
        const auto from = std::find(open.begin(), open.end(), focusedSlot());
        const auto to = std::find(open.begin(), open.end(), row);
        ASSERT_NE(from, open.end());
        ASSERT_NE(to, open.end());
        for (auto step = from; step != to; ++step)
            type(Qt::Key_Down);
        ASSERT_EQ(focusedSlot(), row);
    }

    // The colour a widget shows at a point, as painted now.
    static QColor shownAt(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }
};

// A whole game with no mouse at all: F2, then for every tile Space, Down to
// its row and Enter, with one wrong drop and one put back on the way, until
// the play panel comes back with the focus; Space there deals again.
TEST_F(PlayByKeyboard, WholeGameFromF2ToThePlayPanel)
{
    prepareDeal(kWords, 2);
    type(Qt::Key_F2);
    ASSERT_FALSE(panel(kPlayPanel)->isVisible());
    ASSERT_EQ(focusedTile(), 1) << "the first tile holds a syllable after a deal";

    // Taken and put back: nothing changes but the mark.
    type(Qt::Key_Space);
    EXPECT_TRUE(tile(1)->isHeld());
    EXPECT_EQ(focusedSlot(), 1);
    type(Qt::Key_Escape);
    EXPECT_FALSE(tile(1)->isHeld());
    EXPECT_EQ(focusedTile(), 1);

    // A wrong drop: judged as a mouse drop, the slot stays open.
    const std::string first = tile(1)->caption();
    const int wrongRow = rowOf(first) == 1 ? 2 : 1;
    type(Qt::Key_Return);
    goToSlot(wrongRow);
    type(Qt::Key_Space);
    EXPECT_EQ(slot(wrongRow)->caption(), "");
    EXPECT_EQ(tile(1)->caption(), first);
    EXPECT_FALSE(tile(1)->isHeld());
    EXPECT_EQ(caption(kScorePanel), "0");
    EXPECT_EQ(focusedTile(), 2) << "the next tile holding a syllable";

    for (int placed = 1; placed <= 10; ++placed) {
        const int number = focusedTile();
        ASSERT_NE(number, 0) << placed;
        const std::string syllable = tile(number)->caption();
        const int row = rowOf(syllable);
        type(Qt::Key_Space);
        ASSERT_TRUE(tile(number)->isHeld());
        goToSlot(row);
        type(placed % 2 ? Qt::Key_Enter : Qt::Key_Space);

        EXPECT_EQ(slot(row)->caption(), syllable);
        EXPECT_FALSE(slot(row)->isEnabled());
        EXPECT_EQ(tile(number)->caption(), "");
        EXPECT_EQ(caption(kScorePanel), std::to_string(placed));
        if (placed < 10) {
            ASSERT_NE(focusedTile(), 0);
            EXPECT_FALSE(tile(focusedTile())->caption().empty());
        }
    }
    EXPECT_EQ(window_->game().score(), 10);
    EXPECT_TRUE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(focused(), panel(kPlayPanel));

    prepareDeal(kWords, 0);
    type(Qt::Key_Space);
    EXPECT_FALSE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(caption(kScorePanel), "0");
    EXPECT_EQ(focusedTile(), 1);
    EXPECT_TRUE(messages_.empty());
}

// F2 and Ctrl+N are the way out of any game: they deal afresh at once.
TEST_F(PlayByKeyboard, F2AndCtrlNDealANewGameDuringAGame)
{
    deal(kWords, 2);
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F2), Qt::CTRL | Qt::Key_N}) {
        // One row done and a tile held, then a new deal.
        Panel* a = tileShowing("A");
        ASSERT_NE(a, nullptr);
        drag(a, slot(1));
        ASSERT_EQ(caption(kScorePanel), "1");
        type(Qt::Key_Down);
        type(Qt::Key_Space);
        ASSERT_NE(focusedSlot(), 0);

        const std::vector<std::string> reversed(kWords.rbegin(), kWords.rend());
        prepareDeal(reversed, 0);
        type(keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(caption(kScorePanel), "0");
        EXPECT_EQ(restPanel(1)->caption(), "CE");
        for (int row = 1; row <= 10; ++row) {
            EXPECT_TRUE(slot(row)->isEnabled()) << row;
            EXPECT_EQ(slot(row)->caption(), "") << row;
            EXPECT_FALSE(tile(row)->isHeld()) << row;
        }
        EXPECT_EQ(focusedTile(), 1);
        deal(kWords, 2);
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(PlayByKeyboard, CtrlQClosesTheWindow)
{
    deal(kWords, 2);
    type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window_->isVisible());
}

// The arrows skip empty tiles, and go round the column.
TEST_F(PlayByKeyboard, ArrowsMoveAmongTilesHoldingASyllable)
{
    deal(kWords, 0);
    drag(tileShowing("BA"), slot(2));
    std::vector<int> visited;
    for (int i = 0; i < 9; ++i) {
        visited.push_back(focusedTile());
        type(Qt::Key_Right);
    }
    EXPECT_EQ(focusedTile(), visited.front()) << "nine tiles hold a syllable";
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(std::adjacent_find(visited.begin(), visited.end()), visited.end());
    for (int number : visited)
        EXPECT_FALSE(tile(number)->caption().empty()) << number;
    type(Qt::Key_Up);
    EXPECT_FALSE(tile(focusedTile())->caption().empty());
}

// Up and Down move among the open slots only.
TEST_F(PlayByKeyboard, UpAndDownMoveAmongOpenSlots)
{
    deal(kWords, 0);
    drag(tileShowing("A"), slot(1));
    drag(tileShowing("CA"), slot(3));
    type(Qt::Key_Space);
    EXPECT_EQ(focusedSlot(), 2);
    type(Qt::Key_Down);
    EXPECT_EQ(focusedSlot(), 4);
    type(Qt::Key_Up);
    type(Qt::Key_Up);
    EXPECT_EQ(focusedSlot(), 10) << "round the column, past the completed row 1";
}

// Tab walks the tiles, the play panel when shown, the exit panel, the flag
// and the check box; Shift+Tab walks back.
TEST_F(PlayByKeyboard, TabWalksTheBoard)
{
    auto walk = [&](Qt::KeyboardModifiers modifiers, int steps) {
        std::vector<QWidget*> seen;
        for (int i = 0; i < steps; ++i) {
            type(Qt::Key_Tab, modifiers);
            seen.push_back(focused());
        }
        return seen;
    };
    // Before a game the tiles are disabled: the play panel comes first. The
    // loudspeaker closes the round, after the check box.
    window_->soundToggle()->setFocus();
    EXPECT_EQ(walk({}, 4),
              (std::vector<QWidget*>{panel(kPlayPanel), window_->exitPanel(), window_->flagFocus(),
                                     window_->letterCaseBox()}));

    deal(kWords, 0);
    std::vector<QWidget*> expected;
    for (int number = 2; number <= 10; ++number)
        expected.push_back(tile(number));
    expected.insert(
        expected.end(),
        {window_->exitPanel(), window_->flagFocus(), window_->letterCaseBox(), window_->soundToggle(), tile(1)});
    EXPECT_EQ(walk({}, int(expected.size())), expected);

    EXPECT_EQ(walk(Qt::ShiftModifier, 4),
              (std::vector<QWidget*>{window_->soundToggle(), window_->letterCaseBox(), window_->flagFocus(),
                                     window_->exitPanel()}));
}

// The deal hides the play panel under the focus: the focus goes straight to
// the first tile, never through the exit panel next in the Tab order, which
// screen readers would announce on the way.
TEST_F(PlayByKeyboard, DealFromThePlayPanelFocusesTheFirstTileAndNothingOnTheWay)
{
    window_->playPanel()->setFocus();
    prepareDeal(kWords, 0);
    std::vector<QWidget*> onTheWay;
    const QObject listening; // gone before the list, while the window still changes its focus
    QObject::connect(qApp, &QApplication::focusChanged, &listening,
                     [&](QWidget*, QWidget* now) { onTheWay.push_back(now); });
    type(Qt::Key_Space);
    EXPECT_EQ(onTheWay, std::vector<QWidget*>{tile(1)});
}

// Space or Enter on the play panel deals, on the flag opens the language
// list, on the exit panel closes.
TEST_F(PlayByKeyboard, SpaceOrEnterActivatesPlayFlagAndExit)
{
    window_->playPanel()->setFocus();
    prepareDeal(kWords, 0);
    type(Qt::Key_Return);
    EXPECT_FALSE(panel(kPlayPanel)->isVisible());
    EXPECT_EQ(focusedTile(), 1);

    window_->flagFocus()->setFocus();
    type(Qt::Key_Space);
    EXPECT_TRUE(window_->languageList()->isVisible());
    EXPECT_TRUE(window_->languageList()->view()->isVisible());
    EXPECT_EQ(window_->languageList()->items(), (std::vector<std::string>{"italiano", "English"}));
    window_->languageList()->hidePopup();

    window_->exitPanel()->setFocus();
    type(Qt::Key_Enter);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(messages_.empty());
}

// While the keyboard is in use the focus shows as a thick deep-blue
// outline, on a panel and round the flag.
TEST_F(PlayByKeyboard, FocusIsVisibleWhileTheKeyboardIsInUse)
{
    deal(kWords, 0);
    type(Qt::Key_Shift);
    const QPoint edge(1, tile(1)->height() / 2);
    EXPECT_EQ(shownAt(tile(1), edge), kFocusOutline);
    EXPECT_NE(shownAt(tile(2), edge), kFocusOutline);

    type(Qt::Key_Space);
    EXPECT_EQ(shownAt(slot(1), edge), kFocusOutline);
    EXPECT_NE(shownAt(tile(1), QPoint(tile(1)->width() / 2, 3)), shownAt(tile(2), QPoint(tile(2)->width() / 2, 3)))
        << "the held tile is marked";

    FlagFocus* flag = window_->flagFocus();
    flag->setFocus();
    EXPECT_TRUE(flag->geometry().contains(flag->flagBounds()));
    const QImage board = window_->board()->grab().toImage();
    const QRect around = flag->geometry();
    EXPECT_EQ(board.pixelColor(around.left() + 1, around.center().y()), kFocusOutline);
    EXPECT_EQ(board.pixelColor(around.center().x(), around.bottom() - 1), kFocusOutline);

    CaseCheckBox* box = window_->letterCaseBox();
    box->setFocus();
    EXPECT_EQ(shownAt(box, QPoint(box->width() / 2, 0)), kFocusOutline);
}

// A size change in the middle of a move leaves the player where they were:
// the slot keeps the focus and the tile stays held, so the next key goes on.
TEST_F(PlayByKeyboard, ReLayoutLeavesThePlayerWhereTheyWere)
{
    deal(kWords, 0);
    type(Qt::Key_Space);
    ASSERT_EQ(focusedSlot(), 1);
    window_->resize(900, 600);
    EXPECT_EQ(focusedSlot(), 1);
    EXPECT_EQ(window_->tilePlacement().heldTile(), 1);
    type(Qt::Key_Space);
    EXPECT_EQ(caption(kScorePanel), "1");
}

// With nothing focused, an arrow brings the focus back to the tiles.
TEST_F(PlayByKeyboard, ArrowFindsTheTilesWhenNothingHasTheFocus)
{
    deal(kWords, 0);
    focused()->clearFocus();
    ASSERT_EQ(focused(), nullptr);
    QTest::keyClick(window_.get(), Qt::Key_Down);
    EXPECT_EQ(focusedTile(), 1);
}
