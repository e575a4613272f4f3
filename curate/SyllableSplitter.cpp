// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/SyllableSplitter.h"

#include "curate/EnglishSpelling.h"
#include "curate/EnglishSyllableByEar.h"
#include "curate/SyllableLetters.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>

namespace {

// Whether the consonants from at to the next vowel are a cluster that
// begins German words (spr, schl, pf), so they begin the second word after
// a compound's joint.
bool beginsGermanWord(const Letters& letters, std::size_t at)
{
    static constexpr std::array<std::u32string_view, 13> kClusters = {
        U"schl", U"schm", U"schn", U"schr", U"schw", U"spl", U"spr", U"str", U"pfl", U"pfr", U"sp", U"st", U"pf"};
    std::size_t end = at;
    while (end < letters.size() && !isVowelAt(letters, end))
        ++end;
    const std::u32string_view consonants(letters.data() + at, end - at);
    return std::find(kClusters.begin(), kClusters.end(), consonants) != kClusters.end();
}

// The breaks whose parts all hold a vowel: a part without one joins the
// part before it (the first part joins the next). In German a part between
// two others joins the next where their consonants are such a cluster: the
// patterns mark a compound's joint and then part the cluster that begins
// its second word (aus-s-prü-che, auf-sch-lüs-se), and the joint is the
// division; rü-ck-wän-de stays rück-wän-de.
std::vector<std::size_t> partsWithVowels(WordLanguage language, const Letters& letters, std::vector<std::size_t> breaks)
{
    std::vector<std::size_t> bounds{0};
    bounds.insert(bounds.end(), breaks.begin(), breaks.end());
    bounds.push_back(letters.size());
    for (std::size_t part = 0; part + 1 < bounds.size() && bounds.size() > 2;) {
        if (holdsVowel(letters, bounds[part], bounds[part + 1])) {
            ++part;
            continue;
        }
        const bool joinsNext = part == 0
            || (language == WordLanguage::German && part + 2 < bounds.size()
                && beginsGermanWord(letters, bounds[part]));
        bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(joinsNext ? part + 1 : part));
        part = part == 0 ? 0 : part - 1;
    }
    return {bounds.begin() + 1, bounds.end() - 1};
}

// The consonant sounds that begin a syllable whole, longest first.
std::u32string_view const* onsetsOf(WordLanguage language, std::size_t& count)
{
    static constexpr std::array<std::u32string_view, 5> kGerman = {U"sch", U"ch", U"ck", U"ph", U"qu"};
    static constexpr std::array<std::u32string_view, 25> kFrench = {
        U"ch", U"ph", U"th", U"gn", U"qu", U"gu", U"bl",  U"br",  U"cl",  U"cr",  U"dr", U"fl", U"fr",
        U"gl", U"gr", U"pl", U"pr", U"tr", U"vr", U"chr", U"phr", U"thr", U"sch", U"sh", U"rh"};
    static constexpr std::array<std::u32string_view, 18> kSpanish = {U"ch", U"ll", U"rr", U"qu", U"gu", U"bl",
                                                                     U"br", U"cl", U"cr", U"dr", U"fl", U"fr",
                                                                     U"gl", U"gr", U"pl", U"pr", U"tr", U"tl"};
    switch (language) {
    case WordLanguage::English:
        count = kEnglishOnsets.size();
        return kEnglishOnsets.data();
    case WordLanguage::German:
        count = kGerman.size();
        return kGerman.data();
    case WordLanguage::French:
        count = kFrench.size();
        return kFrench.data();
    case WordLanguage::Spanish:
        count = kSpanish.size();
        return kSpanish.data();
    default:
        count = 0;
        return nullptr;
    }
}

// The length of the onset at, whole: a known group, else one consonant.
std::size_t onsetLengthAt(WordLanguage language, const Letters& letters, std::size_t at)
{
    std::size_t count = 0;
    const std::u32string_view* onsets = onsetsOf(language, count);
    std::size_t longest = isVowelAt(letters, at) ? 0 : 1;
    for (std::size_t i = 0; i < count; ++i)
        if (onsets[i].size() > longest && startsWith(letters, at, onsets[i]))
            longest = onsets[i].size();
    return longest;
}

