// SPDX-License-Identifier: GPL-3.0-or-later
// The word editor's rules with no window: what an edit changes in the lists
// and what it leaves unread, and the message each refusal or failure gives
// with the files left as they were.

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "WordsTestFiles.h"
#include "curate/WordsController.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

// Each test starts with one shipped word, ro-sa, and two personal words, ca-ne and lu-na, in a
// personal folder under home; photos to add are drawn in a separate folder, so adding them never
// writes to the personal one.
class WordsControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writePhoto(program.makeFolder("immagini") + "/ro-sa.jpg");
        personalFolder = home.makeFolder("immagini");
        writePhoto(file("ca-ne.jpg"));
        writePhoto(file("lu-na.jpg"));
    }

    // Builds a new controller over the current folders; the question callback records every
    // question and answers with the answer field, so a test sets answer before a save to decide
    // whether a taken name is replaced.
    void open()
    {
        controller = std::make_unique<WordsController>(WordsFolders{program.path(), personalFolder}, 96, 200,
                                                       [this](const QString& question) {
                                                           questions << question;
                                                           return answer;
                                                       });
    }

    // Opening starts background checks of the pictures; most tests wait for them so the lists hold
    // read thumbnails before they act.
    void openAndWait()
    {
        open();
        waitForTheChecks();
    }

    void waitForTheChecks() const
    {
        // A fatal assertion in a helper returns only from the helper, not from the test; qWaitFor
        // keeps the event loop running, so the controller's results get delivered while it waits.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !controller->checking(); }));
    }

    std::string photo(const std::string& fileName) const
    {
        const std::string path = photos.path() + fileName;
        writePhoto(path, 60, 30);
        return path;
    }

    void saveNew(const std::string& fileName, const WordSplit& split)
    {
        // A photo must be waiting before save(); the split gives the word and the hyphen position,
        // so {"rosa", 2} saves ro-sa.jpg.
        controller->addPictureFiles({QString::fromStdString(photo(fileName))});
        controller->save(split);
    }

    std::string file(const std::string& name) const { return personalFolder + "/" + name; }
    QStringList personalFiles() const
    {
        // Files only, hidden ones included, sorted by name; subfolders are not listed.
        return QDir(QString::fromStdString(personalFolder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static const ListedWord& named(const std::vector<ListedWord>& words, const std::string& name)
    {
        const auto found =
            std::find_if(words.begin(), words.end(), [&](const ListedWord& word) { return word.name == name; });
        if (found == words.end())
            throw std::runtime_error("not listed: " + name);
        return *found;
    }

    TempFolder program;
    TempFolder home;
    TempFolder photos;
    std::string personalFolder;
    std::unique_ptr<WordsController> controller;
    QStringList questions;
    // False by default, so a question about a taken name is answered no unless a test sets it.
    bool answer = false;
};

} // namespace

TEST_F(WordsControllerTest, AnEditReadsAgainOnlyThePicturesItChanged)
{
    openAndWait();
    // cacheKey identifies a QImage's data, so an unchanged key later shows that the thumbnail was
    // not read again.
    const qint64 dog = named(controller->personalWords(), "ca-ne.jpg").thumbnail.cacheKey();
    const qint64 moon = named(controller->personalWords(), "lu-na.jpg").thumbnail.cacheKey();
    const qint64 shippedRose = named(controller->shippedWords(), "ro-sa.jpg").thumbnail.cacheKey();
    ASSERT_FALSE(named(controller->personalWords(), "ca-ne.jpg").thumbnail.isNull());

    // The new personal ro-sa shadows the shipped ro-sa of the same name.
    saveNew("rosa.png", {"rosa", 2});
    // At once, before any picture is read: the new word listed and chosen,
    // the shipped word of the same name replaced, the others untouched.
    EXPECT_EQ(controller->chosenName(), "ro-sa.jpg");
    EXPECT_EQ(controller->editorContent(), EditorContent::SavedWord);
    // The list is updated before any picture is read: the new entry exists but pictureRead is
    // false, and checking() reports the pending read.
    EXPECT_FALSE(named(controller->personalWords(), "ro-sa.jpg").pictureRead);
    EXPECT_EQ(named(controller->shippedWords(), "ro-sa.jpg").problem, WordProblem::ReplacedByYours);
    EXPECT_EQ(named(controller->shippedWords(), "ro-sa.jpg").thumbnail.cacheKey(), shippedRose);
    EXPECT_EQ(named(controller->personalWords(), "ca-ne.jpg").thumbnail.cacheKey(), dog);
    EXPECT_TRUE(controller->checking());

    // Once the checks end, only the new word has been read; the others kept the keys taken above.
    waitForTheChecks();
    EXPECT_TRUE(named(controller->personalWords(), "ro-sa.jpg").pictureRead);
    EXPECT_FALSE(named(controller->personalWords(), "ro-sa.jpg").thumbnail.isNull());
    // The editor's picture of the saved word comes after it, in the background.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !controller->savedPicture().isNull(); }));
    // Square at 200, the same number given to the constructor in open().
    EXPECT_EQ(controller->savedPicture().size(), QSize(200, 200));

    controller->choose("ca-ne.jpg");
    // Removing ca-ne leaves two personal words, lu-na and ro-sa, clears the choice and starts no
    // read.
    controller->removeShown();
    EXPECT_EQ(controller->personalWords().size(), 2u);
    EXPECT_TRUE(controller->chosenName().empty());
    EXPECT_FALSE(controller->checking()) << "a removal reads no picture";
    // Undo puts ca-ne back and chooses it again; lu-na's unchanged key shows it was not reread.
    controller->undo();
    EXPECT_EQ(controller->chosenName(), "ca-ne.jpg");
    EXPECT_EQ(named(controller->personalWords(), "lu-na.jpg").thumbnail.cacheKey(), moon);
    waitForTheChecks();
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "lu-na.jpg", "ro-sa.jpg"}));
}

