// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Trimming a text: spaces and control characters (codes 0 to 32) go from
// both ends, as the translator and a typed word are trimmed. Bytes of 128
// and above stay, so UTF-8 letters are safe.

#include <string_view>

std::string_view trim(std::string_view text);
