// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text to speech. The text is spoken as written: a caller that wants a
// syllable heard as a sound, not spelled, passes it in lower case.

#include "sound/PcmSound.h"

#include <string>

class Speech {
public:
    virtual ~Speech() = default;

    // The spoken text (UTF-8), trimmed of silence at both ends; empty when
    // nothing can be spoken.
    virtual PcmSound spoken(const std::string& text) = 0;
};
