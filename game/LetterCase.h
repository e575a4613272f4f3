// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's letter case: the check box chooses capitals or small letters
// for the tiles, the rest panels and the word line. Accented letters change
// with the others ("città" shows as "CITTÀ"), one character for one.

#include <string>
#include <string_view>

// The check box's choice: capitals when upper is set, small letters otherwise.
std::string applyLetterCaseRule(std::string_view text, bool upper);
