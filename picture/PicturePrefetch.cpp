// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PicturePrefetch.h"

#include "core/Exceptions.h"
#include "picture/FileBytes.h"
#include "picture/PictureImage.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <sys/resource.h>

// What one start() asked for. Each worker holds it while it runs, so a batch
// that was replaced lives on only until its last running decode stops.
struct PicturePrefetch::Batch {
    explicit Batch(const DecodeSettings& decodeSettings) : settings(decodeSettings) {}

    void keep(const std::string& path, PrefetchedPicture result)
    {
        const std::lock_guard lock(mutex);
        if (!cancelled.load())
            results.insert_or_assign(path, std::move(result));
    }

    const DecodeSettings settings;
    std::atomic<bool> cancelled = false;
    mutable std::mutex mutex;
    std::map<std::string, PrefetchedPicture> results;  // guarded by mutex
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

// A file that cannot be read, or a decode that runs out of memory or is
// cancelled, leaves no result: the load then reads and decodes for itself
// and meets the same failure there.
void decodeInAdvance(PicturePrefetch::Batch& batch, const std::string& path)
{
    runInBackground();
    if (batch.cancelled.load())
        return;
    PrefetchedPicture result;
    try {
        result.bytes = readWholeFile(path);
        if (result.bytes.isEmpty())
            return;
        ProgressOptions progress;
        progress.cancel = &batch.cancelled;
        result.picture = decodePicture(result.bytes, batch.settings, progress);
    } catch (const EJPEGException& error) {
        result.failure = error.what();
    } catch (...) {
        return;
    }
    batch.keep(path, std::move(result));
}

} // namespace

PicturePrefetch::PicturePrefetch(QObject* parent)
    : QObject(parent), batch_(std::make_shared<Batch>(DecodeSettings{}))
{
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    pool_.setThreadPriority(QThread::LowestPriority);
}

PicturePrefetch::~PicturePrefetch()
{
    pool_.clear();
    batch_->cancelled.store(true);
}

void PicturePrefetch::start(const std::vector<std::string>& paths, const DecodeSettings& settings)
{
    pool_.clear();
    batch_->cancelled.store(true);
    batch_ = std::make_shared<Batch>(settings);
    std::set<std::string> started;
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
