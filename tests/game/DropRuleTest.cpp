// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DropRule.h"

#include <gtest/gtest.h>

// The drop is judged on texts alone, ignoring the case of a-z: the tile, a
// hyphen and the rest must spell the word key. Names that break the
// convention give rows that no tile can complete.
TEST(DropRule, JudgesTileHyphenAndRestAgainstTheWordKey)
{
    const struct {
        const char* tile;
        const char* rest;
        const char* gameWord;
        bool completes;
    } cases[] = {
        {"ca", "sa", "ca-sa.jpg", true},
        {"CA", "SA", "ca-sa.jpg", true},
        {"ca", "SA", "Ca-Sa.jpg", true},
        {"ne", "sa", "ca-sa.jpg", false},
        {"", "sa", "ca-sa.jpg", false},
        {"ca", "ne-lupo", "ca-ne-lupo.jpg", true},
        // Two words with the same first syllable: either "ca" tile fits both.
        {"ca", "ne", "ca-ne.jpg", true},
        {"CA", "NE", "ca-ne.jpg", true},
        // A name beginning with "-": any empty tile completes it.
        {"", "sa", "-sa.jpg", true},
        {"", "SA", "-sa.jpg", true},
        {"x", "sa", "-sa.jpg", false},
        // Never completable: the tile holds the whole name, or the rest
        // keeps an extension the key has lost, or lacks one it keeps.
        {"casa.jpg", "", "casa.jpg", false},
        {"CASA.JPG", "", "casa.jpg", false},
        {"casa", "", "casa.jpg", false},
        {"ca", "sa.JPG", "ca-sa.JPG", false},
        {"CA", "SA.JPG", "ca-sa.JPG", false},
        {"ca", "sa", "ca-sa.jpg.jpg", false},
        // A camera's capital extension: the rest has lost it like the key.
        {"ca", "sa", "ca-sa.JPG", true},
        {"LI", "BRONE", "li-brone.Jpg", true},
        // Accented letters in UTF-8 are judged in either case, as the
        // board shows them; bytes that are not UTF-8 as they stand.
        {"ci", "li\xC3\xA8gia", "ci-li\xC3\xA8gia.jpg", true},
        {"CIT", "T\xC3\x80", "cit-t\xC3\xA0.jpg", true},
        {"cit", "t\xC3\xA0", "CIT-T\xC3\x80.jpg", true},
        {"\xC3\x89", "COLE", "\xC3\xA9-cole.jpg", true},
        {"E", "COLE", "\xC3\xA9-cole.jpg", false},
        {"STRA\xC3\x9F", "E", "stra\xC3\x9F-e.jpg", true},
        {"STRASS", "E", "stra\xC3\x9F-e.jpg", false},
        {"t\xE0", "vola", "t\xE0-vola.jpg", true},
        {"T\xE0", "VOLA", "t\xE0-vola.jpg", true},
        {"T\xC0", "VOLA", "t\xE0-vola.jpg", false},
        // The empty word of an empty catalogue matches nothing a tile can hold.
        {"", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " | " + c.rest + " | " + c.gameWord);
        EXPECT_EQ(dropCompletesRow(c.tile, c.rest, c.gameWord), c.completes);
    }
}
