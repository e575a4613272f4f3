// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two stores the records tests run over: an SQLite file in a scratch
// folder, and a database of its own on the PostgreSQL server that
// QUENDO_TEST_POSTGRES names (tools/dev.sh test starts one). Without that
// variable the PostgreSQL cases skip; with it, a server that cannot be
// reached fails them.

#include "TestFiles.h"
#include "records/PostgresConnection.h"
#include "records/RecordStore.h"
#include "records/RecordsConfig.h"

#include <memory>
#include <optional>
#include <string>

enum class StoreKind {
    Sqlite,
    Postgres
};

std::string storeKindName(StoreKind kind);

// The server's connection string, when the tests have one.
std::optional<std::string> testServer();

// A database made for one test on the test server, dropped at the end.
class TestDatabase {
public:
    // Throws StoreError when the server cannot be reached.
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    ConnectionParameters parameters() const;
    // Writes a records.conf naming the database, as an administrator would.
    void writeSettings(const std::string& path) const;

private:
    std::string server_;
    std::string name_;
};

// A store of either kind, made new for a test.
class TestStores {
public:
    explicit TestStores(StoreKind kind);

    StoreKind kind() const { return kind_; }
    // What Records and quendo-progress take: the SQLite file, or the
    // settings file naming the test's database.
    StoreChoice choice() const;
    // The --database option for it.
    std::string databaseSpec() const;
    std::unique_ptr<RecordStore> open() const;
    // A bare connection, for tests that build an older schema by hand.
    std::unique_ptr<SqlConnection> connect() const;
    const TempFolder& folder() const { return folder_; }

private:
    StoreKind kind_;
    TempFolder folder_;
    std::unique_ptr<TestDatabase> database_;
};

// Skips the test when a PostgreSQL case has no server; use in SetUp.
#define SKIP_WITHOUT_SERVER(kind)                                                                                      \
    do {                                                                                                               \
        if ((kind) == StoreKind::Postgres && !testServer())                                                            \
            GTEST_SKIP() << "QUENDO_TEST_POSTGRES is not set: no PostgreSQL server for this case"                      \
                            " (tools/dev.sh test starts one)";                                                         \
    } while (0)

// A child with a new id.
Child testChild(const std::string& name, const std::string& picture = "gat-to");
