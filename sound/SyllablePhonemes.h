// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A syllable's sound as eSpeak NG phoneme mnemonics for its language's voice,
// for the synthesizer's phoneme input. Read as text, a syllable is taken for
// a word: "chia" comes out as two beats ([ki.a]) and "spa" is spelled out;
// read from these phonemes it is one stressed beat ([kja], [spa]).
//
// Each language has a small table of letter rules (LetterRules.h), made for
// the shapes that first syllables of children's words take:
// - Italian, the most careful: glides for i and u beside a vowel, gli, gn,
//   sc, soft and hard c and g, qu, z, silent h, double consonants long;
//   closed e and o but for the open ie and uo (ItalianLetterRules.cpp).
// - Spanish: regular spelling, Castilian c and z ([T]), as the es voice.
// - French: ou, oi, eau, nasal vowels, the final d, g, p, t and x that are
//   silent at a word's end ("chat"), while s is heard as in a written
//   syllable of a longer word ("es-car-got"). A syllable does not show its
//   word's next letter: "pan" of pan-da is nasal, so "pom" of pom-me is
//   listed whole.
// - German: sch, ich- and ach-ch, ei, ie, eu, au, umlauts, final devoicing;
//   a vowel is long at the syllable's end, before h or ß and when doubled,
//   short before a consonant, so a word of one syllable such as "Tag" needs
//   its own entry, and "Ja" of Ja-cke comes out long.
// - English: the phonics rules (open syllables long, closed short, vowel
//   teams, r after a vowel, silent final e) and a short list of syllables
//   they would misread.
// Spelling cannot show everything: which e or o, where a syllable's vowel is
// reduced in its word, a c closing "brac" that braccio softens. The rules say
// what a child is taught the letters say.
//
// Only sounds written in the tables come out. A syllable with any character
// they do not know (a digit, a bracket, markup, a space, bytes that are not
// UTF-8) or with no vowel has no phonemes, and is best spoken as text.

#include "sound/SpeechLanguage.h"

#include <optional>
#include <string>
#include <string_view>

// The syllable's phonemes (its letters in UTF-8, either case), with one
// stress mark; nothing when the rules cannot read it.
std::optional<std::string> syllablePhonemes(std::string_view syllable, SpeechLanguage language);
