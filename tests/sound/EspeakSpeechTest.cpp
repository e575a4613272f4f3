// SPDX-License-Identifier: GPL-3.0-or-later
// Real synthesis with the Italian voice, as the game uses it: syllables and
// words come out as audible speech of a plausible length, and a syllable in
// lower case is read as one sound rather than letter by letter.

#include "sound/EspeakSpeech.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(EspeakSpeech, SyllablesAndWordsAreAudibleSpeech)
{
    EspeakSpeech speech;
    struct Case {
        const char* text;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"ca", 0.1, 0.6}, {"gat", 0.1, 0.8}, {"sciar", 0.1, 0.9}, {"casa", 0.25, 1.2}, {"farfalla", 0.4, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PcmSound sound = speech.spoken(c.text, SpeechLanguage::Italian);
        EXPECT_GT(sound.sampleRate, 8000);
        EXPECT_GT(rmsLevel(sound), 0.02);
        EXPECT_GT(sound.seconds(), c.minSeconds);
        EXPECT_LT(sound.seconds(), c.maxSeconds);
    }
}

TEST(EspeakSpeech, LowerCaseSyllableIsNotSpelledOut)
{
    // Spelled out, "sciar" would be five letter names, well over a second.
    EspeakSpeech speech;
    const PcmSound syllable = speech.spoken("sciar", SpeechLanguage::Italian);
    const PcmSound letters = speech.spoken("s c i a r", SpeechLanguage::Italian);
    EXPECT_LT(syllable.seconds() * 2, letters.seconds());
}

// Words repeat all through a game: each request reaches the engine once and
// comes back unchanged. Text and phonemes of the same letters are different
// requests, and so are two voices.
TEST(EspeakSpeech, SpokenAgainComesFromTheCacheUnchanged)
{
    std::vector<std::string> synthesized;
    EspeakSpeech speech(&EspeakSpeech::voiceOf,
                        [&synthesized](const std::string& voice, const std::string& input, bool phonemeInput) {
                            synthesized.push_back(voice + (phonemeInput ? " phonemes " : " text ") + input);
                            return EspeakSpeech::synthesizedByEngine(voice, input, phonemeInput);
                        });
    EspeakSpeech::prepareInBackground();
    const PcmSound first = speech.spoken("mela", SpeechLanguage::Italian);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(speech.spoken("mela", SpeechLanguage::Italian), first);
    EXPECT_EQ(synthesized, std::vector<std::string>{"it text mela"});

    speech.spoken("mela", SpeechLanguage::French);
    speech.spokenSyllable("ca", SpeechLanguage::Italian);
    speech.spoken("ca", SpeechLanguage::Italian);
    speech.spokenSyllable("ca", SpeechLanguage::Italian);
    speech.spoken("ca", SpeechLanguage::Italian);
    speech.spoken("mela", SpeechLanguage::French);
    ASSERT_EQ(synthesized.size(), 4u);
    EXPECT_EQ(synthesized[1], "fr text mela");
    EXPECT_EQ(synthesized[2].rfind("it phonemes ", 0), 0u) << synthesized[2];
    EXPECT_EQ(synthesized[3], "it text ca");

    EXPECT_TRUE(speech.spoken("", SpeechLanguage::Italian).empty());
}

TEST(EspeakSpeech, UnknownVoiceGivesSilenceNotAnError)
{
    EspeakSpeech speech([](SpeechLanguage) { return "no-such-voice"; });
    EXPECT_TRUE(speech.spoken("casa", SpeechLanguage::Italian).empty());
    // The engine still speaks for a good voice afterwards.
    EXPECT_FALSE(EspeakSpeech().spoken("casa", SpeechLanguage::Italian).empty());
}
