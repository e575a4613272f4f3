// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-records-load: plays games for one child into a record, through the
// game's writer thread, as a client of the fault runs and tests. Each game
// is a deal of ten rows, a wrong and a right drop on every row, previews,
// and the game won: 32 events.
//
// usage: quendo-records-load --database SPEC --child ID --games N
//            [--pause-ms MS] [--drain-seconds S] [--stop-after-drop]
//
// Prints "handed N written N waiting N spooled N peak N stopped REASON" at
// the end: the events handed to the writer, those it said written, those
// still in the spool, how often the server went away, and the most events
// that waited in the spool at once.
// --stop-after-drop hands a deal and one drop, prints "written ID" once the
// writer says the drop is durable, and then waits to be killed.

#include "records/GameRecording.h"
#include "records/Records.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int kRows = 10;
constexpr int kDefaultGames = 5;

struct Options {
    std::string database;
    std::string child;
    int games = kDefaultGames;
    int pauseMs = 0;
    int drainSeconds = 0;
    bool stopAfterDrop = false;
};

[[noreturn]] void usage(const std::string& why)
{
    std::cerr << "quendo-records-load: " << why
              << "\nusage: quendo-records-load --database SPEC --child ID --games N [--pause-ms MS]"
                 " [--drain-seconds S] [--stop-after-drop]\n";
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&] {
            if (i + 1 >= argc)
                usage(a + " needs a value");
            return std::string(argv[++i]);
        };
        if (a == "--database")
            o.database = value();
        else if (a == "--child")
            o.child = value();
        else if (a == "--games")
            o.games = std::stoi(value());
        else if (a == "--pause-ms")
            o.pauseMs = std::stoi(value());
        else if (a == "--drain-seconds")
            o.drainSeconds = std::stoi(value());
        else if (a == "--stop-after-drop")
            o.stopAfterDrop = true;
        else
            usage("unknown argument " + a);
    }
    if (o.database.empty() || o.child.empty())
        usage("--database and --child are required");
    return o;
}

std::vector<DealtWord> tenWords(int game)
{
    std::vector<DealtWord> words;
    for (int row = 1; row <= kRows; ++row) {
        const std::string first = "s" + std::to_string((game + row) % 17);
        const std::string rest = "r" + std::to_string(row);
        words.push_back({first + "-" + rest, first, rest});
    }
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    Records records(storeFromSpec(options.database, RecordsEnvironment::fromProcess()));

    std::atomic<long> written{0};
    std::mutex lines;
    std::string awaitedDrop;
    std::string stopReason;
    WriterCallbacks callbacks;
    callbacks.written = [&](const std::string& id) {
        ++written;
        std::lock_guard lock(lines);
        if (id == awaitedDrop) {
            std::printf("written %s\n", id.c_str());
            std::fflush(stdout);
        }
    };
    std::atomic<long> spooled{0};
    callbacks.spooling = [&](const std::string&) { ++spooled; };
    std::atomic<long> peak{0};
    callbacks.waitingChanged = [&](std::int64_t waiting) { peak = std::max(peak.load(), static_cast<long>(waiting)); };
    callbacks.stopped = [&](const RecordFault& fault) {
        std::lock_guard lock(lines);
        stopReason = fault.text;
    };
    WriterTiming timing;
    timing.firstRetry = std::chrono::milliseconds(200);
    timing.longestRetry = std::chrono::milliseconds(1000);
    auto writer = records.startWriter(callbacks, timing);

    GameRecording game(options.child, machineName());
    long handed = 0;
    const auto hand = [&](GameRecordEvent event) {
        writer->record(std::move(event));
        ++handed;
        if (options.pauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.pauseMs));
    };

    if (options.stopAfterDrop) {
        const std::vector<DealtWord> words = tenWords(0);
        hand(game.deal(words, "it"));
        GameRecordEvent drop = game.drop(1, words[0].word, words[0].firstSyllable, true);
        {
            std::lock_guard lock(lines);
            awaitedDrop = drop.id;
        }
        hand(std::move(drop));
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    for (int g = 0; g < options.games; ++g) {
        const std::vector<DealtWord> words = tenWords(g);
        hand(game.deal(words, "it"));
        for (int row = 1; row <= kRows; ++row) {
            const DealtWord& w = words[row - 1];
            hand(game.preview(row, w.word));
            hand(game.drop(row, w.word, words[row % kRows].firstSyllable, false));
        }
        for (int row = 1; row <= kRows; ++row)
            hand(game.drop(row, words[row - 1].word, words[row - 1].firstSyllable, true));
        hand(game.won());
    }
    writer->waitUntilWritten();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.drainSeconds);
    while (writer->waitingInSpool() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long waiting = static_cast<long>(writer->waitingInSpool());
    writer.reset();
    std::lock_guard lock(lines);
    std::printf("handed %ld written %ld waiting %ld spooled %ld peak %ld stopped %s\n", handed, written.load(), waiting,
                spooled.load(), peak.load(), stopReason.empty() ? "-" : stopReason.c_str());
    return stopReason.empty() ? 0 : 1;
}
