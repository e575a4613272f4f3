// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UnicodeCase.h"

#include <QChar>

namespace {

using Mapping = char32_t (*)(char32_t);

bool isContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx. Masking the top two bits leaves 0x80 only for
    // them: 0xA9 & 0xC0 = 0x80.
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of text (no
// overlong form, no surrogate, nothing above U+10FFFF), or 0.
std::size_t sequenceLength(std::string_view text, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF keep length 0 and are refused. 0xC0 and 0xC1 could
    // only start overlong two-byte forms.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range makes the checks a lead alone cannot. After 0xE0 it must be at
        // least 0xA0 (not overlong), after 0xED at most 0x9F (no surrogate), after 0xF0 at least
        // 0x90, and after 0xF4 at most 0x8F (not above U+10FFFF).
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || text.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high)
        return 0;
    // 0x7F >> length keeps the lead's payload bits. For length 3 the mask is 0x0F, so lead 0xE2
    // gives 0x02.
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (!isContinuation(next))
            return 0;
        // Each continuation adds six bits. E2 82 AC gives ((0x02 << 6) | 0x02) << 6 | 0x2C =
        // 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    return length;
}

void appendUtf8(std::string& out, char32_t code)
{
    // The thresholds choose one to four bytes. 0xE9 is below 0x800, so it takes two bytes: 0xC0 |
    // 3 = C3 and 0x80 | 0x29 = A9.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string mapped(std::string_view text, Mapping map)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = sequenceLength(text, code);
        // An invalid byte is copied unchanged and the scan moves on by one byte. Invalid stretches
        // keep their exact bytes, and a valid sequence right after them is still found.
        if (length == 0) {
            out += text[0];
            text.remove_prefix(1);
            continue;
        }
        appendUtf8(out, map(code));
        text.remove_prefix(length);
    }
    return out;
}

char32_t upper(char32_t code)
{
    return QChar::toUpper(code);
}

char32_t lower(char32_t code)
{
    return QChar::toLower(code);
}

// Small letters of capitals: the Kelvin sign and "k" both give "k", so a
// row whose name holds either is completed by what the board shows of it.
char32_t key(char32_t code)
{
    return QChar::toLower(QChar::toUpper(code));
}

} // namespace

std::string toUpperCase(std::string_view text)
{
    return mapped(text, upper);
}

std::string toLowerCase(std::string_view text)
{
    return mapped(text, lower);
}

std::string caseKey(std::string_view text)
{
    return mapped(text, key);
}
