// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/ReasonTexts.h"

#include "core/AsciiCase.h"
#include "core/Exceptions.h"
#include "core/PictureNames.h"
#include "core/Text.h"
#include "curate/WordSplit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>

namespace {

// The context of these texts in the translations.
class ReasonTexts {
    // This gives the class a static tr() so that every text below shares one translation context.
    Q_DECLARE_TR_FUNCTIONS(ReasonTexts)
};

// Returns the detail at index at for display, or an empty string when the failure carries fewer
// details. A missing detail therefore leaves a blank in the sentence rather than reading past the
// vector.
QString detail(const Failure& failure, std::size_t at)
{
    return at < failure.details.size() ? displayText(failure.details[at]) : QString();
}

// Maps an errno to a clause. Codes not listed are shown by their number, so 5 gives "il sistema ha
// dato l'errore 5".
QString systemText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return ReasonTexts::tr("non c'è il permesso di scrivere o leggere nella cartella");
    case EROFS:
        return ReasonTexts::tr("la cartella è su un disco di sola lettura");
    case ENOSPC:
    case EDQUOT:
        return ReasonTexts::tr("il disco è pieno");
    case EFBIG:
        return ReasonTexts::tr("il file è troppo grande per il disco");
    case ENOENT:
        return ReasonTexts::tr("la cartella non c'è");
    case ENOTDIR:
        return ReasonTexts::tr("al posto della cartella c'è un file");
    case EEXIST:
        return ReasonTexts::tr("c'è già un file con quel nome");
    case EISDIR:
        return ReasonTexts::tr("al posto del file c'è una cartella");
    default:
        return ReasonTexts::tr("il sistema ha dato l'errore %1").arg(error);
    }
}

// The system's reason where there is one, else the plain fact.
QString systemTextOr(const Failure& failure, const QString& otherwise)
{
    // A systemError of 0 means the failure carries no errno, so the code's own clause is used.
    return failure.systemError != 0 ? systemText(failure.systemError) : otherwise;
}

QString characterText(const Failure& failure)
{
    // details[0] is the word and details[1] is the refused character. Either may be missing and is
    // then read as empty.
    const std::string word = failure.details.empty() ? std::string() : failure.details[0];
    const std::string character = failure.details.size() > 1 ? failure.details[1] : std::string();
    // A single byte below space, or DEL, is a control character. A multi-byte character falls
    // through and is quoted as it is.
    if (character.size() == 1 && (static_cast<unsigned char>(character[0]) < ' ' || character[0] == 0x7F))
        return ReasonTexts::tr("una parola non può contenere caratteri di controllo");
    // A dot gets its own clause only when the word begins with one. A dot elsewhere is quoted like
    // any other refused character.
    if (character == "." && word.starts_with('.'))
        return ReasonTexts::tr("una parola non può cominciare con «.»");
    return ReasonTexts::tr("una parola non può contenere «%1»").arg(displayText(character));
}

QString edgeSeparatorText(const Failure& failure)
{
    // A leading hyphen is told apart because the hyphen is what closes the first syllable in a
    // name.
    if (!failure.details.empty() && failure.details[0].starts_with('-'))
        return ReasonTexts::tr("una parola non può cominciare con «-», che chiude la prima sillaba");
    return ReasonTexts::tr("una parola non può cominciare o finire con uno spazio o un trattino");
}

QString rowIncompleteText(const Failure& failure)
{
    const std::string name = failure.details.empty() ? std::string() : failure.details[0];
    // The name's word key is matched against kPictureExtension anywhere in it, in any ASCII case,
    // so a teacher who typed the extension is told to leave it out.
    if (toLowerAscii(wordKey(name)).find(kPictureExtension) != std::string::npos)
        return ReasonTexts::tr("scrivi la parola senza «.jpg»");
    return ReasonTexts::tr("il gioco non riuscirebbe a completare la sua riga");
}

// The splits the word is saved under already: "«pau·ra»".
QString savedOtherwiseText(const Failure& failure)
{
    QStringList splits;
    // The count starts at 1 because details[0] is skipped. Each later detail is a saved name,
    // shown split with a middle dot; two saved names become "«a», «b»" joined by a comma.
    for (std::size_t at = 1; at < failure.details.size(); ++at)
        //: The quotation marks of the language around a word.
        splits << ReasonTexts::tr("«%1»").arg(displayText(withMiddleDot(splitOfName(failure.details[at]))));
    return ReasonTexts::tr("la parola c'è già, divisa in un altro modo: %1").arg(splits.join(", "));
}

} // namespace

