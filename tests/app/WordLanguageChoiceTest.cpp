// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a language on the flag chooses its words, its voice and the
// game's own texts, on the real window with the shipped language files and
// scratch word pictures.

#include "BoardFixture.h"
#include "EnvironmentVariable.h"
#include "TinyJpeg.h"
#include "ListedSpeech.h"
#include "RecordingOutlet.h"

#include "app/Board.h"
#include "app/CaseCheckBox.h"
#include "app/ChildrenAtPlay.h"
#include "app/ExitQuestion.h"
#include "app/FeedbackSounds.h"
#include "app/FlagFocus.h"
#include "app/FlagStripe.h"
#include "app/JPEGImage.h"
#include "app/LanguageComboBox.h"
#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/PlayerBadge.h"
#include "app/QuendoApplication.h"
#include "app/SoundToggle.h"
#include "app/WhoPlays.h"
#include "game/Game.h"
#include "game/PersonalFolder.h"
#include "lang/Language.h"
#include "records/RecordsConfig.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// A board with the shipped language files, opened as the game opens it: the
// window is the root of the language files' paths.
class LanguagesBoard : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        const QDir data(QStringLiteral(QUENDO_SOURCE_DIR "/data"));
        for (const QString& name : data.entryList({"lingue.txt", "*.lng"}, QDir::Files))
            program_.write(QFile::encodeName(name).toStdString(),
                           readFile(QFile::encodeName(data.filePath(name)).toStdString()));
    }

    void TearDown() override
    {
        QuendoApplication::instance()->setMainWindow(nullptr);
        BoardFixture::TearDown();
    }

    void open(std::optional<WordLanguage> start = std::nullopt)
    {
        window_ = std::make_unique<TPrincipale>(program_.path(), start);
        QuendoApplication::instance()->setMainWindow(window_.get());
        auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
        random_ = random.get();
        window_->game().setRandomSource(std::move(random));
        beforeShow();
        window_->resize(738, 465);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        QCoreApplication::processEvents();
    }
    // What a fixture sets on the window before it is shown.
    virtual void beforeShow() {}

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
};

class WordLanguageChoice : public LanguagesBoard {
protected:
    void SetUp() override
    {
        LanguagesBoard::SetUp();
        addPictures({"ca-sa.jpg", "gat-to.jpg"});
    }

