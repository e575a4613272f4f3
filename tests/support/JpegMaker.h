// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG files made by the tests with libjpeg's compressor, so every test
// picture is small, known and described in the test that uses it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct JpegRecipe {
    int width = 16;
    int height = 16;
    int components = 3; // 1 gray, 3 colour (RGB in), 4 CMYK
    bool progressive = false;
    int quality = 90;
    std::uint8_t densityUnit = 1; // 0 none, 1 dots per inch, 2 dots per cm
    std::uint16_t xDensity = 72;
    std::uint16_t yDensity = 72;
    std::vector<std::string> comments; // each one COM segment, before the frame
    // Sample value at (x, y) of a component; the default is a colourful pattern.
    std::function<std::uint8_t(int x, int y, int component)> sample;
};

Bytes makeJpeg(const JpegRecipe& recipe);

// Every sample the same value in each component.
std::function<std::uint8_t(int, int, int)> solid(std::uint8_t c0, std::uint8_t c1 = 0, std::uint8_t c2 = 0);

// The same file with a comment segment inserted just before its final EOI marker.
Bytes withTrailingComment(Bytes jpeg, const std::string& text);

// Byte offset of the first marker 0xFF code (e.g. 0xC0 for SOF0, 0xDA for SOS).
std::size_t markerOffset(const Bytes& jpeg, std::uint8_t code);

// Overwrites the frame header's height and width (any SOFn) with the given values.
Bytes withDeclaredSize(Bytes jpeg, std::uint16_t width, std::uint16_t height);

Bytes bytesOf(const std::string& text);
std::string textOf(const Bytes& bytes);
