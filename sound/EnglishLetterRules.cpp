// SPDX-License-Identifier: GPL-3.0-or-later
// English as the en-us voice speaks it, by the phonics a child is taught: a
// vowel ending its syllable says its name ("ti-ger", "ba-by"), one before a
// consonant is short ("cat", "rab-bit"), a silent final e makes it long
// again ("cake", "kite"), vowel teams (ee, ea, ai, ay, oa, oo, ou, ow, oi,
// oy, au, aw, ew, igh), a vowel before r ("car", "bird", "horse") and a
// after w ("wa-ter", "waf-fle") have their own sounds. English spelling
// keeps much from these rules, so common syllables that break them are
// listed whole ("hon" of hon-ey, "gi" of gi-raffe); an unstressed syllable,
// reduced in its word ("ba" of banana), is read as written.

#include "sound/LetterRules.h"

const LetterRuleTable& englishLetterRules()
{
    static const LetterRuleTable table = [] {
        LetterRuleTable rules{
            .vowels = U"aeiouy",
            .frontVowels = U"eiy",
            .longWhenDoubled = U"",
            .onceWhenDoubled = U"bdfglmnprstz",
            .wholeSyllables = {{U"eye", "'aI"},    {U"shoe", "S'u:"},  {U"key", "k'i:"},    {U"snow", "sn'oU"},
                               {U"bowl", "b'oUl"}, {U"crow", "kr'oU"}, {U"bow", "b'oU"},    {U"foot", "f'Ut"},
                               {U"wood", "w'Ud"},  {U"good", "g'Ud"},  {U"bread", "br'Ed"}, {U"head", "h'Ed"},
                               {U"bear", "b'e@"},  {U"pear", "p'e@"},  {U"heart", "h'A@t"}, {U"girl", "g'3:l"},
                               {U"give", "g'Iv"},  {U"gift", "g'Ift"}, {U"one", "w'Vn"},    {U"two", "t'u:"},
                               {U"you", "j'u:"},   {U"soup", "s'u:p"}, {U"cher", "tS'Er"},  {U"mon", "m'Vn"},
                               {U"hon", "h'Vn"},   {U"on", "'Vn"},     {U"gi", "dZ'I"},     {U"gui", "g'I"},
                               {U"piz", "p'i:ts"}},
            .rules = {},
        };
        auto add = [&](std::u32string_view letters, std::u32string_view after, std::u32string_view before,
                       std::string_view sound) {
            rules.rules.push_back({letters, after, before, sound});
        };
        // consonants
        add(U"tch", U"", U"", "tS");
        add(U"dge", U"#", U"", "dZ");
        add(U"sh", U"", U"", "S");
        add(U"ch", U"", U"", "tS");
        add(U"th", U"", U"", "T");
        add(U"ph", U"", U"", "f");
        add(U"wh", U"", U"", "w");
        add(U"ck", U"", U"", "k");
        add(U"ng", U"", U"", "N");
        add(U"nk", U"", U"", "Nk");
        add(U"qu", U"", U"", "kw");
        add(U"kn", U"", U"#", "n");
        add(U"wr", U"", U"#", "r");
        add(U"rh", U"", U"#", "r");
        add(U"sc", U"F", U"", "s");
        add(U"c", U"F", U"", "s");
        add(U"g", U"F", U"", "dZ");
        add(U"y", U"V", U"#", "j");
        add(U"j", U"", U"", "dZ");
        add(U"x", U"", U"", "ks");
        const LetterSound consonants[] = {{U"b", "b"}, {U"c", "k"}, {U"d", "d"}, {U"f", "f"}, {U"g", "g"}, {U"h", "h"},
                                          {U"k", "k"}, {U"l", "l"}, {U"m", "m"}, {U"n", "n"}, {U"p", "p"}, {U"r", "r"},
                                          {U"s", "s"}, {U"t", "t"}, {U"v", "v"}, {U"w", "w"}, {U"z", "z"}};
        for (const LetterSound& plain : consonants)
            add(plain.letters, U"", U"", plain.sound);
        // vowel teams and r after a vowel
        add(U"eigh", U"", U"", "'eI");
        add(U"igh", U"", U"", "'aI");
        add(U"ear", U"", U"", "'i@3");
        add(U"eer", U"", U"", "'i@3");
        add(U"air", U"", U"", "'e@");
        add(U"are", U"#", U"", "'e@");
        add(U"ee", U"", U"", "'i:");
        add(U"ea", U"", U"", "'i:");
        add(U"ai", U"", U"", "'eI");
        add(U"ay", U"", U"", "'eI");
        add(U"oa", U"", U"", "'oU");
        add(U"oe", U"#", U"", "'oU");
        add(U"oo", U"k", U"", "'U");
        add(U"oor", U"", U"", "'O@");
        add(U"oo", U"", U"", "'u:");
        add(U"our", U"", U"", "'aU3");
        add(U"ou", U"", U"", "'aU");
        add(U"ow", U"", U"", "'aU");
        add(U"oi", U"", U"", "'OI");
        add(U"oy", U"", U"", "'OI");
        add(U"au", U"", U"", "'O:");
        add(U"aw", U"", U"", "'O:");
        add(U"ew", U"", U"", "'u:");
        add(U"ue", U"#", U"", "'u:");
        add(U"ie", U"#", U"", "'aI");
        add(U"ar", U"", U"", "'A@");
        add(U"or", U"", U"", "'O@");
        for (std::u32string_view er : {U"er", U"ir", U"ur", U"yr"})
            add(er, U"", U"", "'3:");
        add(U"a", U"ll", U"", "'O:");
        // a silent e at the end makes the vowel before it long
        add(U"e", U"#", U"VC", "");
        add(U"e", U"#", U"VCC", "");
        struct Vowel {
            std::u32string_view letter;
            std::string_view longSound, shortSound;
        };
        const Vowel vowels[] = {
            {U"a", "'eI", "'a"}, {U"e", "'i:", "'E"}, {U"i", "'aI", "'I"}, {U"o", "'oU", "'0"}, {U"y", "'aI", "'I"}};
        for (const Vowel& v : vowels)
            add(v.letter, U"Ce#", U"", v.longSound);
        add(U"u", U"Ce#", U"[bcfghkmpv]", "j'u:");
        add(U"u", U"Ce#", U"", "'u:");
        // a after w is the a of water, want, waffle
        add(U"a", U"", U"w", "'0");
        for (const Vowel& v : vowels)
            add(v.letter, U"#", U"", v.longSound);
        add(U"u", U"#", U"[bcfghkmpv]", "j'u:");
        add(U"u", U"#", U"", "'u:");
        for (const Vowel& v : vowels)
            add(v.letter, U"", U"", v.shortSound);
        add(U"u", U"", U"", "'V");
        return rules;
    }();
    return table;
}
