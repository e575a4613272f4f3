// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new word split after its first syllable by its language's school rules,
// to name its picture ("gatto" -> "gat" + "to", "Zucker" -> "zu" + "cker").
//
// Built on Debian's hyphenation patterns (libhyphen) at the smallest
// margins, with what patterns do not know on top, since they are made to
// break lines, not to find syllables:
// - every part holds a vowel: a break that would leave "hun-d" or "s-tern"
//   is dropped;
// - a word that begins with a lone vowel before one consonant sound (or,
//   in French and Spanish, a consonant with l or r) begins with that
//   vowel's syllable: é-cole, a-vión, I-gel, E-cke;
// - French words ending in a mute e keep their last written syllable
//   (ar-bre, pom-me), which line breaking avoids;
// - a word of one syllable keeps an empty rest (sol-, Maus-).
// Italian keeps its own rules (game/Syllables), which do better on Italian
// words than the patterns.
//
// English syllables follow the sound, not the spelling (lem-on but ti-ger),
// so an English word is heard first: eSpeak NG's pronunciation places the
// break, with the patterns where they break between its first two vowels
// (EnglishSyllableByEar); the rules above split it only when the voice is
// missing. A word heard as made of words of the dictionary's word list, or
// of a word and an ending, is divided between them first (EnglishWordParts),
// unless the patterns divide its first part (fon-dant, not fond-ant).
//
// The conventions, one per language: Italian and Spanish school syllables;
// French written syllables (pom-me, ta-ble); German spoken syllables as the
// 1996 spelling divides them (ck, ch, sch and ph kept together, st split:
// Zu-cker, Kas-ten); American English as a dictionary divides its entries
// (Merriam-Webster: ti-ger, lem-on).

#include "core/WordLanguage.h"
#include "curate/EnglishWordList.h"
#include "curate/EnglishWordParts.h"
#include "curate/HyphenationDictionary.h"
#include "game/Syllables.h"
#include "sound/EnglishPronunciation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Where Debian installs the pattern files.
inline constexpr std::string_view kSystemHyphenationFolder = "/usr/share/hyphen";

// The pattern file a language's split is built on, in folder.
std::string hyphenationFileOf(WordLanguage language, std::string_view folder = kSystemHyphenationFolder);

class SyllableSplitter {
public:
    // How an English word sounds; nullopt leaves its split to spelling.
    using EnglishEar = ::EnglishEar;

    // Reads the language's pattern file from folder (Italian reads none).
    // Throws EHyphenationMissing when it is missing or unreadable. English
    // words are heard through ear (eSpeak NG's voice unless a test gives
    // another) and looked up in words (Debian's word list unless a test
    // gives another); the other languages have neither.
    explicit SyllableSplitter(WordLanguage language, std::string_view folder = kSystemHyphenationFolder,
                              EnglishEar ear = &englishPronunciation,
                              std::shared_ptr<const EnglishWordList> words = nullptr);

    // The split from the patterns and the rules above for Italian too, to
    // weigh them against Italian's own rules.
    static SyllableSplitter fromPatterns(WordLanguage language, std::string_view folder = kSystemHyphenationFolder);

    // REQUIRES: word is in small letters. firstSyllable + rest == word, and
    // the split never falls inside a UTF-8 sequence; a word that is not
    // UTF-8 is not split.
    SyllableSplit split(std::string_view word) const;

private:
    SyllableSplitter(WordLanguage language, std::string_view folder, bool patternsForItalian, EnglishEar ear,
                     std::shared_ptr<const EnglishWordList> words);

    WordLanguage language_;
    EnglishEar ear_;
    std::shared_ptr<const EnglishWordList> words_;
    std::shared_ptr<const HyphenationDictionary> patterns_;
};

// The splitter of a language, read once and kept for the program's life.
// Throws EHyphenationMissing as the constructor does, on every call until
// the file is there.
const SyllableSplitter& syllableSplitterFor(WordLanguage language);
