// SPDX-License-Identifier: GPL-3.0-or-later
// The word editor's window, offscreen, used as a teacher would: photos
// dropped on it, words saved, split moved, words removed and put back, and
// every failure told in the window with the files left as they were.

#include "FakeCapture.h"
#include "RecordingOutlet.h"
#include "TestFiles.h"
#include "WordsTestFiles.h"
#include "curate/WordPictureAdding.h"
#include "sound/VoiceFile.h"
#include "words/SplitEditor.h"
#include "words/HelpPage.h"
#include "words/VoiceRecorderPanel.h"
#include "words/WordEditorPane.h"
#include "words/WordGrid.h"
#include "words/WordsWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QDropEvent>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The fixture has a program folder with one shipped word, a separate home holding the personal
// folder, and a photos folder for source photos. The window opens for each test with a fake
// microphone and a loudspeaker that records what it plays.
class WordsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Several tests look for ro-sa.jpg, the shipped word, in the shipped grid and in the help.
        program.makeFolder("immagini");
        writePhoto(program.path() + "immagini/ro-sa.jpg");
        // The fixture does not create this folder. Saving the first word makes it, and tests that
        // put files there first create it with home.makeFolder.
        personalFolder = home.path() + "quendo/immagini";
        openWindow();
    }

    void openWindow()
    {
        // openWindow can run a second time in a test after personalFolder changes; assigning the
        // new window destroys the old one.
        window = std::make_unique<WordsWindow>(WordsFolders{program.path(), personalFolder}, microphone, loudspeaker);
        // The asker stands in for any modal question. It records each question text and returns
        // the answer field, so a test sets answer before a save that would ask.
        window->setAsker([this](QWidget*, const QString& question) {
            questions << question;
            return answer;
        });
        window->show();
        window->activateWindow();
        // Shortcuts and mnemonics sent later only reach an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        waitForTheChecks();
    }

    // The window lists its folders and reads their pictures in the background.
    void waitForTheChecks() const
    {
        // qWaitFor processes events and polls until the controller reports no check running, and
        // fails if its default timeout passes first.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->controller()->checking(); }));
    }

    std::string photo(const std::string& fileName, QColor colour = Qt::red) const
    {
        const std::string path = photos.path() + fileName;
        // Each photo is 60 by 30 pixels in one colour, so later tests can tell saved pictures
        // apart by the colour of a single pixel.
        writePhoto(path, 60, 30, colour);
        return path;
    }

    // Drops files on the window as a file manager does.
    void drop(const std::vector<std::string>& paths) const
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        data.setUrls(urls);
        const QPoint middle = window->rect().center();
        // As in a real drag, the enter event must be accepted before the drop is sent, with the
        // same mime data and the same centre point.
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
    }

    void clickSave() const { QTest::mouseClick(window->editor()->saveButton(), Qt::LeftButton); }

    // Records half a second of a tone as the voice of the saved word on show.
    void recordVoice()
    {
        // The button is found by object name. One click starts recording and a second click stops
        // it.
        auto* record = window->editor()->voicePanel()->findChild<QPushButton*>("recordButton");
        ASSERT_NE(record, nullptr);
        QTest::mouseClick(record, Qt::LeftButton);
        ASSERT_TRUE(microphone.recording());
        // The fake microphone gets the sound between the two clicks, so the stop click saves that
        // sound.
        microphone.hear(tone(0.5));
        QTest::mouseClick(record, Qt::LeftButton);
    }

    // A square wave whose samples go two at +6000, then two at -6000. For example, 0.5 seconds
    // gives 22050 samples at 44100 Hz.
    static PcmSound tone(double seconds)
    {
        constexpr int kRate = 44100;
        PcmSound said{kRate, std::vector<std::int16_t>(static_cast<std::size_t>(kRate * seconds))};
        for (std::size_t i = 0; i < said.samples.size(); ++i)
            said.samples[i] = static_cast<std::int16_t>(i % 4 < 2 ? 6000 : -6000);
        return said;
    }

    void typeWord(const QString& word) const
    {
        QLineEdit* field = window->editor()->wordField();
        // Clearing the field with select-all and Backspace goes through key events, so the editor
        // reacts as it does to typing.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, word);
    }

    void clickWord(const std::string& name) const
    {
        // The click lands at the centre of the item's rectangle on the viewport, and the assertion
        // checks the grid really selected that name.
        WordGrid* grid = window->personalGrid();
        QListWidgetItem* item = grid->itemNamed(name);
        ASSERT_NE(item, nullptr) << name;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
        ASSERT_EQ(grid->selectedName(), name);
    }

    std::string file(const std::string& name) const { return personalFolder + "/" + name; }
    // Hidden entries are listed too, sorted by name, so any hidden file left behind would also
    // break the comparisons.
    QStringList personalFiles() const
    {
        return QDir(QString::fromStdString(personalFolder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString captionOf(const std::string& name) const
    {
        const QListWidgetItem* item = window->personalGrid()->itemNamed(name);
        // Returns an empty string when the name is not in the personal grid.
        return item == nullptr ? QString() : item->text();
    }

    FakeCapture microphone;
    RecordingOutlet loudspeaker;
    TempFolder program;
    TempFolder home;
    TempFolder photos;
    // SetUp sets this path, and a test may change it before calling openWindow again.
    std::string personalFolder;
    std::unique_ptr<WordsWindow> window;
    QStringList questions;
    // Defaults to refusing, so a question that nobody expected never replaces a file.
    bool answer = false;
};

} // namespace

TEST_F(WordsWindowTest, ADroppedPhotoSavedBecomesAWordInTheFolderAndTheGrid)
{
    drop({photo("Gatto.png")});
    // The word comes from the file name: "Gatto.png" becomes "gatto", split after three letters
    // into "gat" and "to".
    EXPECT_TRUE(window->editor()->editsNewPhoto());
    EXPECT_EQ(window->editor()->wordField()->text(), "gatto");
    EXPECT_EQ(window->editor()->split(), (WordSplit{"gatto", 3}));

    clickSave();
    // The saved file name puts a hyphen at the split, giving gat-to.jpg.
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
    QImageReader saved(QString::fromStdString(file("gat-to.jpg")));
    // The 60 by 30 source photo is saved as a 400 by 400 picture.
    EXPECT_EQ(saved.size(), QSize(400, 400));
    // Byte for byte what quendo-pictures add writes for the same photo.
    TempFolder byTheTool;
    // The command line tool's function writes the same photo into another folder, for a
    // byte-by-byte comparison.
    addWordPicture(photos.path() + "Gatto.png", "gatto", byTheTool.path() + "immagini", ExistingFile::Refuse);
    EXPECT_EQ(readFile(file("gat-to.jpg")), readFile(byTheTool.path() + "immagini/gat-to.jpg"));
    // The caption shows the split with a middle dot instead of the hyphen.
    EXPECT_EQ(captionOf("gat-to.jpg"), QString::fromUtf8("gat·to"));
    EXPECT_EQ(window->message(), "Salvata «gatto» tra le tue parole.");
    EXPECT_FALSE(window->editor()->editsNewPhoto());
    // The shipped words are shown apart and stay out of the teacher's grid.
    EXPECT_NE(window->shippedGrid()->itemNamed("ro-sa.jpg"), nullptr);
    EXPECT_EQ(window->personalGrid()->itemNamed("ro-sa.jpg"), nullptr);
}

TEST_F(WordsWindowTest, AWordTheGameCannotUseIsMarkedWithTheReason)
{
    // tazza.jpg has no hyphen between its first syllable and the rest, and rot-to.jpg holds text
    // instead of an image.
    writePhoto(home.makeFolder("quendo/immagini") + "/tazza.jpg");
    home.write("quendo/immagini/rot-to.jpg", "not a picture");
    // Refresh lists the folders again and restarts the background checks, so the test waits before
    // reading captions.
    window->refresh();
    waitForTheChecks();

    EXPECT_EQ(captionOf("tazza.jpg"), QString::fromUtf8("tazza\n⚠ Il gioco non la propone mai"));
    EXPECT_EQ(captionOf("rot-to.jpg"), QString::fromUtf8("rot·to\n⚠ Non si legge come immagine: il gioco non la mostra"));
    // The tooltip tells the whole reason, in the editor's language.
    EXPECT_EQ(window->personalGrid()->itemNamed("rot-to.jpg")->toolTip(),
              QString::fromUtf8("rot-to.jpg\nNon si legge come immagine: il gioco non la mostra: non è un file JPEG"));
    EXPECT_EQ(window->personalGrid()->itemNamed("tazza.jpg")->toolTip(),
              QString::fromUtf8("tazza.jpg\nIl gioco non la propone mai: manca il trattino tra la prima sillaba e il resto"));
}

TEST_F(WordsWindowTest, APngNamedJpgIsToldInWordsAndConvertedByConverti)
{
    QImage drawing(30, 20, QImage::Format_RGB32);
    drawing.fill(Qt::green);
    home.makeFolder("quendo/immagini");
    // The file holds PNG content under a .jpg name.
    ASSERT_TRUE(drawing.save(QString::fromStdString(file("gat-to.jpg")), "PNG"));
    window->refresh();
    waitForTheChecks();
    EXPECT_EQ(captionOf("gat-to.jpg"),
              QString::fromUtf8("gat·to\n⚠ È un file PNG, non JPEG: il gioco non la mostra. Premi Converti"));
    ASSERT_TRUE(window->convertButton()->isEnabled());

    QTest::mouseClick(window->convertButton(), Qt::LeftButton);
    // Converting starts a new check, and only after it does the caption lose its warning.
    waitForTheChecks();
    EXPECT_EQ(captionOf("gat-to.jpg"), QString::fromUtf8("gat·to"));
    EXPECT_FALSE(window->convertButton()->isEnabled());
    EXPECT_EQ(QImageReader(QString::fromStdString(file("gat-to.jpg"))).format(), "jpeg");
}

TEST_F(WordsWindowTest, AWordTypedForACameraNameAndASplitMovedByKeys)
{
    // A camera name such as IMG_2041 gives no word, so the field stays empty.
    drop({photo("IMG_2041.JPG")});
    EXPECT_EQ(window->editor()->wordField()->text(), "");
    typeWord("Pasta");
    // "Pasta" is lowercased and split after two letters, into "pa" and "sta". Right then moves the
    // split to three, so the save gives pas-ta.jpg.
    EXPECT_EQ(window->editor()->split(), (WordSplit{"pasta", 2}));

    SplitEditor* split = window->editor()->splitEditor();
    split->setFocus();
    QTest::keyClick(split, Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(personalFiles(), QStringList{"pas-ta.jpg"});
}

TEST_F(WordsWindowTest, MovingTheSplitOfASavedWordRenamesPictureAndVoice)
{
    drop({photo("gatto.png")});
    clickSave();
    const std::string voice = "RIFF voice of gatto";
    // A fake voice file sits beside the picture; only its bytes are compared afterwards.
    home.write("quendo/immagini/gat-to.wav", voice);

    clickWord("gat-to.jpg");
    EXPECT_EQ(window->editor()->voiceFile(), file("gat-to.wav"));
    SplitEditor* split = window->editor()->splitEditor();
    // A click before the word keeps one letter in the first syllable; Right adds one.
    QTest::mouseClick(split, Qt::LeftButton, {}, QPoint(1, split->height() / 2));
    EXPECT_EQ(split->split(), (WordSplit{"gatto", 1}));
    QTest::keyClick(split, Qt::Key_Right);
    EXPECT_EQ(split->split(), (WordSplit{"gatto", 2}));
    clickSave();

    // Both the picture and its voice are renamed, and the voice keeps its bytes.
    EXPECT_EQ(personalFiles(), (QStringList{"ga-tto.jpg", "ga-tto.wav"}));
    EXPECT_EQ(readFile(file("ga-tto.wav")), voice);
    EXPECT_EQ(captionOf("ga-tto.jpg"), QString::fromUtf8("ga·tto"));
    EXPECT_EQ(window->personalGrid()->selectedName(), "ga-tto.jpg");
    EXPECT_EQ(window->editor()->voiceFile(), file("ga-tto.wav"));
}

TEST_F(WordsWindowTest, AVoiceRecordedForASavedWordLandsBesideItsPicture)
{
    drop({photo("gatto.png")});
    auto* record = window->editor()->voicePanel()->findChild<QPushButton*>("recordButton");
    ASSERT_NE(record, nullptr);
    // A photo not saved yet has no name for its voice.
    EXPECT_FALSE(record->isEnabled());
    clickSave();

    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(microphone.recording());
    const PcmSound said = tone(0.5);
    microphone.hear(said);
    QTest::mouseClick(record, Qt::LeftButton);

    EXPECT_EQ(personalFiles(), (QStringList{"gat-to.jpg", "gat-to.wav"}));
    // The voice file must give back exactly the samples the microphone heard.
    EXPECT_EQ(readVoiceFile(file("gat-to.wav")).samples, said.samples);
}

// A teacher reaching for Record must never remove the word: Record has
// keys of its own (Alt+R starts, Ctrl+R starts and stops), and Remove none
// near them.
TEST_F(WordsWindowTest, RecordHasItsOwnKeysAndRemoveNoneNearThem)
{
    drop({photo("gatto.png")});
    clickSave();
    const QKeySequence record(Qt::CTRL | Qt::Key_R);
    const QKeySequence recordMnemonic(Qt::ALT | Qt::Key_R);
    // Remove's mnemonic must differ from Alt+R.
    EXPECT_NE(QKeySequence::mnemonic(window->removeButton()->text()), recordMnemonic);

    QTest::keySequence(window.get(), recordMnemonic);
    // A mnemonic clicks its button as an animation does, a moment later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return microphone.recording(); }));
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
    microphone.hear(tone(0.5));
    // Ctrl+R stops the recording that Alt+R started.
    QTest::keySequence(window.get(), record);
    EXPECT_FALSE(microphone.recording());
    EXPECT_EQ(personalFiles(), (QStringList{"gat-to.jpg", "gat-to.wav"}));

    // Here Ctrl+R starts a recording as well.
    QTest::keySequence(window.get(), record);
    EXPECT_TRUE(microphone.recording());
    microphone.hear(tone(0.5));
    QTest::keySequence(window.get(), record);
    EXPECT_FALSE(microphone.recording());
    // Two starts: one from Alt+R and one from the second Ctrl+R.
    EXPECT_EQ(microphone.starts, 2);
}

TEST_F(WordsWindowTest, AFolderOfPhotosBecomesWordsAndTheRestAskOneAfterAnother)
{
    photo("gatto.png");
    photo("IMG_2041.JPG", Qt::green);
    photo("DSC_7.jpg", Qt::blue);
    // gatto.png has a word in its name and is saved at once. The two camera names wait in name
    // order: DSC_7 (blue) first, then IMG_2041 (green).
    window->addPictureFolder(QString::fromStdString(photos.path()));
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
    EXPECT_NE(window->personalGrid()->itemNamed("gat-to.jpg"), nullptr);
    ASSERT_TRUE(window->editor()->editsNewPhoto());
    EXPECT_EQ(window->editor()->wordField()->text(), "");
    typeWord("cane");
    clickSave();
    ASSERT_TRUE(window->editor()->editsNewPhoto());
    typeWord("mela");
    clickSave();
    EXPECT_FALSE(window->editor()->editsNewPhoto());
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "gat-to.jpg", "me-la.jpg"}));
    // DSC_7 came before IMG_2041, in the order of their names.
    EXPECT_GT(QImage(QString::fromStdString(file("ca-ne.jpg"))).pixelColor(200, 200).blue(), 200);
    EXPECT_GT(QImage(QString::fromStdString(file("me-la.jpg"))).pixelColor(200, 200).green(), 100);
}

