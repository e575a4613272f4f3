// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a young child meets it, on the real window offscreen: the
// keyboard never lands on an empty tile or counts a miss the child did not
// make, every word can be seen and heard again, a drop's sound is never cut
// by a word, the whole row takes a tile, and ESCI follows the classroom's
// setting. Sounds are heard through a recording outlet.

#include "BoardFixture.h"

#include "ListedSpeech.h"
#include "RecordingOutlet.h"

#include "app/Board.h"
#include "app/ExitQuestion.h"
#include "app/JPEGImage.h"
#include "app/Panel.h"
#include "app/TilePlacement.h"
#include "game/Game.h"
#include "sound/Chimes.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

const std::vector<std::string> kWords = {"a-pe.jpg",  "ba-nana.jpg", "ca-sa.jpg",  "do-no.jpg", "e-lica.jpg",
                                         "fa-ro.jpg", "ga-tto.jpg",  "li-bro.jpg", "ma-re.jpg", "no-ce.jpg"};
const std::vector<std::string> kSyllables = {"A", "BA", "CA", "DO", "E", "FA", "GA", "LI", "MA", "NO"};
const QColor kFocusOutline(0, 0, 200);

using Call = RecordingOutlet::Call;

struct Misses : GameEvents {
    int count = 0;
    void wrongDrop(int, int) override { ++count; }
};

} // namespace

class ChildsBoard : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        addPictures(kWords);
        openWindow();
        window_->useSoundOutput(outlet_, speech_);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(focused() ? focused() : static_cast<QWidget*>(window_.get()), key, modifiers);
    }
    int held() const { return window_->tilePlacement().heldTile(); }
    bool outlined(QWidget* widget) const
    {
        return widget->grab().toImage().pixelColor(1, widget->height() / 2) == kFocusOutline;
    }
    // The words spoken since the last look, as the speech was asked for them.
    std::vector<std::string> spoken()
    {
        std::vector<std::string> texts;
        texts.swap(speech_.texts);
        return texts;
    }
    // A point of the board outside every row.
    void hoverOffTheRows()
    {
        hover(window_->board(), QPoint(window_->board()->width() - 5, window_->board()->height() - 5));
    }

    RecordingOutlet outlet_;
    ListedSpeech speech_;
};

// Placed with the mouse, the tile that had the focus is empty: Tab passes it
// by, Space on it takes nothing, and no miss is counted for it.
TEST_F(ChildsBoard, EmptyTileTakesNoFocusAndCannotBeTaken)
{
    deal(kWords, 0);
    ASSERT_EQ(focused(), tile(1));
    drag(tile(1), slot(1));
    ASSERT_EQ(tile(1)->caption(), "");
    EXPECT_NE(focused(), tile(1)) << "the focus left the emptied tile";

    for (int i = 0; i < 20; ++i) {
        type(Qt::Key_Tab);
        ASSERT_NE(focused(), tile(1)) << i;
    }
    // Even with the focus put there by hand, Space takes nothing and the
    // next Space drops nothing, so no miss is counted.
    Misses misses;
    window_->game().addListener(misses);
    tile(1)->setFocus();
    type(Qt::Key_Space);
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(tile(1)->isHeld());
    type(Qt::Key_Space);
    EXPECT_EQ(misses.count, 0);

    // Nor does a tap.
    click(tile(1));
    EXPECT_EQ(held(), 0);
    window_->game().removeListener(misses);
}

// Up and Down over the slots show their row and speak its word, as pointing
// at the row does.
TEST_F(ChildsBoard, UpAndDownPreviewTheirRow)
{
    deal(kWords, 0);
    type(Qt::Key_Space);
    ASSERT_EQ(focused(), slot(1));
    spoken();
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    EXPECT_EQ(focused(), slot(3));
    EXPECT_EQ(caption(kWordLine), "__SA");
    EXPECT_EQ(pictureShown(), "ca-sa.jpg");
    EXPECT_EQ(spoken(), (std::vector<std::string>{"banana", "casa"}));
}

// The play panel has the focus when the window opens and after every game,
// however it was played, so a child's first Space deals.
TEST_F(ChildsBoard, PlayPanelHasTheFocusAtStartAndAfterEveryGame)
{
    EXPECT_EQ(focused(), panel(kPlayPanel));
    deal(kWords, 0);
    for (int row = 1; row <= 10; ++row)
        drag(tileShowing(kSyllables[row - 1]), slot(row));
    ASSERT_EQ(caption(kScorePanel), "10");
    EXPECT_EQ(focused(), panel(kPlayPanel));
    type(Qt::Key_Space);
    EXPECT_EQ(caption(kScorePanel), "0");
}

// The outline shows while the keyboard is in use, goes at a press of the
// mouse, and is never drawn on an empty tile.
TEST_F(ChildsBoard, OutlineOnlyWhileTheKeyboardIsInUse)
{
    deal(kWords, 0);
    ASSERT_EQ(focused(), tile(1));
    EXPECT_FALSE(outlined(tile(1))) << "dealt with the mouse";
    type(Qt::Key_Down);
    ASSERT_EQ(focused(), tile(2));
    EXPECT_TRUE(outlined(tile(2)));
    drag(tile(2), slot(2));
    EXPECT_FALSE(outlined(tile(2)));
    EXPECT_FALSE(outlined(focused()));
    type(Qt::Key_Right);
    EXPECT_TRUE(outlined(focused()));
    EXPECT_NE(focused(), tile(2)) << "never on the emptied tile";
}

