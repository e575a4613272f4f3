// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/mman.h>
#include <sys/resource.h>
#endif

namespace {

// Rounds up to the next multiple: 4097 with 4096 gives 8192, and 8192 stays 8192; multiple must
// not be zero.
std::uintptr_t roundUp(std::uintptr_t value, std::size_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

} // namespace

bool pathExists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

int renameRefusingExisting(const std::string& from, const std::string& to)
{
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL (a file system without the flag) and ENOSYS (a kernel without renameat2) fall through
    // to the hard-link path; any other errno, EEXIST included, is the answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A hard link fails on a taken name too; the old name then goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    // Only EEXIST settles that the name is taken; other link failures, such as a folder or a file
    // system without hard links, go on to the last resort.
    if (errno == EEXIST)
        return EEXIST;
    if (pathExists(to))
        return EEXIST;
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return errno;
    return 0;
}

int createNewFile(const std::string& path)
{
    constexpr mode_t readableAndWritableByAll = 0666;
    // O_EXCL with O_CREAT checks and creates in one step, so a name that exists fails with EEXIST
    // instead of being opened.
    int flags = O_WRONLY | O_CREAT | O_EXCL;
#ifdef O_CLOEXEC
    // O_CLOEXEC keeps the descriptor out of any program started with exec.
    flags |= O_CLOEXEC;
#endif
    return ::open(path.c_str(), flags, readableAndWritableByAll);
}

std::string fileStamp(const std::string& path)
{
    struct stat status {};
    // Every stat failure gives the same stamp, not only a missing file; stat follows links, so a
    // link's stamp is its target's.
    if (::stat(path.c_str(), &status) != 0)
        return kMissingFileStamp;
#if defined(__linux__)
    const long long seconds = status.st_mtim.tv_sec;
    const long long nanoseconds = status.st_mtim.tv_nsec;
#elif defined(__APPLE__)
    const long long seconds = status.st_mtimespec.tv_sec;
    const long long nanoseconds = status.st_mtimespec.tv_nsec;
#else
    const long long seconds = status.st_mtime;
    const long long nanoseconds = 0;
#endif
    // Device 2049, inode 131, size 5120 and a change at 86400 s plus 500000000 ns give
    // "2049:131:5120:86400.500000000"; nanoseconds are not zero-padded, so compare stamps only for
    // equality.
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_size)
        + ":" + std::to_string(seconds) + "." + std::to_string(nanoseconds);
}

void lowerCurrentThreadPriority()
{
#if defined(__linux__)
    // Per thread on Linux: PRIO_PROCESS with 0 names the calling thread.
    constexpr int backgroundNiceness = 10;
    ::setpriority(PRIO_PROCESS, 0, backgroundNiceness);
#endif
}

std::size_t systemPageBytes()
{
#if defined(_SC_PAGESIZE)
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
#else
    constexpr std::size_t commonPageBytes = 4096;
    return commonPageBytes;
#endif
}

void* mapLargeBuffer(std::size_t bytes, std::size_t alignment)
{
#if defined(__linux__)
    // Maps alignment extra bytes, so an aligned start of bytes length lies inside the mapping
    // whatever address mmap picks.
    const std::size_t padded = bytes + alignment;
    // Anonymous mappings arrive zero-filled, which meets the zero-fill contract with no memset.
    void* mapped = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    // Only the aligned part is kept; the system takes the ends back.
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // With 2 MiB alignment and a start at 0x7f0000101000, the aligned start is 0x7f0000200000 and
    // the 0xff000 bytes before it are unmapped.
    const std::uintptr_t aligned = roundUp(start, alignment);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    // The tail is whatever lies past aligned + bytes; when mmap's start is already aligned, the
    // head is 0 and the whole alignment is tail.
    const std::size_t tail = padded - (aligned - start) - bytes;
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    return reinterpret_cast<void*>(aligned);
#else
    // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding; the
    // memset supplies the zero-fill that mmap gives on Linux.
    void* memory = std::aligned_alloc(alignment, roundUp(bytes, alignment));
    if (memory != nullptr)
        std::memset(memory, 0, bytes);
    return memory;
#endif
}

void releaseLargeBuffer(void* memory, std::size_t bytes)
{
    // Null is accepted because mapLargeBuffer returns it when there is no room.
    if (memory == nullptr)
        return;
#if defined(__linux__)
    ::munmap(memory, bytes);
#else
    (void)bytes;
    std::free(memory);
#endif
}

void adviseHugePages(void* data, std::size_t bytes, std::size_t hugePageBytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Only whole huge pages inside the range are advised: the start is rounded up and the end
    // rounded down.
    const std::uintptr_t first = roundUp(start, hugePageBytes);
    const std::uintptr_t end = (start + bytes) / hugePageBytes * hugePageBytes;
    // With 2 MiB pages, 3 MiB starting at 1 MiB gives first 2 MiB and end 4 MiB, so one page is
    // advised; a range with no whole page gets none.
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
    (void)hugePageBytes;
#endif
}
