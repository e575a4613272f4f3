// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: what it holds after each property write, and after
// each way loading a file can fail.

#include "JpegMaker.h"
#include "TestFiles.h"
#include "core/Exceptions.h"
#include "app/JPEGImage.h"
#include "lang/ComponentOwner.h"
#include "lang/Language.h"
#include "picture/PictureImage.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

std::string jpegText(int width, int height, int components = 3)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.components = components;
    return textOf(makeJpeg(recipe));
}

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Every entry of the picture's colour table is a gray.
bool hasGrayTable(const QImage& picture)
{
    for (QRgb colour : picture.colorTable())
        if (qRed(colour) != qGreen(colour) || qGreen(colour) != qBlue(colour))
            return false;
    return true;
}

class PictureControl : public testing::Test {
protected:
    // Loads a good 40 x 30 colour picture first, the "previous picture".
    void loadPrevious()
    {
        previousPath = folder.write("previous.jpg", jpegText(40, 30));
        image.setFileName(previousPath);
        ASSERT_EQ(image.pictureSize(), QSize(40, 30));
        previousPicture = image.picture();
    }

    void expectPreviousPictureKept() const
    {
        EXPECT_EQ(image.pictureSize(), QSize(40, 30));
        EXPECT_EQ(image.picture(), previousPicture);
    }

    TempFolder folder;
    TJPEGImage image;
    std::string previousPath;
    QImage previousPicture;
};

} // namespace

// A fresh control shows nothing; its first picture is decoded with the
// board's settings, which DjpegOracleTest holds to djpeg's 256 colours.
TEST_F(PictureControl, LoadsAPictureAsAnIndexedBitmap)
{
    EXPECT_TRUE(image.picture().isNull());
    const std::string text = jpegText(40, 30);
    const std::string path = folder.write("parola.jpg", text);
    image.setFileName(path);

    EXPECT_EQ(image.fileName(), path);
    EXPECT_EQ(image.jpegBuffer(), bytes(text));
    EXPECT_EQ(image.pictureSize(), QSize(40, 30));
    EXPECT_EQ(image.picture().format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.picture().colorCount(), 256);
    EXPECT_EQ(image.picture(), decodePicture(bytes(text), DecodeSettings{}));
}

TEST_F(PictureControl, GrayPictureGetsAGrayTable)
{
    image.setFileName(folder.write("grigio.jpg", jpegText(20, 10, 1)));
    EXPECT_EQ(image.picture().format(), QImage::Format_Indexed8);
    EXPECT_TRUE(hasGrayTable(image.picture()));
}

TEST_F(PictureControl, MissingFileOrFolderLeavesBufferAndPicture)
{
    loadPrevious();
    const std::string missing = folder.path() + "nessuna.jpg";
    const std::string subFolder = folder.makeFolder("cartella.jpg");
    for (const std::string& path : {missing, subFolder, folder.path()}) {
        SCOPED_TRACE(path);
        try {
            image.setFileName(path);
            ADD_FAILURE() << "no exception";
        } catch (const EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
        }
        EXPECT_EQ(image.fileName(), path);
        EXPECT_EQ(image.jpegBuffer(), bytes(readFile(previousPath)));
        expectPreviousPictureKept();
    }
}

TEST_F(PictureControl, EmptyFileClearsThePictureWithoutError)
{
    loadPrevious();
    image.setFileName(folder.write("vuoto.jpg", ""));
    EXPECT_TRUE(image.jpegBuffer().isEmpty());
    EXPECT_TRUE(image.picture().isNull());
    EXPECT_EQ(image.pictureSize(), QSize(0, 0));
}

TEST_F(PictureControl, EmptyNameEmptiesBufferAndPicture)
{
    loadPrevious();
    image.setFileName("");
    EXPECT_EQ(image.fileName(), "");
    EXPECT_TRUE(image.jpegBuffer().isEmpty());
    EXPECT_TRUE(image.picture().isNull());
}

