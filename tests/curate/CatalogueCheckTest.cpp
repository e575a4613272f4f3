// SPDX-License-Identifier: GPL-3.0-or-later
// The picture folder check behind quendo-pictures: every name of both
// folders with its parts, whether the game deals it, and what the game
// would show for its picture.

#include "JpegMaker.h"
#include "TestFiles.h"
#include "curate/CatalogueCheck.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The same name can appear in both folders, as "gat-to.jpg" does below, so the entry is matched on
// name and folder together. A missing entry throws, which fails the test instead of dereferencing
// the end iterator.
const CatalogueEntry& entryNamed(const CatalogueReport& report, const std::string& name,
                                 PictureSource folder = PictureSource::ProgramFolder)
{
    const auto found = std::find_if(report.entries.begin(), report.entries.end(), [&](const CatalogueEntry& entry) {
        return entry.name == name && entry.folder == folder;
    });
    if (found == report.entries.end())
        throw std::runtime_error("no entry " + name);
    return *found;
}

// Builds a valid JPEG of the given size; the default 30 x 20 is the size the test later expects
// for "ca-ne.jpg".
std::string picture(int width = 30, int height = 20)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    return textOf(makeJpeg(recipe));
}

} // namespace

TEST(CatalogueCheck, ReportsEveryEntryAsTheGameWouldSeeIt)
{
    // Eight names are written, but "leggimi.txt" is no picture and gives no entry. The folder
    // "car-tella.jpg" does give one, which makes the seven entries expected at 584.
    TempFolder program;
    program.write("immagini/ca-ne.jpg", picture());
    program.write("immagini/senzatrattino.jpg", picture());
    program.write("immagini/ro-sa.JPG", picture());
    program.write("immagini/ca-sa.jpg.jpg", picture());
    program.write("immagini/rot-to.jpg", "not a picture");
    program.write("immagini/vuo-to.jpg", "");
    program.write("immagini/leggimi.txt", "not in the catalogue");
    program.makeFolder("immagini/car-tella.jpg");

    // An empty personal folder path means only the program folder is checked.
    const CatalogueReport report = checkCatalogue(program.path(), "");
    ASSERT_EQ(report.entries.size(), 7u);

    const CatalogueEntry& good = entryNamed(report, "ca-ne.jpg");
    EXPECT_EQ(good.firstSyllable, "ca");
    EXPECT_EQ(good.rest, "ne");
    EXPECT_EQ(good.status, WordStatus::Dealt);
    EXPECT_EQ(good.outcome, PictureOutcome::Shown);
    EXPECT_EQ(good.size, QSize(30, 20));

    const CatalogueEntry& camera = entryNamed(report, "ro-sa.JPG");
    EXPECT_EQ(camera.rest, "sa");
    EXPECT_EQ(camera.status, WordStatus::Dealt);

    // Whether a name is dealt and whether its picture shows are judged apart: this name is left
    // out, yet its picture is still shown.
    const CatalogueEntry& noHyphen = entryNamed(report, "senzatrattino.jpg");
    EXPECT_EQ(noHyphen.status, WordStatus::LeftOut);
    EXPECT_NE(noHyphen.leftOutBecause.find("no hyphen"), std::string::npos);
    EXPECT_EQ(noHyphen.leftOutCode, FailureCode::NameWithoutHyphen);
    EXPECT_EQ(noHyphen.outcome, PictureOutcome::Shown);
    EXPECT_EQ(entryNamed(report, "ca-sa.jpg.jpg").status, WordStatus::LeftOut);
    EXPECT_EQ(entryNamed(report, "ca-sa.jpg.jpg").leftOutCode, FailureCode::NameExtensionAgain);
    EXPECT_EQ(good.leftOutCode, FailureCode::Unspecified);

    const CatalogueEntry& broken = entryNamed(report, "rot-to.jpg");
    EXPECT_EQ(broken.outcome, PictureOutcome::Fails);
    // The message quotes the file's first two bytes, "n" and "o" of "not a picture", as 0x6e and
    // 0x6f.
    EXPECT_EQ(broken.message, "Not a JPEG file: starts with 0x6e 0x6f.");
    EXPECT_EQ(broken.failure.code, FailureCode::PictureNotJpeg);
    EXPECT_EQ(entryNamed(report, "vuo-to.jpg").outcome, PictureOutcome::Empty);
    const CatalogueEntry& folder = entryNamed(report, "car-tella.jpg");
    EXPECT_EQ(folder.outcome, PictureOutcome::Fails);
    EXPECT_EQ(folder.message, "Cannot open file " + program.path() + "/immagini/car-tella.jpg.");
    EXPECT_EQ(folder.failure.code, FailureCode::CannotOpen);
    EXPECT_EQ(folder.failure.details, std::vector<std::string>{program.path() + "/immagini/car-tella.jpg"});

    // Dealt counts names, not pictures. ca-ne, ro-sa, rot-to, vuo-to and car-tella make 5, even
    // though three of their pictures fail. Failing counts both "Fails" outcomes and the "Empty"
    // one: rot-to, car-tella and vuo-to make 3.
    EXPECT_EQ(report.dealt, 5);
    EXPECT_EQ(report.leftOut, 2);
    EXPECT_EQ(report.failing, 3);
    EXPECT_FALSE(report.allGood());
}

