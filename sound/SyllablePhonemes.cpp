// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SyllablePhonemes.h"

#include "sound/LetterRules.h"

namespace {

// Longer than any syllable; a longer text is no syllable.
constexpr std::size_t kMaxLetters = 16;

// The small letter of the Latin letters the tables know; others unchanged.
char32_t smallLetter(char32_t letter)
{
    // Adding 0x20 turns each capital in these ranges into its small letter, so U'A' (0x41) becomes
    // 0x61, 'a'. 0xD7 inside the second range is left unchanged.
    if ((letter >= U'A' && letter <= U'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7))
        return letter + 0x20;
    if (letter == 0x152) // Œ
        return 0x153;
    return letter;
}

// The code points of UTF-8 text; nothing for bytes that are not UTF-8.
std::optional<std::u32string> codePointsOf(std::string_view text)
{
    // Decoded by the UTF-8 rules: the lead byte gives the count of continuation bytes and the top
    // bits, and each continuation byte adds six more. For "é", the bytes C3 A9 give (0x03 << 6) |
    // 0x29 = 0xE9.
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int follow = 0;
        char32_t letter = 0;
        if (lead < 0x80) {
            letter = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            follow = 1;
            letter = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            follow = 2;
            letter = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            follow = 3;
            letter = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut off at the end of the text is refused here, before any byte past the end
        // is read.
        if (text.size() - i <= static_cast<std::size_t>(follow))
            return std::nullopt;
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            letter = (letter << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are not UTF-8 either.
        if ((follow == 2 && (letter < 0x800 || (letter >= 0xD800 && letter < 0xE000)))
            || (follow == 3 && (letter < 0x10000 || letter > 0x10FFFF)))
            return std::nullopt;
        letters += letter;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return letters;
}

// Italian is both a case and the fallback, so a value outside the listed languages also gets the
// Italian table.
const LetterRuleTable& rulesFor(SpeechLanguage language)
{
    switch (language) {
    case SpeechLanguage::English:
        return englishLetterRules();
    case SpeechLanguage::French:
        return frenchLetterRules();
    case SpeechLanguage::German:
        return germanLetterRules();
    case SpeechLanguage::Spanish:
        return spanishLetterRules();
    case SpeechLanguage::Italian:
        break;
    }
    return italianLetterRules();
}

} // namespace

std::optional<std::string> syllablePhonemes(std::string_view syllable, SpeechLanguage language)
{
    std::optional<std::u32string> letters = codePointsOf(syllable);
    // The limit counts code points, not bytes, so accented letters do not use it up twice. An
    // empty text passes this check and goes on to the rules.
    if (!letters || letters->size() > kMaxLetters)
        return std::nullopt;
    for (char32_t& letter : *letters)
        letter = smallLetter(letter);
    return soundByRules(*letters, rulesFor(language));
}
