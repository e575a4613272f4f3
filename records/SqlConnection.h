// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The little the stores need of a database connection, the same over
// SQLite and PostgreSQL: run a statement with parameters, read its rows,
// group statements in a transaction. Statements are written once for both
// and number their parameters $1, $2, ... as PostgreSQL does; the SQLite
// connection reads them as its ?1, ?2, ....
//
// Every failure is a StoreError saying what kind of failure it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using SqlValue = std::variant<std::nullptr_t, std::int64_t, bool, std::string>;
using SqlParams = std::vector<SqlValue>;

// One row of a result, its columns as text as PostgreSQL sends them (a
// number in decimal, a boolean as "t" or "f"; SQLite's as "1" or "0").
class SqlRow {
public:
    explicit SqlRow(std::vector<std::optional<std::string>> columns) : columns_(std::move(columns)) {}
    bool isNull(int column) const { return !columns_.at(column).has_value(); }
    // Empty text for NULL.
    const std::string& text(int column) const;
    // 0 for NULL.
    std::int64_t integer(int column) const;
    // false for NULL.
    bool boolean(int column) const;

private:
    std::vector<std::optional<std::string>> columns_;
};

enum class SqlDialect {
    Sqlite,
    Postgres
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual SqlDialect dialect() const = 0;
    // Runs a statement; returns the number of rows it changed.
    virtual std::int64_t execute(const std::string& sql, const SqlParams& params = {}) = 0;
    // Runs a query and hands each row to onRow as it arrives.
    virtual void query(const std::string& sql, const SqlParams& params,
                       const std::function<void(const SqlRow&)>& onRow) = 0;
    // Runs work in one transaction that takes the write lock at once, and
    // commits it; any exception rolls it back and goes on to the caller.
    // A transaction the server gave up for a conflict with another one is
    // run again, so work must only touch the database.
    virtual void transaction(const std::function<void()>& work) = 0;
};
