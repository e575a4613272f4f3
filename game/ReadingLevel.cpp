// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReadingLevel.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"
#include "game/WordParts.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Decodes UTF-8 into letters; false when the bytes are not valid UTF-8.
bool decodeUtf8(std::string_view text, std::vector<char32_t>& letters)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        letters.push_back(code);
        at += length;
    }
    return true;
}

// The letters of a name as the screen shows it: UTF-8 where the bytes are
// valid UTF-8, else one letter a byte in Windows-1252, which agrees with
// Latin-1 on the accented letters.
std::vector<char32_t> lettersOf(std::string_view text)
{
    std::vector<char32_t> letters;
    if (decodeUtf8(text, letters))
        return letters;
    letters.clear();
    for (char byte : text)
        letters.push_back(static_cast<unsigned char>(byte));
    return letters;
}

bool isVowelLetter(char32_t c)
{
    constexpr std::string_view kPlainVowels = "aeiouAEIOU";
    if (c < 0x80)
        return kPlainVowels.find(static_cast<char>(c)) != std::string_view::npos;
    // The accented vowels of Latin-1 in both cases (the ranges skip Ç, Ð,
    // Ñ, ×, ß, ð, ñ, ÷ and þ), œ and Ÿ.
    struct Range {
        char32_t first, last;
    };
    constexpr std::array<Range, 11> kAccentedVowels = {{{0xC0, 0xC6},
                                                        {0xC8, 0xCF},
                                                        {0xD2, 0xD6},
                                                        {0xD8, 0xDD},
                                                        {0xE0, 0xE6},
                                                        {0xE8, 0xEF},
                                                        {0xF2, 0xF6},
                                                        {0xF8, 0xFD},
                                                        {0xFF, 0xFF},
                                                        {0x152, 0x153},
                                                        {0x178, 0x178}}};
    for (const Range& range : kAccentedVowels)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

std::vector<bool> vowelsOf(const std::vector<char32_t>& letters)
{
    std::vector<bool> vowel(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i)
        vowel[i] = isVowelLetter(letters[i]);
    // y is a vowel ("my", "gym") unless it leads into one ("yo-yo").
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i] == U'y' || letters[i] == U'Y')
            vowel[i] = !(i + 1 < letters.size() && vowel[i + 1]);
    return vowel;
}

bool isSoftVowel(char c)
{
    return c == 'e' || c == 'i';
}

bool isPlainVowel(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Letters that together say one sound unlike their own, in small letters.
bool hasLetterPair(std::string_view s)
{
    constexpr std::array<std::string_view, 8> kAlways = {"ch", "gh", "gn", "ph", "sh", "th", "ck", "qu"};
    for (std::string_view pair : kAlways)
        if (s.find(pair) != std::string_view::npos)
            return true;
    for (std::size_t i = 0; i + 2 < s.size(); ++i) {
        const std::string_view three = s.substr(i, 3);
        if (three.starts_with("sc") && isSoftVowel(three[2]))
            return true; // sci, sce
        if (three == "gli")
            return true;
        // cia, gio, ciu: the i is not read, it only softens c or g.
        if ((three[0] == 'c' || three[0] == 'g') && three[1] == 'i' && isPlainVowel(three[2]))
            return true;
    }
    return false;
}

int letterCount(std::string_view text)
{
    return static_cast<int>(lettersOf(text).size());
}

} // namespace

ReadingLevel readingLevelOf(std::string_view firstSyllable)
{
    const std::string small = toLowerAscii(firstSyllable);
    const std::vector<char32_t> letters = lettersOf(small);
    const std::vector<bool> vowel = vowelsOf(letters);

    std::size_t nucleus = 0;
    while (nucleus < letters.size() && !vowel[nucleus])
        ++nucleus;
    if (nucleus == letters.size() || hasLetterPair(small))
        return ReadingLevel::LetterPair;
    if (nucleus >= 2)
        return ReadingLevel::Cluster;
    std::size_t coda = nucleus;
    while (coda < letters.size() && vowel[coda])
        ++coda;
    if (coda < letters.size())
        return ReadingLevel::Closed;
    return coda - nucleus >= 2 ? ReadingLevel::VowelGroup : ReadingLevel::Open;
}

ReadingDifficulty readingDifficultyOf(std::string_view wordFileName)
{
    const std::string syllable = firstSyllableOf(wordFileName);
    return {readingLevelOf(syllable), letterCount(syllable), letterCount(spelledWord(wordFileName))};
}
