// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/SyllableLetters.h"

#include <QString>
#include <QStringDecoder>

std::optional<Letters> lettersOf(std::string_view word)
{
    // The decoder is stateless, so no partial sequence carries over from a previous call, and
    // hasError reflects only this word's bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(word.data(), static_cast<qsizetype>(word.size())));
    if (utf8.hasError())
        return std::nullopt;
    // Code points, so "è" is one letter however many bytes it takes.
    const QList<uint> codes = text.toUcs4();
    return Letters(codes.begin(), codes.end());
}

std::size_t utf8BytesOf(const Letters& letters, std::size_t count)
{
    std::size_t bytes = 0;
    for (std::size_t at = 0; at < count && at < letters.size(); ++at) {
        const char32_t letter = letters[at];
        // The byte count follows the code point's range; for example 'é' (0xE9) takes 2 bytes and
        // 'a' takes 1. A count past the end is clipped to the letters there are.
        bytes += letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
    }
    return bytes;
}

bool isPlainVowel(char32_t letter)
{
    // Only lower-case letters are listed, so a capital letter is never a plain vowel here.
    constexpr std::u32string_view kVowels = U"aeiouàáâãäåæèéêëìíîïòóôõöøùúûüýÿœ";
    return kVowels.find(letter) != std::u32string_view::npos;
}

bool isVowelAt(const Letters& letters, std::size_t at)
{
    if (at >= letters.size())
        return false;
    const bool vowelNext = at + 1 < letters.size() && isPlainVowel(letters[at + 1]);
    // In "yak" the y is followed by a, so it is a consonant. In "gym" it is followed by m, so it
    // is a vowel.
    if (letters[at] == U'y')
        return !vowelNext;
    if (letters[at] == U'u' && at > 0 && vowelNext) {
        if (letters[at - 1] == U'q')
            return false;
        // In "agua" the u follows g at index 2 and precedes a, so it stays a vowel.
        if (letters[at - 1] == U'g' && (at == 1 || letters[at + 1] == U'e' || letters[at + 1] == U'i'))
            return false;
    }
    return isPlainVowel(letters[at]);
}

bool holdsVowel(const Letters& letters, std::size_t from, std::size_t to)
{
    for (std::size_t at = from; at < to; ++at)
        if (isVowelAt(letters, at))
            return true;
    return false;
}

bool startsWith(const Letters& letters, std::size_t at, std::u32string_view text)
{
    // The at <= size check keeps compare from throwing. compare clips to the letters left, so text
    // that runs past the end never matches.
    return at <= letters.size() && letters.compare(at, text.size(), text) == 0;
}

bool isOneOf(char32_t letter, std::u32string_view set)
{
    return set.find(letter) != std::u32string_view::npos;
}
