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
#include <string>
#include <vector>

// The microphone could not be opened.
class ECaptureError : public Exception {
public:
    using Exception::Exception;
};

// A microphone the teacher may choose.
struct Microphone {
    std::string id;   // the system's name for it
    std::string name; // as the system describes it to people
    bool operator==(const Microphone&) const = default;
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

    // The microphones there are now.
    virtual std::vector<Microphone> microphones() const = 0;
    // Records from the microphone with this id from the next start on. An
    // empty id, or one that is no longer there, is the system's default input.
    virtual void chooseMicrophone(const std::string& id) = 0;

    // Starts recording; a recording under way is stopped first. Throws
    // ECaptureError when there is no microphone or it cannot be opened.
    virtual void start(ChunkHandler onChunk, FailureHandler onFailure) = 0;

    // Ends the recording. Sound still buffered is delivered before it
    // returns; nothing is delivered after. Harmless when not recording, and
    // allowed from inside a handler.
    virtual void stop() = 0;

    virtual bool recording() const = 0;
};
