// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages that have words of their own: a picture folder, syllable
// rules and a voice each. Italian is the game's first language; its words
// keep the folder they always had.

#include <array>
#include <optional>
#include <string_view>

enum class WordLanguage {
    Italian,
    English,
    French,
    German,
    Spanish
};

inline constexpr std::array<WordLanguage, 5> kWordLanguages = {
    WordLanguage::Italian, WordLanguage::English, WordLanguage::French, WordLanguage::German, WordLanguage::Spanish};

// The ISO 639-1 code: "it", "en", "fr", "de", "es".
std::string_view languageCode(WordLanguage language);

// The language of a code as languageCode gives it (small letters only);
// nothing for any other text.
std::optional<WordLanguage> languageOfCode(std::string_view code);

// "it, en, fr, de, es", for usage messages.
std::string_view languageCodeList();
