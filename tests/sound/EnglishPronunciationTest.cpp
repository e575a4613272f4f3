// SPDX-License-Identifier: GPL-3.0-or-later
// English words as eSpeak NG's American voice says them: its mnemonics read
// into phonemes with their stress, length and syllables, which the English
// syllable split depends on.

#include "sound/EnglishPronunciation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "name kind stress syllables" for each phoneme, "|" between: K consonant,
// S short, L long, R reduced; ' stressed, . not.
std::string described(const SpokenWord& word)
{
    std::string text;
    for (const SpokenPhoneme& phoneme : word) {
        if (!text.empty())
            text += "|";
        const char* kinds = "KSLR";
        text += phoneme.name + " " + kinds[static_cast<int>(phoneme.kind)] + (phoneme.stressed ? "'" : ".")
            + std::to_string(phoneme.syllables);
    }
    return text;
}

} // namespace

TEST(EnglishPronunciation, ReadsTheVoicesMnemonics)
{
    const struct {
        const char* mnemonics;
        const char* phonemes;
    } cases[] = {
        {"l_'Em_@_n", "l K.0|Em L'1|@ R.1|n K.0"}, // no separator inside: read as one name
        {"l_'E_m_@_n", "l K.0|E S'1|m K.0|@ R.1|n K.0"},
        {"l_'aI@_n", "l K.0|aI@ L'2|n K.0"},                   // lion: a vowel with its schwa
        {"h_'i@_r_oU", "h K.0|i@ L'1|r K.0|oU L.1"},           // hero: the schwa is the r's
        {"k_'I_?_n-", "k K.0|I S'1|? K.0|n- R.1"},             // kitten: a syllabic n
        {"k_r_i:_;_'eI_t", "k K.0|r K.0|i: L.1|eI L'1|t K.0"}, // a boundary mark is no phoneme
        {"r_,E_t_r_oU", "r K.0|E S'1|t K.0|r K.0|oU L.1"},     // secondary stress
        {"p_'e@_r_@_n_t", "p K.0|e@ S'1|r K.0|@ R.1|n K.0|t K.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mnemonics);
        const std::optional<SpokenWord> word = spokenWordFromMnemonics(c.mnemonics);
        ASSERT_TRUE(word);
        EXPECT_EQ(described(*word), c.phonemes);
    }
    EXPECT_FALSE(spokenWordFromMnemonics(""));
    EXPECT_FALSE(spokenWordFromMnemonics(" ; "));
    EXPECT_FALSE(spokenWordFromMnemonics("D_@ k_'a_t")); // two words
}

TEST(EnglishPronunciation, HearsWordsThroughTheVoice)
{
    const std::optional<SpokenWord> lemon = englishPronunciation("lemon");
    ASSERT_TRUE(lemon);
    EXPECT_EQ(heardSyllables(*lemon), 2);
    const auto firstVowel = std::find_if(lemon->begin(), lemon->end(), [](const auto& p) { return p.isVowel(); });
    ASSERT_NE(firstVowel, lemon->end());
    EXPECT_EQ(firstVowel->kind, SpokenPhoneme::Kind::ShortVowel);
    EXPECT_TRUE(firstVowel->stressed);

    const std::optional<SpokenWord> tiger = englishPronunciation("tiger");
    ASSERT_TRUE(tiger);
    EXPECT_EQ(heardSyllables(*tiger), 2);
    EXPECT_EQ(tiger->at(1).kind, SpokenPhoneme::Kind::LongVowel);

    const std::optional<SpokenWord> feet = englishPronunciation("feet");
    ASSERT_TRUE(feet);
    EXPECT_EQ(heardSyllables(*feet), 1);
}
