// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/CheckedWords.h"

#include "core/Platform.h"
#include "game/Catalogue.h"
#include "game/PictureFolder.h"

namespace {

// Pairs each name with the stamp of the file it resolves to in the given folder. Order and count
// follow names, so a name given twice is listed twice.
std::vector<ListedFile> withStamps(const std::vector<std::string>& names, PictureSource folder,
                                   const std::string& programFolder, const std::string& personalFolder,
                                   WordLanguage language)
{
    std::vector<ListedFile> files;
    files.reserve(names.size());
    for (const std::string& name : names)
        files.push_back({name, fileStamp(picturePathIn(folder, programFolder, personalFolder, name, language))});
    return files;
}

// Drops the stamps and keeps the order, since the catalogue is built from plain names.
std::vector<std::string> namesOf(const std::vector<ListedFile>& files)
{
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const ListedFile& file : files)
        names.push_back(file.name);
    return names;
}

} // namespace

// The program folder is scanned for the chosen language. The personal one goes through
// listPersonalFolder, so an empty personal folder gives an empty list.
ListedFolders listFolders(const std::string& programFolder, const std::string& personalFolder, WordLanguage language)
{
    return {withStamps(scanPictureFolder(programFolder, language), PictureSource::ProgramFolder, programFolder,
                       personalFolder, language),
            listPersonalFolder(personalFolder)};
}

std::vector<ListedFile> listPersonalFolder(const std::string& personalFolder)
{
    // An empty path means there is no personal folder: nothing is scanned and no stamp is taken.
    if (personalFolder.empty())
        return {};
    // Personal names resolve with an empty program folder and WordLanguage::Italian, whatever
    // language the caller uses elsewhere.
    return withStamps(scanPictures(personalFolder), PictureSource::PersonalFolder, {}, personalFolder,
                      WordLanguage::Italian);
}

CheckedWords::CheckedWords(std::string programFolder, std::string personalFolder, WordLanguage language)
    : programFolder_(std::move(programFolder)), personalFolder_(std::move(personalFolder)), language_(language)
{
}

std::vector<PictureCheck> CheckedWords::takeListing(ListedFolders listing)
{
    // Kept so that takePersonalListing can judge again without scanning the program folder. Before
    // any takeListing it is empty.
    programFiles_ = listing.program;
    return judge(std::move(listing));
}

std::vector<PictureCheck> CheckedWords::takePersonalListing(std::vector<ListedFile> personal)
{
    return judge({programFiles_, std::move(personal)});
}

std::vector<PictureCheck> CheckedWords::judge(ListedFolders listing)
{
    // Both folders' names go into one catalogue, because a name's status may depend on the other
    // folder.
    const Catalogue catalogue(programFolder_, personalFolder_, namesOf(listing.program), namesOf(listing.personal), {},
                              language_);
    std::vector<Word> words;
    words.reserve(listing.program.size() + listing.personal.size());
    std::vector<PictureCheck> toCheck;
    // Counted afresh: each word not carried over as checked adds one below.
    unchecked_ = 0;
    const auto judgeFolder = [&](const std::vector<ListedFile>& files, PictureSource folder) {
        for (const ListedFile& file : files) {
            Word word;
            // The name judgement is redone for every file on every listing; only the picture's
            // judgement is carried over.
            word.entry = judgeName(catalogue, programFolder_, personalFolder_, file.name, folder, language_);
            word.stamp = file.stamp;
            const auto known = wordAt_.find({folder, file.name});
            // A missing stamp never counts as unchanged. Such a file is never carried over and is
            // asked for again on every listing.
            if (known != wordAt_.end() && file.stamp != kMissingFileStamp) {
                Word& before = words_[known->second];
                // Asked is carried over only under the same stamp, so a changed file is asked for
                // again. Its earlier check is then refused by takeCheck's stamp test.
                if (before.stamp == file.stamp)
                    word.asked = before.asked;
                if (before.checked && before.stamp == file.stamp) {
                    // Only the picture's judgement is kept: the status may
                    // have changed with the other folder.
                    word.entry.outcome = before.entry.outcome;
                    word.entry.size = before.entry.size;
                    // Moving out of the old words is possible because words_ is replaced once both
                    // folders are judged.
                    word.entry.message = std::move(before.entry.message);
                    word.entry.failure = std::move(before.entry.failure);
                    word.checked = true;
                    word.thumbnail = std::move(before.thumbnail);
                    word.format = std::move(before.format);
                }
            }
            if (!word.checked)
                ++unchecked_;
            // An unchecked word is asked for at most once per stamp, until forgetAsked clears the
            // flags.
            if (!word.checked && !word.asked) {
                // The entry carries the fresh name judgement; the thumbnail and format stay empty
                // for the check to fill.
                toCheck.push_back({word.entry, word.stamp, {}});
                word.asked = true;
            }
            words.push_back(std::move(word));
        }
    };
    judgeFolder(listing.program, PictureSource::ProgramFolder);
    judgeFolder(listing.personal, PictureSource::PersonalFolder);
    words_ = std::move(words);
    // Rebuilt from the new words. If a name appears twice in one folder, the later index wins.
    wordAt_.clear();
    for (std::size_t at = 0; at < words_.size(); ++at)
        wordAt_[{words_[at].entry.folder, words_[at].entry.name}] = at;
    // The rows must be rebuilt, because the words and their order may have changed.
    makeLists();
    return toCheck;
}

