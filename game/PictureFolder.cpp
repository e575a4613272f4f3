// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PictureFolder.h"

#include "core/PictureNames.h"

#include <dirent.h>

namespace {

// Closes the directory stream on every path.
class DirectoryStream {
public:
    explicit DirectoryStream(const std::string& path) : dir_(opendir(path.c_str())) {}
    ~DirectoryStream()
    {
        if (dir_)
            closedir(dir_);
    }
    DirectoryStream(const DirectoryStream&) = delete;
    DirectoryStream& operator=(const DirectoryStream&) = delete;

    bool isOpen() const { return dir_ != nullptr; }
    // The next entry, or nullptr at the end or on a read error.
    const dirent* next() { return readdir(dir_); }

private:
    DIR* dir_;
};

} // namespace

std::vector<std::string> scanPictures(const std::string& folder)
{
    std::vector<std::string> names;
    DirectoryStream stream(folder);
    if (!stream.isOpen())
        return names;
    // A read error ends the list like its end does: what was found stays.
    while (const dirent* entry = stream.next()) {
        const std::string_view name(entry->d_name);
        if (matchesPicturePattern(name))
            names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> scanPictureFolder(const std::string& programFolder, WordLanguage language)
{
    return scanPictures(pictureFolderOf(programFolder, language));
}
