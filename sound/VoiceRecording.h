// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's recording of a word as it comes in from the microphone. It
// keeps at most kMaxSeconds, so a Record left on fills neither memory nor
// the disk, and it judges whether what it holds is worth saving as the
// word's voice: a muted microphone or a click is refused, with its reason.

#include "sound/PcmSound.h"

enum class RecordingProblem {
    None,
    // Silence only, or no sound at all.
    NothingHeard,
    // Some sound, but less than any word takes to say.
    TooShort,
};

class VoiceRecording {
public:
    // Longer than any single word said slowly.
    static constexpr double kMaxSeconds = 10.0;
    // Shorter than the quickest one-syllable word once its silence is cut.
    static constexpr double kMinSeconds = 0.15;

    // Adds a chunk at the end. The first chunk sets the sample rate; a
    // later one at another rate is resampled to it. Sound beyond
    // kMaxSeconds is dropped.
    void append(const PcmSound& chunk);

    // The recording has reached kMaxSeconds and takes no more.
    bool full() const;
    double seconds() const { return sound_.seconds(); }

    RecordingProblem problem() const;

    // What is saved: the recording less its leading and trailing silence,
    // so the word starts as soon as it is played.
    PcmSound voice() const { return trimmedSilence(sound_); }

private:
    std::size_t maxSamples() const;

    PcmSound sound_;
    bool rateSet_ = false;
};
