// SPDX-License-Identifier: GPL-3.0-or-later
// What the player hears for each game event, checked through a recording
// outlet and a speech stand-in that remembers the texts it was asked for.

#include "app/FeedbackSounds.h"

#include "ListedSpeech.h"
#include "RecordingOutlet.h"
#include "TestFiles.h"
#include "sound/Chimes.h"
#include "sound/EspeakSpeech.h"
#include "sound/QtAudioOutlet.h"
#include "sound/WavFile.h"

#include <QAudioDevice>
#include <gtest/gtest.h>

namespace {

using Call = RecordingOutlet::Call;

class FeedbackSoundsTest : public ::testing::Test {
protected:
    // Every step comes long after the sounds of the one before.
    FeedbackSoundsTest()
        : sounds(
            outlet, speech, [this](const std::string& word) { return folder.path() + word; },
            [this] { return now += std::chrono::seconds(10); })
    {
    }

    std::chrono::steady_clock::time_point now{};
    TempFolder folder;
    RecordingOutlet outlet;
    ListedSpeech speech;
    FeedbackSounds sounds;
};

} // namespace

TEST_F(FeedbackSoundsTest, EachEventPlaysItsSoundOnce)
{
    sounds.tileTaken(3, "GAT");
    ASSERT_EQ(outlet.entries.size(), 1u);
    EXPECT_EQ(outlet.entries[0].call, Call::Play);
    EXPECT_EQ(outlet.entries[0].sound, ListedSpeech::saidAsSyllable("gat"));

    outlet.entries.clear();
    sounds.wrongDrop(2, 3);
    ASSERT_EQ(outlet.entries.size(), 1u);
    EXPECT_EQ(outlet.entries[0].call, Call::Play);
    EXPECT_EQ(outlet.entries[0].sound, gentleChime());

    outlet.entries.clear();
    sounds.rightDrop(4, 3, "GAT", "GAT-TO.jpg");
    ASSERT_EQ(outlet.entries.size(), 2u);
    EXPECT_EQ(outlet.entries[0].call, Call::Play);
    EXPECT_EQ(outlet.entries[0].sound, happyChime());
    // The word follows the chime rather than cutting it short.
    EXPECT_EQ(outlet.entries[1].call, Call::PlayNext);
    EXPECT_EQ(outlet.entries[1].sound, ListedSpeech::said("gatto"));

    outlet.entries.clear();
    sounds.gameWon();
    ASSERT_EQ(outlet.entries.size(), 1u);
    EXPECT_EQ(outlet.entries[0].call, Call::PlayNext);
    EXPECT_EQ(outlet.entries[0].sound, cheerfulChime());

    // A new deal silences what is still playing, the fanfare above all.
    outlet.entries.clear();
    sounds.dealt();
    ASSERT_EQ(outlet.entries.size(), 1u);
    EXPECT_EQ(outlet.entries[0].call, Call::Stop);
}

TEST_F(FeedbackSoundsTest, SpokenTextIsLowerCaseInAnyEncoding)
{
    sounds.tileTaken(1, "SCIAR");
    sounds.tileTaken(2, "PER");
    sounds.previewShown(1, "PER-CH\xC3\x89.jpg"); // UTF-8 "PERCHÉ"
    sounds.previewShown(2, "CITT\xC0.jpg");       // Windows-1252 "CITTÀ"
    EXPECT_EQ(speech.texts, (std::vector<std::string>{"sciar", "per", "perch\xC3\xA9", "citt\xC3\xA0"}));
}

TEST_F(FeedbackSoundsTest, SyllablesAndWordsAreSpokenInTheLanguageSet)
{
    sounds.tileTaken(1, "CA");
    sounds.setLanguage(SpeechLanguage::Spanish);
    sounds.tileTaken(2, "ME");
    sounds.rightDrop(2, 2, "ME", "ME-SA.jpg");
    EXPECT_EQ(speech.languages,
              (std::vector<SpeechLanguage>{SpeechLanguage::Italian, SpeechLanguage::Spanish, SpeechLanguage::Spanish}));
}

