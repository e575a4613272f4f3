// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RegularFile.h"

#include "core/Exceptions.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes asked for on each read; the block lives on the stack.
constexpr std::size_t kBlockSize = 64 * 1024;

// Closes the descriptor on every return from readRegularFile, including a failure; copying is
// deleted so only one owner closes it, and a negative descriptor is held without closing.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

RegularFileContent failure(int error)
{
    return RegularFileContent{{}, error};
}

} // namespace

RegularFileContent readRegularFile(const std::string& path, std::size_t maxBytes)
{
    // O_NONBLOCK keeps open from waiting for a FIFO's writer; the fstat check that follows then
    // refuses the FIFO.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return failure(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return failure(errno);
    // A folder, FIFO, device or socket gets EACCES, whatever a read of it would have given.
    if (!S_ISREG(info.st_mode))
        return failure(EACCES);
    // The size from fstat is a first check only; the loop checks the running total again.
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        return failure(EFBIG);

    RegularFileContent content;
    // Reserves the size seen at open; a file that grows past it still reads, up to maxBytes.
    content.bytes.reserve(static_cast<qsizetype>(info.st_size));
    std::array<char, kBlockSize> block;
    for (;;) {
        const ssize_t got = ::read(file.get(), block.data(), block.size());
        if (got == 0)
            return content;
        if (got < 0) {
            // A read interrupted by a signal is simply repeated.
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(content.bytes.size()) + static_cast<std::size_t>(got) > maxBytes)
            return failure(EFBIG);
        content.bytes.append(block.data(), static_cast<qsizetype>(got));
    }
}

QByteArray readWholeFile(const std::string& path, std::size_t maxBytes)
{
    // A folder opens for reading on Linux: it is refused with every other
    // kind of entry that is not a regular file.
    RegularFileContent content = readRegularFile(path, maxBytes);
    // The errno travels as systemError, and the details hold the path, as FailureCode::CannotOpen
    // lists it.
    if (content.error != 0)
        throw EFOpenError(FailureCode::CannotOpen, {path}, "Cannot open file " + path, content.error);
    // Moves the bytes out instead of copying them.
    return std::move(content.bytes);
}
