// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures decoded in advance: used only when the file is still the same, a
// failure kept for the load that meets it, a new batch or the end of the
// prefetch dropping what was not done, and a board that answers while the
// decodes in advance are slow.

#include "BoardFixture.h"
#include "HeldWork.h"
#include "JpegMaker.h"
#include "TestFiles.h"
#include "core/Exceptions.h"
#include "app/JPEGImage.h"
#include "app/Panel.h"
#include "picture/PicturePrefetch.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::string jpegText(int width, int height, std::uint8_t red = 200)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.sample = [red](int x, int y, int c) {
        return static_cast<std::uint8_t>(c == 0 ? red : (x * 7 + y * 3 + c * 50) % 256);
    };
    return textOf(makeJpeg(recipe));
}

QByteArray contentOf(const std::string& path)
{
    return QByteArray::fromStdString(readFile(path));
}

// The message of the exception a fresh control throws for path.
template <typename Failure> std::string failureOf(TJPEGImage& image, const std::string& path)
{
    try {
        image.setFileName(path);
    } catch (const Failure& error) {
        return error.what();
    }
    return "no exception";
}

class Prefetch : public testing::Test {
protected:
    QImage freshDecode(const std::string& path)
    {
        TJPEGImage fresh;
        fresh.setFileName(path);
        return fresh.picture();
    }

    TempFolder folder;
    PicturePrefetch prefetch;
    TJPEGImage image;
};

} // namespace

TEST_F(Prefetch, ReadyPictureIsShownWhileTheFileIsUnchanged)
{
    const std::string first = folder.write("uno.jpg", jpegText(60, 40));
    const std::string second = folder.write("due.jpg", jpegText(30, 70, 20));
    prefetch.start({first, second, first});
    ASSERT_TRUE(prefetch.waitForDone());

    const std::optional<PrefetchedPicture> ready = prefetch.find(first, contentOf(first), {});
    ASSERT_TRUE(ready.has_value());
    EXPECT_EQ(ready->picture, freshDecode(first));

    image.setPrefetch(&prefetch);
    image.setFileName(first);
    EXPECT_EQ(image.picture().cacheKey(), ready->picture.cacheKey()); // taken, not decoded again
    image.setFileName(second);
    EXPECT_EQ(image.picture(), freshDecode(second));
    EXPECT_EQ(image.jpegBuffer(), contentOf(second));

    // Other settings want another decode.
    DecodeSettings gray;
    gray.grayScale = true;
    EXPECT_FALSE(prefetch.find(first, contentOf(first), gray).has_value());
}

// The picture on show when a deal begins is kept when it is one of the new
// words', and only then.
TEST_F(Prefetch, PictureOnShowIsKeptWithoutADecode)
{
    const std::string shown = folder.write("uno.jpg", jpegText(60, 40));
    const std::string other = folder.write("due.jpg", jpegText(60, 40, 30));
    image.setFileName(shown);
    const ReadyPicture onShow{shown, image.jpegBuffer(), image.picture()};
    prefetch.start({shown}, {}, onShow);
    ASSERT_TRUE(prefetch.waitForDone());
    EXPECT_EQ(prefetch.find(shown, contentOf(shown), {})->picture.cacheKey(), image.picture().cacheKey());

    prefetch.start({other}, {}, onShow);
    ASSERT_TRUE(prefetch.waitForDone());
    EXPECT_FALSE(prefetch.find(shown, contentOf(shown), {}).has_value());
    EXPECT_TRUE(prefetch.find(other, contentOf(other), {}).has_value());
}

TEST_F(Prefetch, ChangedFileIsDecodedAgain)
{
    const std::string path = folder.write("parola.jpg", jpegText(60, 40));
    prefetch.start({path});
    ASSERT_TRUE(prefetch.waitForDone());
    const QImage decodedInAdvance = prefetch.find(path, contentOf(path), {})->picture;

    folder.write("parola.jpg", jpegText(60, 40, 30));
    EXPECT_FALSE(prefetch.find(path, contentOf(path), {}).has_value());
    image.setPrefetch(&prefetch);
    image.setFileName(path);
    EXPECT_NE(image.picture(), decodedInAdvance);
    EXPECT_EQ(image.picture(), freshDecode(path));
}

