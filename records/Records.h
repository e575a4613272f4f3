// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record as the window and the word editor use it, whichever store is
// behind it:
//
//     Records records(configuredStore(RecordsEnvironment::fromProcess()));
//     if (records.store().children().empty()) ...   // a fresh install: no "Chi gioca?"
//     auto writer = records.startWriter({...});      // once a child plays
//     GameRecording game(child.id, machineName());
//     writer->record(game.deal(words, "it"));         // from the game's listeners
//
// store() serves the teacher's changes and the reports on the caller's
// thread; a server that does not answer costs up to its connect_timeout
// there. The game's events go through the writer, on a thread of its own,
// with a connection of its own.

#include "records/RecordStore.h"
#include "records/RecordWriter.h"
#include "records/RecordsConfig.h"

#include <memory>

class Records {
public:
    explicit Records(StoreChoice choice);

    const StoreChoice& choice() const { return choice_; }
    bool usesServer() const { return choice_.kind == StoreChoice::Kind::Postgres; }

    // The store, made at the first call; nothing is opened before a call
    // needs it.
    RecordStore& store();
    // A writer with its own connection, and the spool when the record is
    // on a server.
    std::unique_ptr<RecordWriter> startWriter(WriterCallbacks callbacks, WriterTiming timing = {}) const;
    // Events on this machine waiting for the server; 0 for a local record.
    // Throws StoreError when the spool cannot be read.
    std::int64_t eventsWaiting() const;

private:
    StoreChoice choice_;
    std::unique_ptr<RecordStore> store_;
};

// A store of the choice, opening nothing yet.
std::unique_ptr<RecordStore> makeStore(const StoreChoice& choice);

// This machine's name, recorded with each event.
std::string machineName();
