// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-pictures add: a photo or drawing in any common format becomes a
// 400 x 400 baseline JPEG named by its word's first syllable, and every bad
// input is refused with nothing written.

#include "JpegMaker.h"
#include "TestFiles.h"
#include "curate/WordPictureAdding.h"
#include "core/WholeFileWriter.h"
#include "game/WordPictureName.h"
#include "picture/JpegDecoder.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Left half red, right half blue.
QImage twoColours(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(kRed);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, kBlue);
    return image;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder))
                                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

// The marker codes of a JPEG file's segments up to its first scan.
std::vector<std::uint8_t> segmentMarkers(const Bytes& jpeg)
{
    std::vector<std::uint8_t> markers;
    for (std::size_t at = 2; at + 3 < jpeg.size() && jpeg[at] == 0xFF;) {
        const std::uint8_t code = jpeg[at + 1];
        markers.push_back(code);
        if (code == 0xDA)
            break;
        at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
    }
    return markers;
}

bool near(QRgb actual, QRgb expected)
{
    const int tolerance = 40;
    return std::abs(qRed(actual) - qRed(expected)) < tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) < tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) < tolerance;
}

// A word picture as the game needs it: baseline, 400 x 400, read by the
// game's own decoder.
QImage expectWordPicture(const std::string& path)
{
    const Bytes jpeg = bytesOf(readFile(path));
    const std::vector<std::uint8_t> markers = segmentMarkers(jpeg);
    EXPECT_NE(std::find(markers.begin(), markers.end(), 0xC0), markers.end()) << "no baseline frame";
    EXPECT_EQ(std::find(markers.begin(), markers.end(), 0xC2), markers.end()) << "progressive";
    EXPECT_NO_THROW(decodeJpegToBmp(jpeg, DecodeSettings{}));
    const QImage picture = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()), "JPEG");
    EXPECT_EQ(picture.size(), QSize(400, 400));
    return picture;
}

// An APP1 Exif segment holding only the orientation, put in front of the
// file's own segments.
Bytes withExifOrientation(const Bytes& jpeg, std::uint8_t orientation)
{
    const Bytes exif = {
        0xFF, 0xE1,        0x00, 0x22,                         // APP1, 34 bytes
        'E',  'x',         'i',  'f',  0x00, 0x00,             // Exif header
        'M',  'M',         0x00, 0x2A, 0x00, 0x00, 0x00, 0x08, // big-endian TIFF, first IFD at 8
        0x00, 0x01,                                            // one entry:
        0x01, 0x12,        0x00, 0x03, 0x00, 0x00, 0x00, 0x01, // Orientation, SHORT, 1 value
        0x00, orientation, 0x00, 0x00,                         //
        0x00, 0x00,        0x00, 0x00,                         // no next IFD
    };
    Bytes result(jpeg.begin(), jpeg.begin() + 2);
    result.insert(result.end(), exif.begin(), exif.end());
    result.insert(result.end(), jpeg.begin() + 2, jpeg.end());
    return result;
}

class AddWordPicture : public ::testing::Test {
protected:
    std::string personal() const { return data_.path() + "quendo/immagini"; }

    std::string savePhoto(const QImage& image, const char* name, const char* format) const
    {
        const std::string path = photos_.path() + name;
        if (!image.save(QString::fromStdString(path), format))
            throw std::runtime_error(std::string("cannot save a test photo as ") + format);
        return path;
    }

    AddedWordPicture add(const std::string& photo, const std::string& word,
                         ExistingFile existing = ExistingFile::Refuse) const
    {
        return addWordPicture(photo, word, personal(), existing);
    }

    TempFolder photos_;
    TempFolder data_;
};

} // namespace

// A wide picture is padded above and below on white, nothing cut, in every
// format the reader handles.
TEST_F(AddWordPicture, MakesAWordPictureFromEachFormat)
{
    for (const char* format : {"png", "bmp", "jpg", "webp"}) {
        SCOPED_TRACE(format);
        if (!QImageWriter::supportedImageFormats().contains(format)) {
            ADD_FAILURE() << format << " is not supported: install qt6-image-formats-plugins";
            continue;
        }
        const std::string photo = savePhoto(twoColours(300, 150), (std::string("wide.") + format).c_str(), format);
        const AddedWordPicture added = add(photo, std::string("Gatto") + format);
        EXPECT_EQ(added.path, personal() + "/" + added.name);
        const QImage picture = expectWordPicture(added.path);
        EXPECT_TRUE(near(picture.pixel(200, 20), 0xFFFFFFFF));  // padding above
        EXPECT_TRUE(near(picture.pixel(200, 380), 0xFFFFFFFF)); // and below
        EXPECT_TRUE(near(picture.pixel(5, 200), kRed));         // the whole width kept
        EXPECT_TRUE(near(picture.pixel(395, 200), kBlue));
    }
    EXPECT_EQ(namesIn(personal()),
              (std::vector<std::string>{"gat-tobmp.jpg", "gat-tojpg.jpg", "gat-topng.jpg", "gat-towebp.jpg"}));
}

