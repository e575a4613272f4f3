// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/EnglishPronunciation.h"

#include "sound/EspeakEngine.h"
#include "sound/EspeakSpeech.h"

#include <algorithm>
#include <array>

namespace {

using Kind = SpokenPhoneme::Kind;

constexpr char kPhonemeSeparator = '_';
constexpr char kPrimaryStress = '\'';
constexpr char kSecondaryStress = ',';
// Marks of stress (unstressed, stress as spoken) that carry nothing here.
constexpr std::string_view kOtherStressMarks = "%=";
// A mark between two vowels of one clause, no phoneme.
constexpr std::string_view kVowelBoundary = ";";

// The en-us voice's vowels by length. The "air" vowel e@ counts as short:
// American speech says it as the e of bed before an r (par-ent, ar-e-a).
constexpr std::array<std::string_view, 11> kShortVowels = {"a", "aa", "E", "e", "e@", "I", "0", "O", "O2", "U", "V"};
constexpr std::array<std::string_view, 9> kReducedVowels = {"@", "@-", "@2", "@5", "@L", "3", "I#", "I2", "a#"};
// Heard as a vowel and a schwa: li-on, i-de-a (before an r, as in he-ro,
// the schwa is the r's).
constexpr std::array<std::string_view, 3> kTwoSyllableVowels = {"aI@", "aU@", "i@"};
// Syllabic consonants, which eSpeak writes with a "-" after them: the n of
// kitten. Other consonants with a "-" (r- of terrorism) join syllables.
constexpr std::array<std::string_view, 3> kSyllabicConsonants = {"n-", "m-", "l-"};

template <std::size_t N> bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

Kind kindOf(std::string_view name)
{
    if (isOneOf(name, kShortVowels))
        return Kind::ShortVowel;
    if (isOneOf(name, kReducedVowels) || isOneOf(name, kSyllabicConsonants))
        return Kind::ReducedVowel;
    constexpr std::string_view kVowelStarts = "@3aAeEiIoOuUV0";
    return kVowelStarts.find(name.front()) != std::string_view::npos ? Kind::LongVowel : Kind::Consonant;
}

bool isR(const SpokenPhoneme& phoneme)
{
    return phoneme.name == "r" || phoneme.name == "r-";
}

} // namespace

std::optional<SpokenWord> spokenWordFromMnemonics(std::string_view mnemonics)
{
    const auto first = mnemonics.find_first_not_of(" \t\n");
    const auto last = mnemonics.find_last_not_of(" \t\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    mnemonics = mnemonics.substr(first, last - first + 1);
    if (mnemonics.find_first_of(" \t\n") != std::string_view::npos)
        return std::nullopt;

    SpokenWord word;
    std::size_t from = 0;
    while (from <= mnemonics.size()) {
        auto to = mnemonics.find(kPhonemeSeparator, from);
        if (to == std::string_view::npos)
            to = mnemonics.size();
        std::string_view name = mnemonics.substr(from, to - from);
        from = to + 1;
        bool stressed = false;
        while (!name.empty()
               && (name.front() == kPrimaryStress || name.front() == kSecondaryStress
                   || kOtherStressMarks.find(name.front()) != std::string_view::npos)) {
            stressed = stressed || name.front() == kPrimaryStress || name.front() == kSecondaryStress;
            name.remove_prefix(1);
        }
        if (name.empty() || name == kVowelBoundary)
            continue;
        SpokenPhoneme phoneme{std::string(name), kindOf(name), stressed, 0};
        if (phoneme.isVowel())
            phoneme.syllables = isOneOf(name, kTwoSyllableVowels) ? 2 : 1;
        word.push_back(std::move(phoneme));
    }
    for (std::size_t at = 0; at + 1 < word.size(); ++at)
        if (word[at].name == "i@" && isR(word[at + 1]))
            word[at].syllables = 1;
    if (word.empty())
        return std::nullopt;
    return word;
}

std::optional<SpokenWord> englishPronunciation(std::string_view word)
{
    const std::optional<std::string> mnemonics =
        espeakPhonemes(EspeakSpeech::voiceOf(SpeechLanguage::English), std::string(word));
    if (!mnemonics)
        return std::nullopt;
    return spokenWordFromMnemonics(*mnemonics);
}

int heardSyllables(const SpokenWord& word)
{
    int syllables = 0;
    for (const SpokenPhoneme& phoneme : word)
        syllables += phoneme.syllables;
    return syllables;
}