TEST_F(WordsWindowTest, ATakenNameAsksBeforeReplacing)
{
    drop({photo("gatto.png", Qt::red)});
    clickSave();
    const std::string first = readFile(file("gat-to.jpg"));

    drop({photo("gatto.jpg", Qt::blue)});
    // When the answer is no, the old picture stays and the photo keeps waiting.
    answer = false;
    clickSave();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.front(), "Esiste già una parola «gatto». Vuoi sostituire la sua immagine con questa foto?");
    EXPECT_EQ(readFile(file("gat-to.jpg")), first);
    EXPECT_TRUE(window->editor()->editsNewPhoto()) << "the photo still waits for another word";

    answer = true;
    clickSave();
    // The second save asks again, and a yes replaces the picture in the same file.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_NE(readFile(file("gat-to.jpg")), first);
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
}

TEST_F(WordsWindowTest, TwoDroppedPhotosGivingOneWordAreToldAtTheDrop)
{
    // gatto.png and Gatto.jpg both give the word "gatto". The drop names both and saves nothing
    // yet.
    drop({photo("gatto.png"), photo("Gatto.jpg", Qt::blue), photo("cane.png")});
    EXPECT_TRUE(window->message().contains("gatto.png"));
    EXPECT_TRUE(window->message().contains("Gatto.jpg"));
    EXPECT_TRUE(personalFiles().isEmpty());

    // Each waits its turn; the second is given another word.
    clickSave();
    typeWord("micio");
    clickSave();
    clickSave();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "gat-to.jpg", "mi-cio.jpg"}));
}

