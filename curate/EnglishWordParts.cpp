// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/EnglishWordParts.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// A consonant without the voice's marks for how it is said in place: the
// t of toast, the flapped t of toasty and the glottal stop of wheaten are
// one consonant.
std::string_view consonantOf(const SpokenPhoneme& phoneme)
{
    std::string_view name = phoneme.name;
    if (name == "?")
        return "t";
    while (name.size() > 1 && (name.back() == '#' || name.back() == '2' || name.back() == '-'))
        name.remove_suffix(1);
    return name;
}

bool sameConsonant(const SpokenPhoneme& a, const SpokenPhoneme& b)
{
    // The voice says the s of sales as z alone and as s in salespeople.
    const auto voiceless = [](std::string_view consonant) {
        return consonant == "z" ? std::string_view("s") : consonant;
    };
    return !a.isVowel() && !b.isVowel() && voiceless(consonantOf(a)) == voiceless(consonantOf(b));
}

// The same vowel, or two reduced ones: the voice writes the schwa of a word
// after another as it falls there (the a# of ability is the @ of
// port-a-bil-i-ty).
bool sameVowel(const SpokenPhoneme& a, const SpokenPhoneme& b)
{
    using Kind = SpokenPhoneme::Kind;
    return a.name == b.name || (a.kind == Kind::ReducedVowel && b.kind == Kind::ReducedVowel);
}

// The same vowel: the voice writes the vowel of thorn O@ alone and o@ in
// thorny, one sound in American speech.
bool sameStressedVowel(const SpokenPhoneme& a, const SpokenPhoneme& b)
{
    const auto merged = [](std::string_view vowel) { return vowel == "O@" ? std::string_view("o@") : vowel; };
    return merged(a.name) == merged(b.name);
}

// The part, a syllable on its own, heard at the start of the whole: its
// consonants, and its vowel the same and stressed there.
bool heardAtStart(const SpokenWord& part, const SpokenWord& whole)
{
    if (part.size() >= whole.size() || heardSyllables(part) != 1)
        return false;
    for (std::size_t at = 0; at < part.size(); ++at) {
        const SpokenPhoneme& mine = part[at];
        const SpokenPhoneme& heard = whole[at];
        if (mine.isVowel() ? !sameStressedVowel(mine, heard) || !heard.stressed : !sameConsonant(mine, heard))
            return false;
    }
    return true;
}

// The part heard at the end of the whole, from from on, sound for sound.
// A reduced vowel may stand for another there.
bool heardAtEnd(const SpokenWord& part, const SpokenWord& whole, std::size_t from)
{
    if (from + part.size() != whole.size())
        return false;
    for (std::size_t at = 0; at < part.size(); ++at) {
        const SpokenPhoneme& mine = part[at];
        const SpokenPhoneme& heard = whole[from + at];
        if (mine.isVowel() ? !sameVowel(mine, heard) : !sameConsonant(mine, heard))
            return false;
    }
    return true;
}

