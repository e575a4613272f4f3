// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordSplit.h"

#include "core/PictureNames.h"
#include "core/UnicodeCase.h"
#include "curate/SyllableSplitter.h"
#include "game/Syllables.h"
#include "game/WordPictureName.h"

#include <algorithm>

namespace {

bool isContinuationByte(char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. In "è" (0xC3 0xA8), only the second byte
    // counts as a continuation byte.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string_view trimmed(std::string_view text)
{
    // Only bytes up to the space are dropped. Every byte of a multi-byte letter is 0x80 or above,
    // so accented letters at the ends stay.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// The byte offset of the letter-th letter, or the word's size past the end.
std::size_t byteOffsetOf(std::string_view word, std::size_t letter)
{
    // For "perché" (7 bytes), letter 5 starts at byte 5, and letter 6 is past the end, giving 7.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (isContinuationByte(word[i]))
            continue;
        if (seen == letter)
            return i;
        ++seen;
    }
    return word.size();
}

WordSplit splitAtHyphen(std::string_view word, std::size_t hyphen)
{
    WordSplit split;
    // The "-" is dropped and the split counts the letters before it: "pa-ura" gives "paura" at 2.
    split.word = std::string(word.substr(0, hyphen)) + std::string(word.substr(hyphen + 1));
    split.at = letterCount(word.substr(0, hyphen));
    return split;
}

} // namespace

std::size_t letterCount(std::string_view word)
{
    return static_cast<std::size_t>(
        std::count_if(word.begin(), word.end(), [](char byte) { return !isContinuationByte(byte); }));
}

WordSplit suggestedSplit(std::string_view typed, WordLanguage language)
{
    // Italian words are lowered as they always were; the others by Unicode,
    // for capitals such as Œ that Latin-1 lacks.
    const std::string word =
        language == WordLanguage::Italian ? lowerCaseWord(trimmed(typed)) : toLowerCase(lowerCaseWord(trimmed(typed)));
    // Only the first "-" splits the word; any later one stays inside it.
    if (const auto hyphen = word.find('-'); hyphen != std::string::npos)
        return splitAtHyphen(word, hyphen);
    const SyllableSplit syllables =
        language == WordLanguage::Italian ? splitAfterFirstSyllable(word) : syllableSplitterFor(language).split(word);
    // The language's first syllable becomes a letter count: "gat" from "gatto" gives 3.
    return WordSplit{word, letterCount(syllables.firstSyllable)};
}

WordSplit splitOfName(std::string_view pictureName)
{
    const std::string key = wordKey(pictureName);
    if (const auto hyphen = key.find('-'); hyphen != std::string::npos)
        return splitAtHyphen(key, hyphen);
    // Without a "-", the key is split by the default language, Italian.
    return suggestedSplit(key);
}

WordSplit splitAtLetter(WordSplit split, std::ptrdiff_t letter)
{
    const auto letters = static_cast<std::ptrdiff_t>(letterCount(split.word));
    // With 5 letters, 0 becomes 1 and 9 becomes 5.
    split.at = letters == 0 ? 0 : static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(letter, 1, letters));
    return split;
}

std::string WordSplit::firstSyllable() const
{
    // Letter counts become byte offsets, so the cut never falls inside a letter.
    return word.substr(0, byteOffsetOf(word, at));
}

std::string WordSplit::rest() const
{
    return word.substr(byteOffsetOf(word, at));
}

std::string hyphenated(const WordSplit& split)
{
    // A word of one syllable gives a trailing "-" ("re-").
    return split.firstSyllable() + "-" + split.rest();
}

std::string withMiddleDot(const WordSplit& split)
{
    // A word of one syllable has nothing to part.
    if (split.rest().empty())
        return split.firstSyllable();
    return split.firstSyllable() + "\u00B7" + split.rest();
}
