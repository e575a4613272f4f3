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

// Why a word cannot name a picture, for a message in the reader's language.
enum class WordRefusal {
    Empty,
    Slash,          // "/" separates folders in a file name
    ControlCharacter,
    LeadingDot,     // its picture would be a hidden file
    LeadingHyphen,  // no first syllable
    TooLong,        // for a file name
    ExtensionInWord, // ".jpg" inside: the rest would stop there
    RowIncomplete,  // the game could not complete its row
};

// A word that cannot name a picture; what() says why in English, refusal()
// which rule refused it.
class EWordNotUsable : public Exception {
public:
    EWordNotUsable(FailureCode code, std::vector<std::string> details, const std::string& message, WordRefusal refusal)
        : Exception(code, std::move(details), message), refusal_(refusal)
    {
    }
    WordRefusal refusal() const { return refusal_; }

private:
    WordRefusal refusal_;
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
