// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/StoreWorker.h"

#include "words/RecordFailureText.h"

#include <exception>

StoreWorker::StoreWorker(Opener open, QObject* parent) : QObject(parent), open_(std::move(open)), onThread_(new QObject)
{
    onThread_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, onThread_, &QObject::deleteLater);
    thread_.start();
}

StoreWorker::~StoreWorker()
{
    thread_.quit();
    thread_.wait();
    // The thread has ended, so nothing else uses the store now.
    store_.reset();
}

void StoreWorker::run(Job job)
{
    QMetaObject::invokeMethod(
        onThread_,
        [this, job = std::move(job)] {
            Reply reply;
            QString error;
            try {
                if (!store_)
                    store_ = open_();
                reply = job(*store_);
            } catch (const std::exception& e) {
                error = recordFailureText(e);
            }
            // This object outlives the thread (its destructor waits), and a
            // queued call to an object already gone is dropped.
            QMetaObject::invokeMethod(
                this,
                [this, reply = std::move(reply), error] {
                    if (!error.isEmpty())
                        emit failed(error);
                    else if (reply)
                        reply();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
