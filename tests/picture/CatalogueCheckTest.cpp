// The picture folder check behind quendo-pictures: every catalogue entry
// with its parts, its row and what the game would show for its picture.

#include "JpegMaker.h"
#include "TestFiles.h"
#include "app/CatalogueCheck.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// This throws instead of returning end(), so a missing name fails the test without a bad
// dereference.
const CatalogueEntry& entryNamed(const std::vector<CatalogueEntry>& entries, const std::string& name)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const CatalogueEntry& entry) { return entry.name == name; });
    if (found == entries.end())
        throw std::runtime_error("no entry " + name);
    return *found;
}

} // namespace

TEST(CatalogueCheck, ReportsEveryEntryAsTheGameWouldSeeIt)
{
    TempFolder program;
    JpegRecipe recipe;
    recipe.width = 30;
    recipe.height = 20;
    // The same valid JPEG bytes are used for the three picture names.
    const std::string picture = textOf(makeJpeg(recipe));
    program.write("immagini/ca-ne.jpg", picture);
    program.write("immagini/senzatrattino.jpg", picture);
    program.write("immagini/ro-sa.JPG", picture);
    // This file is not empty, so it is tested as a bad picture, apart from vuo-to.jpg below.
    program.write("immagini/rot-to.jpg", "not a picture");
    program.write("immagini/vuo-to.jpg", "");
    // The .txt file is not counted among the six entries, while the folder named like a picture
    // is.
    program.write("immagini/leggimi.txt", "not in the catalogue");
    program.makeFolder("immagini/cartella.jpg");

    const std::vector<CatalogueEntry> entries = checkCatalogue(program.path());
    // Six entries: the five .jpg/.JPG files and the folder.
    ASSERT_EQ(entries.size(), 6u);

    const CatalogueEntry& good = entryNamed(entries, "ca-ne.jpg");
    EXPECT_EQ(good.firstSyllable, "ca");
    EXPECT_EQ(good.rest, "ne");
    EXPECT_TRUE(good.rowCanBeCompleted);
    EXPECT_EQ(good.outcome, PictureOutcome::Shown);
    EXPECT_EQ(good.size, QSize(30, 20));

    // With no hyphen, the name cannot be cut into syllables.
    EXPECT_FALSE(entryNamed(entries, "senzatrattino.jpg").rowCanBeCompleted);
    const CatalogueEntry& upperCase = entryNamed(entries, "ro-sa.JPG");
    // The rest keeps the extension as written. The upper-case name fails the row check while the
    // picture is still shown.
    EXPECT_EQ(upperCase.rest, "sa.JPG");
    EXPECT_FALSE(upperCase.rowCanBeCompleted);
    EXPECT_EQ(upperCase.outcome, PictureOutcome::Shown);

    const CatalogueEntry& broken = entryNamed(entries, "rot-to.jpg");
    EXPECT_EQ(broken.outcome, PictureOutcome::Fails);
    // The message names the first two bytes of the file in hex.
    EXPECT_EQ(broken.message, "Not a JPEG file: starts with 0x6e 0x6f.");

    // A zero-length file has its own outcome rather than Fails.
    EXPECT_EQ(entryNamed(entries, "vuo-to.jpg").outcome, PictureOutcome::Empty);

    const CatalogueEntry& folder = entryNamed(entries, "cartella.jpg");
    EXPECT_EQ(folder.outcome, PictureOutcome::Fails);
    // A folder named like a picture fails when opened, and the message gives its full path.
    EXPECT_EQ(folder.message, "Cannot open file " + program.path() + "/immagini/cartella.jpg.");
}

TEST(CatalogueCheck, MissingPictureFolderGivesNoEntries)
{
    TempFolder program;
    // With no immagini folder, the result is an empty list rather than an error.
    EXPECT_TRUE(checkCatalogue(program.path()).empty());
}
