/*
 * Builds a report on the pictures folder for people who curate it. For each name scanPictureFolder
 * returns, in that order, it records the name's split into first syllable and rest, whether
 * dropCompletesRow accepts that split, and how one shared TJPEGImage handles the picture.
 */
#include "app/CatalogueCheck.h"

#include "core/ErrorMessage.h"
#include "core/PictureNames.h"
#include "game/DropRule.h"
#include "game/PictureFolder.h"
#include "game/WordParts.h"
#include "picture/JPEGImage.h"

#include <exception>

namespace {

void loadPicture(TJPEGImage& image, const std::string& programFolder, CatalogueEntry& entry)
{
    try {
        // The path exactly as show word picture forms it.
        image.setFileName(picturePath(programFolder, entry.name));
    } catch (const std::exception& error) {
        // A throw from setFileName marks the entry Fails with the error box's text, and leaves
        // size empty.
        entry.outcome = PictureOutcome::Fails;
        entry.message = errorBoxText(error.what());
        return;
    }
    entry.size = image.pictureSize();
    // A picture that loads without throwing but stays null counts as Empty.
    entry.outcome = image.picture().isNull() ? PictureOutcome::Empty : PictureOutcome::Shown;
}

} // namespace

std::vector<CatalogueEntry> checkCatalogue(const std::string& programFolder)
{
    TJPEGImage image;
    std::vector<CatalogueEntry> entries;
    for (const std::string& name : scanPictureFolder(programFolder)) {
        CatalogueEntry entry;
        entry.name = name;
        entry.firstSyllable = firstSyllableOf(name);
        entry.rest = restOf(name);
        entry.rowCanBeCompleted = dropCompletesRow(entry.firstSyllable, entry.rest, name);
        loadPicture(image, programFolder, entry);
        entries.push_back(std::move(entry));
    }
    return entries;
}
