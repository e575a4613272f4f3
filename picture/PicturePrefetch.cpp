// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PicturePrefetch.h"

#include "core/Exceptions.h"
#include "core/Platform.h"
#include "core/RegularFile.h"
#include "picture/JpegFrameSize.h"
#include "picture/PictureImage.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>

// The memory one decode in advance needs: what its result keeps, and while
// it runs what libjpeg holds besides.
struct DecodeRoom {
    std::size_t kept = 0;
    std::size_t working = 0;
    std::size_t whole() const { return kept + working; }
};

// What one start() asked for. Each worker holds it while it runs, so a batch
// that was replaced lives on only until its last running decode stops.
struct PicturePrefetch::Batch {
    // Where each file of the batch stands. A load takes a queued file over,
    // which then counts as done here.
    enum class Stage {
        queued,
        decoding,
        done
    };

    Batch(const DecodeSettings& decodeSettings, std::size_t budgetBytes) : settings(decodeSettings), budget(budgetBytes)
    {
    }

    void enqueue(const std::string& path)
    {
        const std::lock_guard lock(mutex);
        stages.emplace(path, Stage::queued);
    }

    // A worker's claim on a queued file; false when a load took it over or
    // the batch is over.
    bool claim(const std::string& path)
    {
        const std::lock_guard lock(mutex);
        const auto stage = stages.find(path);
        if (cancelled.load() || stage == stages.end() || stage->second != Stage::queued)
            return false;
        stage->second = Stage::decoding;
        return true;
    }

    // Sets room aside for a decode before it starts. When the room is taken
    // by decodes still running, waits for them; false, leaving the picture
    // to the load, when it would not fit even then, or the batch is over.
    bool reserve(const DecodeRoom& room)
    {
        std::unique_lock lock(mutex);
        for (;;) {
            if (cancelled.load())
                return false;
            if (room.whole() <= budget - reserved) {
                reserved += room.whole();
                ++running;
                return true;
            }
            if (running == 0 || room.whole() > budget - keptBytes)
                return false;
            changed.wait(lock);
        }
    }

    // Ends a claimed file: gives back its room, when it had some, and keeps
    // its result, when given, in what it really takes: the room was an
    // estimate made from the file's frame header.
    void finish(const std::string& path, const DecodeRoom* room, std::optional<PrefetchedPicture> result)
    {
        const std::lock_guard lock(mutex);
        if (room != nullptr) {
            reserved -= room->whole();
            --running;
        }
        stages[path] = Stage::done;
        if (result && !cancelled.load())
            keepLocked(path, std::move(*result));
        changed.notify_all();
    }

    // A result decoded elsewhere for a file of the batch, within the budget.
    void keep(const std::string& path, PrefetchedPicture result)
    {
        const std::lock_guard lock(mutex);
        if (stages.count(path) == 1 && !cancelled.load())
            keepLocked(path, std::move(result));
    }

    // The result for path once it is not being decoded; a queued file is
    // taken over by the caller.
    std::optional<PrefetchedPicture> take(const std::string& path)
    {
        std::unique_lock lock(mutex);
        for (;;) {
            const auto stage = stages.find(path);
            if (stage == stages.end() || cancelled.load())
                return std::nullopt;
            if (stage->second == Stage::queued)
                stage->second = Stage::done;
            if (stage->second == Stage::done)
                break;
            changed.wait(lock);
        }
        return findLocked(path);
    }

    std::optional<PrefetchedPicture> find(const std::string& path) const
    {
        const std::lock_guard lock(mutex);
        return findLocked(path);
    }

    // Ends the batch: running decodes stop at their next row, waiting ones
    // give up.
    void cancel()
    {
        const std::lock_guard lock(mutex);
        cancelled.store(true);
        changed.notify_all();
    }

    const DecodeSettings settings;
    const std::size_t budget;
    std::atomic<bool> cancelled = false; // read by the decodes at every row

private:
    static std::size_t sizeOf(const PrefetchedPicture& result)
    {
        return static_cast<std::size_t>(result.bytes.size() + result.picture.sizeInBytes());
    }

    std::optional<PrefetchedPicture> findLocked(const std::string& path) const
    {
        const auto found = results.find(path);
        if (found == results.end())
            return std::nullopt;
        return found->second;
    }

    // A later result for a file replaces the earlier one.
    void keepLocked(const std::string& path, PrefetchedPicture result)
    {
        if (const auto earlier = results.find(path); earlier != results.end()) {
            reserved -= sizeOf(earlier->second);
            keptBytes -= sizeOf(earlier->second);
            results.erase(earlier);
        }
        const std::size_t size = sizeOf(result);
        if (size > budget - reserved)
            return;
        reserved += size;
        keptBytes += size;
        results.emplace(path, std::move(result));
    }

    mutable std::mutex mutex;
    std::condition_variable changed;                  // a file done, room given back, the batch over
    std::map<std::string, Stage> stages;              // guarded by mutex
    std::map<std::string, PrefetchedPicture> results; // guarded by mutex
    std::size_t reserved = 0;                         // kept results and running decodes; guarded by mutex
    std::size_t keptBytes = 0;                        // kept results alone; guarded by mutex
    int running = 0;                                  // guarded by mutex
};

