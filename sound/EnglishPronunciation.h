// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word as eSpeak NG's American voice says it, phoneme by phoneme, for
// rules that place a syllable break by ear rather than by spelling: how
// many vowels are heard, which carry stress, and whether each is short (the
// a of cat), long (the a of cake) or reduced (the a of about). Spelling
// alone cannot tell lem-on from ti-ger; the voice's dictionary and rules
// can.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SpokenPhoneme {
    enum class Kind {
        Consonant,
        ShortVowel,
        LongVowel,
        ReducedVowel
    };

    std::string name; // eSpeak's mnemonic: "T", "eI", "@L"
    Kind kind = Kind::Consonant;
    bool stressed = false; // primary or secondary stress
    // The syllables it makes: 2 for a vowel the voice runs together with a
    // schwa ("aI@" of lion, "i@" of idea), 1 for any other vowel or a
    // syllabic n (kitten), 0 for a consonant.
    int syllables = 0;

    bool isVowel() const { return kind != Kind::Consonant; }
};

using SpokenWord = std::vector<SpokenPhoneme>;

// The phonemes of eSpeak's mnemonics with "_" between phonemes
// ("l_'aI@_n"); nullopt for none or more than one word.
std::optional<SpokenWord> spokenWordFromMnemonics(std::string_view mnemonics);

// The word as the en-us voice says it; nullopt when the engine or its voice
// is missing, or when the voice reads it as more than one word.
std::optional<SpokenWord> englishPronunciation(std::string_view word);

// The syllables heard in a word.
int heardSyllables(const SpokenWord& word);
