// SPDX-License-Identifier: GPL-3.0-or-later
// What recording a drop costs the game's thread: making the event (a new
// key, the time) and handing it to the writer thread, which meanwhile writes
// to a real SQLite file (synchronous=FULL) or, with QUENDO_BENCH_POSTGRES set
// to a connection string, to a PostgreSQL server. The target is at most 1 ms
// a drop; the writer's own work is not on this thread and is not counted.
//
//   build/bench/records-writer-benchmark [--benchmark_repetitions=5]

#include "records/GameRecording.h"
#include "records/PostgresStore.h"
#include "records/RecordWriter.h"
#include "records/SqliteStore.h"
#include "records/Uuid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Bench {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quendo-bench-" + newUuid());
    Child child{newUuid(), "Bench", "gat-to"};

    std::unique_ptr<RecordStore> open() const
    {
        if (const char* server = std::getenv("QUENDO_BENCH_POSTGRES"))
            return std::make_unique<PostgresStore>(ConnectionParameters{{"dbname", server}}, "bench");
        return std::make_unique<SqliteStore>((folder / "progress.sqlite").string());
    }
    Bench() { open()->addChild(child); }
    ~Bench()
    {
        open()->forgetChild(child.id);
        std::filesystem::remove_all(folder);
    }
};

void recordDrop(benchmark::State& state)
{
    Bench bench;
    long written = 0;
    WriterCallbacks callbacks;
    callbacks.written = [&](const std::string&) { ++written; };
    RecordWriter writer([&] { return bench.open(); }, {}, callbacks);
    GameRecording game(bench.child.id, "bench");
    writer.record(game.deal({{"gat-to", "gat", "to"}}, "it"));
    for (auto _ : state)
        writer.record(game.drop(1, "gat-to", "gat", true));
    // After the timed loop: the writer catches up, so every drop is written.
    writer.waitUntilWritten();
    state.counters["stored"] = static_cast<double>(written);
}

BENCHMARK(recordDrop)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same drop handed over when the writer is idle, one every millisecond,
// as a child plays: the hand-over then also wakes the thread.
void recordDropWhileIdle(benchmark::State& state)
{
    Bench bench;
    RecordWriter writer([&] { return bench.open(); }, {}, {});
    GameRecording game(bench.child.id, "bench");
    writer.record(game.deal({{"gat-to", "gat", "to"}}, "it"));
    writer.waitUntilWritten();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writer.record(game.drop(1, "gat-to", "gat", true));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        writer.waitUntilWritten();
    }
}

BENCHMARK(recordDropWhileIdle)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
