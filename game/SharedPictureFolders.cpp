// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SharedPictureFolders.h"

#include "core/PictureNames.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace {

constexpr std::string_view kDefaultDataDirs = "/usr/local/share:/usr/share";

bool sameFolder(const std::string& a, const std::string& b)
{
    struct stat first {
    }, second{};
    // Compares device and inode rather than text, so the program's picture folder reached by
    // another path or a link is still recognised; a folder that does not exist never matches.
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

} // namespace

std::vector<std::string> sharedPictureFolders(const char* xdgDataDirs, const std::string& programFolder,
                                              WordLanguage language)
{
    const std::string dirs = xdgDataDirs && *xdgDataDirs ? xdgDataDirs : std::string(kDefaultDataDirs);
    const std::string programPictures = pictureFolderOf(programFolder, language);
    std::vector<std::string> folders;
    std::size_t start = 0;
    // The <= lets a trailing ":" give one last empty entry, which the empty check drops. With
    // "a:", start moves 0, 2, 3 and the loop ends.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string folder = dirs.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/')
            continue;
        // Trailing slashes are trimmed but a lone "/" is kept, so "/usr/share/" and "/usr/share"
        // give one folder, listed once.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        folder += "/quendo/" + pictureFolderNameOf(language);
        // A folder is left out when it is the program's own picture folder or is already listed; a
        // duplicate keeps its first place.
        bool listed = sameFolder(folder, programPictures);
        for (const std::string& earlier : folders)
            listed = listed || earlier == folder;
        if (!listed)
            folders.push_back(std::move(folder));
    }
    return folders;
}

PictureFolderList pictureFoldersInOrder(const std::string& programFolder, const std::string& personalFolder,
                                        WordLanguage language)
{
    return {programFolder, sharedPictureFolders(std::getenv("XDG_DATA_DIRS"), programFolder, language), personalFolder};
}
