// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection to an SQLite file, set up for a record that must survive a
// crash: the write-ahead log, synchronous=FULL (a committed transaction is
// on the disk when the commit returns, also after a power cut), foreign keys
// on, and a busy timeout so a short lock by another program is waited out.
// Statements are prepared once and kept.

#include "records/SqlConnection.h"
#include "records/StoreError.h"

#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

struct SqliteOptions {
    // How long a write waits for another program's lock before it fails.
    int busyTimeoutMs = 5000;
    // A limit on the file's size in pages, to test a full disk; 0 for none.
    long long maxPageCount = 0;
};

enum class SqliteOpen {
    ExistingOnly,
    CreateIfMissing
};

class SqliteConnection : public SqlConnection {
public:
    // Throws StoreError when the file cannot be opened or is no database.
    SqliteConnection(const std::string& path, SqliteOpen open, const SqliteOptions& options = {});
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlDialect dialect() const override { return SqlDialect::Sqlite; }
    std::int64_t execute(const std::string& sql, const SqlParams& params = {}) override;
    void query(const std::string& sql, const SqlParams& params,
               const std::function<void(const SqlRow&)>& onRow) override;
    void transaction(const std::function<void()>& work) override;

    const std::string& path() const { return path_; }

private:
    sqlite3_stmt* prepared(const std::string& sql);
    void bind(sqlite3_stmt* statement, const SqlParams& params);
    [[noreturn]] void fail(int code, const std::string& doing) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    int transactionDepth_ = 0;
};

// The store's failure for an SQLite result code, with a message that names
// the file and says what is wrong in words a teacher can act on.
StoreError sqliteError(int code, const std::string& path, const std::string& detail);
