// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first syllable of an English word, placed the way a dictionary
// divides its entries (Merriam-Webster) by how the word sounds: spelling
// says where the vowels are, the pronunciation which vowel is short and
// stressed and which letters are heard.
//
// Between the first vowel and the next vowel heard:
// - where the hyphenation patterns break, there: they were made from a
//   dictionary's divisions and know its prefixes, compounds and suffixes
//   (in-ept, bulk-head, an-oth-er);
// - else one consonant (or ch, sh, th, ph, ck ... heard as one) stays with a
//   short stressed vowel (lem-on, hab-it, pal-ace, bev-y; an o heard as in
//   law before r: mor-al) and begins the next syllable after a long or
//   reduced one (ti-ger, ho-tel, de-mon-ic);
//   x always stays (tax-a-tion), and t, c, s, g heard as sh, zh, ch or j
//   before i or e and a vowel always go (na-tion, spe-cial);
// - more consonants: the next syllable takes the longest group that can
//   begin a word (con-trail, fra-grant), but s with a consonant stays
//   behind a stressed or short vowel (mas-ter, tes-tos-ter-one) and a short
//   stressed vowel keeps at least one (ret-ro);
// - a silent e ends its syllable (horse-man, there-with);
// - a vowel heard with its schwa ends its syllable before a silent h
//   (ve-hi-cle);
// - a th, sh, ph heard as two sounds parts (wart-hog, mis-hap);
// - a vowel team heard as two vowels parts (cre-ate, di-et);
// - a final e heard as a vowel is a syllable (ac-ne, til-de, a-cre).
// A word heard as one syllable stays whole. What no pronunciation tells,
// morphology the patterns do not know (junk-y, turn-out), is found before
// this rule, in a word list (EnglishWordParts); what it does not find comes
// out as it sounds (jun-ky); a word the voice misreads is split as misread.

#include "curate/SyllableLetters.h"
#include "sound/EnglishPronunciation.h"

#include <cstddef>
#include <vector>

// The letters of the first syllable of letters, as spoken: all of them for
// a word of one syllable. patternBreaks are the hyphenation patterns'
// breaks, each the number of letters before it, ascending.
// REQUIRES: letters are small.
std::size_t englishFirstSyllableByEar(const Letters& letters, const SpokenWord& spoken,
                                      const std::vector<std::size_t>& patternBreaks);
