// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealableNames.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"
#include "game/DropRule.h"
#include "game/WordParts.h"

bool rowCanBeCompleted(std::string_view wordFileName)
{
    return dropCompletesRow(firstSyllableOf(wordFileName), restOf(wordFileName), wordFileName);
}

std::string whyLeftOut(std::string_view wordFileName)
{
    if (rowCanBeCompleted(wordFileName))
        return {};
    const auto hyphen = wordFileName.find('-');
    if (hyphen == std::string_view::npos)
        return "no hyphen between the first syllable and the rest";
    const std::string key = wordKey(wordFileName);
    if (toLowerAscii(key).find(kPictureExtension, hyphen) != std::string::npos)
        return "\"" + std::string(kPictureExtension) + "\" again after the hyphen: the rest stops there";
    return "first syllable, hyphen and rest do not spell the word \"" + key + "\"";
}
