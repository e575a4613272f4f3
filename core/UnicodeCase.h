// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter case of UTF-8 text by Unicode's simple one-to-one case mapping:
// "città" and "CITTÀ" turn into each other, every character stays one
// character ("ß" has no single capital and stays), and bytes that are not
// valid UTF-8 keep their form, as every byte but a-z and A-Z did before.
// A mapped text stays valid or invalid UTF-8 exactly where it was, so the
// screen decodes it as it decoded the text before the mapping.

#include <string>
#include <string_view>

std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

// One text for every text that toUpperCase and toLowerCase turn into each
// other, however often they were applied: the key to compare texts by
// ignoring letter case. It works character by character, so the key of
// "a" + "-" + "b" is the key of "a", "-" and the key of "b".
std::string caseKey(std::string_view text);
