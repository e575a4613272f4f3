// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files as an edit found them and as it left them, so that the edit can be
// undone and redone later, all or nothing. The contents are held in memory:
// a word's picture and voice are small, and a word removed is then kept
// whole for as long as its change is, whatever becomes of its folder.

#include "core/Exceptions.h"

#include <QByteArray>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a file holds; nullopt when there is no file of that name.
using FileContent = std::optional<QByteArray>;

struct FileChange {
    std::string path;
    FileContent before;
    FileContent after;
};

// The content at path now. Throws EFOpenError when something has the name
// but cannot be read (a folder, no access).
FileContent fileContent(const std::string& path);

// Notes some files before an edit; changes() after it says what it changed.
class FileSnapshot {
public:
    // Throws as fileContent.
    explicit FileSnapshot(const std::vector<std::string>& paths);
    // The files whose content is not what it was; throws as fileContent.
    std::vector<FileChange> changes() const;

private:
    std::vector<std::pair<std::string, FileContent>> before_;
};

// A file is no longer as the change left it: something else wrote it since.
class EFileChanged : public Exception {
public:
    using Exception::Exception;
};

// A failure half-way whose putting back failed too: the files named were
// left as the change made them. Carries the first failure's code, details
// and errno, which is the one to tell.
class EPartlyApplied : public Exception {
public:
    EPartlyApplied(const std::exception& failure, std::vector<std::string> notPutBack);
    const std::vector<std::string>& notPutBack() const { return notPutBack_; }

private:
    std::vector<std::string> notPutBack_;
};

enum class ChangeDirection {
    Undo, // each file back to before
    Redo, // each file to after
};

// Puts each file back to what it held before the change (Undo) or after it
// (Redo). Each must hold what the other side gives, or EFileChanged names it
// and nothing is touched. A failure half-way puts back what had changed and
// throws Exception, or EPartlyApplied where a file could not be put back;
// files are written whole (core/WholeFileWriter.h).
void applyChanges(const std::vector<FileChange>& changes, ChangeDirection direction);
