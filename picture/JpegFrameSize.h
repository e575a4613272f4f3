// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The width, height and kind a JPEG file declares in its frame header, read from
// the markers alone, without libjpeg: cheap enough to size a decode before
// starting it. Says nothing about whether the file decodes.

#include <cstdint>
#include <optional>
#include <span>

struct JpegFrameSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t components = 0;
    bool progressive = false; // libjpeg then holds every coefficient while it decodes
};

// Nothing when the bytes hold no frame header before the scan begins.
std::optional<JpegFrameSize> readJpegFrameSize(std::span<const std::uint8_t> jpeg);
