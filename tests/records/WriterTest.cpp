// SPDX-License-Identifier: GPL-3.0-or-later
// The writer thread: every event handed over is stored and said to be
// written; a fresh install opens nothing; a local file that fails stops the
// recording once, with its reason, and loses nothing already stored.

#include "RecordsTestSupport.h"

#include "records/GameRecording.h"
#include "records/ProgressCommand.h"
#include "records/Records.h"
#include "records/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a writer's callbacks heard.
struct Heard {
    std::mutex mutex;
    std::set<std::string> written;
    std::vector<RecordFault> stopped;

    WriterCallbacks callbacks()
    {
        WriterCallbacks c;
        c.written = [this](const std::string& id) {
            std::lock_guard lock(mutex);
            written.insert(id);
        };
        c.stopped = [this](const RecordFault& fault) {
            std::lock_guard lock(mutex);
            stopped.push_back(fault);
        };
        return c;
    }
};

std::vector<GameRecordEvent> oneGame(GameRecording& game)
{
    std::vector<DealtWord> words;
    for (int row = 1; row <= 10; ++row)
        words.push_back({"w" + std::to_string(row) + "-ord", "w" + std::to_string(row), "ord"});
    std::vector<GameRecordEvent> events = {game.deal(words, "it")};
    for (int row = 1; row <= 10; ++row) {
        events.push_back(game.preview(row, words[row - 1].word));
        events.push_back(game.drop(row, words[row - 1].word, "xx", false));
        events.push_back(game.drop(row, words[row - 1].word, words[row - 1].firstSyllable, true));
    }
    events.push_back(game.won());
    return events;
}

std::set<std::string> storedIds(RecordStore& store)
{
    std::set<std::string> ids;
    store.forEachEvent([&](const GameRecordEvent& e) { ids.insert(e.id); });
    return ids;
}

class WriterTable : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        stores_ = std::make_unique<TestStores>(GetParam());
    }
    std::unique_ptr<TestStores> stores_;
};

} // namespace

