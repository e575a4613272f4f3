// SPDX-License-Identifier: GPL-3.0-or-later
// The word sets the game ships, one a language: each list is well formed,
// its picture folder holds exactly its words, and the game deals and shows
// every one of them. A picture renamed by hand, a word added to a list
// without its picture, or a name no row can complete fails here rather than
// on a child's board.

#include "TestFiles.h"
#include "core/PictureNames.h"
#include "core/UnicodeCase.h"
#include "curate/CatalogueCheck.h"
#include "game/DealableNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string kDataFolder = QUENDO_SOURCE_DIR "/data/";

// The list beside data/words.txt that the language's pictures are made from.
std::string wordListOf(WordLanguage language)
{
    return language == WordLanguage::Italian ? "words.txt" : "words-" + std::string(languageCode(language)) + ".txt";
}

bool isCodePoints(const std::string& text)
{
    std::istringstream parts(text);
    int count = 0;
    for (std::string part; std::getline(parts, part, '-'); ++count)
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789abcdef") != std::string::npos)
            return false;
    return count > 0 && text.back() != '-';
}

// The picture names the list promises ("gat-to.jpg"), each line checked.
std::set<std::string> namesListedIn(const std::string& listFile)
{
    std::set<std::string> names;
    std::istringstream lines(readFile(kDataFolder + listFile));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string split, codePoints, extra;
        if (!(fields >> split))
            continue;
        SCOPED_TRACE(listFile + ":" + std::to_string(number) + ": " + split);
        EXPECT_TRUE(fields >> codePoints && !(fields >> extra)) << "a split word and code points, nothing more";
        EXPECT_TRUE(isCodePoints(codePoints)) << codePoints;
        const auto hyphen = split.find('-');
        EXPECT_TRUE(hyphen != std::string::npos && hyphen > 0 && hyphen + 1 < split.size())
            << "a first syllable and a rest";
        EXPECT_EQ(split, toLowerCase(split)) << "picture names are in small letters";
        EXPECT_TRUE(names.insert(split + std::string(kPictureExtension)).second) << "listed twice";
    }
    return names;
}

std::set<std::string> pictureNamesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST(ShippedWordSets, EachFolderHoldsExactlyItsListAndEveryNameCanBeCompleted)
{
    for (WordLanguage language : kWordLanguages) {
        SCOPED_TRACE(std::string(languageCode(language)));
        const std::set<std::string> listed = namesListedIn(wordListOf(language));
        EXPECT_GE(listed.size(), 80u);
        const std::set<std::string> shipped = pictureNamesIn(pictureFolderOf(kDataFolder, language));
        EXPECT_EQ(shipped, listed);
        for (const std::string& name : shipped)
            EXPECT_TRUE(rowCanBeCompleted(name)) << name << ": " << whyLeftOut(name);
    }
}

// The check reads every picture as the board does, so this is what a
// child's game would deal and show in each language.
TEST(ShippedWordSets, TheGameDealsAndShowsEveryShippedWordOfEachLanguage)
{
    for (WordLanguage language : kWordLanguages) {
        SCOPED_TRACE(std::string(languageCode(language)));
        const CatalogueReport report = checkCatalogue(kDataFolder, "", language);
        EXPECT_TRUE(report.allGood());
        EXPECT_EQ(report.dealt, static_cast<int>(namesListedIn(wordListOf(language)).size()));
        for (const CatalogueEntry& entry : report.entries) {
            EXPECT_EQ(entry.status, WordStatus::Dealt) << entry.name << ": " << entry.leftOutBecause;
            EXPECT_EQ(entry.outcome, PictureOutcome::Shown) << entry.name << ": " << entry.message;
        }
    }
}
