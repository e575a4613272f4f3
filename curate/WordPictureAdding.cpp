// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordPictureAdding.h"

#include "core/FilePath.h"
#include "core/Platform.h"
#include "core/Trim.h"
#include "curate/WordSplit.h"
#include "game/WordPictureName.h"
#include "picture/WordPictureMaker.h"

#include <filesystem>

namespace {

void makeFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Exception("Cannot create the folder " + folder + ": " + error.message(), error.value());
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

} // namespace

AddedWordPicture addWordPicture(const std::string& photoPath, std::string_view word, const std::string& folder,
                                ExistingFile existing, WordLanguage language)
{
    AddedWordPicture added;
    added.name = pictureNameIn(word, language);
    added.path = joinPath(folder, added.name);
    // Told before the photo is read, which may take a while.
    if (existing == ExistingFile::Refuse && pathExists(added.path))
        throw EFileExists(added.path + " already exists");
    const std::vector<std::uint8_t> jpeg = makeWordPicture(photoPath);
    makeFolder(folder);
    writeWholeFile(added.path, jpeg, existing);
    return added;
}
