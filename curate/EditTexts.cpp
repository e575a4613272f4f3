// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/EditTexts.h"

#include "core/PictureNames.h"
#include "curate/ReasonTexts.h"
#include "curate/WordsAsTold.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// The words of the pictures a change wrote or removed.
QStringList picturesOf(const WordEdit& edit)
{
    QStringList words;
    for (const FileChange& change : edit.files) {
        // For a path with no slash, rfind gives npos; npos + 1 wraps to 0, so the whole path is
        // taken.
        const std::string name = change.path.substr(change.path.rfind('/') + 1);
        // Only names that match the picture pattern count, so voice and other files add no word.
        // The order follows edit.files.
        if (matchesPicturePattern(name))
            words << wordOf(name);
    }
    return words;
}

QString photoOf(const WordEdit& edit)
{
    // front() assumes at least one photo. It is called only for PhotoSkipped edits.
    return QFileInfo(edit.photos.front().path).fileName();
}

} // namespace

QString EditTexts::undone(const WordEdit& edit)
{
    switch (edit.kind) {
    case EditKind::Saved:
        // An empty before means nothing was overwritten, so the undo took the new word away.
        // Otherwise the old picture came back.
        return edit.before.empty()
            ? tr("Annullato il salvataggio di «%1»: la foto aspetta di nuovo la sua parola.").arg(wordOf(edit.after))
            : tr("«%1» ha di nuovo l'immagine di prima; la foto aspetta di nuovo la sua parola.")
                  .arg(wordOf(edit.after));
    case EditKind::Renamed:
        // The arguments are the reverse of redone's: after the undo the word bears its before name
        // again, so after fills %1.
        return withWords(tr("«%1» si chiama di nuovo «%2»."), edit.after, edit.before);
    case EditKind::Removed:
        return tr("«%1» è di nuovo tra le tue parole.").arg(wordOf(edit.before));
    case EditKind::PhotoSkipped:
        return tr("La foto %1 aspetta di nuovo la sua parola.").arg(photoOf(edit));
    case EditKind::VoiceChanged:
        return tr("La voce di «%1» è di nuovo quella di prima.").arg(wordOf(edit.before));
    case EditKind::Converted:
        return tr("Le immagini convertite sono di nuovo com'erano.");
    case EditKind::FolderAdded:
        // The words are read from the picture files the edit recorded, joined with commas.
        return tr("Tolte le parole salvate dalla cartella: %1.").arg(picturesOf(edit).join(", "));
    }
    return {};
}

QString EditTexts::redone(const WordEdit& edit)
{
    switch (edit.kind) {
    case EditKind::Saved:
        return tr("Salvata di nuovo «%1» tra le tue parole.").arg(wordOf(edit.after));
    case EditKind::Renamed:
        return withWords(tr("«%1» ora si chiama «%2»."), edit.before, edit.after);
    case EditKind::Removed:
        return tr("Rimossa di nuovo «%1».").arg(wordOf(edit.before));
    case EditKind::PhotoSkipped:
        return tr("Foto tralasciata: %1").arg(photoOf(edit));
    case EditKind::VoiceChanged:
        return tr("Rifatta la modifica della voce di «%1».").arg(wordOf(edit.before));
    case EditKind::Converted:
        return tr("Immagini convertite di nuovo in JPEG.");
    case EditKind::FolderAdded:
        return tr("Salvate di nuovo dalla cartella: %1.").arg(picturesOf(edit).join(", "));
    }
    return {};
}

QString EditTexts::notDone(const WordEdit& edit, const std::exception& error, ChangeDirection direction)
{
    // A removal leaves after empty, so before names the word; other edits name the word they
    // produced.
    const std::string& word = edit.after.empty() ? edit.before : edit.after;
    const bool undo = direction == ChangeDirection::Undo;
    // The message is chosen by the exception's dynamic type. Anything that is neither of the two
    // types falls to the generic text at the end.
    if (dynamic_cast<const EFileChanged*>(&error) != nullptr) {
        // When undoing a removal, a changed file is reported as a word of the same name saved in
        // the meantime.
        if (undo && edit.kind == EditKind::Removed)
            return tr("Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.")
                .arg(wordOf(word));
        return undo ? tr("Non posso annullare: «%1» è cambiata nel frattempo.").arg(wordOf(word))
                    : tr("Non posso rifare: «%1» è cambiata nel frattempo.").arg(wordOf(word));
    }
    if (dynamic_cast<const EPartlyApplied*>(&error) != nullptr)
        return undo ? tr("Non posso annullare: %1. Non tutti i file di «%2» sono tornati com'erano.")
                          .arg(reasonText(error), wordOf(word))
                    : tr("Non posso rifare: %1. Non tutti i file di «%2» sono tornati com'erano.")
                          .arg(reasonText(error), wordOf(word));
    // The generic case tells the teacher that no file changed, with the reason text of the error.
    return undo ? tr("Non posso annullare, nessun file è cambiato: %1").arg(reasonText(error))
                : tr("Non posso rifare, nessun file è cambiato: %1").arg(reasonText(error));
}
