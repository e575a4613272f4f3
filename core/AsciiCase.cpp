// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AsciiCase.h"

namespace {

constexpr char kCaseDistance = 'a' - 'A';

} // namespace

std::string toUpperAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - kCaseDistance);
    return result;
}

std::string toLowerAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + kCaseDistance);
    return result;
}
