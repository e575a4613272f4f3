#pragma once
// Names compared the way the original compared identifiers: letter case of
// a-z / A-Z ignored, every other byte compared as it is.

#include <string_view>

bool sameText(std::string_view a, std::string_view b);
