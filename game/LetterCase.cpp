// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LetterCase.h"

#include "core/UnicodeCase.h"

// Each direction goes to the core Unicode case helpers and converts the whole text at once.
std::string applyLetterCaseRule(std::string_view text, bool upper)
{
    return upper ? toUpperCase(text) : toLowerCase(text);
}