TEST_F(AddWordPicture, NamesThePictureByTheWordsFirstSyllable)
{
    const std::string photo = savePhoto(twoColours(40, 40), "square.png", "png");
    EXPECT_EQ(add(photo, "gatto").name, "gat-to.jpg");
    EXPECT_EQ(add(photo, "Scuola").name, "scuo-la.jpg");
    EXPECT_EQ(add(photo, "tre").name, "tre-.jpg");
    EXPECT_EQ(add(photo, "pa-ura").name, "pa-ura.jpg");
    EXPECT_EQ(namesIn(personal()), (std::vector<std::string>{"gat-to.jpg", "pa-ura.jpg", "scuo-la.jpg", "tre-.jpg"}));
}

// Orientation 6: the camera was turned, and the picture must be turned a
// quarter clockwise to be seen upright. The red left half ends on top.
TEST_F(AddWordPicture, TurnsARotatedCameraPictureUpright)
{
    JpegRecipe recipe;
    recipe.width = 200;
    recipe.height = 100;
    recipe.sample = [](int x, int, int component) -> std::uint8_t {
        const bool left = x < 100;
        return component == 0 ? (left ? 255 : 0) : component == 2 ? (left ? 0 : 255) : 0;
    };
    const std::string photo = photos_.write("camera.JPG", textOf(withExifOrientation(makeJpeg(recipe), 6)));

    const AddedWordPicture added = add(photo, "libro");
    EXPECT_EQ(added.name, "li-bro.jpg");
    const QImage picture = expectWordPicture(added.path);
    EXPECT_TRUE(near(picture.pixel(200, 20), kRed));
    EXPECT_TRUE(near(picture.pixel(200, 380), kBlue));
    EXPECT_TRUE(near(picture.pixel(20, 200), 0xFFFFFFFF)); // tall now: padded at the sides
    EXPECT_TRUE(near(picture.pixel(380, 200), 0xFFFFFFFF));
}

TEST_F(AddWordPicture, MakesTransparentPartsWhite)
{
    QImage drawing(50, 50, QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x)
            drawing.setPixel(x, y, kBlue);
    const QImage picture = expectWordPicture(add(savePhoto(drawing, "drawing.png", "png"), "pasta").path);
    EXPECT_TRUE(near(picture.pixel(40, 40), 0xFFFFFFFF));
    EXPECT_TRUE(near(picture.pixel(200, 200), kBlue));
}

TEST_F(AddWordPicture, RefusesBadInputsWithoutWritingAnything)
{
    const std::string photo = savePhoto(twoColours(40, 40), "good.png", "png");
    const std::string notAPicture = photos_.write("letter.png", "Dear teacher");
    const std::string empty = photos_.write("empty.jpg", "");
    const std::string folder = photos_.makeFolder("folder.png");
    // Each refusal has its code, for a message in the teacher's language.
    const struct {
        std::string photo;
        std::string word;
        const char* message;
        FailureCode code;
    } cases[] = {
        {photos_.path() + "missing.png", "gatto", "no such file", FailureCode::PhotoMissing},
        {notAPicture, "gatto", "Cannot read the picture", FailureCode::PhotoUnknownFormat},
        {empty, "gatto", "Cannot read the picture", FailureCode::PhotoUnknownFormat},
        {folder, "gatto", "not a file", FailureCode::PhotoNotAFile},
        {photo, "", "empty", FailureCode::WordEmpty},
        {photo, "ga/tto", "\"/\"", FailureCode::WordCharacter},
        {photo, "gat\nto", "control", FailureCode::WordCharacter},
        {photo, ".", "\".\"", FailureCode::WordCharacter},
        {photo, "..", "\".\"", FailureCode::WordCharacter},
        {photo, "gatto.jpg", "could not complete", FailureCode::WordRowIncomplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photo + " " + c.word);
        try {
            add(c.photo, c.word);
            ADD_FAILURE() << "added";
        } catch (const Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_EQ(error.code(), c.code) << error.what();
        }
        EXPECT_FALSE(QDir(QString::fromStdString(data_.path() + "quendo")).exists());
    }
}

TEST_F(AddWordPicture, KeepsAnExistingPictureUnlessToldToReplaceIt)
{
    const std::string photo = savePhoto(twoColours(40, 40), "good.png", "png");
    data_.write("quendo/immagini/gat-to.jpg", "the old cat");

    EXPECT_THROW(add(photo, "gatto"), EFileExists);
    EXPECT_EQ(readFile(personal() + "/gat-to.jpg"), "the old cat");
    EXPECT_THROW(add(photos_.path() + "missing.png", "gatto", ExistingFile::Replace), Exception);
    EXPECT_EQ(readFile(personal() + "/gat-to.jpg"), "the old cat");

    add(photo, "gatto", ExistingFile::Replace);
    expectWordPicture(personal() + "/gat-to.jpg");
    EXPECT_EQ(namesIn(personal()), std::vector<std::string>{"gat-to.jpg"}); // no temporary file left
}