// The buffer takes the bad file's bytes; the picture stays the previous one.
TEST_F(PictureControl, DecodeFailureKeepsThePreviousPicture)
{
    loadPrevious();
    struct Case {
        const char* name;
        std::string content;
        std::string message;
    };
    const std::string good = jpegText(50, 50);
    JpegRecipe cmyk;
    cmyk.components = 4;
    const Case cases[] = {
        {"nonjpeg.jpg", "GIF89a", "Not a JPEG file: starts with 0x47 0x49"},
        {"corto.jpg", good.substr(0, good.size() / 2), "Premature end of JPEG file"},
        {"cmyk.jpg", textOf(makeJpeg(cmyk)), "BMP output must be grayscale or RGB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.write(c.name, c.content);
        try {
            image.setFileName(path);
            ADD_FAILURE() << "no exception";
        } catch (const EJPEGException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_EQ(image.fileName(), path);
        EXPECT_EQ(image.jpegBuffer(), bytes(c.content));
        expectPreviousPictureKept();
    }
}

// Nothing compares the name with the previous one: the file is read again.
TEST_F(PictureControl, SameNameAgainReadsTheFileAgain)
{
    const std::string path = folder.write("parola.jpg", jpegText(40, 30));
    image.setFileName(path);
    const QImage first = image.picture();
    image.setFileName(path);
    EXPECT_EQ(image.picture(), first);

    folder.write("parola.jpg", jpegText(12, 34));
    image.setFileName(path);
    EXPECT_EQ(image.pictureSize(), QSize(12, 34));
}

TEST_F(PictureControl, DecodeSettingWriteDecodesTheBufferAgain)
{
    loadPrevious();
    EXPECT_FALSE(hasGrayTable(image.picture()));
    image.setGrayScale(true);
    EXPECT_TRUE(hasGrayTable(image.picture()));

    ASSERT_TRUE(image.setProperty("NumOfColors", 2)); // TrueColor
    EXPECT_EQ(image.numOfColors(), TNumOfColors::TrueColor);
    EXPECT_EQ(image.picture().format(), QImage::Format_Indexed8); // still gray, 8-bit
    image.setGrayScale(false);
    EXPECT_NE(image.picture().format(), QImage::Format_Indexed8);
}

// Each decode of the 40 x 30 picture reports progress; only the decode
// settings start one.
TEST_F(PictureControl, OnlyDecodeSettingsDecodeAgain)
{
    loadPrevious();
    int decodes = 0;
    image.setOnProgress([&](QObject*) { ++decodes; });
    image.setProgressStep(100);
    image.setQuality(50);
    image.setProgressive(true);
    image.setStretch(false);
    image.setCenter(false);
    image.setTag(3);
    EXPECT_EQ(decodes, 0);

    image.setNoSmooth(true);
    image.setOnePass(true);
    image.setFastProcessing(true);
    image.setDCTMethod(TDCTMethod::FloatingPoint);
    EXPECT_EQ(decodes, 4);
}

TEST_F(PictureControl, ProgressHandlerHearsFromTheControl)
{
    QObject* sender = nullptr;
    int calls = 0;
    image.setOnProgress([&](QObject* from) {
        sender = from;
        ++calls;
    });
    image.setFileName(folder.write("alta.jpg", jpegText(8, 480)));
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(sender, &image);
}

// The step is 1..100; 0 would divide by zero in the progress rule.
TEST_F(PictureControl, ProgressStepStaysInRange)
{
    image.setProgressStep(0);
    EXPECT_EQ(image.progressStep(), 1);
    image.setProgressStep(250);
    EXPECT_EQ(image.progressStep(), 100);
}

// Every picture up to 64 megapixels is shown: Qt's bitmap reader is allowed
// what that takes. One pixel more is refused before anything is decoded.
TEST_F(PictureControl, PicturesUpToTheSizeBoundAreShown)
{
    JpegRecipe recipe;
    recipe.width = 8000;
    recipe.height = 8000;
    recipe.components = 1;
    recipe.quality = 50;
    recipe.sample = solid(128);
    const Bytes atTheBound = makeJpeg(recipe);
    image.setFileName(folder.write("grande.jpg", textOf(atTheBound)));
    EXPECT_EQ(image.pictureSize(), QSize(8000, 8000));
    const QImage shown = image.picture();

    const std::string tooLarge = folder.write("enorme.jpg", textOf(withDeclaredSize(atTheBound, 8000, 8001)));
    try {
        image.setFileName(tooLarge);
        ADD_FAILURE() << "no exception";
    } catch (const EJPEGException& error) {
        EXPECT_EQ(std::string(error.what()), "Picture too large: 8000 x 8001 pixels, more than 64 megapixels");
    }
    EXPECT_EQ(image.picture(), shown);
}

// A load of the bytes and settings the shown picture came from keeps that
// picture (the very same image, not decoded again), and it is exactly what a
// fresh decode gives. Anything else is decoded: changed bytes, other
// settings, the file the last failed load left behind.
TEST_F(PictureControl, UnchangedFileKeepsThePictureOfAFreshDecode)
{
    const std::string path = folder.write("parola.jpg", jpegText(40, 30));
    image.setFileName(path);
    const qint64 firstDecode = image.picture().cacheKey();
    image.setFileName(path);
    EXPECT_EQ(image.picture().cacheKey(), firstDecode);
    TJPEGImage fresh;
    fresh.setFileName(path);
    EXPECT_EQ(image.picture(), fresh.picture());

    JpegRecipe other;
    other.width = 40;
    other.height = 30;
    other.sample = solid(10, 200, 30);
    folder.write("parola.jpg", textOf(makeJpeg(other)));
    image.setFileName(path);
    fresh.setFileName(path);
    EXPECT_NE(image.picture().cacheKey(), firstDecode);
    EXPECT_EQ(image.picture(), fresh.picture());

    image.setGrayScale(true);
    EXPECT_TRUE(hasGrayTable(image.picture()));
    image.setGrayScale(false);
    EXPECT_EQ(image.picture(), fresh.picture());

    const QImage beforeTheFailure = image.picture();
    EXPECT_THROW(image.setFileName(folder.write("rotto.jpg", "GIF89a")), EJPEGException);
    image.setFileName(path);
    EXPECT_EQ(image.picture(), beforeTheFailure);
}

TEST_F(PictureControl, FileRemovedSinceTheLastLoadIsAnOpenError)
{
    loadPrevious();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(previousPath)));
    try {
        image.setFileName(previousPath);
        ADD_FAILURE() << "no exception";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + previousPath);
    }
    expectPreviousPictureKept();
}