TEST_F(FeedbackSoundsTest, PointingAtARowSpeaksItsWordOnceUntilAnotherRowOrDeal)
{
    sounds.previewShown(1, "CA-SA.jpg");
    sounds.previewShown(1, "CA-SA.jpg");
    sounds.previewShown(1, "CA-SA.jpg");
    sounds.previewShown(2, "ME-LA.jpg");
    sounds.previewShown(1, "CA-SA.jpg");
    EXPECT_EQ(speech.texts, (std::vector<std::string>{"casa", "mela", "casa"}));
    EXPECT_EQ(outlet.entries.size(), 3u);

    // A new deal may put a new word on the same row.
    sounds.dealt();
    sounds.previewShown(1, "LU-NA.jpg");
    EXPECT_EQ(speech.texts.back(), "luna");
    EXPECT_EQ(speech.texts.size(), 4u);
}

TEST_F(FeedbackSoundsTest, RecordedVoiceBesideThePictureIsPreferred)
{
    const PcmSound teacher{44100, {0, 0, 3000, -3000, 2500, 0}};
    folder.write("CA-SA.wav", wavFromSound(teacher));

    sounds.rightDrop(1, 1, "CA", "CA-SA.jpg");
    ASSERT_EQ(outlet.entries.size(), 2u);
    EXPECT_EQ(outlet.entries[1].sound, trimmedSilence(teacher));
    sounds.previewShown(1, "CA-SA.jpg");
    EXPECT_EQ(outlet.entries.back().sound, trimmedSilence(teacher));
    EXPECT_TRUE(speech.texts.empty());

    // Another word without a recording is synthesized.
    sounds.previewShown(2, "ME-LA.jpg");
    EXPECT_EQ(speech.texts, (std::vector<std::string>{"mela"}));
}

TEST_F(FeedbackSoundsTest, UnreadableRecordingFallsBackToSpeech)
{
    folder.write("CA-SA.wav", "not a wav file");
    folder.makeFolder("ME-LA.wav");
    sounds.previewShown(1, "CA-SA.jpg");
    sounds.previewShown(2, "ME-LA.jpg");
    EXPECT_EQ(speech.texts, (std::vector<std::string>{"casa", "mela"}));
    EXPECT_EQ(outlet.entries.back().sound, ListedSpeech::said("mela"));
}

TEST_F(FeedbackSoundsTest, SoundOffSilencesEverythingUntilOnAgain)
{
    EXPECT_TRUE(sounds.soundOn());
    sounds.setSoundOn(false);
    ASSERT_EQ(outlet.entries.size(), 1u);
    EXPECT_EQ(outlet.entries[0].call, Call::Stop); // what was playing stops too
    outlet.entries.clear();

    sounds.dealt();
    sounds.tileTaken(1, "CA");
    sounds.wrongDrop(1, 1);
    sounds.rightDrop(1, 1, "CA", "CA-SA.jpg");
    sounds.previewShown(2, "ME-LA.jpg");
    sounds.gameWon();
    EXPECT_TRUE(outlet.entries.empty());

    sounds.setSoundOn(true);
    sounds.wrongDrop(1, 1);
    ASSERT_EQ(outlet.entries.size(), 1u);
    EXPECT_EQ(outlet.entries[0].sound, gentleChime());
}

TEST(FeedbackSoundsWithRealSpeech, SyllableAndWordAreAudibleItalian)
{
    RecordingOutlet outlet;
    EspeakSpeech speech;
    FeedbackSounds sounds(outlet, speech, [](const std::string&) { return std::string("/nonexistent/x.jpg"); });
    sounds.tileTaken(1, "GAT");
    sounds.rightDrop(1, 1, "GAT", "GAT-TO.jpg");
    ASSERT_EQ(outlet.entries.size(), 3u);
    const PcmSound& syllable = outlet.entries[0].sound;
    const PcmSound& word = outlet.entries[2].sound;
    EXPECT_GT(rmsLevel(syllable), 0.02);
    EXPECT_GT(rmsLevel(word), 0.02);
    EXPECT_GT(syllable.seconds(), 0.1);
    EXPECT_LT(syllable.seconds(), 0.8);
    EXPECT_GT(word.seconds(), syllable.seconds());
    EXPECT_LT(word.seconds(), 1.5);
}

