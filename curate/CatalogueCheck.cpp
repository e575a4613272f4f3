// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/CatalogueCheck.h"

#include "core/FilePath.h"
#include "game/SharedPictureFolders.h"

#include "core/ErrorMessage.h"
#include "core/Exceptions.h"
#include "core/PictureNames.h"
#include "game/DealableNames.h"
#include "game/PictureFolder.h"
#include "game/WordParts.h"
#include "picture/DecodeSettings.h"
#include "core/RegularFile.h"
#include "picture/PictureImage.h"

#include <exception>

namespace {

// A copy is dealt when it is the one whose picture the game loads.
WordStatus statusOf(const Catalogue& catalogue, const std::string& name, const std::string& path)
{
    // A name whose row can never be completed is left out before any path comparison, whichever
    // folder holds it.
    if (!rowCanBeCompleted(name))
        return WordStatus::LeftOut;
    // picturePathOf gives the path the game loads for the name. This copy is dealt only if its
    // path is that very path; any other folder's copy of the same name is Replaced.
    return catalogue.picturePathOf(name) == path ? WordStatus::Dealt : WordStatus::Replaced;
}

} // namespace

// An empty file shows nothing, and a failure gives the error box's text.
void checkPicture(CatalogueEntry& entry)
{
    // Message and failure are cleared first, so an entry checked again keeps no earlier message or
    // failure code.
    entry.message.clear();
    entry.failure = {};
    try {
        const QByteArray bytes = readWholeFile(entry.path);
        // An empty file stops here as Empty, before decoding, so it never counts as Fails.
        if (bytes.isEmpty()) {
            entry.outcome = PictureOutcome::Empty;
            return;
        }
        // Only the decoded picture's size is kept; the picture itself is not stored.
        entry.size = decodePicture(bytes, DecodeSettings{}).size();
    } catch (const Exception& error) {
        entry.outcome = PictureOutcome::Fails;
        entry.message = errorBoxText(error.what());
        entry.failure = error.failure();
        return;
    } catch (const std::exception& error) {
        entry.outcome = PictureOutcome::Fails;
        entry.message = errorBoxText(error.what());
        return;
    }
    entry.outcome = PictureOutcome::Shown;
}

CatalogueEntry judgeName(const Catalogue& catalogue, const std::string& programFolder,
                         const std::string& personalFolder, const std::string& name, PictureSource folder,
                         WordLanguage language, const std::string& sharedFolder)
{
    CatalogueEntry entry;
    entry.name = name;
    entry.folder = folder;
    entry.firstSyllable = firstSyllableOf(name);
    entry.rest = restOf(name);
    // A shared folder's copy lies directly in that folder under its name. The program and personal
    // folders' copies go through picturePathIn, which is also given the language.
    entry.path = folder == PictureSource::SharedFolder
        ? joinPath(sharedFolder, name)
        : picturePathIn(folder, programFolder, personalFolder, name, language);
    entry.status = statusOf(catalogue, name, entry.path);
    // Both fields are assigned from the name alone, whatever the status turned out to be.
    entry.leftOutBecause = whyLeftOut(name);
    entry.leftOutCode = leftOutCode(name);
    return entry;
}

CatalogueReport checkCatalogue(const std::string& programFolder, const std::string& personalFolder,
                               WordLanguage language)
{
    // The folder list, the three listings and one Catalogue are built once, and every entry is
    // then judged against that single catalogue.
    const PictureFolderList folders = pictureFoldersInOrder(programFolder, personalFolder, language);
    const std::vector<std::string> programNames = scanPictureFolder(programFolder, language);
    // An empty personalFolder means there is none, so nothing is scanned and it adds no entries.
    const std::vector<std::string> personalNames =
        personalFolder.empty() ? std::vector<std::string>{} : scanPictures(personalFolder);
    const std::vector<FolderListing> shared = scanSharedFolders(folders.shared);
    const Catalogue catalogue(programFolder, personalFolder, programNames, personalNames, shared, language);

    CatalogueReport report;
    const auto addFolder = [&](const std::vector<std::string>& names, PictureSource folder,
                               const std::string& sharedFolder) {
        for (const std::string& name : names) {
            CatalogueEntry entry =
                judgeName(catalogue, programFolder, personalFolder, name, folder, language, sharedFolder);
            checkPicture(entry);
            // Only dealt words add to failing. A left-out or replaced picture that fails to decode
            // is still listed but does not count there.
            if (entry.status == WordStatus::Dealt) {
                ++report.dealt;
                if (entry.outcome != PictureOutcome::Shown)
                    ++report.failing;
            }
            if (entry.status == WordStatus::LeftOut)
                ++report.leftOut;
            report.entries.push_back(std::move(entry));
        }
    };
    // Entries come in this order: the program folder, each shared folder in listing order, then
    // the personal folder.
    addFolder(programNames, PictureSource::ProgramFolder, {});
    for (const FolderListing& listing : shared)
        addFolder(listing.names, PictureSource::SharedFolder, listing.folder);
    addFolder(personalNames, PictureSource::PersonalFolder, {});
    return report;
}
