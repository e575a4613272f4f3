// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SqliteStore.h"

#include "core/Platform.h"
#include "records/RecordSchema.h"
#include "records/StoreError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

// Everything before the last slash; empty when there is none or it is the first character, so
// "/r.db" gives empty, which ends makeRecordFolder's climb.
std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

} // namespace

void makeRecordFolder(const std::string& folder)
{
    if (folder.empty())
        return;
    struct stat info {};
    // An existing folder is used whatever its mode; only folders made here get 0700.
    if (stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return;
        throw StoreError(StoreFailure::ReadOnly, "Cannot make the record folder " + folder + ": a file has its name");
    }
    // Parents are made first. EEXIST passes, as another process may have made the folder in
    // between.
    makeRecordFolder(folderOf(folder));
    if (mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST)
        throw StoreError(errno == ENOSPC ? StoreFailure::Full : StoreFailure::ReadOnly,
                         "Cannot make the record folder " + folder + ": " + std::strerror(errno));
}

void makeRecordFile(const std::string& path)
{
    makeRecordFolder(folderOf(path));
    // Children's records are the user's alone; SQLite gives its log files
    // the same rights as the file. An empty file is an empty database.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
    if (fd >= 0)
        ::close(fd);
}

SqliteStore::SqliteStore(std::string path, SqliteOptions options) : path_(std::move(path)), options_(options)
{
}

bool SqliteStore::exists() const
{
    return pathExists(path_);
}

SqlConnection* SqliteStore::connection(Access access)
{
    // A fresh install asked to read or change gets nullptr; the first ToCreate makes the file, and
    // every later access reuses the one connection.
    if (connection_)
        return connection_.get();
    if (access != Access::ToCreate && !exists())
        return nullptr;
    if (access == Access::ToCreate && !exists())
        makeRecordFile(path_);
    auto opened = std::make_unique<SqliteConnection>(
        path_, access == Access::ToCreate ? SqliteOpen::CreateIfMissing : SqliteOpen::ExistingOnly, options_);
    // connection_ is set only after the upgrade succeeds, so a throw leaves none and the next call
    // opens afresh.
    upgradeRecordSchema(*opened);
    connection_ = std::move(opened);
    return connection_.get();
}
