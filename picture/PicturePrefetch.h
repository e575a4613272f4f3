// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a deal decoded in advance on worker threads (at most one a
// core, at low priority), so that the first time a row is pointed at its
// picture is ready. The picture control asks for a result at each load and
// uses it only when the file's bytes are still those it was decoded from.
// A load that comes first takes a queued file over and hands its picture
// back. It waits for a decode already running, but briefly
// (runningDecodeWait), then decodes the file itself and the worker's decode
// stops. A file counts as running only once its worker has read it and set
// its memory aside: one still being read from a slow share, or waiting for
// memory that other decodes hold, is queued, and the load takes it over at
// once.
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
#include "picture/JpegDecoder.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <chrono>
#include <cstddef>
#include <functional>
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

    // The longest a load waits for a worker's decode of its file. Up to a
    // tenth of a second the picture still seems to come with the pointer,
    // the usual limit for a response a person takes as instant, and a
    // running decode often has less than that left: a board picture takes a
    // few milliseconds, a 12 MP photo about a third of a second in all. A
    // longer wait buys little and can grow without end: the worker runs at
    // the lowest priority, which a busy machine may starve, or has a 48 MP
    // photo just begun. Decoding again then costs the hover at most this
    // much beyond decoding at once, and no second core: the worker stops.
    static constexpr std::chrono::milliseconds runningDecodeWait{100};

    // Decodes a file's bytes in advance: decodePicture unless a test wants
    // a slow decode. It must give up with DecodeCancelled soon after
    // progress.cancel is set, as decodePicture does. From the next start() on.
    using Decode =
        std::function<QImage(const QByteArray& jpeg, const DecodeSettings& settings, const ProgressOptions& progress)>;
    void setDecode(Decode decode) { decode_ = std::move(decode); }
    // Reads a file whole in advance, throwing when it cannot: readWholeFile
    // unless a test wants a slow share. From the next start() on.
    using Read = std::function<QByteArray(const std::string& path)>;
    void setRead(Read read) { read_ = std::move(read); }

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
    // The same for a load: when path is being decoded now, waits for it up
    // to runningDecodeWait, which is mostly sooner than decoding it again;
    // when it is still queued, or the wait ran out, it is left to the
    // caller, who may hand the picture over with keep().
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
    Decode decode_;
    Read read_;
    std::shared_ptr<Batch> batch_;
};
