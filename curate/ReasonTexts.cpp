// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/ReasonTexts.h"

#include "core/WholeFileWriter.h"
#include "curate/FileChanges.h"
#include "game/WordPictureName.h"
#include "picture/WordPictureMaker.h"

#include <QCoreApplication>
#include <cerrno>

namespace {

QString refusalText(WordRefusal refusal)
{
    switch (refusal) {
    case WordRefusal::Empty:
        return QCoreApplication::translate("ReasonTexts", "la parola è vuota");
    case WordRefusal::Slash:
        return QCoreApplication::translate("ReasonTexts", "una parola non può contenere «/»");
    case WordRefusal::ControlCharacter:
        return QCoreApplication::translate("ReasonTexts", "una parola non può contenere caratteri di controllo");
    case WordRefusal::LeadingDot:
        return QCoreApplication::translate("ReasonTexts", "una parola non può cominciare con «.»");
    case WordRefusal::LeadingHyphen:
        return QCoreApplication::translate("ReasonTexts", "una parola non può cominciare con «-», che chiude la prima sillaba");
    case WordRefusal::TooLong:
        return QCoreApplication::translate("ReasonTexts", "la parola è troppo lunga per il nome di un file");
    case WordRefusal::ExtensionInWord:
        return QCoreApplication::translate("ReasonTexts", "scrivi la parola senza «.jpg»");
    case WordRefusal::RowIncomplete:
        return QCoreApplication::translate("ReasonTexts", "il gioco non riuscirebbe a completare la sua riga");
    }
    return {};
}

QString photoText(PhotoProblem problem)
{
    switch (problem) {
    case PhotoProblem::Missing:
        return QCoreApplication::translate("ReasonTexts", "il file non c'è più");
    case PhotoProblem::NotAFile:
        return QCoreApplication::translate("ReasonTexts", "non è un file");
    case PhotoProblem::UnknownFormat:
        return QCoreApplication::translate("ReasonTexts", "non è un'immagine di un formato conosciuto");
    case PhotoProblem::Damaged:
        return QCoreApplication::translate("ReasonTexts", "l'immagine è rovinata o incompleta");
    case PhotoProblem::Unreadable:
        return QCoreApplication::translate("ReasonTexts", "il file non si riesce a leggere");
    }
    return {};
}

QString systemText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("ReasonTexts", "non c'è il permesso di scrivere o leggere nella cartella");
    case EROFS:
        return QCoreApplication::translate("ReasonTexts", "la cartella è su un disco di sola lettura");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("ReasonTexts", "il disco è pieno");
    case EFBIG:
        return QCoreApplication::translate("ReasonTexts", "il file è troppo grande per il disco");
    case ENOENT:
        return QCoreApplication::translate("ReasonTexts", "la cartella non c'è");
    case ENOTDIR:
        return QCoreApplication::translate("ReasonTexts", "al posto della cartella c'è un file");
    case EEXIST:
        return QCoreApplication::translate("ReasonTexts", "c'è già un file con quel nome");
    default:
        return QCoreApplication::translate("ReasonTexts", "il sistema ha dato l'errore %1").arg(error);
    }
}

} // namespace

QString reasonText(const std::exception& error)
{
    if (const auto* refused = dynamic_cast<const EWordNotUsable*>(&error))
        return refusalText(refused->refusal());
    if (const auto* photo = dynamic_cast<const EPhotoUnreadable*>(&error))
        return photoText(photo->problem());
    if (dynamic_cast<const EFileExists*>(&error) != nullptr)
        return QCoreApplication::translate("ReasonTexts", "c'è già un file con quel nome");
    if (dynamic_cast<const EFileChanged*>(&error) != nullptr)
        return QCoreApplication::translate("ReasonTexts", "un file è stato cambiato nel frattempo");
    if (const auto* failure = dynamic_cast<const Exception*>(&error); failure != nullptr && failure->systemError() != 0)
        return systemText(failure->systemError());
    return QCoreApplication::translate("ReasonTexts", "qualcosa non ha funzionato");
}
