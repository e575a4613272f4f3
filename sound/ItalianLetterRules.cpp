// SPDX-License-Identifier: GPL-3.0-or-later
// Italian spelling is close to its sound; what a syllable alone cannot show
// is chosen here:
// - e and o are closed ([e], [o]), as they are in every unstressed syllable
//   and as the letters are named; after the glides of "ie" and "uo" they are
//   open (piede, cielo, buono, uovo), as in nearly every word with them.
// - z starting a syllable is [dz] (zebra, zero, zaino) and [ts] closing one
//   (piz-za, spaz-zola), as most words with them have it.
// - r is eSpeak NG's Italian tap with its short vocalic onset (@-*), the
//   very sound its voice gives r inside words.
// - i and u beside another vowel are glides, so "chia", "fio" and "cuo" stay
//   one beat; a silent i after c, g and sc only softens them. The glides are
//   the ones the it voice gives inside words: j (chiave), U after a consonant
//   (cuore, buono), w2 at the start (uovo), w after q and g (quando, guanto).
// j and w (loans such as judo, web) are left to the letters.

#include "sound/LetterRules.h"

const LetterRuleTable& italianLetterRules()
{
    static const LetterRuleTable table{
        .vowels = U"aeiouàèéìíîòóùú",
        .frontVowels = U"eièéìíî",
        .longWhenDoubled = U"bcdfglmnpqrstvz",
        .onceWhenDoubled = U"",
        .wholeSyllables = {},
        .rules =
            {
                // c, sc and the silent i that only softens them
                {U"sci", U"V", U"", "S"},
                {U"sc", U"F", U"", "S"},
                {U"sch", U"", U"", "sk"},
                {U"ci", U"V", U"", "tS"},
                {U"c", U"F", U"", "tS"},
                {U"ch", U"", U"", "k"},
                {U"cqu", U"V", U"", "k:w"},
                {U"c", U"", U"", "k"},
                // g
                {U"gli", U"V", U"", "l^"},
                {U"gli", U"#", U"", "l^'i"},
                {U"gn", U"", U"", "n^"},
                {U"gi", U"V", U"", "dZ"},
                {U"g", U"F", U"", "dZ"},
                {U"gh", U"", U"", "g"},
                {U"gu", U"V", U"", "gw"},
                {U"g", U"", U"", "g"},
                // q, s, z, h, r
                {U"qu", U"V", U"", "kw"},
                {U"q", U"", U"", "k"},
                {U"s", U"[bdglmnrv]", U"", "z"},
                {U"s", U"", U"", "s"},
                {U"z", U"", U"#", "dz"},
                {U"z", U"", U"", "ts"},
                {U"h", U"", U"", ""},
                {U"r", U"", U"", "@-*"},
                {U"x", U"", U"", "ks"},
                {U"y", U"V", U"", "j"},
                {U"y", U"", U"", "'i"},
                {U"b", U"", U"", "b"},
                {U"d", U"", U"", "d"},
                {U"f", U"", U"", "f"},
                {U"k", U"", U"", "k"},
                {U"l", U"", U"", "l"},
                {U"m", U"", U"", "m"},
                {U"n", U"", U"", "n"},
                {U"p", U"", U"", "p"},
                {U"t", U"", U"", "t"},
                {U"v", U"", U"", "v"},
                // glides, then vowels
                {U"i", U"V", U"", "j"},
                {U"i", U"", U"[aeoàèéòó]", "j"},
                {U"u", U"V", U"#", "w2"},
                {U"u", U"V", U"", "U"},
                {U"u", U"", U"[aeoàèéòó]", "U"},
                {U"e", U"", U"gli", "'e"},
                {U"e", U"", U"i", "'E"},
                {U"o", U"", U"u", "'O"},
                {U"a", U"", U"", "'a"},
                {U"e", U"", U"", "'e"},
                {U"i", U"", U"", "'i"},
                {U"o", U"", U"", "'o"},
                {U"u", U"", U"", "'u"},
                {U"à", U"", U"", "'a"},
                {U"è", U"", U"", "'E"},
                {U"é", U"", U"", "'e"},
                {U"ì", U"", U"", "'i"},
                {U"í", U"", U"", "'i"},
                {U"î", U"", U"", "'i"},
                {U"ò", U"", U"", "'O"},
                {U"ó", U"", U"", "'o"},
                {U"ù", U"", U"", "'u"},
                {U"ú", U"", U"", "'u"},
            },
    };
    return table;
}
