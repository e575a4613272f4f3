// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/SameText.h"

#include <algorithm>

namespace {

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool sameText(std::string_view a, std::string_view b)
{
    // Texts of different lengths never match. "Esci" equals "ESCI", but "È" and "è" differ because
    // bytes outside a-z are not changed.
    return std::ranges::equal(a, b, [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}