QString reasonText(const Failure& failure)
{
    switch (failure.code) {
    case FailureCode::Unspecified:
        break;
    case FailureCode::NameTaken:
        return ReasonTexts::tr("c'è già un file con quel nome");
    case FailureCode::CannotOpen:
        // Anything but a regular file is refused with EACCES, a folder too.
        if (QFileInfo(detail(failure, 0)).isDir())
            return systemText(EISDIR);
        // A regular file that cannot be opened is told by its errno when one was recorded.
        return systemTextOr(failure, ReasonTexts::tr("il file non si riesce a leggere"));
    case FailureCode::CannotCreateFolder:
        return systemTextOr(failure, ReasonTexts::tr("la cartella non si riesce a creare"));
    case FailureCode::CannotWrite:
    // Write and rename failures share one clause, since both end with the file not written.
    case FailureCode::CannotRename:
        return systemTextOr(failure, ReasonTexts::tr("il file non si riesce a scrivere"));
    case FailureCode::CannotRemove:
        return systemTextOr(failure, ReasonTexts::tr("il file non si riesce a togliere"));
    case FailureCode::FileChanged:
        return ReasonTexts::tr("un file è stato cambiato nel frattempo");
    case FailureCode::PhotoMissing:
        return ReasonTexts::tr("il file non c'è più");
    case FailureCode::PhotoNotAFile:
        return ReasonTexts::tr("non è un file");
    case FailureCode::PhotoTooLarge:
        // PhotoTooLarge takes its width and height from details 1 and 2, while PictureTooLarge
        // below takes them from details 0 and 1.
        return ReasonTexts::tr("la foto è troppo grande: %1 × %2 pixel, più di 64 megapixel")
            .arg(detail(failure, 1), detail(failure, 2));
    case FailureCode::PhotoUnknownFormat:
        return ReasonTexts::tr("non è un'immagine di un formato conosciuto");
    case FailureCode::PhotoDamaged:
        return ReasonTexts::tr("l'immagine è rovinata o incompleta");
    case FailureCode::PhotoUnreadable:
        return ReasonTexts::tr("il file non si riesce a leggere");
    case FailureCode::PictureTooLarge:
        return ReasonTexts::tr("l'immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel")
            .arg(detail(failure, 0), detail(failure, 1));
    case FailureCode::PictureNotJpeg:
        return ReasonTexts::tr("non è un file JPEG");
    case FailureCode::PictureTruncated:
        return ReasonTexts::tr("il file JPEG è incompleto");
    case FailureCode::PictureColours:
        return ReasonTexts::tr("il gioco non sa mostrare i colori di questa JPEG (CMYK)");
    case FailureCode::PictureDamaged:
        return ReasonTexts::tr("il file JPEG è rovinato");
    case FailureCode::NameWithoutHyphen:
        return ReasonTexts::tr("manca il trattino tra la prima sillaba e il resto");
    case FailureCode::NameExtensionAgain:
        return ReasonTexts::tr("dopo il trattino c'è di nuovo «.jpg»: il resto si ferma lì");
    case FailureCode::NameNotSpelled:
        return ReasonTexts::tr("prima sillaba, trattino e resto non scrivono la parola «%1»").arg(detail(failure, 0));
    case FailureCode::WordEmpty:
        return ReasonTexts::tr("la parola è vuota");
    case FailureCode::WordWithoutLetter:
        return ReasonTexts::tr("la parola non ha nessuna lettera");
    case FailureCode::WordCharacter:
        return characterText(failure);
    case FailureCode::WordEdgeSeparator:
        return edgeSeparatorText(failure);
    case FailureCode::WordDoubleSeparator:
        return ReasonTexts::tr("una parola non può avere due spazi o trattini di seguito");
    case FailureCode::WordTooLong:
        return ReasonTexts::tr("la parola è troppo lunga per il nome di un file");
    case FailureCode::WordRowIncomplete:
        return rowIncompleteText(failure);
    case FailureCode::WordSavedOtherwise:
        return savedOtherwiseText(failure);
    case FailureCode::VoiceNotPlayable:
        return ReasonTexts::tr("il file della voce non è un WAV che il gioco sa suonare");
    case FailureCode::HyphenationMissing:
        return ReasonTexts::tr("mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen "
                  "della lingua")
            .arg(detail(failure, 0));
    }
    // This is reached by Unspecified and by any code value the switch does not list; the errno is
    // used when there is one.
    return systemTextOr(failure, ReasonTexts::tr("qualcosa non ha funzionato"));
}

QString reasonText(const std::exception& error)
{
    // Only the project's Exception carries a Failure. Any other exception, std::bad_alloc for one,
    // is told as a default-built Failure and never by its what().
    if (const auto* coded = dynamic_cast<const Exception*>(&error))
        return reasonText(coded->failure());
    return reasonText(Failure{});
}
