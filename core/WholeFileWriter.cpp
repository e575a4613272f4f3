// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WholeFileWriter.h"

#include "core/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotWrite(const std::string& path, int error)
{
    // The errno stays in the exception beside the strerror text.
    throw Exception(FailureCode::CannotWrite, {path}, "Cannot write " + path + ": " + std::strerror(error), error);
}

[[noreturn]] void nameTaken(const std::string& path)
{
    throw EFileExists(FailureCode::NameTaken, {path}, path + " already exists");
}

std::string folderOf(const std::string& path)
{
    // A bare name lies in the working folder and a name just under the root lies in "/". "a.jpg"
    // gives ".", "/a.jpg" gives "/", and "/p/a.jpg" gives "/p".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name nobody uses yet in the folder: ".quendo-new-" and six random
// letters, tried again on the rare clash.
std::string temporaryName(const std::string& folder)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int randomLetters = 6;
    // thread_local gives each thread its own generator, seeded once, so no lock is needed.
    thread_local std::mt19937 random{std::random_device{}()};
    // sizeof letters counts the terminating zero, so the last index is sizeof letters - 2, the
    // '9'.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string name = folder + "/.quendo-new-";
    for (int i = 0; i < randomLetters; ++i)
        name += letters[pick(random)];
    return name;
}

// The temporary file: created, owned, and removed unless it was renamed.
// It is created with the permissions a new file gets, so the kernel applies
// the umask; nothing process-wide is touched while other threads run.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& finalPath)
    {
        constexpr int attempts = 100;
        const std::string folder = folderOf(finalPath);
        // Up to 100 names are tried. Only EEXIST, a taken name, leads to another try; any other
        // failure is thrown at once.
        for (int attempt = 0; attempt < attempts && fd_ < 0; ++attempt) {
            path_ = temporaryName(folder);
            fd_ = createNewFile(path_);
            if (fd_ < 0 && errno != EEXIST)
                cannotWrite(finalPath, errno);
        }
        if (fd_ < 0)
            cannotWrite(finalPath, EEXIST);
    }
    // This runs on every exit, also when writeWholeFile throws, so a failed write leaves no
    // temporary file. After markRenamed the name belongs to the final file and is not unlinked.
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
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t written = write(fd_, bytes.data() + done, bytes.size() - done);
            if (written < 0) {
                // A write interrupted by a signal is retried. A short write moves done forward,
                // and the loop writes the rest.
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += static_cast<std::size_t>(written);
        }
        if (fsync(fd_) != 0)
            return errno;
        const int fd = fd_;
        // fd_ is cleared before close, so the destructor never closes the descriptor twice,
        // whether close succeeds or not.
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

} // namespace

void writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes, ExistingFile existing)
{
    // This early check throws EFileExists before anything is written. renameRefusingExisting below
    // still catches a name taken in the meantime.
    if (existing == ExistingFile::Refuse && pathExists(path))
        nameTaken(path);
    TemporaryFile file(path);
    if (const int error = file.writeAndClose(bytes))
        cannotWrite(path, error);
    if (existing == ExistingFile::Replace) {
        // On POSIX, rename replaces an existing file at the target in one step.
        if (std::rename(file.path().c_str(), path.c_str()) != 0)
            cannotWrite(path, errno);
        // The file is marked only after a successful rename. If rename throws, the destructor
        // removes the temporary file.
        file.markRenamed();
        return;
    }
    if (const int error = renameRefusingExisting(file.path(), path)) {
        if (error == EEXIST)
            nameTaken(path);
        cannotWrite(path, error);
    }
    file.markRenamed();
}
