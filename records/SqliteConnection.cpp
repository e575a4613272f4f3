// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SqliteConnection.h"

#include "records/StoreError.h"

#include <sqlite3.h>

#include <cctype>

namespace {

// "$12" as SQLite's "?12": the statements are written with PostgreSQL's
// numbered parameters.
std::string withSqliteParameters(const std::string& sql)
{
    std::string out = sql;
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '$' && std::isdigit(static_cast<unsigned char>(out[i + 1])))
            out[i] = '?';
    return out;
}

} // namespace

StoreError sqliteError(int code, const std::string& path, const std::string& detail)
{
    const std::string what = "The record file " + path;
    // Extended result codes are on (see the constructor), so the low byte gives the primary code:
    // SQLITE_BUSY_SNAPSHOT, 517, masks to 5, SQLITE_BUSY, and reports Busy.
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StoreError(StoreFailure::Corrupt, what + " is damaged (" + detail + ")");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return StoreError(StoreFailure::ReadOnly, what + " cannot be written (" + detail + ")");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreError(StoreFailure::Busy, what + " is locked by another program (" + detail + ")");
    case SQLITE_FULL:
        return StoreError(StoreFailure::Full, what + " cannot grow: the disk is full (" + detail + ")");
    default:
        return StoreError(StoreFailure::Other, what + ": " + detail);
    }
}

SqliteConnection::SqliteConnection(const std::string& path, SqliteOpen open, const SqliteOptions& options) : path_(path)
{
    // NOMUTEX turns off SQLite's own locking, so a connection is for one thread at a time. Without
    // CreateIfMissing a missing file fails to open.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (open == SqliteOpen::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // On failure sqlite3_open_v2 usually still returns a handle, which holds the fuller
        // message and must be closed.
        const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw sqliteError(rc, path, detail);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options.busyTimeoutMs);
    try {
        // Reading the schema first finds a file that is no database before
        // anything is written to it.
        execute("SELECT count(*) FROM sqlite_schema");
        // Opened READWRITE, SQLite falls back to read-only on a file it cannot write; WAL is asked
        // for only when it could write.
        if (!sqlite3_db_readonly(db_, "main"))
            query("PRAGMA journal_mode=WAL", {}, [](const SqlRow&) {});
        execute("PRAGMA synchronous=FULL");
        execute("PRAGMA foreign_keys=ON");
        if (options.maxPageCount > 0)
            query("PRAGMA max_page_count=" + std::to_string(options.maxPageCount), {}, [](const SqlRow&) {});
    } catch (...) {
        for (auto& [sql, statement] : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(db_);
        throw;
    }
}

SqliteConnection::~SqliteConnection()
{
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::fail(int code, const std::string& doing) const
{
    throw sqliteError(code, path_, std::string(sqlite3_errmsg(db_)) + (doing.empty() ? "" : ", " + doing));
}

sqlite3_stmt* SqliteConnection::prepared(const std::string& sql)
{
    // Keyed by the text as written, with $ parameters. Reset and cleared bindings keep a reused
    // statement from carrying over a step or a value, such as a third parameter from a run with
    // three into one with two.
    if (auto found = statements_.find(sql); found != statements_.end()) {
        sqlite3_reset(found->second);
        sqlite3_clear_bindings(found->second);
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    const std::string text = withSqliteParameters(sql);
    const int rc = sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size() + 1), SQLITE_PREPARE_PERSISTENT,
                                      &statement, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, "");
    statements_.emplace(sql, statement);
    return statement;
}

void SqliteConnection::bind(sqlite3_stmt* statement, const SqlParams& params)
{
    for (std::size_t i = 0; i < params.size(); ++i) {
        // params[0] fills SQLite's parameter 1, written $1.
        const int index = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        // int64 binds as an integer, bool as 0 or 1, a string as text SQLite copies
        // (SQLITE_TRANSIENT), any other alternative as NULL.
        if (const auto* n = std::get_if<std::int64_t>(&params[i]))
            rc = sqlite3_bind_int64(statement, index, *n);
        else if (const auto* b = std::get_if<bool>(&params[i]))
            rc = sqlite3_bind_int(statement, index, *b ? 1 : 0);
        else if (const auto* s = std::get_if<std::string>(&params[i]))
            rc = sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(statement, index);
        if (rc != SQLITE_OK)
            fail(rc, "");
    }
}

std::int64_t SqliteConnection::execute(const std::string& sql, const SqlParams& params)
{
    sqlite3_stmt* statement = prepared(sql);
    bind(statement, params);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // Reset before the check, so a failing statement is left idle in the cache when fail() throws.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        fail(rc, "");
    // sqlite3_changes64 counts rows of the latest finished INSERT, UPDATE or DELETE; after other
    // statements it repeats that count.
    return sqlite3_changes64(db_);
}

void SqliteConnection::query(const std::string& sql, const SqlParams& params,
                             const std::function<void(const SqlRow&)>& onRow)
{
    sqlite3_stmt* statement = prepared(sql);
    bind(statement, params);
    const int columns = sqlite3_column_count(statement);
    int rc;
    try {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // NULL gives a null pointer and an empty optional; numbers come back as SQLite's text.
            // sqlite3_column_bytes follows sqlite3_column_text so it measures that text.
            std::vector<std::optional<std::string>> values(columns);
            for (int c = 0; c < columns; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                if (text)
                    values[c].emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
            }
            onRow(SqlRow(std::move(values)));
        }
    } catch (...) {
        // A handler that throws leaves the statement mid-step; the reset readies it for reuse.
        sqlite3_reset(statement);
        throw;
    }
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        fail(rc, "");
}

void SqliteConnection::transaction(const std::function<void()>& work)
{
    // A nested call joins the outer transaction; its failure reaches the outer call, which rolls
    // back all the work.
    if (transactionDepth_ > 0) {
        work();
        return;
    }
    // IMMEDIATE takes the write lock now, so the busy timeout covers the
    // wait for it instead of a failure half-way through the work.
    execute("BEGIN IMMEDIATE");
    ++transactionDepth_;
    try {
        work();
        execute("COMMIT");
        --transactionDepth_;
    } catch (...) {
        // sqlite3_get_autocommit is nonzero when SQLite has already ended the transaction itself.
        // sqlite3_exec keeps a failed ROLLBACK from replacing the exception being rethrown.
        --transactionDepth_;
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
