// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The capture from a microphone, through Qt Multimedia. It records in a
// format the device supports, preferring mono 16-bit, and hands out the
// program's mono 16-bit sound. With no microphone it says so and never
// waits: a machine without sound devices runs the editor all the same.

#include "sound/AudioCapture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

class QAudioSource;
class QIODevice;

class QtAudioCapture : public AudioCapture {
public:
    // The system's default input at each start (sound/DefaultAudioInput.h),
    // unless the teacher chose another.
    QtAudioCapture();
    // A given device; a null QAudioDevice means no microphone.
    explicit QtAudioCapture(const QAudioDevice& device);
    ~QtAudioCapture() override;

    QtAudioCapture(const QtAudioCapture&) = delete;
    QtAudioCapture& operator=(const QtAudioCapture&) = delete;

    bool hasMicrophone() const override;
    std::vector<Microphone> microphones() const override;
    void chooseMicrophone(const std::string& id) override { chosenId_ = id; }
    void start(ChunkHandler onChunk, FailureHandler onFailure) override;
    void stop() override;
    bool recording() const override { return recording_; }

private:
    // The device the next recording opens.
    QAudioDevice microphone() const;
    void deliverAvailable();
    void sourceStateChanged(int generation);

    std::optional<QAudioDevice> fixedDevice_;
    std::string chosenId_;
    // Receives the source's signals, queued: a handler may stop or restart
    // the capture, which must not happen inside the source's own signal.
    QObject receiver_;
    // Reads what has come in at a steady pace: some backends signal new
    // sound only every second or two, too seldom to show the time going
    // by or to stop at the cap.
    QTimer poll_;
    std::unique_ptr<QAudioSource> source_;
    QPointer<QIODevice> input_;
    QAudioFormat format_;
    QByteArray partialFrame_;
    ChunkHandler onChunk_;
    FailureHandler onFailure_;
    bool recording_ = false;
    // Tells a queued signal of an earlier recording from one of this one.
    int generation_ = 0;
};
