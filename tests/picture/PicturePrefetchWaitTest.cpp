// SPDX-License-Identifier: GPL-3.0-or-later
// A load on the GUI thread never waits long for the decodes in advance: a
// worker's decode, however slow, is waited for at most runningDecodeWait,
// and a file a worker has not read and made room for yet is not waited for
// at all. The reads and decodes are held by the test, so nothing is timed.

#include "HeldWork.h"
#include "JpegMaker.h"
#include "TestFiles.h"
#include "picture/PictureImage.h"
#include "picture/PicturePrefetch.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

std::string jpegText(std::uint8_t red)
{
    JpegRecipe recipe;
    recipe.width = 60;
    recipe.height = 40;
    recipe.sample = [red](int x, int y, int c) {
        return static_cast<std::uint8_t>(c == 0 ? red : (x * 7 + y * 3 + c * 50) % 256);
    };
    return textOf(makeJpeg(recipe));
}

QByteArray contentOf(const std::string& path)
{
    return QByteArray::fromStdString(readFile(path));
}

class PrefetchWait : public testing::Test {
protected:
    TempFolder folder;
    PicturePrefetch prefetch;
    HeldWork held; // let go before the prefetch waits for its workers
};

} // namespace

// The load gives up on the held decode and decodes for itself; the worker's
// decode is stopped rather than left to finish, and the load's picture is
// the one kept for the next visit.
TEST_F(PrefetchWait, LoadStopsWaitingForARunningDecode)
{
    const std::string path = folder.write("foto.jpg", jpegText(200));
    const QByteArray bytes = contentOf(path);
    prefetch.setDecode(held.decode());
    prefetch.start({path});
    held.waitUntilHeld();

    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(prefetch.take(path, bytes, {}).has_value());
    EXPECT_GE(std::chrono::steady_clock::now() - asked, PicturePrefetch::runningDecodeWait);
    EXPECT_FALSE(held.outwaited());
    ASSERT_TRUE(prefetch.waitForDone());
    EXPECT_EQ(held.stopped(), 1);
    EXPECT_FALSE(held.outwaited());

    const QImage own = decodePicture(bytes, {});
    prefetch.keep({path, bytes, own}, {});
    EXPECT_EQ(prefetch.find(path, bytes, {})->picture.cacheKey(), own.cacheKey());
}

// A file on a slow share is not decoding while its worker reads it: the
// load takes it over without waiting even the bound, and the worker, once it
// has read it, leaves it.
TEST_F(PrefetchWait, FileBeingReadIsTakenOverAtOnce)
{
    const std::string path = folder.write("foto.jpg", jpegText(200));
    prefetch.setRead(held.read());
    prefetch.start({path});
    held.waitUntilHeld();

    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(prefetch.take(path, contentOf(path), {}).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, PicturePrefetch::runningDecodeWait);
    EXPECT_FALSE(held.outwaited());
    held.release();
    ASSERT_TRUE(prefetch.waitForDone());
    EXPECT_FALSE(prefetch.find(path, contentOf(path), {}).has_value());
}
