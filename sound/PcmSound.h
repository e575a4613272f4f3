// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound as the program plays it: 16-bit signed mono samples at a sample
// rate. Chimes, speech and recorded voices all become one of these, so an
// outlet plays a single format and a test compares plain numbers.

#include <cstdint>
#include <vector>

struct PcmSound {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    bool empty() const { return samples.empty(); }
    double seconds() const;

    friend bool operator==(const PcmSound&, const PcmSound&) = default;
};

// Root mean square of the samples on a 0 ... 1 scale; 0 for no samples.
double rmsLevel(const PcmSound& sound);

// The sound at another rate, by linear interpolation. REQUIRES: rate > 0.
PcmSound resampled(const PcmSound& sound, int rate);

// The sound less its leading and trailing near-silence, so what a listener
// hears starts with the first sample played.
PcmSound trimmedSilence(const PcmSound& sound);