TEST_F(WordsWindowTest, RemovalAndUndoTakeAndGiveBackPictureAndVoice)
{
    drop({photo("gatto.png")});
    clickSave();
    const std::string picture = readFile(file("gat-to.jpg"));
    const std::string voice = "RIFF voice of gatto";
    home.write("quendo/immagini/gat-to.wav", voice);

    clickWord("gat-to.jpg");
    window->personalGrid()->setFocus();
    // Delete removes the picture and its voice together.
    QTest::keyClick(window->personalGrid(), Qt::Key_Delete);
    EXPECT_TRUE(personalFiles().isEmpty());
    EXPECT_EQ(window->personalGrid()->count(), 0);
    EXPECT_TRUE(window->undoButton()->isEnabled());

    // Ctrl+Z puts back both files with their original bytes and selects the word again.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(personalFiles(), (QStringList{"gat-to.jpg", "gat-to.wav"}));
    EXPECT_EQ(readFile(file("gat-to.jpg")), picture);
    EXPECT_EQ(readFile(file("gat-to.wav")), voice);
    EXPECT_EQ(window->personalGrid()->selectedName(), "gat-to.jpg");
    EXPECT_TRUE(window->redoButton()->isEnabled());
}

// An undo that cannot put a word back is told, and Undo stays to try again.
TEST_F(WordsWindowTest, AnUndoThatFailsKeepsUndoForAnotherTry)
{
    drop({photo("gatto.png")});
    clickSave();
    clickWord("gat-to.jpg");
    QTest::keyClick(window->personalGrid(), Qt::Key_Delete);
    // A folder now stands where the picture must go back, so the undo cannot write it.
    home.makeFolder("quendo/immagini/gat-to.jpg");

    QTest::mouseClick(window->undoButton(), Qt::LeftButton);
    EXPECT_EQ(window->message(),
              QString::fromUtf8("Non posso annullare, nessun file è cambiato: al posto del file c'è una cartella"));
    EXPECT_TRUE(window->undoButton()->isEnabled());
    EXPECT_FALSE(window->redoButton()->isEnabled());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(file("gat-to.jpg"))).isDir());

    // Once the folder is gone, the same undo succeeds on the next try.
    QDir().rmdir(QString::fromStdString(file("gat-to.jpg")));
    QTest::mouseClick(window->undoButton(), Qt::LeftButton);
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
    EXPECT_TRUE(window->redoButton()->isEnabled());
}

