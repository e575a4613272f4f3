// SPDX-License-Identifier: GPL-3.0-or-later
// The effects must be heard (not silent, not clipped), stay short enough to
// leave room for the word after them, and differ from one another.

#include "sound/Chimes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(Chimes, EachIsAudibleUnclippedAndOfItsLength)
{
    struct Case {
        const char* name;
        PcmSound sound;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"happy", happyChime(), 0.15, 0.5},
        {"gentle", gentleChime(), 0.2, 0.8},
        {"cheerful", cheerfulChime(), 0.8, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(rmsLevel(c.sound), 0.03);
        EXPECT_GT(c.sound.seconds(), c.minSeconds);
        EXPECT_LT(c.sound.seconds(), c.maxSeconds);
        const auto peak = std::ranges::max(c.sound.samples, {}, [](std::int16_t s) { return std::abs(s); });
        EXPECT_LT(std::abs(peak), 32000);
        // No click at either end.
        EXPECT_LT(std::abs(c.sound.samples.front()), 200);
        EXPECT_LT(std::abs(c.sound.samples.back()), 1000);
    }
}

TEST(Chimes, WrongDropSoundsSofterAndLowerThanRightDrop)
{
    const PcmSound happy = happyChime();
    const PcmSound gentle = gentleChime();
    EXPECT_LT(rmsLevel(gentle), rmsLevel(happy));
    // Lower pitch shows as fewer zero crossings a second.
    auto crossingsPerSecond = [](const PcmSound& s) {
        int crossings = 0;
        for (std::size_t i = 1; i < s.samples.size(); ++i)
            crossings += (s.samples[i - 1] < 0) != (s.samples[i] < 0);
        return crossings / s.seconds();
    };
    EXPECT_LT(crossingsPerSecond(gentle), crossingsPerSecond(happy) / 2);
}
