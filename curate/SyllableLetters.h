// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word as the syllable rules read it: its letters (code points, so that
// an accented vowel is one letter), and which of them are vowels. Shared by
// the split of every language that is not Italian.

#include <optional>
#include <string>
#include <string_view>

using Letters = std::u32string;

// The letters of a UTF-8 word; nullopt when it is not UTF-8.
std::optional<Letters> lettersOf(std::string_view word);

// The bytes the first count letters take in UTF-8.
std::size_t utf8BytesOf(const Letters& letters, std::size_t count);

bool isPlainVowel(char32_t letter);

// Whether the letter at at sounds as a vowel: y is a consonant before a
// vowel (yak, ra-yo) and a vowel elsewhere (gym, Typ, baby); the u of qu,
// and of gu before a vowel at the start or before e or i, is part of the
// consonant (quie-to, guar-dian, gui-tare). False past the end.
bool isVowelAt(const Letters& letters, std::size_t at);

bool holdsVowel(const Letters& letters, std::size_t from, std::size_t to);

bool startsWith(const Letters& letters, std::size_t at, std::u32string_view text);

bool isOneOf(char32_t letter, std::u32string_view set);
