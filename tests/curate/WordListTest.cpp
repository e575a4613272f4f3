// SPDX-License-Identifier: GPL-3.0-or-later
// The lists the editor shows: each word with its split and, by the same
// judgement as quendo-pictures check, why the game cannot deal or show it.

#include "TestFiles.h"
#include "WordsTestFiles.h"
#include "curate/WordList.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Finds a listed word by file name; throwing instead of dereferencing end() turns a missing word
// into a reported test error.
const ListedWord& named(const std::vector<ListedWord>& words, const std::string& name)
{
    const auto found =
        std::find_if(words.begin(), words.end(), [&](const ListedWord& word) { return word.name == name; });
    if (found == words.end())
        throw std::runtime_error("not listed: " + name);
    return *found;
}

} // namespace

TEST(WordList, SaysWhyAWordIsNotDealtOrShown)
{
    TempFolder program;
    TempFolder personal;
    // makeFolder returns the new folder's path, and path() ends in a slash, which the
    // concatenation on the next line relies on.
    writePhoto(program.makeFolder("immagini") + "/ro-sa.jpg");
    writePhoto(program.path() + "immagini/gat-to.jpg");
    // gat-to exists in both folders; the personal one is listed normally, and the shipped one is
    // marked ReplacedByYours.
    writePhoto(personal.path() + "gat-to.jpg");
    writePhoto(personal.path() + "ca-ne.jpg");
    writePhoto(personal.path() + "tazza.jpg");
    // Two broken pictures, one whose bytes are text and one empty; they are given different
    // problems below.
    personal.write("rot-to.jpg", "not a picture");
    personal.write("vuo-to.jpg", "");
    // A hyphen at the end means one syllable with an empty rest, so its caption is plain "re" with
    // no dot.
    writePhoto(personal.path() + "re-.jpg");
    std::string personalFolder = personal.path();
    personalFolder.pop_back(); // a folder named without "/" at the end

    // The program folder is passed with its trailing slash and the personal folder without, so
    // both spellings are exercised.
    const WordLists lists = listWords(checkCatalogue(program.path(), personalFolder));

    std::vector<std::string> captions;
    for (const ListedWord& word : lists.personal)
        captions.push_back(word.caption);
    // Captions come in file-name order with the hyphen shown as a middle dot; tazza, which has no
    // hyphen, keeps its name as it is.
    EXPECT_EQ(captions, (std::vector<std::string>{"ca\u00B7ne", "gat\u00B7to", "re", "rot\u00B7to", "tazza", "vuo\u00B7to"}));

    EXPECT_EQ(named(lists.personal, "ca-ne.jpg").problem, WordProblem::None);
    // The listed path puts back the slash that personalFolder lacks.
    EXPECT_EQ(named(lists.personal, "ca-ne.jpg").path, personalFolder + "/ca-ne.jpg");
    EXPECT_EQ(named(lists.personal, "tazza.jpg").problem, WordProblem::NeverDealt);
    EXPECT_EQ(named(lists.personal, "tazza.jpg").detail.code, FailureCode::NameWithoutHyphen);
    EXPECT_EQ(named(lists.personal, "rot-to.jpg").problem, WordProblem::NotShown);
    EXPECT_EQ(named(lists.personal, "rot-to.jpg").detail.code, FailureCode::PictureNotJpeg);
    EXPECT_EQ(named(lists.personal, "vuo-to.jpg").problem, WordProblem::EmptyPicture);

    // Only ro-sa and gat-to are shipped; none of the personal words appear in this list.
    ASSERT_EQ(lists.shipped.size(), 2u);
    EXPECT_EQ(named(lists.shipped, "gat-to.jpg").problem, WordProblem::ReplacedByYours);
    EXPECT_EQ(named(lists.shipped, "ro-sa.jpg").problem, WordProblem::None);
    EXPECT_EQ(named(lists.shipped, "ro-sa.jpg").caption, "ro\u00B7sa");
}
