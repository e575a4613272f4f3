// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PicturePrefetch.h"

#include "core/Exceptions.h"
#include "picture/FileBytes.h"
#include "picture/JpegFrameSize.h"
#include "picture/PictureImage.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/resource.h>

// What one start() asked for. Each worker holds it while it runs, so a batch
// that was replaced lives on only until its last running decode stops.
struct PicturePrefetch::Batch {
    Batch(const DecodeSettings& decodeSettings, std::size_t budgetBytes)
        : settings(decodeSettings), budget(budgetBytes)
    {
    }

    // Sets room aside for a result before decoding it; false when it would
    // go beyond the budget.
    bool reserve(std::size_t bytes)
    {
        const std::lock_guard lock(mutex);
        if (bytes > budget - reserved)
            return false;
        reserved += bytes;
        return true;
    }

    // Keeps the result in place of the room set aside for it, when it still
    // fits: the room was an estimate made from the file's frame header.
    void keep(const std::string& path, PrefetchedPicture result, std::size_t reservedBytes)
    {
        const std::size_t size = static_cast<std::size_t>(result.bytes.size() + result.picture.sizeInBytes());
        const std::lock_guard lock(mutex);
        reserved -= reservedBytes;
        if (cancelled.load() || size > budget - reserved)
            return;
        reserved += size;
        results.insert_or_assign(path, std::move(result));
    }

    void release(std::size_t reservedBytes)
    {
        const std::lock_guard lock(mutex);
        reserved -= reservedBytes;
    }

    const DecodeSettings settings;
    const std::size_t budget;
    std::atomic<bool> cancelled = false;
    mutable std::mutex mutex;
    std::map<std::string, PrefetchedPicture> results;  // guarded by mutex
    std::size_t reserved = 0;                          // guarded by mutex
};

namespace {

// QThread's priorities change nothing for ordinary Linux threads; the
// thread's nice value does (it is per thread there). The GUI thread keeps
// the upper hand over the decodes.
constexpr int backgroundNiceness = 10;

void runInBackground()
{
    thread_local const bool lowered = [] {
        return setpriority(PRIO_PROCESS, 0, backgroundNiceness) == 0;
    }();
    (void)lowered;
}

// What the result of decoding jpeg will hold, as the frame header tells;
// a header that cannot be read counts the file alone, and the result is
// measured again when it is kept.
std::size_t expectedBytes(const QByteArray& jpeg, const DecodeSettings& settings)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
    const std::optional<JpegFrameSize> frame = readJpegFrameSize({bytes, static_cast<std::size_t>(jpeg.size())});
    const std::uint64_t pixels =
        frame ? std::min(std::uint64_t{frame->width} * frame->height, maxPicturePixels) : 0;
    // 8-bit indexed, or 32-bit for true colour.
    const std::uint64_t bytesPerPixel = settings.numOfColors == TNumOfColors::TrueColor && !settings.grayScale ? 4 : 1;
    return static_cast<std::size_t>(jpeg.size()) + static_cast<std::size_t>(pixels * bytesPerPixel);
}

// A file that cannot be read, or a decode that runs out of memory or is
// cancelled, leaves no result: the load then reads and decodes for itself
// and meets the same failure there. So does a picture beyond the budget.
void decodeInAdvance(PicturePrefetch::Batch& batch, const std::string& path)
{
    runInBackground();
    if (batch.cancelled.load())
        return;
    PrefetchedPicture result;
    std::size_t reserved = 0;
    try {
        result.bytes = readWholeFile(path);
        if (result.bytes.isEmpty())
            return;
        reserved = expectedBytes(result.bytes, batch.settings);
        if (!batch.reserve(reserved))
            return;
        ProgressOptions progress;
        progress.cancel = &batch.cancelled;
        result.picture = decodePicture(result.bytes, batch.settings, progress);
    } catch (const EJPEGException& error) {
        result.failure = error.what();
    } catch (...) {
        batch.release(reserved);
        return;
    }
    batch.keep(path, std::move(result), reserved);
}

} // namespace

PicturePrefetch::PicturePrefetch(QObject* parent)
    : QObject(parent), batch_(std::make_shared<Batch>(DecodeSettings{}, defaultBudgetBytes))
{
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    pool_.setThreadPriority(QThread::LowestPriority);
}

PicturePrefetch::~PicturePrefetch()
{
    pool_.clear();
    batch_->cancelled.store(true);
}

void PicturePrefetch::start(const std::vector<std::string>& paths, const DecodeSettings& settings,
                            const std::optional<ReadyPicture>& ready)
{
    pool_.clear();
    batch_->cancelled.store(true);
    batch_ = std::make_shared<Batch>(settings, budget_);
    std::set<std::string> started;
    if (ready && !ready->picture.isNull()) {
        batch_->keep(ready->path, {ready->bytes, ready->picture, {}}, 0);
        started.insert(ready->path);
    }
    for (const std::string& path : paths) {
        if (!started.insert(path).second)
            continue;
        pool_.start([batch = batch_, path] { decodeInAdvance(*batch, path); });
    }
}

std::optional<PrefetchedPicture> PicturePrefetch::find(const std::string& path, const QByteArray& bytes,
                                                       const DecodeSettings& settings) const
{
    if (!(settings == batch_->settings))
        return std::nullopt;
    const std::lock_guard lock(batch_->mutex);
    const auto found = batch_->results.find(path);
    if (found == batch_->results.end() || found->second.bytes != bytes)
        return std::nullopt;
    return found->second;
}

bool PicturePrefetch::waitForDone(int msecs)
{
    return pool_.waitForDone(msecs);
}
