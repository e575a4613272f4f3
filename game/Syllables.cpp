// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Syllables.h"

#include <array>
#include <vector>

namespace {

enum class Sound {
    Consonant,
    WeakVowel,
    StrongVowel
};

// One letter of the word: a byte, a UTF-8 sequence, or "qu" taken whole so
// that its u never joins a vowel group.
struct Letter {
    std::string_view text;
    Sound sound;
};

constexpr std::array<std::string_view, 10> kAccentedVowels = {
    "\xC3\xA0", "\xC3\xA1", "\xC3\xA8", "\xC3\xA9", "\xC3\xAC", // à á è é ì
    "\xC3\xAD", "\xC3\xB2", "\xC3\xB3", "\xC3\xB9", "\xC3\xBA", // í ò ó ù ú
};

Sound soundOf(std::string_view letter)
{
    if (letter == "i" || letter == "u")
        return Sound::WeakVowel;
    if (letter == "a" || letter == "e" || letter == "o")
        return Sound::StrongVowel;
    for (std::string_view accented : kAccentedVowels)
        if (letter == accented)
            return Sound::StrongVowel;
    return Sound::Consonant;
}

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A lead byte takes the continuation bytes behind it; any other byte, valid
// UTF-8 or not, is a letter of its own.
std::size_t letterLength(std::string_view word, std::size_t at)
{
    if (word.substr(at, 2) == "qu")
        return 2;
    std::size_t length = 1;
    if (static_cast<unsigned char>(word[at]) >= 0xC0)
        while (at + length < word.size() && isContinuationByte(word[at + length]))
            ++length;
    return length;
}

std::vector<Letter> lettersOf(std::string_view word)
{
    std::vector<Letter> letters;
    for (std::size_t at = 0; at < word.size();) {
        const std::string_view text = word.substr(at, letterLength(word, at));
        letters.push_back({text, soundOf(text)});
        at += text.size();
    }
    return letters;
}

class Word {
public:
    explicit Word(std::vector<Letter> letters) : letters_(std::move(letters)) {}

    std::size_t size() const { return letters_.size(); }
    std::string_view text(std::size_t i) const { return letters_[i].text; }
    bool vowel(std::size_t i) const { return i < size() && letters_[i].sound != Sound::Consonant; }
    bool weak(std::size_t i) const { return i < size() && letters_[i].sound == Sound::WeakVowel; }
    bool strong(std::size_t i) const { return i < size() && letters_[i].sound == Sound::StrongVowel; }

    std::size_t nextVowel(std::size_t from) const
    {
        while (from < size() && !vowel(from))
            ++from;
        return from;
    }

private:
    std::vector<Letter> letters_;
};

// Where the vowel group that starts at first ends (one past its last vowel).
std::size_t vowelGroupEnd(const Word& word, std::size_t first)
{
    std::size_t end = first + 1;
    if (word.weak(first) && word.vowel(end)) {
        // Rising: ie, uo, ia, iu, ui, and iuo as in "giuoco".
        const bool bothWeak = word.weak(end);
        ++end;
        if (bothWeak && word.strong(end))
            ++end;
    }
    // Falling: ai, au, ei, oi, and after a rising group uoi, iei. An i or u
    // with a vowel behind it begins the next syllable instead.
    if (word.strong(end - 1) && word.weak(end) && !word.vowel(end + 1))
        ++end;
    return end;
}

// Whether two consonants can begin a syllable together.
bool beginTogether(std::string_view first, std::string_view second)
{
    if (first == "s")
        return true;
    // tl and dl never begin an Italian word (at-lante).
    const std::string_view before = second == "r" ? "pbtdcgfv" : second == "l" ? "pbcgf" : "";
    if (!before.empty())
        return first.size() == 1 && before.find(first[0]) != std::string_view::npos;
    return (first == "g" && second == "n") || ((first == "c" || first == "g") && second == "h");
}

// The first letter of the next syllable, given the consonants from
// groupEnd up to the next vowel.
std::size_t nextSyllableStart(const Word& word, std::size_t groupEnd, std::size_t nextVowel)
{
    if (nextVowel - groupEnd < 2)
        return groupEnd;
    const std::string_view first = word.text(groupEnd);
    const std::string_view second = word.text(groupEnd + 1);
    if (first != second && beginTogether(first, second))
        return groupEnd;
    return groupEnd + 1;
}

} // namespace

SyllableSplit splitAfterFirstSyllable(std::string_view word)
{
    const Word letters(lettersOf(word));
    const std::size_t firstVowel = letters.nextVowel(0);
    if (firstVowel == letters.size())
        return {std::string(word), {}};
    const std::size_t groupEnd = vowelGroupEnd(letters, firstVowel);
    const std::size_t nextVowel = letters.nextVowel(groupEnd);
    if (nextVowel == letters.size())
        return {std::string(word), {}};

    const std::size_t restStart = nextSyllableStart(letters, groupEnd, nextVowel);
    const std::size_t cut = static_cast<std::size_t>(letters.text(restStart).data() - word.data());
    return {std::string(word.substr(0, cut)), std::string(word.substr(cut))};
}
