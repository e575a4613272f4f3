// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names compared as component and property names are: letter case of
// a-z / A-Z ignored, every other byte compared as it is.

#include <string_view>

bool sameText(std::string_view a, std::string_view b);
