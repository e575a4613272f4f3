// SPDX-License-Identifier: GPL-3.0-or-later
// The syllable reader on arbitrary bytes: whatever a file name holds, what
// comes out for the synthesizer's phoneme input is mnemonics with one stress
// mark, never a bracket, markup or a space that could close the input or
// open another.

#include "sound/SyllablePhonemes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

// Input: the first byte picks the language, the rest is the syllable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto language = static_cast<SpeechLanguage>(data[0] % 5);
    const std::string_view syllable(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<std::string> phonemes = syllablePhonemes(syllable, language);
    if (!phonemes)
        return 0;
    require(phonemes->find_first_of("[]<>&\" \t\r\n") == std::string::npos);
    require(phonemes->find('\'') != std::string::npos);
    require(phonemes->find('\'') == phonemes->rfind('\''));
    require(phonemes->size() <= 16 * 6);
    return 0;
}