// A progress handler hears every decode, the same file's included.
TEST_F(PictureControl, ProgressHandlerHearsEveryLoad)
{
    const std::string path = folder.write("parola.jpg", jpegText(40, 30));
    int decodes = 0;
    image.setProgressStep(100);
    image.setOnProgress([&](QObject*) { ++decodes; });
    image.setFileName(path);
    image.setFileName(path);
    EXPECT_EQ(decodes, 2);
}

// A stretched picture is scaled once per size and kept; what the screen gets
// is what painting the picture itself over the control gives.
TEST_F(PictureControl, StretchedPaintLooksAsTheScaledPicture)
{
    const auto paintedDirectly = [&] {
        QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&expected);
        painter.drawImage(image.rect(), image.picture());
        return expected;
    };
    const auto onScreen = [&] { return image.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };

    image.resize(319, 316);
    image.setFileName(folder.write("grande.jpg", jpegText(400, 300)));
    ASSERT_TRUE(image.stretch());
    EXPECT_EQ(onScreen(), paintedDirectly());
    image.resize(200, 410);
    EXPECT_EQ(onScreen(), paintedDirectly());
    image.setFileName(folder.write("altra.jpg", jpegText(37, 900, 1)));
    EXPECT_EQ(onScreen(), paintedDirectly());
}

// A language file reaches the control through the translator, which writes
// text and integer properties: the file name loads the picture, a decode
// setting decodes it again, the bounds move the control, and an ordinal
// beyond its enumeration changes nothing.
TEST_F(PictureControl, LanguageFileReachesTheControl)
{
    struct Window : QObject, ComponentOwner {
        QList<QObject*> ownedComponents() const override { return owned; }
        QList<QObject*> owned;
    } window;
    image.setObjectName("Immagine");
    window.owned = {&image};
    TLanguage language;
    language.setRoot(&window);
    const auto translate = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string text = "[Translations]\n";
        std::vector<std::string> paths;
        for (const auto& [path, value] : entries) {
            paths.push_back(path);
            text += path + "=" + value + "\n";
        }
        language.setProperties(paths);
        language.setLanguageFile(folder.write("lingua.lng", text));
        language.Translate();
    };

    const std::string path = folder.write("parola.jpg", jpegText(10, 10));
    translate({{"Immagine.FileName", path},
               {"Immagine.Left", "3"},
               {"Immagine.Top", "4"},
               {"Immagine.Width", "50"},
               {"Immagine.Height", "60"}});
    EXPECT_EQ(image.fileName(), path);
    EXPECT_EQ(image.pictureSize(), QSize(10, 10));
    EXPECT_EQ(image.geometry(), QRect(3, 4, 50, 60));

    translate({{"Immagine.NumOfColors", "2"}, {"Immagine.Dither", "2"}});
    EXPECT_EQ(image.numOfColors(), TNumOfColors::TrueColor);
    EXPECT_NE(image.picture().format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.dither(), TDither::Ordered);
    translate({{"Immagine.Dither", "3"}});
    EXPECT_EQ(image.dither(), TDither::Ordered);
}
