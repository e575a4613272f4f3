// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/LetterRules.h"

namespace {

// Used for the class sets of a table and the set of a '[' place alike; an empty set holds nothing,
// so no letter is in it.
bool isIn(char32_t letter, std::u32string_view set)
{
    return set.find(letter) != std::u32string_view::npos;
}

// One place of a context: a class, a set of letters or a letter.
struct ContextPlace {
    char32_t kind;           // 'V', 'F', 'C', '#', '[' or the letter itself
    std::u32string_view set; // the letters of a '[' place
};

// A '[' place swallows everything up to its ']' and the loop's ++i then steps past that bracket,
// so "V[hß]" yields two places: V, then the set "hß".
std::vector<ContextPlace> placesOf(std::u32string_view context)
{
    std::vector<ContextPlace> places;
    for (std::size_t i = 0; i < context.size(); ++i) {
        if (context[i] == U'[') {
            const std::size_t close = context.find(U']', i);
            places.push_back({U'[', context.substr(i + 1, close - i - 1)});
            i = close;
        } else {
            places.push_back({context[i], {}});
        }
    }
    return places;
}

// Whether the letter at index fits the place; an index outside the syllable
// fits only its edge.
bool fits(const ContextPlace& place, std::u32string_view letters, std::ptrdiff_t index, const LetterRuleTable& table)
{
    // The index runs off either end when a context reaches beyond the syllable, so '#' fits only
    // there and every other kind fails there.
    const bool inside = index >= 0 && index < static_cast<std::ptrdiff_t>(letters.size());
    if (place.kind == U'#')
        return !inside;
    if (!inside)
        return false;
    const char32_t letter = letters[static_cast<std::size_t>(index)];
    switch (place.kind) {
    case U'V':
        return isIn(letter, table.vowels);
    case U'F':
        return isIn(letter, table.frontVowels);
    case U'C':
        return !isIn(letter, table.vowels);
    case U'[':
        return isIn(letter, place.set);
    default:
        return letter == place.kind;
    }
}

bool fitsAt(const LetterRule& rule, std::u32string_view letters, std::size_t at, const LetterRuleTable& table)
{
    // A rule whose letters would run past the end gets a shorter substring, which cannot equal
    // them.
    if (letters.substr(at, rule.letters.size()) != rule.letters)
        return false;
    // The right context is matched outward from the first letter after the rule's letters; the
    // left context is walked from its last place backward, starting at at - 1, so a left "eu"
    // means e at at - 2 and u at at - 1.
    auto index = static_cast<std::ptrdiff_t>(at + rule.letters.size());
    for (const ContextPlace& place : placesOf(rule.after))
        if (!fits(place, letters, index++, table))
            return false;
    const std::vector<ContextPlace> before = placesOf(rule.before);
    index = static_cast<std::ptrdiff_t>(at) - 1;
    for (auto place = before.rbegin(); place != before.rend(); ++place)
        if (!fits(*place, letters, index--, table))
            return false;
    return true;
}

// The first stress mark stays; a second vowel in the syllable is unstressed.
std::optional<std::string> withOneStress(const std::string& sound)
{
    // The stress mark right before first is kept, and every later one is removed: "'a'i" becomes
    // "'ai". A sound with no mark at all gives nothing.
    const std::size_t first = sound.find('\'');
    if (first == std::string::npos)
        return std::nullopt;
    std::string stressed = sound.substr(0, first + 1);
    for (std::size_t i = first + 1; i < sound.size(); ++i)
        if (sound[i] != '\'')
            stressed += sound[i];
    return stressed;
}

} // namespace

std::optional<std::string> soundByRules(std::u32string_view letters, const LetterRuleTable& table)
{
    if (letters.empty())
        return std::nullopt;
    // A whole syllable must equal the letters exactly, and then its sound is returned as it
    // stands, without the table's rules and without withOneStress.
    for (const LetterSound& whole : table.wholeSyllables)
        if (whole.letters == letters)
            return std::string(whole.sound);

    std::string sound;
    bool lengthenNext = false;
    std::size_t at = 0;
    while (at < letters.size()) {
        const char32_t letter = letters[at];
        // The first of a doubled pair is skipped. For a long pair the ':' goes after the whole
        // sound of the rule that reads the second letter: Italian "zz" skips one z, the second z
        // has a z before it and so misses the "dz" rule, giving "ts" and then "ts:".
        if (at + 1 < letters.size() && letters[at + 1] == letter) {
            if (isIn(letter, table.longWhenDoubled)) {
                lengthenNext = true;
                ++at;
                continue;
            }
            if (isIn(letter, table.onceWhenDoubled)) {
                ++at;
                continue;
            }
        }
        const LetterRule* found = nullptr;
        // The first rule in table order that fits wins.
        for (const LetterRule& rule : table.rules)
            if (fitsAt(rule, letters, at, table)) {
                found = &rule;
                break;
            }
        // One letter without a rule makes the whole syllable give nothing, not a partial sound.
        if (!found)
            return std::nullopt;
        sound += found->sound;
        if (lengthenNext) {
            sound += ':';
            lengthenNext = false;
        }
        at += found->letters.size();
    }
    return withOneStress(sound);
}
