// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LetterCase.h"

std::string applyLetterCaseRule(std::string_view text, bool upper)
{
    return upper ? toUpperAscii(text) : toLowerAscii(text);
}
