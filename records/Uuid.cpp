// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Uuid.h"

#include "core/Exceptions.h"

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr std::array<std::size_t, 4> kDashPositions = {8, 13, 18, 23};
constexpr std::size_t kUuidLength = 36;

bool isDashPosition(std::size_t i)
{
    for (std::size_t d : kDashPositions)
        if (i == d)
            return true;
    return false;
}

} // namespace

std::string newUuid()
{
    std::array<std::uint8_t, 16> bytes{};
    try {
        // The system's own source of randomness (getrandom on Linux), not a
        // seeded generator: keys from many machines must never meet.
        thread_local std::random_device source;
        // Each call gives an unsigned int, spread low byte first; with four-byte ints, four calls
        // fill the 16 bytes, and the k bound stops at the end for other sizes.
        for (std::size_t i = 0; i < bytes.size(); i += sizeof(unsigned int)) {
            const unsigned int word = source();
            for (std::size_t k = 0; k < sizeof(unsigned int) && i + k < bytes.size(); ++k)
                bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    } catch (const std::exception&) {
        // std::random_device throws when it has no source; that becomes the library's Exception.
        throw Exception("No random numbers for a new record key");
    }
    // So text position 14 is always '4', and position 19 one of 8, 9, a or b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(kUuidLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Byte 4 starts at text position 8, so the dashes land at 8, 13, 18 and 23, matching
        // kDashPositions.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

bool isCanonicalUuid(std::string_view text)
{
    // Upper-case hex fails, and the version and variant digits are not checked.
    if (text.size() != kUuidLength)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDashPosition(i) ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}
