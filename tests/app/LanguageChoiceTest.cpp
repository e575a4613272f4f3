// SPDX-License-Identifier: GPL-3.0-or-later
// The language choice on the real window, offscreen, driven by mouse and key
// events: the flag opens the list, a pick or an edit applies the language.

#include "support/TestFiles.h"

#include "app/Board.h"
#include "app/DesignFont.h"
#include "app/FlagStripe.h"
#include "app/LanguageComboBox.h"
#include "app/Panel.h"
#include "app/Principale.h"
#include "app/QuendoApplication.h"
#include "core/ProgramVersion.h"
#include "lang/Language.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

const std::string kDesignCaption = applicationTitle() + "  https://quendo.example.org";

class LanguageChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shipped list and language files, as they stand beside the program.
        const QDir data(QStringLiteral(QUENDO_SOURCE_DIR "/data"));
        for (const QString& name : data.entryList({"lingue.txt", "*.lng"}, QDir::Files))
            writeProgramFile(QFile::encodeName(name).toStdString(),
                             readFile(QFile::encodeName(data.filePath(name)).toStdString()));
        scratch_.makeFolder(std::string(kProgram) + "immagini");
        QuendoApplication::instance()->setErrorPresenter(
            [this](const QString&, const QString& text) { messages_.push_back(text.toStdString()); });
        window_ = std::make_unique<TPrincipale>(programFolder());
        QuendoApplication::instance()->setMainWindow(window_.get()); // the root of Language1's paths
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    void TearDown() override
    {
        QuendoApplication::instance()->setMainWindow(nullptr);
        window_.reset();
        QuendoApplication::instance()->setErrorPresenter(nullptr);
    }

    // The program folder lies inside the scratch folder, so that a file
    // beside it can show that no name reaches out of it.
    static constexpr const char* kProgram = "program/";
    std::string programFolder() const { return scratch_.path() + kProgram; }
    void writeProgramFile(const std::string& name, std::string_view bytes) const
    {
        scratch_.write(kProgram + name, bytes);
    }

    LanguageComboBox& combo() const { return *window_->languageList(); }
    bool listDroppedDown() const { return combo().view()->isVisible(); }
    std::string caption(int panel) const { return window_->designPanel(panel)->caption(); }

    // A press and release of button on flag stripe 1, 2 or 3.
    void clickStripe(int stripe, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = window_->flagStripe(stripe)->bounds().center();
        QTest::mouseClick(window_->board(), button, {}, at);
    }

    void pick(const QString& language)
    {
        QAbstractItemView* view = combo().view();
        const int row = combo().findText(language);
        ASSERT_GE(row, 0) << language.toStdString();
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }

    TempFolder scratch_;
    std::unique_ptr<TPrincipale> window_;
    std::vector<std::string> messages_;
};

TEST_F(LanguageChoiceTest, WindowOwnsLanguage1WithTheFiveEntries)
{
    TLanguage* language = window_->translator();
    ASSERT_TRUE(language);
    EXPECT_TRUE(window_->ownedComponents().contains(language));
    EXPECT_EQ(language->objectName(), "Language1");
    EXPECT_EQ(
        language->properties(),
        (std::vector<std::string>{"Principale.Esci.Caption", "Principale.Panel32.Caption", "Principale.Panel34.Caption",
                                  "Principale.Panel35.Caption", "Principale.Caption"}));
    EXPECT_EQ(language->separator(), ",");
    EXPECT_EQ(language->languageFile(), "");
}

TEST_F(LanguageChoiceTest, FlagOpensTheListDroppedDownKeepingTheText)
{
    EXPECT_FALSE(combo().isVisible());
    clickStripe(1);
    EXPECT_TRUE(combo().isVisible());
    EXPECT_TRUE(listDroppedDown());
    EXPECT_EQ(combo().items(),
              (std::vector<std::string>{"italiano", "English",
                                        "Fran\xC3\xA7"
                                        "ais",
                                        "Deutsch", "Espa\xC3\xB1ol"}));
    EXPECT_EQ(combo().currentText(), "italiano");
    EXPECT_EQ(combo().itemText(2), QString::fromUtf8("Français")); // shown as written
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(caption(35), "GIOCA"); // opening translates nothing
}

TEST_F(LanguageChoiceTest, AnyButtonOnAnyStripeOpensTheList)
{
    for (int stripe : {1, 2, 3}) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            combo().hidePopup();
            combo().hide();
            clickStripe(stripe, button);
            EXPECT_TRUE(combo().isVisible()) << stripe << " button " << button;
            EXPECT_TRUE(listDroppedDown()) << stripe << " button " << button;
        }
    }
}

TEST_F(LanguageChoiceTest, UsingTheFlagAgainReadsTheFileAgain)
{
    clickStripe(1);
    combo().hidePopup();
    writeProgramFile("lingue.txt", "English\r\nklingon\r\n");
    clickStripe(3);
    EXPECT_EQ(combo().items(), (std::vector<std::string>{"English", "klingon"}));
    EXPECT_TRUE(listDroppedDown());
}

