#pragma once
// The board's letter case. Only the 26 ASCII letters change; every other
// byte, accented letters and UTF-8 sequences included, keeps its form, and
// no locale is consulted, so a text never changes its length.

#include <string>
#include <string_view>

std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

// The check box's choice: capitals when upper is set, small letters otherwise.
std::string applyLetterCaseRule(std::string_view text, bool upper);
