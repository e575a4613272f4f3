// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WholeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotWrite(const std::string& path, int error)
{
    throw Exception("Cannot write " + path + ": " + std::strerror(error));
}

[[noreturn]] void nameTaken(const std::string& path)
{
    throw EFileExists(path + " already exists");
}

bool exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file: created, owned, and removed unless it was renamed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& finalPath) : path_(folderOf(finalPath) + "/.quendo-new-XXXXXX")
    {
        fd_ = mkstemp(path_.data());
        if (fd_ < 0)
            cannotWrite(finalPath, errno);
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            close(fd_);
        if (!renamed_)
            unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Returns 0 or the errno of the failure.
    int writeAndClose(std::span<const std::uint8_t> bytes)
    {
        const mode_t mask = umask(0);
        umask(mask);
        if (fchmod(fd_, 0666 & ~mask) != 0)
            return errno;
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t written = write(fd_, bytes.data() + done, bytes.size() - done);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += static_cast<std::size_t>(written);
        }
        if (fsync(fd_) != 0)
            return errno;
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0 ? 0 : errno;
    }

    const std::string& path() const { return path_; }
    void markRenamed() { renamed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Renames without ever replacing. File systems without RENAME_NOREPLACE
// get a hard link, which fails on an existing name too; where neither
// exists, a check just before the rename.
void renameRefusingExisting(TemporaryFile& file, const std::string& path)
{
    if (renameat2(AT_FDCWD, file.path().c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        file.markRenamed();
        return;
    }
    if (errno == EEXIST)
        nameTaken(path);
    if (errno != EINVAL && errno != ENOSYS)
        cannotWrite(path, errno);
    if (link(file.path().c_str(), path.c_str()) == 0)
        return; // the temporary name goes, the new one stays
    if (errno == EEXIST)
        nameTaken(path);
    if (exists(path))
        nameTaken(path);
    if (std::rename(file.path().c_str(), path.c_str()) != 0)
        cannotWrite(path, errno);
    file.markRenamed();
}

} // namespace

void writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, ExistingFile existing)
{
    if (existing == ExistingFile::Refuse && exists(path))
        nameTaken(path);
    TemporaryFile file(path);
    if (const int error = file.writeAndClose(bytes))
        cannotWrite(path, error);
    if (existing == ExistingFile::Replace) {
        if (std::rename(file.path().c_str(), path.c_str()) != 0)
            cannotWrite(path, errno);
        file.markRenamed();
        return;
    }
    renameRefusingExisting(file, path);
}