TEST_F(WordsWindowTest, RemoveTakesTheNewPhotoOnShowNotTheWordStillHighlighted)
{
    drop({photo("gatto.png")});
    clickSave();
    clickWord("gat-to.jpg");
    // The two new photos are dropped while gat-to.jpg is still selected in the grid.
    drop({photo("cane.png"), photo("luna.png")});
    ASSERT_TRUE(window->editor()->editsNewPhoto());
    ASSERT_EQ(window->personalGrid()->selectedName(), "gat-to.jpg");

    // Remove takes cane.png, the photo on show, and luna.png goes on waiting.
    QTest::mouseClick(window->removeButton(), Qt::LeftButton);
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
    EXPECT_EQ(window->controller()->waitingPhotoPaths(), QStringList{QString::fromStdString(photos.path() + "luna.png")});
    // Delete on the list, too, takes the photo on show.
    window->personalGrid()->setFocus();
    // Delete takes luna.png, and the editor goes back to the selected word.
    QTest::keyClick(window->personalGrid(), Qt::Key_Delete);
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
    EXPECT_FALSE(window->editor()->editsNewPhoto());
    EXPECT_EQ(window->editor()->wordField()->text(), "gatto") << "the chosen word is on show again";

    // With no photo left waiting, Remove now takes the selected word.
    QTest::mouseClick(window->removeButton(), Qt::LeftButton);
    EXPECT_TRUE(personalFiles().isEmpty());
}

