// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReadingLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// Levels computed from the letters, so a teacher's own words take their
// place; the hardest feature of a syllable decides.
TEST(ReadingLevel, FromTheLettersOfTheFirstSyllable)
{
    using enum ReadingLevel;
    const struct {
        const char* syllable;
        ReadingLevel level;
    } cases[] = {
        {"ca", Open},
        {"a", Open},
        {"b\xC3\xA8", Open}, // bè
        {"ci", Open},
        {"gi", Open},
        {"ze", Open},
        {"fio", VowelGroup},
        {"au", VowelGroup},
        {"uo", VowelGroup},
        {"pie", VowelGroup},
        {"gat", Closed},
        {"al", Closed},
        {"guan", Closed},
        {"GAT", Closed},
        {"tre", Cluster},
        {"stel", Cluster},
        {"scuo", Cluster},
        {"scar", Cluster},
        {"bra", Cluster},
        {"chi", LetterPair},
        {"chia", LetterPair},
        {"ghi", LetterPair},
        {"gli", LetterPair},
        {"gno", LetterPair},
        {"sci", LetterPair},
        {"sce", LetterPair},
        {"sciar", LetterPair},
        {"qua", LetterPair},
        {"gio", LetterPair},
        {"cia", LetterPair},
        {"CHI", LetterPair},
        // Other languages and odd names.
        {"ship", LetterPair},
        {"the", LetterPair},
        {"schu", LetterPair},
        {"eau", VowelGroup},
        {"my", Open},
        {"yo", Open},
        {"\xC3\xB1u", Open},   // ñu
        {"\xC3\x96l", Closed}, // Öl
        {"b\xE8", Open},       // bè in Windows-1252
        {"\x80o", Open},       // a byte that is no letter counts as a consonant
        {"", LetterPair},
        {"psst", LetterPair},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readingLevelOf(c.syllable), c.level) << c.syllable;
}

// New words come by level, then the shorter syllable, then the shorter word.
TEST(ReadingLevel, OrdersWordsEasiestFirst)
{
    const std::vector<std::string> easiestFirst = {"a-pe.jpg",    "ca-sa.jpg",     "ca-ramella.jpg", "au-to.jpg",
                                                   "fio-re.jpg",  "gat-to.jpg",    "guan-ti.jpg",    "tre-no.jpg",
                                                   "scuo-la.jpg", "chi-tarra.jpg", "chia-ve.jpg"};
    std::vector<std::string> shuffled = easiestFirst;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    std::stable_sort(shuffled.begin(), shuffled.end(), [](const std::string& a, const std::string& b) {
        return readingDifficultyOf(a) < readingDifficultyOf(b);
    });
    EXPECT_EQ(shuffled, easiestFirst);
}
