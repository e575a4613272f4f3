// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record for the teacher's pages, read and written on a thread of its
// own, so a year of a class's games or a server slow to answer never holds
// up the window. The store is opened there at the first job and used only
// there, one job at a time.

#include "records/RecordStore.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

class StoreWorker : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<std::unique_ptr<RecordStore>()>;
    // What a job hands back to run on the window's thread.
    using Reply = std::function<void()>;
    using Job = std::function<Reply(RecordStore&)>;

    explicit StoreWorker(Opener open, QObject* parent = nullptr);
    // Waits for the job under way; the others are dropped.
    ~StoreWorker() override;

    // Runs job on the worker's thread, then its reply on this object's
    // thread. A job that throws gives failed() with why, in the editor's
    // language (words/RecordFailureText.h).
    void run(Job job);

signals:
    void failed(const QString& message);

private:
    Opener open_;
    std::unique_ptr<RecordStore> store_; // used on thread_ only
    QThread thread_;
    QObject* onThread_;
};
