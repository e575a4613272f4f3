// SPDX-License-Identifier: GPL-3.0-or-later
// Syllables through the real eSpeak NG, as the game speaks them: a syllable
// of two vowel letters is one beat on its second vowel and no longer than a
// syllable of one, "spa" is not spelled out, text the rules refuse is read
// as text and never as phonemes, and each language speaks in its own voice.

#include "sound/EspeakSpeech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

constexpr SpeechLanguage kItalian = SpeechLanguage::Italian;

// The colour of a sound's loudest 40 ms, where its stressed vowel is: the
// power in six frequency bands, in bels below the strongest band. Vowels as
// far apart as [a] and [i] differ by several bels in some band.
std::vector<double> loudestVowelColour(const PcmSound& sound)
{
    const auto& s = sound.samples;
    const std::size_t width = static_cast<std::size_t>(sound.sampleRate) * 40 / 1000;
    std::size_t loudest = 0;
    double most = -1.0;
    for (std::size_t at = 0; at + width <= s.size(); at += width / 4) {
        double energy = 0.0;
        for (std::size_t i = at; i < at + width; ++i)
            energy += static_cast<double>(s[i]) * s[i];
        if (energy > most) {
            most = energy;
            loudest = at;
        }
    }
    const double edges[] = {100, 400, 800, 1200, 1800, 2500, 3500};
    std::vector<double> bands(std::size(edges) - 1, 1e-9);
    for (std::size_t bin = 1; bin < width / 2; ++bin) {
        const double hertz = static_cast<double>(bin) * sound.sampleRate / static_cast<double>(width);
        const auto band = std::upper_bound(std::begin(edges), std::end(edges), hertz) - std::begin(edges) - 1;
        if (band < 0 || band >= static_cast<std::ptrdiff_t>(bands.size()))
            continue;
        std::complex<double> sum;
        for (std::size_t i = 0; i < width && loudest + i < s.size(); ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / (width - 1));
            sum += hann * s[loudest + i] * std::polar(1.0, -2 * std::numbers::pi * bin * i / width);
        }
        bands[static_cast<std::size_t>(band)] += std::norm(sum);
    }
    const double strongest = *std::max_element(bands.begin(), bands.end());
    for (double& b : bands)
        b = std::log10(b / strongest);
    return bands;
}

double colourDistance(const PcmSound& a, const PcmSound& b)
{
    const std::vector<double> x = loudestVowelColour(a), y = loudestVowelColour(b);
    double sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += (x[i] - y[i]) * (x[i] - y[i]);
    return std::sqrt(sum);
}

// Whether the sound's stressed vowel is far nearer like's than unlike's.
::testing::AssertionResult stressedLike(const PcmSound& sound, const PcmSound& like, const PcmSound& unlike)
{
    const double near = colourDistance(sound, like), far = colourDistance(sound, unlike);
    if (near * 3 < far)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "distance " << near << " to the vowel it should have, " << far
                                         << " to the other";
}

} // namespace

TEST(SyllableSpeech, TwoVowelLettersAreOneBeatOnTheSecond)
{
    // Read as a word, "chia" was [ki.a]: its loudest beat the [i] of "chi".
    // ie and uo are open, as "pè" and "cò".
    EspeakSpeech speech;
    const struct {
        const char* syllable;
        const char* stressedAs;
        const char* notAs;
    } cases[] = {{"chia", "ca", "chi"}, {"fio", "fo", "fi"},        {"cuo", "c\xC3\xB2", "cu"},
                 {"glia", "la", "gli"}, {"pie", "p\xC3\xA8", "pi"}, {"mie", "m\xC3\xA8", "mi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.syllable);
        EXPECT_TRUE(stressedLike(speech.spokenSyllable(c.syllable, kItalian),
                                 speech.spokenSyllable(c.stressedAs, kItalian),
                                 speech.spokenSyllable(c.notAs, kItalian)));
    }
}

TEST(SyllableSpeech, TwoVowelLettersLastAsOneSyllable)
{
    EspeakSpeech speech;
    // Each against a syllable of one vowel and the same consonant. [ʎ] is a
    // long consonant in Italian, longer than [l], so glia goes against gli.
    const struct {
        const char* glided;
        const char* plain;
    } pairs[] = {{"chia", "ca"}, {"chia", "chi"}, {"fio", "fo"}, {"cuo", "co"}, {"glia", "gli"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.glided) + " against " + pair.plain);
        const double plain = speech.spokenSyllable(pair.plain, kItalian).seconds();
        EXPECT_GT(plain, 0.1);
        EXPECT_LE(speech.spokenSyllable(pair.glided, kItalian).seconds(), 1.3 * plain);
    }
}

TEST(SyllableSpeech, ConsonantsBeforeTheVowelAreNotSpelledOut)
{
    // Read as a word, "spa" was "esse-pi-a", 0.7 s.
    EspeakSpeech speech;
    EXPECT_LE(speech.spokenSyllable("spa", kItalian).seconds(), 1.3 * speech.spokenSyllable("sa", kItalian).seconds());
}

TEST(SyllableSpeech, TextTheRulesRefuseIsReadAsText)
{
    EspeakSpeech speech;
    for (const char* text : {"[[kj'a]]", "ca]] [[S'a", "<speak>ca</speak>", "ca1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(speech.spokenSyllable(text, kItalian), speech.spoken(text, kItalian));
    }
    // Brackets in text open no phoneme input: the letters inside are read
    // one by one, far longer than the syllable they would spell.
    EXPECT_GT(speech.spoken("[[kj'a]]", kItalian).seconds(), 2 * speech.spokenSyllable("chia", kItalian).seconds());
}

TEST(SyllableSpeech, EachLanguageSpeaksInItsOwnVoice)
{
    EspeakSpeech speech;
    const PcmSound italian = speech.spokenSyllable("ca", kItalian);
    for (SpeechLanguage other :
         {SpeechLanguage::English, SpeechLanguage::French, SpeechLanguage::German, SpeechLanguage::Spanish}) {
        SCOPED_TRACE(EspeakSpeech::voiceOf(other));
        const PcmSound syllable = speech.spokenSyllable("ca", other);
        EXPECT_GT(rmsLevel(syllable), 0.02);
        EXPECT_GT(syllable.seconds(), 0.1);
        EXPECT_LT(syllable.seconds(), 0.8);
        // Not the Italian one out of the store.
        EXPECT_NE(syllable, italian);
    }
    // "mine" is [maIn] to the English voice and [mine] to the Italian one,
    // before and after the switch.
    const PcmSound ma = speech.spokenSyllable("ma", kItalian), mi = speech.spokenSyllable("mi", kItalian);
    const PcmSound before = speech.spoken("mine", kItalian);
    EXPECT_TRUE(stressedLike(speech.spoken("mine", SpeechLanguage::English), ma, mi));
    const PcmSound after = EspeakSpeech().spoken("mine", kItalian);
    EXPECT_TRUE(stressedLike(after, mi, ma));
    EXPECT_NEAR(after.seconds(), before.seconds(), 0.05 * before.seconds());
}
