// SPDX-License-Identifier: GPL-3.0-or-later
// Spanish as the es voice speaks it, Castilian: c before e and i and z are
// [T]. b and v are one sound, stopped at a syllable's start ([b]); h is
// silent; i, u and y beside a vowel are glides, and with it the falling
// diphthongs are the voice's own (ai [aI], au [aU]); an accent on i or u
// keeps it a vowel of its own (ma-íz). r is the trill at a word's start
// and after l, n, s, the tap elsewhere.

#include "sound/LetterRules.h"

const LetterRuleTable& spanishLetterRules()
{
    static const LetterRuleTable table{
        .vowels = U"aeiouáéíóúü",
        .frontVowels = U"eiéí",
        .longWhenDoubled = U"",
        .onceWhenDoubled = U"",
        .wholeSyllables = {{U"piz", "p'its"}},
        .rules =
            {
                {U"ch", U"", U"", "tS"},
                {U"c", U"F", U"", "T"},
                {U"c", U"", U"", "k"},
                {U"z", U"", U"", "T"},
                {U"qu", U"F", U"", "k"},
                {U"qu", U"", U"", "kw"},
                {U"gü", U"F", U"", "gw"},
                {U"gu", U"F", U"", "g"},
                {U"gu", U"V", U"", "gw"},
                {U"g", U"F", U"", "x"},
                {U"g", U"", U"", "g"},
                {U"j", U"", U"", "x"},
                {U"ll", U"", U"", "l^"},
                {U"ñ", U"", U"", "n^"},
                {U"rr", U"", U"", "R2"},
                {U"r", U"", U"#", "R2"},
                {U"r", U"", U"[lns]", "R2"},
                {U"r", U"#", U"", "r"},
                {U"r", U"C", U"", "r"},
                {U"r", U"", U"", "**"},
                {U"h", U"", U"", ""},
                {U"v", U"", U"", "b"},
                {U"d", U"#", U"", "D"},
                {U"y", U"V", U"", "J^"},
                {U"y", U"#", U"#", "'i"},
                {U"y", U"", U"[aeouáéóú]", "I"},
                {U"x", U"", U"", "ks"},
                {U"b", U"", U"", "b"},
                {U"d", U"", U"", "d"},
                {U"f", U"", U"", "f"},
                {U"k", U"", U"", "k"},
                {U"l", U"", U"", "l"},
                {U"m", U"", U"", "m"},
                {U"n", U"", U"", "n"},
                {U"p", U"", U"", "p"},
                {U"s", U"", U"", "s"},
                {U"t", U"", U"", "t"},
                {U"w", U"", U"", "w"},
                // glides, then vowels
                {U"i", U"V", U"", "j"},
                {U"i", U"", U"[aeoáéó]", "I"},
                {U"u", U"V", U"", "w"},
                {U"ü", U"V", U"", "w"},
                {U"u", U"", U"[aeoáéó]", "U"},
                {U"a", U"", U"", "'a"},
                {U"e", U"", U"", "'e"},
                {U"i", U"", U"", "'i"},
                {U"o", U"", U"", "'o"},
                {U"u", U"", U"", "'u"},
                {U"á", U"", U"", "'a"},
                {U"é", U"", U"", "'e"},
                {U"í", U"", U"", "'i"},
                {U"ó", U"", U"", "'o"},
                {U"ú", U"", U"", "'u"},
                {U"ü", U"", U"", "'u"},
            },
    };
    return table;
}