TEST_F(WordsControllerTest, AnEditWhileTheFoldersAreFirstListedIsNotLost)
{
    // The pause after opening lets the first listing be made; it is delivered only later, when
    // waitForTheChecks runs the event loop, and must not drop the gat-to saved in between.
    open();
    // The listing is made meanwhile and waits to be delivered: it predates
    // the save below.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    saveNew("gatto.png", {"gatto", 3});
    EXPECT_EQ(controller->chosenName(), "gat-to.jpg");

    waitForTheChecks();
    // Three personal words, ca-ne, lu-na and the saved gat-to, which stays chosen; the shipped
    // list keeps only ro-sa.
    EXPECT_EQ(controller->personalWords().size(), 3u);
    EXPECT_TRUE(named(controller->personalWords(), "gat-to.jpg").pictureRead);
    EXPECT_EQ(controller->chosenName(), "gat-to.jpg");
    EXPECT_EQ(controller->shippedWords().size(), 1u);
}

TEST_F(WordsControllerTest, RefusalsAndFailuresAreToldAndChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        QString message;
        bool failure;
    };
    // Each helper returns a fresh action, so a case runs it only after the fixture has been
    // rebuilt for it.
    const auto withPhoto = [this](const WordSplit& split) { return [this, split] { saveNew("foto.png", split); }; };
    const auto renaming = [this](const WordSplit& split) {
        return [this, split] {
            controller->choose("ca-ne.jpg");
            controller->save(split);
        };
    };
    // Messages are matched with startsWith, since those ending in a colon go on with details;
    // failure is whether the controller marks the message as a failure.
    const std::vector<Case> cases = {
        {"no word", withPhoto({}), "Scrivi la parola prima di salvare.", true},
        {"a word no file can be named after", withPhoto({"a/b", 1}),
         "Questa parola non può dare il nome a un'immagine:", true},
        {"a taken name, not replaced", withPhoto({"cane", 2}), "Non salvata: «cane» resta com'era.", false},
        {"a rename to a taken name, not replaced", renaming({"luna", 2}),
         "Non rinominata: le due parole restano com'erano.", false},
        {"a rename to the same name", renaming({"cane", 2}), "Nessuna modifica da salvare.", false},
        {"a removal with no word chosen", [this] { controller->removeShown(); }, "Scegli prima una delle tue parole.",
         true},
        {"an undo with nothing done", [this] { controller->undo(); }, "Non c'è nessuna modifica da annullare.", false},
        {"a redo with nothing undone", [this] { controller->redo(); }, "Non c'è nessuna modifica da rifare.", false},
        {"a rename while a photo waits",
         [this] {
             // The photo stays waiting while ca-ne is chosen, and that is what makes the rename
             // refuse.
             controller->addPictureFiles({QString::fromStdString(photo("foto.png"))});
             controller->choose("ca-ne.jpg");
             controller->renameChosen();
         },
         "Salva o tralascia prima le foto nuove.", true},
        {"an undo over a word saved meanwhile",
         [this] {
             controller->choose("ca-ne.jpg");
             controller->removeShown();
             // A file takes ca-ne.jpg's name while its removal can still be undone, so the undo
             // must refuse rather than write over it.
             home.write("immagini/ca-ne.jpg", "saved meanwhile");
             controller->undo();
         },
         "Non posso rimettere «cane»: nel frattempo è stata salvata una parola con lo stesso nome.", true},
        {"a photo that cannot be read",
         [this] { controller->addPictureFiles({QString::fromStdString(photos.write("rotta.jpg", "no"))}); },
         "Immagine non leggibile, non aggiunta:", true},
    };
    // Each case gets a clean personal folder: it is deleted, SetUp writes the two words again, and
    // a new controller replaces the old one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(QString::fromStdString(personalFolder)).removeRecursively();
        SetUp();
        openAndWait();
        questions.clear();
        // Snapshot taken after opening, so every act is measured against the same two files.
        const QStringList before = personalFiles();
        const std::string moon = readFile(file("lu-na.jpg"));

        c.act();
        EXPECT_TRUE(controller->message().startsWith(c.message)) << controller->message().toStdString();
        EXPECT_EQ(controller->messageIsFailure(), c.failure);
        EXPECT_EQ(personalFiles(), before);
        // lu-na is the target of the refused rename, so its bytes are compared as well as the list
        // of names.
        EXPECT_EQ(readFile(file("lu-na.jpg")), moon);
    }
}

