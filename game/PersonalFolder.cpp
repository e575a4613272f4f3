// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PersonalFolder.h"

#include "core/PictureNames.h"

#include <cstdlib>
#include <string_view>

namespace {

bool isAbsolute(const char* path)
{
    // Unset (null) and empty values both fail here, as does any relative path.
    return path != nullptr && path[0] == '/';
}

std::string withoutTrailingSlashes(std::string path)
{
    // "/home/u//" becomes "/home/u"; a lone "/" becomes empty, so the folder then starts at
    // "/quendo".
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string personalPictureFolderFrom(const char* xdgDataHome, const char* home, WordLanguage language)
{
    const std::string kOwnFolder = "/quendo/" + pictureFolderNameOf(language);
    // XDG_DATA_HOME wins: "/data/" gives "/data/quendo/" followed by the language's picture folder
    // name.
    if (isAbsolute(xdgDataHome))
        return withoutTrailingSlashes(xdgDataHome) + std::string(kOwnFolder);
    if (isAbsolute(home))
        return withoutTrailingSlashes(home) + "/.local/share" + std::string(kOwnFolder);
    return {};
}

std::string personalPictureFolder(WordLanguage language)
{
    // getenv gives nullptr for an unset variable, which isAbsolute rejects.
    return personalPictureFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), language);
}