// A child hears a word again: pointing at the row again after leaving it,
// clicking the word line, the picture or a rest panel (the word on show),
// or a completed row's slot (that row's word). Crossing the gap between a
// slot and its rest panel is no leaving.
TEST_F(ChildsBoard, EveryWordCanBeHeardAgain)
{
    deal(kWords, 0);
    spoken();
    hover(slot(3));
    hover(window_->board(), slot(3)->geometry().topRight() + QPoint(3, 5));
    hover(restPanel(3));
    EXPECT_EQ(spoken(), std::vector<std::string>{"casa"});
    hoverOffTheRows();
    hover(restPanel(3));
    EXPECT_EQ(spoken(), std::vector<std::string>{"casa"}) << "pointed at again";
    hover(tile(5));
    hover(slot(3));
    EXPECT_EQ(spoken(), std::vector<std::string>{"casa"}) << "back from a tile";

    hover(restPanel(2));
    spoken();
    for (QWidget* asking : {static_cast<QWidget*>(panel(kWordLine)), static_cast<QWidget*>(window_->picture()),
                            static_cast<QWidget*>(restPanel(2))}) {
        click(asking);
        EXPECT_EQ(spoken(), std::vector<std::string>{"banana"}) << asking->objectName().toStdString();
    }

    drag(tileShowing("DO"), slot(4));
    hoverOffTheRows();
    spoken();
    QTest::qWait(int(1000 * (happyChime().seconds() + 0.2)));
    click(slot(4));
    EXPECT_EQ(spoken(), std::vector<std::string>{"dono"}) << "a completed row";
}

// A word spoken on pointing never cuts a drop's sound short: after a wrong
// drop, a move onto another row queues the word behind the chime.
TEST_F(ChildsBoard, DropFeedbackIsNeverCutByAPreview)
{
    deal(kWords, 0);
    click(tileShowing("A"));
    click(slot(2)); // a wrong tap
    ASSERT_EQ(outlet_.entries.back().sound, gentleChime());
    hover(restPanel(5));
    EXPECT_EQ(outlet_.entries.back().call, Call::PlayNext);
    EXPECT_EQ(outlet_.entries.back().sound, ListedSpeech::said("elica"));
    EXPECT_EQ(caption(kWordLine), "__LICA") << "the picture and word line do not wait";
}

// A tile dropped or tapped onto a row's rest panel is judged as a drop on
// the row's slot; a completed row takes nothing.
TEST_F(ChildsBoard, TheWholeRowIsTheTarget)
{
    deal(kWords, 0);
    Panel* const a = tileShowing("A");
    Panel* const ba = tileShowing("BA");
    Panel* const ca = tileShowing("CA");
    drag(a, restPanel(1));
    EXPECT_EQ(slot(1)->caption(), "A");
    EXPECT_EQ(caption(kScorePanel), "1");

    drag(ba, restPanel(3));
    EXPECT_EQ(slot(3)->caption(), "");
    EXPECT_EQ(ba->caption(), "BA");
    EXPECT_EQ(outlet_.entries.back().sound, gentleChime()) << "a wrong drop is heard";

    click(ba);
    click(restPanel(2));
    EXPECT_EQ(slot(2)->caption(), "BA");
    EXPECT_EQ(caption(kScorePanel), "2");

    // A completed row: the drop and the tap do nothing, the score holds.
    drag(ca, restPanel(1));
    click(ca);
    click(restPanel(2));
    EXPECT_EQ(caption(kScorePanel), "2");
    EXPECT_EQ(ca->caption(), "CA");
    EXPECT_EQ(held(), 0);
}

// ESCI as the classroom has set it: at once (no setting), after a spoken
// yes-or-no question while a game is on, or not at all.
TEST_F(ChildsBoard, ExitFollowsTheClassroomSetting)
{
    click(window_->exitPanel());
    EXPECT_FALSE(window_->isVisible()) << "no setting: closes at once";
    window_->show();

    window_->setExitButton(ExitButton::AsksFirst);
    click(window_->exitPanel());
    EXPECT_FALSE(window_->isVisible()) << "no game in progress";
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));

    deal(kWords, 0);
    spoken();
    click(window_->exitPanel());
    ExitQuestion* question = window_->exitQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(spoken(), std::vector<std::string>{"vuoi uscire dal gioco?"});
    EXPECT_EQ(question->yesButton()->text(), QStringLiteral("Sì"));
    EXPECT_EQ(question->noButton()->text(), QStringLiteral("No"));
    EXPECT_FALSE(question->yesButton()->icon().isNull());
    EXPECT_EQ(focused(), question->noButton());
    click(question->noButton());
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(tile(1)->isEnabled());

    click(window_->exitPanel());
    type(Qt::Key_Escape);
    EXPECT_TRUE(window_->isVisible());
    click(window_->exitPanel());
    click(question->yesButton());
    EXPECT_FALSE(window_->isVisible());

    window_->show();
    window_->setExitButton(ExitButton::Hidden);
    EXPECT_FALSE(window_->exitPanel()->isVisible());
    window_->resize(900, 600);
    QTest::qWait(10);
    EXPECT_FALSE(window_->exitPanel()->isVisible()) << "a new layout keeps it hidden";
}
