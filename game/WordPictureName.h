// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file name a new word picture gets from the word a teacher types:
// lower case, split after its first syllable (Syllables.h), then ".jpg":
// "Gatto" -> "gat-to.jpg", "tre" -> "tre-.jpg". A word that already holds a
// hyphen is the teacher's own split and is kept: "pa-ura" -> "pa-ura.jpg".
//
// Lower case maps A-Z and the capitals of Latin-1 written in UTF-8 (À, È,
// É, Ì, Ò, Ù and the like); other bytes keep their form.

#include "core/Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

// A word that cannot name a picture; what() says why in English, its code
// and details which rule refused it.
class EWordNotUsable : public Exception {
public:
    using Exception::Exception;
};

// Blanks (codes 32 and below) at both ends are ignored. Refuses an empty
// word, one with "/" or a control character, one that begins with "." (a
// hidden file, or "." and ".."), one that begins with "-" (no first
// syllable), a name longer than a file name may be, and any name whose row
// the game could not complete.
// Throws EWordNotUsable, with its Word... code (core/FailureCode.h).
std::string pictureNameForWord(std::string_view word);

// The word in lower case, as above.
std::string lowerCaseWord(std::string_view word);
