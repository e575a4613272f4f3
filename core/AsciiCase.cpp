// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AsciiCase.h"

namespace {

// 'a' minus 'A', which is 32 in ASCII. It is applied only to bytes inside A-Z or a-z, so no other
// byte is ever shifted.
constexpr char kCaseDistance = 'a' - 'A';

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + kCaseDistance) : c;
}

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
        c = lowerAscii(c);
    return result;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // Unequal lengths decide at once, since folding A-Z never changes a text's length, so no
    // matching pair is rejected here.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}
