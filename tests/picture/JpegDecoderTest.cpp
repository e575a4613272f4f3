// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding JPEG files to the BMP with libjpeg: the kinds of picture the game
// reads, and every way a file can be bad, each ending in one clear exception.

#include "BmpFields.h"
#include "JpegMaker.h"
#include "core/Exceptions.h"
#include "picture/HugePageArrays.h"
#include "picture/JpegDecoder.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The message of the EJPEGException the decode throws, or "" if it succeeds.
std::string failureOf(const Bytes& jpeg, const DecodeSettings& settings = {})
{
    try {
        decodeJpegToBmp(jpeg, settings);
    } catch (const EJPEGException& error) {
        return error.what();
    }
    return "";
}

Bytes truncated(const Bytes& jpeg, std::size_t length)
{
    return Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(length));
}

JpegRecipe colourPicture(int width, int height)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    return recipe;
}

int progressCalls(int rows, int step = 10)
{
    JpegRecipe recipe = colourPicture(8, rows);
    recipe.components = 1;
    int calls = 0;
    decodeJpegToBmp(makeJpeg(recipe), {}, {step, [&] { ++calls; }});
    return calls;
}

} // namespace

TEST(JpegDecoder, GrayPictureBecomesEightBitWithGrayTable)
{
    JpegRecipe recipe = colourPicture(33, 17);
    recipe.components = 1;
    const Bytes file = decodeJpegToBmp(makeJpeg(recipe), {});

    EXPECT_EQ(bmp::u32(file, bmp::width), 33u);
    EXPECT_EQ(bmp::u32(file, bmp::height), 17u);
    EXPECT_EQ(bmp::u16(file, bmp::bitsPerPixel), 8);
    for (std::size_t i = 0; i < 256; ++i) {
        const bmp::Entry entry = bmp::tableEntry(file, i);
        EXPECT_TRUE(entry.blue == entry.green && entry.green == entry.red) << "entry " << i;
    }
}

TEST(JpegDecoder, ColourPictureIsQuantizedToEightBits)
{
    const Bytes file = decodeJpegToBmp(makeJpeg(colourPicture(64, 48)), {});
    EXPECT_EQ(bmp::u32(file, bmp::width), 64u);
    EXPECT_EQ(bmp::u32(file, bmp::height), 48u);
    EXPECT_EQ(bmp::u16(file, bmp::bitsPerPixel), 8);
    EXPECT_EQ(file.size(), 1078u + 64 * 48);
}

// Progressive coding changes only how the same coefficients are stored.
TEST(JpegDecoder, ProgressivePictureDecodesLikeBaseline)
{
    JpegRecipe recipe = colourPicture(45, 31);
    const Bytes baseline = decodeJpegToBmp(makeJpeg(recipe), {});
    recipe.progressive = true;
    EXPECT_EQ(decodeJpegToBmp(makeJpeg(recipe), {}), baseline);
}

TEST(JpegDecoder, CmykPictureIsRefusedByTheBmpWriter)
{
    JpegRecipe recipe = colourPicture(16, 16);
    recipe.components = 4;
    EXPECT_EQ(failureOf(makeJpeg(recipe)), "BMP output must be grayscale or RGB");
}

TEST(JpegDecoder, FileCutShortAnywhereEndsEarly)
{
    JpegRecipe recipe = colourPicture(48, 40);
    recipe.comments = {"a comment to cut"};
    const Bytes jpeg = makeJpeg(recipe);
    const std::size_t startOfScan = markerOffset(jpeg, 0xDA);
    const std::size_t cuts[] = {
        1,                                             // half the start marker
        2,                                             // just the start marker
        20,                                            // inside the JFIF header
        markerOffset(jpeg, 0xFE) + 6,                  // inside the comment
        markerOffset(jpeg, 0xC0) + 4,                  // inside the frame header
        startOfScan + 2,                               // inside the scan header
        startOfScan + (jpeg.size() - startOfScan) / 2, // inside the picture data
        jpeg.size() - 2,                               // without the end marker
        jpeg.size() - 1,                               // half the end marker
    };
    for (std::size_t cut : cuts)
        EXPECT_EQ(failureOf(truncated(jpeg, cut)), "Premature end of JPEG file") << "cut at " << cut;
}

