// SPDX-License-Identifier: GPL-3.0-or-later
// A load on the GUI thread never waits long for the decodes in advance: a
// worker's decode, however slow, is waited for at most runningDecodeWait,
// and a file a worker has not read and made room for yet is not waited for
// at all. The decodes are held by the test, so nothing here is timed.

#include "HeldDecode.h"
#include "JpegMaker.h"
#include "TestFiles.h"
#include "picture/PictureImage.h"
#include "picture/PicturePrefetch.h"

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
    HeldDecode held;
    PicturePrefetch prefetch;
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

    EXPECT_FALSE(prefetch.take(path, bytes, {}).has_value());
    EXPECT_FALSE(held.outwaited());
    ASSERT_TRUE(prefetch.waitForDone());
    EXPECT_EQ(held.stopped(), 1);
    EXPECT_FALSE(held.outwaited());

    const QImage own = decodePicture(bytes, {});
    prefetch.keep({path, bytes, own}, {});
    EXPECT_EQ(prefetch.find(path, bytes, {})->picture.cacheKey(), own.cacheKey());
}

// Photos larger than the budget allows at once queue for memory: the one
// waiting is still the load's to take, at once, and never decoded in
// advance; the one decoding goes on and is kept.
TEST_F(PrefetchWait, FileWaitingForMemoryIsTakenOverAtOnce)
{
    const std::string first = folder.write("uno.jpg", jpegText(200));
    const std::string second = folder.write("due.jpg", jpegText(20));
    const std::size_t oneDecoding = contentOf(first).size() + 60 * 40 + 60 * 40 * 3;
    prefetch.setBudget(2 * oneDecoding - 1);
    prefetch.setDecode(held.decode());
    prefetch.start({first, second});
    held.waitUntilHeld();
    const bool firstHeld = held.held(contentOf(first));
    const std::string& decoding = firstHeld ? first : second;
    const std::string& waiting = firstHeld ? second : first;

    EXPECT_FALSE(prefetch.take(waiting, contentOf(waiting), {}).has_value());
    EXPECT_FALSE(held.outwaited());
    held.release();
    ASSERT_TRUE(prefetch.waitForDone());
    EXPECT_EQ(held.decodes(), 1);
    EXPECT_FALSE(prefetch.find(waiting, contentOf(waiting), {}).has_value());
    EXPECT_TRUE(prefetch.find(decoding, contentOf(decoding), {}).has_value());
}
