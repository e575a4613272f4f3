// SPDX-License-Identifier: GPL-3.0-or-later
// The sound buffer's measures and transformations that every outlet and
// chime relies on.

#include "sound/PcmSound.h"

#include <gtest/gtest.h>

TEST(PcmSound, LevelOfFullScaleSquareAndOfSilence)
{
    // Both an empty buffer and pure silence measure 0.
    EXPECT_DOUBLE_EQ(rmsLevel({8000, {}}), 0.0);
    EXPECT_DOUBLE_EQ(rmsLevel({8000, {0, 0, 0}}), 0.0);
    // -32768 counts as full scale, 1.0, so the level is measured against 32768. Example:
    // 16384/32768 = 0.5.
    EXPECT_NEAR(rmsLevel({8000, {-32768, -32768, -32768, -32768}}), 1.0, 1e-9);
    EXPECT_NEAR(rmsLevel({8000, {16384, -16384}}), 0.5, 1e-9);
}

TEST(PcmSound, ResamplingKeepsDurationAndInterpolates)
{
    const PcmSound ramp{10, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900}};
    // Ten samples at 10 Hz become twenty at 20 Hz, so both last one second.
    const PcmSound doubled = resampled(ramp, 20);
    EXPECT_EQ(doubled.sampleRate, 20);
    ASSERT_EQ(doubled.samples.size(), 20u);
    EXPECT_EQ(doubled.samples[1], 50);   // between 0 and 100
    EXPECT_EQ(doubled.samples[19], 900); // held at the last sample, never past it
    EXPECT_DOUBLE_EQ(doubled.seconds(), ramp.seconds());

    const PcmSound halved = resampled(ramp, 5);
    // At half the rate, every other sample is kept.
    EXPECT_EQ(halved.samples, (std::vector<std::int16_t>{0, 200, 400, 600, 800}));
    EXPECT_TRUE(resampled({10, {}}, 44100).empty());
}

TEST(PcmSound, TrimmingDropsOnlyTheQuietEnds)
{
    const PcmSound sound{8000, {0, 3, -50, 0, 5000, 0, -7000, 20, 0}};
    // The quiet ends 0, 3, -50, 0 and 20, 0 are dropped, while the quiet 0 between two loud
    // samples is kept.
    EXPECT_EQ(trimmedSilence(sound).samples, (std::vector<std::int16_t>{5000, 0, -7000}));
    EXPECT_TRUE(trimmedSilence({8000, {0, 1, -1}}).empty());
    EXPECT_EQ(trimmedSilence(sound).sampleRate, 8000);
}
