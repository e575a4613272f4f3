// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageList.h"

#include "core/Exceptions.h"
#include "core/RegularFile.h"

#include <cerrno>

namespace {

constexpr char kLineEnd = '\r';
constexpr char kLineFeed = '\n';
// Code 26 ends the text, and everything after it is ignored.
constexpr char kEndOfText = 26;

// The errno left by the failed read chooses one of the three messages; any code not named here is
// reported by its number.
[[noreturn]] void throwInOutError(int error)
{
    switch (error) {
    case ENOENT:
        throw EInOutError("File not found");
    case EACCES:
    case EPERM:
    case EISDIR: // a folder is no list: the same answer as a file we may not read
        throw EInOutError("File access denied");
    default:
        throw EInOutError("I/O error " + std::to_string(error));
    }
}

std::string readAll(const std::string& fileName)
{
    const RegularFileContent content = readRegularFile(fileName);
    if (content.error != 0)
        throwInOutError(content.error);
    return content.bytes.toStdString();
}

} // namespace

std::vector<std::string> splitLanguageLines(std::string_view text)
{
    // When there is no code 26, find returns npos and substr keeps the whole text.
    text = text.substr(0, text.find(kEndOfText));
    std::vector<std::string> lines;
    // The do-while always keeps at least one line: "" gives {""}, "a\r" gives {"a"}, "a\r\r" gives
    // {"a", ""}, and "a\nb" gives the single line "a\nb".
    do {
        const auto end = text.find(kLineEnd);
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(end + 1);
            // At most one LF is swallowed after a CR, so "a\r\n\nb" gives "a" followed by "\nb".
            if (!text.empty() && text.front() == kLineFeed)
                text.remove_prefix(1);
        }
    } while (!text.empty());
    return lines;
}

std::vector<std::string> readLanguageList(const std::string& fileName)
{
    return splitLanguageLines(readAll(fileName));
}