TEST(JpegDecoder, FileThatIsNotAJpegIsRefused)
{
    EXPECT_EQ(failureOf(bytesOf("BM this is a bitmap")), "Not a JPEG file: starts with 0x42 0x4d");
}

// Comments may span many of the source's 4096-byte blocks and stand between
// the picture and its end marker; they never change the picture.
TEST(JpegDecoder, LongCommentsLeaveThePictureAlone)
{
    JpegRecipe recipe = colourPicture(30, 20);
    const Bytes plain = decodeJpegToBmp(makeJpeg(recipe), {});
    recipe.comments = {std::string(65533, 'c'), std::string(10000, 'd'), ""};
    const Bytes commented = withTrailingComment(makeJpeg(recipe), std::string(65533, 'e'));
    EXPECT_EQ(decodeJpegToBmp(commented, {}), plain);
}

TEST(JpegDecoder, BrokenCommentSegmentsFailCleanly)
{
    const Bytes jpeg = makeJpeg(colourPicture(16, 16));
    // A length below 2 cannot even cover itself: nothing is skipped, and the
    // comment's text then stands where a marker should.
    Bytes tooShort = jpeg;
    const Bytes shortSegment{0xFF, 0xFE, 0x00, 0x01, 'a', 'b'};
    tooShort.insert(tooShort.begin() + 2, shortSegment.begin(), shortSegment.end());
    EXPECT_EQ(failureOf(tooShort), "Corrupt JPEG data: 2 extraneous bytes before marker 0xe0");

    Bytes runsPastTheEnd(jpeg.begin(), jpeg.begin() + 2);
    const Bytes longSegment{0xFF, 0xFE, 0xFF, 0xFF, 'x'};
    runsPastTheEnd.insert(runsPastTheEnd.end(), longSegment.begin(), longSegment.end());
    EXPECT_EQ(failureOf(runsPastTheEnd), "Premature end of JPEG file");
}

// A few bytes can declare a picture of gigabytes; it is refused before
// anything is allocated for it.
TEST(JpegDecoder, HugeDeclaredSizeIsRefused)
{
    const Bytes small = makeJpeg(colourPicture(8, 8));
    EXPECT_EQ(failureOf(withDeclaredSize(small, 65000, 65000)),
              "Picture too large: 65000 x 65000 pixels, more than 64 megapixels");
    EXPECT_EQ(failureOf(withDeclaredSize(small, 8000, 8001)),
              "Picture too large: 8000 x 8001 pixels, more than 64 megapixels");
    EXPECT_EQ(failureOf(withDeclaredSize(small, 64001, 1000)),
              "Picture too large: 64001 x 1000 pixels, more than 64 megapixels");
    // Exactly at the bound it is accepted, and the missing data end it.
    EXPECT_EQ(failureOf(withDeclaredSize(small, 8000, 8000)), "Corrupt JPEG data: premature end of data segment");
}

TEST(JpegDecoder, ProgressIsReportedAtEachStep)
{
    EXPECT_EQ(progressCalls(480), 10);
    EXPECT_EQ(progressCalls(100), 10);
    EXPECT_EQ(progressCalls(15), 5);
    EXPECT_EQ(progressCalls(3), 1);
    EXPECT_EQ(progressCalls(480, 100), 1);
    EXPECT_EQ(progressCalls(480, 30), 3);
}

