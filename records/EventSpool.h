// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Events kept on this machine while the school's server is away, in an
// SQLite file of their own. An event leaves the spool only after the server
// has committed it; were the program to stop between the two, the event is
// delivered again and the server, which knows its id, keeps it once.

#include "records/RecordEvent.h"
#include "records/SqliteConnection.h"

#include <memory>
#include <string>
#include <vector>

class EventSpool {
public:
    explicit EventSpool(std::string path);

    // Keeps the events, durably, in one transaction. Throws StoreError.
    void put(const std::vector<GameRecordEvent>& events);
    // The oldest events waiting, at most limit of them.
    std::vector<GameRecordEvent> oldest(int limit);
    // Forgets events the server has committed.
    void remove(const std::vector<GameRecordEvent>& events);
    // How many events wait; 0 when there is no spool file.
    std::int64_t count();

    const std::string& path() const { return path_; }

private:
    SqliteConnection* open(bool create);

    std::string path_;
    std::unique_ptr<SqliteConnection> connection_;
};