TEST_F(WordsControllerTest, AFolderThatCannotBeWrittenKeepsThePhotoWaiting)
{
    // A plain file named occupied stands where a folder is needed, so the personal folder beneath
    // it can never be created or written.
    const std::string blocker = home.write("occupied", "a file, not a folder");
    personalFolder = blocker + "/immagini";
    openAndWait();
    saveNew("gatto.png", {"gatto", 3});
    EXPECT_TRUE(controller->message().startsWith("Parola non salvata, nessun file è cambiato:"));
    EXPECT_TRUE(controller->messageIsFailure());
    // The save failed, so the photo is still waiting and on show, and no word was listed.
    EXPECT_EQ(controller->editorContent(), EditorContent::NewPhoto);
    EXPECT_EQ(controller->waitingPhotos(), 1);
    EXPECT_TRUE(controller->personalWords().empty());
}

TEST_F(WordsControllerTest, ATakenNameIsReplacedOnlyWhenTheTeacherSaysSo)
{
    openAndWait();
    const std::string dog = readFile(file("ca-ne.jpg"));
    answer = true;
    // answer is true, so the question about the taken name cane is answered yes.
    saveNew("cane.png", {"cane", 2});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.front(), "Esiste già una parola «cane». Vuoi sostituire la sua immagine con questa foto?");
    // ca-ne.jpg now holds the photo's bytes; its entry stays in the list but is marked unread,
    // since the bytes behind the name changed.
    EXPECT_NE(readFile(file("ca-ne.jpg")), dog);
    EXPECT_EQ(controller->message(), "Salvata «cane» tra le tue parole.");
    // The replaced picture is read again; the list keeps its words.
    EXPECT_FALSE(named(controller->personalWords(), "ca-ne.jpg").pictureRead);
    EXPECT_EQ(controller->personalWords().size(), 2u);

    controller->choose("ca-ne.jpg");
    // Renaming ca-ne to luna asks again; the yes replaces lu-na.jpg, leaving one file under the
    // taken name, which stays chosen.
    controller->save({"luna", 2});
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.back(), "Esiste già una parola «luna». Vuoi sostituirla con «cane»?");
    EXPECT_EQ(personalFiles(), QStringList{"lu-na.jpg"});
    EXPECT_EQ(controller->chosenName(), "lu-na.jpg");
}

