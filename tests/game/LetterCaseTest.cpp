// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LetterCase.h"

#include <gtest/gtest.h>

// Only a-z and A-Z change: accented bytes of the 8-bit code page, UTF-8
// sequences, digits, signs and the word line's underscores keep their form,
// and no text changes its length.
TEST(LetterCase, ChangesOnlyTheAsciiLetters)
{
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"ca-sa", "CA-SA", "ca-sa"},
        {"Ca-Sa", "CA-SA", "ca-sa"},
        {"t\xE0", "T\xE0", "t\xE0"},                         // a grave, Windows-1252
        {"\xC8Ra", "\xC8RA", "\xC8ra"},                      // capital E grave stays capital
        {"perch\xC3\xA9", "PERCH\xC3\xA9", "perch\xC3\xA9"}, // UTF-8 e acute
        {"\xC3\x89TA", "\xC3\x89TA", "\xC3\x89ta"},          // UTF-8 capital E acute
        {"__12 a-b_c", "__12 A-B_C", "__12 a-b_c"},
        {"@[`{", "@[`{", "@[`{"}, // the neighbours of the letters
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toUpperAscii(c.text), c.upper);
        EXPECT_EQ(toLowerAscii(c.text), c.lower);
        EXPECT_EQ(applyLetterCaseRule(c.text, true), c.upper);
        EXPECT_EQ(applyLetterCaseRule(c.text, false), c.lower);
    }
}

// Every byte value outside the letters passes unchanged in both directions.
TEST(LetterCase, LeavesEveryOtherByteValueAlone)
{
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        const bool small = code >= 'a' && code <= 'z';
        const bool capital = code >= 'A' && code <= 'Z';
        EXPECT_EQ(toUpperAscii(byte), small ? std::string(1, static_cast<char>(code - 32)) : byte) << code;
        EXPECT_EQ(toLowerAscii(byte), capital ? std::string(1, static_cast<char>(code + 32)) : byte) << code;
    }
}