void CheckedWords::forgetAsked()
{
    // Only the flags are cleared; checked words stay checked, so the next judge asks only for
    // unchecked ones.
    for (Word& word : words_)
        word.asked = false;
}

int CheckedWords::takeCheck(const PictureCheck& check)
{
    const Key key{check.entry.folder, check.entry.name};
    const auto known = wordAt_.find(key);
    if (known == wordAt_.end())
        return -1;
    Word& word = words_[known->second];
    // A second check of a word, or one made under a stamp since changed, is refused. This keeps
    // unchecked_ falling by one only once per word.
    if (word.checked || word.stamp != check.stamp)
        return -1;
    word.entry.outcome = check.entry.outcome;
    word.entry.size = check.entry.size;
    word.entry.message = check.entry.message;
    word.entry.failure = check.entry.failure;
    word.thumbnail = check.thumbnail;
    word.format = check.format;
    word.checked = true;
    --unchecked_;
    // makeLists lists every word, so every key in wordAt_ has a row here.
    const int row = rowOf_.at(key);
    auto& list = key.first == PictureSource::PersonalFolder ? lists_.personal : lists_.shipped;
    // The row is replaced in place and the list is not sorted again.
    list[static_cast<std::size_t>(row)] = listed(word);
    return row;
}

ListedWord CheckedWords::listed(const Word& word) const
{
    ListedWord listed = listedWord(word.entry, word.checked);
    listed.thumbnail = word.thumbnail;
    listed.format = word.format;
    // Convertible when the judgement is NotShown yet a thumbnail was made, meaning Qt's readers
    // could decode the picture.
    listed.convertible = listed.problem == WordProblem::NotShown && !word.thumbnail.isNull();
    return listed;
}

void CheckedWords::makeLists()
{
    // Cleared first so that each call lists each word once.
    lists_ = {};
    for (const Word& word : words_) {
        auto& list = word.entry.folder == PictureSource::PersonalFolder ? lists_.personal : lists_.shipped;
        list.push_back(listed(word));
    }
    // Sorted after filling, so a row is a position in the sorted list, not in words_.
    sortByCaption(lists_.personal);
    sortByCaption(lists_.shipped);
    rowOf_.clear();
    // The rows are keyed by folder and name, which takeCheck uses to redraw one row.
    for (std::size_t row = 0; row < lists_.personal.size(); ++row)
        rowOf_[{PictureSource::PersonalFolder, lists_.personal[row].name}] = static_cast<int>(row);
    for (std::size_t row = 0; row < lists_.shipped.size(); ++row)
        rowOf_[{PictureSource::ProgramFolder, lists_.shipped[row].name}] = static_cast<int>(row);
}