namespace {

// QThread's priorities change nothing for ordinary Linux threads; the
// thread's nice value does. The GUI thread keeps the upper hand over the
// decodes.
void runInBackground()
{
    thread_local const bool lowered = [] {
        lowerCurrentThreadPriority();
        return true;
    }();
    (void)lowered;
}

// What decoding jpeg will take, as its frame header tells: the result, 8-bit
// indexed or 32-bit for true colour, with the file; while it runs, the
// decoded pixels the two-pass colour quantizer holds between its passes, and
// a progressive file's coefficients (two bytes each, at most one a sample).
// A header that cannot be read counts the file alone, and the result is
// measured again when it is kept.
DecodeRoom roomFor(const QByteArray& jpeg, const DecodeSettings& settings)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
    const std::optional<JpegFrameSize> frame = readJpegFrameSize({bytes, static_cast<std::size_t>(jpeg.size())});
    const std::uint64_t pixels = frame ? std::min(std::uint64_t{frame->width} * frame->height, maxPicturePixels) : 0;
    const bool trueColour = settings.numOfColors == TNumOfColors::TrueColor && !settings.grayScale;
    const bool twoPass = !trueColour && !settings.grayScale && !settings.onePass && !settings.fastProcessing;
    const std::uint64_t components = frame ? std::min<std::uint64_t>(frame->components, 4) : 0;
    DecodeRoom room;
    room.kept = static_cast<std::size_t>(jpeg.size()) + static_cast<std::size_t>(pixels * (trueColour ? 4 : 1));
    const std::uint64_t quantizerBytes = twoPass ? 3 : 0;
    const std::uint64_t coefficientBytes = frame && frame->progressive ? 2 * components : 0;
    room.working = static_cast<std::size_t>(pixels * (quantizerBytes + coefficientBytes));
    return room;
}

// A file that cannot be read, or a decode that runs out of memory or is
// cancelled, leaves no result: the load then reads and decodes for itself
// and meets the same failure there. So does a picture beyond the budget.
void decodeInAdvance(PicturePrefetch::Batch& batch, const std::string& path)
{
    runInBackground();
    if (!batch.claim(path))
        return;
    PrefetchedPicture result;
    try {
        result.bytes = readWholeFile(path);
    } catch (...) {
        batch.finish(path, nullptr, std::nullopt);
        return;
    }
    const DecodeRoom room = roomFor(result.bytes, batch.settings);
    if (result.bytes.isEmpty() || !batch.reserve(room)) {
        batch.finish(path, nullptr, std::nullopt);
        return;
    }
    try {
        ProgressOptions progress;
        progress.cancel = &batch.cancelled;
        result.picture = decodePicture(result.bytes, batch.settings, progress);
    } catch (const EJPEGException& error) {
        result.failure = error.what();
    } catch (...) {
        batch.finish(path, &room, std::nullopt);
        return;
    }
    batch.finish(path, &room, std::move(result));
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
    batch_->cancel();
}

void PicturePrefetch::start(const std::vector<std::string>& paths, const DecodeSettings& settings,
                            const std::optional<ReadyPicture>& ready)
{
    pool_.clear();
    batch_->cancel();
    batch_ = std::make_shared<Batch>(settings, budget_);
    std::set<std::string> started;
    if (ready && !ready->picture.isNull() && std::find(paths.begin(), paths.end(), ready->path) != paths.end()) {
        batch_->enqueue(ready->path);
        batch_->finish(ready->path, nullptr, PrefetchedPicture{ready->bytes, ready->picture, {}});
        started.insert(ready->path);
    }
    for (const std::string& path : paths) {
        if (!started.insert(path).second)
            continue;
        batch_->enqueue(path);
        pool_.start([batch = batch_, path] { decodeInAdvance(*batch, path); });
    }
}

namespace {

// The result counts only for the very bytes it came from.
std::optional<PrefetchedPicture> ifFrom(std::optional<PrefetchedPicture> result, const QByteArray& bytes)
{
    if (result && result->bytes != bytes)
        return std::nullopt;
    return result;
}

} // namespace

std::optional<PrefetchedPicture> PicturePrefetch::find(const std::string& path, const QByteArray& bytes,
                                                       const DecodeSettings& settings) const
{
    if (!(settings == batch_->settings))
        return std::nullopt;
    return ifFrom(batch_->find(path), bytes);
}

std::optional<PrefetchedPicture> PicturePrefetch::take(const std::string& path, const QByteArray& bytes,
                                                       const DecodeSettings& settings)
{
    if (!(settings == batch_->settings))
        return std::nullopt;
    return ifFrom(batch_->take(path), bytes);
}

void PicturePrefetch::keep(const ReadyPicture& ready, const DecodeSettings& settings)
{
    if (settings == batch_->settings && !ready.picture.isNull())
        batch_->keep(ready.path, {ready.bytes, ready.picture, {}});
}

bool PicturePrefetch::waitForDone(int msecs)
{
    return pool_.waitForDone(msecs);
}
