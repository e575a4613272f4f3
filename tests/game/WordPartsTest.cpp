// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WordParts.h"

#include <gtest/gtest.h>

#include <string>

// The parts of example names, conventional and not: a name that breaks the
// convention still gets defined parts, which decide whether its row can be
// completed at all. The extension ends the rest in any letter case.
TEST(WordParts, SplitsNamesAsTheConventionSays)
{
    const struct {
        const char* name;
        const char* firstSyllable;
        const char* rest;
        const char* key;
    } cases[] = {
        {"ca-sa.jpg", "ca", "sa", "ca-sa"},
        {"ca-ne-lupo.jpg", "ca", "ne-lupo", "ca-ne-lupo"},
        {"casa.jpg", "casa.jpg", "", "casa"},
        {"-sa.jpg", "", "sa", "-sa"},
        {"ca-.jpg", "ca", "", "ca-"},
        {"ca-sa.JPG", "ca", "sa", "ca-sa"},
        {"li-brone.Jpg", "li", "brone", "li-brone"},
        {"ca-sa.jpg.jpg", "ca", "sa", "ca-sa.jpg"},
        {"ca-sa.JPG.jpg", "ca", "sa", "ca-sa.JPG"},
        {"abc", "abc", "", ""},
        {"", "", "", ""},
        {".jpg", ".jpg", "", ""},
        {"x.jpg", "x.jpg", "", "x"},
        {"ci-li\xE8gia.jpg", "ci", "li\xE8gia", "ci-li\xE8gia"},
        {"fra-gola.jpg", "fra", "gola", "fra-gola"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstSyllableOf(c.name), c.firstSyllable);
        EXPECT_EQ(restOf(c.name), c.rest);
        EXPECT_EQ(wordKey(c.name), c.key);
    }
}

// The two splits differ when the separator is missing: before gives all,
// after gives nothing; only the first, exactly cased occurrence counts.
TEST(WordParts, TextBeforeAndAfterFindTheFirstExactOccurrence)
{
    const struct {
        const char* s;
        const char* t;
        const char* before;
        const char* after;
    } cases[] = {
        {"a-b-c", "-", "a", "b-c"},     {"abc", "-", "abc", ""},
        {"-abc", "-", "", "abc"},       {"abc-", "-", "abc", ""},
        {"x.JPG", ".jpg", "x.JPG", ""}, {"x.jpg.jpg", ".jpg", "x", ".jpg"},
        {"abc", "", "abc", ""},         {"", "-", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " / " + c.t);
        EXPECT_EQ(textBefore(c.s, c.t), c.before);
        EXPECT_EQ(textAfter(c.s, c.t), c.after);
    }
}

// Names reach 255 bytes, the longest a file system allows; the parts of such
// a name are whole at both ends of the range.
TEST(WordParts, KeepsLongNamesWhole)
{
    const std::string rest(250, 'r');
    const std::string name = "a-" + rest + ".jpg"; // 256 bytes
    EXPECT_EQ(firstSyllableOf(name), "a");
    EXPECT_EQ(restOf(name), rest);

    const std::string syllable(250, 's');
    const std::string late = syllable + "-" + "ab.jpg"; // "-" at position 251
    EXPECT_EQ(firstSyllableOf(late), syllable);
    EXPECT_EQ(restOf(late), "ab");
    EXPECT_EQ(wordKey(late), syllable + "-ab");
}

// An 8-bit position would wrap beyond 255 and cut a longer text at a wrong
// place (or miss the separator at 256); longer texts are split where the
// separator really is.
TEST(WordParts, SplitsTextsLongerThan255BytesAtTheTrueSeparator)
{
    const std::string head(300, 'h');
    const std::string tail(400, 't');
    EXPECT_EQ(textBefore(head + "-" + tail, "-"), head);
    EXPECT_EQ(textAfter(head + "-" + tail, "-"), tail);

    const std::string at256(255, 'x');
    EXPECT_EQ(textBefore(at256 + "-y", "-"), at256);
    EXPECT_EQ(textAfter(at256 + "-y", "-"), "y");
}
