// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegMaker.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>

namespace {

// Each component uses its own formula so the channels differ; the cast wraps modulo 256, e.g.
// x=40, y=0 in component 0 gives 280, stored as 24.
std::uint8_t pattern(int x, int y, int component)
{
    switch (component) {
    case 0:
        return static_cast<std::uint8_t>(x * 7 + y * 3);
    case 1:
        return static_cast<std::uint8_t>(y * 11 + (x ^ y));
    case 2:
        return static_cast<std::uint8_t>(255 - x * 5);
    default:
        return static_cast<std::uint8_t>((x + y) * 13);
    }
}

constexpr std::uint8_t markerPrefix = 0xFF;
constexpr std::uint8_t markerCOM = 0xFE;
constexpr std::uint8_t markerEOI = 0xD9;

} // namespace

Bytes makeJpeg(const JpegRecipe& recipe)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors); // a recipe error ends the test program
    jpeg_create_compress(&cinfo);
    // libjpeg allocates the output buffer and sets out and outSize; the buffer is freed with
    // std::free once copied.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);

    cinfo.image_width = static_cast<JDIMENSION>(recipe.width);
    cinfo.image_height = static_cast<JDIMENSION>(recipe.height);
    cinfo.input_components = recipe.components;
    // One component is gray and three are RGB; any other count is treated as CMYK.
    cinfo.in_color_space = recipe.components == 1 ? JCS_GRAYSCALE : recipe.components == 3 ? JCS_RGB : JCS_CMYK;
    // jpeg_set_defaults resets quality and density, so the recipe's values are applied after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, recipe.quality, TRUE);
    cinfo.density_unit = recipe.densityUnit;
    cinfo.X_density = recipe.xDensity;
    cinfo.Y_density = recipe.yDensity;
    if (recipe.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg takes extra markers only between jpeg_start_compress and the first scanline, so the
    // comments go here.
    for (const std::string& comment : recipe.comments)
        jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                          static_cast<unsigned>(comment.size()));

    // An empty sample function falls back to the built-in pattern.
    const auto& sample = recipe.sample ? recipe.sample : pattern;
    // One row holds interleaved samples, width times components: 16 pixels of RGB is 48 bytes.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(recipe.width * recipe.components));
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < recipe.width; ++x)
            for (int c = 0; c < recipe.components; ++c)
                row[static_cast<std::size_t>(x * recipe.components + c)] = sample(x, y, c);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes result(out, out + outSize);
    std::free(out);
    return result;
}

std::function<std::uint8_t(int, int, int)> solid(std::uint8_t c0, std::uint8_t c1, std::uint8_t c2)
{
    // Every component from 2 onward gets c2, so a CMYK fourth channel repeats it.
    return [=](int, int, int component) { return component == 0 ? c0 : component == 1 ? c1 : c2; };
}

Bytes withTrailingComment(Bytes jpeg, const std::string& text)
{
    // The input must end with FF D9; anything else is refused.
    if (jpeg.size() < 2 || jpeg[jpeg.size() - 2] != markerPrefix || jpeg.back() != markerEOI)
        throw std::logic_error("not a complete JPEG file");
    // The big-endian segment length counts its own two bytes plus the text: "hi" gives 4, written
    // 00 04.
    const std::size_t length = text.size() + 2;
    Bytes segment{markerPrefix, markerCOM, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    segment.insert(segment.end(), text.begin(), text.end());
    // Inserting two bytes before the end keeps EOI as the file's last marker.
    jpeg.insert(jpeg.end() - 2, segment.begin(), segment.end());
    return jpeg;
}

std::size_t markerOffset(const Bytes& jpeg, std::uint8_t code)
{
    // Scans byte pairs from the start and returns the first match; throws when there is none.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == markerPrefix && jpeg[i + 1] == code)
            return i;
    throw std::logic_error("marker not found");
}

Bytes withDeclaredSize(Bytes jpeg, std::uint16_t width, std::uint16_t height)
{
    std::size_t sof = 0;
    // Tries SOF0, SOF1 and SOF2 in turn and uses the first found; progressive files carry SOF2.
    for (std::uint8_t code : {0xC0, 0xC1, 0xC2}) {
        try {
            sof = markerOffset(jpeg, code);
            break;
        } catch (const std::logic_error&) {
        }
    }
    // Offset 0 holds SOI, so 0 here means no frame header was found.
    if (sof == 0)
        throw std::logic_error("no frame header");
    // FF Cn, length (2), precision (1), height (2), width (2)
    jpeg[sof + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[sof + 6] = static_cast<std::uint8_t>(height);
    jpeg[sof + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[sof + 8] = static_cast<std::uint8_t>(width);
    return jpeg;
}

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::string textOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
