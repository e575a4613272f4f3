// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting an Italian word after its first syllable, to name a new word
// picture ("gatto" -> "gat" + "to"). Works on lower-case UTF-8 bytes; the
// accented vowels à è é ì ò ù (and á í ó ú) count as vowels.
//
// The rules, applied to the consonants between the first syllable's vowel
// (or vowel group) and the next vowel:
// - none or one: the syllable ends at its vowel (ca-sa, le-one);
// - a double consonant splits (gat-to, boc-ca);
// - "s" before another consonant goes with the next syllable (pa-sta,
//   bi-scotto), and so does a pair that can begin a word: a consonant and
//   r or l (li-bro, fra-gola, om-brello keeps only "br"), gn, ch, gh;
// - any other group splits after its first consonant (car-ta, con-chiglia).
// Vowel groups: i and u next to another vowel make one syllable with it
// (fio-re, cuo-re, guan-ti, au-to, miei, buoi), but an i or u between two
// vowels begins the next syllable (ma-iale, gua-io). Two of a, e, o (or an
// accented vowel) always split (le-one, a-ereo). The u of "qu" belongs to
// the consonant (a-quilone, quie-te).
//
// Limits, for the teacher's own split to correct:
// - stress is not known, so a stressed i or u written without an accent is
//   taken as one syllable with its neighbour: "paura" gives pau-ra (it is
//   pa-u-ra), "via" gives one syllable (vi-a);
// - a diacritic i is not told from a vowel i: "ciao" gives cia-o;
// - foreign and learned groups follow the general rules (at-lante, ro-bot);
// - y, j, k, w, x and any other character count as consonants.

#include <string>
#include <string_view>

struct SyllableSplit {
    std::string firstSyllable;
    std::string rest; // empty for a word of one syllable ("tre")
};

// REQUIRES: word is lower case. firstSyllable + rest == word always, and the
// split never falls inside a UTF-8 sequence.
SyllableSplit splitAfterFirstSyllable(std::string_view word);
