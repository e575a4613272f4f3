// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordWriter.h"

#include "records/StoreError.h"
#include "records/Uuid.h"

#include <stdexcept>

namespace {

// Spooled events go to the server in transactions of this many.
constexpr int kDeliveryBatch = 500;

} // namespace

// thread_ is the last member declared, so it is built after every member run() reads. retryWait_
// starts at the first retry, so a spool found full at start backs off from there.
RecordWriter::RecordWriter(StoreOpener openStore, SpoolOpener openSpool, WriterCallbacks callbacks, WriterTiming timing)
    : openStore_(std::move(openStore)), openSpool_(std::move(openSpool)), callbacks_(std::move(callbacks)),
      timing_(timing), retryWait_(timing.firstRetry), thread_([this](std::stop_token stop) { run(stop); })
{
}

// Once a stop is asked, run() still writes what is queued before it returns. thread_ is declared
// last, so it is destroyed first, and the jthread's join ends the thread before the members it
// uses go.
RecordWriter::~RecordWriter()
{
    thread_.request_stop();
    wake_.notify_all();
}

void RecordWriter::record(GameRecordEvent event)
{
    // Checked before the lock, so a rejected event neither enters the queue nor counts in handed_.
    if (!isCanonicalUuid(event.id) || !isCanonicalUuid(event.childId) || !isCanonicalUuid(event.gameId))
        throw std::invalid_argument("A game event needs UUIDs for itself, its child and its game");
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(event));
        // handed_ and finished_ count events, not batches, and waitUntilWritten compares them.
        ++handed_;
    }
    wake_.notify_one();
}

void RecordWriter::waitUntilWritten()
{
    std::unique_lock lock(mutex_);
    // Only events handed over up to now are waited for. For example, with handed_ at 7 the call
    // returns once finished_ reaches 7, even if more events arrive meanwhile. Dropped events count
    // too, since run() adds every batch to finished_ whatever write() did with it.
    const std::uint64_t target = handed_;
    done_.wait(lock, [&] { return finished_ >= target; });
}

void RecordWriter::run(std::stop_token stop)
{
    if (openSpool_) {
        // Events an earlier run left in the spool go first. A spool that
        // cannot be read is left out: the events then go to the server alone.
        try {
            spool_ = openSpool_();
            countWaiting();
            // A spool that still holds events means the server is treated as away. nextTry_ set to
            // now makes the first pass deliver them at once.
            serverAway_ = waiting_.load() > 0;
            nextTry_ = std::chrono::steady_clock::now();
        } catch (const std::exception&) {
            spool_.reset();
        }
    }
    std::vector<GameRecordEvent> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            const auto ready = [&] { return !queue_.empty(); };
            // While the server is away, the wait also ends at nextTry_ with the queue empty, so
            // delivery is retried even when no events come. The stop token ends either wait.
            if (serverAway_)
                wake_.wait_until(lock, stop, nextTry_, ready);
            else
                wake_.wait(lock, stop, ready);
            // Swapping takes the whole queue and leaves queue_ empty with batch's cleared buffer,
            // so record() is held back only for the swap.
            batch.swap(queue_);
        }
        // Delivery runs before the new batch is written. If it empties the spool, serverAway_ goes
        // false and the batch goes straight to the store behind the older events; if not, the
        // batch joins the spool behind them.
        if (serverAway_ && std::chrono::steady_clock::now() >= nextTry_)
            deliverSpool();
        if (!batch.empty()) {
            write(batch);
            {
                std::lock_guard lock(mutex_);
                finished_ += batch.size();
            }
            done_.notify_all();
            batch.clear();
        }
        // The loop ends only on a stop with nothing queued, so events recorded before destruction
        // are still written.
        if (stop.stop_requested()) {
            std::lock_guard lock(mutex_);
            if (queue_.empty())
                return;
        }
    }
}

void RecordWriter::write(std::vector<GameRecordEvent>& batch)
{
    // After a stop for good, batches are dropped without a written callback, yet run() still
    // counts them as finished.
    if (stopped_.load())
        return;
    if (serverAway_) {
        // Behind the spooled events: the server hears them in order.
        spool(batch, {});
        return;
    }
    try {
        if (!store_)
            store_ = openStore_();
        store_->append(batch);
    } catch (const StoreError& error) {
        // A StoreError with a spool sends the batch there and marks the server away; without a
        // spool it ends recording.
        if (spool_)
            spool(batch, error.what());
        else
            stopRecording(error);
        return;
    } catch (const std::exception& error) {
        // Out of memory and the like: the thread must live on for the game.
        stopRecording(error);
        return;
    }
    // written is told only after a successful append, once per event in batch order.
    if (callbacks_.written)
        for (const GameRecordEvent& event : batch)
            callbacks_.written(event.id);
}

void RecordWriter::spool(const std::vector<GameRecordEvent>& batch, const std::string& reason)
{
    try {
        spool_->put(batch);
    } catch (const std::exception& error) {
        stopRecording(error);
        return;
    }
    // Only the first spooling after the server was reachable resets the backoff and tells
    // spooling; later batches just join the spool. The empty reason from write()'s away path is
    // never told, because serverAway_ is already true then.
    if (!serverAway_) {
        serverAway_ = true;
        retryWait_ = timing_.firstRetry;
        nextTry_ = std::chrono::steady_clock::now() + retryWait_;
        tell(callbacks_.spooling, reason);
    }
    countWaiting();
    if (callbacks_.written)
        for (const GameRecordEvent& event : batch)
            callbacks_.written(event.id);
}

void RecordWriter::deliverSpool()
{
    try {
        if (!store_)
            store_ = openStore_();
        for (;;) {
            // Up to 500 events at a time, oldest first; the loop drains the spool chunk by chunk
            // until oldest() comes back empty.
            const std::vector<GameRecordEvent> events = spool_->oldest(kDeliveryBatch);
            if (events.empty())
                break;
            store_->append(events);
            // Only now: a stop before this line delivers them again, and the
            // server keeps each once by its id.
            spool_->remove(events);
            countWaiting();
        }
        // Reached only once the spool is empty.
        serverAway_ = false;
        retryWait_ = timing_.firstRetry;
    } catch (const StoreError&) {
        // With the default timing, the wait set by spool() grows from 1000 ms to 2000, 4000, 8000,
        // 16000, then stays at 30000 ms. Chunks already delivered stay removed from the spool.
        retryWait_ = std::min(retryWait_ * 2, timing_.longestRetry);
        nextTry_ = std::chrono::steady_clock::now() + retryWait_;
    } catch (const std::exception& error) {
        // Any other failure ends recording, and stopRecording also clears serverAway_.
        stopRecording(error);
    }
}

void RecordWriter::stopRecording(const std::exception& error)
{
    // exchange makes the stop and its callback happen once, however many failures follow.
    if (stopped_.exchange(true))
        return;
    // Clearing serverAway_ ends the timed retries in run().
    serverAway_ = false;
    if (callbacks_.stopped)
        callbacks_.stopped(RecordFault::of(error));
}

void RecordWriter::countWaiting()
{
    std::int64_t waiting = 0;
    try {
        // Without a spool the count is 0; a StoreError while counting keeps the last count.
        waiting = spool_ ? spool_->count() : 0;
    } catch (const StoreError&) {
        return;
    }
    // waitingChanged fires only when the count differs from the one stored before.
    if (waiting_.exchange(waiting) != waiting && callbacks_.waitingChanged)
        callbacks_.waitingChanged(waiting);
}

void RecordWriter::tell(const std::function<void(const std::string&)>& callback, const std::string& text) const
{
    if (callback)
        callback(text);
}
