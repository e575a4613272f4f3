// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a picture file whole, before any decoding starts.

#include <QByteArray>
#include <string>

// The complete content of the regular file at path (bytes, as assigned).
// Throws EFOpenError "Cannot open file <path>" when it is missing, a folder
// or anything but a regular file, not readable, or reading it fails.
QByteArray readWholeFile(const std::string& path);
