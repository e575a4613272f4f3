// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"

#include "game/Catalogue.h"
#include "game/SharedPictureFolders.h"

#include <gtest/gtest.h>

// The base directory rules: the default when unset or empty, relative
// entries ignored, a folder named twice read once.
TEST(SharedPictureFolders, FollowTheDataDirsInOrder)
{
    struct Case {
        const char* dataDirs;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {nullptr, {"/usr/local/share/quendo/immagini", "/usr/share/quendo/immagini"}},
        {"", {"/usr/local/share/quendo/immagini", "/usr/share/quendo/immagini"}},
        {"/srv/scuola/:relative::/mnt/share", {"/srv/scuola/quendo/immagini", "/mnt/share/quendo/immagini"}},
        {"/srv/a:/srv/a/", {"/srv/a/quendo/immagini"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sharedPictureFolders(c.dataDirs, "/nonexistent/program/"), c.folders)
            << (c.dataDirs ? c.dataDirs : "(unset)");
}

// A package that puts the program's pictures under a data folder would
// otherwise list every shipped word twice.
TEST(SharedPictureFolders, LeaveOutTheProgramsOwnPictures)
{
    TempFolder data;
    data.makeFolder("quendo/immagini");
    EXPECT_TRUE(sharedPictureFolders(data.path().c_str(), data.path() + "quendo/").empty());
}

// Program, two shared folders, personal: each name once, at the first
// folder's place, with the last folder's picture.
TEST(SharedPictureFolders, ALaterFolderShadowsAnEarlierOneAndKeepsItsPlace)
{
    const Catalogue catalogue(
        "/prog/", "/home/me/immagini", {"a-pe.jpg", "ca-sa.jpg"}, {"ca-sa.jpg", "lu-na.jpg"},
        {{"/srv/one", {"ma-re.jpg", "a-pe.jpg", "lu-na.jpg"}}, {"/srv/two", {"ma-re.jpg", "no-ce.jpg"}}});
    EXPECT_EQ(catalogue.names(),
              (std::vector<std::string>{"a-pe.jpg", "ca-sa.jpg", "ma-re.jpg", "lu-na.jpg", "no-ce.jpg"}));
    const std::pair<const char*, const char*> paths[] = {
        {"a-pe.jpg", "/srv/one/a-pe.jpg"},   {"ca-sa.jpg", "/home/me/immagini/ca-sa.jpg"},
        {"ma-re.jpg", "/srv/two/ma-re.jpg"}, {"lu-na.jpg", "/home/me/immagini/lu-na.jpg"},
        {"no-ce.jpg", "/srv/two/no-ce.jpg"}, {"gat-to.jpg", "/prog//immagini/gat-to.jpg"},
    };
    for (const auto& [name, path] : paths)
        EXPECT_EQ(catalogue.picturePathOf(name), path) << name;
    EXPECT_EQ(catalogue.sourceOf("a-pe.jpg"), PictureSource::SharedFolder);
}

// The whole scan: a school's folder from $XDG_DATA_DIRS joins the game's
// catalogue, and a missing one lists nothing.
TEST(SharedPictureFolders, BuildCatalogueReadsTheSharedFolders)
{
    TempFolder program, school;
    program.makeFolder("immagini");
    program.write("immagini/a-pe.jpg", "x");
    school.makeFolder("quendo/immagini");
    school.write("quendo/immagini/ma-re.jpg", "x");
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", (school.path() + ":/nonexistent-quendo-share").c_str());
    const Catalogue catalogue = buildCatalogue(program.path(), "");
    qputenv("XDG_DATA_DIRS", saved);
    EXPECT_EQ(catalogue.names(), (std::vector<std::string>{"a-pe.jpg", "ma-re.jpg"}));
    EXPECT_EQ(catalogue.picturePathOf("ma-re.jpg"), school.path() + "quendo/immagini/ma-re.jpg");
}
