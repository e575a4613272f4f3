// SPDX-License-Identifier: GPL-3.0-or-later
// lingue.txt: the Pascal run time's text-file line rules and its I/O errors.

#include "support/TestFiles.h"

#include "core/Exceptions.h"
#include "lang/LanguageList.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

// CR ends a name, and an LF right after a CR goes with it; a lone LF is part of the name. Code 26
// ends the text wherever it appears. Empty input gives one empty name. A final line end adds no
// extra name, so "a\r\r\nb" splits into a, an empty name, and b.
TEST(LanguageLines, FollowTheTextFileRules)
{
    const struct {
        const char* why;
        std::string text;
        Names names;
    } cases[] = {
        {"CR LF after every line", "italiano\r\nEnglish\r\n", {"italiano", "English"}},
        {"no line end after the last", "italiano\r\nEnglish", {"italiano", "English"}},
        {"CR alone ends a line", "italiano\rEnglish\r", {"italiano", "English"}},
        {"LF alone is an ordinary character", "italiano\nEnglish\n", {"italiano\nEnglish\n"}},
        {"LF before CR belongs to the line", "a\n\r\nb", {"a\n", "b"}},
        {"empty file gives one empty name", "", {""}},
        {"one line end gives one empty name", "\r\n", {""}},
        {"blank line gives an empty name", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"two line ends at the end give one empty name", "a\r\n\r\n", {"a", ""}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"names are not trimmed", " English \r\n", {" English "}},
        {"code 26 ends the text",
         "a\r\nb\x1A"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"code 26 right after a line end", "a\r\n\x1A", {"a"}},
        {"code 26 first",
         "\x1A"
         "a\r\n",
         {""}},
        {"NUL is an ordinary character", "a\0b\r\n"s, {"a\0b"s}},
        {"UTF-8 kept",
         "Fran\xC3\xA7"
         "ais\r\nEspa\xC3\xB1ol\r\n",
         {"Fran\xC3\xA7"
          "ais",
          "Espa\xC3\xB1ol"}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(splitLanguageLines(row.text), row.names) << row.why;
}

// A 300,000-byte name comes back whole, so the length of a name has no limit.
TEST(LanguageList, ReadsTheFile)
{
    TempFolder folder;
    EXPECT_EQ(readLanguageList(folder.write("lingue.txt", "italiano\r\nEnglish\r\n")), (Names{"italiano", "English"}));
    const std::string longName(300'000, 'n');
    EXPECT_EQ(readLanguageList(folder.write("long.txt", longName + "\r\nx")), (Names{longName, "x"}));
}

// readLanguageList must throw EInOutError with exactly this message; returning normally counts as
// a failure.
void expectInOutError(const std::string& fileName, const char* message)
{
    try {
        readLanguageList(fileName);
        ADD_FAILURE() << "read " << fileName;
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

// The first case is a missing file, the second a directory, and the third a path through a plain
// file, which fails with ENOTDIR.
TEST(LanguageList, FailuresRaiseTheRunTimesMessages)
{
    TempFolder folder;
    expectInOutError(folder.path() + "lingue.txt", "File not found");
    expectInOutError(folder.makeFolder("folder.txt"), "File access denied");
    const std::string plainFile = folder.write("plain", "x");
    expectInOutError(plainFile + "/lingue.txt", "I/O error 20"); // ENOTDIR has no message of its own
}

TEST(LanguageList, UnreadableFileIsAccessDenied)
{
    TempFolder folder;
    // Root ignores permission bits, so the expected failure could not happen; the test is skipped
    // instead.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files without permission";
    const std::string locked = folder.write("locked.txt", "italiano\r\n");
    ::chmod(locked.c_str(), 0);
    expectInOutError(locked, "File access denied");
}

} // namespace
