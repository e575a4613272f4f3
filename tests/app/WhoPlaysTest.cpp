// SPDX-License-Identifier: GPL-3.0-or-later
// Children on the real window: "Chi gioca?" before the first deal when the
// record knows children, the choice by keyboard or by a click, the child on
// the board, the game in the record; and a fresh install that reads and
// makes nothing.
#include "BoardFixture.h"
#include "ListedSpeech.h"
#include "RecordingOutlet.h"
#include "TinyJpeg.h"

#include "app/Board.h"
#include "app/ChildrenAtPlay.h"
#include "app/Panel.h"
#include "app/PlayerBadge.h"
#include "app/WhoPlays.h"
#include "core/PictureNames.h"
#include "game/Game.h"
#include "records/ProgressCommand.h"
#include "records/RecordsConfig.h"
#include "records/SqliteStore.h"
#include "records/Uuid.h"

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::vector<std::string> kChildrensWords = {"a-pe.jpg",  "ba-nana.jpg", "ca-sa.jpg",  "do-no.jpg", "e-lica.jpg",
                                                  "fa-ro.jpg", "ga-tto.jpg",  "li-bro.jpg", "ma-re.jpg", "no-ce.jpg"};
const std::vector<std::string> kSyllables = {"A", "BA", "CA", "DO", "E", "FA", "GA", "LI", "MA", "NO"};

std::string recordFile()
{
    return recordFolder(RecordsEnvironment::fromProcess()) + "/progress.sqlite";
}

// Every file under a folder, for telling that nothing was made there.
std::vector<std::string> filesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

class WhoPlaysOnTheBoard : public BoardFixture {
protected:
    void TearDown() override
    {
        BoardFixture::TearDown();
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(recordFile() + suffix);
    }

    Child addChild(const std::string& name, const std::string& picture)
    {
        const Child child{newUuid(), name, picture};
        SqliteStore store(recordFile());
        store.addChild(child);
        // These tests deal by script; the practice deal has tests of its own.
        PracticeSettings scripted;
        scripted.adaptive = false;
        store.setPracticeSettings(child.id, scripted);
        return child;
    }

    WhoPlays* whoPlays() const { return window_->children().whoPlays(); }
    PlayerBadge* badge() const { return window_->children().badge(); }

    void openWindowAndWaitForChildren(std::optional<WordLanguage> startLanguage = std::nullopt)
    {
        openWindow(startLanguage);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        // The children come from a thread of their own; the focus once the
        // window has come to the front.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return whoPlays()->isVisible() && QApplication::focusWidget() == whoPlays(); }, 5000));
    }

    // A key as the child types it: to whatever has the focus.
    void type(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void winTheGame()
    {
        deal(kChildrensWords, 2);
        drag(tileShowing("BA"), slot(1));
        for (int row = 1; row <= 10; ++row)
            drag(tileShowing(kSyllables[row - 1]), slot(row));
        ASSERT_EQ(window_->game().score(), 10);
    }
};

// Two children: the screen asks before the first deal, with the first child
// focused; Right and Enter choose the second, whose name then stays on the
// board; her game (the deal, every drop, the game won) is in the record,
// and quendo-progress reports its ten words.
TEST_F(WhoPlaysOnTheBoard, TheKeyboardChoosesAndTheChildsGameIsRecorded)
{
    addPictures(kChildrensWords);
    const Child anna = addChild("Anna", "a-pe");
    const Child bruna = addChild("Bruna", "ca-sa");
    openWindowAndWaitForChildren();

    EXPECT_EQ(whoPlays()->geometry(), window_->board()->rect());
    ASSERT_EQ(whoPlays()->choice().children().size(), 2u);
    EXPECT_EQ(whoPlays()->choice().children()[0].name, "Anna");
    EXPECT_EQ(whoPlays()->choice().focus(), 0);
    EXPECT_FALSE(badge()->isVisible());

    // Tab and the deal's key do nothing under the screen.
    type(Qt::Key_Tab);
    type(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), whoPlays());
    EXPECT_TRUE(panel(kPlayPanel)->isVisible());

    type(Qt::Key_Right);
    EXPECT_EQ(whoPlays()->choice().focus(), 1);
    type(Qt::Key_Return);
    EXPECT_FALSE(whoPlays()->isVisible());
    ASSERT_TRUE(window_->children().player());
    EXPECT_EQ(window_->children().player()->id, bruna.id);
    EXPECT_TRUE(badge()->isVisible());
    EXPECT_TRUE(badge()->accessibleName().contains("Bruna"));
    EXPECT_TRUE(badge()->note().isEmpty());

    winTheGame();
    EXPECT_TRUE(messages_.empty());
    // Closing the window writes what the writer was handed.
    window_.reset();

