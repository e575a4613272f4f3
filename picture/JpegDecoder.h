// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decode step: a JPEG file held in memory becomes the complete BMP file
// (Windows form) that libjpeg's output would give through djpeg -bmp.
// Plain C++ over libjpeg; no window needed.

#include "picture/DecodeSettings.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct ProgressOptions {
    int step = 10;                // percent, 1..100
    std::function<void()> report; // may be empty
    // When given, libjpeg looks at it after every row of each pass and the
    // decode stops with DecodeCancelled once it is set. Lets a worker thread
    // give up within a few milliseconds.
    const std::atomic<bool>* cancel = nullptr;
};

// Thrown instead of a result when ProgressOptions::cancel was set; it is
// not a failure of the picture and is never shown.
struct DecodeCancelled {};

// Pictures above this many pixels are refused before libjpeg or the BMP
// buffer allocate anything for them: a few bytes can declare 65500 x 65500,
// and the two-pass quantizer alone would then want gigabytes. 64 megapixels
// takes every photo of today's phones and cameras (48 and 50 MP included);
// the bitmap loader's limit is raised to match (PictureImage).
constexpr std::uint64_t maxPicturePixels = 64'000'000;

// REQUIRES: jpeg is not empty.
// Throws DecodeCancelled when progress.cancel is set during the decode.
// Throws EJPEGException with libjpeg's formatted message on the first error
// or warning; every libjpeg resource is released on every path.
std::vector<std::uint8_t> decodeJpegToBmp(std::span<const std::uint8_t> jpeg, const DecodeSettings& settings,
                                          const ProgressOptions& progress = {});
