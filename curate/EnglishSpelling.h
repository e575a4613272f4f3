// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What English spelling says about syllables, whether or not the word is
// heard: the vowel teams that are one sound, the consonant groups that
// begin a syllable, the e that is silent at the end, and the units that
// close a syllable.

#include "curate/SyllableLetters.h"

#include <array>
#include <string_view>

// Consonant groups that begin a syllable whole, as at the start of a word.
inline constexpr std::array<std::u32string_view, 34> kEnglishOnsets = {
    U"ch", U"sh", U"th", U"wh",  U"ph",  U"qu",  U"bl",  U"br",  U"cl",  U"cr", U"dr", U"fl",
    U"fr", U"gl", U"gr", U"pl",  U"pr",  U"tr",  U"sc",  U"sk",  U"sl",  U"sm", U"sn", U"sp",
    U"st", U"sw", U"tw", U"thr", U"str", U"spl", U"spr", U"scr", U"shr", U"squ"};

// Whether the vowels at at and at + 1 make one sound (rain, boat, cow).
bool isEnglishVowelTeam(const Letters& letters, std::size_t at);

// The end of the vowel group that starts at at: a vowel team, or one vowel.
std::size_t englishVowelGroupEnd(const Letters& letters, std::size_t at);

bool isEnglishOnset(std::u32string_view consonants);

// English drops an e after a consonant at the end (pal-ace, cote) but for a
// consonant with l (ta-ble).
bool isEnglishSilentEnding(const Letters& letters, std::size_t at);

// The cut with the units that close a syllable kept whole, if the rest still
// holds a vowel: ck and tch follow a short vowel (chick-en, kitch-en), dg
// closes before its e or y (badg-er), and the w of aw, ew, ow before an e,
// and the y of ay, oy, uy before a vowel, end their vowel's syllable
// (flow-er, jew-el, play-er, roy-al).
std::size_t englishCut(const Letters& letters, std::size_t cut);
