// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread that writes a game's events, so the window never waits for a
// disk or a network. record() only puts the event in a queue under a short
// lock; the thread takes what has gathered, writes it in one transaction
// and then says which events are written.
//
// When the store fails, the game goes on:
//   - with a server (a spool given), the events go to the spool on this
//     machine and count as written; the thread tries the server again now
//     and then and delivers the spool, oldest first, once it answers;
//   - with a local file (no spool), recording stops: the reason is told
//     once, later events are dropped, and what is already stored stays.
//
// The callbacks run on the writer thread: a window passes them on to its own
// thread (QMetaObject::invokeMethod with a queued connection) and must not
// block in them. A callback must not throw, nor call back into the writer.

#include "records/EventSpool.h"
#include "records/RecordFault.h"
#include "records/RecordStore.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct WriterCallbacks {
    // The event is durable: committed to the store, or to the spool.
    std::function<void(const std::string& eventId)> written;
    // Recording stopped for good (a local file that cannot take a write);
    // told once, with its kind for a window to word and its text for a log.
    std::function<void(const RecordFault& fault)> stopped;
    // The server did not take events, which now wait in the spool; told once
    // each time the server goes away.
    std::function<void(const std::string& reason)> spooling;
    // The number of events waiting in the spool changed.
    std::function<void(std::int64_t waiting)> waitingChanged;
};

struct WriterTiming {
    // The first wait before the server is tried again; it doubles after each
    // failure, up to the longest.
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds longestRetry{30000};
};

class RecordWriter {
public:
    using StoreOpener = std::function<std::unique_ptr<RecordStore>()>;
    using SpoolOpener = std::function<std::unique_ptr<EventSpool>()>;

    // Both openers run on the writer thread, at its first need of them, so
    // a fresh install opens nothing. openSpool is empty for a local file.
    RecordWriter(StoreOpener openStore, SpoolOpener openSpool, WriterCallbacks callbacks, WriterTiming timing = {});
    // Writes what was handed over (to the spool if the server is away), then
    // ends the thread.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Hands an event over; never waits for a write.
    // REQUIRES: event.id, childId and gameId are canonical UUIDs.
    void record(GameRecordEvent event);
    // Blocks until every event handed over before the call is written or
    // dropped; for tests, and for a program about to quit.
    void waitUntilWritten();
    // Events waiting in the spool, as the thread last counted them.
    std::int64_t waitingInSpool() const { return waiting_.load(); }
    // Whether recording stopped for good.
    bool hasStopped() const { return stopped_.load(); }

private:
    void run(std::stop_token stop);
    void write(std::vector<GameRecordEvent>& batch);
    void spool(const std::vector<GameRecordEvent>& batch, const std::string& reason);
    void deliverSpool();
    void stopRecording(const std::exception& error);
    void countWaiting();
    void tell(const std::function<void(const std::string&)>& callback, const std::string& text) const;

    StoreOpener openStore_;
    SpoolOpener openSpool_;
    WriterCallbacks callbacks_;
    WriterTiming timing_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable_any done_;
    std::vector<GameRecordEvent> queue_;
    std::uint64_t handed_ = 0;
    std::uint64_t finished_ = 0;

    // Only the writer thread touches these.
    std::unique_ptr<RecordStore> store_;
    std::unique_ptr<EventSpool> spool_;
    bool serverAway_ = false;
    std::chrono::milliseconds retryWait_{0};
    std::chrono::steady_clock::time_point nextTry_{};

    std::atomic<std::int64_t> waiting_{0};
    std::atomic<bool> stopped_{false};
    std::jthread thread_;
};
