// SPDX-License-Identifier: GPL-3.0-or-later
// The recording a teacher makes of a word: capped, so a Record left on
// cannot grow without end, and judged before it replaces a voice, so a
// muted microphone does not silently wipe out a good recording.

#include "sound/VoiceRecording.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRate = 44100;

// Samples run 40, -30, -30 over and over, loud enough not to be all zero but quiet enough to count
// as no voice.
PcmSound silence(double seconds, int rate = kRate)
{
    // Dither and hum as a quiet microphone leaves them.
    PcmSound sound{rate, {}};
    for (long i = 0; i < static_cast<long>(seconds * rate); ++i)
        sound.samples.push_back(static_cast<std::int16_t>(i % 3 == 0 ? 40 : -30));
    return sound;
}

// Alternates between +8000 and -8000 every sample, far louder than silence.
PcmSound tone(double seconds, int rate = kRate)
{
    PcmSound sound{rate, {}};
    for (long i = 0; i < static_cast<long>(seconds * rate); ++i)
        sound.samples.push_back(static_cast<std::int16_t>(i % 2 == 0 ? 8000 : -8000));
    return sound;
}

} // namespace

TEST(VoiceRecording, StopsTakingSoundAtTheCap)
{
    VoiceRecording recording;
    const PcmSound second = tone(1.0);
    // Nine seconds stay under the cap; after twelve the recording is full and holds exactly
    // kMaxSeconds, so sound past the cap is not kept.
    for (int i = 0; i < 9; ++i)
        recording.append(second);
    EXPECT_FALSE(recording.full());
    recording.append(second);
    recording.append(second);
    recording.append(second);
    EXPECT_TRUE(recording.full());
    EXPECT_DOUBLE_EQ(recording.seconds(), VoiceRecording::kMaxSeconds);
    // A full recording is not a problem in itself.
    EXPECT_EQ(recording.problem(), RecordingProblem::None);
}

TEST(VoiceRecording, JudgesWhatWasHeard)
{
    const struct {
        const char* what;
        std::vector<PcmSound> chunks;
        RecordingProblem expected;
    } cases[] = {
        {"no chunk at all", {}, RecordingProblem::NothingHeard},
        {"an empty chunk", {PcmSound{kRate, {}}}, RecordingProblem::NothingHeard},
        {"a muted microphone", {silence(3.0)}, RecordingProblem::NothingHeard},
        {"a click amid silence", {silence(1.0), tone(0.05), silence(1.0)}, RecordingProblem::TooShort},
        {"a word amid silence", {silence(1.0), tone(0.4), silence(1.0)}, RecordingProblem::None},
        {"a word at the very start", {tone(VoiceRecording::kMinSeconds)}, RecordingProblem::None},
    };
    for (const auto& c : cases) {
        VoiceRecording recording;
        for (const PcmSound& chunk : c.chunks)
            recording.append(chunk);
        EXPECT_EQ(recording.problem(), c.expected) << c.what;
    }
}

TEST(VoiceRecording, TheVoiceIsTheWordWithoutTheSilenceAround)
{
    VoiceRecording recording;
    recording.append(silence(0.5));
    const PcmSound word = tone(0.3);
    recording.append(word);
    recording.append(silence(0.5));
    // The trimmed voice equals the word to the sample, with none of the 40/-30 dither left on
    // either side.
    EXPECT_EQ(recording.voice(), word);
}

TEST(VoiceRecording, AChunkAtAnotherRateJoinsAtTheFirstRate)
{
    VoiceRecording recording;
    recording.append(tone(1.0, 48000));
    recording.append(tone(1.0, 16000));
    const PcmSound voice = recording.voice();
    EXPECT_EQ(voice.sampleRate, 48000);
    // The 16 kHz second keeps its length and not its sample count; 16000 samples read at 48 kHz
    // would last only a third of a second.
    EXPECT_NEAR(voice.seconds(), 2.0, 0.001);
}
