// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FilePath.h"

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string path;
    // Reserves the exact final length, with one byte for the "/", so the three appends make a
    // single allocation.
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    path += '/';
    path.append(name);
    return path;
}
