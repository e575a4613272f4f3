// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/pictures/FailureText.h"

#include "core/PictureNames.h"
#include "core/Text.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

// An index past the end gives an empty text. A failure with fewer details than its sentence has
// placeholders therefore fills them with nothing instead of failing.
QString detail(const std::vector<std::string>& details, std::size_t at)
{
    return at < details.size() ? displayText(details[at]) : QString();
}

} // namespace

QString FailureText::quoted(const QString& text)
{
    //: The quotation marks of the language around a word or a name.
    return tr("«%1»").arg(text);
}

QString FailureText::visible(const std::string& character)
{
    const QString text = displayText(character);
    // toUcs4 counts a character outside the BMP as one code point. Only a single code point that
    // is not printable becomes U+ and at least four zero-padded hex digits. For example, 0x200B
    // gives "U+200B", with toUpper raising the hex letters. Anything else is quoted.
    const QList<uint> codes = text.toUcs4();
    if (codes.size() == 1 && !QChar::isPrint(static_cast<char32_t>(codes.front())))
        return QStringLiteral("U+%1").arg(codes.front(), 4, 16, QLatin1Char('0')).toUpper();
    return quoted(text);
}

QString FailureText::ofSystemError(int systemError)
{
    // Several errno values share one sentence: EACCES with EPERM, and ENOSPC with EDQUOT.
    switch (systemError) {
    case EACCES:
    case EPERM:
        return tr("permesso negato");
    case ENOSPC:
    case EDQUOT:
        return tr("il disco è pieno");
    case EROFS:
        return tr("il disco si può solo leggere");
    case ENOENT:
        return tr("il file o la cartella non esiste");
    case ENOTDIR:
        return tr("una parte del percorso non è una cartella");
    case EEXIST:
        return tr("c'è già un file con questo nome");
    case EISDIR:
        return tr("è una cartella");
    case ENAMETOOLONG:
        return tr("il nome è troppo lungo");
    case EFBIG:
        return tr("il file è troppo grande");
    default:
        // The C library's own text, in the user's language where it has one.
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

QString FailureText::of(const Failure& failure)
{
    const std::vector<std::string>& details = failure.details;
    const QString first = detail(details, 0);
    const QString second = detail(details, 1);
    // The reason is worked out for every failure, and sentences without a system reason ignore it.
    const QString reason = ofSystemError(failure.systemError);
    switch (failure.code) {
    case FailureCode::NameTaken:
        return tr("%1 esiste già").arg(first);
    case FailureCode::CannotOpen:
        // Anything but a regular file is refused with EACCES, a folder too.
        if (QFileInfo(first).isDir())
            return tr("%1 è una cartella, non un file").arg(first);
        return tr("il file %1 non si apre: %2").arg(first, reason);
    case FailureCode::CannotCreateFolder:
        return tr("non riesco a creare la cartella %1: %2").arg(first, reason);
    case FailureCode::CannotWrite:
        return tr("non riesco a scrivere %1: %2").arg(first, reason);
    case FailureCode::CannotRemove:
        return tr("non riesco a togliere %1: %2").arg(first, reason);
    case FailureCode::PhotoMissing:
        return tr("la foto %1 non esiste").arg(first);
    case FailureCode::PhotoNotAFile:
        return tr("%1 non è un file").arg(first);
    case FailureCode::PhotoTooLarge:
        // readPhoto gives three details here: the path, the width and the height.
        return tr("la foto %1 è troppo grande: %2 × %3 pixel, più di 64 megapixel")
            .arg(first, second, detail(details, 2));
    case FailureCode::PhotoUnknownFormat:
        return tr("%1 non è una foto in un formato che conosco (JPEG, PNG, BMP, GIF, WebP...)").arg(first);
    case FailureCode::PhotoDamaged:
        return tr("la foto %1 è rovinata e non si legge").arg(first);
    case FailureCode::PhotoUnreadable:
        return tr("la foto %1 non si legge").arg(first);
    case FailureCode::PictureTooLarge:
        // Here the details are the width and the height alone, with no path.
        return tr("l'immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel").arg(first, second);
    case FailureCode::PictureNotJpeg:
        return tr("non è un file JPEG");
    case FailureCode::PictureTruncated:
        return tr("il file JPEG è incompleto");
    case FailureCode::PictureColours:
        return tr("il gioco non sa mostrare i colori di questo JPEG (CMYK)");
    case FailureCode::PictureDamaged:
        return tr("il file JPEG è rovinato");
    case FailureCode::NameWithoutHyphen:
        return tr("manca il trattino tra la prima sillaba e il resto");
    case FailureCode::NameExtensionAgain:
        return tr("dopo il trattino c'è di nuovo «.jpg»: il resto si ferma lì");
    case FailureCode::NameNotSpelled:
        return tr("prima sillaba, trattino e resto non scrivono la parola %1").arg(quoted(first));
    case FailureCode::WordEmpty:
    case FailureCode::WordWithoutLetter:
    case FailureCode::WordCharacter:
    case FailureCode::WordEdgeSeparator:
    case FailureCode::WordDoubleSeparator:
        // Missing details become empty strings: the word first, then the offending characters.
        return ofWord(details.empty() ? std::string() : details[0],
                      WordProblem{failure.code, details.size() > 1 ? details[1] : std::string()});
    case FailureCode::WordTooLong:
        return tr("la parola %1 è troppo lunga per il nome di un file").arg(quoted(first));
    case FailureCode::WordRowIncomplete:
        return tr("con il nome %1 il gioco non potrebbe completare la riga").arg(first);
    // details[0] is the name whose spelled word is quoted. Each later detail is another name
    // already saved, and they are listed comma-separated.
    case FailureCode::WordSavedOtherwise: {
        QStringList others;
        for (std::size_t i = 1; i < details.size(); ++i)
            others << displayText(details[i]);
        return tr("la parola %1 c'è già, divisa in un altro modo: %2")
            .arg(quoted(displayText(spelledWord(details.empty() ? std::string() : details[0]))),
                 others.join(QStringLiteral(", ")));
    }
    case FailureCode::HyphenationMissing:
        return tr("mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen "
                  "della lingua")
            .arg(first);
    // The editor's own failures, which this tool never meets.
    case FailureCode::CannotRename:
    case FailureCode::FileChanged:
    case FailureCode::VoiceNotPlayable:
    case FailureCode::Unspecified:
        break;
    }
    return {};
}

QString FailureText::of(const std::exception& error)
{
    // Only Exception carries a failure code. Any other std::exception, or a code with no sentence,
    // falls through to the generic text built from what().
    if (const auto* coded = dynamic_cast<const Exception*>(&error)) {
        if (QString text = of(coded->failure()); !text.isEmpty())
            return text;
    }
    return tr("errore imprevisto: %1").arg(displayText(error.what()));
}

QString FailureText::ofWord(const std::string& word, const WordProblem& problem)
{
    // The five word codes end in the shared rule sentence. The default case passes any other code
    // back to of() with the word as its first detail, which cannot loop, since of() sends only
    // those five codes here.
    const QString shown = quoted(displayText(word));
    QString what;
    switch (problem.code) {
    case FailureCode::WordEmpty:
        what = tr("manca la parola");
        break;
    case FailureCode::WordWithoutLetter:
        what = tr("%1 non ha nessuna lettera").arg(shown);
        break;
    case FailureCode::WordCharacter:
        what = tr("%1 contiene %2, che non è una lettera").arg(shown, visible(problem.characters));
        break;
    case FailureCode::WordEdgeSeparator:
        // Any characters other than "-" are taken as a space.
        what = problem.characters == "-" ? tr("%1 comincia o finisce con un trattino").arg(shown)
                                         : tr("%1 comincia o finisce con uno spazio").arg(shown);
        break;
    case FailureCode::WordDoubleSeparator:
        what = tr("%1 ha due spazi o trattini di seguito").arg(shown);
        break;
    default:
        return of(Failure{problem.code, {word, problem.characters}});
    }
    return tr("%1. Una parola è fatta di lettere, apostrofi e singoli spazi o trattini tra le lettere.").arg(what);
}
