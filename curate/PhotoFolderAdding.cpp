// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/PhotoFolderAdding.h"

#include "core/FilePath.h"
#include "core/PictureNames.h"
#include "core/Platform.h"
#include "curate/FileNameOrder.h"
#include "curate/ReasonTexts.h"
#include "curate/WordPictureAdding.h"
#include "curate/WordSplit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <set>

namespace {

// The files any of Qt's image readers may read, by their suffix in any case.
QStringList photoFilesOf(const QString& folder)
{
    // Each name in Qt's supported-format list becomes one wildcard pattern; for example "png"
    // gives "*.png".
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << "*." + QString::fromLatin1(suffix);
    // Only readable regular files directly in folder are listed, so sub-folders and their contents
    // are never read.
    QStringList files = QDir(folder).entryList(patterns, QDir::Files | QDir::Readable);
    // Sorting by namedBefore is what puts the photos left in toName in file-name order.
    std::sort(files.begin(), files.end(), namedBefore);
    return files;
}

} // namespace

PhotoFolderAdded addPhotoFolder(const QString& folder, const std::string& personalFolder, WordLanguage language)
{
    PhotoFolderAdded added;
    const QStringList files = photoFilesOf(folder);
    // This is set before any photo is read, so a folder whose image files all fail to read still
    // counts as holding a photo.
    added.anyPhoto = !files.isEmpty();

    std::vector<WaitingPhoto> toSave;
    // These are the names claimed so far in this folder. A name is recorded even when its file
    // already exists in personalFolder, so a later photo with that name also waits.
    std::set<std::string> names;
    for (const QString& file : files) {
        // When a file cannot be read, nullopt comes back and the file goes into neither list.
        std::optional<WaitingPhoto> photo = readWaitingPhoto(QDir(folder).filePath(file), language, added.problems);
        if (!photo)
            continue;
        // A word the teacher has already, or two photos of one word, are for
        // the teacher to settle.
        const bool free = !photo->name.empty() && names.insert(photo->name).second
            && !pathExists(joinPath(personalFolder, photo->name));
        (free ? toSave : added.toName).push_back(std::move(*photo));
    }
    // When nothing is free to save, no snapshot is taken and before stays empty.
    if (toSave.empty())
        return added;

    // Each word takes two paths, its picture and that picture's voice file, so the snapshot covers
    // both.
    std::vector<std::string> paths;
    for (const WaitingPhoto& photo : toSave) {
        const std::string picture = joinPath(personalFolder, photo.name);
        paths.push_back(picture);
        paths.push_back(voiceFileFor(picture));
    }
    try {
        // The snapshot is taken before any write. If it throws, nothing has been written and every
        // free photo goes back to waiting.
        added.before.emplace(paths);
    } catch (const std::exception& error) {
        added.problems << QCoreApplication::translate("PhotoFolderAdding", "Parole non salvate, nessun file è cambiato: %1")
                              .arg(reasonText(error));
        added.toName.insert(added.toName.begin(), toSave.begin(), toSave.end());
        return added;
    }
    std::vector<WaitingPhoto> unsaved;
    for (WaitingPhoto& photo : toSave) {
        try {
            // ExistingFile::Refuse keeps an existing picture from being replaced. The file name's
            // split is passed hyphenated as the word's first syllable and rest.
            addWordPicture(QFile::encodeName(photo.path).toStdString(), hyphenated(splitOfName(photo.name)),
                           personalFolder, ExistingFile::Refuse, language);
            added.saved << photo.word;
        } catch (const std::exception& error) {
            added.problems << QCoreApplication::translate("PhotoFolderAdding", "«%1» non salvata: %2").arg(QFileInfo(photo.path).fileName(), reasonText(error));
            // One failed photo does not stop the others. Its paths stay in the snapshot already
            // taken.
            unsaved.push_back(std::move(photo));
        }
    }
    // Photos that failed to save are placed ahead of those already waiting for a word.
    added.toName.insert(added.toName.begin(), unsaved.begin(), unsaved.end());
    return added;
}
