// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Catalogue.h"

#include "core/FilePath.h"

#include "core/PictureNames.h"
#include "game/DealableNames.h"
#include "game/PictureFolder.h"

Catalogue::Catalogue(std::string programFolder, std::string personalFolder, std::vector<std::string> programNames,
                     std::vector<std::string> personalNames, WordLanguage language)
    : programFolder_(std::move(programFolder)), personalFolder_(std::move(personalFolder)), language_(language),
      personalNames_(personalNames.begin(), personalNames.end())
{
    // The set is over the personal folder, the small one: a school's shared
    // library in the program folder is looked up, never copied into a set.
    std::unordered_set<std::string_view> alsoShipped;
    names_.reserve(programNames.size() + personalNames.size());
    for (std::string& name : programNames) {
        if (const auto personal = personalNames_.find(name); personal != personalNames_.end())
            alsoShipped.insert(*personal);
        if (rowCanBeCompleted(name))
            names_.push_back(std::move(name));
    }
    for (std::string& name : personalNames)
        if (!alsoShipped.contains(name) && rowCanBeCompleted(name))
            names_.push_back(std::move(name));
}

PictureSource Catalogue::sourceOf(std::string_view name) const
{
    return personalNames_.contains(std::string(name)) ? PictureSource::PersonalFolder : PictureSource::ProgramFolder;
}

std::string Catalogue::picturePathOf(std::string_view name) const
{
    return picturePathIn(sourceOf(name), programFolder_, personalFolder_, name, language_);
}

std::string picturePathIn(PictureSource folder, const std::string& programFolder, const std::string& personalFolder,
                          std::string_view name, WordLanguage language)
{
    if (folder == PictureSource::PersonalFolder)
        return joinPath(personalFolder, name);
    return picturePath(programFolder, name, language);
}

Catalogue buildCatalogue(const std::string& programFolder, const std::string& personalFolder, WordLanguage language)
{
    std::vector<std::string> personalNames =
        personalFolder.empty() ? std::vector<std::string>{} : scanPictures(personalFolder);
    return Catalogue(programFolder, personalFolder, scanPictureFolder(programFolder, language),
                     std::move(personalNames), language);
}
