#include "lang/LanguageList.h"

#include "app/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kLineEnd = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfText = 26;
constexpr std::size_t kChunkSize = 64 * 1024;

[[noreturn]] void throwInOutError(int error)
{
    switch (error) {
    case ENOENT:
        throw EInOutError("File not found");
    case EACCES:
    case EPERM:
    case EISDIR: // the original's system refused to open a folder as a file
        throw EInOutError("File access denied");
    default:
        throw EInOutError("I/O error " + std::to_string(error));
    }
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

std::string readAll(const std::string& fileName)
{
    // O_NONBLOCK: a FIFO must not hold the program waiting for a writer.
    const FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        throwInOutError(errno);
    // Only a regular file is a text file: a FIFO or a device such as
    // /dev/zero could never end. Refused like a folder.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throwInOutError(errno);
    if (!S_ISREG(info.st_mode))
        throwInOutError(EACCES);
    std::string text;
    std::string chunk(kChunkSize, '\0');
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throwInOutError(errno);
        if (count == 0)
            return text;
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

} // namespace

std::vector<std::string> splitLanguageLines(std::string_view text)
{
    text = text.substr(0, text.find(kEndOfText));
    std::vector<std::string> lines;
    do {
        const auto end = text.find(kLineEnd);
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(end + 1);
            if (!text.empty() && text.front() == kLineFeed)
                text.remove_prefix(1);
        }
    } while (!text.empty());
    return lines;
}

std::vector<std::string> readLanguageList(const std::string& fileName)
{
    return splitLanguageLines(readAll(fileName));
}
