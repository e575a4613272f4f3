// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first syllable of an English word that only a dictionary knows: a
// word of one syllable that begins a word made of two words (sales-men,
// tooth-ache, grown-up) or of a word and an ending (silk-en, post-age,
// cool-ant, junk-y, bak-er, paint-ing), and a prefix before a word
// (un-an-swer-a-ble, re-ar-range). A dictionary divides such a word between
// its parts, where its sound alone would take the last consonant of the
// first into the next syllable (sale-smen, sil-ken, pos-tage,
// u-nan-swer-a-ble), or the first consonant of the second back
// (rear-range).
//
// Spelling alone would find them in words that are not made so (pig-eon,
// surf-ace, wind-ow), so a part counts only as it is heard in the word:
// the first word's sounds at its start with its vowel stressed, the second
// word's sounds at its end. A word that sounds like a word and an ending
// without being one, as army does, is still split after the word (arm-y).

#include "curate/EnglishWordList.h"
#include "sound/EnglishPronunciation.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// How an English word sounds; nullopt when it cannot be heard.
using EnglishEar = std::function<std::optional<SpokenWord>(std::string_view word)>;

// The bytes of the first syllable when the word, heard as heard, begins
// with a word of the list of one syllable and three letters or more, the
// rest being a word of the list of three letters or more or up, or one of
// the endings y, ie, en, age, ant, er(s), ing(s); or begins with a prefix
// (un, in, dis, mis, non, re, pre, de, co) before a word of the list of four
// letters or more; nullopt for none. The parts are heard through ear.
std::optional<std::size_t> englishFirstWordSyllable(std::string_view word, const SpokenWord& heard,
                                                    const EnglishWordList& words, const EnglishEar& ear);