// The list is open and a real pointer presses a stripe: the press closes
// the list, and the click must read the file again and drop the list down
// again, as a click on the flag always does.
TEST_F(LanguageChoiceTest, FlagClickWhileDroppedDownReadsAndDropsDownAgain)
{
    clickStripe(1);
    ASSERT_TRUE(listDroppedDown());
    writeProgramFile("lingue.txt", "English\r\nklingon\r\n");

    // Through the window, the way the platform delivers it while the list is open.
    const QPoint at = window_->board()->mapTo(window_.get(), window_->flagStripe(2)->bounds().center());
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();

    EXPECT_EQ(combo().items(), (std::vector<std::string>{"English", "klingon"}));
    EXPECT_TRUE(combo().isVisible());
    EXPECT_TRUE(listDroppedDown());
    EXPECT_TRUE(messages_.empty());
}

// The rows keep the design's proportion to the font: 31 pixels at 20 points,
// so on a large screen the names neither overlap nor get cut.
TEST_F(LanguageChoiceTest, RowsGrowWithTheFont)
{
    for (const QSize size : {QSize(738, 465), QSize(1366, 768), QSize(1920, 1080)}) {
        window_->resize(size);
        clickStripe(1);
        QAbstractItemView* view = combo().view();
        const int points = fontPoints(&combo());
        const int row = view->visualRect(view->model()->index(0, 0)).height();
        EXPECT_EQ(row, qRound(31.0 * points / 20)) << size.width();
        EXPECT_GE(row, QFontMetrics(view->font()).height()) << size.width();
        combo().hidePopup();
    }
    window_->resize(738, 465);
    clickStripe(1);
    EXPECT_EQ(combo().view()->visualRect(combo().view()->model()->index(0, 0)).height(), 31);
}

TEST_F(LanguageChoiceTest, ChoosingEnglishTranslatesTheCaptionsAndHidesTheList)
{
    window_->setCaption("left by another language");
    clickStripe(2);
    pick("English");
    EXPECT_EQ(caption(32), "YOU FOUND");
    EXPECT_EQ(caption(34), "WORDS");
    EXPECT_EQ(caption(35), "PLAY");
    EXPECT_EQ(window_->exitPanel()->caption(), "EXIT");
    EXPECT_EQ(window_->windowTitle().toStdString(), kDesignCaption);
    EXPECT_FALSE(combo().isVisible());
    EXPECT_FALSE(listDroppedDown());
    EXPECT_EQ(window_->translator()->languageFile(), programFolder() + "english.lng");
}

// Closed, the list keeps no current row, which screen readers would go on
// reading as a focused item; Enter, which picks that row as it closes the
// list, still picks it.
TEST_F(LanguageChoiceTest, ClosedListKeepsNoCurrentRowAndEnterStillPicks)
{
    clickStripe(1);
    ASSERT_TRUE(combo().view()->currentIndex().isValid());
    QTest::keyClick(combo().view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(listDroppedDown());
    EXPECT_FALSE(combo().view()->currentIndex().isValid());

    clickStripe(1);
    QTest::keyClick(combo().view(), Qt::Key_Down);
    QTest::keyClick(combo().view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(caption(35), "PLAY");
    EXPECT_FALSE(combo().view()->currentIndex().isValid());
}

TEST_F(LanguageChoiceTest, AccentedNamesFindTheirFiles)
{
    clickStripe(1);
    pick(QString::fromUtf8("Français"));
    EXPECT_EQ(caption(32), "TU AS TROUV\xC3\x89");
    clickStripe(1);
    pick(QString::fromUtf8("Español"));
    EXPECT_EQ(caption(32), "HAS ENCONTRADO");
    clickStripe(1);
    pick("italiano");
    EXPECT_EQ(caption(32), "HAI TROVATO");
    EXPECT_EQ(window_->exitPanel()->caption(), "ESCI");
}

TEST_F(LanguageChoiceTest, TypingALetterAppliesTheNamedLanguageAndHidesTheList)
{
    clickStripe(1);
    combo().hidePopup(); // closed without a choice: the field stays
    ASSERT_TRUE(combo().isVisible());
    combo().setText("Englis");
    QTest::keyClick(combo().lineEdit(), Qt::Key_H);
    EXPECT_EQ(combo().currentText(), "English");
    EXPECT_EQ(caption(35), "PLAY");
    EXPECT_FALSE(combo().isVisible());
}

// Each of these names no language file: nothing changes, the list still hides.
TEST_F(LanguageChoiceTest, TextNamingNoFileTranslatesNothingButHides)
{
    scratch_.write("english.lng", "[Translations]\nPrincipale.Panel35.Caption=OUTSIDE\n");
    for (const char* typed : {"italianox", "../englis", "./englis", "h"}) {
        clickStripe(1);
        combo().hidePopup();
        combo().setText(typed);
        if (typed == std::string("h"))
            QTest::keyClick(combo().lineEdit(), Qt::Key_Backspace); // empty: the file ".lng"
        else
            QTest::keyClick(combo().lineEdit(), Qt::Key_H);
        EXPECT_EQ(caption(35), "GIOCA") << typed;
        EXPECT_FALSE(combo().isVisible()) << typed;
    }
}

TEST_F(LanguageChoiceTest, MissingListShowsFileNotFoundAndNoList)
{
    QFile::remove(QString::fromStdString(programFolder() + "lingue.txt"));
    clickStripe(1);
    EXPECT_EQ(messages_, std::vector<std::string>{"File not found."});
    EXPECT_FALSE(combo().isVisible());
    EXPECT_FALSE(listDroppedDown());
    EXPECT_TRUE(combo().items().empty());
}

} // namespace