// Two photos giving one word are told before either is saved; the same
// photo given twice is one photo, waiting once, and nothing to tell.
TEST_F(WordsControllerTest, OnePhotoGivenTwiceWaitsOnceTwoForOneWordAreTold)
{
    openAndWait();
    const QString gatto = QString::fromStdString(photo("gatto.jpg"));
    // The same path twice in one call and once more in a second call; the duplicates are dropped
    // silently, and only the usual prompt is shown.
    controller->addPictureFiles({gatto, gatto});
    controller->addPictureFiles({gatto});
    EXPECT_EQ(controller->waitingPhotoPaths(), QStringList{gatto});
    EXPECT_EQ(controller->message(), "Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.");

    // A copy with the same bytes in another folder is a separate photo; both waiting for gatto is
    // what the warning reports.
    const QString other = QString::fromStdString(photos.write("altro/gatto.jpg", readFile(gatto.toStdString())));
    controller->addPictureFiles({other});
    EXPECT_EQ(controller->waitingPhotoPaths(), (QStringList{gatto, other}));
    EXPECT_EQ(controller->message(),
              "«gatto.jpg» e «gatto.jpg» danno la stessa parola «gatto»: cambia la parola di "
              "una delle due, altrimenti la seconda chiederà di sostituire la prima.");
}

