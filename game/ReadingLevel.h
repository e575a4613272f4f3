// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How hard a word's first syllable is to read for a child who is learning
// to, from its letters alone, so that a teacher's own words find their
// place among the shipped ones. New words come to a child easiest first.
//
// The levels follow the order in which Italian first classes teach reading:
// a consonant and a vowel (ca-sa) first; two vowels read together (fio-re,
// au-to) next, since each letter still says its own sound; then a consonant
// closing the syllable (gat-to), which the child must hold after the vowel;
// then two or more consonants before the vowel (tre-no, scuo-la), blended
// but each still read as itself. Last come the letter pairs read as one
// sound unlike their letters (ch and gh before i or e, gn, gli, sci and sce,
// qu, and the c or g whose i only softens it: cia, gio), which no sounding
// out of letters gives: schools teach them as a step of their own, after the
// clusters, so they are a level of their own here rather than clusters. The
// same letter pairs in English, French, German and Spanish (ch, ph, sh, th,
// ck, gn, qu) are read the same way; other languages' spellings fall back on
// the general rule by their vowels and consonants.
//
// Letters are UTF-8 characters; the accented vowels (à, é, ü, ...) are
// vowels, y is a vowel unless a vowel follows it, and every other character
// counts as a consonant. A syllable with no vowel at all cannot be sounded
// out and comes with the letter pairs.

#include <compare>
#include <string_view>

enum class ReadingLevel {
    Open,       // ca, a, bè
    VowelGroup, // fio, cuo, au
    Closed,     // gat, al, guan
    Cluster,    // tre, stel, scuo
    LetterPair, // chi, gli, gn, sci, qu, gio
};

ReadingLevel readingLevelOf(std::string_view firstSyllable);

// The order in which new words come: by the first syllable's level, then
// its number of letters, then the whole word's (na-so before ca-ramella).
struct ReadingDifficulty {
    ReadingLevel level;
    int syllableLetters;
    int wordLetters;

    friend auto operator<=>(const ReadingDifficulty&, const ReadingDifficulty&) = default;
};

ReadingDifficulty readingDifficultyOf(std::string_view wordFileName);
