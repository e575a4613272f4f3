// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random (version 4) UUIDs, made where a row is created, in the lower-case
// text form every store keeps and compares.

#include <string>
#include <string_view>

// Throws Exception when the system has no randomness to give.
std::string newUuid();

// Whether text is a UUID in the canonical form 8-4-4-4-12 of lower-case hex.
bool isCanonicalUuid(std::string_view text);
