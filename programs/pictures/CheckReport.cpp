// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/pictures/CheckReport.h"

#include "core/PictureNames.h"
#include "core/Text.h"
#include "programs/pictures/Console.h"
#include "programs/pictures/FailureText.h"

#include <QCollator>
#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// The entries of one folder, in the game's order.
struct FolderEntries {
    // Both the shared folders and the personal folder use this type. The entries are pointers into
    // CatalogueReport::entries, so the report must outlive every FolderEntries built from it.
    PictureSource source = PictureSource::ProgramFolder;
    std::string folder;
    std::vector<const CatalogueEntry*> entries;
};

// The folder is the part of the path before its last slash. For example, "a/b/gat-to.jpg" gives
// "a/b". A path without a slash gives the empty string.
std::string folderOfEntry(const CatalogueEntry& entry)
{
    const auto slash = entry.path.rfind('/');
    return slash == std::string::npos ? std::string() : entry.path.substr(0, slash);
}

// The program folder, each shared folder that holds pictures, the personal
// folder: the game's order of folders.
std::vector<FolderEntries> foldersOf(const CatalogueReport& report, const CheckedFolders& folders)
{
    // The program folder is always first and is present even with no entries, so its heading is
    // always printed.
    std::vector<FolderEntries> result{{PictureSource::ProgramFolder, folders.program, {}}};
    for (const CatalogueEntry& entry : report.entries) {
        if (entry.folder == PictureSource::ProgramFolder) {
            result.front().entries.push_back(&entry);
        } else if (entry.folder == PictureSource::SharedFolder) {
            const std::string folder = folderOfEntry(entry);
            // A new shared group starts whenever a shared entry's folder differs from the previous
            // shared group's folder. Program-folder entries go to the front and do not break a
            // run. A shared folder that returns after another one gets a second group.
            if (result.back().source != PictureSource::SharedFolder || result.back().folder != folder)
                result.push_back({PictureSource::SharedFolder, folder, {}});
            result.back().entries.push_back(&entry);
        }
    }
    // The personal folder is gathered in its own pass, so it always comes last. It is pushed even
    // when empty, so its heading always prints.
    FolderEntries personal{PictureSource::PersonalFolder, folders.personal, {}};
    for (const CatalogueEntry& entry : report.entries)
        if (entry.folder == PictureSource::PersonalFolder)
            personal.entries.push_back(&entry);
    result.push_back(std::move(personal));
    return result;
}

// Left-out names count as problems, and so do dealt words whose picture is Empty or Fails. A
// replaced entry is never a problem, whatever its picture.
bool isProblem(const CatalogueEntry& entry)
{
    return entry.status == WordStatus::LeftOut
        || (entry.status == WordStatus::Dealt && entry.outcome != PictureOutcome::Shown);
}

QString path(const std::string& folder)
{
    return displayText(folder);
}

class Texts {
    Q_DECLARE_TR_FUNCTIONS(CheckReport)

public:
    // There are three forms of heading. An empty folder string means there is no folder. A folder
    // with no entries that is not a directory is reported as missing. Otherwise the heading gives
    // a count. A folder with entries is not checked on disk.
    static QString heading(const FolderEntries& folder)
    {
        QString label;
        switch (folder.source) {
        case PictureSource::ProgramFolder:
            label = tr("Cartella del gioco");
            break;
        case PictureSource::SharedFolder:
            label = tr("Cartella condivisa");
            break;
        case PictureSource::PersonalFolder:
            label = tr("La tua cartella");
            break;
        }
        if (folder.folder.empty())
            return tr("%1: nessuna (HOME non è impostata)").arg(label);
        // Because the error_code overload is used, is_directory does not throw. Any error counts
        // as not a directory.
        std::error_code error;
        if (folder.entries.empty() && !std::filesystem::is_directory(folder.folder, error))
            return tr("%1: %2 (non esiste)").arg(label, path(folder.folder));
        // The %n plural counts every entry of the folder, including replaced and left-out ones.
        return tr("%1: %2, %n immagini", "", static_cast<int>(folder.entries.size())).arg(label, path(folder.folder));
    }

    static QString leftOutReason(const CatalogueEntry& entry)
    {
        // The word key of the entry's name is the only detail, so it fills the %1 of the failure's
        // sentence.
        return FailureText::of(Failure{entry.leftOutCode, {wordKey(entry.name)}});
    }

    // This expects isProblem to hold. A dealt entry whose outcome is not Empty is treated as
    // failing.
    static QString problem(const CatalogueEntry& entry)
    {
        if (entry.status == WordStatus::LeftOut)
            return tr("fuori dal gioco: %1").arg(leftOutReason(entry));
        if (entry.outcome == PictureOutcome::Empty)
            return tr("il file è vuoto: il gioco non mostra nessuna immagine");
        return tr("il gioco non mostra l'immagine: %1").arg(pictureFailure(entry));
    }

    static QString pictureFailure(const CatalogueEntry& entry)
    {
        // FailureText::of returns an empty text for Unspecified, so that code gets its own
        // sentence here.
        if (entry.failure.code == FailureCode::Unspecified)
            return tr("errore imprevisto");
        return FailureText::of(entry.failure);
    }

