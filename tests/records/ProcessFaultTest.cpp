// SPDX-License-Identifier: GPL-3.0-or-later
// Faults with real processes: a client killed right after a drop was said
// written, clients writing at once, and the server stopped in the middle of
// a game and started again. The clients are quendo-records-load, playing
// through the game's writer thread.

#include "RecordsTestSupport.h"

#include "records/Records.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

constexpr int kEventsPerGame = 32;
constexpr int kProcessTimeoutMs = 120000;

// A client with a data folder of its own (its spool) in folder.
std::unique_ptr<QProcess> startClient(const TempFolder& folder, const std::string& name, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(folder.makeFolder("client-" + name)));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QUENDO_RECORDS_LOAD, arguments);
    return process;
}

QStringList clientArguments(const TestStores& stores, const Child& child, int games)
{
    return {"--database", QString::fromStdString(stores.databaseSpec()),
            "--child",    QString::fromStdString(child.id),
            "--games",    QString::number(games)};
}

std::map<std::string, int> eventsPerChild(RecordStore& store)
{
    std::map<std::string, int> counts;
    store.forEachEvent([&](const GameRecordEvent& e) { ++counts[e.childId]; });
    return counts;
}

class ProcessFault : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        stores_ = std::make_unique<TestStores>(GetParam());
        store_ = stores_->open();
    }
    std::unique_ptr<TestStores> stores_;
    std::unique_ptr<RecordStore> store_;
};

} // namespace

// The drop the writer said was written survives SIGKILL a moment later.
TEST_P(ProcessFault, ADropSaidWrittenSurvivesSigkill)
{
    const Child child = testChild("Bea");
    store_->addChild(child);
    QStringList arguments = clientArguments(*stores_, child, 1);
    arguments << "--stop-after-drop";
    auto client = startClient(stores_->folder(), "killed", arguments);
    std::string line;
    while (line.empty() && client->waitForReadyRead(kProcessTimeoutMs))
        if (client->canReadLine())
            line = client->readLine().trimmed().toStdString();
    client->kill(); // SIGKILL
    client->waitForFinished();
    ASSERT_EQ(line.rfind("written ", 0), 0u) << "the client said: " << line;
    const std::string dropId = line.substr(std::string("written ").size());

    std::set<std::string> stored;
    stores_->open()->forEachEvent([&](const GameRecordEvent& e) { stored.insert(e.id); });
    EXPECT_TRUE(stored.count(dropId)) << "the drop said written is lost";
}

// Five clients at once, a child each: every event is stored once.
TEST_P(ProcessFault, ClientsWritingAtOnceStoreEveryEventOnce)
{
    constexpr int kClients = 5;
    constexpr int kGames = 4;
    std::vector<Child> children;
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int i = 0; i < kClients; ++i) {
        children.push_back(testChild("Child " + std::to_string(i)));
        store_->addChild(children.back());
    }
    for (int i = 0; i < kClients; ++i)
        clients.push_back(
            startClient(stores_->folder(), std::to_string(i), clientArguments(*stores_, children[i], kGames)));
    const std::string expected = "handed " + std::to_string(kGames * kEventsPerGame) + " written "
        + std::to_string(kGames * kEventsPerGame) + " waiting 0 spooled 0 peak 0 stopped -";
    for (auto& client : clients) {
        ASSERT_TRUE(client->waitForFinished(kProcessTimeoutMs));
        EXPECT_EQ(client->exitCode(), 0);
        EXPECT_EQ(client->readAllStandardOutput().trimmed().toStdString(), expected);
    }
    const auto counts = eventsPerChild(*stores_->open());
    for (const Child& child : children)
        EXPECT_EQ(counts.count(child.id) ? counts.at(child.id) : 0, kGames * kEventsPerGame) << child.name;
}

INSTANTIATE_TEST_SUITE_P(Stores, ProcessFault, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return storeKindName(info.param); });

namespace {

// A PostgreSQL server of the test's own, which it may stop and start.
class OwnServer {
public:
    OwnServer()
    {
        // The server runs as postgres when the tests run as root: it must
        // reach the folder.
        chmod(folder_.path().c_str(), 0711);
        dir_ = folder_.path() + "pg";
        run("start");
    }
    ~OwnServer() { run("remove"); }
    std::string run(const char* action)
    {
        QProcess script;
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start("bash", {QUENDO_PG_CLUSTER, action, QString::fromStdString(dir_)});
        script.waitForFinished(kProcessTimeoutMs);
        if (script.exitCode() != 0)
            throw std::runtime_error(std::string("pg-cluster.sh ") + action + " failed");
        return script.readAllStandardOutput().trimmed().toStdString();
    }
    // The socket's folder, the host to name.
    const std::string& socketFolder() const { return dir_; }

private:
    TempFolder folder_;
    std::string dir_;
};

} // namespace

// The server stops in the middle of a game and starts again: the events
// made meanwhile wait in the client's spool and reach the server once.
TEST(ServerAway, EventsMadeWhileTheServerIsStoppedAreDeliveredOnce)
{
    if (!testServer())
        GTEST_SKIP() << "QUENDO_TEST_POSTGRES is not set: no PostgreSQL server for this case";
    OwnServer server;
    TempFolder folder;
    const std::string settings =
        folder.write("records.conf",
                     "[postgresql]\nhost = " + server.socketFolder() + "\ndbname = quendo_test\nuser = quendo_test\n");
    Records records(storeFromSpec("postgresql:" + settings, {}));
    const Child child = testChild("Gaia");
    records.store().addChild(child);

    constexpr int kGames = 4;
    auto client = startClient(folder, "away",
                              {"--database", QString::fromStdString("postgresql:" + settings), "--child",
                               QString::fromStdString(child.id), "--games", QString::number(kGames), "--pause-ms", "25",
                               "--drain-seconds", "60"});
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    server.run("stop");
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    server.run("start");
    ASSERT_TRUE(client->waitForFinished(kProcessTimeoutMs));
    // Every event written, none left waiting, after the server went away
    // once and some events waited in the spool.
    const QString said = QString::fromUtf8(client->readAllStandardOutput().trimmed());
    const QString expected =
        QString("^handed %1 written %1 waiting 0 spooled 1 peak [1-9][0-9]* stopped -$").arg(kGames * kEventsPerGame);
    EXPECT_TRUE(QRegularExpression(expected).match(said).hasMatch()) << said.toStdString();
    Records after(storeFromSpec("postgresql:" + settings, {}));
    EXPECT_EQ(eventsPerChild(after.store())[child.id], kGames * kEventsPerGame);
}
