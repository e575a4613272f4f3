// SPDX-License-Identifier: GPL-3.0-or-later
// The editor shows and edits one language's words at a time, chosen at its
// top, and keeps the game's start language a teacher sets there.

#include "FakeCapture.h"
#include "RecordingOutlet.h"
#include "TestFiles.h"
#include "WordsTestFiles.h"
#include "core/TeacherSettings.h"
#include "words/StartLanguageSetting.h"
#include "words/WordEditorPane.h"
#include "words/WordLanguageBar.h"
#include "words/WordsWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Keeps only the names, in the order the controller lists them.
std::vector<std::string> namesOf(const std::vector<ListedWord>& words)
{
    std::vector<std::string> names;
    for (const ListedWord& word : words)
        names.push_back(word.name);
    return names;
}

// Each test gets Italian and Spanish shipped words in the program folder and one personal Spanish
// word at home. The window is given only the Italian personal folder, and the other languages'
// folders take a suffix after it, as immagini-es shows.
class EditorLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        program.makeFolder("immagini");
        writePhoto(program.path() + "immagini/ro-sa.jpg");
        program.makeFolder("immagini-es");
        writePhoto(program.path() + "immagini-es/lu-na.jpg");
        home.makeFolder("quendo/immagini-es");
        writePhoto(home.path() + "quendo/immagini-es/ga-to.jpg");
        // The window takes the fake microphone and the recording outlet, so no real sound device
        // is used.
        window = std::make_unique<WordsWindow>(WordsFolders{program.path(), home.path() + "quendo/immagini"},
                                               microphone, loudspeaker);
        window->show();
        // The controller checks the word folders after it starts, and the lists are read only once
        // that is done.
        waitForTheChecks();
    }

    void waitForTheChecks() const
    {
        // qWaitFor's default timeout applies here.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->controller()->checking(); }));
    }

    void showWordsIn(const QString& language) const
    {
        // Picks a language by its visible name. Changing the index reloads the words, so this
        // waits for the checks again.
        QComboBox* choice = window->languageBar()->wordsChoice();
        const int at = choice->findText(language);
        ASSERT_GE(at, 0);
        choice->setCurrentIndex(at);
        waitForTheChecks();
    }

    FakeCapture microphone;
    RecordingOutlet loudspeaker;
    TempFolder program;
    TempFolder home;
    // The new photos come from a folder outside both the program's and the home word folders.
    TempFolder photos;
    std::unique_ptr<WordsWindow> window;
};

TEST_F(EditorLanguage, ShowsOneLanguagesWordsAndSavesNewOnesThereSplitByItsRules)
{
    EXPECT_EQ(window->languageBar()->wordsChoice()->currentText(), "italiano");
    // Only the Italian shipped word shows at first. The Spanish ones are hidden.
    EXPECT_EQ(namesOf(window->controller()->shippedWords()), std::vector<std::string>{"ro-sa.jpg"});
    EXPECT_TRUE(window->controller()->personalWords().empty());

    // A photo waiting for its word goes along to the other language.
    const std::string photo = photos.path() + "perro.png";
    writePhoto(photo);
    window->addPictureFiles({QString::fromStdString(photo)});
    showWordsIn(QString::fromUtf8("Español"));
    EXPECT_EQ(namesOf(window->controller()->shippedWords()), std::vector<std::string>{"lu-na.jpg"});
    EXPECT_EQ(namesOf(window->controller()->personalWords()), std::vector<std::string>{"ga-to.jpg"});

    // Spanish keeps "rr" together; Italian would split "per-ro".
    ASSERT_TRUE(window->editor()->editsNewPhoto());
    EXPECT_EQ(window->editor()->split(), (WordSplit{"perro", 2}));
    QLineEdit* field = window->editor()->wordField();
    field->selectAll();
    QTest::keyClicks(field, "perro");
    EXPECT_EQ(window->editor()->split(), (WordSplit{"perro", 2}));
    window->save();
    // The Spanish split is kept: the word is saved in the Spanish personal folder as pe-rro.jpg.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(home.path() + "quendo/immagini-es/pe-rro.jpg")));
    // Saving a Spanish word does not create the Italian personal folder.
    EXPECT_FALSE(QDir(QString::fromStdString(home.path() + "quendo/immagini")).exists());

    showWordsIn("italiano");
    EXPECT_EQ(namesOf(window->controller()->shippedWords()), std::vector<std::string>{"ro-sa.jpg"});
    EXPECT_TRUE(window->controller()->personalWords().empty());
}

// An undo after the language changed puts the word back where it was, never
// among the words of the language now shown.
TEST_F(EditorLanguage, ARemovalInAnotherLanguageIsUndoneInItsOwnFolder)
{
    showWordsIn(QString::fromUtf8("Español"));
    window->controller()->choose("ga-to.jpg");
    // This removes the Spanish personal word ga-to.
    window->removeShown();
    showWordsIn("English");
    ASSERT_TRUE(window->controller()->canUndo());
    window->undo();
    // The undo restores the word to the Spanish folder it came from, even while English is shown.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(home.path() + "quendo/immagini-es/ga-to.jpg")));
    // No English folder is created by the undo.
    EXPECT_FALSE(QDir(QString::fromStdString(home.path() + "quendo/immagini-en")).exists());
    EXPECT_TRUE(window->controller()->personalWords().empty());
    EXPECT_TRUE(window->controller()->canRedo());
}

class StartLanguageChoice : public ::testing::Test {
protected:
    // Each call builds a new setting on a new TeacherSettings over the same file, like opening the
    // editor again.
    std::unique_ptr<StartLanguageSetting> control() const
    {
        return std::make_unique<StartLanguageSetting>(std::make_unique<TeacherSettings>(file));
    }
    static void pick(QComboBox* choice, const QString& text)
    {
        const int at = choice->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        choice->setCurrentIndex(at);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so pick
        // emits it as a click would.
        emit choice->activated(at);
    }

    TempFolder folder;
    QString file = QString::fromStdString(folder.path() + "Quendo.conf");
};

TEST_F(StartLanguageChoice, APickIsSavedAtOnceAndTheDefaultStoresNothing)
{
    {
        const auto setting = control();
        EXPECT_EQ(setting->choice()->currentText(), "come il programma");
        EXPECT_EQ(setting->choice()->count(), 6);
        pick(setting->choice(), "Deutsch");
        EXPECT_EQ(setting->problem(), "");
    }
    // Choosing Deutsch stores the code "de".
    EXPECT_EQ(TeacherSettings(file).startLanguage(), "de");
    {
        const auto setting = control();
        EXPECT_EQ(setting->choice()->currentText(), "Deutsch");
        pick(setting->choice(), "come il programma");
    }
    // Choosing the default entry removes the stored value, so nothing is read back.
    EXPECT_EQ(TeacherSettings(file).startLanguage(), std::nullopt);
}

TEST_F(StartLanguageChoice, ASettingThatCannotBeWrittenIsTold)
{
    // A file where the settings' folder should be: no rights can write there.
    folder.write("taken", "");
    // The settings path runs through an existing file, so its folder cannot be created and the
    // write fails.
    file = QString::fromStdString(folder.path() + "taken/Quendo.conf");
    const auto setting = control();
    pick(setting->choice(), "English");
    // The failure is reported through problem() instead of being ignored.
    EXPECT_NE(setting->problem(), "");
}

} // namespace
