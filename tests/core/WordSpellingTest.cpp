// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher may type as a word: letters of any alphabet, apostrophes,
// single spaces or hyphens between letters. A word outside the rule names a
// picture that is no word ("123-.jpg", "ca-sa!.jpg") or one the game reads
// wrong ("ca--sa.jpg").

#include "core/WordSpelling.h"

#include <gtest/gtest.h>

TEST(WordSpelling, AcceptsLettersOfAnyAlphabetWithApostrophesAndSingleSeparators)
{
    const char* const words[] = {
        "gatto",
        "Gatto",
        "pa-ura",
        "gatto nero",
        "arc-en-ciel",
        "l'ape",
        "po'",
        "'ndrangheta",
        "l\u2019ape",                     // the typographic apostrophe
        "citt\u00E0",                     // a precomposed accent
        "citta\u0300",                    // an accent written after its letter
        "stra\u00DFe",                    // German
        "\u0153uf",                       // French
        "\u043A\u043E\u0448\u043A\u0430", // Russian
        "\u03B3\u03AC\u03C4\u03B1",       // Greek
        "\u732B",                         // Chinese
        "\u0628\u064A\u062A",             // Arabic
        "\u0915\u093F\u0924\u093E\u092C", // Hindi, with its vowel signs
    };
    for (const char* word : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(wordProblem(word), std::nullopt);
    }
}

TEST(WordSpelling, RefusesAnythingElseSayingWhichCharacterBrokeTheRule)
{
    const struct {
        std::string word;
        FailureCode code;
        std::string characters;
    } cases[] = {
        {"", FailureCode::WordEmpty, ""},
        {"'", FailureCode::WordWithoutLetter, ""},
        {"'\u2019", FailureCode::WordWithoutLetter, ""},
        {"123", FailureCode::WordCharacter, "1"},
        {"gatto2", FailureCode::WordCharacter, "2"},
        {"casa!", FailureCode::WordCharacter, "!"},
        {"ga/tto", FailureCode::WordCharacter, "/"},
        {"ca.sa", FailureCode::WordCharacter, "."},
        {".", FailureCode::WordCharacter, "."},
        {"gat\tto", FailureCode::WordCharacter, "\t"},
        {"gat\u00A0to", FailureCode::WordCharacter, "\u00A0"}, // a space that is not one
        {"gatto\U0001F408", FailureCode::WordCharacter, "\U0001F408"},
        {"\u0300a", FailureCode::WordCharacter, "\u0300"},   // an accent with no letter before it
        {"ga\xFFtto", FailureCode::WordCharacter, "\uFFFD"}, // not UTF-8
        {"-casa", FailureCode::WordEdgeSeparator, "-"},
        {"casa-", FailureCode::WordEdgeSeparator, "-"},
        {"-", FailureCode::WordWithoutLetter, ""},
        {"ca--sa", FailureCode::WordDoubleSeparator, "--"},
        {"gatto  nero", FailureCode::WordDoubleSeparator, "  "},
        {"ca- sa", FailureCode::WordDoubleSeparator, "- "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(wordProblem(c.word), (WordProblem{c.code, c.characters}));
    }
}

TEST(WordSpelling, DropsBlanksAndAPictureExtensionTypedAfterTheWord)
{
    const struct {
        const char* typed;
        const char* word;
    } cases
        [] =
            {
                {"gatto.jpg", "gatto"},         {"gatto.JPG", "gatto"},  {"gat-to.Jpg", "gat-to"},
                {"  gatto \n", "gatto"},        {"gatto .jpg", "gatto"}, {".jpg", ""},
                {"gatto.jpg.jpg", "gatto.jpg"}, // one extension only: the next is a mistake to tell
                {"gatto.png", "gatto.png"},
            };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typedWord(c.typed), c.word);
    }
}
