// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WordPictureName.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"
#include "core/Trim.h"
#include "game/DealableNames.h"
#include "game/Syllables.h"

#include <vector>

namespace {

// Counted in bytes, against the whole name with its extension.
constexpr std::size_t kLongestFileName = 255;

// UTF-8 for U+00C0..U+00DE: lead byte 0xC3, then 0x80..0x9E; the small
// letter is 0x20 further on. 0x97 is the multiplication sign.
constexpr unsigned char kLatin1Lead = 0xC3;
constexpr unsigned char kFirstCapital = 0x80;
constexpr unsigned char kLastCapital = 0x9E;
constexpr unsigned char kMultiplicationSign = 0x97;
constexpr unsigned char kToSmall = 0x20;

// Bytes below a space, and DEL; the bytes of UTF-8 sequences are 0x80 or more, so they pass.
bool isControl(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code < ' ' || code == 0x7F;
}

[[noreturn]] void refuse(FailureCode code, std::vector<std::string> details, const std::string& why)
{
    throw EWordNotUsable(code, std::move(details), why);
}

void checkCharacters(std::string_view word)
{
    const std::string typed(word);
    if (word.empty())
        refuse(FailureCode::WordEmpty, {}, "the word is empty");
    for (char byte : word) {
        if (byte == '/')
            refuse(FailureCode::WordCharacter, {typed, "/"},
                   "a word cannot hold \"/\": it separates folders in a file name");
        if (isControl(byte))
            refuse(FailureCode::WordCharacter, {typed, std::string(1, byte)},
                   "a word cannot hold control characters");
    }
    // Checked after the empty test, so front() always has a character.
    if (word.front() == '.')
        refuse(FailureCode::WordCharacter, {typed, "."},
               "a word cannot begin with \".\": its picture would be a hidden file");
    if (word.front() == '-')
        refuse(FailureCode::WordEdgeSeparator, {typed, "-"},
               "a word cannot begin with \"-\": the hyphen ends the first syllable");
}

} // namespace

std::string lowerCaseWord(std::string_view word)
{
    std::string lower = toLowerAscii(word);
    // The loop stops one short of the end, so a final lead byte has no follower to read. For "È"
    // (0xC3 0x88), 0x88 lies in the capital range and becomes 0x88 + 0x20 = 0xA8, "è". Capitals
    // outside the 0xC3 sequences stay as they are.
    for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
        const auto lead = static_cast<unsigned char>(lower[i]);
        const auto next = static_cast<unsigned char>(lower[i + 1]);
        if (lead == kLatin1Lead && next >= kFirstCapital && next <= kLastCapital && next != kMultiplicationSign)
            lower[i + 1] = static_cast<char>(next + kToSmall);
    }
    return lower;
}

std::string pictureNameForWord(std::string_view word)
{
    const std::string_view given = trim(word);
    checkCharacters(given);
    const std::string lower = lowerCaseWord(given);

    std::string name;
    // A word the teacher already split with a hyphen is kept as typed, in lower case. Otherwise
    // the syllable rules choose the cut: "gatto" gives "gat-to.jpg", and a one-syllable "tre" gets
    // an empty rest, "tre-.jpg".
    if (lower.find('-') != std::string::npos) {
        name = lower;
    } else {
        const SyllableSplit split = splitAfterFirstSyllable(lower);
        name = split.firstSyllable + "-" + split.rest;
    }
    name += kPictureExtension;

    // Checked after the extension is added, so the limit holds for the name as written; the detail
    // shows the word as given.
    if (name.size() > kLongestFileName)
        refuse(FailureCode::WordTooLong, {std::string(given)},
               "the word is too long for a file name");
    // Runs last, so a name that is too long is refused for its length before the game's row check.
    if (!rowCanBeCompleted(name))
        refuse(FailureCode::WordRowIncomplete, {name},
               "the game could not complete the row of " + name + ": " + whyLeftOut(name));
    return name;
}
