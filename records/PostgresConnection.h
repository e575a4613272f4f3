// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection to a PostgreSQL server through libpq, from connection
// parameters (host, port, dbname, user, passfile, ...). The password comes
// from libpq's password file alone; nothing here reads, keeps or writes one.
// A broken connection is opened again at the next statement, so a server
// that was away is used again once it is back.

#include "records/SqlConnection.h"

#include <string>
#include <utility>
#include <vector>

struct pg_conn;

using ConnectionParameters = std::vector<std::pair<std::string, std::string>>;

class PostgresConnection : public SqlConnection {
public:
    // Connects at once. A "dbname" parameter may hold a whole connection
    // string ("host=/tmp dbname=x"), whose settings the others add to.
    // Throws StoreError (Unreachable when the server does not answer).
    explicit PostgresConnection(ConnectionParameters parameters);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlDialect dialect() const override { return SqlDialect::Postgres; }
    std::int64_t execute(const std::string& sql, const SqlParams& params = {}) override;
    void query(const std::string& sql, const SqlParams& params,
               const std::function<void(const SqlRow&)>& onRow) override;
    void transaction(const std::function<void()>& work) override;

private:
    void connect();
    void ensureConnected();

    ConnectionParameters parameters_;
    pg_conn* conn_ = nullptr;
    bool inTransaction_ = false;
};

// The seconds libpq waits for a server that does not answer, unless the
// parameters name another.
inline constexpr const char* kDefaultConnectTimeoutSeconds = "3";
