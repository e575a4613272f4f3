// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WordIdentity.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"
#include "game/WordParts.h"

std::string wordIdentityOf(std::string_view wordFileName)
{
    return toUpperAscii(wordKey(wordFileName));
}

std::string restIdentityOf(std::string_view wordFileName)
{
    return toUpperAscii(restOf(wordFileName));
}
