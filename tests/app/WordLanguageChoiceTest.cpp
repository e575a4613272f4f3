// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a language on the flag chooses its words and its voice, on the
// real window with the shipped language files and scratch word pictures.

#include "BoardFixture.h"
#include "TinyJpeg.h"

#include "app/FeedbackSounds.h"
#include "app/Board.h"
#include "app/FlagStripe.h"
#include "app/JPEGImage.h"
#include "app/LanguageComboBox.h"
#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/QuendoApplication.h"
#include "game/Game.h"
#include "game/PersonalFolder.h"
#include "lang/Language.h"

#include <QAbstractItemView>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class WordLanguageChoice : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        const QDir data(QStringLiteral(QUENDO_SOURCE_DIR "/data"));
        for (const QString& name : data.entryList({"lingue.txt", "*.lng"}, QDir::Files))
            program_.write(QFile::encodeName(name).toStdString(),
                           readFile(QFile::encodeName(data.filePath(name)).toStdString()));
        addPictures({"ca-sa.jpg", "gat-to.jpg"});
    }

    void TearDown() override
    {
        QuendoApplication::instance()->setMainWindow(nullptr);
        for (WordLanguage language : kWordLanguages)
            std::filesystem::remove_all(personalPictureFolder(language));
        BoardFixture::TearDown();
    }

    void open(std::optional<WordLanguage> start = std::nullopt)
    {
        window_ = std::make_unique<TPrincipale>(program_.path(), start);
        QuendoApplication::instance()->setMainWindow(window_.get()); // the root of the language files' paths
        auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
        random_ = random.get();
        window_->game().setRandomSource(std::move(random));
        window_->resize(738, 465);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QCoreApplication::processEvents();
    }

    void addShippedWords(const std::string& folder, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            program_.write(folder + "/" + name, tinyJpeg(12, 6, 200, 40, 40));
    }

    void addPersonalWord(WordLanguage language, const std::string& name)
    {
        const std::string folder = personalPictureFolder(language);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/" + name, std::ios::binary) << tinyJpeg(14, 6, 200, 40, 40);
    }

    // Opens the list with the flag and picks the language, as a child does.
    void choose(const QString& language)
    {
        QTest::mouseClick(window_->board(), Qt::LeftButton, {}, window_->flagStripe(1)->bounds().center());
        LanguageComboBox& combo = *window_->languageList();
        QAbstractItemView* view = combo.view();
        const int row = combo.findText(language);
        ASSERT_GE(row, 0) << language.toStdString();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }

    // The words listed, in name order: folders list in the file system's order.
    std::vector<std::string> catalogue() const
    {
        std::vector<std::string> names = window_->catalogueMemo()->lines();
        std::sort(names.begin(), names.end());
        return names;
    }
    // The picture on show, its path made plain ("//" is harmless in a path).
    std::string shown() const
    {
        return QDir::cleanPath(QString::fromStdString(window_->picture()->fileName())).toStdString();
    }
    std::string shipped(const std::string& path) const
    {
        return QDir::cleanPath(QString::fromStdString(program_.path() + path)).toStdString();
    }

    SpeechLanguage voice() const { return window_->feedbackSounds().language(); }
};

const QString kSpanish = QString::fromUtf8("Español");

TEST_F(WordLanguageChoice, EspanolDealsTheSpanishWordsInTheSpanishVoiceFromTheNextDeal)
{
    addShippedWords("immagini-es", {"pe-rro.jpg"});
    addPersonalWord(WordLanguage::Spanish, "ga-to.jpg");
    open();
    deal(std::vector<std::string>(kRowCount, "gat-to.jpg"));
    EXPECT_EQ(voice(), SpeechLanguage::Italian);

    choose(kSpanish);
    EXPECT_EQ(caption(kPlayPanel), "JUGAR");
    // The game on the board stays Italian, its pictures and its voice too.
    hover(restPanel(3));
    EXPECT_EQ(shown(), shipped("immagini/gat-to.jpg"));
    EXPECT_EQ(voice(), SpeechLanguage::Italian);

    EXPECT_EQ(catalogue(), (std::vector<std::string>{"ga-to.jpg", "pe-rro.jpg"}));
    EXPECT_EQ(window_->wordLanguage(), WordLanguage::Spanish);
    std::vector<std::string> rows(kRowCount, "pe-rro.jpg");
    rows[1] = "ga-to.jpg";
    deal(rows);
    EXPECT_EQ(tile(1)->caption(), "PE");
    EXPECT_EQ(restPanel(2)->caption(), "TO");
    EXPECT_EQ(shown(), shipped("immagini-es/pe-rro.jpg"));
    hover(restPanel(2));
    EXPECT_EQ(shown(), personalPictureFolder(WordLanguage::Spanish) + "/ga-to.jpg");
    EXPECT_EQ(voice(), SpeechLanguage::Spanish);
    drag(tile(1), slot(1));
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_TRUE(messages_.empty());
}

