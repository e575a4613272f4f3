// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Board.h"
#include "app/CaseCheckBox.h"
#include "app/FlagStripe.h"
#include "app/LanguageComboBox.h"
#include "app/MemoBox.h"
#include "core/Exceptions.h"
#include "core/ProgramVersion.h"
#include "app/Panel.h"
#include "app/QuendoApplication.h"
#include "app/JPEGImage.h"
#include "WindowTestSupport.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QStringList ownedNames(const TPrincipale& window)
{
    QStringList names;
    for (QObject* component : window.ownedComponents())
        names.append(component->objectName());
    return names;
}

} // namespace

TEST(Principale, OwnsEveryControlInCreationOrder)
{
    ShownWindow shown;
    const QStringList names = ownedNames(*shown.window);
    QStringList expected = {"PannelloPrincipale",  "RichiamaLingua1", "RichiamaLingua2", "RichiamaLingua3", "Panel1",
                            "ImmagineContenitore", "Immagine"};
    for (int n = 2; n <= 35; ++n)
        expected.append(QStringLiteral("Panel%1").arg(n));
    expected += {"Memo1", "Esci", "SceltaLingua", "MaiuscoloMinuscolo"};
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(names.mid(0, expected.size()), expected);
    // The picture control is owned by the window, not by the frame holding it.
    EXPECT_EQ(shown.window->picture()->parentWidget(), shown.window->pictureFrame());
}

TEST(Principale, OpensInTheDesignState)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    EXPECT_EQ(window.windowTitle(), QString::fromStdString(applicationTitle() + "  https://quendo.example.org"));
    EXPECT_EQ(QuendoApplication::instance()->title().toStdString(), applicationTitle());

    for (int n = 1; n <= 30; ++n) {
        EXPECT_FALSE(window.designPanel(n)->isEnabled()) << n;
        EXPECT_EQ(window.designPanel(n)->caption(), "") << n;
    }
    const struct {
        int number;
        const char* caption;
    } captions[] = {
        {31, ""}, {32, "HAI TROVATO"}, {33, ""}, {34, "PAROLE"}, {35, "GIOCA"},
    };
    for (const auto& c : captions) {
        EXPECT_EQ(window.designPanel(c.number)->caption(), c.caption);
        EXPECT_TRUE(window.designPanel(c.number)->isVisible());
    }
    EXPECT_EQ(window.exitPanel()->caption(), "ESCI");
    EXPECT_EQ(window.designPanel(11)->captionAlignment(), Qt::AlignRight);
    EXPECT_EQ(window.designPanel(21)->captionAlignment(), Qt::AlignLeft);
    EXPECT_TRUE(window.letterCaseBox()->isChecked());
    EXPECT_EQ(window.letterCaseBox()->text(), "a --> A");
    EXPECT_TRUE(window.languageList()->isHidden());
    EXPECT_EQ(window.languageList()->text(), "italiano");
    EXPECT_EQ(window.languageList()->count(), 0);
    EXPECT_TRUE(window.catalogueMemo()->isHidden());
    EXPECT_EQ(window.picture()->pictureSize(), QSize(0, 0));
}

TEST(Principale, CatalogueHoldsThePictureFolderAtCreation)
{
    TempFolder folder;
    folder.write("immagini/ca-sa.jpg", "x");
    folder.write("immagini/leggimi.txt", "x");
    TPrincipale window(folder.path());
    EXPECT_EQ(window.catalogueMemo()->lines(), std::vector<std::string>{"ca-sa.jpg"});

    TempFolder empty;
    TPrincipale noPictures(empty.path());
    EXPECT_TRUE(noPictures.catalogueMemo()->lines().empty());
}