// The pointer may come onto rows before their pictures are decoded in
// advance: a load waits for a decode already running, or decodes the file
// itself when that takes too long, and takes over one still queued, handing
// its picture back. Either way the picture the load shows is the one the
// prefetch keeps.
TEST_F(Prefetch, LoadsDuringTheAdvanceDecodingDecodeNothingTwice)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i)
        paths.push_back(folder.write("grande" + std::to_string(i) + ".jpg", jpegText(1600, 1200, 50 * i)));
    prefetch.start(paths);
    image.setPrefetch(&prefetch);
    std::vector<QImage> shown;
    for (const std::string& path : paths) {
        image.setFileName(path);
        shown.push_back(image.picture());
    }
    ASSERT_TRUE(prefetch.waitForDone());

    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(shown[i], freshDecode(paths[i]));
        const std::optional<PrefetchedPicture> kept = prefetch.find(paths[i], contentOf(paths[i]), {});
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->picture.constBits(), shown[i].constBits());
    }
}

// Nothing is reported while the pictures are decoded in advance; the load
// throws what a fresh control throws, and the previous picture stays.
TEST_F(Prefetch, FailureIsReportedOnlyAtTheLoad)
{
    const std::string good = jpegText(50, 50);
    const std::string shortened = folder.write("corto.jpg", good.substr(0, good.size() / 2));
    const std::string notJpeg = folder.write("gif.jpg", "GIF89a");
    const std::string missing = folder.path() + "nessuna.jpg";
    const std::string previous = folder.write("buona.jpg", good);
    prefetch.start({shortened, notJpeg, missing, previous});
    ASSERT_TRUE(prefetch.waitForDone());
    EXPECT_EQ(prefetch.find(shortened, contentOf(shortened), {})->failure, "Premature end of JPEG file");

    image.setPrefetch(&prefetch);
    image.setFileName(previous);
    const QImage shown = image.picture();
    for (const std::string& path : {shortened, notJpeg}) {
        SCOPED_TRACE(path);
        TJPEGImage fresh;
        EXPECT_EQ(failureOf<EJPEGException>(image, path), failureOf<EJPEGException>(fresh, path));
        EXPECT_EQ(image.jpegBuffer(), contentOf(path));
        EXPECT_EQ(image.picture(), shown);
    }
    EXPECT_EQ(failureOf<EFOpenError>(image, missing), "Cannot open file " + missing);
}

// A new batch forgets the previous one: its results, and what was still
// queued or running for it, which never shows up afterwards.
TEST_F(Prefetch, NewBatchDiscardsThePreviousOne)
{
    std::vector<std::string> large;
    for (int i = 0; i < 6; ++i)
        large.push_back(folder.write("grande" + std::to_string(i) + ".jpg", jpegText(1200, 900, 40 * i)));
    const std::string small = folder.write("piccola.jpg", jpegText(20, 20));

    prefetch.start({small});
    ASSERT_TRUE(prefetch.waitForDone());
    prefetch.start(large);
    EXPECT_FALSE(prefetch.find(small, contentOf(small), {}).has_value());
    prefetch.start({small});
    ASSERT_TRUE(prefetch.waitForDone());
    for (const std::string& path : large)
        EXPECT_FALSE(prefetch.find(path, contentOf(path), {}).has_value()) << path;
    EXPECT_TRUE(prefetch.find(small, contentOf(small), {}).has_value());

    prefetch.cancel();
    EXPECT_FALSE(prefetch.find(small, contentOf(small), {}).has_value());
}

// The end of the program while decodes run: nothing is left touching freed
// memory (the sanitizer build checks), and a control that outlives the
// prefetch decodes for itself.
TEST_F(Prefetch, DestroyedWithWorkPending)
{
    std::vector<std::string> large;
    for (int i = 0; i < 4; ++i)
        large.push_back(folder.write("grande" + std::to_string(i) + ".jpg", jpegText(1500, 1000, 50 * i)));
    auto early = std::make_unique<PicturePrefetch>();
    image.setPrefetch(early.get());
    early->start(large);
    early.reset();

    image.setFileName(large[0]);
    EXPECT_EQ(image.picture(), freshDecode(large[0]));
}

