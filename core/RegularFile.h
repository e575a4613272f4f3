// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file that the program was given by name. Only a regular
// file is read: opening never waits for a FIFO's writer, and a device such
// as /dev/zero could never end.

#include <QByteArray>
#include <cstddef>
#include <limits>
#include <string>

struct RegularFileContent {
    QByteArray bytes;
    // 0, or the errno of the failure: EACCES for anything but a regular file,
    // EFBIG for a file longer than the caller takes.
    int error = 0;
};

RegularFileContent readRegularFile(const std::string& path,
                                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The complete content of the regular file at path. Throws EFOpenError
// "Cannot open file <path>", carrying the errno, when it is missing, a
// folder or anything but a regular file, not readable, longer than
// maxBytes, or reading it fails.
QByteArray readWholeFile(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
