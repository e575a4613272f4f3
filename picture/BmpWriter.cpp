// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/BmpWriter.h"

#include "picture/HugePageArrays.h"
#include "picture/PictureMessages.h"

#include <cstring>
#include <jerror.h>
#include <type_traits>

static_assert(std::is_trivially_destructible_v<BmpWriter>);

namespace {

constexpr std::size_t rowAlignment = 4;
constexpr std::size_t bytesPerTableEntry = 4;
constexpr std::uint32_t centimetresPerMetre = 100;
constexpr UINT8 dotsPerCentimetre = 2;

void put16(std::uint8_t*& out, std::uint16_t value)
{
    *out++ = static_cast<std::uint8_t>(value);
    *out++ = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t*& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        *out++ = static_cast<std::uint8_t>(value >> shift);
}

} // namespace

void BmpWriter::setUp(j_decompress_ptr cinfo, std::vector<std::uint8_t>& target)
{
    cinfo_ = cinfo;
    target_ = &target;
    if (cinfo->out_color_space == JCS_GRAYSCALE)
        bitsPerPixel_ = 8;
    else if (cinfo->out_color_space == JCS_RGB)
        bitsPerPixel_ = cinfo->quantize_colors ? 8 : 24;
    else
        ERREXIT(cinfo, JERR_BMP_COLORSPACE);

    jpeg_calc_output_dimensions(cinfo);
    dataWidth_ = static_cast<std::size_t>(cinfo->output_width) * cinfo->output_components;
    rowSize_ = (dataWidth_ + rowAlignment - 1) / rowAlignment * rowAlignment;
    // Sized once, so the buffer is allocated once; on huge pages where the
    // system offers them, since a photo's buffer otherwise costs a page
    // fault every 4 KiB.
    const std::size_t fileSize = headerSize() + rowSize_ * cinfo->output_height;
    target.reserve(fileSize);
    adviseHugePages(target.data(), fileSize);
    target.resize(fileSize);
    nextRow_ = 0;
}

// The first row read is the last row of the file.
void BmpWriter::putRow(const JSAMPLE* row)
{
    const std::size_t fromBottom = cinfo_->output_height - 1 - nextRow_++;
    std::uint8_t* stored = target_->data() + headerSize() + fromBottom * rowSize_;
    if (eightBit()) {
        std::memcpy(stored, row, dataWidth_);
    } else {
        // BMP keeps its pixels in blue, green, red order.
        for (std::size_t i = 0; i < dataWidth_; i += 3) {
            stored[i] = row[i + 2];
            stored[i + 1] = row[i + 1];
            stored[i + 2] = row[i];
        }
    }
    std::memset(stored + dataWidth_, 0, rowSize_ - dataWidth_);
}

std::size_t BmpWriter::headerSize() const
{
    const std::size_t tableSize = eightBit() ? colourTableEntries * bytesPerTableEntry : 0;
    return fileHeaderSize + infoHeaderSize + tableSize;
}

void BmpWriter::writeHeaders(std::uint8_t* out) const
{
    const std::uint32_t fileSize = static_cast<std::uint32_t>(headerSize() + rowSize_ * cinfo_->output_height);
    std::uint32_t xPixelsPerMetre = 0;
    std::uint32_t yPixelsPerMetre = 0;
    if (cinfo_->density_unit == dotsPerCentimetre) {
        xPixelsPerMetre = cinfo_->X_density * centimetresPerMetre;
        yPixelsPerMetre = cinfo_->Y_density * centimetresPerMetre;
    }

    *out++ = 'B';
    *out++ = 'M';
    put32(out, fileSize);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(headerSize()));

    put32(out, infoHeaderSize);
    put32(out, cinfo_->output_width);
    put32(out, cinfo_->output_height); // positive: rows stored bottom-up
    put16(out, 1);                     // planes
    put16(out, static_cast<std::uint16_t>(bitsPerPixel_));
    put32(out, 0); // no compression
    put32(out, 0); // image size left out, as uncompressed BMPs may
    put32(out, xPixelsPerMetre);
    put32(out, yPixelsPerMetre);
    put32(out, eightBit() ? colourTableEntries : 0);
    put32(out, 0); // all colours important
}

// Entries come from the quantizer's colormap (one or three components) up to
// the number of colours it chose, zero after; gray output without a colormap
// gets the ramp 0..255.
void BmpWriter::writeColourTable(std::uint8_t* out) const
{
    std::size_t i = 0;
    if (cinfo_->colormap != nullptr) {
        const JSAMPARRAY map = cinfo_->colormap;
        const bool threeComponents = cinfo_->out_color_components == 3;
        const std::size_t count = static_cast<std::size_t>(cinfo_->actual_number_of_colors);
        for (; i < count && i < colourTableEntries; ++i) {
            *out++ = threeComponents ? map[2][i] : map[0][i];
            *out++ = threeComponents ? map[1][i] : map[0][i];
            *out++ = map[0][i];
            *out++ = 0;
        }
    } else {
        for (; i < colourTableEntries; ++i) {
            *out++ = static_cast<std::uint8_t>(i);
            *out++ = static_cast<std::uint8_t>(i);
            *out++ = static_cast<std::uint8_t>(i);
            *out++ = 0;
        }
    }
    std::memset(out, 0, (colourTableEntries - i) * bytesPerTableEntry);
}

// The colour table is known only now: the two-pass quantizer chooses it
// after its first pass.
void BmpWriter::finish()
{
    std::uint8_t* out = target_->data();
    writeHeaders(out);
    if (eightBit())
        writeColourTable(out + fileHeaderSize + infoHeaderSize);
}
