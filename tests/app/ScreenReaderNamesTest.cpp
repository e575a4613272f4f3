// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads from the board after a deal.

#include "BoardFixture.h"

#include "app/FlagFocus.h"
#include "app/Board.h"
#include "app/CaseCheckBox.h"
#include "app/Panel.h"
#include "app/TilePlacement.h"
#include "app/JPEGImage.h"
#include "app/LanguageComboBox.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

const std::vector<std::string> kRows = {"ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg",
                                        "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg"};

struct Read {
    QString name;
    QAccessible::Role role;
};

Read readerSees(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {"(none)", QAccessible::NoRole};
    return {face->text(QAccessible::Name), face->role()};
}

} // namespace

class ScreenReaderNames : public BoardFixture {};

// Every control of the game has a role and a name: its caption, or what it
// is for while it shows none; names follow the captions.
TEST_F(ScreenReaderNames, TilesSlotsAndTheRestAfterADeal)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    openWindow();
    deal(kRows);

    const struct {
        QObject* control;
        const char* name;
        QAccessible::Role role;
    } cases[] = {
        {tile(1), "CA", QAccessible::Button},
        {tile(2), "LU", QAccessible::Button},
        {slot(1), "riga 1: vuota, …SA", QAccessible::StaticText},
        {restPanel(1), "SA", QAccessible::StaticText},
        {panel(kWordLine), "__SA", QAccessible::StaticText},
        {window_->exitPanel(), "ESCI", QAccessible::Button},
        {window_->flagFocus(), "lingua", QAccessible::Button},
        {window_->picture(), "immagine della parola: casa", QAccessible::Graphic},
    };
    for (const auto& c : cases) {
        const Read read = readerSees(c.control);
        EXPECT_EQ(read.name, QString::fromUtf8(c.name)) << c.control->objectName().toStdString();
        EXPECT_EQ(read.role, c.role) << c.control->objectName().toStdString();
    }

    drag(tile(1), slot(1));
    EXPECT_EQ(readerSees(slot(1)).name, "riga 1: CA SA, completata");
    EXPECT_EQ(readerSees(tile(1)).name, "tessera 1: vuota") << "an empty tile says so";
    hover(restPanel(2));
    EXPECT_EQ(readerSees(window_->picture()).name, "immagine della parola: luna");
    EXPECT_EQ(readerSees(panel(kPlayPanel)).name, "GIOCA");
    EXPECT_EQ(readerSees(panel(kPlayPanel)).role, QAccessible::Button);
}

namespace {

QAccessibleInterface* face(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

QString description(QObject* control)
{
    return face(control)->text(QAccessible::Description);
}

} // namespace

// States tell the truth: a completed slot is not dimmed, the held tile is
// checked until it is placed; the window is a frame and the board a group;
// the check box has a spoken name.
TEST_F(ScreenReaderNames, StatesAndRolesTellTheTruth)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    openWindow();
    deal(kRows);
    EXPECT_EQ(face(window_.get())->role(), QAccessible::Window);
    EXPECT_EQ(face(window_->board())->role(), QAccessible::Grouping);
    EXPECT_EQ(face(window_->letterCaseBox())->text(QAccessible::Name), "lettere maiuscole");

    click(tile(1));
    EXPECT_TRUE(face(tile(1))->state().checked);
    EXPECT_FALSE(face(tile(2))->state().checked);
    click(slot(1));
    EXPECT_FALSE(face(tile(1))->state().checked);
    EXPECT_FALSE(slot(1)->isEnabled());
    EXPECT_FALSE(face(slot(1))->state().disabled) << "completed, not dimmed";
}

// The language list is labelled where Linux readers look for a combo box's
// label (Qt names the box by its text there), and its field, which has the
// focus for it, is named. Toggle on the letter-case box changes the letter
// case, as a click does, not the box alone.
TEST_F(ScreenReaderNames, LanguageListLabelAndLetterCaseToggle)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    openWindow();
    deal(kRows);
    QStringList labels;
    for (const auto& [label, relation] : face(window_->languageList())->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList("Lingua"));
    EXPECT_EQ(face(window_->languageList()->lineEdit())->text(QAccessible::Name), "Lingua");

    QAccessibleInterface* box = face(window_->letterCaseBox());
    ASSERT_TRUE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(box->state().checked);
    EXPECT_EQ(tile(1)->caption(), "ca");
}

// Every button has a Press action that does what Space does: a whole row
// played through actions alone, the result read back from the focused
// control's description, and the play panel dealing.
TEST_F(ScreenReaderNames, PressActionsPlayAndResultsAreAnnounced)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    openWindow();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    auto press = [](QObject* control) {
        QAccessibleActionInterface* actions = face(control)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    };
    prepareDeal(kRows);
    press(panel(kPlayPanel));
    ASSERT_EQ(caption(kScorePanel), "0");

    press(tile(2)); // LU
    EXPECT_EQ(window_->tilePlacement().heldTile(), 2);
    press(slot(1)); // a wrong row
    EXPECT_EQ(caption(kScorePanel), "0");
    EXPECT_TRUE(description(QApplication::focusWidget()).startsWith("sbagliato"))
        << description(QApplication::focusWidget()).toStdString();

    press(tile(2));
    press(slot(2));
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_EQ(description(QApplication::focusWidget()), "giusto: luna. parole trovate: 1 su 10");
    EXPECT_NE(QApplication::focusWidget(), slot(2)) << "the focus left before the slot closed";

    press(window_->exitPanel());
    EXPECT_FALSE(window_->isVisible());
}