TEST_F(WordsWindowTest, TwoRemovalsComeBackWithTwoUndosAndGoAgainWithTwoRedos)
{
    drop({photo("gatto.png"), photo("cane.png", Qt::blue)});
    // The second save leaves cane on show, so the voice recorded next belongs to ca-ne.
    clickSave();
    clickSave();
    recordVoice();
    const std::string cat = readFile(file("gat-to.jpg"));
    const std::string dog = readFile(file("ca-ne.jpg"));
    const std::string bark = readFile(file("ca-ne.wav"));
    for (const std::string& name : {"gat-to.jpg", "ca-ne.jpg"}) {
        clickWord(name);
        QTest::keyClick(window->personalGrid(), Qt::Key_Delete);
    }
    ASSERT_TRUE(personalFiles().isEmpty());

    // Undos come back in reverse order of removal: cane first, then gatto.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "ca-ne.wav"}));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "ca-ne.wav", "gat-to.jpg"}));
    EXPECT_EQ(readFile(file("gat-to.jpg")), cat);
    EXPECT_EQ(readFile(file("ca-ne.jpg")), dog);
    EXPECT_EQ(readFile(file("ca-ne.wav")), bark);
    EXPECT_EQ(window->personalGrid()->count(), 2);

    // Ctrl+Shift+Z and Ctrl+Y both redo.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "ca-ne.wav"}));
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(personalFiles().isEmpty());
    EXPECT_FALSE(window->redoButton()->isEnabled());

    // Further back: the voice recorded, then the saves.
    for (int undo = 0; undo < 3; ++undo)
        QTest::mouseClick(window->undoButton(), Qt::LeftButton);
    // Three undos bring back both removals and then take away the voice.
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "gat-to.jpg"}));
    EXPECT_EQ(window->editor()->voicePanel()->message(),
              "Nessuna voce registrata: il gioco legge la parola con la voce sintetica.");
    // The next undo takes back the save of cane.
    QTest::mouseClick(window->undoButton(), Qt::LeftButton);
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
    EXPECT_TRUE(window->editor()->editsNewPhoto()) << "the photo of the save undone waits again";
}

