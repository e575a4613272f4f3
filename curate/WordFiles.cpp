// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordFiles.h"

#include "core/FilePath.h"
#include "core/PictureNames.h"
#include "core/Platform.h"
#include "core/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The error number is passed in rather than read from errno, so a caller can save it before other
// calls, such as unlink, change errno.
[[noreturn]] void cannot(FailureCode code, const std::string& what, const std::string& path, int error)
{
    throw Exception(code, {path}, "Cannot " + what + " " + path + ": " + std::strerror(error), error);
}

[[noreturn]] void nameTaken(const std::string& path)
{
    throw EFileExists(FailureCode::NameTaken, {path}, path + " already exists");
}

std::vector<std::uint8_t> bytesOf(const QByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Files set aside under hidden temporary names while a word takes their
// place; put back unless discarded, so a failed replacement loses nothing.
class FilesAside {
public:
    // Files are set aside within the same folder, so each rename stays on one file system.
    explicit FilesAside(const std::string& folder) : folder_(folder) {}
    // Runs when a replacement throws before discard: every file still recorded goes back to its
    // own name. Errors from rename are not checked here.
    ~FilesAside()
    {
        for (const auto& [path, aside] : moved_)
            std::rename(aside.c_str(), path.c_str());
    }
    FilesAside(const FilesAside&) = delete;
    FilesAside& operator=(const FilesAside&) = delete;

    void setAside(const std::string& path)
    {
        if (!pathExists(path))
            return;
        // mkstemp replaces the XXXXXX in place and creates an empty file, which reserves a unique
        // hidden name. The rename then moves the file over that reserved name.
        std::string aside = folder_ + "/.quendo-aside-XXXXXX";
        const int fd = mkstemp(aside.data());
        if (fd < 0)
            cannot(FailureCode::CannotRename, "rename", path, errno);
        close(fd);
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            // errno is saved before unlink, which may change it. The unlink removes the reserved
            // empty file, so a failed set-aside leaves nothing behind.
            const int error = errno;
            unlink(aside.c_str());
            cannot(FailureCode::CannotRename, "rename", path, error);
        }
        // Recorded only after the move succeeds, so the destructor puts back only files that
        // really moved.
        moved_.emplace_back(path, aside);
    }

    // Deletes the set-aside copies and forgets them, so the destructor has nothing to put back.
    void discard()
    {
        for (const auto& [path, aside] : moved_)
            unlink(aside.c_str());
        moved_.clear();
    }

private:
    std::string folder_;
    std::vector<std::pair<std::string, std::string>> moved_;
};

// Moves picture and voice to names that must be free.
void moveWord(const std::string& fromPicture, const std::string& toPicture)
{
    const std::string fromVoice = voiceFileFor(fromPicture);
    const std::string toVoice = voiceFileFor(toPicture);
    // Both names are checked before anything moves. renameRefusingExisting still reports EEXIST if
    // a name is taken between this check and the rename.
    if (pathExists(toPicture) || pathExists(toVoice))
        nameTaken(toPicture);
    if (const int error = renameRefusingExisting(fromPicture, toPicture)) {
        if (error == EEXIST)
            nameTaken(toPicture);
        cannot(FailureCode::CannotRename, "rename", fromPicture, error);
    }
    // A word without a voice is finished once its picture has moved.
    if (!pathExists(fromVoice))
        return;
    if (const int error = renameRefusingExisting(fromVoice, toVoice)) {
        // The picture goes back to its name, so the word keeps its voice.
        std::rename(toPicture.c_str(), fromPicture.c_str());
        if (error == EEXIST)
            nameTaken(toVoice);
        cannot(FailureCode::CannotRename, "rename", fromVoice, error);
    }
}

} // namespace

void renameWord(const std::string& folder, const std::string& from, const std::string& to, ExistingFile existing)
{
    // Without this return, Replace would set aside the word's own files.
    if (from == to)
        return;
    const std::string toPicture = joinPath(folder, to);
    FilesAside replaced(folder);
    if (existing == ExistingFile::Replace) {
        // For example, with Replace, "ga-tto.jpg" and its voice are moved to hidden names first,
        // so moveWord finds both names free when "gat-to.jpg" takes that name.
        replaced.setAside(toPicture);
        replaced.setAside(voiceFileFor(toPicture));
    }
    moveWord(joinPath(folder, from), toPicture);
    // Reached only when moveWord returns. If it throws, the destructor of replaced puts the old
    // files back.
    replaced.discard();
}

RemovedWord removeWord(const std::string& folder, const std::string& name)
{
    const std::string picturePath = joinPath(folder, name);
    const std::string voicePath = voiceFileFor(picturePath);
    RemovedWord removed;
    removed.name = name;

    // Both files are read into memory before anything is deleted, so a read failure throws with
    // both files still in place.
    removed.picture = bytesOf(readWholeFile(picturePath));
    if (pathExists(voicePath))
        removed.voice = bytesOf(readWholeFile(voicePath));

    if (unlink(picturePath.c_str()) != 0)
        cannot(FailureCode::CannotRemove, "remove", picturePath, errno);
    if (removed.voice && unlink(voicePath.c_str()) != 0) {
        const int error = errno;
        // The picture, already deleted, is written back from memory, so a failed voice deletion
        // leaves the word whole.
        writeWholeFile(picturePath, removed.picture, ExistingFile::Refuse);
        cannot(FailureCode::CannotRemove, "remove", voicePath, error);
    }
    return removed;
}

void restoreWord(const std::string& folder, const RemovedWord& word)
{
    const std::string picturePath = joinPath(folder, word.name);
    const std::string voicePath = voiceFileFor(picturePath);
    // Both names are checked before anything is written, so a taken voice name leaves no restored
    // picture behind.
    if (pathExists(picturePath))
        nameTaken(picturePath);
    if (word.voice && pathExists(voicePath))
        nameTaken(voicePath);

    writeWholeFile(picturePath, word.picture, ExistingFile::Refuse);
    if (!word.voice)
        return;
    try {
        writeWholeFile(voicePath, *word.voice, ExistingFile::Refuse);
    } catch (...) {
        // The picture just written is removed when the voice cannot be written, and the error is
        // thrown on.
        unlink(picturePath.c_str());
        throw;
    }
}
