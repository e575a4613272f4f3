// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Chimes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr int kChimeRate = 44100;
// Ramping in over a few milliseconds keeps each note free of a click.
constexpr double kAttackSeconds = 0.004;
// The second harmonic's share gives the tone its bell colour.
constexpr double kOvertone = 0.25;

struct Note {
    double start; // seconds from the sound's start
    double hertz;
    double length; // seconds until it has died away
    double level;  // peak, 0 ... 1 of full scale
};

// Note frequencies, equal temperament from A4 = 440 Hz.
constexpr double kC4 = 261.63, kE4 = 329.63, kG4 = 392.00;
constexpr double kC5 = 523.25, kE5 = 659.25, kG5 = 783.99;
constexpr double kC6 = 1046.50, kE6 = 1318.51;

PcmSound rendered(std::initializer_list<Note> notes)
{
    double end = 0.0;
    for (const Note& n : notes)
        end = std::max(end, n.start + n.length);
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(end * kChimeRate)), 0.0);
    for (const Note& n : notes) {
        const auto first = static_cast<std::size_t>(n.start * kChimeRate);
        const auto count = static_cast<std::size_t>(n.length * kChimeRate);
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kChimeRate;
            const double attack = std::min(1.0, t / kAttackSeconds);
            // Dies to about 2% of its peak by the note's end.
            const double decay = std::exp(-4.0 * t / n.length);
            const double phase = 2.0 * std::numbers::pi * n.hertz * t;
            const double tone = (std::sin(phase) + kOvertone * std::sin(2.0 * phase)) / (1.0 + kOvertone);
            mix[first + i] += n.level * attack * decay * tone;
        }
    }
    PcmSound sound{kChimeRate, {}};
    sound.samples.reserve(mix.size());
    for (double x : mix)
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0)));
    return sound;
}

} // namespace

// Each is made once, on first use: a drop should not wait for sines.
PcmSound happyChime()
{
    static const PcmSound sound = rendered({{0.00, kC6, 0.16, 0.35}, {0.08, kE6, 0.22, 0.35}});
    return sound;
}

PcmSound gentleChime()
{
    static const PcmSound sound = rendered({{0.00, kE4, 0.30, 0.25}, {0.15, kC4, 0.40, 0.25}});
    return sound;
}

PcmSound cheerfulChime()
{
    static const PcmSound sound = rendered({{0.00, kC5, 0.30, 0.30},
                                            {0.12, kE5, 0.30, 0.30},
                                            {0.24, kG5, 0.30, 0.30},
                                            {0.36, kC6, 0.90, 0.30},
                                            {0.36, kG4, 0.90, 0.15},
                                            {0.36, kE5, 0.90, 0.15}});
    return sound;
}
