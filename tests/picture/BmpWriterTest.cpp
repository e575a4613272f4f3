// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory BMP: layout, row padding, row order, colour tables and
// density, checked on files decoded from JPEGs the tests make.

#include "BmpFields.h"
#include "JpegMaker.h"
#include "picture/JpegDecoder.h"

#include <gtest/gtest.h>

namespace {

// With TrueColor, colour pictures come out as 24-bit without a table, while gray ones stay 8-bit
// with a gray table.
DecodeSettings trueColour()
{
    DecodeSettings settings;
    settings.numOfColors = TNumOfColors::TrueColor;
    return settings;
}

Bytes decode(const Bytes& jpeg, const DecodeSettings& settings = {})
{
    return decodeJpegToBmp(jpeg, settings);
}

// A single component makes the JPEG gray.
JpegRecipe gray(int width, int height)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.components = 1;
    return recipe;
}

} // namespace

TEST(BmpWriter, HeaderFieldsOfAnEightBitPicture)
{
    JpegRecipe recipe;
    recipe.width = 21;
    recipe.height = 9;
    const Bytes file = decode(makeJpeg(recipe));

    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // 21 one-byte pixels are padded to 24, the next multiple of four.
    const std::uint32_t rowSize = 24;
    // 1078 = 54 header bytes + 256 × 4 table bytes. With nine rows of 24 bytes, the total is 1078
    // + 216 = 1294.
    EXPECT_EQ(bmp::u32(file, bmp::fileSize), 1078 + rowSize * 9);
    EXPECT_EQ(file.size(), 1078 + rowSize * 9);
    EXPECT_EQ(bmp::u32(file, bmp::reserved), 0u);
    EXPECT_EQ(bmp::u32(file, bmp::dataOffset), 1078u);
    EXPECT_EQ(bmp::u32(file, bmp::infoSize), 40u);
    EXPECT_EQ(bmp::u32(file, bmp::width), 21u);
    EXPECT_EQ(bmp::u32(file, bmp::height), 9u); // positive: bottom-up
    EXPECT_EQ(bmp::u16(file, bmp::planes), 1);
    EXPECT_EQ(bmp::u16(file, bmp::bitsPerPixel), 8);
    EXPECT_EQ(bmp::u32(file, bmp::compression), 0u);
    // Zero is allowed here because the data are uncompressed.
    EXPECT_EQ(bmp::u32(file, bmp::imageSize), 0u);
    EXPECT_EQ(bmp::u32(file, bmp::coloursUsed), 256u);
    EXPECT_EQ(bmp::u32(file, bmp::coloursImportant), 0u);
}

// Rows are padded with zero bytes to a multiple of four.
TEST(BmpWriter, RowSizeAndPadding)
{
    struct Case {
        int width;
        bool colour; // 24-bit TrueColor, else 8-bit gray
        std::uint32_t rowSize;
        std::uint32_t headerSize;
    };
    // Worked rows: gray width 3 pads to 4 and width 4 needs no padding. Colour width 4 gives 12
    // bytes, and width 5 gives 15, padded to 16. A 24-bit file has no table, so its data start at
    // 54.
    const Case cases[] = {
        {3, false, 4, 1078},
        {4, false, 4, 1078},
        {4, true, 12, 54},
        {5, true, 16, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.colour ? " colour" : " gray"));
        JpegRecipe recipe = gray(c.width, 3);
        recipe.components = c.colour ? 3 : 1;
        // A value of 200 means a zero byte can only be padding.
        recipe.sample = solid(200, 200, 200); // no pixel byte is zero
        const Bytes file = decode(makeJpeg(recipe), trueColour());

        EXPECT_EQ(bmp::u16(file, bmp::bitsPerPixel), c.colour ? 24 : 8);
        EXPECT_EQ(bmp::u32(file, bmp::dataOffset), c.headerSize);
        EXPECT_EQ(bmp::u32(file, bmp::coloursUsed), c.colour ? 0u : 256u);
        ASSERT_EQ(file.size(), c.headerSize + 3 * c.rowSize);
        const std::uint32_t dataWidth = static_cast<std::uint32_t>(c.width) * (c.colour ? 3 : 1);
        for (std::uint32_t row = 0; row < 3; ++row) {
            const std::size_t start = c.headerSize + row * c.rowSize;
            // Each byte must be zero exactly when it lies past the pixel data of its row.
            for (std::uint32_t i = 0; i < c.rowSize; ++i)
                EXPECT_EQ(file[start + i] == 0, i >= dataWidth) << "row " << row << " byte " << i;
        }
    }
}

