// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to speech in one of the game's languages. A word is read from its
// letters as the language reads words; a syllable alone is read as one
// syllable, not as a word or letter by letter. Callers pass lower case: a
// word in capitals may be read as an abbreviation and spelled.

#include "sound/PcmSound.h"
#include "sound/SpeechLanguage.h"

#include <string>

class Speech {
public:
    virtual ~Speech() = default;

    // The spoken text (UTF-8), trimmed of silence at both ends; empty when
    // nothing can be spoken.
    virtual PcmSound spoken(const std::string& text, SpeechLanguage language) = 0;

    // One syllable (UTF-8) as one stressed beat, trimmed likewise.
    virtual PcmSound spokenSyllable(const std::string& syllable, SpeechLanguage language) = 0;
};
