// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/FileBytes.h"

#include "core/Exceptions.h"
#include "core/RegularFile.h"

QByteArray readWholeFile(const std::string& path)
{
    // A folder opens for reading on Linux: it is refused with every other
    // kind of entry that is not a regular file.
    RegularFileContent content = readRegularFile(path);
    if (content.error != 0)
        throw EFOpenError("Cannot open file " + path);
    return std::move(content.bytes);
}
