// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WordParts.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"

namespace {

constexpr std::string_view kSyllableSeparator = "-";

// Where t first occurs in s; an empty t occurs nowhere, so a name split at
// nothing keeps its whole text.
std::string_view::size_type firstOccurrence(std::string_view s, std::string_view t)
{
    return t.empty() ? std::string_view::npos : s.find(t);
}

// textBefore with t found ignoring the case of a-z. Case changes keep every
// byte's position, so the lower-case copy's position holds in s.
std::string textBeforeIgnoringCase(std::string_view s, std::string_view t)
{
    const auto at = firstOccurrence(toLowerAscii(s), toLowerAscii(t));
    if (at == std::string_view::npos)
        return std::string(s);
    return std::string(s.substr(0, at));
}

} // namespace

std::string textBefore(std::string_view s, std::string_view t)
{
    const auto at = firstOccurrence(s, t);
    if (at == std::string_view::npos)
        return std::string(s);
    return std::string(s.substr(0, at));
}

std::string textAfter(std::string_view s, std::string_view t)
{
    const auto at = firstOccurrence(s, t);
    if (at == std::string_view::npos)
        return {};
    return std::string(s.substr(at + t.size()));
}

std::string firstSyllableOf(std::string_view wordFileName)
{
    return textBefore(wordFileName, kSyllableSeparator);
}

std::string restOf(std::string_view wordFileName)
{
    return textBeforeIgnoringCase(textAfter(wordFileName, kSyllableSeparator), kPictureExtension);
}