TEST_F(WordsWindowTest, TheRedMessageGoesOnceTheWordIsTyped)
{
    drop({photo("IMG_2041.JPG")});
    // Saving with an empty word field shows the failure bar.
    clickSave();
    QLabel* bar = window->findChild<QLabel*>("messageBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(window->message(), "Scrivi la parola prima di salvare.");
    // A single typed letter is enough to clear it.
    QTest::keyClicks(window->editor()->wordField(), "g");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window->message(), "");
}

// A long message wraps: the editor keeps its width and its boxes stay in sight.
TEST_F(WordsWindowTest, ALongMessageWrapsAndLeavesTheWordAndVoiceInSight)
{
    drop({photo("gatto.png")});
    QScrollArea* scroll = window->editor()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const int editorWidth = window->editor()->width();
    // The word "gatto.jpg" followed by 120 letters o makes the save fail with a long message.
    typeWord("gatto.jpg" + QString("o").repeated(120));
    clickSave();
    ASSERT_TRUE(window->controller()->messageIsFailure());
    // Processing events lets the layout settle before the widths are measured.
    QApplication::processEvents();
    EXPECT_EQ(window->editor()->width(), editorWidth);
    const QWidget* viewport = scroll->viewport();
    for (const QWidget* box : {static_cast<const QWidget*>(window->editor()->wordField()),
                               static_cast<const QWidget*>(window->editor()->voicePanel())}) {
        const QRect shown(box->mapTo(viewport, QPoint(0, 0)), box->size());
        // If the top-right corner is inside the viewport, the box was not pushed out of sight to
        // the right.
        EXPECT_TRUE(viewport->rect().contains(shown.topRight())) << box->metaObject()->className();
    }
}

