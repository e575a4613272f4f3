// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/PcmSound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// About -50 dB below full scale: quieter than any voice, louder than the
// dither a synthesizer or a microphone leaves in a pause.
constexpr int kSilenceLevel = 100;

// The level must be strictly above 100 either way; widening to int keeps the abs of -32768 in
// range.
bool audible(std::int16_t sample)
{
    return std::abs(static_cast<int>(sample)) > kSilenceLevel;
}

} // namespace

double PcmSound::seconds() const
{
    // A rate of zero or less gives 0 seconds; 44100 samples at 22050 give 2.0.
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

double rmsLevel(const PcmSound& sound)
{
    if (sound.samples.empty())
        return 0.0;
    double sum = 0.0;
    for (std::int16_t s : sound.samples) {
        // Dividing by 32768 puts -32768 at exactly 1.0.
        const double x = s / 32768.0;
        sum += x * x;
    }
    return std::sqrt(sum / static_cast<double>(sound.samples.size()));
}

PcmSound resampled(const PcmSound& sound, int rate)
{
    // An empty sound, or one already at the rate, keeps its samples unchanged and only takes the
    // new rate.
    if (rate == sound.sampleRate || sound.samples.empty())
        return {rate, sound.samples};
    const std::size_t inCount = sound.samples.size();
    // The count scales with the ratio of the rates: 100 samples from 22050 to 44100 give 200.
    const auto outCount =
        static_cast<std::size_t>(std::llround(static_cast<double>(inCount) * rate / sound.sampleRate));
    PcmSound out{rate, {}};
    out.samples.reserve(outCount);
    const double step = static_cast<double>(sound.sampleRate) / rate;
    for (std::size_t i = 0; i < outCount; ++i) {
        const double at = static_cast<double>(i) * step;
        // At 22050 to 44100 the step is 0.5, so output 3 reads at 1.5 and averages inputs 1 and 2.
        // Near the end, right is clamped, so the last input is blended with itself.
        const auto left = std::min(static_cast<std::size_t>(at), inCount - 1);
        const std::size_t right = std::min(left + 1, inCount - 1);
        const double frac = at - static_cast<double>(left);
        const double value = sound.samples[left] * (1.0 - frac) + sound.samples[right] * frac;
        out.samples.push_back(static_cast<std::int16_t>(std::lround(value)));
    }
    return out;
}

PcmSound trimmedSilence(const PcmSound& sound)
{
    const auto& s = sound.samples;
    std::size_t first = 0;
    while (first < s.size() && !audible(s[first]))
        ++first;
    std::size_t end = s.size();
    // end never passes first, so an all-quiet sound comes out empty.
    while (end > first && !audible(s[end - 1]))
        --end;
    return {sound.sampleRate, std::vector<std::int16_t>(s.begin() + first, s.begin() + end)};
}
