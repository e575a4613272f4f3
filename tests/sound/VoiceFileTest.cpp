// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded voice lands beside its word's picture, under the name the game
// looks for, and a failed save or a delete never costs the teacher a voice
// they did not mean to lose.

#include "core/PictureNames.h"
#include "sound/VoiceFile.h"
#include "sound/VoiceRecording.h"
#include "sound/WavFile.h"

#include "FakeCapture.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Builds a ramp that repeats every 2000 samples, sample i being from + (i % 2000) * 7, so
// counting(3, 500) is 500, 507, 514; different starts and lengths give sounds that equality checks
// can tell apart.
PcmSound counting(std::size_t count, int from)
{
    PcmSound sound{44100, {}};
    for (std::size_t i = 0; i < count; ++i)
        sound.samples.push_back(static_cast<std::int16_t>(from + static_cast<int>(i % 2000) * 7));
    return sound;
}

// What the microphone heard, as the recorder collects it.
PcmSound recordThrough(FakeCapture& capture, const std::vector<PcmSound>& heard, const PcmSound& buffered)
{
    VoiceRecording recording;
    // The expected sound in the first test puts this chunk after every heard one, so what the fake
    // still holds when capture stops reaches the recording last.
    capture.lastChunk = buffered;
    capture.start([&](const PcmSound& chunk) { recording.append(chunk); }, [] {});
    for (const PcmSound& chunk : heard)
        capture.hear(chunk);
    capture.stop();
    return recording.voice();
}

} // namespace

TEST(VoiceFile, ARecordedVoiceLandsBesideThePictureAndReadsBackTheSame)
{
    TempFolder folder;
    const std::string picture = folder.write("immagini/gat-to.jpg", "not really a picture");
    FakeCapture capture;
    const PcmSound first = counting(20000, 500);
    const PcmSound second = counting(15000, -3000);
    const PcmSound buffered = counting(3000, 1000);

    // voiceFileFor turns immagini/gat-to.jpg into immagini/gat-to.wav, so the voice is saved in
    // the picture's own folder.
    saveVoiceFile(voiceFileFor(picture), recordThrough(capture, {first, second}, buffered));

    const std::string voice = folder.path() + "immagini/gat-to.wav";
    ASSERT_TRUE(voiceFileExists(voice));
    // Order matters: the heard chunks come in the order they arrived, then the buffered tail.
    PcmSound expected = first;
    expected.samples.insert(expected.samples.end(), second.samples.begin(), second.samples.end());
    expected.samples.insert(expected.samples.end(), buffered.samples.begin(), buffered.samples.end());
    // Decoding the raw bytes with soundFromWav as well as readVoiceFile shows the file is an
    // ordinary WAV. The expected count of two below is the picture and its voice.
    EXPECT_EQ(soundFromWav(readFile(voice)), expected);
    EXPECT_EQ(readVoiceFile(voice), expected);
    // Nothing else is left in the folder, such as a temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() + "immagini"),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(VoiceFile, ANewVoiceReplacesTheOldOne)
{
    TempFolder folder;
    const std::string voice = folder.path() + "ca-sa.wav";
    saveVoiceFile(voice, counting(1000, 1));
    // The second sound is shorter, so matching it exactly shows no tail of the first is left in
    // the file.
    saveVoiceFile(voice, counting(500, 9));
    EXPECT_EQ(readVoiceFile(voice), counting(500, 9));
}

TEST(VoiceFile, AFailedSaveKeepsTheVoiceThatWasThere)
{
    TempFolder folder;
    const std::string voice = folder.path() + "ca-sa.wav";
    saveVoiceFile(voice, counting(100, 1));
    const std::string before = readFile(voice);
    {
        // A second of 16-bit samples is far beyond this limit, so the save must fail; the limit
        // lasts only for this block, so the checks after it run without it.
        const FileSizeLimit diskAlmostFull(1000);
        try {
            saveVoiceFile(voice, counting(44100, 5));
            ADD_FAILURE() << "saved on a full disk";
        } catch (const Exception& e) {
            // rfind from position 0 tests only the start of the message, since the reason after
            // the colon comes from the system.
            EXPECT_EQ(std::string(e.what()).rfind("Cannot write " + voice + ": ", 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(readFile(voice), before);
    // A single entry means the failed save left no partial or temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

TEST(VoiceFile, AFolderThatIsNotThereIsAClearError)
{
    TempFolder folder;
    const std::string voice = folder.path() + "gone/ca-sa.wav";
    try {
        saveVoiceFile(voice, counting(100, 1));
        FAIL() << "saved into a missing folder";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write " + voice + ": No such file or directory");
    }
}

TEST(VoiceFile, DeleteRemovesTheVoiceAndToleratesOneAlreadyGone)
{
    TempFolder folder;
    const std::string voice = folder.path() + "ca-sa.wav";
    saveVoiceFile(voice, counting(100, 1));
    deleteVoiceFile(voice);
    EXPECT_FALSE(voiceFileExists(voice));
    EXPECT_FALSE(std::filesystem::exists(voice));
    // Deleting a voice that is already gone is a second call on the same path and must not throw.
    EXPECT_NO_THROW(deleteVoiceFile(voice));
}

TEST(VoiceFile, AFolderUnderTheVoiceNameIsNeitherAVoiceNorRemoved)
{
    TempFolder folder;
    const std::string voice = folder.makeFolder("ca-sa.wav");
    EXPECT_FALSE(voiceFileExists(voice));
    EXPECT_THROW(deleteVoiceFile(voice), Exception);
    EXPECT_TRUE(std::filesystem::is_directory(voice));
    // A folder fails at opening, not as a malformed WAV.
    EXPECT_THROW(readVoiceFile(voice), EFOpenError);
}

TEST(VoiceFile, ABrokenVoiceFileIsAWavError)
{
    TempFolder folder;
    // Only the start of a WAV header, with none of the chunks that should follow it.
    EXPECT_THROW(readVoiceFile(folder.write("ca-sa.wav", "RIFF....WAVE")), EWavError);
}
