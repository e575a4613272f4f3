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

// The language's own name as the language list writes it: "italiano",
// "English", "Français", "Deutsch", "Español" (UTF-8).
std::string_view languageName(WordLanguage language);

// The language a name of the language list stands for, in any letter case;
// nothing for any other text, codes included.
std::optional<WordLanguage> languageOfName(std::string_view name);

// "it, en, fr, de, es", for usage messages.
std::string_view languageCodeList();