TEST(FeedbackSoundsWithoutDevice, WholeGameOfEventsGoesOnSilently)
{
    QtAudioOutlet outlet{QAudioDevice()};
    EspeakSpeech speech;
    FeedbackSounds sounds(outlet, speech, [](const std::string& word) { return "/nonexistent/" + word; });
    sounds.dealt();
    for (int row = 1; row <= 10; ++row) {
        sounds.previewShown(row, "CA-SA.jpg");
        sounds.tileTaken(row, "CA");
        sounds.wrongDrop(row, row);
        sounds.rightDrop(row, row, "CA", "CA-SA.jpg");
    }
    sounds.gameWon();
    sounds.setSoundOn(false);
    sounds.setSoundOn(true);
    EXPECT_TRUE(sounds.soundOn());
}

// A drop's sound is never cut short by a word spoken on pointing: the word
// follows it, and one word at most waits; once the feedback has played,
// pointing speaks at once again, and a drop still cuts whatever plays.
TEST(FeedbackSoundsInOrder, PointingWaitsForTheFeedbackOfADrop)
{
    RecordingOutlet outlet;
    ListedSpeech speech;
    std::chrono::steady_clock::time_point now{};
    FeedbackSounds sounds(outlet, speech, {}, [&] { return now; });
    auto calls = [&] {
        std::vector<Call> all;
        for (const auto& entry : outlet.entries)
            all.push_back(entry.call);
        return all;
    };

    sounds.wrongDrop(1, 1);
    sounds.previewShown(2, "CA-SA.jpg");
    sounds.previewShown(3, "ME-LA.jpg");
    EXPECT_EQ(calls(), (std::vector<Call>{Call::Play, Call::PlayNext}));
    EXPECT_EQ(outlet.entries[1].sound, ListedSpeech::said("casa"));

    // The chime is over: the row left unsaid speaks at the next pointing.
    now += std::chrono::milliseconds(static_cast<int>(gentleChime().seconds() * 1000) + 1);
    sounds.previewShown(3, "ME-LA.jpg");
    EXPECT_EQ(outlet.entries.back().call, Call::Play);
    EXPECT_EQ(outlet.entries.back().sound, ListedSpeech::said("mela"));

    // A right drop's chime and word, then the fanfare, are all feedback.
    outlet.entries.clear();
    sounds.rightDrop(4, 4, "LU", "LU-NA.jpg");
    sounds.gameWon();
    now += std::chrono::milliseconds(static_cast<int>((happyChime().seconds() + cheerfulChime().seconds()) * 1000));
    sounds.sayWord("CA-SA.jpg");
    EXPECT_EQ(calls(), (std::vector<Call>{Call::Play, Call::PlayNext, Call::PlayNext, Call::PlayNext}));

    // The next drop cuts the word that waited.
    sounds.wrongDrop(5, 5);
    EXPECT_EQ(outlet.entries.back().call, Call::Play);
    EXPECT_EQ(outlet.entries.back().sound, gentleChime());
}

// The pointer that left a row and comes back speaks its word again.
TEST(FeedbackSoundsInOrder, RowLeftSpeaksAgainAtTheNextPointing)
{
    RecordingOutlet outlet;
    ListedSpeech speech;
    FeedbackSounds sounds(outlet, speech, {});
    sounds.previewShown(1, "CA-SA.jpg");
    sounds.previewShown(1, "CA-SA.jpg");
    sounds.rowLeft();
    sounds.previewShown(1, "CA-SA.jpg");
    EXPECT_EQ(speech.texts, (std::vector<std::string>{"casa", "casa"}));
}
