// SPDX-License-Identifier: GPL-3.0-or-later
// The word catalogue from the program folder and the personal folder: which
// names are dealt, in which order, and where each picture is loaded from.

#include "game/Catalogue.h"
#include "game/DealableNames.h"
#include "game/DropRule.h"
#include "game/WordParts.h"
#include "core/PictureNames.h"
#include "game/PersonalFolder.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

using Names = std::vector<std::string>;

// The rule that keeps a game from never ending: a name is dealt when its
// own parts complete its row.
TEST(DealableNames, LeavesOutNamesWhoseRowCouldNeverBeCompleted)
{
    // Each name is paired with a fragment that whyLeftOut's reason must contain, and an empty
    // fragment means the name is dealt. A rewording of the reason only breaks a case if the
    // fragment is no longer part of it.
    const struct {
        const char* name;
        const char* reasonHolds; // empty when the name is dealt
    } cases[] = {
        {"ca-sa.jpg", ""},
        {"li-brone.JPG", ""},
        {"ca-sa.Jpg", ""},
        {"ca-ne-lupo.jpg", ""},
        {"tre-.jpg", ""},
        {"-sa.jpg", ""}, // any empty tile completes it
        {"ci-li\xE8gia.jpg", ""},
        {"tazza.jpg", "no hyphen"},
        {".jpg", "no hyphen"},
        {"ca-sa.jpg.jpg", "again after the hyphen"},
        {"ca-sa.JPG.jpg", "again after the hyphen"},
        {"ca-sa", "do not spell the word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reason = whyLeftOut(c.name);
        // Both functions are checked against one table, so they must agree: rowCanBeCompleted is
        // true exactly when whyLeftOut gives an empty reason.
        EXPECT_EQ(rowCanBeCompleted(c.name), *c.reasonHolds == '\0');
        if (*c.reasonHolds == '\0')
            EXPECT_EQ(reason, "");
        else
            EXPECT_NE(reason.find(c.reasonHolds), std::string::npos) << reason;
    }
}

// The catalogue's quick judgement must be the drop rule's own, on every
// name: all names of up to six bytes over the bytes that matter.
TEST(DealableNames, JudgesEveryNameAsTheDropRuleDoes)
{
    // Eight bytes that can build names with and without a hyphen, a dot, and both spellings of the
    // extension, with 'a' as an ordinary letter between them.
    const std::string bytes = "a-.jpgJG";
    // The list starts from the empty name, so the empty string is judged as well.
    std::vector<std::string> names = {""};
    // Each pass extends only the names added by the previous pass, the slice [begin, end), by
    // every byte. Six passes give every name of up to six bytes: 1 + 8 + 64 + … + 8^6 = 299593
    // names.
    for (std::size_t begin = 0, length = 0; length < 6; ++length) {
        // end is taken before pushing, so names added in this pass are not extended again until
        // the next pass. Indices are used instead of iterators because push_back may reallocate
        // the vector.
        const std::size_t end = names.size();
        for (std::size_t i = begin; i < end; ++i)
            for (char byte : bytes)
                names.push_back(names[i] + byte);
        // begin moves to the first name of the length just built.
        begin = end;
    }
    int dealt = 0;
    for (const std::string& name : names) {
        // The name's own first syllable and rest go in as tile and rest texts. This asks whether a
        // row dealt with this name could be completed by its own tile.
        const bool byDropRule = dropCompletesRow(firstSyllableOf(name), restOf(name), name);
        // ASSERT stops the test at the first disagreement, so one bad rule does not print hundreds
        // of thousands of failures.
        ASSERT_EQ(rowCanBeCompleted(name), byDropRule) << name;
        dealt += byDropRule;
    }
    // This guards against a trivial pass in which both functions reject every name.
    EXPECT_GT(dealt, 0);
}

// Each case gives XDG_DATA_HOME and HOME, with nullptr meaning unset. A trailing slash is dropped,
// and an unset, empty or relative data folder falls back to HOME/.local/share. A relative HOME
// gives an empty path in that fallback, and so does an unset HOME.
TEST(PersonalFolder, FollowsTheXdgDataFolder)
{
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data", "/home/anna", "/data/quendo/immagini"},
        {"/data/", "/home/anna", "/data/quendo/immagini"},
        {nullptr, "/home/anna", "/home/anna/.local/share/quendo/immagini"},
        {"", "/home/anna/", "/home/anna/.local/share/quendo/immagini"},
        {"data", "/home/anna", "/home/anna/.local/share/quendo/immagini"},
        {"data", "anna", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Null pointers are replaced by "(unset)" because a std::string cannot be built from
        // nullptr.
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(personalPictureFolderFrom(c.xdgDataHome, c.home), c.folder);
    }
}

// Italian words keep "immagini"; every other language has its own folder
// beside it, in the personal folder as in the program folder.
TEST(PersonalFolder, EachLanguageHasItsOwnFolderBesideTheItalianOne)
{
    const struct {
        WordLanguage language;
        const char* personal;
        const char* program;
    } cases[] = {
        {WordLanguage::Italian, "/data/quendo/immagini", "/usr/lib/quendo/immagini"},
        {WordLanguage::English, "/data/quendo/immagini-en", "/usr/lib/quendo/immagini-en"},
        {WordLanguage::French, "/data/quendo/immagini-fr", "/usr/lib/quendo/immagini-fr"},
        {WordLanguage::German, "/data/quendo/immagini-de", "/usr/lib/quendo/immagini-de"},
        {WordLanguage::Spanish, "/data/quendo/immagini-es", "/usr/lib/quendo/immagini-es"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(personalPictureFolderFrom("/data", "/home/anna", c.language), c.personal);
        // The program folder is given with a trailing slash, and the expected result has a single
        // separator before the picture folder.
        EXPECT_EQ(pictureFolderOf("/usr/lib/quendo/", c.language), c.program);
        // Every language's code must turn back into the same language.
        EXPECT_EQ(languageOfCode(languageCode(c.language)), c.language);
    }
    // Per these two cases, upper-case codes and locale-style codes are not recognised.
    EXPECT_EQ(languageOfCode("EN"), std::nullopt);
    EXPECT_EQ(languageOfCode("it_IT"), std::nullopt);
}

TEST(Catalogue, ListsTheProgramFolderFirstAndEachNameOnce)
{
    // The arguments are the program folder, the personal folder, then each folder's names.
    // tazza.jpg has no hyphen and ca-sa.jpg.jpg repeats its extension, so both are dropped.
    // gat-to.jpg keeps its place among the program names, and the personal-only names follow in
    // their given order.
    const Catalogue catalogue("/prog/", "/home/anna/immagini", {"ca-sa.jpg", "gat-to.jpg", "tazza.jpg", "lu-na.jpg"},
                              {"ra-na.jpg", "gat-to.jpg", "ca-sa.jpg.jpg", "li-brone.JPG", "-sa.jpg"});
    EXPECT_EQ(catalogue.names(),
              (Names{"ca-sa.jpg", "gat-to.jpg", "lu-na.jpg", "ra-na.jpg", "li-brone.JPG", "-sa.jpg"}));

    EXPECT_EQ(catalogue.sourceOf("ca-sa.jpg"), PictureSource::ProgramFolder);
    // The program path is joined as given, so its trailing slash and the added separator both
    // appear in the result.
    EXPECT_EQ(catalogue.picturePathOf("ca-sa.jpg"), "/prog//immagini/ca-sa.jpg");
    // The teacher's picture replaces the shipped one of the same name.
    EXPECT_EQ(catalogue.sourceOf("gat-to.jpg"), PictureSource::PersonalFolder);
    EXPECT_EQ(catalogue.picturePathOf("gat-to.jpg"), "/home/anna/immagini/gat-to.jpg");
    EXPECT_EQ(catalogue.picturePathOf("ra-na.jpg"), "/home/anna/immagini/ra-na.jpg");
    // The capital extension is kept as spelled in the folder.
    EXPECT_EQ(catalogue.picturePathOf("li-brone.JPG"), "/home/anna/immagini/li-brone.JPG");
}

TEST(Catalogue, BuildsFromBothFoldersOnDisk)
{
    // TempFolder paths are joined to relative names directly, so path() ends with a separator.
    TempFolder program;
    TempFolder data;
    program.write("immagini/ca-sa.jpg", "shipped casa");
    program.write("immagini/gat-to.jpg", "shipped cat");
    program.write("immagini/tazza.jpg", "no hyphen");
    const std::string personal = data.path() + "quendo/immagini";
    data.write("quendo/immagini/gat-to.jpg", "the class cat");
    data.write("quendo/immagini/li-bro.JPG", "a book");
    data.write("quendo/immagini/ca-sa.jpg.jpg", "twice");
    // Three personal files must stay out of the catalogue: a text file, a doubled extension and,
    // among the program files, a name without a hyphen.
    data.write("quendo/immagini/leggimi.txt", "not a picture");

    const Catalogue catalogue = buildCatalogue(program.path(), personal);
    Names names = catalogue.names();
    ASSERT_EQ(names.size(), 3u);
    // The program folder's names come first, each in its folder's own order.
    EXPECT_EQ(names[2], "li-bro.JPG");
    // Directory order is not fixed, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Names{"ca-sa.jpg", "gat-to.jpg", "li-bro.JPG"}));

    EXPECT_EQ(readFile(catalogue.picturePathOf("ca-sa.jpg")), "shipped casa");
    // The cat picture is read from the personal copy, not the shipped one.
    EXPECT_EQ(readFile(catalogue.picturePathOf("gat-to.jpg")), "the class cat");
    EXPECT_EQ(readFile(catalogue.picturePathOf("li-bro.JPG")), "a book");
}

TEST(Catalogue, MissingFoldersGiveNoNamesSilently)
{
    TempFolder program;
    program.write("immagini/ca-sa.jpg", "x");
    // An empty personal path and a missing personal folder both leave only the program names,
    // without an error.
    EXPECT_EQ(buildCatalogue(program.path(), "").names(), Names{"ca-sa.jpg"});
    EXPECT_EQ(buildCatalogue(program.path(), program.path() + "nowhere").names(), Names{"ca-sa.jpg"});

    TempFolder empty;
    EXPECT_TRUE(buildCatalogue(empty.path(), empty.path() + "nowhere").names().empty());
    empty.write("immagini-personali/lu-na.jpg", "x");
    // Here the program folder has no immagini subfolder, yet the personal names are still listed
    // and loaded.
    const Catalogue personalOnly = buildCatalogue(empty.path(), empty.path() + "immagini-personali");
    EXPECT_EQ(personalOnly.names(), Names{"lu-na.jpg"});
    EXPECT_EQ(readFile(personalOnly.picturePathOf("lu-na.jpg")), "x");
}
