// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealableNames.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"

namespace {

// Where a case-insensitive ".jpg" first occurs in text, or its size.
std::size_t firstExtensionOrEnd(std::string_view text)
{
    const std::size_t length = kPictureExtension.size();
    for (auto at = text.find(kPictureExtension.front()); at != std::string_view::npos && at + length <= text.size();
         at = text.find(kPictureExtension.front(), at + 1))
        if (equalIgnoringAsciiCase(text.substr(at, length), kPictureExtension))
            return at;
    return text.size();
}

} // namespace

// The drop rule's judgement on the name's own tile and rest, taken on views
// of the name: the start-up runs it on every picture, and a shared picture
// library may hold a hundred thousand. Tile and rest are pieces of the name
// itself, so "tile-rest" spells the word key exactly when the ".jpg" that
// ends the rest is the one that ends the name.
bool rowCanBeCompleted(std::string_view wordFileName)
{
    const auto hyphen = wordFileName.find('-');
    if (hyphen == std::string_view::npos)
        return false;
    const std::string_view afterHyphen = wordFileName.substr(hyphen + 1);
    return afterHyphen.size() >= kPictureExtension.size()
        && firstExtensionOrEnd(afterHyphen) == afterHyphen.size() - kPictureExtension.size();
}

FailureCode leftOutCode(std::string_view wordFileName)
{
    if (rowCanBeCompleted(wordFileName))
        return FailureCode::Unspecified;
    const auto hyphen = wordFileName.find('-');
    if (hyphen == std::string_view::npos)
        return FailureCode::NameWithoutHyphen;
    if (toLowerAscii(wordKey(wordFileName)).find(kPictureExtension, hyphen) != std::string::npos)
        return FailureCode::NameExtensionAgain;
    return FailureCode::NameNotSpelled;
}

std::string whyLeftOut(std::string_view wordFileName)
{
    switch (leftOutCode(wordFileName)) {
    case FailureCode::NameWithoutHyphen:
        return "no hyphen between the first syllable and the rest";
    case FailureCode::NameExtensionAgain:
        return "\"" + std::string(kPictureExtension) + "\" again after the hyphen: the rest stops there";
    case FailureCode::NameNotSpelled:
        return "first syllable, hyphen and rest do not spell the word \"" + wordKey(wordFileName) + "\"";
    default:
        return {};
    }
}
