// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decode in advance made as slow as a test needs, with no timing: each file
// it is given is held until the test lets the decodes go, or until the
// prefetch stops that decode, as the real one stops at its next row. The test
// waits until the workers hold their files.
//
// A held decode that nothing lets go goes on by itself after a grace far
// beyond any wait the prefetch may make: something then waited for it (the
// GUI thread, in the faults this guards against), and outwaited() says so
// rather than the test hanging.

#include "picture/PictureImage.h"
#include "picture/PicturePrefetch.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <latch>
#include <memory>
#include <mutex>
#include <vector>

class HeldDecode {
public:
    // The test can wait until this many decodes are held at once.
    explicit HeldDecode(std::ptrdiff_t held = 1) : state_(std::make_shared<State>(held)) {}

    ~HeldDecode() { release(); }

    HeldDecode(const HeldDecode&) = delete;
    HeldDecode& operator=(const HeldDecode&) = delete;

    // For PicturePrefetch::setDecode; it may outlive this object.
    PicturePrefetch::Decode decode() const
    {
        return
            [state = state_](const QByteArray& jpeg, const DecodeSettings& settings, const ProgressOptions& progress) {
                state->hold(jpeg, progress);
                return decodePicture(jpeg, settings, progress);
            };
    }

    void waitUntilHeld() const { state_->held.wait(); }

    // Lets every held decode, and every later one, go on.
    void release() const
    {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }

    // Whether a decode of these bytes has been held.
    bool held(const QByteArray& jpeg) const
    {
        const std::lock_guard lock(state_->mutex);
        return std::find(state_->seen.begin(), state_->seen.end(), jpeg) != state_->seen.end();
    }
    // Decodes begun, held or not.
    int decodes() const
    {
        const std::lock_guard lock(state_->mutex);
        return static_cast<int>(state_->seen.size());
    }
    // Decodes the prefetch stopped while they were held.
    int stopped() const { return state_->stopped.load(); }
    // Whether a held decode ran out of grace: something waited for it.
    bool outwaited() const { return state_->outwaited.load(); }

private:
    static constexpr std::chrono::seconds kGrace{10};
    // How often a held decode looks at its stop, as a row of the real one would.
    static constexpr std::chrono::milliseconds kRow{1};

    struct State {
        explicit State(std::ptrdiff_t count) : held(count), toCount(count) {}

        void hold(const QByteArray& jpeg, const ProgressOptions& progress)
        {
            const auto graceEnds = std::chrono::steady_clock::now() + kGrace;
            std::unique_lock lock(mutex);
            seen.push_back(jpeg);
            if (toCount.fetch_sub(1) > 0)
                held.count_down();
            while (!released) {
                if (progress.cancel != nullptr && progress.cancel->load()) {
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
        bool released = false;        // guarded by mutex
        std::vector<QByteArray> seen; // guarded by mutex
        std::atomic<int> stopped = 0;
        std::atomic<bool> outwaited = false;
    };

    std::shared_ptr<State> state_;
};
