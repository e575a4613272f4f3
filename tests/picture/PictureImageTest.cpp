// SPDX-License-Identifier: GPL-3.0-or-later
// The picture made from the decoder's bitmap is the one Qt's bitmap reader
// makes of it, for every setting: rows padded or not, an odd middle row,
// 16 and 256 colours, gray, and true colour (which the reader loads).

#include "JpegMaker.h"
#include "picture/JpegDecoder.h"
#include "picture/PictureImage.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(PictureImage, SameAsTheBitmapReaderMakes)
{
    DecodeSettings sixteen;
    sixteen.numOfColors = TNumOfColors::_16;
    DecodeSettings gray;
    gray.grayScale = true;
    DecodeSettings trueColour;
    trueColour.numOfColors = TNumOfColors::TrueColor;
    for (const DecodeSettings& settings : {DecodeSettings{}, sixteen, gray, trueColour})
        for (const auto& [width, height] : {std::pair{37, 5}, {40, 6}, {1, 1}}) {
            JpegRecipe recipe;
            recipe.width = width;
            recipe.height = height;
            const Bytes jpeg = makeJpeg(recipe);
            const Bytes bmp = decodeJpegToBmp(jpeg, settings);
            const QImage expected = QImage::fromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
            const QImage picture = decodePicture(
                QByteArray(reinterpret_cast<const char*>(jpeg.data()), static_cast<qsizetype>(jpeg.size())), settings);
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(picture.format(), expected.format());
            EXPECT_EQ(picture.colorTable(), expected.colorTable());
            EXPECT_EQ(picture, expected);
        }
}
