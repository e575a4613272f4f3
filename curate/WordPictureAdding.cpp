// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordPictureAdding.h"

#include "game/WordPictureName.h"
#include "picture/WordPictureMaker.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

bool exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

void makeFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Exception("Cannot create the folder " + folder + ": " + error.message());
}

} // namespace

AddedWordPicture addWordPicture(const std::string& photoPath, std::string_view word, const std::string& folder,
                                ExistingFile existing)
{
    AddedWordPicture added;
    added.name = pictureNameForWord(word);
    added.path = folder + "/" + added.name;
    // Told before the photo is read, which may take a while.
    if (existing == ExistingFile::Refuse && exists(added.path))
        throw EFileExists(added.path + " already exists");
    const std::vector<std::uint8_t> jpeg = makeWordPicture(photoPath);
    makeFolder(folder);
    writeWholeFile(added.path, jpeg, existing);
    return added;
}
