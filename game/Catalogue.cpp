// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Catalogue.h"

#include "core/FilePath.h"

#include "core/PictureNames.h"
#include "game/DealableNames.h"
#include "game/PictureFolder.h"
#include "game/SharedPictureFolders.h"

Catalogue::Catalogue(std::string programFolder, std::string personalFolder, std::vector<std::string> programNames,
                     std::vector<std::string> personalNames, std::vector<FolderListing> shared, WordLanguage language)
    : programFolder_(std::move(programFolder)), personalFolder_(std::move(personalFolder)), language_(language),
      personalNames_(personalNames.begin(), personalNames.end())
{
    // A later shared folder overwrites an earlier one's entry, so a name shows the last shared
    // folder's picture unless the personal folder has it.
    for (std::size_t i = 0; i < shared.size(); ++i) {
        sharedFolders_.push_back(shared[i].folder);
        for (const std::string& name : shared[i].names)
            if (!personalNames_.contains(name))
                sharedSource_[name] = i;
    }
    // The sets are over the shared and personal folders: a large library in
    // the program folder is looked up, never copied into a set.
    std::unordered_set<std::string> placed;
    names_.reserve(programNames.size() + personalNames.size());
    // Every dealable program name is listed; only those also in another folder are marked placed,
    // so placed stays small for a large program folder.
    for (std::string& name : programNames) {
        if (personalNames_.contains(name) || sharedSource_.contains(name))
            placed.insert(name);
        if (rowCanBeCompleted(name))
            names_.push_back(std::move(name));
    }
    // insert's second is false for a name already placed, so a name in several shared folders is
    // listed once, at the first one's place. A name is marked placed even when it is left out.
    for (FolderListing& listing : shared)
        for (std::string& name : listing.names)
            if (placed.insert(name).second && rowCanBeCompleted(name))
                names_.push_back(std::move(name));
    // Personal names go last, skipping any a program or shared folder already listed.
    for (std::string& name : personalNames)
        if (!placed.contains(name) && rowCanBeCompleted(name))
            names_.push_back(std::move(name));
}

PictureSource Catalogue::sourceOf(std::string_view name) const
{
    const std::string key(name);
    // The personal folder is asked first, matching the constructor, which left its names out of
    // sharedSource_.
    if (personalNames_.contains(key))
        return PictureSource::PersonalFolder;
    return sharedSource_.contains(key) ? PictureSource::SharedFolder : PictureSource::ProgramFolder;
}

std::string Catalogue::picturePathOf(std::string_view name) const
{
    // Shared names go straight to their folder; personal and program names take picturePathIn's
    // paths.
    if (const auto shared = sharedSource_.find(std::string(name)); shared != sharedSource_.end())
        return joinPath(sharedFolders_[shared->second], name);
    return picturePathIn(sourceOf(name), programFolder_, personalFolder_, name, language_);
}

std::string picturePathIn(PictureSource folder, const std::string& programFolder, const std::string& personalFolder,
                          std::string_view name, WordLanguage language)
{
    if (folder == PictureSource::PersonalFolder)
        return joinPath(personalFolder, name);
    // The program folder's path depends on the language, unlike the personal folder's folder/name.
    return picturePath(programFolder, name, language);
}

std::vector<FolderListing> scanSharedFolders(const std::vector<std::string>& folders)
{
    std::vector<FolderListing> listings;
    // The listings keep the folders' order, which decides the first place and last picture in the
    // constructor.
    for (const std::string& folder : folders)
        listings.push_back({folder, scanPictures(folder)});
    return listings;
}

Catalogue buildCatalogue(const std::string& programFolder, const std::string& personalFolder, WordLanguage language)
{
    const PictureFolderList folders = pictureFoldersInOrder(programFolder, personalFolder, language);
    // An empty personal folder means none, so it is not scanned.
    std::vector<std::string> personalNames =
        folders.personalFolder.empty() ? std::vector<std::string>{} : scanPictures(folders.personalFolder);
    return Catalogue(folders.programFolder, folders.personalFolder, scanPictureFolder(folders.programFolder, language),
                     std::move(personalNames), scanSharedFolders(folders.shared), language);
}
