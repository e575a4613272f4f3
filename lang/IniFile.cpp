// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/IniFile.h"

#include "core/RegularFile.h"
#include "core/AsciiCase.h"

#include <ini.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

// Bigger files read as empty: libinih counts line lengths in an int.
constexpr std::size_t kLargestFile = INT_MAX / 2;

struct Search {
    std::string_view section;
    std::string_view key;
    std::optional<std::string> value;
};

struct TextCursor {
    std::string_view rest;
};

std::optional<std::string> readIniText(const std::string& fileName)
{
    // A missing, unreadable or odd file (a folder, a FIFO, a device) reads
    // as empty values.
    const RegularFileContent content = readRegularFile(fileName, kLargestFile);
    if (content.error != 0)
        return std::nullopt;
    return content.bytes.toStdString();
}

std::size_t longestLine(std::string_view text)
{
    std::size_t longest = 0;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        longest = std::max(longest, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return longest;
}

// fgets over the text in memory: one line with its LF, at most size - 1 bytes.
char* readLine(char* buffer, int size, void* stream)
{
    auto& cursor = *static_cast<TextCursor*>(stream);
    if (cursor.rest.empty() || size < 2)
        return nullptr;
    const auto lineEnd = cursor.rest.find('\n');
    const auto length = std::min(
        {lineEnd == std::string_view::npos ? cursor.rest.size() : lineEnd + 1, static_cast<std::size_t>(size - 1)});
    std::memcpy(buffer, cursor.rest.data(), length);
    buffer[length] = '\0';
    cursor.rest.remove_prefix(length);
    return buffer;
}

int takeFirstMatch(void* user, const char* section, const char* name, const char* value)
{
    auto& search = *static_cast<Search*>(user);
    if (!search.value && equalIgnoringAsciiCase(section, search.section) && equalIgnoringAsciiCase(name, search.key))
        search.value = value;
    return 1;
}

// libinih keeps its settings in globals; set them all before every parse.
// The line buffer holds the longest line whole, so a line is never split
// and its tail never read as a line of its own.
void configureParser(std::size_t longestLineLength)
{
    static char commentPrefixes[] = ";";
    static char noInlinePrefixes[] = "";
    const int bufferSize = static_cast<int>(longestLineLength + 3); // CR, LF and NUL
    ini_use_stack = false;                                          // a long line would not fit on the stack
    ini_allow_realloc = false;
    ini_initial_alloc = bufferSize;
    ini_max_line = bufferSize;
    ini_allow_multiline = false;
    ini_allow_inline_comments = false;
    ini_inline_comment_prefixes = noInlinePrefixes;
    ini_start_comment_prefixes = commentPrefixes;
    ini_allow_bom = true;
    ini_allow_no_value = false;
    ini_stop_on_first_error = false;
}

bool isProfileBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view withoutBlanks(std::string_view text)
{
    while (!text.empty() && isProfileBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isProfileBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view withoutQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName))
{
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    const auto text = readIniText(fileName_);
    if (!text)
        return std::string(defaultValue);

    Search search{withoutBlanks(section), withoutBlanks(key), std::nullopt};
    TextCursor cursor{*text};
    configureParser(longestLine(*text));
    ini_parse_stream(readLine, &cursor, takeFirstMatch, &search);
    if (!search.value)
        return std::string(defaultValue);
    return std::string(withoutQuotes(*search.value).substr(0, kValueLimit));
}
