// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where recorded sound comes from. A capture hands out the microphone's
// sound in chunks of the program's mono 16-bit form while it records, so
// the caller can show the time going by and stop at a length of its
// choosing. Chunks and failures arrive on the thread that called start(),
// from its event loop; only the last chunk may come from inside stop().

#include "core/Exceptions.h"
#include "sound/PcmSound.h"

#include <functional>

// The microphone could not be opened.
class ECaptureError : public Exception {
public:
    using Exception::Exception;
};

class AudioCapture {
public:
    using ChunkHandler = std::function<void(const PcmSound& chunk)>;
    // The microphone stopped delivering (unplugged, taken by the system);
    // the capture has stopped and delivers nothing more.
    using FailureHandler = std::function<void()>;

    virtual ~AudioCapture() = default;

    // Whether there is a microphone to record from, asked afresh each time
    // so a microphone plugged in later is found.
    virtual bool hasMicrophone() const = 0;

    // Starts recording; a recording under way is stopped first. Throws
    // ECaptureError when there is no microphone or it cannot be opened.
    virtual void start(ChunkHandler onChunk, FailureHandler onFailure) = 0;

    // Ends the recording. Sound still buffered is delivered before it
    // returns; nothing is delivered after. Harmless when not recording, and
    // allowed from inside a handler.
    virtual void stop() = 0;

    virtual bool recording() const = 0;
};