    SqliteStore store(recordFile());
    std::vector<GameRecordEvent> events;
    store.forEachEvent([&](const GameRecordEvent& event) { events.push_back(event); });
    int deals = 0, rightDrops = 0, wrongDrops = 0, wins = 0;
    for (const GameRecordEvent& event : events) {
        EXPECT_EQ(event.childId, bruna.id);
        deals += event.kind == EventKind::Deal;
        rightDrops += event.kind == EventKind::Drop && event.right;
        wrongDrops += event.kind == EventKind::Drop && !event.right;
        wins += event.kind == EventKind::Won;
    }
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(rightDrops, 10);
    EXPECT_EQ(wrongDrops, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(store.report(anna.id).gamesPlayed, 0);

    std::ostringstream out, err;
    EXPECT_EQ(runProgressCommand({"report", "Bruna"}, out, err, {RecordsEnvironment::fromProcess(), {}}), kProgressOk)
        << err.str();
    // Every word of the game, right first time but the one missed once.
    RecordProperty("report", out.str());
    for (const std::string& word : kChildrensWords)
        EXPECT_NE(out.str().find(wordKey(word)), std::string::npos) << out.str();
}

// A click on a picture chooses too; the child on the board is one click
// away from the screen again, which then starts on the first child.
TEST_F(WhoPlaysOnTheBoard, AClickChoosesAndTheBadgeAsksAgain)
{
    addPictures(kChildrensWords);
    addChild("Anna", "a-pe");
    addChild("Bruna", "no-such-picture");
    openWindowAndWaitForChildren();

    QTest::mouseClick(whoPlays(), Qt::LeftButton, {}, whoPlays()->cellRect(1).center());
    ASSERT_TRUE(window_->children().player());
    EXPECT_EQ(window_->children().player()->name, "Bruna");
    EXPECT_FALSE(whoPlays()->isVisible());

    QTest::mouseClick(badge(), Qt::LeftButton);
    EXPECT_TRUE(whoPlays()->isVisible());
    EXPECT_EQ(whoPlays()->choice().focus(), 0);
    type(Qt::Key_Space);
    EXPECT_EQ(window_->children().player()->name, "Anna");
    EXPECT_TRUE(messages_.empty());
}

// A name offered on the screen is said in the voice of the words the class
// reads: English words, an English voice, not the Italian one.
TEST_F(WhoPlaysOnTheBoard, ANameIsSaidInTheVoiceOfTheWords)
{
    for (const char* file : {"lingue.txt", "english.lng"})
        program_.write(file, readFile(std::string(QUENDO_SOURCE_DIR "/data/") + file));
    program_.write("immagini-en/ap-ple.jpg", tinyJpeg(12, 6, 200, 40, 40));
    addChild("Anna", "a-pe");
    addChild("Charlie", "ca-sa");
    openWindowAndWaitForChildren(WordLanguage::English);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->wordLanguage() == WordLanguage::English; }, 5000));
    RecordingOutlet outlet;
    ListedSpeech speech;
    window_->useSoundOutput(outlet, speech);

    type(Qt::Key_Right);
    ASSERT_EQ(speech.texts, std::vector<std::string>{"charlie"});
    EXPECT_EQ(speech.languages.back(), SpeechLanguage::English);
    ASSERT_FALSE(outlet.entries.empty());
    EXPECT_EQ(outlet.entries.back().sound.samples, ListedSpeech::said("charlie").samples);
    window_.reset();
}

// A fresh install: no screen, no child on the board, and after a game not a
// file more under XDG_DATA_HOME.
TEST_F(WhoPlaysOnTheBoard, WithNoChildrenNothingShowsAndNothingIsMade)
{
    addPictures(kChildrensWords);
    const std::string dataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    const std::vector<std::string> before = filesUnder(dataHome);
    openWindow();
    QTest::qWait(50);
    EXPECT_FALSE(whoPlays()->isVisible());
    EXPECT_FALSE(badge()->isVisible());
    winTheGame();
    window_.reset();
    EXPECT_EQ(filesUnder(dataHome), before);
}

// A record file damaged after the children were read: the game plays on,
// unrecorded, no error box; the reason shows once, under the child's name,
// in the game's language alone.
TEST_F(WhoPlaysOnTheBoard, ADamagedRecordIsToldUnderTheNameAndTheGamePlaysOn)
{
    addPictures(kChildrensWords);
    addChild("Anna", "a-pe");
    openWindowAndWaitForChildren();
    for (const char* suffix : {"-wal", "-shm"})
        std::filesystem::remove(recordFile() + suffix);
    std::ofstream(recordFile(), std::ios::binary | std::ios::trunc) << std::string(8192, 'x');

    type(Qt::Key_Enter);
    winTheGame();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !badge()->note().isEmpty(); }, 5000));
    EXPECT_EQ(badge()->note(),
              QString::fromUtf8("Non registro i giochi: il registro è rovinato, o il suo file non è un registro"));
    EXPECT_TRUE(badge()->toolTip().contains(badge()->note()));
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(panel(kPlayPanel)->isVisible());
}
