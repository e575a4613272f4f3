// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A microphone under the test's control: the test says whether there is
// one, hands out the chunks it "hears", and can make it fail. It keeps the
// real capture's order: recording() is false while stop() hands out the
// last chunk.

#include "sound/AudioCapture.h"

#include <utility>

class FakeCapture : public AudioCapture {
public:
    bool microphone = true;
    // start() throws as a microphone taken by another program does.
    bool refuseToOpen = false;
    // Handed out from inside stop(), as sound still buffered is.
    PcmSound lastChunk;
    int starts = 0;
    // The microphones it lists, and the one chosen ("" for the default).
    std::vector<Microphone> inputs;
    std::string chosen;

    bool hasMicrophone() const override { return microphone; }
    std::vector<Microphone> microphones() const override { return microphone ? inputs : std::vector<Microphone>{}; }
    void chooseMicrophone(const std::string& id) override { chosen = id; }

    void start(ChunkHandler onChunk, FailureHandler onFailure) override
    {
        stop();
        if (!microphone || refuseToOpen)
            throw ECaptureError("The microphone could not be opened.");
        ++starts;
        onChunk_ = std::move(onChunk);
        onFailure_ = std::move(onFailure);
        recording_ = true;
    }

    void stop() override
    {
        if (!recording_)
            return;
        recording_ = false;
        const ChunkHandler handler = onChunk_;
        if (!lastChunk.empty())
            handler(std::exchange(lastChunk, {}));
        onChunk_ = nullptr;
        onFailure_ = nullptr;
    }

    bool recording() const override { return recording_; }

    // The microphone hears a chunk.
    void hear(const PcmSound& chunk)
    {
        if (!recording_)
            return;
        // A copy: the handler may stop the capture, which clears it.
        const ChunkHandler handler = onChunk_;
        handler(chunk);
    }

    // The microphone is unplugged.
    void fail()
    {
        if (!recording_)
            return;
        recording_ = false;
        const FailureHandler failed = std::exchange(onFailure_, nullptr);
        onChunk_ = nullptr;
        failed();
    }

private:
    ChunkHandler onChunk_;
    FailureHandler onFailure_;
    bool recording_ = false;
};
