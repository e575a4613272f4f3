// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorMessage.h"

// The comparison is on unsigned bytes, so a last byte above 0x7F also gets the stop; ')' (0x29)
// does not, '?' (0x3F) does.
std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}
