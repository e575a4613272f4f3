// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PostgresStore.h"

#include "records/RecordSchema.h"

PostgresStore::PostgresStore(ConnectionParameters parameters, std::string description)
    : parameters_(std::move(parameters)), description_(std::move(description))
{
}

SqlConnection* PostgresStore::connection(Access)
{
    // The connection is made and the schema upgraded on the first call, whatever the access. The
    // connection is kept only after the upgrade succeeds, so a failed upgrade is tried again at
    // the next call.
    if (!connection_) {
        auto opened = std::make_unique<PostgresConnection>(parameters_);
        upgradeRecordSchema(*opened);
        connection_ = std::move(opened);
    }
    return connection_.get();
}
