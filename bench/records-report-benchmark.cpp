// SPDX-License-Identifier: GPL-3.0-or-later
// A child's report over a year of a class's record: 30 children, about
// 1,000,000 events (games of 32 events: the deal, ten previews, a wrong and
// a right drop on each row, the game won), made by a generator into a real
// SQLite file or, with QUENDO_BENCH_POSTGRES set to a connection string, an
// empty PostgreSQL database; with QUENDO_TEST_POSTGRES (a server's
// connection string, as tools/dev.sh test sets it) a database made on that
// server for the run and dropped after it. A server's record is vacuumed and
// analysed once made, as autovacuum would have over the year. What is
// timed: one child's whole report (quendo-progress), a child's page of the
// teacher's progress view, and the class view over the 140 words, each from
// the store's answer to the figures the tab shows.
//
//   build/bench/records-report-benchmark [--benchmark_repetitions=5]
// QUENDO_BENCH_EVENTS changes the number of events. QUENDO_BENCH_RECORD
// names an SQLite file to keep: made at the first run, read by the next.

#include "records/PostgresConnection.h"
#include "records/PostgresStore.h"
#include "records/ProgressFigures.h"
#include "records/SqliteStore.h"
#include "records/StoreError.h"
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

// A database of the run's own on the test server, dropped at the end.
struct ScratchDatabase {
    std::string server;
    std::string name = "quendo_bench_" + newUuid().substr(0, 8);

    explicit ScratchDatabase(std::string serverText) : server(std::move(serverText))
    {
        PostgresConnection({{"dbname", server}}).execute("CREATE DATABASE " + name);
    }
    ~ScratchDatabase()
    {
        try {
            PostgresConnection({{"dbname", server}}).execute("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        } catch (const StoreError& error) {
            std::fprintf(stderr, "could not drop %s: %s\n", name.c_str(), error.what());
        }
    }
};

std::unique_ptr<RecordStore> openStore(const std::filesystem::path& folder, std::unique_ptr<ScratchDatabase>& scratch)
{
    if (const char* server = std::getenv("QUENDO_BENCH_POSTGRES"))
        return std::make_unique<PostgresStore>(ConnectionParameters{{"dbname", server}}, "bench");
    if (const char* server = std::getenv("QUENDO_TEST_POSTGRES")) {
        scratch = std::make_unique<ScratchDatabase>(server);
        return std::make_unique<PostgresStore>(
            ConnectionParameters{{"dbname", scratch->server}, {"dbname", scratch->name}}, "bench");
    }
    return std::make_unique<SqliteStore>((folder / "progress.sqlite").string());
}

std::string wordKeyOf(int w)
{
    return "s" + std::to_string(w) + "-r" + std::to_string(w);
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
        words.push_back({wordKeyOf(w), "s" + std::to_string(w), "r" + std::to_string(w)});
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
    std::unique_ptr<ScratchDatabase> scratch;
    bool keep = false;
    std::vector<Child> children;
    std::unique_ptr<RecordStore> store;

    ClassRecord()
    {
        const char* wanted = std::getenv("QUENDO_BENCH_EVENTS");
        const std::int64_t events = wanted ? std::atoll(wanted) : kDefaultEvents;
        if (const char* kept = std::getenv("QUENDO_BENCH_RECORD"); kept && std::filesystem::exists(kept)) {
            store = std::make_unique<SqliteStore>(kept);
            children = store->children();
            keep = true;
            return;
        }
        keep = std::getenv("QUENDO_BENCH_RECORD") != nullptr;
        store = keep ? std::make_unique<SqliteStore>(std::getenv("QUENDO_BENCH_RECORD")) : openStore(folder, scratch);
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
        // A year's record on a server has been through autovacuum many
        // times: its statistics are known and its index pages all-visible.
        if (const char* server = std::getenv("QUENDO_BENCH_POSTGRES"))
            PostgresConnection(ConnectionParameters{{"dbname", server}}).execute("VACUUM ANALYZE");
        else if (scratch)
            PostgresConnection(ConnectionParameters{{"dbname", scratch->server}, {"dbname", scratch->name}})
                .execute("VACUUM ANALYZE");
    }
    ~ClassRecord()
    {
        if (!scratch && !keep)
            for (const Child& child : children)
                store->forgetChild(child.id);
        store.reset();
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

// A child's page of the progress tab: its games, words, weeks, rates and
// confusions.
void childPage(benchmark::State& state)
{
    ClassRecord& record = classRecord();
    std::size_t next = 0;
    for (auto _ : state) {
        const ChildProgress page =
            childProgress(record.store->childRecord(record.children[next++ % record.children.size()].id));
        benchmark::DoNotOptimize(page);
    }
}

// The class view: every child's progress with every word of the set.
void classView(benchmark::State& state)
{
    ClassRecord& record = classRecord();
    std::vector<std::string> words;
    for (int w = 0; w < kWords; ++w)
        words.push_back(wordKeyOf(w));
    for (auto _ : state) {
        const ClassGrid grid = classGrid(record.store->children(), words, record.store->recentWordGames(words));
        benchmark::DoNotOptimize(grid);
    }
}

BENCHMARK(childReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(childPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(classView)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
