// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word editor's slow work, on a thread of its own so that the window
// stays responsive over a folder of large photos: listing both picture
// folders with their stamps, checking each picture as the game would show
// it (checkPicture) with its thumbnail, and reading the chosen word's
// picture for the editor. One job at a time, at a lower priority: the other
// core stays with the window.
//
// Lives on the thread that made it, where its signals are emitted, through
// queued calls; the worker thread touches nothing but the job it runs.

#include "curate/CheckedWords.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The picture at path upright and scaled to fit side x side, as Qt's image
// readers show it; null when they cannot read it. Safe on any thread.
QImage readThumbnail(const std::string& path, int side);

class CatalogueWorker : public QObject {
    Q_OBJECT
public:
    explicit CatalogueWorker(int thumbnailSide, QObject* parent = nullptr);
    // Drops what waits, and waits for the job under way (one picture).
    ~CatalogueWorker() override;
    CatalogueWorker(const CatalogueWorker&) = delete;
    CatalogueWorker& operator=(const CatalogueWorker&) = delete;

    // Drops every job waiting and every result not yet delivered, then
    // lists the folders: listed() follows.
    void list(const std::string& programFolder, const std::string& personalFolder,
              WordLanguage language = WordLanguage::Italian);

    enum class Turn {
        Next,  // before every check waiting: what the teacher just changed
        Later, // after them
    };
    // checked() follows for each, unless list() drops it first.
    void check(std::vector<PictureCheck> checks, Turn turn);

    // Reads the picture at path, scaled to fit side x side (readThumbnail),
    // before any check waiting; list() keeps it. previewed() follows with
    // the ticket given.
    void preview(const std::string& path, int side, std::uint64_t ticket);

signals:
    void listed(const ListedFolders& listing);
    void checked(const PictureCheck& check);
    void previewed(std::uint64_t ticket, const QImage& picture);

private:
    enum class Kind {
        Listing,
        Check,
        Preview,
    };
    struct Job {
        Kind kind = Kind::Check;
        std::uint64_t generation = 0;
        std::string programFolder;
        std::string personalFolder;
        WordLanguage language = WordLanguage::Italian;
        PictureCheck check;
        std::string path; // of a preview
        int side = 0;
        std::uint64_t ticket = 0;
    };

    void run();
    void runJob(Job& job);

    const int thumbnailSide_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    // Raised by list(): a result of an older generation is dropped.
    std::atomic<std::uint64_t> generation_{0};
    std::thread thread_;
};