// Every change since the editor opened is undone in turn, newest first, and
// redone in the same turn: each word back byte for byte with its voice, and
// a photo whose saving is undone waits again for its word.
TEST_F(WordsControllerTest, EveryChangeIsUndoneAndRedoneInTurn)
{
    // ca-ne has a voice, so the rename and removal below must carry it and each undo must restore
    // it.
    home.write("immagini/ca-ne.wav", "voice of cane");
    openAndWait();
    // Snapshot of the personal folder as name to bytes, compared whole so both names and contents
    // must match.
    const auto folderNow = [this] {
        std::map<QString, std::string> files;
        for (const QString& name : personalFiles())
            files[name] = readFile(file(name.toStdString()));
        return files;
    };
    std::vector<std::map<QString, std::string>> states{folderNow()};
    // Five changes in turn, each followed by a snapshot: save gatto, rename cane to can-ino,
    // replace luna with a new photo, remove gat-to, remove can-ino; six snapshots in all.
    saveNew("gatto.png", {"gatto", 3});
    states.push_back(folderNow());
    controller->choose("ca-ne.jpg");
    controller->save({"canino", 3});
    states.push_back(folderNow());
    answer = true;
    saveNew("luna.png", {"luna", 2});
    states.push_back(folderNow());
    controller->choose("gat-to.jpg");
    controller->removeShown();
    states.push_back(folderNow());
    controller->choose("can-ino.jpg");
    controller->removeShown();
    states.push_back(folderNow());
    ASSERT_EQ(personalFiles(), QStringList{"lu-na.jpg"});

    // Walks back from the last snapshot: the undo at step k must restore snapshot k-1, so five
    // undos reach the opening state.
    for (std::size_t step = states.size() - 1; step > 0; --step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(controller->canUndo());
        controller->undo();
        EXPECT_EQ(folderNow(), states[step - 1]);
        EXPECT_FALSE(controller->messageIsFailure()) << controller->message().toStdString();
    }
    EXPECT_FALSE(controller->canUndo());
    // The two undone saves, gatto and luna, wait again as photos, with gatto's on show.
    EXPECT_EQ(controller->waitingPhotos(), 2);
    EXPECT_EQ(controller->editorContent(), EditorContent::NewPhoto);
    EXPECT_TRUE(controller->photoOnShow().path.endsWith("gatto.png"));

    for (std::size_t step = 1; step < states.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(controller->canRedo());
        controller->redo();
        EXPECT_EQ(folderNow(), states[step]);
    }
    EXPECT_FALSE(controller->canRedo());
    EXPECT_EQ(controller->waitingPhotos(), 0);

    // A new change after an undo drops what was undone.
    controller->undo();
    // After all the redos, one undo brings can-ino and its voice back; removing lu-na is then a
    // new change, so the undone removal of can-ino can no longer be redone.
    controller->choose("lu-na.jpg");
    controller->removeShown();
    EXPECT_FALSE(controller->canRedo());
    EXPECT_EQ(personalFiles(), (QStringList{"can-ino.jpg", "can-ino.wav"}));
}

TEST_F(WordsControllerTest, AnUndoOverAFileChangedMeanwhileIsRefusedAndKeptToTryAgain)
{
    openAndWait();
    controller->choose("lu-na.jpg");
    // A split at 1 renames lu-na.jpg to l-una.jpg; another program then writes over that file
    // before the undo.
    controller->save({"luna", 1});
    home.write("immagini/l-una.jpg", "written by another program");
    controller->undo();
    EXPECT_EQ(controller->message(), "Non posso annullare: «luna» è cambiata nel frattempo.");
    EXPECT_TRUE(controller->messageIsFailure());
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "l-una.jpg"}));
    EXPECT_EQ(readFile(file("l-una.jpg")), "written by another program");
    // The refused undo stays in the history, to be tried again once the file is dealt with.
    EXPECT_TRUE(controller->canUndo());
}