bool holdsVowelLetter(std::string_view text)
{
    return text.find_first_of("aeiouy") != std::string_view::npos;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A double consonant parts (gras-sy, bel-ly), as the dictionary divides it
// whether or not the word is made of a word and an ending.
bool endsInDoubleConsonant(std::string_view word)
{
    const std::size_t n = word.size();
    return n >= 2 && word[n - 1] == word[n - 2] && !holdsVowelLetter(word.substr(n - 1));
}

constexpr std::size_t kShortestFirst = 3;
// Two letters would find wind-ow in window and band-it in bandit; but up
// ends many nouns made of a verb and a particle (grown-up, set-up).
constexpr std::size_t kShortestSecond = 3;
constexpr std::string_view kParticle = "up";

// Whether word splits at cut into two words of the list, both heard in the
// whole, the first as a syllable on its own.
bool splitsIntoWordsAt(std::string_view word, std::size_t cut, const SpokenWord& whole, const EnglishWordList& words,
                       const EnglishEar& ear)
{
    const std::string_view first = word.substr(0, cut);
    const std::string_view second = word.substr(cut);
    if (second.size() < kShortestSecond && second != kParticle)
        return false;
    if (isContinuationByte(word[cut]) || !holdsVowelLetter(first) || !holdsVowelLetter(second) || !words.contains(first)
        || !words.contains(second))
        return false;
    const std::optional<SpokenWord> firstHeard = ear(first);
    if (!firstHeard || !heardAtStart(*firstHeard, whole))
        return false;
    const std::optional<SpokenWord> secondHeard = ear(second);
    return secondHeard && heardAtEnd(*secondHeard, whole, firstHeard->size());
}

std::optional<std::size_t> firstWordOfCompound(std::string_view word, const SpokenWord& whole,
                                               const EnglishWordList& words, const EnglishEar& ear)
{
    if (word.size() < kShortestFirst + kParticle.size())
        return std::nullopt;
    for (std::size_t cut = word.size() - kParticle.size(); cut >= kShortestFirst; --cut) {
        if (!splitsIntoWordsAt(word, cut, whole, words, ear))
            continue;
        // An s between two words goes with the second where both ways make
        // words: back-space, sun-spot, lip-stick, not backs-pace.
        const bool sBetween = word[cut - 1] == 's' && cut - 1 >= kShortestFirst;
        if (sBetween && splitsIntoWordsAt(word, cut - 1, whole, words, ear))
            return cut - 1;
        return cut;
    }
    return std::nullopt;
}

// Whether base, a word, is heard at the start of the whole.
bool baseHeardAtStart(std::string_view base, const SpokenWord& whole, const EnglishWordList& words,
                      const EnglishEar& ear)
{
    if (!words.contains(base))
        return false;
    const std::optional<SpokenWord> baseHeard = ear(base);
    return baseHeard && heardAtStart(*baseHeard, whole);
}

std::optional<std::size_t> wordBeforeEnding(std::string_view word, const SpokenWord& whole,
                                            const EnglishWordList& words, const EnglishEar& ear)
{
    constexpr std::array<std::string_view, 5> kEndings = {"y", "ie", "en", "age", "ant"};
    constexpr std::size_t kShortestBase = 3;
    for (std::string_view ending : kEndings) {
        if (word.size() < kShortestBase + ending.size() || !word.ends_with(ending))
            continue;
        const std::string_view base = word.substr(0, word.size() - ending.size());
        if (endsInDoubleConsonant(base))
            continue;
        // The s of -sy goes with the y after a word: folk-sy, tip-sy, pan-sy.
        if (ending == "y" && base.ends_with('s') && base.size() > kShortestBase
            && baseHeardAtStart(base.substr(0, base.size() - 1), whole, words, ear))
            return base.size() - 1;
        // The silent e of the word goes with its ending: gam-ey, cag-ey.
        if (baseHeardAtStart(base, whole, words, ear))
            return base.ends_with('e') ? base.size() - 1 : base.size();
        // A word that dropped its e for -age keeps the consonants before it
        // (dos-age, plum-age), and for -y two of them (ach-y, chanc-y): after
        // one, the vowel before it is long and the dictionaries part before
        // -y (ti-dy, sli-my).
        const bool afterTwo = base.size() >= 2 && !holdsVowelLetter(base.substr(base.size() - 2));
        const bool dropsE = (ending == "age" && !base.ends_with('e')) || (ending == "y" && afterTwo);
        if (dropsE && baseHeardAtStart(std::string(base) + "e", whole, words, ear))
            return base.size();
    }
    return std::nullopt;
}

// A word and an ending that begins with a vowel, heard as the word and the
// ending's own sounds and nothing else: bak-er, read-ers, paint-ing,
// stav-ing; not num-ber, where the b is heard.
std::optional<std::size_t> wordBeforeSoundedEnding(std::string_view word, const SpokenWord& whole,
                                                   const EnglishWordList& words, const EnglishEar& ear)
{
    struct Ending {
        std::string_view letters;
        std::array<std::string_view, 3> sounds;
        std::size_t soundCount;
    };
    static constexpr std::array<Ending, 4> kEndings = {
        {{"er", {"3"}, 1}, {"ers", {"3", "z"}, 2}, {"ing", {"I", "N"}, 2}, {"ings", {"I", "N", "z"}, 3}}};
    constexpr std::size_t kShortestBase = 2;
    for (const Ending& ending : kEndings) {
        if (!word.ends_with(ending.letters) || word.size() < kShortestBase + ending.letters.size()
            || whole.size() <= ending.soundCount)
            continue;
        const std::size_t baseSounds = whole.size() - ending.soundCount;
        bool endingHeard = true;
        for (std::size_t at = 0; at < ending.soundCount; ++at) {
            // The voice writes the i of -ing unstressed (I2) after some words.
            const std::string_view heard = whole[baseSounds + at].name;
            endingHeard = endingHeard && (heard == ending.sounds[at] || (heard == "I2" && ending.sounds[at] == "I"));
        }
        const std::string_view base = word.substr(0, word.size() - ending.letters.size());
        if (!endingHeard || endsInDoubleConsonant(base))
            continue;
        for (const std::string& candidate : {std::string(base), std::string(base) + "e"}) {
            if (!words.contains(candidate))
                continue;
            const std::optional<SpokenWord> heard = ear(candidate);
            if (heard && heard->size() == baseSounds && heardAtStart(*heard, whole))
                return base.size();
        }
    }
    return std::nullopt;
}

// A prefix before a word of the list heard whole at the end: un-an-swer-able,
// in-at-ten-tion, re-ar-range, where the sound would take the prefix's
// consonant on (u-nan-swer-a-ble) or the word's first consonant back
// (rear-range). A prefix heard with a short stressed vowel is no prefix
// there (rec-re-a-tion).
std::optional<std::size_t> prefixBeforeWord(std::string_view word, const SpokenWord& whole,
                                            const EnglishWordList& words, const EnglishEar& ear)
{
    constexpr std::array<std::string_view, 9> kPrefixes = {"un", "in", "dis", "mis", "non", "re", "pre", "de", "co"};
    constexpr std::size_t kShortestWord = 4;
    const auto isVowel = [](const SpokenPhoneme& phoneme) { return phoneme.isVowel(); };
    const auto firstVowel = std::find_if(whole.begin(), whole.end(), isVowel);
    if (firstVowel == whole.end() || (firstVowel->stressed && firstVowel->kind == SpokenPhoneme::Kind::ShortVowel))
        return std::nullopt;
    for (std::string_view prefix : kPrefixes) {
        if (!word.starts_with(prefix) || word.size() < prefix.size() + kShortestWord)
            continue;
        const std::string_view rest = word.substr(prefix.size());
        if (!words.contains(rest))
            continue;
        const std::optional<SpokenWord> restHeard = ear(rest);
        if (!restHeard || restHeard->size() >= whole.size())
            continue;
        // The prefix is heard with a vowel of its own (not the re of reek-ing).
        const std::size_t restFrom = whole.size() - restHeard->size();
        const bool prefixVoiced =
            std::any_of(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(restFrom), isVowel);
        if (prefixVoiced && heardAtEnd(*restHeard, whole, restFrom))
            return prefix.size();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> englishFirstWordSyllable(std::string_view word, const SpokenWord& heard,
                                                    const EnglishWordList& words, const EnglishEar& ear)
{
    if (words.empty() || heardSyllables(heard) < 2)
        return std::nullopt;
    if (auto first = firstWordOfCompound(word, heard, words, ear))
        return first;
    if (auto before = wordBeforeEnding(word, heard, words, ear))
        return before;
    if (auto doer = wordBeforeSoundedEnding(word, heard, words, ear))
        return doer;
    return prefixBeforeWord(word, heard, words, ear);
}