// é-cole, a-vión, I-gel: a first vowel alone before one onset and a vowel.
bool beginsWithLoneVowel(WordLanguage language, const Letters& letters)
{
    if (language == WordLanguage::English || !isVowelAt(letters, 0) || isVowelAt(letters, 1))
        return false;
    const std::size_t onset = onsetLengthAt(language, letters, 1);
    return onset > 0 && isVowelAt(letters, 1 + onset);
}

// Where the written syllable of a French mute e at the end begins (ar-bre,
// pom-me, ta-ble, é-glise); 0 when the word has none.
std::size_t muteSyllableStart(const Letters& letters)
{
    std::size_t end = letters.size();
    if (end >= 2 && letters[end - 1] == U's')
        --end;
    if (end < 3 || letters[end - 1] != U'e' || isVowelAt(letters, end - 2))
        return 0;
    // The consonants before the e, back to the vowel before them.
    std::size_t start = end - 1;
    while (start > 0 && !isVowelAt(letters, start - 1))
        --start;
    if (start == 0)
        return 0;
    // "gue", "que": the u belongs to the consonant.
    for (std::size_t at = start; at < end - 1; ++at)
        if (onsetLengthAt(WordLanguage::French, letters, at) == end - 1 - at)
            return at;
    return end - 2;
}

// Whether the vowels at at and at + 1 belong to two syllables.
bool isHiatus(WordLanguage language, const Letters& letters, std::size_t at)
{
    const char32_t first = letters[at];
    const char32_t second = letters[at + 1];
    switch (language) {
    case WordLanguage::Spanish: {
        // Two strong vowels, or a stressed weak one, never share a syllable.
        constexpr std::u32string_view kStrong = U"aeoáéó";
        constexpr std::u32string_view kStressedWeak = U"íú";
        return (isOneOf(first, kStrong) && isOneOf(second, kStrong)) || isOneOf(first, kStressedWeak)
            || isOneOf(second, kStressedWeak);
    }
    case WordLanguage::French: {
        // Written syllables: a diaeresis parts its vowel from the one before
        // (co-ïte); é, è, ê begin no group (fé-odal), nor a or o before
        // another sound (po-ète, a-éro); i, y and u are syllables of their
        // own before a, o or an accented e (vi-olon, cy-an, nu-age), and
        // join e (pied, ciel).
        if (isOneOf(second, U"ïëü") || isOneOf(first, U"éèêâô"))
            return true;
        if (first == U'u' && second == U'e' && at > 0 && isOneOf(letters[at - 1], U"oe"))
            return true; // ou and eu end their written syllable before e (jou-et, bleu-e)
        if (isOneOf(first, U"aoiyu"))
            return isOneOf(second, U"éèêaoâô");
        return false;
    }
    case WordLanguage::English:
        return !isEnglishVowelTeam(letters, at);
    default:
        return false;
    }
}

// English drops an e after a consonant at the end; French keeps it as a
// written syllable.
bool isSilentEnding(WordLanguage language, const Letters& letters, std::size_t at)
{
    return language == WordLanguage::English && isEnglishSilentEnding(letters, at);
}

// The end of the vowel group that starts at at.
std::size_t vowelGroupEnd(WordLanguage language, const Letters& letters, std::size_t at)
{
    std::size_t end = at + 1;
    while (isVowelAt(letters, end) && !isHiatus(language, letters, end - 1))
        ++end;
    return end;
}

// Where the next syllable begins between two vowel groups: before a lone
// consonant (ca-sa; English x stays behind, sex-y), before an onset the
// language begins syllables with (ta-ble, a-trium), else before the last
// consonant (ar-my, con-nut, pas-tel).
std::size_t syllableStartBetween(WordLanguage language, const Letters& letters, std::size_t from, std::size_t to)
{
    if (to == from)
        return to;
    if (to - from == 1 && language == WordLanguage::English && letters[from] == U'x')
        return to;
    for (std::size_t at = from; at < to; ++at)
        if (onsetLengthAt(language, letters, at) == to - at)
            return at;
    return to - 1;
}