// A language has words when its folders hold a word the game can deal:
// none at all, a folder with no picture, and a picture whose row could
// never be completed all leave the words as they were.
TEST_F(WordLanguageChoice, ALanguageWithoutWordsKeepsTheWordsThereWere)
{
    addShippedWords("immagini-fr", {"notes.txt"});
    addShippedWords("immagini-de", {"hund.jpg"});
    open();
    const std::vector<std::string> italian = catalogue();
    for (const char* language : {"English",
                                 "Fran\xC3\xA7"
                                 "ais",
                                 "Deutsch"}) {
        choose(QString::fromUtf8(language));
        EXPECT_EQ(catalogue(), italian) << language;
        EXPECT_EQ(window_->wordLanguage(), WordLanguage::Italian) << language;
    }
    EXPECT_EQ(caption(kPlayPanel), "SPIELEN");
    deal(std::vector<std::string>(kRowCount, "ca-sa.jpg"));
    EXPECT_EQ(shown(), shipped("immagini/ca-sa.jpg"));
    EXPECT_EQ(voice(), SpeechLanguage::Italian);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(WordLanguageChoice, ItalianAgainBringsTheItalianWordsBack)
{
    addShippedWords("immagini-en", {"ap-ple.jpg"});
    open();
    choose("English");
    deal(std::vector<std::string>(kRowCount, "ap-ple.jpg"));
    EXPECT_EQ(voice(), SpeechLanguage::English);
    choose("italiano");
    deal(std::vector<std::string>(kRowCount, "ca-sa.jpg"));
    EXPECT_EQ(shown(), shipped("immagini/ca-sa.jpg"));
    EXPECT_EQ(voice(), SpeechLanguage::Italian);
    // Changing one's mind before the deal costs nothing either.
    choose("English");
    choose("italiano");
    EXPECT_EQ(window_->wordLanguage(), WordLanguage::Italian);
    EXPECT_EQ(catalogue(), (std::vector<std::string>{"ca-sa.jpg", "gat-to.jpg"}));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(WordLanguageChoice, AStartLanguageOpensInItsCaptionsAndWords)
{
    addShippedWords("immagini-en", {"ap-ple.jpg"});
    open(WordLanguage::English);
    EXPECT_EQ(caption(kPlayPanel), "PLAY");
    EXPECT_EQ(window_->wordLanguage(), WordLanguage::English);
    EXPECT_EQ(catalogue(), std::vector<std::string>{"ap-ple.jpg"});
    deal(std::vector<std::string>(kRowCount, "ap-ple.jpg"));
    EXPECT_EQ(voice(), SpeechLanguage::English);
    EXPECT_FALSE(window_->languageList()->isVisible());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(WordLanguageChoice, AStartLanguageWithoutWordsStartsWithTheItalianOnes)
{
    open(WordLanguage::German);
    EXPECT_EQ(caption(kPlayPanel), "SPIELEN");
    EXPECT_EQ(window_->wordLanguage(), WordLanguage::Italian);
    EXPECT_EQ(catalogue(), (std::vector<std::string>{"ca-sa.jpg", "gat-to.jpg"}));
}

TEST_F(WordLanguageChoice, NoStartLanguageIsTheDesign)
{
    open();
    EXPECT_EQ(caption(kPlayPanel), "GIOCA");
    EXPECT_EQ(window_->translator()->languageFile(), "");
    EXPECT_EQ(window_->wordLanguage(), WordLanguage::Italian);
}

} // namespace
