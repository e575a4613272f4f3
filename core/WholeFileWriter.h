// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file whole or not at all: the bytes go to a temporary file in
// the same folder, reach the disk, and only then take the file's name. A
// reader (the game listing its pictures) never sees half a file, and a
// failure leaves nothing behind. The temporary name does not end in ".jpg",
// so the game never lists it.

#include "core/Exceptions.h"

#include <cstdint>
#include <span>
#include <string>

enum class ExistingFile {
    Refuse,
    Replace
};

// The name is taken already, and the caller did not ask to replace it.
class EFileExists : public Exception {
public:
    using Exception::Exception;
};

// With Refuse, a path that exists (of any kind) is left untouched and
// EFileExists is thrown, also when the name is taken while writing. With
// Replace, an existing file gives way at once. The new file's permissions
// follow the umask, as a newly created file's do.
// Throws Exception "Cannot write <path>: <reason>" on any other failure.
void writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, ExistingFile existing);
