// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PictureFolder.h"
#include "core/PictureNames.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The matching names of a folder in the order readdir gives them, read
// independently of the code under test.
std::vector<std::string> readdirOrder(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && matchesPicturePattern(name))
                names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(PictureFolder, MissingOrEmptyFolderGivesNoNames)
{
    TempFolder program;
    EXPECT_TRUE(scanPictureFolder(program.path()).empty());
    EXPECT_TRUE(scanPictureFolder(program.path() + "nowhere/").empty());

    TempFolder fileInstead;
    fileInstead.write("immagini", "not a folder");
    EXPECT_TRUE(scanPictureFolder(fileInstead.path()).empty());

    program.makeFolder("immagini");
    EXPECT_TRUE(scanPictureFolder(program.path()).empty());
}

TEST(PictureFolder, OnePictureGivesOneName)
{
    TempFolder program;
    program.write("immagini/ca-sa.jpg", "x");
    EXPECT_EQ(scanPictureFolder(program.path()), std::vector<std::string>{"ca-sa.jpg"});
}

// Every kind of entry whose name matches is a word: hidden files, sub-folders
// and capitals in the extension (found out only when the picture is shown).
// Names that merely contain ".jpg" elsewhere are not.
TEST(PictureFolder, ListsEveryKindOfMatchingEntry)
{
    TempFolder program;
    program.write("immagini/ca-sa.jpg", "x");
    program.write("immagini/.na-so.jpg", "x");
    program.makeFolder("immagini/fo-glia.jpg");
    program.write("immagini/ca-ne.JPG", "x");
    program.write("immagini/lu-na.JpG", "x");
    program.write("immagini/.jpg", "x");
    program.write("immagini/no-te.jpeg", "x");
    program.write("immagini/no-te.jpg.txt", "x");
    program.write("immagini/leggimi.txt", "x");
    program.write("immagini/sub/ri-so.jpg", "x");
    program.write("immagini/jpg", "x");
    // Not valid UTF-8: kept whole. Removed here, as the scratch folder's
    // clean-up cannot name it.
    const std::string latin1 = program.write("immagini/ci-li\xE8gia.jpg", "x");
    struct Unlink {
        std::string path;
        ~Unlink() { unlink(path.c_str()); }
    } removeLatin1{latin1};

    EXPECT_EQ(sorted(scanPictureFolder(program.path())),
              sorted({"ca-sa.jpg", ".na-so.jpg", "fo-glia.jpg", "ca-ne.JPG", "lu-na.JpG", ".jpg", "ci-li\xE8gia.jpg"}));
}

// The catalogue keeps the file system's order; the program imposes none. With
// enough names that order differs from the sorted one on hashed directories.
TEST(PictureFolder, KeepsTheOrderTheFileSystemYields)
{
    TempFolder program;
    for (int i = 0; i < 40; ++i)
        program.write("immagini/p" + std::to_string(i) + "-x.jpg", "x");
    program.write("immagini/z-z.txt", "x");

    const auto names = scanPictureFolder(program.path());
    EXPECT_EQ(names.size(), 40u);
    EXPECT_EQ(names, readdirOrder(program.path() + "immagini"));
}

TEST(PictureFolder, UnreadableFolderGivesNoNamesSilently)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    TempFolder program;
    program.write("immagini/ca-sa.jpg", "x");
    const std::string folder = program.path() + "immagini";
    ASSERT_EQ(chmod(folder.c_str(), 0), 0);
    EXPECT_TRUE(scanPictureFolder(program.path()).empty());
    chmod(folder.c_str(), 0755);
}

TEST(PictureFolder, MatchesTheExtensionIgnoringCase)
{
    const struct {
        const char* name;
        bool matches;
    } cases[] = {
        {"a.jpg", true},   {"a.JPG", true},   {"a.Jpg", true},   {".jpg", true}, {"jpg", false},
        {"a.jpeg", false}, {"a.jpg ", false}, {"a.jpgx", false}, {"", false},    {"a.jp\xC7", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesPicturePattern(c.name), c.matches) << c.name;
}
