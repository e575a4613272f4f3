// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/VoiceRecording.h"

#include <algorithm>
#include <cmath>

void VoiceRecording::append(const PcmSound& chunk)
{
    // Empty or rateless chunks are dropped before they can set the rate, so the first real chunk
    // fixes it.
    if (chunk.sampleRate <= 0 || chunk.empty())
        return;
    if (!rateSet_) {
        sound_.sampleRate = chunk.sampleRate;
        rateSet_ = true;
    }
    const PcmSound atRate = resampled(chunk, sound_.sampleRate);
    // At 16000 Hz the cap is 160000 samples, so with 159000 already held only 1000 more are taken.
    // The min keeps the subtraction from wrapping.
    const std::size_t room = maxSamples() - std::min(maxSamples(), sound_.samples.size());
    const std::size_t taken = std::min(room, atRate.samples.size());
    sound_.samples.insert(sound_.samples.end(), atRate.samples.begin(), atRate.samples.begin() + taken);
}

bool VoiceRecording::full() const
{
    // Before any chunk the rate is 0, which makes maxSamples() 0, so rateSet_ keeps an empty
    // recording from counting as full.
    return rateSet_ && sound_.samples.size() >= maxSamples();
}

RecordingProblem VoiceRecording::problem() const
{
    // The check is made on the trimmed voice, so a recording of only silence comes out as
    // NothingHeard.
    const PcmSound heard = voice();
    if (heard.empty())
        return RecordingProblem::NothingHeard;
    if (heard.seconds() < kMinSeconds)
        return RecordingProblem::TooShort;
    return RecordingProblem::None;
}

std::size_t VoiceRecording::maxSamples() const
{
    return static_cast<std::size_t>(std::lround(kMaxSeconds * sound_.sampleRate));
}
