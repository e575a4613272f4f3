// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to a 32-bit integer, by the Pascal run time's conversion that
// language files were written for: leading spaces, then an optional sign and decimal digits, or
// "$" and hexadecimal digits with no sign (up to FFFFFFFF, taken as the
// 32-bit pattern). Nothing may follow the digits.

#include <string_view>

// Throws EConvertError "'<text>' is not a valid integer value".
int strToInt(std::string_view text);
