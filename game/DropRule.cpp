// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DropRule.h"

#include "game/LetterCase.h"
#include "game/WordParts.h"

#include <string>

bool dropCompletesRow(std::string_view tileText, std::string_view restText, std::string_view gameWord)
{
    std::string candidate(tileText);
    candidate += '-';
    candidate += restText;
    return toUpperAscii(candidate) == toUpperAscii(wordKey(gameWord));
}