TEST_P(WriterTable, EveryEventHandedOverIsStoredAndSaidWritten)
{
    Records records(stores_->choice());
    const Child child = testChild("Dario");
    records.store().addChild(child);
    Heard heard;
    std::set<std::string> handed;
    {
        auto writer = records.startWriter(heard.callbacks());
        GameRecording game(child.id, machineName());
        for (int g = 0; g < 3; ++g)
            for (GameRecordEvent& event : oneGame(game)) {
                handed.insert(event.id);
                writer->record(std::move(event));
            }
        writer->waitUntilWritten();
        EXPECT_EQ(heard.written, handed);
    }
    EXPECT_EQ(storedIds(records.store()), handed);
    EXPECT_EQ(records.store().report(child.id).gamesWon, 3);
    EXPECT_TRUE(heard.stopped.empty());
    EXPECT_EQ(records.eventsWaiting(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, WriterTable, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return storeKindName(info.param); });

// A fresh install has no record: asking for the children, starting a writer
// and stopping it make no file and no folder. The first child makes both,
// for the user's eyes alone.
TEST(RecordWriter, AFreshInstallOpensAndMakesNothingUntilTheFirstChild)
{
    TempFolder home;
    const std::string data = home.path() + "data";
    const std::string homePath = home.path();
    RecordsEnvironment environment;
    environment.xdgDataHome = data.c_str();
    environment.home = homePath.c_str();
    Records records(configuredStore(environment));
    EXPECT_TRUE(records.store().children().empty());
    EXPECT_TRUE(records.store().themes().empty());
    records.startWriter({})->waitUntilWritten();
    struct stat info {};
    EXPECT_NE(stat(data.c_str(), &info), 0) << "the data folder was made";

    records.store().addChild(testChild("Prima"));
    ASSERT_EQ(stat((data + "/quendo").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((data + "/quendo/progress.sqlite").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(RecordWriter, AnEventWithoutKeysIsRefusedAtOnce)
{
    TempFolder folder;
    Records records(storeFromSpec(folder.path() + "r.sqlite", {}));
    auto writer = records.startWriter({});
    GameRecordEvent event;
    EXPECT_THROW(writer->record(event), std::invalid_argument);
}

namespace {

enum class Fault {
    Corrupt,
    Locked,
    ReadOnly,
    Full
};

struct FaultCase {
    Fault fault;
    const char* name;
    // What the reason says, in the words a teacher reads.
    const char* reason;
    // The kind a window words it by.
    StoreFailure kind;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class SqliteFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override
    {
        path_ = folder_.path() + "progress.sqlite";
        SqliteStore store(path_);
        store.addChild(child_);
        GameRecording game(child_.id, "lab", {});
        before_ = oneGame(game);
        store.append(before_);
    }

    std::string bytesOfFile() const
    {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
    std::string path_;
    Child child_ = testChild("Irene");
    std::vector<GameRecordEvent> before_;
};

// Runs the work as an ordinary user when the tests run as root, whom file
// rights do not stop; its exit status comes back.
int withoutRoot(const std::function<int()>& work)
{
    if (geteuid() != 0)
        return work();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(100);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

} // namespace

// The game plays on: the writer takes every event, says why it stopped
// recording once, and the events stored before are still there (for a
// damaged file, its bytes are left as they were). quendo-progress on the
// same file fails with the reason on one line.
TEST_P(SqliteFault, TheGameGoesOnAndTheReasonIsToldOnce)
{
    const FaultCase c = GetParam();
    sqlite3* holder = nullptr;
    SqliteOptions options;
    options.busyTimeoutMs = 200;
    switch (c.fault) {
    case Fault::Corrupt: {
        std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0);
        file << "this is no database at all";
        break;
    }
    case Fault::Locked:
        ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        break;
    case Fault::ReadOnly:
        // As an ordinary user finds a record made by someone else.
        ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
        ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
        break;
    case Fault::Full:
        // Room for a few more pages than the file has.
        options.maxPageCount = static_cast<long long>(bytesOfFile().size() / 4096 + 3);
        break;
    }
    const std::string damaged = bytesOfFile();

    const auto play = [&]() -> int {
        Heard heard;
        GameRecording game(child_.id, "lab", {});
        std::set<std::string> handed;
        {
            RecordWriter writer([&] { return std::make_unique<SqliteStore>(path_, options); }, {}, heard.callbacks());
            for (int g = 0; g < 40; ++g) {
                for (GameRecordEvent& event : oneGame(game)) {
                    handed.insert(event.id);
                    writer.record(std::move(event));
                }
                writer.waitUntilWritten();
            }
            if (!writer.hasStopped())
                return 2;
        }
        if (heard.stopped.size() != 1 || heard.stopped[0].text.find(c.reason) == std::string::npos
            || heard.stopped[0].kind != RecordFault::Kind(c.kind))
            return 3;
        // Whatever was said written is in the file.
        if (c.fault == Fault::Full) {
            SqliteStore reread(path_);
            const auto stored = storedIds(reread);
            for (const std::string& id : heard.written)
                if (!stored.count(id))
                    return 4;
        }
        return 0;
    };
    const int outcome = c.fault == Fault::ReadOnly ? withoutRoot(play) : play();
    EXPECT_EQ(outcome, 0)
        << "2: recording never stopped, 3: not told once with the reason and its kind, 4: a written event is "
           "missing";

    // quendo-progress on the same file (a limit on pages is the writer's
    // alone: a full disk for the tool is the fault runs' real small disk).
    if (c.fault != Fault::Full) {
        std::ostringstream out, err;
        const auto add = [&] {
            ProgressContext context;
            context.shippedPictures = {"ca-sa"};
            return runProgressCommand({"--database", path_, "add", "Nuovo"}, out, err, context);
        };
        if (c.fault == Fault::ReadOnly && geteuid() == 0) {
            EXPECT_EQ(withoutRoot(add), kProgressFailed);
        } else {
            EXPECT_EQ(add(), kProgressFailed);
            const std::string message = err.str();
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        }
    }

    if (holder) {
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    chmod(path_.c_str(), 0644);
    if (c.fault == Fault::Corrupt) {
        EXPECT_EQ(bytesOfFile(), damaged) << "the damaged file was changed";
        return;
    }
    SqliteStore reread(path_);
    const auto stored = storedIds(reread);
    for (const GameRecordEvent& event : before_)
        EXPECT_TRUE(stored.count(event.id)) << "lost " << event.id;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SqliteFault,
    ::testing::Values(FaultCase{Fault::Corrupt, "Corrupt", "is damaged", StoreFailure::Corrupt},
                      FaultCase{Fault::Locked, "Locked", "is locked by another program", StoreFailure::Busy},
                      FaultCase{Fault::ReadOnly, "ReadOnly", "cannot be written", StoreFailure::ReadOnly},
                      FaultCase{Fault::Full, "Full", "the disk is full", StoreFailure::Full}),
    [](const auto& info) { return std::string(info.param.name); });
