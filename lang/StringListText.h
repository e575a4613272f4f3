// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value meant for a string-list property, cut into items at a separator.

#include <string>
#include <string_view>
#include <vector>

// Cuts value at every occurrence of separator, matched exactly, from left to
// right. Every piece in front of a separator is trimmed and kept, even when
// empty; the piece after the last separator is trimmed and kept only when
// something is left. An empty separator counts as ",".
std::vector<std::string> splitAtSeparator(std::string_view value, std::string_view separator);

// The separator that writing text stores: "," when text is blank after
// trimming, otherwise text unchanged, blanks included. Never empty.
std::string separatorFromText(std::string_view text);
