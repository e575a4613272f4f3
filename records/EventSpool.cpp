// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/EventSpool.h"

#include "core/Platform.h"
#include "records/EventCodec.h"
#include "records/SqliteStore.h"
#include "records/StoreError.h"

// The path is only kept here; nothing touches the disk until the first call that needs the spool.
EventSpool::EventSpool(std::string path) : path_(std::move(path))
{
}

// Opens the spool at most once per object and reuses that connection afterwards. With create
// false, a missing file gives nullptr, so reading, removing or counting never makes an empty
// spool. The table is created on every first open, so a file that lacks it still works.
SqliteConnection* EventSpool::open(bool create)
{
    if (connection_)
        return connection_.get();
    const bool exists = pathExists(path_);
    if (!exists && !create)
        return nullptr;
    if (!exists)
        makeRecordFile(path_);
    auto opened = std::make_unique<SqliteConnection>(path_, SqliteOpen::CreateIfMissing);
    opened->execute("CREATE TABLE IF NOT EXISTS spooled_events ("
                    " id TEXT PRIMARY KEY, at_ms INTEGER NOT NULL, event TEXT NOT NULL)");
    connection_ = std::move(opened);
    return connection_.get();
}

void EventSpool::put(const std::vector<GameRecordEvent>& events)
{
    // The dereference relies on open(true) always making the file and returning a connection, or
    // throwing.
    SqliteConnection& db = *open(true);
    // All events go in together or none do, so a failure part-way leaves no half-spooled batch.
    db.transaction([&] {
        for (const GameRecordEvent& event : events)
            db.execute("INSERT INTO spooled_events (id, at_ms, event) VALUES ($1, $2, $3) ON CONFLICT (id) DO NOTHING",
                       {event.id, event.atMs, encodeEvent(event)});
    });
}

std::vector<GameRecordEvent> EventSpool::oldest(int limit)
{
    std::vector<GameRecordEvent> events;
    SqliteConnection* db = open(false);
    if (!db)
        return events;
    std::vector<std::string> damaged;
    // Ordering by at_ms and then id gives events from the same millisecond a fixed order, so
    // repeated calls return the same batch until it is removed.
    db->query("SELECT id, event FROM spooled_events ORDER BY at_ms, id LIMIT $1", {std::int64_t{limit}},
              [&](const SqlRow& row) {
                  // A row that decodeEvent rejects is noted by id and left out, instead of failing
                  // the whole batch.
                  try {
                      events.push_back(decodeEvent(row.text(1)));
                  } catch (const StoreError&) {
                      damaged.push_back(row.text(0));
                  }
              });
    // An event that cannot be read can never be delivered; kept, it would
    // hold up every event behind it.
    if (!damaged.empty())
        db->transaction([&] {
            for (const std::string& id : damaged)
                db->execute("DELETE FROM spooled_events WHERE id = $1", {id});
        });
    return events;
}

// Deletes by id only; ids not in the spool change nothing, and with no spool file there is nothing
// to do.
void EventSpool::remove(const std::vector<GameRecordEvent>& events)
{
    SqliteConnection* db = open(false);
    if (!db)
        return;
    db->transaction([&] {
        for (const GameRecordEvent& event : events)
            db->execute("DELETE FROM spooled_events WHERE id = $1", {event.id});
    });
}

std::int64_t EventSpool::count()
{
    std::int64_t n = 0;
    // No spool file leaves n at 0 without creating one.
    if (SqliteConnection* db = open(false))
        db->query("SELECT count(*) FROM spooled_events", {}, [&](const SqlRow& row) { n = row.integer(0); });
    return n;
}
