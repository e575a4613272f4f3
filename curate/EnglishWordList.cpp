// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/EnglishWordList.h"

#include <algorithm>
#include <fstream>

namespace {

// Small letters, an accented one in UTF-8 included (consommé); a capital or
// an apostrophe marks a name or a possessive.
bool isPlainWord(const std::string& line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

} // namespace

EnglishWordList EnglishWordList::read(std::string_view path)
{
    std::unordered_set<std::string> words;
    std::ifstream file{std::string(path)};
    for (std::string line; std::getline(file, line);)
        if (isPlainWord(line))
            words.insert(line);
    return EnglishWordList(std::move(words));
}
