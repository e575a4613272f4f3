// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a JPEG picture is decoded: the choices the picture control offers,
// each mapped onto libjpeg's decompression parameters by the decoder.

#include <cstdint>

// One byte each, ordinals 0, 1, 2 in this order: the values the language
// files and the design state use.
enum class TNumOfColors : std::uint8_t {
    _16,
    _256,
    TrueColor
};
enum class TDCTMethod : std::uint8_t {
    Integ,
    FastInteg,
    FloatingPoint
};
enum class TDither : std::uint8_t {
    None,
    FS,
    Ordered
};

// Defaults are the board's settings: a 256-colour picture through libjpeg's
// two-pass quantizer with Floyd-Steinberg dithering and the accurate IDCT.
struct DecodeSettings {
    TNumOfColors numOfColors = TNumOfColors::_256;
    TDCTMethod dctMethod = TDCTMethod::Integ;
    TDither dither = TDither::FS;
    bool fastProcessing = false;
    bool grayScale = false;
    bool noSmooth = false;
    bool onePass = false;

    friend bool operator==(const DecodeSettings&, const DecodeSettings&) = default;
};
