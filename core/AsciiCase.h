// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter case over bytes. Only the 26 ASCII letters change; every other
// byte, accented letters and UTF-8 sequences included, keeps its form, and
// no locale is consulted, so a text never changes its length.

#include <string>
#include <string_view>

std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

// Whether a and b hold the same bytes but for the case of A-Z, without
// making a copy of either.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);