// An undo or a redo that cannot write leaves every file as it was, says why,
// and stays where it was in the history, to be tried again once mended.
TEST_F(WordsControllerTest, AnUndoOrRedoThatCannotWriteChangesNothingAndCanBeTriedAgain)
{
    struct Case {
        const char* what;
        std::function<void()> edit;                     // the history to try over
        std::function<std::function<void()>()> breakIt; // returns the mending
        ChangeDirection direction;
        QString message;
    };
    // The third case moves the personal folder here to make room for a file with its name.
    const std::string away = personalFolder + ".away";
    const std::vector<Case> cases = {
        {"a voice too large for the disk, half-way through",
         [this] {
             // 64 KiB of voice, written before the rename so that it travels with can-ino.
             home.write("immagini/ca-ne.wav", std::string(64 * 1024, 'v'));
             controller->choose("ca-ne.jpg");
             controller->save({"canino", 3});
         },
         [] {
             // The pictures fit, the voice does not.
             auto limit = std::make_shared<FileSizeLimit>(32 * 1024);
             // The returned lambda holds the only remaining reference to the limit, and the
             // mending resets it; mutable is needed because reset changes the captured pointer.
             return [limit]() mutable { limit.reset(); };
         },
         ChangeDirection::Undo, "Non posso annullare, nessun file è cambiato: il file è troppo grande per il disco"},
        {"a folder where the picture goes back",
         [this] {
             controller->choose("lu-na.jpg");
             controller->removeShown();
         },
         [this] {
             // A folder now takes lu-na.jpg's name, so the undone removal has nowhere to put the
             // picture; the mending removes that empty folder.
             home.makeFolder("immagini/lu-na.jpg");
             return [this] { QDir().rmdir(QString::fromStdString(file("lu-na.jpg"))); };
         },
         ChangeDirection::Undo, "Non posso annullare, nessun file è cambiato: al posto del file c'è una cartella"},
        {"a file where the folder was",
         [this] {
             saveNew("gatto.png", {"gatto", 3});
             controller->undo();
         },
         [this, away] {
             // The personal folder is moved aside and a file named immagini is put in its place,
             // so the redo of gatto's save finds a file where the folder was; the mending swaps
             // them back.
             QDir().rename(QString::fromStdString(personalFolder), QString::fromStdString(away));
             home.write("immagini", "a file");
             return [this, away] {
                 QFile::remove(QString::fromStdString(personalFolder));
                 QDir().rename(QString::fromStdString(away), QString::fromStdString(personalFolder));
             };
         },
         ChangeDirection::Redo, "Non posso rifare, nessun file è cambiato: al posto della cartella c'è un file"},
    };
    // Snapshot of the whole home tree, with folders marked as such, so a file or folder appearing
    // anywhere, as in the third case, is caught too.
    const auto homeNow = [this] {
        std::map<QString, std::string> files;
        QDirIterator entries(QString::fromStdString(home.path()),
                             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            files[path] = QFileInfo(path).isFile() ? readFile(path.toStdString()) : std::string("folder");
        }
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(QString::fromStdString(personalFolder)).removeRecursively();
        SetUp();
        openAndWait();
        c.edit();
        // The history flags are recorded before breaking, so a refused step can be shown to leave
        // both unchanged.
        const bool couldUndo = controller->canUndo();
        const bool couldRedo = controller->canRedo();
        const auto mend = c.breakIt();
        const auto broken = homeNow();
        const auto step = [&] {
            if (c.direction == ChangeDirection::Undo)
                controller->undo();
            else
                controller->redo();
        };
        step();
        // Matched exactly: each case's reason follows the fixed opening.
        EXPECT_EQ(controller->message(), c.message);
        EXPECT_TRUE(controller->messageIsFailure());
        EXPECT_EQ(homeNow(), broken);
        EXPECT_EQ(controller->canUndo(), couldUndo);
        EXPECT_EQ(controller->canRedo(), couldRedo);

        mend();
        const auto mended = homeNow();
        step();
        EXPECT_FALSE(controller->messageIsFailure()) << controller->message().toStdString();
        // After mending, the same step succeeds and changes the tree.
        EXPECT_NE(homeNow(), mended);
        // The step taken moved over to the other side.
        EXPECT_TRUE(c.direction == ChangeDirection::Undo ? controller->canRedo() : controller->canUndo());
    }
}

// A failure that asks the teacher for something goes once it is done; any
// other message stays until the next one.
TEST_F(WordsControllerTest, AFailureToldGoesOnceMended)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::function<void()> notYet;
        std::function<void()> mend;
    };
    const std::vector<Case> cases = {
        {"no word typed", [this] { saveNew("foto.png", {}); }, [this] { controller->wordTyped({}); },
         [this] {
             controller->wordTyped({"gatto", 3});
         }},
        {"a word refused",
         [this] {
             saveNew("foto.png", {"a/b", 1});
         },
         [this] {
             controller->wordTyped({"a/bc", 1});
         },
         [this] {
             controller->wordTyped({"abc", 1});
         }},
        {"no word chosen", [this] { controller->removeShown(); }, [this] { controller->choose({}); },
         [this] { controller->choose("ca-ne.jpg"); }},
    };
    // No SetUp between cases: the files stay as they are, and only the controller is replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openAndWait();
        c.fail();
        ASSERT_TRUE(controller->messageIsFailure());
        const QString told = controller->message();
        // A change that still leaves the problem keeps the failure on show; the mend then clears
        // it to an empty message.
        c.notYet();
        EXPECT_EQ(controller->message(), told);
        c.mend();
        EXPECT_EQ(controller->message(), "");
    }
    // A message that is not a failure, here the save report, stays while the next word is typed.
    saveNew("gatto.png", {"gatto", 3});
    const QString saved = controller->message();
    controller->wordTyped({"gattino", 3});
    EXPECT_EQ(controller->message(), saved);
}

