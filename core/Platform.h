// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating system's calls that not every system has, each with a
// portable fallback, so the tree builds wherever C++20 and Qt do. Linux
// gets the precise call; elsewhere the fallback keeps the same contract,
// sometimes with a narrower guarantee, as each function says.

#include <cstddef>
#include <string>

// Whether anything (a file, a folder, a dangling link) has this name; links
// are not followed.
bool pathExists(const std::string& path);

// Gives from the name to, never replacing an existing to. Returns 0, or the
// errno of the failure: EEXIST when to is taken. Linux's RENAME_NOREPLACE
// makes the check and the rename one step; where a file system or system
// lacks it, a hard link does the same for files, and as a last resort a
// check comes just before the rename (a name taken in between is replaced).
int renameRefusingExisting(const std::string& from, const std::string& to);

// Creates a new regular file for writing, failing with EEXIST when the name
// is taken. Its permissions are 0666 less the process's umask, which the
// kernel applies: nothing process-wide changes. Returns the descriptor, or
// -1 with errno set.
int createNewFile(const std::string& path);

// A file's identity and state (device, inode, size, last change), to tell
// one state of a file from another without reading it; kMissingFileStamp
// when it cannot be read. Nanoseconds where the system records them.
std::string fileStamp(const std::string& path);
inline constexpr const char* kMissingFileStamp = "missing";

// Lowers the calling thread's scheduling priority, so the GUI thread keeps
// the upper hand over background work. On Linux the nice value is per
// thread; elsewhere setpriority would lower the whole program, so the
// fallback leaves the priority alone.
void lowerCurrentThreadPriority();

// The size of the system's memory pages.
std::size_t systemPageBytes();

// Memory for a large buffer, straight from the system and aligned to
// alignment (a power of two, at least the page size), zero-filled; null when
// there is no room. Release it with releaseLargeBuffer and the same bytes.
void* mapLargeBuffer(std::size_t bytes, std::size_t alignment);
void releaseLargeBuffer(void* memory, std::size_t bytes);

// Asks the system to back [data, data + bytes) with huge pages where it
// can; a hint only, which systems without them ignore.
void adviseHugePages(void* data, std::size_t bytes, std::size_t hugePageBytes);