TEST(BmpWriter, OnePixelGivesTheSmallestFile)
{
    const Bytes file = decode(makeJpeg(gray(1, 1)));
    // 1082 = 1078 + one pixel padded to four bytes.
    EXPECT_EQ(file.size(), 1082u);
    EXPECT_EQ(bmp::u32(file, bmp::fileSize), 1082u);
}

// The first row libjpeg gives is the top of the picture: BMP stores it last.
TEST(BmpWriter, FirstRowReadIsStoredLast)
{
    JpegRecipe recipe = gray(8, 16);
    recipe.quality = 100;
    // The upper eight rows are white and the lower eight black.
    recipe.sample = [](int, int y, int) { return y < 8 ? 255 : 0; };
    const Bytes file = decode(makeJpeg(recipe), trueColour());

    const std::size_t firstStored = 1078;
    // A gray row of 8 bytes needs no padding, so the last of the 16 rows starts at 1078 + 15 × 8 =
    // 1198.
    const std::size_t lastStored = 1078 + 15 * 8;
    // The thresholds leave room for lossy coding.
    EXPECT_LT(file[firstStored], 16); // bottom row: black
    EXPECT_GT(file[lastStored], 240); // top row: white
}

TEST(BmpWriter, ColourPixelsAreStoredBlueGreenRed)
{
    JpegRecipe recipe;
    recipe.width = 8;
    recipe.height = 8;
    recipe.quality = 100;
    recipe.sample = solid(250, 128, 10);
    const Bytes file = decode(makeJpeg(recipe), trueColour());

    // The first pixel of a 24-bit file follows the 54-byte header directly.
    const std::size_t pixel = 54;
    EXPECT_NEAR(file[pixel], 10, 3);
    EXPECT_NEAR(file[pixel + 1], 128, 3);
    EXPECT_NEAR(file[pixel + 2], 250, 3);
}

TEST(BmpWriter, GrayPictureWithoutQuantizationGetsTheGrayRamp)
{
    const Bytes file = decode(makeJpeg(gray(8, 8)), trueColour());
    for (std::size_t i = 0; i < 256; ++i) {
        const bmp::Entry entry = bmp::tableEntry(file, i);
        const auto level = static_cast<std::uint8_t>(i);
        EXPECT_TRUE(entry.blue == level && entry.green == level && entry.red == level && entry.zero == 0)
            << "entry " << i;
    }
}

// The quantizer's colours fill the table from the start; the rest is zero.
TEST(BmpWriter, TableBeyondTheQuantizersColoursIsZero)
{
    DecodeSettings sixteen;
    sixteen.numOfColors = TNumOfColors::_16;
    JpegRecipe recipe;
    recipe.width = 40;
    recipe.height = 30;
    const Bytes file = decode(makeJpeg(recipe), sixteen);

    // At least one of the 16 colours must not be black, so a table left all zero fails.
    bool anyColour = false;
    for (std::size_t i = 0; i < 16; ++i) {
        const bmp::Entry entry = bmp::tableEntry(file, i);
        anyColour = anyColour || entry.blue || entry.green || entry.red;
        EXPECT_EQ(entry.zero, 0);
    }
    EXPECT_TRUE(anyColour);
    for (std::size_t i = 16; i < 256; ++i) {
        const bmp::Entry entry = bmp::tableEntry(file, i);
        EXPECT_TRUE(!entry.blue && !entry.green && !entry.red && !entry.zero) << "entry " << i;
    }
    // With 16 colours, every pixel byte must index one of the first 16 entries.
    for (std::size_t at = 1078; at < file.size(); ++at)
        ASSERT_LT(file[at], 16) << "pixel byte at " << at;
}

// Only dots per centimetre say how large a pixel is; BMP wants pixels per metre.
TEST(BmpWriter, DensityOnlyFromDotsPerCentimetre)
{
    struct Case {
        std::uint8_t unit;
        std::uint16_t x, y;
        std::uint32_t xPerMetre, yPerMetre;
    };
    // Under JFIF, unit 0 is only an aspect ratio and 1 is dots per inch. Both give zero. Dots per
    // centimetre times 100 give pixels per metre: 28 → 2800, 35 → 3500.
    const Case cases[] = {
        {0, 28, 28, 0, 0},
        {1, 28, 28, 0, 0},
        {2, 28, 28, 2800, 2800},
        {2, 28, 35, 2800, 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << int{c.unit} << " density " << c.x << "x" << c.y);
        JpegRecipe recipe = gray(4, 4);
        recipe.densityUnit = c.unit;
        recipe.xDensity = c.x;
        recipe.yDensity = c.y;
        const Bytes file = decode(makeJpeg(recipe));
        EXPECT_EQ(bmp::u32(file, bmp::xPixelsPerMetre), c.xPerMetre);
        EXPECT_EQ(bmp::u32(file, bmp::yPixelsPerMetre), c.yPerMetre);
    }
}
