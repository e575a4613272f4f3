// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a deal decoded in advance on worker threads (at most one a
// core, at low priority), so that the first time a row is pointed at its
// picture is ready. The picture control asks for a result at each load and
// uses it only when the file's bytes are still those it was decoded from.
// A load that comes first waits for a decode already running, or takes a
// queued file over and hands its picture back: no file is decoded twice.
//
// Lives on the GUI thread; the workers touch no widget and hand their results
// over through a store under a mutex. A failure met in advance is kept, not
// reported: the control throws it at the load, as its own decode would.
//
// What a batch keeps (pictures and the file contents they came from), with
// what its running decodes hold, stays within a memory budget: a decode
// waits for room that running ones hold, and a picture that would go beyond
// the budget even then is not decoded in advance; the load decodes it as it
// would with no prefetch.

#include "picture/DecodeSettings.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One file decoded in advance.
struct PrefetchedPicture {
    QByteArray bytes;    // the whole file, as the worker read it
    QImage picture;      // null when the decode failed
    std::string failure; // then the EJPEGException message
};

// A picture decoded elsewhere from a file's bytes, such as the one on show.
struct ReadyPicture {
    std::string path;
    QByteArray bytes;
    QImage picture;
};

class PicturePrefetch : public QObject {
    Q_OBJECT

public:
    explicit PicturePrefetch(QObject* parent = nullptr);
    // Drops what is queued and stops the running decodes at their next row,
    // without waiting for them to finish the picture.
    ~PicturePrefetch() override;
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Ten 12 MP photos fit with their files; of ten 48 MP photos, four
    // (each takes 200 MB while it decodes, 56 MB once kept). Two decode at
    // once in either case.
    static constexpr std::size_t defaultBudgetBytes = std::size_t{384} << 20;
    // The most a batch keeps, in bytes; from the next start() on.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t budget() const { return budget_; }

    // Forgets the previous batch (its results and memory go; what is still
    // queued or running for it is cancelled) and starts decoding these
    // files with these settings. A path given twice is decoded once. A
    // ready picture for one of the paths, decoded with these settings, is
    // kept as its result, within the budget, and that file is not decoded
    // again.
    void start(const std::vector<std::string>& paths, const DecodeSettings& settings = {},
               const std::optional<ReadyPicture>& ready = std::nullopt);
    // Forgets everything, as a new empty batch.
    void cancel() { start({}); }

    // The result for path when it is ready, was decoded with settings and
    // came from exactly these bytes; otherwise nothing.
    std::optional<PrefetchedPicture> find(const std::string& path, const QByteArray& bytes,
                                          const DecodeSettings& settings) const;
    // The same for a load: when path is being decoded now, waits for it,
    // which is sooner than decoding it again; when it is still queued, it
    // is left to the caller, who may hand the picture over with keep().
    std::optional<PrefetchedPicture> take(const std::string& path, const QByteArray& bytes,
                                          const DecodeSettings& settings);
    // A picture decoded elsewhere for a file of this batch, with its
    // settings, kept within the budget in place of an earlier one.
    void keep(const ReadyPicture& ready, const DecodeSettings& settings);

    // Blocks until every started decode has ended; for tests and benchmarks.
    // False when msecs passed first (-1: no time limit).
    bool waitForDone(int msecs = -1);

    struct Batch;

private:
    QThreadPool pool_;
    std::size_t budget_ = defaultBudgetBytes;
    std::shared_ptr<Batch> batch_;
};
