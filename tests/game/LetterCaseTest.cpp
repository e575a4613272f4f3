// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LetterCase.h"

#include "core/AsciiCase.h"
#include "core/UnicodeCase.h"

#include <QString>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The characters of valid UTF-8: the bytes that are not continuations.
long charactersOf(const std::string& utf8)
{
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

} // namespace

// Letters change case, accented ones too, one character for one; digits,
// signs, the word line's underscores and bytes that are not UTF-8 (an older
// Windows-1252 name) keep their form.
TEST(LetterCase, ChangesTheLettersOfEveryLanguageOneForOne)
{
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"ca-sa", "CA-SA", "ca-sa"},
        {"Ca-Sa", "CA-SA", "ca-sa"},
        {"citt\xC3\xA0", "CITT\xC3\x80", "citt\xC3\xA0"},    // città
        {"perch\xC3\xA9", "PERCH\xC3\x89", "perch\xC3\xA9"}, // perché
        {"\xC3\xA1rbol", "\xC3\x81RBOL", "\xC3\xA1rbol"},    // árbol
        {"\xC3\xA9"
         "cole",
         "\xC3\x89"
         "COLE",
         "\xC3\xA9"
         "cole"},                                            // école
        {"L\xC3\xB6we", "L\xC3\x96WE", "l\xC3\xB6we"},       // Löwe
        {"gar\xC3\xA7on", "GAR\xC3\x87ON", "gar\xC3\xA7on"}, // garçon
        {"ni\xC3\xB1o", "NI\xC3\x91O", "ni\xC3\xB1o"},       // niño
        {"\xC5\x93uf", "\xC5\x92UF", "\xC5\x93uf"},          // œuf
        {"\xC3\x89TA", "\xC3\x89TA", "\xC3\xA9ta"},
        // ß has no one-letter capital: it stays, and so does the text's length.
        {"Stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},
        // Not UTF-8: only a-z and A-Z change, as before.
        {"t\xE0", "T\xE0", "t\xE0"},
        {"\xC8Ra", "\xC8RA", "\xC8ra"},
        {"ab\xC3", "AB\xC3", "ab\xC3"},                      // a cut sequence at the end
        {"\xC3\xA9\xFF", "\xC3\x89\xFF", "\xC3\xA9\xFF"},    // a valid letter beside a stray byte
        {"\xE0\x80\xAFx", "\xE0\x80\xAFX", "\xE0\x80\xAFx"}, // an overlong "/"
        {"__12 a-b_c", "__12 A-B_C", "__12 a-b_c"},
        {"@[`{", "@[`{", "@[`{"}, // the neighbours of the letters
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(applyLetterCaseRule(c.text, true), c.upper);
        EXPECT_EQ(applyLetterCaseRule(c.text, false), c.lower);
    }
}

// Whatever the board made of a text, upper or lower case any number of
// times, it has the text's own case key, and as many characters: otherwise
// some name would give a row that no tile completes in one of the cases.
TEST(LetterCase, EveryCharacterKeepsItsKeyAndItsLengthThroughBothCases)
{
    for (char32_t code = 1; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const std::string text = QStringView(QChar::fromUcs4(code)).toUtf8().toStdString();
        const std::string upper = toUpperCase(text);
        const std::string lower = toLowerCase(text);
        const std::string key = caseKey(text);
        ASSERT_EQ(caseKey(upper), key) << std::hex << static_cast<unsigned>(code);
        ASSERT_EQ(caseKey(lower), key) << std::hex << static_cast<unsigned>(code);
        ASSERT_EQ(caseKey(toLowerCase(upper)), key) << std::hex << static_cast<unsigned>(code);
        ASSERT_EQ(charactersOf(upper), 1) << std::hex << static_cast<unsigned>(code);
        ASSERT_EQ(charactersOf(lower), 1) << std::hex << static_cast<unsigned>(code);
    }
}

// Every single byte that is not ASCII is no UTF-8 on its own and passes
// unchanged; the ASCII letters alone change.
TEST(LetterCase, LeavesEveryOtherByteValueAlone)
{
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        const bool small = code >= 'a' && code <= 'z';
        const bool capital = code >= 'A' && code <= 'Z';
        const std::string upper = small ? std::string(1, static_cast<char>(code - 32)) : byte;
        const std::string lower = capital ? std::string(1, static_cast<char>(code + 32)) : byte;
        EXPECT_EQ(toUpperAscii(byte), upper) << code;
        EXPECT_EQ(toLowerAscii(byte), lower) << code;
        EXPECT_EQ(applyLetterCaseRule(byte, true), upper) << code;
        EXPECT_EQ(applyLetterCaseRule(byte, false), lower) << code;
    }
}
