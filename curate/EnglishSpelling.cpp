// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/EnglishSpelling.h"

#include <algorithm>

namespace {

// A break inside or before ck, tch or dg moves behind it.
std::size_t behindClosingUnit(const Letters& letters, std::size_t cut)
{
    // Each unit is tried at every offset inside it. For chicken, a cut at 4 (between c and k)
    // finds ck at 3 and moves to 5: chick-en.
    constexpr std::array<std::u32string_view, 3> kUnits = {U"ck", U"tch", U"dg"};
    for (std::u32string_view unit : kUnits)
        for (std::size_t inside = 0; inside < unit.size(); ++inside)
            if (cut >= inside && startsWith(letters, cut - inside, unit))
                return cut - inside + unit.size();
    return cut;
}

std::size_t behindClosingGlide(const Letters& letters, std::size_t cut)
{
    // A vowel must come before the glide and a letter after it. In flower, the cut at 3 (the w)
    // follows o and precedes e, so it moves to 4: flow-er.
    if (cut == 0 || cut + 1 >= letters.size() || !isVowelAt(letters, cut - 1))
        return cut;
    const char32_t glide = letters[cut];
    const char32_t before = letters[cut - 1];
    const char32_t after = letters[cut + 1];
    if (glide == U'w' && isOneOf(before, U"aeo") && after == U'e')
        return cut + 1;
    if (glide == U'y' && isOneOf(before, U"aou") && isPlainVowel(after))
        return cut + 1;
    return cut;
}

} // namespace

bool isEnglishVowelTeam(const Letters& letters, std::size_t at)
{
    // ae as in aerial, aeon; io and ia part (li-on, di-al).
    constexpr std::array<std::u32string_view, 20> kTeams = {U"ae", U"ai", U"ay", U"au", U"aw", U"ea", U"ee",
                                                            U"ei", U"ey", U"ie", U"oa", U"oe", U"oi", U"oo",
                                                            U"ou", U"ow", U"oy", U"ue", U"ui", U"eu"};
    return std::any_of(kTeams.begin(), kTeams.end(),
                       [&](std::u32string_view team) { return startsWith(letters, at, team); });
}

std::size_t englishVowelGroupEnd(const Letters& letters, std::size_t at)
{
    std::size_t end = at + 1;
    // The group extends while each vowel pairs with the one before it. In beau, starting at 1, ea
    // and then au join, so the end is 4.
    while (isVowelAt(letters, end) && isEnglishVowelTeam(letters, end - 1))
        ++end;
    return end;
}

bool isEnglishOnset(std::u32string_view consonants)
{
    return std::find(kEnglishOnsets.begin(), kEnglishOnsets.end(), consonants) != kEnglishOnsets.end();
}

bool isEnglishSilentEnding(const Letters& letters, std::size_t at)
{
    // In pale, the e at 3 follows l, whose own previous letter a is a vowel, so it is silent. In
    // table, the l follows b, so it is not.
    return at + 1 == letters.size() && letters[at] == U'e' && at >= 2 && !isVowelAt(letters, at - 1)
        && !(letters[at - 1] == U'l' && !isVowelAt(letters, at - 2));
}

std::size_t englishCut(const Letters& letters, std::size_t cut)
{
    if (cut == 0 || cut >= letters.size())
        return cut;
    const std::size_t moved = behindClosingGlide(letters, behindClosingUnit(letters, cut));
    // The moved cut is kept only if it lies inside the word and a vowel remains from it. In tick,
    // a cut at 2 moves to 4, the end of the word, so 2 stays.
    return moved < letters.size() && holdsVowel(letters, moved, letters.size()) ? moved : cut;
}