// The personal folder follows the program folder's; its picture replaces a
// shipped one of the same name, and only the picture the game shows counts.
TEST(CatalogueCheck, ChecksThePersonalFolderToo)
{
    TempFolder program;
    TempFolder data;
    const std::string personal = data.path() + "immagini";
    program.write("immagini/ca-ne.jpg", picture());
    program.write("immagini/gat-to.jpg", "a broken shipped picture");
    data.write("immagini/gat-to.jpg", picture(40, 40));
    data.write("immagini/li-brone.JPG", picture(50, 50));

    const CatalogueReport good = checkCatalogue(program.path(), personal);
    // The four entries are two from the program folder and two from the personal one. entries[3]
    // being personal shows that the program folder's entries come first.
    ASSERT_EQ(good.entries.size(), 4u);
    EXPECT_EQ(good.entries[3].folder, PictureSource::PersonalFolder);
    // The shipped gat-to is broken, but it is marked Replaced. allGood is still true at 645,
    // because only the personal picture the game shows counts.
    EXPECT_EQ(entryNamed(good, "gat-to.jpg").status, WordStatus::Replaced);
    EXPECT_EQ(entryNamed(good, "gat-to.jpg").outcome, PictureOutcome::Fails);
    const CatalogueEntry& cat = entryNamed(good, "gat-to.jpg", PictureSource::PersonalFolder);
    EXPECT_EQ(cat.status, WordStatus::Dealt);
    EXPECT_EQ(cat.size, QSize(40, 40));
    EXPECT_EQ(entryNamed(good, "li-brone.JPG", PictureSource::PersonalFolder).status, WordStatus::Dealt);
    // Dealt counts ca-ne, the personal gat-to and li-brone; the replaced shipped picture is not
    // counted.
    EXPECT_EQ(good.dealt, 3);
    EXPECT_TRUE(good.allGood());

    // A name without a hyphen in the personal folder is left out, and one left-out name is enough
    // to make allGood false.
    data.write("immagini/tazza.jpg", picture());
    const CatalogueReport leftOut = checkCatalogue(program.path(), personal);
    EXPECT_EQ(entryNamed(leftOut, "tazza.jpg", PictureSource::PersonalFolder).status, WordStatus::LeftOut);
    EXPECT_EQ(leftOut.leftOut, 1);
    EXPECT_FALSE(leftOut.allGood());
}

TEST(CatalogueCheck, NoPicturesGiveNothingToDeal)
{
    TempFolder program;
    // A personal folder that does not exist gives no entries instead of an error. An empty
    // catalogue is never all good, since the game would have nothing to deal.
    const CatalogueReport report = checkCatalogue(program.path(), program.path() + "nowhere");
    EXPECT_TRUE(report.entries.empty());
    EXPECT_FALSE(report.allGood());
}
