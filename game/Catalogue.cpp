// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Catalogue.h"

#include "core/PictureNames.h"
#include "game/DealableNames.h"
#include "game/PictureFolder.h"

Catalogue::Catalogue(std::string programFolder, std::string personalFolder,
                     const std::vector<std::string>& programNames, const std::vector<std::string>& personalNames)
    : programFolder_(std::move(programFolder)),
      personalFolder_(std::move(personalFolder)),
      personalNames_(personalNames.begin(), personalNames.end())
{
    const std::unordered_set<std::string> shipped(programNames.begin(), programNames.end());
    names_.reserve(programNames.size() + personalNames.size());
    for (const std::string& name : programNames)
        if (rowCanBeCompleted(name))
            names_.push_back(name);
    for (const std::string& name : personalNames)
        if (!shipped.contains(name) && rowCanBeCompleted(name))
            names_.push_back(name);
}

PictureSource Catalogue::sourceOf(std::string_view name) const
{
    return personalNames_.contains(std::string(name)) ? PictureSource::PersonalFolder : PictureSource::ProgramFolder;
}

std::string Catalogue::picturePathOf(std::string_view name) const
{
    if (sourceOf(name) == PictureSource::PersonalFolder)
        return personalFolder_ + "/" + std::string(name);
    return picturePath(programFolder_, name);
}

Catalogue buildCatalogue(const std::string& programFolder, const std::string& personalFolder)
{
    const std::vector<std::string> personalNames =
        personalFolder.empty() ? std::vector<std::string>{} : scanPictures(personalFolder);
    return Catalogue(programFolder, personalFolder, scanPictureFolder(programFolder), personalNames);
}
