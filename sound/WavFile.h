// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV files, as a teacher's recorder or sound editor writes them: integer
// PCM of 8, 16, 24 or 32 bits or 32-bit float, any number of channels,
// mixed down to the program's mono 16-bit sound. Anything else is refused
// with a message naming what is wrong; no input can read past its bytes.

#include "core/Exceptions.h"
#include "sound/PcmSound.h"

#include <string>
#include <string_view>

class EWavError : public Exception {
public:
    using Exception::Exception;
};

// The sound of a WAV file's bytes. Throws EWavError.
PcmSound soundFromWav(std::string_view bytes);

// A plain 16-bit mono PCM WAV file of the sound.
std::string wavFromSound(const PcmSound& sound);
