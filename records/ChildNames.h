// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child's name as a teacher types it, and finding a child by it.

#include "records/RecordEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kLongestChildName = 100;

// The name without the spaces around it, in UTF-8; or a reason it cannot be
// a name (empty, control characters, too long).
struct CleanName {
    std::string name;
    std::string fault;
};
CleanName cleanChildName(std::string_view typed);

// Whether two names are one, ignoring the case of A-Z.
bool sameChildName(std::string_view a, std::string_view b);

// The children a text names: those whose name is the text exactly, else
// those whose name is it but for the case of A-Z, else the one whose id is
// it or begins with it (at least 8 characters of it).
std::vector<Child> childrenNamed(const std::vector<Child>& children, std::string_view text);
