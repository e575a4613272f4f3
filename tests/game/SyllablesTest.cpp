// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Syllables.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Split {
    std::string word;
    std::string firstSyllable;
    std::string rest;
};

// The shipped words with their split: the first field of each line that is
// not a comment ("gat-to  1f408  # cat").
std::vector<Split> shippedWords()
{
    std::vector<Split> words;
    std::istringstream lines(readFile(QUENDO_SOURCE_DIR "/data/words.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string split;
        if (!(fields >> split))
            continue;
        const auto hyphen = split.find('-');
        words.push_back(
            {split.substr(0, hyphen) + split.substr(hyphen + 1), split.substr(0, hyphen), split.substr(hyphen + 1)});
    }
    return words;
}

void expectSplit(const Split& expected)
{
    SCOPED_TRACE(expected.word);
    const SyllableSplit split = splitAfterFirstSyllable(expected.word);
    EXPECT_EQ(split.firstSyllable, expected.firstSyllable);
    EXPECT_EQ(split.rest, expected.rest);
}

} // namespace

// Every word the game ships is named as a teacher would split it.
TEST(Syllables, SplitsEveryShippedWordAsItsPictureIsNamed)
{
    const std::vector<Split> words = shippedWords();
    ASSERT_GT(words.size(), 100u);
    for (const Split& word : words)
        expectSplit(word);
}

TEST(Syllables, FollowsTheRulesOfItalianSyllables)
{
    const Split cases[] = {
        // a vowel between consonants; a double consonant splits
        {"gatto", "gat", "to"},
        {"casa", "ca", "sa"},
        {"rosso", "ros", "so"},
        {"acqua", "ac", "qua"},
        // groups that begin a word go with the next syllable
        {"pasta", "pa", "sta"},
        {"libro", "li", "bro"},
        {"scuola", "scuo", "la"},
        {"sovrano", "so", "vrano"},
        {"bagno", "ba", "gno"},
        {"figlio", "fi", "glio"},
        {"pesche", "pe", "sche"},
        {"aghi", "a", "ghi"},
        {"costruire", "co", "struire"},
        {"aplomb", "a", "plomb"},
        // other groups split after their first consonant
        {"carta", "car", "ta"},
        {"campo", "cam", "po"},
        {"ventre", "ven", "tre"},
        {"instabile", "in", "stabile"},
        {"atlante", "at", "lante"},
        {"ritmo", "rit", "mo"},
        // vowel groups
        {"fiume", "fiu", "me"},
        {"guida", "gui", "da"},
        {"giuoco", "giuo", "co"},
        {"quieto", "quie", "to"},
        {"aiuola", "a", "iuola"},
        {"guaio", "gua", "io"},
        {"cuoio", "cuo", "io"},
        {"ghiaia", "ghia", "ia"},
        {"eroe", "e", "roe"},
        {"poeta", "po", "eta"},
        {"aereo", "a", "ereo"},
        {"euro", "eu", "ro"},
        {"paura", "pau", "ra"}, // a hiatus the rules cannot see: pa-u-ra
        // one syllable keeps an empty rest
        {"tre", "tre", ""},
        {"mai", "mai", ""},
        {"buoi", "buoi", ""},
        {"miei", "miei", ""},
        {"guai", "guai", ""},
        {"pi\xC3\xB9", "pi\xC3\xB9", ""},
        {"gi\xC3\xA0", "gi\xC3\xA0", ""},
        {"sport", "sport", ""},
        // accented vowels are vowels, and an accented vowel splits from its neighbour
        {"caff\xC3\xA8", "caf", "f\xC3\xA8"},
        {"\xC3\xA8"
         "bano",
         "\xC3\xA8", "bano"},
        {"mo\xC3\xAC", "mo", "\xC3\xAC"},
        // no vowel at all, or nothing
        {"brr", "brr", ""},
        {"", "", ""},
    };
    for (const Split& c : cases)
        expectSplit(c);
}

// A split falls between letters: a multi-byte letter (valid or not) stays whole.
TEST(Syllables, NeverCutsAMultiByteLetter)
{
    const std::string words[] = {
        "\xC3\xB1o\xC3\xB1o",
        "a\xE2\x82\xAC\xE2\x82\xAC"
        "a",
        "a\xC3\xA7\xC3\xA7o",
        "o\xFF\xFE"
        "a",
        "ca\xC3",
        "\x80\x80"
        "a\xC3\xB1",
        "\xF0\x9F\x90\x88"
        "gatto",
    };
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        const SyllableSplit split = splitAfterFirstSyllable(word);
        EXPECT_EQ(split.firstSyllable + split.rest, word);
        if (!split.rest.empty()) {
            EXPECT_NE(static_cast<unsigned char>(split.rest[0]) & 0xC0, 0x80);
        }
    }
}
