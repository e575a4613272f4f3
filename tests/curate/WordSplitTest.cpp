// SPDX-License-Identifier: GPL-3.0-or-later
// The word and split the editor shows and moves: a hyphen the teacher typed
// is the split, positions count letters so accented letters stay whole,
// and the first syllable is never empty.

#include "curate/WordFromFileName.h"
#include "curate/WordSplit.h"

#include <gtest/gtest.h>

TEST(WordSplit, SuggestsOrKeepsTheTeachersSplit)
{
    struct Case {
        const char* typed;
        const char* word;
        std::size_t at;
        const char* hyphenated;
    };
    const Case cases[] = {
        {"gatto", "gatto", 3, "gat-to"},    {"  Scuola ", "scuola", 4, "scuo-la"},
        {"pa-ura", "paura", 2, "pa-ura"}, // the teacher's split of a hiatus
        {"tre", "tre", 3, "tre-"},        // one syllable: empty rest
        {"Città", "città", 3, "cit-tà"},  // À lower-cased, counted as one letter
        {"perché", "perché", 3, "per-ché"}, {"", "", 0, "-"},
    };
    for (const Case& c : cases) {
        const WordSplit split = suggestedSplit(c.typed);
        EXPECT_EQ(split.word, c.word) << c.typed;
        EXPECT_EQ(split.at, c.at) << c.typed;
        EXPECT_EQ(hyphenated(split), c.hyphenated) << c.typed;
    }
    EXPECT_EQ(withMiddleDot(suggestedSplit("gatto")), "gat\u00B7to");
    // One syllable: nothing to part, no dot left hanging.
    EXPECT_EQ(withMiddleDot(suggestedSplit("re")), "re");
}

TEST(WordSplit, ReadsTheSplitOfAPictureName)
{
    EXPECT_EQ(splitOfName("gat-to.jpg"), (WordSplit{"gatto", 3}));
    EXPECT_EQ(splitOfName("li-brone.JPG"), (WordSplit{"librone", 2}));
    EXPECT_EQ(splitOfName("tre-.jpg"), (WordSplit{"tre", 3}));
    EXPECT_EQ(splitOfName("cit-tà.jpg"), (WordSplit{"città", 3}));
    // No hyphen: the split the editor would suggest, to mend the name.
    EXPECT_EQ(splitOfName("tazza.jpg"), (WordSplit{"tazza", 3}));
}

TEST(WordSplit, MovesByLettersAndKeepsAFirstSyllable)
{
    const WordSplit city = suggestedSplit("città");
    EXPECT_EQ(splitAtLetter(city, 4).firstSyllable(), "citt");
    EXPECT_EQ(splitAtLetter(city, 4).rest(), "à");
    EXPECT_EQ(splitAtLetter(city, 5).rest(), "");
    EXPECT_EQ(splitAtLetter(city, 9).at, 5u);
    EXPECT_EQ(splitAtLetter(city, 0).at, 1u);
    EXPECT_EQ(splitAtLetter(city, -3).firstSyllable(), "c");
    EXPECT_EQ(splitAtLetter(WordSplit{}, 2).at, 0u);
}

TEST(WordFromFileName, PrefillsOnlyWhatReadsAsAWord)
{
    struct Case {
        const char* fileName;
        const char* word;
    };
    const Case cases[] = {
        {"/home/maestra/Immagini/Gatto.JPG", "gatto"},
        {"gat-to.png", "gat-to"},
        {"CITTÀ.jpeg", "città"},
        {"IMG_2041.JPG", ""},
        {"gatto (1).jpg", ""},
        {"gatto2.png", ""},
        {"-gatto.png", ""},
        {"ga-t-to.png", ""},
        {".jpg", ""},
        {"foto.modificata.jpg", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordFromFileName(QString::fromUtf8(c.fileName)), QString::fromUtf8(c.word)) << c.fileName;
}
