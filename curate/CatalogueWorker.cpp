// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/CatalogueWorker.h"

#include "core/Platform.h"

#include <QImageReader>

QImage readThumbnail(const std::string& path, int side)
{
    QImageReader reader(QString::fromStdString(path));
    // Auto-transform applies the file's stored orientation, so the thumbnail is upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // The whole picture fits in side x side: a 4000 x 3000 photo with side 200 becomes 200 x 150.
    return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// thread_ is the last member, so run() starts only after the mutex, queue and generation are
// constructed.
CatalogueWorker::CatalogueWorker(int thumbnailSide, QObject* parent)
    : QObject(parent), thumbnailSide_(thumbnailSide), thread_([this] { run(); })
{
}

CatalogueWorker::~CatalogueWorker()
{
    {
        // Under the lock, stopping_ makes run() return at its next wake, and raising generation_
        // drops results already queued for delivery.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        ++generation_;
    }
    wake_.notify_one();
    // join returns once the job under way ends, before any member is destroyed.
    thread_.join();
}

void CatalogueWorker::list(const std::string& programFolder, const std::string& personalFolder, WordLanguage language)
{
    {
        const std::lock_guard lock(mutex_);
        // Waiting listings and checks are dropped but previews stay. The new generation number
        // marks every older result as stale.
        std::erase_if(jobs_, [](const Job& job) { return job.kind != Kind::Preview; });
        Job job;
        job.kind = Kind::Listing;
        job.generation = ++generation_;
        job.programFolder = programFolder;
        job.personalFolder = personalFolder;
        job.language = language;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void CatalogueWorker::check(std::vector<PictureCheck> checks, Turn turn)
{
    if (checks.empty())
        return;
    {
        const std::lock_guard lock(mutex_);
        std::deque<Job> added;
        for (PictureCheck& check : checks) {
            Job job;
            // Checks take the current generation, so a later list() makes their results stale.
            job.generation = generation_;
            job.check = std::move(check);
            added.push_back(std::move(job));
        }
        // Turn::Next puts the whole batch at the front in its own order, ahead of older checks,
        // and also ahead of previews queued earlier.
        jobs_.insert(turn == Turn::Next ? jobs_.begin() : jobs_.end(), std::make_move_iterator(added.begin()),
                     std::make_move_iterator(added.end()));
    }
    wake_.notify_one();
}

void CatalogueWorker::preview(const std::string& path, int side, std::uint64_t ticket)
{
    {
        const std::lock_guard lock(mutex_);
        Job job;
        job.kind = Kind::Preview;
        job.path = path;
        job.side = side;
        job.ticket = ticket;
        // A preview goes to the very front and carries no generation, so list() never makes it
        // stale.
        jobs_.push_front(std::move(job));
    }
    wake_.notify_one();
}

void CatalogueWorker::run()
{
    lowerCurrentThreadPriority();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The predicate guards against spurious wakes. stopping_ is tested first, so jobs
            // still queued at shutdown are never run.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The job runs outside the lock, so list(), check() and preview() can queue more work in
        // the meantime.
        runJob(job);
    }
}

void CatalogueWorker::runJob(Job& job)
{
    const std::uint64_t generation = job.generation;
    // Delivered only if no list() came meanwhile; the call is dropped with
    // this object if it goes first.
    const auto deliver = [this, generation](auto emitResult) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, emitResult] {
                // This runs on the object's thread, and a result is dropped there if list() raised
                // generation_ after the job began.
                if (generation == generation_)
                    emitResult();
            },
            Qt::QueuedConnection);
    };
    switch (job.kind) {
    case Kind::Preview: {
        const QImage picture = readThumbnail(job.path, job.side);
        QMetaObject::invokeMethod(
            this, [this, ticket = job.ticket, picture] { emit previewed(ticket, picture); }, Qt::QueuedConnection);
        return;
    }
    case Kind::Listing: {
        ListedFolders listing = listFolders(job.programFolder, job.personalFolder, job.language);
        deliver([this, listing] { emit listed(listing); });
        return;
    }
    case Kind::Check:
        break;
    }
    checkPicture(job.check.entry);
    // When the result is already stale after the slow check, the thumbnail and format reads are
    // skipped.
    if (generation != generation_)
        return;
    job.check.thumbnail = readThumbnail(job.check.entry.path, thumbnailSide_);
    job.check.format = QImageReader(QString::fromStdString(job.check.entry.path)).format().toStdString();
    deliver([this, check = std::move(job.check)] { emit checked(check); });
}
