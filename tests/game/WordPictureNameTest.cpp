// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WordPictureName.h"

#include <gtest/gtest.h>

#include <string>

// The word is lowered, stripped of surrounding blanks, split after its first syllable with a
// hyphen and given ".jpg". A word that already holds a hyphen keeps the split it has. A space
// stays inside the rest: "gatto nero" splits as "gat" and "to nero". A capital with an accent is
// lowered too: "CITTÀ" gives "cit-tà.jpg".
TEST(WordPictureName, NamesAWordByItsFirstSyllable)
{
    const struct {
        const char* word;
        const char* name;
    } cases[] = {
        {"gatto", "gat-to.jpg"},
        {"scuola", "scuo-la.jpg"},
        {"libro", "li-bro.jpg"},
        {"pasta", "pa-sta.jpg"},
        {"tre", "tre-.jpg"}, // one syllable: an empty rest, which the game completes
        {"Gatto", "gat-to.jpg"},
        {"  LIBRO\n", "li-bro.jpg"},
        {"CITT\xC3\x80", "cit-t\xC3\xA0.jpg"},
        {"\xC3\x88"
         "BANO",
         "\xC3\xA8-bano.jpg"},
        {"PERCH\xC3\x89", "per-ch\xC3\xA9.jpg"},
        // the teacher's own split is kept
        {"pa-ura", "pa-ura.jpg"},
        {"Ca-Ne-Lupo", "ca-ne-lupo.jpg"},
        {"tre-", "tre-.jpg"},
        {"gatto nero", "gat-to nero.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // Each word's name is compared whole, so the case, the hyphen and the extension must all
        // match exactly.
        EXPECT_EQ(pictureNameForWord(c.word), c.name);
    }
}

// Only ASCII A-Z and the Latin capitals of the two-byte block starting at 0xC3 are lowered. The
// multiplication sign sits among those capitals but is left unchanged. Bytes from any other block
// pass through as they are.
TEST(WordPictureName, LowersAsciiAndLatinCapitalsOnly)
{
    EXPECT_EQ(lowerCaseWord("ABC \xC3\x80\xC3\x8C\xC3\x92\xC3\x99\xC3\x87\xC3\x91"),
              "abc \xC3\xA0\xC3\xAC\xC3\xB2\xC3\xB9\xC3\xA7\xC3\xB1");
    // The multiplication sign has no small letter; other letters keep their bytes.
    EXPECT_EQ(lowerCaseWord("\xC3\x97\xC5\x81\xCE\x91"), "\xC3\x97\xC5\x81\xCE\x91");
}

// Each word must throw EWordNotUsable. The cases are: blank after trimming; a slash; a control
// byte, including NUL and DEL; a leading "."; a leading "-", which leaves no first syllable; 260
// bytes, which is too long for a file name; and a word already ending in ".jpg" in any letter
// case.
TEST(WordPictureName, RefusesWordsThatCannotNameAPlayablePicture)
{
    const struct {
        std::string word;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {" \t ", "empty"},
        {"ga/tto", "\"/\""},
        {"gat\x01to", "control"},
        {std::string("gat\0to", 6), "control"},
        {"gat\x7Fto", "control"},
        {".", "\".\""},
        {"..", "\".\""},
        {".gatto", "\".\""},
        {"-to", "\"-\""},
        {std::string(260, 'a'), "too long"},
        {"gatto.jpg", "could not complete"},
        {"ga-tto.JPG", "could not complete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        try {
            const std::string name = pictureNameForWord(c.word);
            // If a name comes back, the word was wrongly accepted, and the report shows that name.
            ADD_FAILURE() << "named " << name;
        } catch (const EWordNotUsable& error) {
            // Only the phrase listed in the case has to appear in the message, so the wording
            // around it can change.
            EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
        }
    }
}
