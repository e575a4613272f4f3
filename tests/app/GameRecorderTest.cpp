// SPDX-License-Identifier: GPL-3.0-or-later
// The game's events become the record of a child's game: on a game without
// a window, written through the real writer thread to a real SQLite file.
#include "ScriptedRandom.h"
#include "TestFiles.h"
#include "game/FakeBoard.h"

#include "app/GameRecorder.h"
#include "game/TileShuffles.h"
#include "records/RecordWriter.h"
#include "records/SqliteStore.h"
#include "records/Uuid.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kCatalogue = {"a-pe.jpg",   "ca-sa.jpg", "lu-na.jpg", "ma-re.jpg", "gat-to.jpg",
                                             "li-bro.jpg", "no-ce.jpg", "fa-ro.jpg", "do-no.jpg", "pe-ra.jpg"};

class GameRecorderTest : public ::testing::Test {
protected:
    GameRecorderTest()
    {
        auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
        random_ = random.get();
        game_.setRandomSource(std::move(random));
        game_.catalogue() = kCatalogue;
        game_.addListener(recorder_);
    }

    // Row k gets catalogue word k, syllables placed by shuffle 0.
    void dealInOrder()
    {
        random_->prepare({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
        game_.deal();
    }
    int tileOfRow(int row) const { return tileShuffle(0)[static_cast<std::size_t>(row - 1)]; }
    void winTheGame()
    {
        for (int row = 1; row <= kRowCount; ++row)
            game_.drop(row, tileOfRow(row));
    }

    FakeBoard board_;
    Game game_{board_};
    ScriptedRandom* random_ = nullptr;
    std::vector<GameRecordEvent> handed_;
    GameRecorder recorder_{game_, [this](GameRecordEvent event) { handed_.push_back(std::move(event)); }, "it"};
};

std::vector<std::string> kindsOf(const std::vector<GameRecordEvent>& events)
{
    std::vector<std::string> kinds;
    for (const GameRecordEvent& event : events)
        kinds.push_back(eventKindName(event.kind));
    return kinds;
}

} // namespace

// A whole game through the writer into an SQLite file: the deal's ten words
// with their parts, a wrong drop with the syllable the tile showed (in the
// picture name's case, not the board's capitals), each row pointed at
// recorded once however often the pointer moves on it, the ten right drops
// with the time since the deal, and the game won; the report then counts
// nine words right first time and the missed one with its wrong syllable.
TEST_F(GameRecorderTest, AWholeGameIsStoredForTheChild)
{
    TempFolder folder;
    const std::string path = folder.path() + "progress.sqlite";
    const Child child{newUuid(), "Anna", "a-pe"};
    SqliteStore(path).addChild(child);

    std::int64_t now = 1'000'000;
    RecordWriter writer([&] { return std::make_unique<SqliteStore>(path); }, {}, {});
    GameRecorder recorder(
        game_, [&](GameRecordEvent event) { writer.record(std::move(event)); }, "it");
    game_.removeListener(recorder_);
    game_.addListener(recorder);
    recorder.startRecording(child.id, "aula-3", [&] { return now; });

    dealInOrder();
    now += 1500;
    game_.preview(1);
    game_.preview(1);
    game_.preview(2);
    game_.drop(1, tileOfRow(2));
    now += 500;
    winTheGame();
    writer.waitUntilWritten();
    game_.removeListener(recorder);

    SqliteStore store(path);
    std::vector<GameRecordEvent> stored;
    store.forEachEvent([&](const GameRecordEvent& event) { stored.push_back(event); });
    ASSERT_EQ(stored.size(), 1u + 2u + 1u + 10u + 1u);
    EXPECT_EQ(stored.front().kind, EventKind::Deal);
    ASSERT_EQ(stored.front().words.size(), 10u);
    EXPECT_EQ(stored.front().words[4], (DealtWord{"gat-to", "gat", "to"}));
    EXPECT_EQ(stored.front().language, "it");
    for (const GameRecordEvent& event : stored) {
        EXPECT_EQ(event.childId, child.id);
        EXPECT_EQ(event.machine, "aula-3");
        EXPECT_EQ(event.gameId, stored.front().gameId);
    }

    const auto wrong = std::find_if(stored.begin(), stored.end(),
                                    [](const GameRecordEvent& e) { return e.kind == EventKind::Drop && !e.right; });
    ASSERT_NE(wrong, stored.end());
    EXPECT_EQ(wrong->row, 1);
    EXPECT_EQ(wrong->word, "a-pe");
    EXPECT_EQ(wrong->syllable, "ca");
    EXPECT_EQ(wrong->sinceDealMs, 1500);
    const auto won =
        std::find_if(stored.begin(), stored.end(), [](const GameRecordEvent& e) { return e.kind == EventKind::Won; });
    ASSERT_NE(won, stored.end());
    EXPECT_EQ(won->durationMs, 2000);

    const ChildReport report = store.report(child.id);
    EXPECT_EQ(report.gamesPlayed, 1);
    EXPECT_EQ(report.gamesWon, 1);
    ASSERT_EQ(report.words.size(), 10u);
    for (const WordFigures& word : report.words) {
        EXPECT_EQ(word.games, 1) << word.word;
        EXPECT_EQ(word.rightFirstTime, word.word == "a-pe" ? 0 : 1) << word.word;
    }
}

// Before a child is chosen nothing is recorded; a child chosen in the middle
// of a game is recorded from the next deal, and no longer once stopped.
TEST_F(GameRecorderTest, RecordsOnlyTheChosenChildsDealtGames)
{
    dealInOrder();
    game_.drop(1, tileOfRow(1));
    EXPECT_TRUE(handed_.empty());

    recorder_.startRecording("child-1", "m");
    game_.drop(2, tileOfRow(2));
    game_.preview(3);
    EXPECT_TRUE(handed_.empty());

    dealInOrder();
    game_.drop(1, tileOfRow(1));
    EXPECT_EQ(kindsOf(handed_), (std::vector<std::string>{"deal", "drop"}));

    recorder_.stopRecording();
    game_.drop(2, tileOfRow(2));
    dealInOrder();
    EXPECT_EQ(handed_.size(), 2u);
}

// A hand-over that fails (no random numbers for a key, say) costs the
// record, never the child's game.
TEST_F(GameRecorderTest, AFailingHandOverLeavesTheGameGoingOn)
{
    GameRecorder failing(
        game_, [](GameRecordEvent) { throw Exception("No random numbers for a new record key"); }, "it");
    game_.addListener(failing);
    failing.startRecording("child-1", "m");
    dealInOrder();
    winTheGame();
    EXPECT_EQ(game_.score(), Game::kFullScore);
    EXPECT_TRUE(board_.isShown({BoardRole::Play}));
    game_.removeListener(failing);
}
