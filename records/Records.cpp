// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Records.h"

#include "records/PostgresStore.h"
#include "records/SqliteStore.h"

#include <limits.h>
#include <unistd.h>

namespace {

std::string serverDescription(const StoreChoice& choice)
{
    std::string dbname, host;
    for (const auto& [key, value] : choice.server) {
        if (key == "dbname")
            dbname = value;
        else if (key == "host")
            host = value;
    }
    return "PostgreSQL database " + dbname + " on " + host + " (" + choice.settingsFile + ")";
}

} // namespace

std::unique_ptr<RecordStore> makeStore(const StoreChoice& choice)
{
    if (choice.kind == StoreChoice::Kind::Postgres)
        return std::make_unique<PostgresStore>(choice.server, serverDescription(choice));
    return std::make_unique<SqliteStore>(choice.sqlitePath);
}

std::string machineName()
{
    // The buffer is zeroed and gethostname gets one byte less than its size, so the name stays
    // NUL-terminated even when cut short.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return "unknown";
    return name;
}

Records::Records(StoreChoice choice) : choice_(std::move(choice))
{
}

RecordStore& Records::store()
{
    if (!store_)
        store_ = makeStore(choice_);
    return *store_;
}

std::unique_ptr<RecordWriter> Records::startWriter(WriterCallbacks callbacks, WriterTiming timing) const
{
    RecordWriter::SpoolOpener openSpool;
    // A spool only for a server with a spool path; otherwise the opener stays empty, and a store
    // failure stops recording.
    if (usesServer() && !choice_.spoolPath.empty())
        openSpool = [path = choice_.spoolPath] { return std::make_unique<EventSpool>(path); };
    // The opener holds its own copy of the choice, so the writer's store is made apart from store_
    // and outlives this object if need be.
    return std::make_unique<RecordWriter>([choice = choice_] { return makeStore(choice); }, openSpool,
                                          std::move(callbacks), timing);
}

std::int64_t Records::eventsWaiting() const
{
    if (!usesServer() || choice_.spoolPath.empty())
        return 0;
    // A fresh spool is opened for each call.
    return EventSpool(choice_.spoolPath).count();
}
