#include "picture/FileBytes.h"

#include "app/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotOpen(const std::string& path)
{
    throw EFOpenError("Cannot open file " + path);
}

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

} // namespace

QByteArray readWholeFile(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO named like a picture must not wait for a
    // writer; it is then refused below like any other non-regular file.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        cannotOpen(path);
    // A folder opens for reading on Linux; only a regular file is a picture
    // (a device or a pipe could also never end).
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        cannotOpen(path);

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), block, sizeof block);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            cannotOpen(path);
        }
        bytes.append(block, static_cast<qsizetype>(got));
    }
    return bytes;
}
