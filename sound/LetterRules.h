// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading letters aloud by a table of rules, for the syllable reader
// (SyllablePhonemes). A rule says how a run of letters sounds, in eSpeak NG's
// phoneme mnemonics for one language's voice, when the letters around it fit
// its context. The first rule of the table that fits where the reading
// stands wins, so a table lists the particular before the general ("gli"
// before "gl" before "g"). A letter no rule fits ends the reading with
// nothing: only sounds written in a table ever come out.
//
// A context is a run of letter classes read outward from the rule's letters:
//   V a vowel, F a front vowel, C a letter that is not a vowel,
//   # the edge of the syllable, [abc] one of these letters,
//   any other character that very letter.
// The left context is written in reading order too: "eu" as a left context
// means the rule's letters come right after "eu".
//
// A rule's sound holds a stress mark (') before the vowel it makes; the first
// of these is the syllable's one stressed beat and the others are dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LetterRule {
    std::u32string_view letters;
    std::u32string_view after;  // right context
    std::u32string_view before; // left context
    std::string_view sound;
};

// Letters and their sound: a whole syllable whose sound rules cannot know
// (English above all), or a letter that sounds the same wherever it stands.
struct LetterSound {
    std::u32string_view letters;
    std::string_view sound;
};

struct LetterRuleTable {
    std::u32string_view vowels;
    std::u32string_view frontVowels;
    // Consonants that, written twice, are one sound held long (Italian), or
    // one sound as if written once; the first of the pair is skipped.
    std::u32string_view longWhenDoubled;
    std::u32string_view onceWhenDoubled;
    std::vector<LetterSound> wholeSyllables;
    std::vector<LetterRule> rules;
};

// The sound of the letters (lower case), or nothing when a letter has no rule
// or no rule makes a vowel.
std::optional<std::string> soundByRules(std::u32string_view letters, const LetterRuleTable& table);

const LetterRuleTable& italianLetterRules();
const LetterRuleTable& englishLetterRules();
const LetterRuleTable& frenchLetterRules();
const LetterRuleTable& germanLetterRules();
const LetterRuleTable& spanishLetterRules();
