#pragma once
// The decode step: a JPEG file held in memory becomes the complete BMP file
// (Windows form) that libjpeg's output would give through djpeg -bmp.
// Plain C++ over libjpeg; no window needed.

#include "picture/DecodeSettings.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct ProgressOptions {
    int step = 10;                 // percent, 1..100
    std::function<void()> report;  // may be empty
};

// Pictures above this many pixels are refused before libjpeg or the BMP
// buffer allocate anything for them: a few bytes can declare 65500 x 65500,
// and the two-pass quantizer alone would then want gigabytes. 32 megapixels
// is also what Qt's image reader takes by default (128 MB at 4 bytes a
// pixel, whatever the format), so every picture that decodes can be shown.
constexpr std::uint64_t maxPicturePixels = 32'000'000;

// REQUIRES: jpeg is not empty.
// Throws EJPEGException with libjpeg's formatted message on the first error
// or warning; every libjpeg resource is released on every path.
std::vector<std::uint8_t> decodeJpegToBmp(std::span<const std::uint8_t> jpeg,
                                          const DecodeSettings& settings,
                                          const ProgressOptions& progress = {});