TEST_F(WordsWindowTest, AFolderThatCannotBeWrittenIsToldAndTheFolderStaysAsItWas)
{
    // A folder below a regular file cannot be made, even by root.
    const std::string blocker = home.write("occupied", "a file, not a folder");
    // The personal folder is placed below a regular file, so it can never be created.
    personalFolder = blocker + "/immagini";
    openWindow();

    drop({photo("gatto.png")});
    clickSave();
    EXPECT_TRUE(window->message().contains("non salvata")) << window->message().toStdString();
    // The blocking file keeps its content.
    EXPECT_EQ(readFile(blocker), "a file, not a folder");
    EXPECT_TRUE(window->editor()->editsNewPhoto()) << "the photo still waits, nothing is lost";
    EXPECT_EQ(window->personalGrid()->count(), 0);
}

TEST_F(WordsWindowTest, AReadOnlyFolderIsToldAndKeepsItsWords)
{
    // Root ignores folder permissions, so this test is skipped when it runs as root.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only folders";
    drop({photo("gatto.png")});
    clickSave();
    // With read and execute permission only, no file can be added to or removed from the folder.
    QFile::setPermissions(QString::fromStdString(personalFolder), QFile::ReadOwner | QFile::ExeOwner);
    clickWord("gat-to.jpg");
    QTest::keyClick(window->personalGrid(), Qt::Key_Delete);
    EXPECT_TRUE(window->message().contains("non rimossa"));
    drop({photo("cane.png")});
    clickSave();
    EXPECT_TRUE(window->message().contains("non salvata"));
    // Write permission comes back before the final listing.
    QFile::setPermissions(QString::fromStdString(personalFolder),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(personalFiles(), QStringList{"gat-to.jpg"});
}

TEST_F(WordsWindowTest, AnUnreadablePictureIsToldAndNothingWaits)
{
    const std::string broken = photos.write("gatto.jpg", "not a picture");
    drop({broken});
    EXPECT_TRUE(window->message().contains("gatto.jpg"));
    // An unreadable dropped photo is reported and not kept waiting.
    EXPECT_FALSE(window->editor()->editsNewPhoto());
    EXPECT_TRUE(personalFiles().isEmpty());
}

TEST_F(WordsWindowTest, F1OpensTheHelpWithTheGamesOwnWordsAsExamples)
{
    // A second shipped word, so the help has two examples to draw on.
    writePhoto(program.path() + "immagini/ga-to.jpg", 40, 30, Qt::blue);
    window->refresh();
    waitForTheChecks();
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpPage* help = window->helpPage();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString text = help->text()->toPlainText();
    EXPECT_TRUE(text.contains("Salva")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("ro·sa"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("ga·to"))) << text.toStdString();
    for (const char* example : {"example:0", "example:1"}) {
        // Each example picture is registered in the help document under the names example:0 and
        // example:1.
        const QVariant picture = help->text()->document()->resource(QTextDocument::ImageResource, QUrl(example));
        EXPECT_FALSE(picture.value<QImage>().isNull()) << example;
    }
}

TEST(HelpPage, WithoutPicturesItStillHelps)
{
    // Even with an empty picture list, the help still explains the keys.
    HelpPage help({});
    EXPECT_TRUE(help.text()->toPlainText().contains("Ctrl+Z"));
}

TEST_F(WordsWindowTest, EveryControlHasAnAccessibleName)
{
    drop({photo("gatto.png")});
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A control here is a visible widget that takes focus, has a parent, and is not a direct
        // child of a scroll area, which leaves out viewports and scroll bars.
        const bool control = widget->focusPolicy() != Qt::NoFocus && widget->isVisible()
            && widget->parentWidget() != nullptr && !widget->parentWidget()->inherits("QAbstractScrollArea");
        if (control) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
        }
    }
}