// Every photo the game would show is taken, up to 64 megapixels, however
// low the image readers' allocation limit was (Qt's own is 128 MiB, less
// than an 8000 x 6000 photo takes). Plain colour keeps the files small.
TEST_F(AddWordPicture, TakesPhotosUpToTheGamesSizeBound)
{
    // The limit is the process's: put back whatever the tests before set.
    struct QtsDefaultLimit {
        int before = QImageReader::allocationLimit();
        QtsDefaultLimit() { QImageReader::setAllocationLimit(128); }
        ~QtsDefaultLimit() { QImageReader::setAllocationLimit(before); }
    } limit;
    for (const QSize size : {QSize(8000, 6000), QSize(6000, 6000), QSize(8160, 6120)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        QImage red(size, QImage::Format_RGB32);
        red.fill(kRed);
        const std::string photo = photos_.path() + "enorme.jpg";
        ASSERT_TRUE(red.save(QString::fromStdString(photo), "JPEG", 50));
        red = QImage();
        const AddedWordPicture added = add(photo, "enorme", ExistingFile::Replace);
        const QImage picture = expectWordPicture(added.path);
        EXPECT_TRUE(near(picture.pixel(200, 200), kRed));
    }
}

// One pixel more than the bound is refused before anything is decoded,
// with the size for the teacher.
TEST_F(AddWordPicture, RefusesAPhotoOverTheSizeBound)
{
    JpegRecipe recipe;
    const std::string photo = photos_.write("enorme.jpg", textOf(withDeclaredSize(makeJpeg(recipe), 8000, 8001)));
    try {
        add(photo, "enorme");
        ADD_FAILURE() << "added";
    } catch (const Exception& error) {
        EXPECT_EQ(error.code(), FailureCode::PhotoTooLarge);
        EXPECT_EQ(error.details(), (std::vector<std::string>{photo, "8000", "8001"}));
    }
    EXPECT_FALSE(QDir(QString::fromStdString(personal())).exists());
}

// A word is kept once in a folder: under another split, or in other
// capitals, it is refused with the name it has; replacing it replaces that
// name, and the word keeps its recorded voice.
TEST_F(AddWordPicture, AWordSavedUnderAnotherSplitIsReplacedOnlyWhenAsked)
{
    const std::string photo = savePhoto(twoColours(40, 40), "good.png", "png");
    data_.write("quendo/immagini/pau-ra.jpg", "the old picture");
    data_.write("quendo/immagini/pau-ra.wav", "the voice");
    data_.write("quendo/immagini/Pa-URA.JPG", "another old picture");
    data_.write("quendo/immagini/paura.jpg", "a name the game leaves out");
    data_.write("quendo/immagini/pa-ure.jpg", "another word");

    try {
        add(photo, "pa-ura");
        ADD_FAILURE() << "added";
    } catch (const EWordSavedOtherwise& error) {
        EXPECT_EQ(error.code(), FailureCode::WordSavedOtherwise);
        EXPECT_EQ(error.details(), (std::vector<std::string>{"pa-ura.jpg", "Pa-URA.JPG", "pau-ra.jpg"}));
    }
    EXPECT_EQ(namesIn(personal()),
              (std::vector<std::string>{"Pa-URA.JPG", "pa-ure.jpg", "pau-ra.jpg", "pau-ra.wav", "paura.jpg"}));

    const AddedWordPicture added = add(photo, "pa-ura", ExistingFile::Replace);
    EXPECT_EQ(added.replaced, (std::vector<std::string>{"Pa-URA.JPG", "pau-ra.jpg"}));
    expectWordPicture(personal() + "/pa-ura.jpg");
    EXPECT_EQ(readFile(personal() + "/pa-ura.wav"), "the voice");
    EXPECT_EQ(namesIn(personal()), (std::vector<std::string>{"pa-ura.jpg", "pa-ura.wav", "pa-ure.jpg", "paura.jpg"}));
}

// The file appears whole or not at all, and a failed write leaves nothing.
TEST(WholeFileWriter, WritesWholeOrLeavesNothing)
{
    TempFolder folder;
    const Bytes bytes = bytesOf("picture bytes");
    writeWholeFile(folder.path() + "a.jpg", bytes, ExistingFile::Refuse);
    EXPECT_EQ(readFile(folder.path() + "a.jpg"), "picture bytes");
    EXPECT_THROW(writeWholeFile(folder.path() + "a.jpg", bytesOf("other"), ExistingFile::Refuse), EFileExists);
    writeWholeFile(folder.path() + "a.jpg", bytesOf("other"), ExistingFile::Replace);
    EXPECT_EQ(readFile(folder.path() + "a.jpg"), "other");

    folder.makeFolder("b.jpg");
    EXPECT_THROW(writeWholeFile(folder.path() + "b.jpg", bytes, ExistingFile::Replace), Exception);
    EXPECT_THROW(writeWholeFile(folder.path() + "missing/c.jpg", bytes, ExistingFile::Replace), Exception);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}
