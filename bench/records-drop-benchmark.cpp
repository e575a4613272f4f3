// SPDX-License-Identifier: GPL-3.0-or-later
// What a drop costs the game's thread with the record's listener attached,
// against the same drop without it: the game's own judging and captions on
// a board with no window, then the listener making the event (a new key,
// the time) and handing it to the writer thread, which meanwhile writes to
// a real SQLite file. The target is at most 1 ms more a drop.
//
//   build/bench/records-drop-benchmark [--benchmark_repetitions=5]

#include "app/GameRecorder.h"
#include "game/BoardView.h"
#include "game/Game.h"
#include "game/RandomSource.h"
#include "game/TileShuffles.h"
#include "records/RecordWriter.h"
#include "records/SqliteStore.h"
#include "records/Uuid.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

namespace {

// The board's captions in memory: what the game reads back and writes.
class MemoryBoard : public BoardView {
public:
    std::string caption(BoardPanel panel) const override
    {
        const auto at = captions_.find(panelNumber(panel));
        return at == captions_.end() ? std::string() : at->second;
    }
    void setCaption(BoardPanel panel, const std::string& caption) override { captions_[panelNumber(panel)] = caption; }
    void setEnabled(BoardPanel, bool) override {}
    void setShown(BoardPanel, bool) override {}
    bool upperCaseChosen() const override { return true; }
    void showWordPicture(const std::string&) override {}
    std::string pictureFileStamp(const std::string&) const override { return {}; }

private:
    std::map<int, std::string> captions_;
};

// Row k gets word k, the tiles shuffle 0.
class InOrder : public RandomSource {
public:
    void seedFromClock() override { next_ = 0; }
    int below(int bound) override { return next_ < kRowCount ? next_++ % bound : 0; }

private:
    int next_ = 0;
};

const std::vector<std::string> kWords = {"a-pe.jpg",   "ca-sa.jpg", "lu-na.jpg", "ma-re.jpg", "gat-to.jpg",
                                         "li-bro.jpg", "no-ce.jpg", "fa-ro.jpg", "do-no.jpg", "pe-ra.jpg"};

// A wrong drop leaves the board as it was, so one game serves every
// iteration: the row-1 slot and the tile of row 2.
void dropOnce(Game& game, benchmark::State& state)
{
    const int tile = tileShuffle(0)[1];
    for (auto _ : state)
        game.drop(1, tile);
}

Game& dealtGame(MemoryBoard& board, std::unique_ptr<Game>& game)
{
    game = std::make_unique<Game>(board);
    game->setRandomSource(std::make_unique<InOrder>());
    game->catalogue() = kWords;
    game->deal();
    return *game;
}

void dropWithoutRecord(benchmark::State& state)
{
    MemoryBoard board;
    std::unique_ptr<Game> game;
    dropOnce(dealtGame(board, game), state);
}

void dropRecorded(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quendo-bench-" + newUuid());
    const std::string path = (folder / "progress.sqlite").string();
    const Child child{newUuid(), "Bench", "gat-to"};
    SqliteStore(path).addChild(child);
    {
        long written = 0;
        WriterCallbacks callbacks;
        callbacks.written = [&](const std::string&) { ++written; };
        RecordWriter writer([&] { return std::make_unique<SqliteStore>(path); }, {}, callbacks);
        MemoryBoard board;
        std::unique_ptr<Game> game = std::make_unique<Game>(board);
        game->setRandomSource(std::make_unique<InOrder>());
        game->catalogue() = kWords;
        GameRecorder recorder(
            *game, [&](GameRecordEvent event) { writer.record(std::move(event)); }, "it");
        recorder.startRecording(child.id, "bench");
        game->addListener(recorder);
        game->deal();
        dropOnce(*game, state);
        game->removeListener(recorder);
        // After the timed loop: the writer catches up, so every drop is written.
        writer.waitUntilWritten();
        state.counters["stored"] = static_cast<double>(written);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(dropWithoutRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(dropRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
