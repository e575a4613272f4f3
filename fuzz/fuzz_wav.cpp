// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's voice file on arbitrary bytes: it plays or is refused with
// EWavError, never anything else, and what plays is sound of a sane rate
// that fits in the bytes it came from.

#include "sound/WavFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const PcmSound sound = soundFromWav(bytes);
        if (sound.sampleRate <= 0 || sound.samples.size() > size)
            std::abort();
        // What was read writes and reads back unchanged.
        if (soundFromWav(wavFromSound(sound)) != sound)
            std::abort();
    } catch (const EWavError&) {
    }
    return 0;
}