    void TearDown() override
    {
        for (WordLanguage language : kWordLanguages)
            std::filesystem::remove_all(personalPictureFolder(language));
        LanguagesBoard::TearDown();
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

// The game's own texts (screen-reader names, announcements, the exit
// question, "Chi gioca?") follow the language chosen on the flag, or given
// at start, when it is one of the five with words; Qt's own texts with them.

namespace {

QString readName(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString readDescription(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

std::string unreadableRecordFile()
{
    return recordFolder(RecordsEnvironment::fromProcess()) + "/progress.sqlite";
}

QString qtCancel()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

class GameTextsLanguage : public LanguagesBoard {
protected:
    void SetUp() override
    {
        LanguagesBoard::SetUp();
        // A language of the list with captions but no words of its own.
        program_.write("lingue.txt", readFile(QUENDO_SOURCE_DIR "/data/lingue.txt") + "Sardu\r\n");
        program_.write("sardu.lng", "[Translations]\nPrincipale.Panel35.Caption=GIOGA\n");
        addPictures({"ca-sa.jpg", "lu-na.jpg"});
        // Where the game looks for a school's records.conf.
        configFolder_.emplace("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.path()));
    }

    void TearDown() override
    {
        LanguagesBoard::TearDown();
        std::filesystem::remove(unreadableRecordFile());
        configFolder_.reset();
    }

    void beforeShow() override
    {
        window_->setExitButton(ExitButton::AsksFirst);
        window_->useSoundOutput(outlet_, speech_);
    }

    struct Text {
        const char* what;
        std::function<QString()> read;
    };
    // What a child sees and a screen reader reads of the game's own texts,
    // before a deal.
    std::vector<Text> texts() const
    {
        ExitQuestion* question = window_->exitQuestion();
        return {
            {"exit question", [question] { return question->findChild<QLabel*>()->text(); }},
            {"yes", [question] { return question->yesButton()->text(); }},
            {"yes read", [question] { return readName(question->yesButton()); }},
            {"no read", [question] { return readName(question->noButton()); }},
            {"sound", [this] { return readName(window_->soundToggle()); }},
            {"sound state", [this] { return readDescription(window_->soundToggle()); }},
            {"picture", [this] { return readName(window_->picture()); }},
            {"flag", [this] { return readName(window_->flagFocus()); }},
            {"letter case", [this] { return readName(window_->letterCaseBox()); }},
            {"row", [this] { return readName(slot(1)); }},
            {"play panel's purpose", [this] { return readDescription(panel(kPlayPanel)); }},
            {"who plays", [this] { return readName(window_->children().whoPlays()); }},
            {"player", [this] { return window_->children().badge()->toolTip(); }},
        };
    }
    void expectTexts(const std::vector<const char*>& expected, const char* when) const
    {
        const std::vector<Text> read = texts();
        ASSERT_EQ(read.size(), expected.size());
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i].read(), QString::fromUtf8(expected[i])) << read[i].what << ", " << when;
    }

    // The announcement of the last move, on the control with the focus.
    QString announcement() const
    {
        QWidget* focused = QApplication::focusWidget();
        return readDescription(focused && focused->window() == window_.get() ? focused : panel(kScorePanel));
    }

    RecordingOutlet outlet_;
    ListedSpeech speech_;
    TempFolder config_;
    std::optional<EnvironmentVariable> configFolder_;
};

const std::vector<const char*> kItalian = {
    "Vuoi uscire dal gioco?", "Sì",     "Sì, esci dal gioco", "No, continua a giocare", "Suono",         "Suono acceso",
    "immagine della parola",  "lingua", "lettere maiuscole",  "riga 1: vuota",          "nuova partita", "Chi gioca?",
    "Cambia giocatore"};
const std::vector<const char*> kEnglish = {"Do you want to leave the game?",
                                           "Yes",
                                           "Yes, leave the game",
                                           "No, keep playing",
                                           "Sound",
                                           "Sound on",
                                           "picture of the word",
                                           "language",
                                           "capital letters",
                                           "row 1: empty",
                                           "new game",
                                           "Who is playing?",
                                           "Change player"};

TEST_F(GameTextsLanguage, EnglishOnTheFlagSpeaksEnglishAndItalianAgainItalian)
{
    open();
    expectTexts(kItalian, "at start");
    EXPECT_EQ(qtCancel(), "Cancel") << "nothing of Qt's loaded at start";

    choose("English");
    expectTexts(kEnglish, "English chosen");
    choose("italiano");
    expectTexts(kItalian, "italiano chosen");
    EXPECT_EQ(qtCancel(), "Annulla");

    choose("Deutsch");
    EXPECT_EQ(readName(window_->soundToggle()), "Ton");
    EXPECT_EQ(qtCancel(), "Abbrechen");
    choose(QString::fromUtf8("Français"));
    EXPECT_EQ(readName(window_->children().whoPlays()), QString::fromUtf8("Qui joue\u00a0?"));
    choose(QString::fromUtf8("Español"));
    EXPECT_EQ(readName(window_->exitQuestion()->noButton()), "No, seguir jugando");
    EXPECT_TRUE(messages_.empty());

    window_.reset();
    EXPECT_EQ(qtCancel(), "Cancel") << "the window takes its translations with it";
}

// The question is read whole in every language, on the window's first size.
TEST_F(GameTextsLanguage, TheExitQuestionIsReadWholeInEveryLanguage)
{
    open();
    ExitQuestion* question = window_->exitQuestion();
    const QLabel* label = question->findChild<QLabel*>();
    for (const char* language : {"italiano", "English", "Français", "Deutsch", "Español"}) {
        SCOPED_TRACE(language);
        choose(QString::fromUtf8(language));
        question->ask();
        QCoreApplication::processEvents();
        const QRect room = label->contentsRect();
        const QRect text = label->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, label->text());
        EXPECT_TRUE(room.contains(text)) << label->text().toStdString();
        EXPECT_TRUE(question->rect().contains(label->geometry()));
        QTest::keyClick(question, Qt::Key_Escape);
    }
}

// A language file of none of the five languages changes the captions and
// keeps the texts, as it keeps the words.
TEST_F(GameTextsLanguage, ALanguageOfNoneOfTheFiveKeepsTheTexts)
{
    open();
    choose("English");
    choose("Sardu");
    EXPECT_EQ(caption(kPlayPanel), "GIOGA");
    expectTexts(kEnglish, "Sardu chosen");
    EXPECT_EQ(window_->textsLanguage(), WordLanguage::English);
}

// The names that change during a game speak the new language at once: the
// picture's and the rows', the announcements, the question spoken in the
// voice of its language.
TEST_F(GameTextsLanguage, NamesInAGameFollowAtOnce)
{
    open();
    std::vector<std::string> rows;
    for (int row = 1; row <= kRowCount; ++row)
        rows.push_back(row % 2 == 1 ? "ca-sa.jpg" : "lu-na.jpg");
    deal(rows);
    ASSERT_EQ(tile(2)->caption(), "LU");
    drag(tile(1), slot(1));
    EXPECT_EQ(readName(slot(1)), "riga 1: CA SA, completata");
    EXPECT_EQ(readName(window_->picture()), "immagine della parola: casa");

    choose("English");
    EXPECT_EQ(readName(slot(1)), "row 1: CA SA, complete");
    EXPECT_EQ(readName(slot(2)), QString::fromUtf8("row 2: empty, …NA"));
    EXPECT_EQ(readName(window_->picture()), "picture of the word: casa");
    EXPECT_EQ(readName(tile(1)), "tile 1: empty");
    EXPECT_EQ(readDescription(restPanel(3)), "rest of the word, row 3");

    drag(tile(2), slot(3));
    EXPECT_EQ(announcement(), "wrong, it is not row 3. words found: 1 of 10");
    drag(tile(2), slot(2));
    EXPECT_EQ(announcement(), "right: luna. words found: 2 of 10");

    speech_.texts.clear();
    click(window_->exitPanel());
    ASSERT_FALSE(speech_.texts.empty());
    EXPECT_EQ(speech_.texts.back(), "do you want to leave the game?");
    EXPECT_EQ(speech_.languages.back(), SpeechLanguage::English) << "the words on the board are Italian";
    EXPECT_TRUE(messages_.empty());
}

// Why the games are not recorded, under the name and for a screen reader,
// is worded wholly in the game's language from the record's kind of
// failure, again at each change of language: a damaged record file and a
// school's settings file with a line that is no setting, which is named with
// its line.
TEST_F(GameTextsLanguage, TheNoteThatGamesAreNotRecordedIsWhollyInTheGamesLanguage)
{
    const std::string settings = config_.path() + "quendo/records.conf";
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString italian;
        QString english;
    } cases[] = {
        {"damaged record",
         [] {
             std::filesystem::create_directories(std::filesystem::path(unreadableRecordFile()).parent_path());
             std::ofstream(unreadableRecordFile(), std::ios::binary) << std::string(8192, 'x');
         },
         QString::fromUtf8("Non registro i giochi: il registro è rovinato, o il suo file non è un registro"),
         "The games are not being recorded: the record is damaged, or its file is not a record"},
        {"bad records.conf",
         [this] { config_.write("quendo/records.conf", "[postgresql]\nhost = db.scuola.lan\nuser lab\n"); },
         QString::fromUtf8("Non registro i giochi: il file delle impostazioni del registro ")
             + QString::fromStdString(settings) + " ha un errore alla riga 3",
         "The games are not being recorded: the record's settings file " + QString::fromStdString(settings)
             + " has a mistake on line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        open();
        PlayerBadge& badge = *window_->children().badge();
        ASSERT_TRUE(QTest::qWaitFor([&badge] { return !badge.note().isEmpty(); }, 5000));
        EXPECT_TRUE(badge.isVisible());
        EXPECT_EQ(badge.note(), c.italian);
        EXPECT_EQ(readDescription(&badge), "Cambia giocatore. " + c.italian);

        choose("English");
        EXPECT_EQ(badge.note(), c.english);
        EXPECT_EQ(badge.toolTip(), "Change player\n" + c.english);
        EXPECT_EQ(readDescription(&badge), "Change player. " + c.english);
        choose("italiano");
        EXPECT_EQ(badge.note(), c.italian);
        EXPECT_TRUE(messages_.empty());

        window_.reset();
        std::filesystem::remove(unreadableRecordFile());
        std::filesystem::remove(settings);
    }
}

// The start language chooses the texts before the window shows; without
// one they are Italian.
TEST_F(GameTextsLanguage, TheStartLanguageChoosesThem)
{
    open(WordLanguage::English);
    expectTexts(kEnglish, "started in English");
    window_.reset();

    open(WordLanguage::German);
    EXPECT_EQ(window_->textsLanguage(), WordLanguage::German);
    EXPECT_EQ(readName(window_->children().whoPlays()), "Wer spielt?");
    EXPECT_EQ(readName(window_->flagFocus()), "Sprache");
    EXPECT_EQ(qtCancel(), "Abbrechen");
    window_.reset();

    open();
    EXPECT_EQ(window_->textsLanguage(), WordLanguage::Italian);
    expectTexts(kItalian, "no start language");
}

// A text left untranslated would show Italian inside another language.
TEST(GameTextsTranslations, EveryTextHasItsTranslationInEveryLanguage)
{
    for (const char* code : {"en", "fr", "de", "es"}) {
        SCOPED_TRACE(code);
        const std::string ts = readFile(std::string(QUENDO_SOURCE_DIR) + "/app/translations/quendo_" + code + ".ts");
        EXPECT_EQ(ts.find("type=\"unfinished\""), std::string::npos);
        EXPECT_EQ(ts.find("type=\"vanished\""), std::string::npos);
        EXPECT_NE(ts.find("<translation>"), std::string::npos);
    }
}

} // namespace