// The first syllable's end inside the part from 0 to end: the part that
// the patterns left whole may still hold two syllables (ar-my, con-nut,
// an-ti), or hold a hiatus (pro-eza, a-ède).
std::size_t firstSyllableEndWithin(WordLanguage language, const Letters& letters, std::size_t end)
{
    std::size_t first = 0;
    while (first < end && !isVowelAt(letters, first))
        ++first;
    if (first == end)
        return end;
    const std::size_t groupEnd = vowelGroupEnd(language, letters, first);
    std::size_t next = groupEnd;
    while (next < end && !isVowelAt(letters, next))
        ++next;
    if (next >= end || isSilentEnding(language, letters, next))
        return end;
    return syllableStartBetween(language, letters, groupEnd, next);
}

// A German prefix of a vowel and a consonant stays whole where the patterns
// divide after it (un-er-kannt, Ur-ahn, er-obern), though a first vowel
// alone before one consonant is a syllable elsewhere (A-tem). Foreign
// prefixes are left to the vowel rule (A-nar-chie, A-dap-ter).
bool keepsGermanPrefix(WordLanguage language, const Letters& letters, const std::vector<std::size_t>& breaks)
{
    static constexpr std::array<std::u32string_view, 6> kPrefixes = {U"un", U"ur", U"er", U"ab", U"um", U"in"};
    return language == WordLanguage::German && !breaks.empty() && breaks.front() == 2
        && std::any_of(kPrefixes.begin(), kPrefixes.end(),
                       [&](std::u32string_view prefix) { return startsWith(letters, 0, prefix); });
}

std::size_t firstBreak(WordLanguage language, const Letters& letters, const std::vector<std::size_t>& breaks)
{
    if (letters.size() > 2 && beginsWithLoneVowel(language, letters) && !keepsGermanPrefix(language, letters, breaks))
        return 1;
    // The prefix dés- keeps its s before a mute h (dés-ho-no-rer), where sh
    // would otherwise begin the next syllable as in English words (fla-sher).
    if (language == WordLanguage::French && startsWith(letters, 0, U"désh") && isVowelAt(letters, 4))
        return 3;
    std::size_t end = breaks.empty() ? letters.size() : breaks.front();
    if (breaks.empty() && language == WordLanguage::French) {
        const std::size_t mute = muteSyllableStart(letters);
        if (mute > 0 && holdsVowel(letters, 0, mute))
            end = mute;
    }
    // German keeps the patterns' parts: they know the joints of compounds
    // (Gips-farbe, Satz-ball), which a rule between vowels would miss. A
    // part they left with two syllables is still divided (se-rielle).
    if (language == WordLanguage::German)
        return firstSyllableEndWithin(language, letters, end);
    // A consonant with l or r begins a syllable whole in French and Spanish
    // (ca-prípeda), where patterns may part it.
    const bool onsetsWithLiquids = language == WordLanguage::French || language == WordLanguage::Spanish;
    if (onsetsWithLiquids && end >= 2 && end < letters.size() && isVowelAt(letters, end - 2)
        && onsetLengthAt(language, letters, end - 1) >= 2)
        end -= 1;
    const std::size_t cut = firstSyllableEndWithin(language, letters, end);
    return language == WordLanguage::English ? englishCut(letters, cut) : cut;
}

