// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the fields of a BMP file in tests, at the offsets of its layout.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bmp {

// These are byte offsets into the 14-byte file header and the 40-byte info header. The colour
// table follows at 14 + 40 = 54.
enum Offset : std::size_t {
    fileSize = 2,
    reserved = 6,
    dataOffset = 10,
    infoSize = 14,
    width = 18,
    height = 22,
    planes = 26,
    bitsPerPixel = 28,
    compression = 30,
    imageSize = 34,
    xPixelsPerMetre = 38,
    yPixelsPerMetre = 42,
    coloursUsed = 46,
    coloursImportant = 50,
    colourTable = 54,
};

inline std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The bytes are little-endian. The top byte is widened to uint32 before the shift by 24, so a
    // byte of 128 or more does not shift into int's sign bit.
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | std::uint32_t{b.at(at + 3)} << 24;
}

inline std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

struct Entry {
    std::uint8_t blue, green, red, zero;
};

inline Entry tableEntry(const std::vector<std::uint8_t>& b, std::size_t i)
{
    // Each entry takes four bytes: entry 255 is at 54 + 1020 = 1074, so the 256-entry table ends
    // at 1078.
    const std::size_t at = colourTable + 4 * i;
    return {b.at(at), b.at(at + 1), b.at(at + 2), b.at(at + 3)};
}

} // namespace bmp
