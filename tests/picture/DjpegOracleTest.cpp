// SPDX-License-Identifier: GPL-3.0-or-later
// Oracle: djpeg runs the same libjpeg, so for any picture and any settings
// its BMP must be ours byte for byte. Any difference is our fault.

#include "JpegMaker.h"
#include "TestFiles.h"
#include "picture/JpegDecoder.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The name labels each run in the trace.
struct Kind {
    const char* name;
    JpegRecipe recipe;
};

// Each kind varies the 64 × 48 colour recipe in one way.
std::vector<Kind> pictureKinds()
{
    std::vector<Kind> kinds;
    JpegRecipe colour;
    colour.width = 64;
    colour.height = 48;
    kinds.push_back({"colour", colour});

    JpegRecipe gray = colour;
    // An odd width of 33 makes each 8-bit row need padding.
    gray.components = 1;
    gray.width = 33;
    gray.height = 17;
    kinds.push_back({"gray", gray});

    JpegRecipe progressive = colour;
    progressive.progressive = true;
    progressive.width = 101;
    progressive.height = 75;
    kinds.push_back({"progressive", progressive});

    JpegRecipe oddWidth = colour;
    // 37 pixels × 3 bytes = 111, padded to 112 in 24-bit output.
    oddWidth.width = 37;
    oddWidth.height = 29;
    kinds.push_back({"odd width", oddWidth});

    JpegRecipe dotsPerCm = colour;
    dotsPerCm.width = 30;
    dotsPerCm.height = 3;
    dotsPerCm.densityUnit = 2;
    // These use unit 2, dots per centimetre, with different x and y, so the two density fields are
    // checked apart.
    dotsPerCm.xDensity = 28;
    dotsPerCm.yDensity = 35;
    kinds.push_back({"dots per cm", dotsPerCm});

    JpegRecipe commented = colour;
    commented.width = 1;
    commented.height = 1;
    // A comment of 5000 bytes on a one-pixel picture is longer than the picture data.
    commented.comments = {std::string(5000, '#')};
    kinds.push_back({"one pixel with comment", commented});

    // Large enough that the whole-image buffers are mapped on huge pages
    // rather than taken from libjpeg's pool.
    JpegRecipe large = progressive;
    large.width = 1800;
    large.height = 1200;
    kinds.push_back({"large progressive", large});

    JpegRecipe few = colour;
    // For channels 0, 1, 2, the left half is (0, 40, 80) and the right half (250, 210, 170), so
    // the picture has two colours.
    few.sample = [](int x, int, int c) { return static_cast<std::uint8_t>(x < 32 ? 40 * c : 250 - 40 * c); };
    kinds.push_back({"two colours", few});
    return kinds;
}

// Each setting pairs our options with the djpeg arguments that must give the same BMP.
struct Setting {
    const char* name;
    DecodeSettings settings;
    QStringList djpegArguments;
};

std::vector<Setting> settingsToCompare()
{
    std::vector<Setting> result;
    // The default settings correspond to quantizing to 256 colours.
    result.push_back({"board", DecodeSettings{}, {"-colors", "256"}});
    DecodeSettings s;
    s.numOfColors = TNumOfColors::_16;
    result.push_back({"16 colours", s, {"-colors", "16"}});
    // Resetting s to {} makes each setting change only what it lists.
    s = {};
    s.numOfColors = TNumOfColors::TrueColor;
    // Without -colors, djpeg does not quantize, which matches TrueColor.
    result.push_back({"true colour", s, {}});
    s = {};
    s.grayScale = true;
    result.push_back({"gray scale", s, {"-colors", "256", "-grayscale"}});
    s = {};
    s.fastProcessing = true;
    result.push_back({"fast", s, {"-colors", "256", "-fast"}});
    s = {};
    s.onePass = true;
    s.dither = TDither::Ordered;
    s.dctMethod = TDCTMethod::FloatingPoint;
    result.push_back(
        {"one pass, ordered, float", s, {"-colors", "256", "-onepass", "-dither", "ordered", "-dct", "float"}});
    s = {};
    s.noSmooth = true;
    s.dither = TDither::None;
    s.dctMethod = TDCTMethod::FastInteg;
    result.push_back(
        {"no smooth, no dither, fast integer", s, {"-colors", "256", "-nosmooth", "-dither", "none", "-dct", "fast"}});
    return result;
}

} // namespace

TEST(DjpegOracle, SameBmpAsDjpeg)
{
    const QString djpeg = QStandardPaths::findExecutable("djpeg");
    // Without djpeg, the test is skipped rather than failed.
    if (djpeg.isEmpty())
        GTEST_SKIP() << "djpeg is not installed (Debian libjpeg-turbo-progs)";

    TempFolder folder;
    // One output path serves every run, and djpeg overwrites it each time.
    const QString output = QString::fromStdString(folder.path() + "out.bmp");
    for (const Kind& kind : pictureKinds()) {
        const Bytes jpeg = makeJpeg(kind.recipe);
        // in.jpg is rewritten for each kind, and every setting decodes that same file.
        const QString input = QString::fromStdString(folder.write("in.jpg", textOf(jpeg)));
        for (const Setting& setting : settingsToCompare()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + setting.name);
            QProcess process;
            process.start(djpeg, setting.djpegArguments + QStringList{"-bmp", "-outfile", output, input});
            // The wait is limited to 30 seconds per run.
            ASSERT_TRUE(process.waitForFinished(30000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            const std::string expected = readFile(output.toStdString());
            // An empty file would mean djpeg wrote nothing to compare against.
            ASSERT_FALSE(expected.empty());
            // The result is compared inside EXPECT_TRUE, so a mismatch does not print both whole
            // files.
            EXPECT_TRUE(textOf(decodeJpegToBmp(jpeg, setting.settings)) == expected);
        }
    }
}
