// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/JpegFrameSize.h"

#include <cstddef>

namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;

// SOF0 ... SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool isFrameHeader(std::uint8_t code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// SOF2, SOF6, SOF10 and SOF14.
bool isProgressive(std::uint8_t code)
{
    return (code & 0x03) == 0x02;
}

// Markers with no length field after them.
bool standsAlone(std::uint8_t code)
{
    return code == 0x01 || (code >= 0xD0 && code <= 0xD7);
}

std::uint32_t bigEndian16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at] << 8 | bytes[at + 1]);
}

} // namespace

std::optional<JpegFrameSize> readJpegFrameSize(std::span<const std::uint8_t> jpeg)
{
    if (jpeg.size() < 2 || jpeg[0] != kMarkerPrefix || jpeg[1] != kStartOfImage)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != kMarkerPrefix)
            return std::nullopt;
        const std::uint8_t code = jpeg[at + 1];
        at += 2;
        if (code == kMarkerPrefix) { // fill byte
            --at;
            continue;
        }
        if (standsAlone(code))
            continue;
        if (code == kStartOfScan || code == kEndOfImage || at + 2 > jpeg.size())
            return std::nullopt;
        const std::uint32_t length = bigEndian16(jpeg, at);
        // Frame header: length, precision, height, width, components.
        if (isFrameHeader(code) && length >= 7 && at + 7 <= jpeg.size()) {
            const std::uint32_t components = length >= 8 && at + 8 <= jpeg.size() ? jpeg[at + 7] : 0;
            return JpegFrameSize{bigEndian16(jpeg, at + 5), bigEndian16(jpeg, at + 3), components, isProgressive(code)};
        }
        if (length < 2)
            return std::nullopt;
        at += length;
    }
    return std::nullopt;
}
