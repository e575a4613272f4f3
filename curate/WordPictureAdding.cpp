// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordPictureAdding.h"

#include "core/FilePath.h"
#include "core/PictureNames.h"
#include "core/Platform.h"
#include "core/Trim.h"
#include "core/UnicodeCase.h"
#include "curate/WordSplit.h"
#include "game/DealableNames.h"
#include "game/PictureFolder.h"
#include "game/WordPictureName.h"
#include "picture/WordPictureMaker.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

void makeFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Exception(FailureCode::CannotCreateFolder, {folder},
                        "Cannot create the folder " + folder + ": " + error.message(), error.value());
}

// The name for word in language. Italian words, words with the teacher's
// own "-" and words refused anyway are named as they always were.
std::string pictureNameIn(std::string_view word, WordLanguage language)
{
    const std::string_view given = trim(word);
    if (language == WordLanguage::Italian || given.empty() || given.find('-') != std::string_view::npos)
        return pictureNameForWord(word);
    return pictureNameForWord(hyphenated(suggestedSplit(given, language)));
}

std::string wordIdentity(std::string_view name)
{
    return caseKey(spelledWord(name));
}

void removeFile(const std::string& path)
{
    if (unlink(path.c_str()) == 0 || errno == ENOENT)
        return;
    const int error = errno;
    throw Exception(FailureCode::CannotRemove, {path}, "Cannot remove " + path + ": " + std::strerror(error), error);
}

// An old name of the word gives way to the new one; its voice goes with the
// word while the new name has none.
void retire(const std::string& folder, const std::string& oldName, const std::string& newName)
{
    const std::string oldVoice = voiceFileFor(joinPath(folder, oldName));
    if (pathExists(oldVoice))
        renameRefusingExisting(oldVoice, voiceFileFor(joinPath(folder, newName)));
    removeFile(oldVoice);
    removeFile(joinPath(folder, oldName));
}

} // namespace

std::vector<std::string> otherNamesOfWord(const std::string& folder, std::string_view name)
{
    const std::string identity = wordIdentity(name);
    const std::string path = joinPath(folder, name);
    std::vector<std::string> others;
    for (const std::string& listed : scanPictures(folder)) {
        const std::string listedPath = joinPath(folder, listed);
        std::error_code error;
        // On a file system that ignores letter case (a USB stick), "Pau-ra.JPG"
        // may be the very file the new name names: it is not another one.
        if (listed != name && rowCanBeCompleted(listed) && wordIdentity(listed) == identity
            && std::filesystem::is_regular_file(listedPath, error)
            && !std::filesystem::equivalent(listedPath, path, error))
            others.push_back(listed);
    }
    std::sort(others.begin(), others.end());
    return others;
}

AddedWordPicture addWordPicture(const std::string& photoPath, std::string_view word, const std::string& folder,
                                ExistingFile existing, WordLanguage language)
{
    AddedWordPicture added;
    added.name = pictureNameIn(word, language);
    added.path = joinPath(folder, added.name);
    const std::vector<std::string> others = otherNamesOfWord(folder, added.name);
    // Told before the photo is read, which may take a while.
    if (existing == ExistingFile::Refuse && pathExists(added.path))
        throw EFileExists(FailureCode::NameTaken, {added.path}, added.path + " already exists");
    if (existing == ExistingFile::Refuse && !others.empty()) {
        std::vector<std::string> details{added.name};
        details.insert(details.end(), others.begin(), others.end());
        throw EWordSavedOtherwise(FailureCode::WordSavedOtherwise, std::move(details),
                                  "the word of " + added.name + " is saved already as " + others.front());
    }
    const std::vector<std::uint8_t> jpeg = makeWordPicture(photoPath);
    makeFolder(folder);
    writeWholeFile(added.path, jpeg, existing);
    for (const std::string& other : others) {
        retire(folder, other, added.name);
        added.replaced.push_back(other);
    }
    return added;
}
