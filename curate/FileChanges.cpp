// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/FileChanges.h"

#include "core/Platform.h"
#include "core/RegularFile.h"
#include "core/WholeFileWriter.h"

#include <cerrno>
#include <cstring>
#include <span>
#include <unistd.h>

namespace {

// Writes the content whole, or removes the file when the content is nullopt; a file that is
// already gone counts as removed, so putting back a deletion never fails on it.
void put(const std::string& path, const FileContent& content)
{
    if (content) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(content->constData()),
                              static_cast<std::size_t>(content->size()));
        writeWholeFile(path, bytes, ExistingFile::Replace);
        return;
    }
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        // errno is kept before the message is built, because building the string may change it.
        const int error = errno;
        throw Exception(FailureCode::CannotRemove, {path}, "Cannot remove " + path + ": " + std::strerror(error),
                        error);
    }
}

// A failure that is not an Exception gives a default Failure, so EPartlyApplied then carries its
// message but an empty code and details.
Failure failureOf(const std::exception& error)
{
    const auto* coded = dynamic_cast<const Exception*>(&error);
    return coded ? coded->failure() : Failure{};
}

} // namespace

// notPutBack must not be empty, because front() names the first file; applyChanges throws this
// only when a file could not be put back.
EPartlyApplied::EPartlyApplied(const std::exception& failure, std::vector<std::string> notPutBack)
    : Exception(failureOf(failure).code, failureOf(failure).details,
                std::string(failure.what()) + "; not put back: " + notPutBack.front(), failureOf(failure).systemError),
      notPutBack_(std::move(notPutBack))
{
}

FileContent fileContent(const std::string& path)
{
    if (!pathExists(path))
        return std::nullopt;
    return readWholeFile(path);
}

FileSnapshot::FileSnapshot(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        before_.emplace_back(path, fileContent(path));
}

std::vector<FileChange> FileSnapshot::changes() const
{
    std::vector<FileChange> changed;
    for (const auto& [path, before] : before_) {
        FileContent after = fileContent(path);
        if (after != before)
            changed.push_back({path, before, std::move(after)});
    }
    return changed;
}

void applyChanges(const std::vector<FileChange>& changes, ChangeDirection direction)
{
    const bool undo = direction == ChangeDirection::Undo;
    for (const FileChange& change : changes) {
        // Every file is checked before any is written, so a mismatch throws with nothing touched.
        if (fileContent(change.path) != (undo ? change.after : change.before))
            throw EFileChanged(FailureCode::FileChanged, {change.path}, change.path + " has changed since");
    }
    std::size_t done = 0;
    try {
        for (; done < changes.size(); ++done)
            put(changes[done].path, undo ? changes[done].before : changes[done].after);
    } catch (const std::exception& failure) {
        // Best effort: the first failure is the one to tell.
        std::vector<std::string> notPutBack;
        // The file whose put failed is not rewritten; the ones already done are put back from the
        // last to the first, and each failure is collected rather than stopping the rest.
        while (done > 0) {
            --done;
            try {
                put(changes[done].path, undo ? changes[done].after : changes[done].before);
            } catch (const std::exception&) {
                notPutBack.push_back(changes[done].path);
            }
        }
        if (!notPutBack.empty())
            throw EPartlyApplied(failure, std::move(notPutBack));
        // Every file was put back, so the first failure is rethrown unchanged.
        throw;
    }
}
