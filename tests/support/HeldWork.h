// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prefetch's work in advance made as slow as a test needs, with no
// timing: each read of a file (a slow share) and each decode it is given is
// held until the test lets them go; a decode also until the prefetch stops
// it, as the real one stops at its next row. The test waits until the
// workers hold their files.
//
// Held work that nothing lets go goes on by itself after a grace far beyond
// any wait the prefetch may make: something then waited for it (the GUI
// thread, in the faults this guards against), and outwaited() says so
// rather than the test hanging.

#include "core/RegularFile.h"
#include "picture/PictureImage.h"
#include "picture/PicturePrefetch.h"

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <latch>
#include <memory>
#include <mutex>
#include <string>

class HeldWork {
public:
    // The test can wait until this many reads or decodes are held at once.
    explicit HeldWork(std::ptrdiff_t held = 1) : state_(std::make_shared<State>(held)) {}

    ~HeldWork() { release(); }

    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;

    // For PicturePrefetch::setDecode; it may outlive this object.
    PicturePrefetch::Decode decode() const
    {
        return
            [state = state_](const QByteArray& jpeg, const DecodeSettings& settings, const ProgressOptions& progress) {
                state->hold(progress.cancel);
                return decodePicture(jpeg, settings, progress);
            };
    }

    // For PicturePrefetch::setRead; it may outlive this object.
    PicturePrefetch::Read read() const
    {
        return [state = state_](const std::string& path) {
            state->hold(nullptr);
            return readWholeFile(path);
        };
    }

    void waitUntilHeld() const { state_->held.wait(); }

    // Lets everything held, and everything later, go on.
    void release() const
    {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }

    // Decodes the prefetch stopped while they were held.
    int stopped() const { return state_->stopped.load(); }
    // Whether held work ran out of grace: something waited for it.
    bool outwaited() const { return state_->outwaited.load(); }

private:
    static constexpr std::chrono::seconds kGrace{10};
    // How often a held decode looks at its stop, as a row of the real one would.
    static constexpr std::chrono::milliseconds kRow{1};

    struct State {
        explicit State(std::ptrdiff_t count) : held(count), toCount(count) {}

        // A decode gives what stops it; a read has nothing.
        void hold(const std::atomic<bool>* stop)
        {
            const auto graceEnds = std::chrono::steady_clock::now() + kGrace;
            std::unique_lock lock(mutex);
            if (toCount.fetch_sub(1) > 0)
                held.count_down();
            while (!released) {
                if (stop != nullptr && stop->load()) {
                    ++stopped;
                    throw DecodeCancelled{};
                }
                if (std::chrono::steady_clock::now() >= graceEnds) {
                    outwaited = true;
                    return;
                }
                changed.wait_for(lock, kRow);
            }
        }

        std::latch held;
        std::atomic<std::ptrdiff_t> toCount;
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false; // guarded by mutex
        std::atomic<int> stopped = 0;
        std::atomic<bool> outwaited = false;
    };

    std::shared_ptr<State> state_;
};
