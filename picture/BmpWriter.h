// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collects libjpeg's decoded rows and writes them as a Windows BMP file (the
// 40-byte information header) into a memory buffer, byte for byte as djpeg
// -bmp writes it: 8 bits per pixel with a 256-entry colour table for gray or
// colour-quantized output, 24 bits (blue, green, red) for unquantized RGB.
//
// Set up after jpeg_read_header and the parameter choice, before
// jpeg_start_decompress; then one putRow per output row, top row first; then
// finish. The target is sized to the whole file at set-up and each row goes
// straight to its place in it (bottom-up), so the picture is held once, not
// in a separate whole-image buffer and then copied. setUp may leave through
// libjpeg's error exit, so this type holds nothing that needs destroying.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

class BmpWriter {
public:
    static constexpr std::size_t fileHeaderSize = 14;
    static constexpr std::size_t infoHeaderSize = 40;
    static constexpr std::size_t colourTableEntries = 256;

    // Fails through libjpeg's error exit with "BMP output must be grayscale
    // or RGB" for any other output colour space, before the target is
    // touched. Computes the output dimensions and sizes the target.
    void setUp(j_decompress_ptr cinfo, std::vector<std::uint8_t>& target);
    // row: output_width * output_components bytes as jpeg_read_scanlines gave them.
    void putRow(const JSAMPLE* row);
    // Writes the headers and the colour table: the target then holds the
    // complete file.
    void finish();

    bool eightBit() const { return bitsPerPixel_ == 8; }
    std::size_t rowSize() const { return rowSize_; }

private:
    std::size_t headerSize() const;
    void writeHeaders(std::uint8_t* out) const;
    void writeColourTable(std::uint8_t* out) const;

    j_decompress_ptr cinfo_ = nullptr;
    std::vector<std::uint8_t>* target_ = nullptr;
    int bitsPerPixel_ = 0;
    std::size_t dataWidth_ = 0;
    std::size_t rowSize_ = 0;
    JDIMENSION nextRow_ = 0;
};