// A worker thread's decode stops at the next row once it is told to, the
// two-pass quantizer's first pass included, and says it was cancelled rather
// than failing the picture.
TEST(JpegDecoder, CancelStopsTheDecode)
{
    const Bytes jpeg = makeJpeg(colourPicture(8, 480));
    std::atomic<bool> cancel = true;
    EXPECT_THROW(decodeJpegToBmp(jpeg, {}, {10, {}, &cancel}), DecodeCancelled);

    cancel = false;
    int reports = 0;
    const ProgressOptions stopAtTheFirstStep{10,
                                             [&] {
                                                 ++reports;
                                                 cancel = true;
                                             },
                                             &cancel};
    EXPECT_THROW(decodeJpegToBmp(jpeg, {}, stopAtTheFirstStep), DecodeCancelled);
    EXPECT_EQ(reports, 1);

    cancel = false;
    EXPECT_EQ(decodeJpegToBmp(jpeg, {}, {10, {}, &cancel}), decodeJpegToBmp(jpeg, {}));
}

// An exception from the progress handler leaves the decode like any other:
// nothing is left behind (the leak checkers would see it).
TEST(JpegDecoder, ExceptionFromProgressHandlerPassesThrough)
{
    JpegRecipe recipe = colourPicture(8, 50);
    ProgressOptions progress{10, [] { throw std::runtime_error("stop"); }};
    EXPECT_THROW(decodeJpegToBmp(makeJpeg(recipe), {}, progress), std::runtime_error);
}

// A photo's whole-image buffers (the quantizer's pixels, a progressive
// file's coefficients) are mapped apart from the heap, where the leak
// checkers do not look: every way out of a decode must give them back.
TEST(JpegDecoder, WholeImageMemoryIsGivenBackOnEveryWayOut)
{
    JpegRecipe recipe = colourPicture(1800, 1200); // arrays of 6 MB and 4 MB
    recipe.progressive = true;
    const Bytes jpeg = makeJpeg(recipe);
    const Bytes cut = truncated(jpeg, jpeg.size() / 2);
    long mappedWhileDecoding = 0;
    std::atomic<bool> cancel = false;
    const ProgressOptions watching{10, [&] { mappedWhileDecoding = mappedHugePageArrays(); }};
    const ProgressOptions cancelled{10, [&] { cancel = true; }, &cancel};
    const ProgressOptions throwing{10, [] { throw std::runtime_error("stop"); }};

    const long before = mappedHugePageArrays();
    EXPECT_EQ(decodeJpegToBmp(jpeg, {}, watching), decodeJpegToBmp(jpeg, {}));
    EXPECT_EQ(mappedWhileDecoding, before + 2);
    EXPECT_EQ(failureOf(cut), "Premature end of JPEG file");
    EXPECT_THROW(decodeJpegToBmp(jpeg, {}, cancelled), DecodeCancelled);
    EXPECT_THROW(decodeJpegToBmp(jpeg, {}, throwing), std::runtime_error);
    EXPECT_EQ(mappedHugePageArrays(), before);
}

// A failure carries what it means for the teacher who chose the picture,
// so that a program can say it in the teacher's language; libjpeg's long
// list of other codes all mean a damaged file.
TEST(JpegDecoder, FailuresCarryTheirMeaningAsACode)
{
    JpegRecipe cmyk = colourPicture(16, 16);
    cmyk.components = 4;
    const Bytes good = makeJpeg(colourPicture(16, 16));
    Bytes badTable = good;
    badTable[markerOffset(good, 0xDB) + 4] = 0x0F; // a quantization table numbered past libjpeg's four
    const struct {
        const char* what;
        Bytes jpeg;
        FailureCode code;
        std::vector<std::string> details;
    } cases[] = {
        {"not a JPEG", bytesOf("BM this is a bitmap"), FailureCode::PictureNotJpeg, {}},
        {"cut short", truncated(good, good.size() / 2), FailureCode::PictureTruncated, {}},
        {"CMYK", makeJpeg(cmyk), FailureCode::PictureColours, {}},
        {"too large", withDeclaredSize(good, 8000, 8001), FailureCode::PictureTooLarge, {"8000", "8001"}},
        {"damaged", badTable, FailureCode::PictureDamaged, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodeJpegToBmp(c.jpeg, {});
            ADD_FAILURE() << "decoded";
        } catch (const EJPEGException& error) {
            EXPECT_EQ(error.code(), c.code) << error.what();
            EXPECT_EQ(error.details(), c.details);
        }
    }
}