// A deal of large photos must not hold them all at once: what a batch keeps,
// with the decodes it runs, stays within its budget, and a picture beyond it
// is decoded at the load, the same picture as ever.
TEST_F(Prefetch, PicturesBeyondTheBudgetAreLeftToTheLoad)
{
    std::vector<std::string> paths;
    std::size_t allThree = 0;
    for (int i = 0; i < 3; ++i) {
        paths.push_back(folder.write("foto" + std::to_string(i) + ".jpg", jpegText(60, 40, 60 * i)));
        allThree += contentOf(paths.back()).size() + freshDecode(paths.back()).sizeInBytes();
    }
    const std::size_t decoding = 60 * 40 * 3;    // the quantizer's pixels between its passes
    prefetch.setBudget(allThree + decoding - 1); // any two fit, with the third's decoding, not the three
    prefetch.start(paths);
    ASSERT_TRUE(prefetch.waitForDone());

    const auto kept = std::count_if(paths.begin(), paths.end(), [&](const std::string& path) {
        return prefetch.find(path, contentOf(path), {}).has_value();
    });
    EXPECT_EQ(kept, 2);
    image.setPrefetch(&prefetch);
    for (const std::string& path : paths) {
        image.setFileName(path);
        EXPECT_EQ(image.picture(), freshDecode(path)) << path;
    }
}

// libjpeg holds a whole photo's pixels while it quantizes them, three times
// what the result keeps: a decode waits for room that running decodes hold,
// and a picture whose decoding alone goes beyond the budget is not started.
TEST_F(Prefetch, TheBudgetCountsTheDecodesRunning)
{
    const std::string jpeg = jpegText(60, 40);
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i)
        paths.push_back(folder.write("foto" + std::to_string(i) + ".jpg", jpeg));
    const std::size_t oneKept = jpeg.size() + freshDecode(paths[0]).sizeInBytes();
    const std::size_t decoding = 60 * 40 * 3;
    const struct {
        std::size_t budget;
        long kept;
    } cases[] = {
        {oneKept + decoding - 1, 0},
        {oneKept + decoding, 1},
        {3 * oneKept + decoding - 1, 2},
        {3 * oneKept + decoding, 3}, // the three in turn, though two could not decode at once
    };
    for (const auto& c : cases) {
        prefetch.setBudget(c.budget);
        prefetch.start(paths);
        ASSERT_TRUE(prefetch.waitForDone());
        const auto kept = std::count_if(paths.begin(), paths.end(), [&](const std::string& path) {
            return prefetch.find(path, contentOf(path), {}).has_value();
        });
        EXPECT_EQ(kept, c.kept) << "budget " << c.budget;
    }
}

// A deal whose decodes in advance take as long as they like (large photos on
// a slow share, a machine too busy for the low-priority workers): every
// hover shows its row's picture and a drop counts, while no held decode is
// ever let go.
class SlowAdvanceDecoding : public BoardFixture {};

TEST_F(SlowAdvanceDecoding, BoardAnswersWhileTheDecodesAreHeld)
{
    const std::vector<std::string> words = {"ca-sa.jpg", "lu-na.jpg", "ma-re.jpg", "pa-ne.jpg"};
    addPictures(words);
    openWindow();
    HeldWork held;
    window_->picturePrefetch()->setDecode(held.decode());
    deal({"ca-sa.jpg", "lu-na.jpg", "ma-re.jpg", "pa-ne.jpg", "ca-sa.jpg", "lu-na.jpg", "ma-re.jpg", "pa-ne.jpg",
          "ca-sa.jpg", "lu-na.jpg"});
    held.waitUntilHeld();

    for (int row = 1; row <= 4; ++row) {
        hover(restPanel(row));
        EXPECT_EQ(pictureShown(), words[row - 1]);
        EXPECT_TRUE(window_->picture()->showsDecodedBuffer());
    }
    drag(tile(1), slot(1));
    EXPECT_EQ(caption(kScorePanel), "1");
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(held.outwaited());
}
