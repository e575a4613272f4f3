// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DropRule.h"

#include "core/UnicodeCase.h"
#include "game/WordParts.h"

#include <string>

// For a word whose key is "ca-sa", tile "CA" and rest "sa" join to "CA-sa", which equals the key
// under caseKey.
bool dropCompletesRow(std::string_view tileText, std::string_view restText, std::string_view gameWord)
{
    std::string candidate(tileText);
    candidate += '-';
    candidate += restText;
    return caseKey(candidate) == caseKey(wordKey(gameWord));
}