// Whether the patterns break the first part of a word made of parts, past
// its first vowel, or give the first syllable the consonants that begin the
// second part: they were made from a dictionary's divisions, and a word
// that only looks made of parts is divided there (fon-dant, not fond-ant;
// strip-tease, not stript-ease; paint-ing, not pain-ting). A break inside a
// double consonant that ends the part is the patterns' habit, not a
// division (buz-zkill).
bool patternsDivideFirstPart(const Letters& letters, const std::vector<std::size_t>& breaks, std::size_t partEnd)
{
    std::size_t firstVowel = 0;
    while (firstVowel < letters.size() && !isVowelAt(letters, firstVowel))
        ++firstVowel;
    const bool endsDoubled = partEnd >= 2 && partEnd <= letters.size() && !isVowelAt(letters, partEnd - 1)
        && letters[partEnd - 1] == letters[partEnd - 2];
    const std::size_t dividedBefore = endsDoubled ? partEnd - 1 : partEnd;
    std::size_t nextVowel = partEnd;
    while (nextVowel < letters.size() && !isVowelAt(letters, nextVowel))
        ++nextVowel;
    const std::vector<std::size_t> parts = partsWithVowels(WordLanguage::English, letters, breaks);
    return std::any_of(parts.begin(), parts.end(), [&](std::size_t at) {
        return (at > firstVowel && at < dividedBefore) || (at > partEnd && at <= nextVowel);
    });
}

} // namespace

std::string hyphenationFileOf(WordLanguage language, std::string_view folder)
{
    const char* file = "hyph_it_IT.dic";
    switch (language) {
    case WordLanguage::Italian:
        break;
    case WordLanguage::English:
        file = "hyph_en_US.dic";
        break;
    case WordLanguage::French:
        file = "hyph_fr.dic";
        break;
    case WordLanguage::German:
        file = "hyph_de_DE.dic";
        break;
    case WordLanguage::Spanish:
        file = "hyph_es_ES.dic";
        break;
    }
    return std::string(folder) + "/" + file;
}

SyllableSplitter::SyllableSplitter(WordLanguage language, std::string_view folder, EnglishEar ear,
                                   std::shared_ptr<const EnglishWordList> words)
    : SyllableSplitter(language, folder, false, std::move(ear), std::move(words))
{
}

SyllableSplitter::SyllableSplitter(WordLanguage language, std::string_view folder, bool patternsForItalian,
                                   EnglishEar ear, std::shared_ptr<const EnglishWordList> words)
    : language_(language), ear_(language == WordLanguage::English ? std::move(ear) : nullptr)
{
    if (language != WordLanguage::Italian || patternsForItalian)
        patterns_ = std::make_shared<const HyphenationDictionary>(hyphenationFileOf(language, folder));
    if (ear_)
        words_ = words ? std::move(words) : std::make_shared<const EnglishWordList>(EnglishWordList::read());
}

SyllableSplitter SyllableSplitter::fromPatterns(WordLanguage language, std::string_view folder)
{
    return SyllableSplitter(language, folder, true, nullptr, nullptr);
}

SyllableSplit SyllableSplitter::split(std::string_view word) const
{
    if (!patterns_)
        return splitAfterFirstSyllable(word);
    const std::optional<Letters> letters = lettersOf(word);
    if (!letters || letters->empty())
        return {std::string(word), {}};
    const std::vector<std::size_t> breaks = patterns_->breaks(*letters);
    std::size_t cut = 0;
    if (const std::optional<SpokenWord> spoken = ear_ ? ear_(word) : std::nullopt) {
        const std::optional<std::size_t> bytes = englishFirstWordSyllable(word, *spoken, *words_, ear_);
        const std::size_t partLetters = bytes ? lettersOf(word.substr(0, *bytes)).value_or(Letters{}).size() : 0;
        if (bytes && !patternsDivideFirstPart(*letters, breaks, partLetters))
            return {std::string(word.substr(0, *bytes)), std::string(word.substr(*bytes))};
        cut = englishFirstSyllableByEar(*letters, *spoken, breaks);
    } else
        cut = firstBreak(language_, *letters, partsWithVowels(language_, *letters, breaks));
    const std::size_t bytes = utf8BytesOf(*letters, cut);
    return {std::string(word.substr(0, bytes)), std::string(word.substr(bytes))};
}

const SyllableSplitter& syllableSplitterFor(WordLanguage language)
{
    static std::mutex guard;
    static std::map<WordLanguage, std::unique_ptr<const SyllableSplitter>> splitters;
    const std::lock_guard lock(guard);
    auto& splitter = splitters[language];
    if (!splitter)
        splitter = std::make_unique<const SyllableSplitter>(language);
    return *splitter;
}
