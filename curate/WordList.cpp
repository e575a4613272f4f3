// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordList.h"

#include "core/PictureNames.h"

#include <algorithm>

namespace {

void judge(const CatalogueEntry& entry, bool pictureRead, ListedWord& word)
{
    // Status decides first. Left-out and replaced words get their problem without their picture's
    // outcome being looked at.
    switch (entry.status) {
    case WordStatus::LeftOut:
        word.problem = WordProblem::NeverDealt;
        // The detail carries the catalogue's left-out code with the word key as its only argument.
        word.detail = {entry.leftOutCode, {wordKey(entry.name)}};
        return;
    case WordStatus::Replaced:
        word.problem = WordProblem::ReplacedByYours;
        return;
    case WordStatus::Dealt:
        break;
    }
    // A dealt word whose picture is not yet read stays without a problem.
    if (!pictureRead)
        return;
    if (entry.outcome == PictureOutcome::Fails) {
        word.problem = WordProblem::NotShown;
        word.detail = entry.failure;
    } else if (entry.outcome == PictureOutcome::Empty) {
        word.problem = WordProblem::EmptyPicture;
    }
}

} // namespace

// The caption joins the two parts with a middle dot ("gat" and "to" give "gat·to"). A left-out
// word shows its word key instead.
ListedWord listedWord(const CatalogueEntry& entry, bool pictureRead)
{
    ListedWord word;
    word.pictureRead = pictureRead;
    word.name = entry.name;
    word.path = entry.path;
    // A word of one syllable has nothing to part: "re", not "re·".
    if (entry.status == WordStatus::LeftOut)
        word.caption = wordKey(entry.name);
    else if (entry.rest.empty())
        word.caption = entry.firstSyllable;
    else
        word.caption = entry.firstSyllable + "\u00B7" + entry.rest;
    judge(entry, pictureRead, word);
    return word;
}

void sortByCaption(std::vector<ListedWord>& words)
{
    // Captions compare as UTF-8 bytes, not by any locale's alphabet. Equal captions keep the
    // report's order.
    std::stable_sort(words.begin(), words.end(),
                     [](const ListedWord& a, const ListedWord& b) { return a.caption < b.caption; });
}

WordLists listWords(const CatalogueReport& report)
{
    WordLists lists;
    for (const CatalogueEntry& entry : report.entries) {
        // Entries from any folder other than the personal one go to the shipped list.
        auto& list = entry.folder == PictureSource::PersonalFolder ? lists.personal : lists.shipped;
        list.push_back(listedWord(entry));
    }
    sortByCaption(lists.personal);
    sortByCaption(lists.shipped);
    return lists;
}