// Activation gives the focus to the play panel, so a child's first Space
// deals; of the panels only the tiles and the play and exit panels take it,
// and only from the keyboard.
TEST(Principale, ActivationGivesTheFocusToThePlayPanel)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.playPanel()->hasFocus());
    for (int n = 1; n <= 35; ++n) {
        const bool keyboard = n <= 10 || n == 35;
        EXPECT_EQ(window.designPanel(n)->focusPolicy(), keyboard ? Qt::TabFocus : Qt::NoFocus) << n;
    }
    EXPECT_EQ(window.exitPanel()->focusPolicy(), Qt::TabFocus);
}

// Below half the design size nothing can be read: the client area stops there.
TEST(Principale, ClientAreaStaysAtLeastHalfTheDesignSize)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    window.resize(200, 150);
    EXPECT_EQ(window.size(), QSize(369, 233));
    EXPECT_EQ(window.board()->size(), QSize(369, 233));
    window.resize(369, 240);
    EXPECT_EQ(window.size(), QSize(369, 240));
}

// The first restore from maximized puts the window, frame included, on the
// design bounds, whatever frame the platform draws round it.
TEST(Principale, FirstRestoreGivesTheDesignOuterBounds)
{
    TempFolder folder;
    folder.makeFolder("immagini");
    TPrincipale window(folder.path());
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    ASSERT_TRUE(window.isMaximized());
    window.showNormal();
    const QRect design(40, 17, 747, 502);
    for (int i = 0; i < 50 && window.frameGeometry() != design; ++i)
        QTest::qWait(20);
    EXPECT_EQ(window.frameGeometry(), design);
    const QMargins frame = window.windowHandle()->frameMargins();
    EXPECT_EQ(window.geometry(), design.marginsRemoved(frame));
    EXPECT_EQ(window.board()->size(), window.size());
}

// Disabled game panels take no input before the first game.
TEST(Principale, GamePanelsIgnoreTheMouseBeforeTheFirstGame)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    std::vector<QString> errors;
    QuendoApplication::instance()->setErrorPresenter(
        [&](const QString&, const QString& text) { errors.push_back(text); });

    QTest::mousePress(window.designPanel(1), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(window.designPanel(11), QPoint(10, 10));
    QTest::mouseRelease(window.designPanel(11), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(window.designPanel(21), QPoint(20, 10));
    QTest::mouseMove(window.designPanel(25), QPoint(30, 12));

    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(window.designPanel(n)->caption(), "") << n;
    EXPECT_EQ(window.picture()->pictureSize(), QSize(0, 0));
    EXPECT_TRUE(window.designPanel(35)->isVisible());
    EXPECT_TRUE(errors.empty());
    QuendoApplication::instance()->setErrorPresenter({});
}

TEST(Principale, ExitPanelClosesTheWindow)
{
    ShownWindow shown;
    QTest::mouseClick(shown.window->exitPanel(), Qt::LeftButton);
    EXPECT_FALSE(shown.window->isVisible());
}

// A failing handler shows the real error box and the program goes on.
TEST(DefaultExceptionHandler, ShowsTheMessageInACriticalBoxTitledWithTheApplicationTitle)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    bool after = false;
    runEventHandler([] { throw EFOpenError("Cannot open file /tmp/x"); });
    after = true;

    EXPECT_EQ(title, QString::fromStdString(applicationTitle()));
    EXPECT_EQ(text, "Cannot open file /tmp/x.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_TRUE(after);
}

// A re-layout hides the board while its controls move, which takes the
// focus away; the control that had it has it again afterwards, however often
// the size changes, so a player on the keyboard is never left with nothing
// focused and no key that works.
TEST(Principale, ReLayoutKeepsTheFocus)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.playPanel()->hasFocus());

    for (const QSize size : {QSize(900, 600), QSize(400, 300), QSize(738, 465)}) {
        window.resize(size);
        EXPECT_TRUE(window.playPanel()->hasFocus()) << size.width() << "x" << size.height();
    }
    window.exitPanel()->setFocus(Qt::TabFocusReason);
    window.showMaximized();
    EXPECT_TRUE(window.exitPanel()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(window.isVisible()) << "the key reaches the control that kept the focus";
}
