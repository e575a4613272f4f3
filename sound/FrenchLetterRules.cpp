// SPDX-License-Identifier: GPL-3.0-or-later
// French as the fr voice speaks it. A vowel with n or m before a consonant
// or at the end is nasal; e alone at the end of an open syllable is the
// schwa of "che-val", "re-nard", silent after a vowel and a consonant
// ("lune"); e before a sounded consonant is open ("mer", "per-le"); o is
// closed at the end ("vé-lo") and open before a consonant ("por-te").
// A final d, g, p, t or x is silent, as at the end of a word ("chat",
// "loup"), and z after e ("nez"); s is heard, as a written syllable is read
// in a longer word ("es-car-got", "pis-cine"), so "bras" keeps its s.

#include "sound/LetterRules.h"

namespace {

// Letters that close a nasal vowel: any consonant but n and m themselves.
constexpr std::u32string_view kBeforeNasal = U"[bcdfghjklpqrstvwxzç]";

} // namespace

const LetterRuleTable& frenchLetterRules()
{
    static const LetterRuleTable table = [] {
        LetterRuleTable rules{
            .vowels = U"aeiouyàâéèêëîïôöûùüÿœæ",
            .frontVowels = U"eiyéèêëîï",
            .longWhenDoubled = U"",
            .onceWhenDoubled = U"bcdfglmnprstz",
            .wholeSyllables = {{U"œil", "'Wj"}, {U"pom", "p'Om"}},
            .rules = {},
        };
        auto add = [&](std::u32string_view letters, std::u32string_view after, std::u32string_view before,
                       std::string_view sound) {
            rules.rules.push_back({letters, after, before, sound});
        };
        auto addNasal = [&](std::u32string_view letters, std::string_view sound) {
            add(letters, U"#", U"", sound);
            add(letters, kBeforeNasal, U"", sound);
        };
        // consonants
        add(U"ch", U"", U"", "S");
        add(U"ph", U"", U"", "f");
        add(U"th", U"", U"", "t");
        add(U"gn", U"", U"", "n^");
        add(U"qu", U"", U"", "k");
        add(U"q", U"", U"", "k");
        add(U"gu", U"F", U"", "g");
        add(U"ge", U"[aoâô]", U"", "Z");
        add(U"g", U"F", U"", "Z");
        add(U"c", U"F", U"", "s");
        add(U"ç", U"", U"", "s");
        for (std::u32string_view silent : {U"d", U"g", U"p", U"t", U"x"})
            add(silent, U"#", U"", "");
        add(U"z", U"#", U"e", "");
        add(U"s", U"V", U"V", "z");
        add(U"h", U"", U"", "");
        add(U"j", U"", U"", "Z");
        add(U"x", U"", U"", "ks");
        const LetterSound consonants[] = {{U"b", "b"}, {U"c", "k"}, {U"d", "d"}, {U"f", "f"}, {U"g", "g"}, {U"k", "k"},
                                          {U"l", "l"}, {U"m", "m"}, {U"n", "n"}, {U"p", "p"}, {U"r", "r"}, {U"s", "s"},
                                          {U"t", "t"}, {U"v", "v"}, {U"w", "w"}, {U"z", "z"}};
        for (const LetterSound& plain : consonants)
            add(plain.letters, U"", U"", plain.sound);
        // vowels written with several letters
        add(U"eau", U"", U"", "'o");
        addNasal(U"ien", "j'E~");
        addNasal(U"oin", "w'E~");
        addNasal(U"ain", "'E~");
        addNasal(U"aim", "'E~");
        addNasal(U"ein", "'E~");
        add(U"eil", U"#", U"", "'Ej");
        add(U"eill", U"", U"", "'Ej");
        add(U"ail", U"#", U"", "'aj");
        add(U"aill", U"", U"", "'aj");
        add(U"euil", U"", U"", "'Wj");
        add(U"ouil", U"", U"", "'uj");
        for (std::u32string_view eu : {U"eu", U"œu", U"oeu"}) {
            add(eu, U"#", U"", "'Y");
            add(eu, U"[sxt]#", U"", "'Y");
            add(eu, U"", U"", "'W");
        }
        add(U"ou", U"V", U"", "w");
        for (std::u32string_view ou : {U"ou", U"où", U"oû"})
            add(ou, U"", U"", "'u");
        add(U"oi", U"", U"", "w'a");
        add(U"oî", U"", U"", "w'a");
        add(U"oy", U"", U"", "w'a");
        add(U"au", U"", U"", "'o");
        for (std::u32string_view ai : {U"ai", U"aî", U"ei", U"ay"})
            add(ai, U"", U"", "'E");
        for (std::u32string_view an : {U"an", U"am", U"en", U"em"})
            addNasal(an, "'A~");
        for (std::u32string_view in : {U"in", U"im", U"yn", U"ym"})
            addNasal(in, "'E~");
        addNasal(U"on", "'O~");
        addNasal(U"om", "'O~");
        addNasal(U"un", "'W~");
        addNasal(U"um", "'W~");
        // glides, then single vowels
        add(U"i", U"V", U"", "j");
        add(U"u", U"V", U"", "y");
        add(U"y", U"V", U"", "j");
        add(U"e", U"#", U"VC", "");
        add(U"e", U"#", U"VCC", "");
        add(U"e", U"#", U"", "'@");
        add(U"e", U"[dz]#", U"", "'e");
        add(U"e", U"", U"", "'E");
        add(U"o", U"#", U"", "'o");
        add(U"o", U"[dpstxz]#", U"", "'o");
        add(U"o", U"", U"", "'O");
        const LetterSound vowels[] = {{U"a", "'a"}, {U"à", "'a"}, {U"â", "'a"}, {U"é", "'e"}, {U"è", "'E"},
                                      {U"ê", "'E"}, {U"ë", "'E"}, {U"i", "'i"}, {U"î", "'i"}, {U"ï", "'i"},
                                      {U"y", "'i"}, {U"ô", "'o"}, {U"u", "'y"}, {U"û", "'y"}, {U"ù", "'y"},
                                      {U"ü", "'y"}, {U"œ", "'W"}, {U"æ", "'e"}};
        for (const LetterSound& plain : vowels)
            add(plain.letters, U"", U"", plain.sound);
        return rules;
    }();
    return table;
}
