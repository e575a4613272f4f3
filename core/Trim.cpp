// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Trim.h"

namespace {

bool isBlank(char c)
{
    // The cast makes bytes 128 and above large rather than negative, so UTF-8 bytes never count as
    // blank.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
