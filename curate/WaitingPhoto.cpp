// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WaitingPhoto.h"

#include "curate/ReasonTexts.h"
#include "curate/WordFromFileName.h"
#include "curate/WordSplit.h"
#include "game/WordPictureName.h"
#include "picture/WordPictureMaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

// The photo is squared and named for the editor, so a dropped file needs no further reading before
// the teacher types its word.
std::optional<WaitingPhoto> readWaitingPhoto(const QString& path, WordLanguage language, QStringList& problems)
{
    WaitingPhoto photo;
    photo.path = path;
    try {
        // QFile::encodeName gives the path's bytes as the file system spells them. Any failure to
        // read or square the photo becomes one line in problems, naming the file without its
        // folders, and no photo is returned.
        photo.square = squareOnWhite(readPhoto(QFile::encodeName(path).toStdString()));
    } catch (const std::exception& error) {
        problems << QCoreApplication::translate("WaitingPhoto", "Immagine non leggibile, non aggiunta: «%1»: %2.")
                        .arg(QFileInfo(path).fileName(), reasonText(error));
        return std::nullopt;
    }
    photo.word = wordFromFileName(path);
    // A file name that suggests no word leaves both word and name empty. A word whose split is
    // refused keeps the word but leaves the name empty. Only EWordNotUsable is caught here.
    try {
        if (!photo.word.isEmpty())
            photo.name = pictureNameForWord(hyphenated(suggestedSplit(photo.word.toStdString(), language)));
    } catch (const EWordNotUsable&) {
        // The teacher will type another word; the editor says why.
    }
    return photo;
}
