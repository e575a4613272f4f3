// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureNames.h"

#include "core/AsciiCase.h"
#include "core/FilePath.h"

bool matchesPicturePattern(std::string_view name)
{
    // A name shorter than the extension cannot end with it, and this check also keeps the unsigned
    // subtraction below from wrapping round.
    if (name.size() < kPictureExtension.size())
        return false;
    return equalIgnoringAsciiCase(name.substr(name.size() - kPictureExtension.size()), kPictureExtension);
}

std::string wordKey(std::string_view wordFileName)
{
    // A name that is only the extension, such as ".jpg", counts here too and gives an empty key.
    if (wordFileName.size() <= kPictureExtension.size())
        return {};
    return std::string(wordFileName.substr(0, wordFileName.size() - kPictureExtension.size()));
}

std::string spelledWord(std::string_view wordFileName)
{
    std::string word = wordKey(wordFileName);
    // Every "-" goes, not only the first: "bi-ci-clet-ta.jpg" gives "bicicletta".
    std::erase(word, '-');
    return word;
}

std::string voiceFileFor(std::string_view picturePath)
{
    // This also guards the substr below, so a path that does not end in ".jpg" gives an empty
    // result and no made-up ".wav" path.
    if (!matchesPicturePattern(picturePath))
        return {};
    // The path's own spelling of the extension is cut off, so "Casa.JPG" gives "Casa.wav".
    return std::string(picturePath.substr(0, picturePath.size() - kPictureExtension.size()))
        + std::string(kVoiceExtension);
}

std::string pictureFolderNameOf(WordLanguage language)
{
    if (language == WordLanguage::Italian)
        return std::string(kPictureFolderName);
    return std::string(kPictureFolderName) + "-" + std::string(languageCode(language));
}

std::string pictureFolderOf(const std::string& programFolder, WordLanguage language)
{
    // Plain concatenation: the "/" that the caller puts at the end of programFolder is the only
    // separator.
    return programFolder + pictureFolderNameOf(language);
}

std::string picturePath(const std::string& programFolder, std::string_view wordFileName, WordLanguage language)
{
    // Two joins on a folder that already ends in "/": "/opt/q/" and "ca-sa.jpg" give
    // "/opt/q//immagini/ca-sa.jpg".
    return joinPath(joinPath(programFolder, pictureFolderNameOf(language)), wordFileName);
}
