// SPDX-License-Identifier: GPL-3.0-or-later
// The frame size read from the markers, which sizes a decode in advance:
// found past other segments and in progressive files, nothing for what is
// not a JPEG file or ends before its frame header.

#include "JpegMaker.h"
#include "picture/JpegFrameSize.h"

#include <gtest/gtest.h>

namespace {

Bytes jpegOf(int width, int height, bool progressive, std::vector<std::string> comments = {})
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.progressive = progressive;
    recipe.comments = std::move(comments);
    return makeJpeg(recipe);
}

} // namespace

TEST(JpegFrameSize, ReadFromTheFrameHeader)
{
    const struct {
        Bytes jpeg;
        std::uint32_t width;
        std::uint32_t height;
        bool progressive;
    } cases[] = {
        {jpegOf(37, 5, false), 37, 5, false},
        {jpegOf(300, 2, true), 300, 2, true},
        {jpegOf(8, 900, false, {"una nota", std::string(300, 'x')}), 8, 900, false},
        {withDeclaredSize(jpegOf(16, 16, false), 65500, 64000), 65500, 64000, false},
    };
    for (const auto& c : cases) {
        const std::optional<JpegFrameSize> size = readJpegFrameSize(c.jpeg);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        EXPECT_EQ(size->components, 3u);
        EXPECT_EQ(size->progressive, c.progressive);
    }
}

TEST(JpegFrameSize, NothingWithoutAFrameHeader)
{
    const Bytes whole = jpegOf(20, 20, false);
    const Bytes beforeTheFrame(whole.begin(),
                               whole.begin() + static_cast<std::ptrdiff_t>(markerOffset(whole, 0xC0)) + 4);
    const Bytes notJpeg = {'G', 'I', 'F', '8', '9', 'a'};
    for (const Bytes& bytes : {Bytes{}, notJpeg, beforeTheFrame, Bytes{0xFF, 0xD8, 0xFF, 0xD9}})
        EXPECT_FALSE(readJpegFrameSize(bytes).has_value());
}
