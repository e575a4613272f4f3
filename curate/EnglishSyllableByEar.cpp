// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/EnglishSyllableByEar.h"

#include "curate/EnglishSpelling.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Kind = SpokenPhoneme::Kind;

struct Span {
    std::size_t from;
    std::size_t to;
};

// The vowel groups of the letters. An i after t, c, s, g or x before
// another vowel mostly spells a sound with the consonant (na-tion, so-cial,
// ac-ces-sion) and makes no syllable: it joins the vowel after it.
std::vector<Span> vowelGroups(const Letters& letters)
{
    std::vector<Span> groups;
    for (std::size_t at = 0; at < letters.size();) {
        if (!isVowelAt(letters, at)) {
            ++at;
            continue;
        }
        const std::size_t end = englishVowelGroupEnd(letters, at);
        const bool joinsNext = end == at + 1 && at > 0 && letters[at] == U'i' && isOneOf(letters[at - 1], U"tcsgx")
            && isVowelAt(letters, end);
        if (joinsNext)
            groups.push_back({at, englishVowelGroupEnd(letters, end)});
        else
            groups.push_back({at, end});
        at = groups.back().to;
    }
    return groups;
}

// The consonant units of letters from to to: the digraphs that spell one
// sound, else single letters. With hParts, the h of th, sh, ph ... is heard
// on its own (wart-hog).
std::vector<Span> consonantUnits(const Letters& letters, std::size_t from, std::size_t to, bool hParts)
{
    constexpr std::array<std::u32string_view, 9> kDigraphs = {U"tch", U"ch", U"sh", U"th", U"wh",
                                                              U"ph",  U"gh", U"ck", U"qu"};
    std::vector<Span> units;
    for (std::size_t at = from; at < to;) {
        std::size_t length = 1;
        for (std::u32string_view digraph : kDigraphs)
            if (at + digraph.size() <= to && startsWith(letters, at, digraph) && !(hParts && digraph.back() == U'h')) {
                length = digraph.size();
                break;
            }
        units.push_back({at, at + length});
        at += length;
    }
    return units;
}

// The sounds a consonant letter may stand for, to find it among the
// phonemes heard.
std::vector<std::string_view> soundsOf(char32_t letter)
{
    switch (letter) {
    case U'b':
        return {"b"};
    case U'c':
        return {"k", "s", "S", "tS"};
    case U'd':
        return {"d", "dZ", "t"};
    case U'f':
        return {"f"};
    case U'g':
        return {"g", "dZ", "Z"};
    case U'h':
        return {"h"};
    case U'j':
        return {"dZ"};
    case U'k':
    case U'q':
        return {"k"};
    case U'l':
        return {"l", "l#", "@L"};
    case U'm':
        return {"m"};
    case U'n':
        return {"n", "N", "n-"};
    case U'p':
        return {"p", "f"};
    case U'r':
        return {"r", "r-"};
    case U's':
        return {"s", "z", "S", "Z"};
    case U't':
        return {"t", "t#", "t2", "?", "T", "D", "S", "tS"};
    case U'v':
        return {"v"};
    case U'w':
        return {"w"};
    case U'x':
        return {"k", "s", "z", "g"};
    case U'z':
        return {"z", "s", "Z"};
    default:
        return {};
    }
}

bool heardAmong(char32_t letter, const std::vector<std::string_view>& consonants)
{
    const std::vector<std::string_view> sounds = soundsOf(letter);
    return std::any_of(consonants.begin(), consonants.end(), [&](std::string_view consonant) {
        return std::find(sounds.begin(), sounds.end(), consonant) != sounds.end();
    });
}

// What the ear gives the rule: the first two vowels heard and the
// consonants between them.
struct Heard {
    const SpokenPhoneme* first = nullptr;
    const SpokenPhoneme* second = nullptr;
    std::vector<std::string_view> consonantsBetween;
    int syllables = 0;
};

Heard heardOf(const SpokenWord& spoken)
{
    Heard heard;
    heard.syllables = heardSyllables(spoken);
    for (const SpokenPhoneme& phoneme : spoken) {
        if (phoneme.isVowel()) {
            if (heard.first == nullptr) {
                heard.first = &phoneme;
                continue;
            }
            heard.second = &phoneme;
            break;
        }
        if (heard.first != nullptr)
            heard.consonantsBetween.push_back(phoneme.name);
    }
    return heard;
}

