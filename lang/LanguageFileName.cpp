// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageFileName.h"

#include "core/AsciiCase.h"

namespace {

constexpr std::string_view kExtension = ".lng";

bool namesNoFile(std::string_view name)
{
    // The view is built with length 3 so that it holds the NUL byte; a plain literal would end
    // before it.
    return name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
}

} // namespace

std::optional<std::string> languageFileName(const std::string& programFolder, std::string_view languageName)
{
    if (namesNoFile(languageName))
        return std::nullopt;
    std::string fileName = programFolder;
    if (!fileName.ends_with('/'))
        fileName += '/';
    // For example, "/opt/game" and "Italiano" give "/opt/game/italiano.lng".
    return fileName + toLowerAscii(languageName) + std::string(kExtension);
}
