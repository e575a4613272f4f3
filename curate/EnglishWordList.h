// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of an English dictionary word list (Debian's wamerican), to tell
// a word made of words (sun-light, sales-men) or of a word and an ending
// (silk-en, post-age) from one that only spells like it.

#include <string>
#include <string_view>
#include <unordered_set>

// Where Debian's wamerican installs its list.
inline constexpr std::string_view kSystemEnglishWordList = "/usr/share/dict/american-english";

class EnglishWordList {
public:
    EnglishWordList() = default;

    // The list at path, one word a line; only words in small letters count
    // (no names, no abbreviations with capitals, no possessives). A list
    // that is missing or unreadable gives no words: the split then goes by
    // sound alone.
    static EnglishWordList read(std::string_view path = kSystemEnglishWordList);

    // From words given here, for tests.
    explicit EnglishWordList(std::unordered_set<std::string> words) : words_(std::move(words)) {}

    bool contains(std::string_view word) const { return words_.find(std::string(word)) != words_.end(); }
    bool empty() const { return words_.empty(); }

private:
    std::unordered_set<std::string> words_;
};