// The teacher thinks in words, not in file names: a message names the word,
// and its split only where two splits of one word must be told apart.
TEST_F(WordsControllerTest, MessagesNameWords)
{
    openAndWait();
    const std::vector<std::pair<std::function<void()>, QString>> steps = {
        {[this] {
             // paura split at 2 saves pa-ura; the next save on the chosen word moves the split to
             // 3, a rename named with middle dots because only the split differs.
             saveNew("paura.png", {"paura", 2});
         },
         "Salvata «paura» tra le tue parole."},
        {[this] {
             controller->save({"paura", 3});
         },
         "«pa·ura» ora si chiama «pau·ra»."},
        {[this] { controller->removeShown(); }, "Rimossa «paura». Ctrl+Z la rimette."},
        {[this] { controller->undo(); }, "«paura» è di nuovo tra le tue parole."},
        {[this] { controller->undo(); }, "«pau·ra» si chiama di nuovo «pa·ura»."},
        {[this] {
             // Split at 2, "re" has an empty second syllable, and the message names it plainly as
             // re.
             saveNew("re.png", {"re", 2});
         },
         "Salvata «re» tra le tue parole."},
    };
    for (const auto& [step, message] : steps) {
        step();
        EXPECT_EQ(controller->message(), message);
    }
}

// A PNG renamed ".jpg" shows in Qt but not in the game: Converti (or Save
// on the word) makes it a JPEG under the same name, and Ctrl+Z gives the
// original back; a conversion that fails leaves the file as it was.
TEST_F(WordsControllerTest, APictureTheGameCannotShowIsMadeAJpegUnderItsName)
{
    QImage drawing(30, 20, QImage::Format_RGB32);
    drawing.fill(Qt::green);
    // PNG bytes under a .jpg name: the list reports the format as png and marks them convertible,
    // while rot-to, not a picture at all, is not.
    ASSERT_TRUE(drawing.save(QString::fromStdString(file("ga-tto.jpg")), "PNG"));
    ASSERT_TRUE(drawing.save(QString::fromStdString(file("ra-na.jpg")), "PNG"));
    home.write("immagini/rot-to.jpg", "not a picture");
    const std::string png = readFile(file("ga-tto.jpg"));
    openAndWait();
    EXPECT_TRUE(named(controller->personalWords(), "ga-tto.jpg").convertible);
    EXPECT_EQ(named(controller->personalWords(), "ga-tto.jpg").format, "png");
    EXPECT_FALSE(named(controller->personalWords(), "rot-to.jpg").convertible);
    ASSERT_TRUE(controller->canConvert());

    // Save on the chosen word converts it, and renames it too when asked.
    controller->choose("ra-na.jpg");
    EXPECT_TRUE(controller->chosenConvertible());
    // Saving ra-na with split 1 both converts it and renames it to r-ana.jpg, and the message
    // reports both.
    controller->save({"rana", 1});
    EXPECT_EQ(controller->message(), "Ora «rana» è una JPEG: il gioco la mostra. «ra·na» ora si chiama «r·ana».");
    // Only the opening two bytes are compared.
    EXPECT_EQ(readFile(file("r-ana.jpg")).substr(0, 2), "\xFF\xD8");

    // convertPictures takes what is still convertible, here ga-tto; rot-to is untouched, and
    // canConvert turns false afterwards.
    controller->convertPictures();
    EXPECT_EQ(controller->message(), "Ora «gatto» è una JPEG: il gioco la mostra.");
    waitForTheChecks();
    EXPECT_EQ(named(controller->personalWords(), "ga-tto.jpg").problem, WordProblem::None);
    EXPECT_EQ(readFile(file("rot-to.jpg")), "not a picture");
    EXPECT_FALSE(controller->canConvert());
    // Undo brings back the PNG bytes exactly.
    controller->undo();
    EXPECT_EQ(readFile(file("ga-tto.jpg")), png);
    waitForTheChecks();

    // The file changes after being listed as convertible; the conversion fails, names the word and
    // leaves the new bytes in place.
    home.write("immagini/ga-tto.jpg", "broken since it was listed");
    controller->convertPictures();
    EXPECT_TRUE(controller->messageIsFailure());
    EXPECT_TRUE(controller->message().contains("«gatto»")) << controller->message().toStdString();
    EXPECT_EQ(readFile(file("ga-tto.jpg")), "broken since it was listed");
}

