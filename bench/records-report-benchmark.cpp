// SPDX-License-Identifier: GPL-3.0-or-later
// A child's report over a year of a class's record: 30 children, about
// 1,000,000 events (games of 32 events: the deal, ten previews, a wrong and
// a right drop on each row, the game won), made by a generator into a real
// SQLite file or, with QUENDO_BENCH_POSTGRES set to a connection string, an
// empty PostgreSQL database. What is timed is one child's whole report: the
// reading side a teacher's page stands on.
//
//   build/bench/records-report-benchmark [--benchmark_repetitions=5]
// QUENDO_BENCH_EVENTS changes the number of events.

#include "records/PostgresStore.h"
#include "records/SqliteStore.h"
#include "records/Uuid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr int kChildren = 30;
constexpr int kRows = 10;
constexpr int kWords = 140;
constexpr std::int64_t kDefaultEvents = 1'000'000;
constexpr std::int64_t kYearStartMs = 1'735'689'600'000; // 2025-01-01

std::unique_ptr<RecordStore> openStore(const std::filesystem::path& folder)
{
    if (const char* server = std::getenv("QUENDO_BENCH_POSTGRES"))
        return std::make_unique<PostgresStore>(ConnectionParameters{{"dbname", server}}, "bench");
    return std::make_unique<SqliteStore>((folder / "progress.sqlite").string());
}

// One game of a child, its events at the given time.
std::vector<GameRecordEvent> game(const Child& child, std::int64_t atMs, std::mt19937& random)
{
    const std::string gameId = newUuid();
    std::vector<GameRecordEvent> events;
    const auto event = [&](EventKind kind) -> GameRecordEvent& {
        GameRecordEvent e;
        e.id = newUuid();
        e.childId = child.id;
        e.machine = "lab-" + std::to_string(random() % 20);
        e.atMs = atMs += 1500;
        e.kind = kind;
        e.gameId = gameId;
        events.push_back(std::move(e));
        return events.back();
    };
    GameRecordEvent& deal = event(EventKind::Deal);
    deal.language = "it";
    std::vector<DealtWord> words;
    for (int row = 0; row < kRows; ++row) {
        const int w = static_cast<int>(random() % kWords);
        words.push_back(
            {"s" + std::to_string(w) + "-r" + std::to_string(w), "s" + std::to_string(w), "r" + std::to_string(w)});
    }
    events.back().words = words;
    for (int row = 1; row <= kRows; ++row) {
        GameRecordEvent& preview = event(EventKind::Preview);
        preview.row = row;
        preview.word = words[row - 1].word;
        GameRecordEvent& wrong = event(EventKind::Drop);
        wrong.row = row;
        wrong.word = words[row - 1].word;
        wrong.syllable = words[(row) % kRows].firstSyllable;
        wrong.sinceDealMs = row * 3000;
        GameRecordEvent& right = event(EventKind::Drop);
        right.row = row;
        right.word = words[row - 1].word;
        right.syllable = words[row - 1].firstSyllable;
        right.right = true;
        right.sinceDealMs = row * 3000 + 1000;
    }
    event(EventKind::Won).durationMs = 60000;
    return events;
}

struct ClassRecord {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quendo-bench-" + newUuid());
    std::vector<Child> children;
    std::unique_ptr<RecordStore> store;

    ClassRecord()
    {
        const char* wanted = std::getenv("QUENDO_BENCH_EVENTS");
        const std::int64_t events = wanted ? std::atoll(wanted) : kDefaultEvents;
        store = openStore(folder);
        for (int c = 0; c < kChildren; ++c) {
            children.push_back({newUuid(), "Child " + std::to_string(c), "gat-to"});
            store->addChild(children.back());
        }
        std::mt19937 random(42);
        const auto start = std::chrono::steady_clock::now();
        std::int64_t made = 0;
        std::int64_t atMs = kYearStartMs;
        while (made < events) {
            std::vector<GameRecordEvent> batch;
            for (const Child& child : children) {
                auto one = game(child, atMs, random);
                made += static_cast<std::int64_t>(one.size());
                batch.insert(batch.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
            }
            atMs += 20 * 60 * 1000;
            store->append(batch);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "generated %lld events for %d children in %.1f s\n", static_cast<long long>(made),
                     kChildren, seconds);
    }
    ~ClassRecord()
    {
        for (const Child& child : children)
            store->forgetChild(child.id);
        std::filesystem::remove_all(folder);
    }
};

ClassRecord& classRecord()
{
    static ClassRecord record;
    return record;
}

void childReport(benchmark::State& state)
{
    ClassRecord& record = classRecord();
    std::size_t next = 0;
    std::int64_t words = 0;
    for (auto _ : state) {
        const ChildReport report = record.store->report(record.children[next++ % record.children.size()].id);
        words += static_cast<std::int64_t>(report.words.size());
        benchmark::DoNotOptimize(report);
    }
    state.counters["words"] = static_cast<double>(words) / static_cast<double>(state.iterations());
}

BENCHMARK(childReport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
