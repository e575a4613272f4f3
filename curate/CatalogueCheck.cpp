// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/CatalogueCheck.h"

#include "core/ErrorMessage.h"
#include "core/PictureNames.h"
#include "game/DealableNames.h"
#include "game/PictureFolder.h"
#include "game/WordParts.h"
#include "picture/DecodeSettings.h"
#include "core/RegularFile.h"
#include "picture/PictureImage.h"

#include <exception>

namespace {

WordStatus statusOf(const Catalogue& catalogue, const std::string& name, PictureSource folder)
{
    if (!rowCanBeCompleted(name))
        return WordStatus::LeftOut;
    return catalogue.sourceOf(name) == folder ? WordStatus::Dealt : WordStatus::Replaced;
}

} // namespace

// An empty file shows nothing, and a failure gives the error box's text.
void checkPicture(CatalogueEntry& entry)
{
    entry.message.clear();
    try {
        const QByteArray bytes = readWholeFile(entry.path);
        if (bytes.isEmpty()) {
            entry.outcome = PictureOutcome::Empty;
            return;
        }
        entry.size = decodePicture(bytes, DecodeSettings{}).size();
    } catch (const std::exception& error) {
        entry.outcome = PictureOutcome::Fails;
        entry.message = errorBoxText(error.what());
        return;
    }
    entry.outcome = PictureOutcome::Shown;
}

CatalogueEntry judgeName(const Catalogue& catalogue, const std::string& programFolder,
                         const std::string& personalFolder, const std::string& name, PictureSource folder,
                         WordLanguage language)
{
    CatalogueEntry entry;
    entry.name = name;
    entry.folder = folder;
    entry.firstSyllable = firstSyllableOf(name);
    entry.rest = restOf(name);
    entry.status = statusOf(catalogue, name, folder);
    entry.leftOutBecause = whyLeftOut(name);
    entry.path = picturePathIn(folder, programFolder, personalFolder, name, language);
    return entry;
}

CatalogueReport checkCatalogue(const std::string& programFolder, const std::string& personalFolder,
                               WordLanguage language)
{
    const std::vector<std::string> programNames = scanPictureFolder(programFolder, language);
    const std::vector<std::string> personalNames =
        personalFolder.empty() ? std::vector<std::string>{} : scanPictures(personalFolder);
    const Catalogue catalogue(programFolder, personalFolder, programNames, personalNames, language);

    CatalogueReport report;
    const auto addFolder = [&](const std::vector<std::string>& names, PictureSource folder) {
        for (const std::string& name : names) {
            CatalogueEntry entry = judgeName(catalogue, programFolder, personalFolder, name, folder, language);
            checkPicture(entry);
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
    addFolder(programNames, PictureSource::ProgramFolder);
    addFolder(personalNames, PictureSource::PersonalFolder);
    return report;
}
