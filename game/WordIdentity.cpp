// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WordIdentity.h"

#include "core/UnicodeCase.h"
#include "core/PictureNames.h"
#include "game/WordParts.h"

std::string wordIdentityOf(std::string_view wordFileName)
{
    // Case is folded after the word key is taken, so names that differ only in case share one
    // identity.
    return caseKey(wordKey(wordFileName));
}

std::string restIdentityOf(std::string_view wordFileName)
{
    return caseKey(restOf(wordFileName));
}