// A vowel team heard as two vowels, one straight after the other: cre-ate,
// re-al, di-et. Not a team before an r-coloured schwa, which spelling counts
// as one syllable (hour, our).
bool teamHeardAsTwo(const Span& team, const Heard& heard, std::size_t groupsLeft)
{
    if (team.to - team.from < 2)
        return false;
    if (heard.first->syllables == 2)
        return true;
    return heard.second != nullptr && heard.consonantsBetween.empty() && heard.second->name != "3"
        && static_cast<int>(groupsLeft) < heard.syllables;
}

// Whether the e at at, before a vowel, is there to keep the c, g or ch
// before it soft: it goes with the vowel after it (pi-geon, lun-cheon,
// gor-geous), no word ending there.
bool softensConsonantBefore(const Letters& letters, std::size_t at)
{
    const char32_t before = letters[at - 1];
    return before == U'c' || before == U'g' || (before == U'h' && at >= 2 && letters[at - 2] == U'c');
}

// A lone e between consonants that the ear skips, as the vowels heard and
// the consonant after it say: that consonant is heard before the next
// vowel (horse-man, there-with, love-ly, nine-ti-eth), or a vowel follows
// the e and the letters hold more vowels than the ear hears (take-out), an
// e that keeps its consonant soft aside (pi-geon). Not before an r, where
// the e is heard or swallowed (ev-ery, sev-eral), nor when the consonant
// before it may be the one heard (re-ces-sion).
bool isSilentE(const Letters& letters, const Span& group, const Span& before, const Heard& heard, bool lettersOverHeard)
{
    if (group.to - group.from != 1 || letters[group.from] != U'e' || group.from == before.to
        || group.to >= letters.size() || letters[group.to] == U'r')
        return false;
    if (isVowelAt(letters, group.to))
        return lettersOverHeard && !softensConsonantBefore(letters, group.from);
    if (heard.consonantsBetween.empty() || !heardAmong(letters[group.to], heard.consonantsBetween))
        return false;
    return lettersOverHeard || !heardAmong(letters[group.from - 1], {heard.consonantsBetween.back()});
}

// A t, c, s or g before i or e and another vowel, heard as sh, zh, ch or j,
// begins the next syllable with them, whatever the vowel before: na-tion,
// spe-cial, pre-cious, re-gion.
bool beginsPalatalSyllable(const Letters& letters, const Span& unit, std::size_t nextVowel, const Heard& heard)
{
    constexpr std::array<std::string_view, 4> kPalatals = {"S", "Z", "tS", "dZ"};
    return unit.to - unit.from == 1 && isOneOf(letters[unit.from], U"tcsg") && isOneOf(letters[nextVowel], U"ie")
        && isVowelAt(letters, nextVowel + 1) && !heard.consonantsBetween.empty()
        && std::find(kPalatals.begin(), kPalatals.end(), heard.consonantsBetween.back()) != kPalatals.end();
}

// Whether the l at at ends the word with an e, or with es.
bool isFinalLeAt(const Letters& letters, std::size_t at)
{
    const std::u32string_view rest = std::u32string_view(letters).substr(at);
    return rest == U"le" || rest == U"les";
}

// Whether the consonants from at to to are a wr, which begins a syllable
// inside a word as at its start (re-writ-ten), unless the w is an o's
// (dow-ry).
bool beginsWithWr(const Letters& letters, std::size_t at, std::size_t to)
{
    return to - at == 2 && startsWith(letters, at, U"wr") && at > 0 && letters[at - 1] != U'o';
}

