// SPDX-License-Identifier: GPL-3.0-or-later
// The INI dialect of the language files, with the observable rules of the
// Windows profile function that language files were written for.

#include "support/TestFiles.h"

#include "lang/IniFile.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// The sentinel differs from every value in the table, so a missing key can never pass for an empty
// value.
constexpr const char* kMissing = "<missing>";

// Each call overwrites the same file.ini and reads it with a new IniFile. The section defaults to
// the one the language files use.
std::string readFrom(const TempFolder& folder, std::string_view fileText, std::string_view key,
                     std::string_view section = "Translations")
{
    return IniFile(folder.write("file.ini", fileText)).readString(section, key, kMissing);
}

// Each row gives the rule it checks, a file text, the key asked for, and the value expected, or
// kMissing. In the "matching quotes dropped" row, C keeps its unmatched quotes; that case is
// checked on its own further down.
TEST(IniFile, DialectTable)
{
    TempFolder folder;
    const struct {
        const char* why;
        std::string text;
        const char* key;
        const char* value;
    } cases[] = {
        {"plain", "[Translations]\r\nA.B=x y\r\n", "A.B", "x y"},
        {"section and key ignore case", "[translations]\nA.Caption=x\n", "a.CAPTION", "x"},
        {"blanks around = dropped", "[Translations]\n  A.B \t=  x y \t\n", "A.B", "x y"},
        {"blanks around the asked key ignored", "[Translations]\nA.B=x\n", "  A.B  ", "x"},
        {"blanks inside a key count", "[Translations]\nA . B=x\n", "A.B", kMissing},
        {"value may hold =", "[Translations]\nA=b=c\n", "A", "b=c"},
        {"no comment after a value", "[Translations]\nA=x ; y # z\n", "A", "x ; y # z"},
        {"; line is a comment", "[Translations]\n;A=x\n  ; A=y\nA=z\n", "A", "z"},
        {"# is an ordinary character", "[Translations]\n#A=x\n", "#A", "x"},
        {"first occurrence wins", "[Translations]\nA=first\na=second\n", "A", "first"},
        {"empty value is a value", "[Translations]\nA=\n", "A", ""},
        {"other sections ignored", "[Other]\nA=x\n[Translations]\nB=y\n", "A", kMissing},
        {"keys before any section ignored", "A=x\n[Translations]\n", "A", kMissing},
        {"no continuation lines", "[Translations]\nA=x\n  more\n", "A", "x"},
        {"matching quotes dropped", "[Translations]\nA=\"x y\"\nB='z'\nC=\"w'\n", "A", "x y"},
        {"single quotes dropped", "[Translations]\nB='z'\n", "B", "z"},
        {"unmatched quotes kept", "[Translations]\nC=\"w'\n", "C", "\"w'"},
        {"lone quote kept", "[Translations]\nC=\"\n", "C", "\""},
        {"lines without = skipped", "[Translations]\ngarbage\nA=x\n", "A", "x"},
        {"LF alone ends a line", "[Translations]\nA=x\nB=y", "B", "y"},
        {"UTF-8 byte order mark skipped", "\xEF\xBB\xBF[Translations]\nA=x\n", "A", "x"},
        {"8-bit bytes kept",
         "[Translations]\nA=Fran\xE7"
         "ais \xC3\xA7\n",
         "A",
         "Fran\xE7"
         "ais \xC3\xA7"},
        {"NUL ends the value", "[Translations]\nA=x\0y\nB=z\n"s, "A", "x"},
        {"text after NUL is no line", "[Translations]\nA=x\0B=fake\n"s, "B", kMissing},
        {"missing key", "[Translations]\nA=x\n", "B", kMissing},
        {"empty file", "", "A", kMissing},
    };
    // Every row reads its own fresh file, so no state carries over from one row to the next.
    for (const auto& row : cases)
        EXPECT_EQ(readFrom(folder, row.text, row.key), row.value) << row.why;
}

// At most 1023 bytes of a value are kept. The 1024-byte value loses its last byte. The quoted
// value loses its quotes first and is then cut, so it too gives exactly 1023 bytes.
TEST(IniFile, ValuesAreCutTo1023Bytes)
{
    TempFolder folder;
    const std::string exact(1023, 'v');
    EXPECT_EQ(readFrom(folder, "[Translations]\nA=" + exact + "\n", "A"), exact);
    EXPECT_EQ(readFrom(folder, "[Translations]\nA=" + exact + "w\n", "A"), exact);
    EXPECT_EQ(readFrom(folder, "[Translations]\nA=\"" + exact + "w\"\n", "A"), exact); // quotes go first
}

// A path that does not exist, a directory and an empty path all give the caller's default; none of
// them throws.
TEST(IniFile, MissingOrUnreadableFileReadsAsMissingKeys)
{
    TempFolder folder;
    EXPECT_EQ(IniFile(folder.path() + "none.lng").readString("Translations", "A", "d"), "d");
    EXPECT_EQ(IniFile(folder.makeFolder("folder.lng")).readString("Translations", "A", "d"), "d");
    EXPECT_EQ(IniFile("").readString("Translations", "A", "d"), "d");
}

// A line far longer than any buffer must be read whole: its tail must never
// come back as a line of its own.
TEST(IniFile, LongLineIsOneLine)
{
    // "B=fake" sits at the end of one 100,000-byte line. A reader that started a new line at each
    // buffer refill would find B there. The line's value A is still cut to 1023 bytes.
    TempFolder folder;
    const std::string text = "[Translations]\nA=" + std::string(100'000, 'x') + "B=fake\nC=real\n";
    EXPECT_EQ(readFrom(folder, text, "B"), kMissing);
    EXPECT_EQ(readFrom(folder, text, "C"), "real");
    EXPECT_EQ(readFrom(folder, text, "A"), std::string(1023, 'x'));
}

// Filler lines of 101 bytes are added until the text reaches 10,000,000 bytes. "Last" comes only
// after a second header for the same section, so every block of that section is searched. "Single"
// has no line end and 2,000,000 bytes, and is cut to 1023.
TEST(IniFile, TenMegabyteFileIsReadToTheEnd)
{
    TempFolder folder;
    std::string text = "[Translations]\n";
    const std::string line = "Some.Key.Nobody.Asks.For=" + std::string(75, 'z') + "\n";
    while (text.size() < 10'000'000)
        text += line;
    text += "[Translations]\nLast=found\nSingle=" + std::string(2'000'000, 's');
    EXPECT_EQ(readFrom(folder, text, "Last"), "found");
    EXPECT_EQ(readFrom(folder, text, "Single"), std::string(1023, 's'));
}

} // namespace
