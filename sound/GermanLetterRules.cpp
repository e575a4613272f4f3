// SPDX-License-Identifier: GPL-3.0-or-later
// German as the de voice speaks it. A vowel is long at the end of the
// syllable ("Ha-se", "Schu-le"), before h or ß, doubled, and ie; before a
// consonant it is short, as in the first syllable of a longer word
// ("Kat-ze", "Bir-ne"). A word of one syllable with a long vowel before a
// consonant ("Tag", "Zug") is listed whole, and so are the first syllables
// of common words that the rules misread (Ad-ler, Dra-che, Ge-schenk). The syllable alone does not show
// what follows it in its word, so "Ja" of Ja-cke and "Ta" of Ta-sche come out
// long, and "Flug" of Flug-zeug short. ch is the ach-sound after a, o,
// u and au, the ich-sound elsewhere; b, d and g at the syllable's end sound
// as p, t and k; sp and st begin as [Sp] and [St].

#include "sound/LetterRules.h"

const LetterRuleTable& germanLetterRules()
{
    static const LetterRuleTable table = [] {
        LetterRuleTable rules{
            .vowels = U"aeiouäöüy",
            .frontVowels = U"eiäöüy",
            .longWhenDoubled = U"",
            .onceWhenDoubled = U"bdfgklmnprstz",
            .wholeSyllables = {{U"tag", "t'A:k"},   {U"zug", "ts'u:k"},  {U"rad", "r'A:t"},   {U"schaf", "S'A:f"},
                               {U"brot", "br'o:t"}, {U"hut", "h'u:t"},   {U"glas", "gl'A:s"}, {U"gras", "gr'A:s"},
                               {U"tür", "t'y:r"},   {U"bär", "b'E:r"},   {U"mond", "m'o:nt"}, {U"pferd", "pF'e:rt"},
                               {U"buch", "b'u:x"},  {U"obst", "'o:pst"}, {U"tor", "t'o:r"},   {U"ohr", "'o:r"},
                               {U"erd", "'e:rt"},   {U"flug", "fl'u:k"}, {U"hub", "h'u:p"},   {U"ad", "'A:t"},
                               {U"dra", "dr'a"},    {U"schne", "Sn'E"},  {U"ge", "g'@"},      {U"vul", "v'Ul"}},
            .rules = {},
        };
        auto add = [&](std::u32string_view letters, std::u32string_view after, std::u32string_view before,
                       std::string_view sound) {
            rules.rules.push_back({letters, after, before, sound});
        };
        // consonants
        add(U"tsch", U"", U"", "tS");
        add(U"sch", U"", U"", "S");
        add(U"sp", U"", U"#", "Sp");
        add(U"st", U"", U"#", "St");
        add(U"chs", U"", U"", "ks");
        add(U"ch", U"", U"eu", "C");
        add(U"ch", U"", U"äu", "C");
        for (std::u32string_view back : {U"a", U"o", U"u"})
            add(U"ch", U"", back, "x");
        add(U"ch", U"", U"", "C");
        add(U"ck", U"", U"", "k");
        add(U"tz", U"", U"", "ts");
        add(U"z", U"", U"", "ts");
        add(U"qu", U"", U"", "kv");
        add(U"ph", U"", U"", "f");
        add(U"th", U"", U"", "t");
        add(U"pf", U"", U"", "pF");
        add(U"ng", U"", U"", "N");
        add(U"nk", U"", U"", "Nk");
        add(U"v", U"", U"", "f");
        add(U"w", U"", U"", "v");
        add(U"ß", U"", U"", "s");
        add(U"s", U"V", U"", "z");
        add(U"x", U"", U"", "ks");
        add(U"c", U"F", U"", "ts");
        add(U"h", U"V", U"", "h");
        add(U"h", U"", U"", "");
        const LetterSound devoiced[] = {{U"b", "p"}, {U"d", "t"}, {U"g", "k"}};
        for (const LetterSound& voiced : devoiced) {
            add(voiced.letters, U"#", U"", voiced.sound);
            add(voiced.letters, U"[st]", U"", voiced.sound);
        }
        const LetterSound consonants[] = {{U"b", "b"}, {U"c", "k"}, {U"d", "d"}, {U"f", "f"}, {U"g", "g"},
                                          {U"j", "j"}, {U"k", "k"}, {U"l", "l"}, {U"m", "m"}, {U"n", "n"},
                                          {U"p", "p"}, {U"r", "r"}, {U"s", "s"}, {U"t", "t"}};
        for (const LetterSound& plain : consonants)
            add(plain.letters, U"", U"", plain.sound);
        // vowels written with two letters
        add(U"ie", U"", U"", "'i:");
        for (std::u32string_view ei : {U"ei", U"ai", U"ey", U"ay"})
            add(ei, U"", U"", "'aI");
        add(U"eu", U"", U"", "'OY");
        add(U"äu", U"", U"", "'OY");
        add(U"au", U"", U"", "'aU");
        add(U"aa", U"", U"", "'A:");
        add(U"ee", U"", U"", "'e:");
        add(U"oo", U"", U"", "'o:");
        // single vowels, long or short
        struct Vowel {
            std::u32string_view letter;
            std::string_view longSound, shortSound;
        };
        const Vowel vowels[] = {{U"a", "'A:", "'a"}, {U"e", "'e:", "'E"}, {U"i", "'i:", "'I"},
                                {U"o", "'o:", "'O"}, {U"u", "'u:", "'U"}, {U"ä", "'E:", "'E"},
                                {U"ö", "'Y:", "'W"}, {U"ü", "'y:", "'y"}, {U"y", "'y:", "'y"}};
        for (const Vowel& v : vowels) {
            add(v.letter, U"#", U"", v.longSound);
            add(v.letter, U"[hß]", U"", v.longSound);
            add(v.letter, U"", U"", v.shortSound);
        }
        return rules;
    }();
    return table;
}
