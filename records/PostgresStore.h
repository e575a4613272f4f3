// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record on a school's PostgreSQL server, shared by every machine of a
// lab. The connection is made at the first call and made again after the
// server was away; the schema is brought up to date on each new
// connection, so the first machine to start a newer Quendo upgrades it.

#include "records/PostgresConnection.h"
#include "records/SqlRecordStore.h"

#include <memory>

class PostgresStore : public SqlRecordStore {
public:
    // description names the server in messages, without the password file.
    PostgresStore(ConnectionParameters parameters, std::string description);

    std::string description() const override { return description_; }

protected:
    SqlConnection* connection(Access access) override;

private:
    ConnectionParameters parameters_;
    std::string description_;
    std::unique_ptr<PostgresConnection> connection_;
};