    static QString status(const CatalogueEntry& entry)
    {
        switch (entry.status) {
        case WordStatus::Dealt:
            return tr("in gioco");
        case WordStatus::Replaced:
            return tr("sostituita da un'immagine con lo stesso nome");
        case WordStatus::LeftOut:
            return tr("FUORI: %1").arg(leftOutReason(entry));
        }
        // This is reached only for a value outside the listed enumerators. The cell is then empty.
        return {};
    }

    static QString picture(const CatalogueEntry& entry)
    {
        switch (entry.outcome) {
        case PictureOutcome::Shown:
            // Only digits and "x" appear here, so nothing needs translating.
            return QStringLiteral("%1 x %2").arg(entry.size.width()).arg(entry.size.height());
        case PictureOutcome::Empty:
            return tr("VUOTA: il gioco non mostra nessuna immagine");
        case PictureOutcome::Fails:
            return tr("NON SI VEDE: %1").arg(pictureFailure(entry));
        }
        return {};
    }

    static QString folderLabel(PictureSource source)
    {
        switch (source) {
        case PictureSource::ProgramFolder:
            return tr("gioco");
        case PictureSource::SharedFolder:
            return tr("condivisa");
        case PictureSource::PersonalFolder:
            return tr("tua");
        }
        return {};
    }

    static void printTotals(const CatalogueReport& report)
    {
        // The totals come from the report's own counters, not from counting the entries again.
        QString totals = tr("In tutto: %n parole in gioco", "", report.dealt);
        if (report.leftOut > 0)
            totals += tr(", %n nomi fuori dal gioco", "", report.leftOut);
        if (report.failing > 0)
            totals += tr(", %n immagini che il gioco non mostra", "", report.failing);
        printLine(totals + QLatin1Char('.'));
        if (report.dealt == 0)
            printLine(tr("Nessuna parola da dare: il gioco non può cominciare una partita."));
        if (report.leftOut > 0)
            printLine(tr("Rinomina ogni nome fuori dal gioco come prima sillaba, trattino, resto e \".jpg\" (come "
                         "gat-to.jpg)."));
    }
};

} // namespace

void CheckReport::printSummary(const CatalogueReport& report, const CheckedFolders& folders, const QLocale& locale)
{
    // Numeric mode sorts embedded numbers by value. For example, "foto2" comes before "foto10".
    QCollator collator(locale);
    collator.setNumericMode(true);
    for (const FolderEntries& folder : foldersOf(report, folders)) {
        printLine(Texts::heading(folder));
        std::vector<const CatalogueEntry*> problems;
        std::vector<QString> replaced;
        int dealt = 0;
        for (const CatalogueEntry* entry : folder.entries) {
            if (isProblem(*entry))
                problems.push_back(entry);
            if (entry->status == WordStatus::Replaced)
                replaced.push_back(displayText(entry->name));
            dealt += entry->status == WordStatus::Dealt ? 1 : 0;
        }
        // Problems are sorted by their displayed names in the user's language. The table keeps the
        // game's order instead.
        std::sort(problems.begin(), problems.end(), [&](const CatalogueEntry* a, const CatalogueEntry* b) {
            return collator.compare(displayText(a->name), displayText(b->name)) < 0;
        });
        for (const CatalogueEntry* entry : problems)
            printLine(QStringLiteral("  ! %1: %2").arg(displayText(entry->name), Texts::problem(*entry)));
        // A folder with no entries prints only its heading. Its problem list is empty anyway.
        if (folder.entries.empty())
            continue;
        // Only Dealt entries are counted here. Left-out and replaced entries stay out of this
        // count.
        QString fine = tr("  %n parole in gioco", "", dealt);
        if (!replaced.empty()) {
            std::sort(replaced.begin(), replaced.end(),
                      [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
            // The replaced names are sorted with the same collator and joined with ", " into the
            // one sentence.
            fine += tr("; %n sostituite da un'immagine con lo stesso nome in una cartella che viene dopo: %1", "",
                       static_cast<int>(replaced.size()))
                        .arg(QStringList(replaced.begin(), replaced.end()).join(QStringLiteral(", ")));
        }
        printLine(fine + QLatin1Char('.'));
    }
    Texts::printTotals(report);
}

void CheckReport::printTable(const CatalogueReport& report, const CheckedFolders& folders)
{
    // All headings print first, then one tab-separated table of every entry in the report's order,
    // numbered from 1.
    for (const FolderEntries& folder : foldersOf(report, folders))
        printLine(Texts::heading(folder));
    printLine(tr("#\tcartella\tnome\tprima sillaba\tresto\tnel gioco\timmagine\tmessaggio del gioco"));
    int number = 0;
    // The eight cells follow the order of the header printed above. A tab inside a name would
    // shift the columns.
    for (const CatalogueEntry& entry : report.entries)
        printLine(QStringList{QString::number(++number), Texts::folderLabel(entry.folder), displayText(entry.name),
                              displayText(entry.firstSyllable), displayText(entry.rest), Texts::status(entry),
                              Texts::picture(entry), displayText(entry.message)}
                      .join(QLatin1Char('\t')));
    Texts::printTotals(report);
}