// A folder of photos at once: each file name that reads as a new word is
// saved under it (one change to undo); the rest wait, in the order of their
// names, for the teacher to type theirs.
TEST_F(WordsControllerTest, AFolderOfPhotosIsSavedWhereNamesAreWordsTheRestWait)
{
    openAndWait();
    TempFolder folder;
    // IMG_10 and IMG_9 do not read as words, so they wait, IMG_9 first, as the expected order
    // shows.
    for (const char* name : {"gatto.png", "Mela.JPG", "IMG_10.jpg", "IMG_9.jpg", "luna.png"})
        writePhoto(folder.path() + name);
    // A text file, a broken picture and a subfolder: neither the text file nor sotto/pera.png is
    // taken, and rotta.jpg is named in the message.
    folder.write("leggimi.txt", "not a photo");
    folder.write("rotta.jpg", "not a picture");
    folder.makeFolder("sotto");
    writePhoto(folder.path() + "sotto/pera.png");

    controller->addPictureFolder(QString::fromStdString(folder.path()));
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "gat-to.jpg", "lu-na.jpg", "me-la.jpg"}));
    EXPECT_TRUE(controller->message().startsWith("Salvate dalla cartella: gatto, mela.\n"))
        << controller->message().toStdString();
    EXPECT_TRUE(controller->message().contains("rotta.jpg"));
    // Luna is the teacher's already: its photo waits rather than replace it.
    QStringList waiting;
    for (const QString& path : controller->waitingPhotoPaths())
        waiting << QFileInfo(path).fileName();
    // luna.png waits because lu-na.jpg already exists, and no question is asked about it.
    EXPECT_EQ(waiting, (QStringList{"IMG_9.jpg", "IMG_10.jpg", "luna.png"}));
    EXPECT_EQ(controller->editorContent(), EditorContent::NewPhoto);
    EXPECT_TRUE(questions.isEmpty());

    // One undo removes both gat-to and me-la; the waiting count stays at three, so the two undone
    // saves do not wait again.
    controller->undo();
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "lu-na.jpg"}));
    EXPECT_EQ(controller->waitingPhotos(), 3);
    controller->redo();
    EXPECT_EQ(personalFiles(), (QStringList{"ca-ne.jpg", "gat-to.jpg", "lu-na.jpg", "me-la.jpg"}));
}

TEST_F(WordsControllerTest, AFolderWithoutPhotosIsTold)
{
    openAndWait();
    TempFolder folder;
    folder.write("leggimi.txt", "not a photo");
    // With only a text file in the folder, nothing waits and the editor shows nothing.
    controller->addPictureFolder(QString::fromStdString(folder.path()));
    EXPECT_EQ(controller->message(), "Nessuna foto in questa cartella.");
    EXPECT_EQ(controller->editorContent(), EditorContent::Nothing);
}