// Where the next syllable starts in the consonants from to to, between
// the first vowel (heard as first) and the next.
std::size_t syllableStartIn(const Letters& letters, std::size_t from, std::size_t to, const Heard& heard)
{
    const bool hParts =
        std::find(heard.consonantsBetween.begin(), heard.consonantsBetween.end(), "h") != heard.consonantsBetween.end();
    const std::vector<Span> units = consonantUnits(letters, from, to, hParts);
    // The voice says the o of or-i-gin, mor-al as the vowel of law; before
    // an r it is the dictionary's short o, which keeps the r.
    const bool shortOBeforeR = heard.first->name == "O:" && letters[from - 1] == U'o'
        && (from < 2 || !isVowelAt(letters, from - 2)) && letters[from] == U'r';
    const bool keepsConsonant = heard.first->stressed && (heard.first->kind == Kind::ShortVowel || shortOBeforeR);

    if (units.size() == 1) {
        const Span unit = units.front();
        if (beginsPalatalSyllable(letters, unit, to, heard))
            return from;
        if (letters[unit.from] == U'x' || keepsConsonant)
            return startsWith(letters, unit.from, U"qu") ? unit.from + 1 : unit.to;
        return from;
    }
    std::size_t start = units.back().from;
    for (const Span& unit : units) {
        const std::u32string_view onset = std::u32string_view(letters).substr(unit.from, to - unit.from);
        bool begins = unit.to == to || isEnglishOnset(onset) || beginsWithWr(letters, unit.from, to);
        if (hParts && onset.size() > 1 && onset[1] == U'h')
            begins = false;
        if (onset.front() == U's' && unit.to - unit.from == 1 && onset.size() > 1 && unit.from == from
            && (heard.first->stressed || heard.first->kind == Kind::ShortVowel))
            begins = false;
        if (begins) {
            start = unit.from;
            break;
        }
    }
    // A consonant with the le that ends the word begins a syllable after any
    // vowel, short and stressed too: tri-ple, trou-ble (but tick-le).
    if (units.size() == 2 && isFinalLeAt(letters, units.back().from))
        return start;
    return keepsConsonant && start == from ? units.front().to : start;
}

// A final e after a consonant that the voice says as a vowel of its own,
// the other vowels being too few for what is heard: ac-ne, til-de, a-cre,
// o-gre (but fire, heard as one syllable).
bool isFinalEHeard(const SpokenWord& spoken, const Heard& heard, std::size_t groups)
{
    return !spoken.empty() && spoken.back().isVowel() && static_cast<int>(groups) - 1 < heard.syllables;
}

// The patterns' first break past the first vowel, if it falls between the
// end of the first vowel group and the next vowel.
std::optional<std::size_t> patternBreakBetween(const std::vector<std::size_t>& patternBreaks, std::size_t firstVowel,
                                               std::size_t from, std::size_t to)
{
    const auto found =
        std::find_if(patternBreaks.begin(), patternBreaks.end(), [&](std::size_t at) { return at > firstVowel; });
    if (found == patternBreaks.end() || *found < from || *found > to)
        return std::nullopt;
    return *found;
}

std::size_t firstSyllableEnd(const Letters& letters, const SpokenWord& spoken,
                             const std::vector<std::size_t>& patternBreaks)
{
    const Heard heard = heardOf(spoken);
    std::vector<Span> groups = vowelGroups(letters);
    if (groups.empty() || heard.syllables <= 1 || heard.first == nullptr)
        return letters.size();
    if (isEnglishSilentEnding(letters, groups.back().from) && !isFinalEHeard(spoken, heard, groups.size()))
        groups.pop_back();
    if (groups.empty())
        return letters.size();

    const Span first = groups.front();
    if (teamHeardAsTwo(first, heard, groups.size()))
        return first.from + 1;
    if (groups.size() == 1)
        return letters.size();

    const Span next = groups[1];
    // A vowel heard with its schwa across a silent h: ve-hi-cle, ve-he-ment.
    if (heard.first->syllables == 2 && next.from == first.to + 1 && letters[first.to] == U'h')
        return first.to;
    const bool lettersOverHeard = static_cast<int>(groups.size()) > heard.syllables;
    if (groups.size() > 2 && isSilentE(letters, next, first, heard, lettersOverHeard))
        return next.to;
    if (next.from == first.to)
        return first.to;
    // The patterns were made from a dictionary's divisions and know its
    // prefixes, compounds and suffixes (in-ept, bulk-head, an-oth-er); the ear
    // decides where they say nothing.
    if (const auto patternBreak = patternBreakBetween(patternBreaks, first.from, first.to, next.from))
        return *patternBreak;
    return syllableStartIn(letters, first.to, next.from, heard);
}

} // namespace

std::size_t englishFirstSyllableByEar(const Letters& letters, const SpokenWord& spoken,
                                      const std::vector<std::size_t>& patternBreaks)
{
    return englishCut(letters, firstSyllableEnd(letters, spoken, patternBreaks));
}
