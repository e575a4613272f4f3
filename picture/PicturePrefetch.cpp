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
    // Where each file of the batch stands. A file is queued until its worker
    // has read it and set room aside for it; a load takes a queued file
    // over, or one whose decode it stopped waiting for, which then counts as
    // done here.
    enum class Stage {
        queued,
        decoding,
        done
    };

    struct File {
        Stage stage = Stage::queued;
        // Set when the file's decode is no longer wanted: a load stopped
        // waiting for it, or the batch is over. The decode reads it at every
        // row.
        std::atomic<bool> stop = false;
    };

    Batch(const DecodeSettings& decodeSettings, std::size_t budgetBytes, PicturePrefetch::Read readFunction,
          PicturePrefetch::Decode decodeFunction)
        : settings(decodeSettings), budget(budgetBytes), read(std::move(readFunction)),
          decode(std::move(decodeFunction))
    {
    }

    void enqueue(const std::string& path)
    {
        const std::lock_guard lock(mutex);
        files.try_emplace(path);
    }

    // A file whose picture is known already, kept within the budget.
    void enqueueDone(const std::string& path, PrefetchedPicture result)
    {
        const std::lock_guard lock(mutex);
        files[path].stage = Stage::done;
        keepLocked(path, std::move(result));
    }

    // Whether a worker should still read the file: not once a load took it
    // over, nor when the batch is over.
    bool stillQueued(const std::string& path) const
    {
        const std::lock_guard lock(mutex);
        const auto file = files.find(path);
        return !cancelled.load() && file != files.end() && file->second.stage == Stage::queued;
    }

    // A worker's claim on a file it has read: sets room aside for the decode
    // and marks the file decoding. When the room is taken by decodes still
    // running, waits for them with the file still queued. Gives what the
    // decode must watch to stop; null, leaving the picture to the load, when
    // a load took the file over, the picture would not fit even once the
    // others end, or the batch is over.
    const std::atomic<bool>* claim(const std::string& path, const DecodeRoom& room)
    {
        std::unique_lock lock(mutex);
        for (;;) {
            const auto file = files.find(path);
            if (cancelled.load() || file == files.end() || file->second.stage != Stage::queued)
                return nullptr;
            if (room.whole() <= budget - reserved) {
                reserved += room.whole();
                ++running;
                file->second.stage = Stage::decoding;
                return &file->second.stop;
            }
            if (running == 0 || room.whole() > budget - keptBytes)
                return nullptr;
            changed.wait(lock);
        }
    }

    // Ends a claimed decode: gives back its room and keeps its result, when
    // given and still wanted, in what it really takes: the room was an
    // estimate made from the file's frame header.
    void finish(const std::string& path, const DecodeRoom& room, std::optional<PrefetchedPicture> result)
    {
        const std::lock_guard lock(mutex);
        reserved -= room.whole();
        --running;
        File& file = files.at(path);
        file.stage = Stage::done;
        if (result && !file.stop.load() && !cancelled.load())
            keepLocked(path, std::move(*result));
        changed.notify_all();
    }

    // A result decoded elsewhere for a file of the batch, within the budget.
    void keep(const std::string& path, PrefetchedPicture result)
    {
        const std::lock_guard lock(mutex);
        if (files.count(path) == 1 && !cancelled.load())
            keepLocked(path, std::move(result));
    }

    // The result for path once no worker decodes it. A queued file is taken
    // over by the caller; a running decode is waited for up to wait, then
    // taken over too and told to stop.
    std::optional<PrefetchedPicture> take(const std::string& path, std::chrono::milliseconds wait)
    {
        std::unique_lock lock(mutex);
        const auto found = files.find(path);
        if (found == files.end() || cancelled.load())
            return std::nullopt;
        File& file = found->second;
        const auto ended = [&] { return file.stage != Stage::decoding || cancelled.load(); };
        if (!changed.wait_for(lock, wait, ended)) {
            file.stop.store(true);
            file.stage = Stage::done;
        }
        if (cancelled.load())
            return std::nullopt;
        if (file.stage == Stage::queued) {
            file.stage = Stage::done;
            changed.notify_all(); // its worker may be waiting for room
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
        for (auto& [path, file] : files)
            file.stop.store(true);
        changed.notify_all();
    }

    const DecodeSettings settings;
    const std::size_t budget;
    const PicturePrefetch::Read read;
    const PicturePrefetch::Decode decode;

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
    std::condition_variable changed;                  // a file done or taken over, room given back, the batch over
    std::atomic<bool> cancelled = false;              // written under mutex
    std::map<std::string, File> files;                // never erased: a decode holds its file's stop; guarded by mutex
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
// stopped, leaves no result: the load then reads and decodes for itself and
// meets the same failure there. So does a picture beyond the budget.
void decodeInAdvance(PicturePrefetch::Batch& batch, const std::string& path)
{
    runInBackground();
    if (!batch.stillQueued(path))
        return;
    PrefetchedPicture result;
    try {
        result.bytes = batch.read(path);
    } catch (...) {
        return;
    }
    if (result.bytes.isEmpty())
        return;
    const DecodeRoom room = roomFor(result.bytes, batch.settings);
    const std::atomic<bool>* stop = batch.claim(path, room);
    if (stop == nullptr)
        return;
    try {
        ProgressOptions progress;
        progress.cancel = stop;
        result.picture = batch.decode(result.bytes, batch.settings, progress);
    } catch (const EJPEGException& error) {
        result.failure = error.what();
    } catch (...) {
        batch.finish(path, room, std::nullopt);
        return;
    }
    batch.finish(path, room, std::move(result));
}

} // namespace

PicturePrefetch::PicturePrefetch(QObject* parent)
    : QObject(parent), decode_([](const QByteArray& jpeg, const DecodeSettings& settings,
                                  const ProgressOptions& progress) { return decodePicture(jpeg, settings, progress); }),
      read_([](const std::string& path) { return readWholeFile(path); }),
      batch_(std::make_shared<Batch>(DecodeSettings{}, defaultBudgetBytes, read_, decode_))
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
    batch_ = std::make_shared<Batch>(settings, budget_, read_, decode_);
    std::set<std::string> started;
    if (ready && !ready->picture.isNull() && std::find(paths.begin(), paths.end(), ready->path) != paths.end()) {
        batch_->enqueueDone(ready->path, PrefetchedPicture{ready->bytes, ready->picture, {}});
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
    return ifFrom(batch_->take(path, runningDecodeWait), bytes);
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
