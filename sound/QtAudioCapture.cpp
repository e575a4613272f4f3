// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/QtAudioCapture.h"

#include "sound/CapturedAudio.h"
#include "sound/DefaultAudioInput.h"

#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace {

// A common microphone rate; any other the device prefers works as well.
constexpr int kPreferredRate = 44100;
constexpr int kPollMilliseconds = 100;

QAudioFormat captureFormatFor(const QAudioDevice& device)
{
    QAudioFormat wanted;
    wanted.setSampleRate(kPreferredRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
}

} // namespace

QtAudioCapture::QtAudioCapture()
{
    poll_.setInterval(kPollMilliseconds);
    QObject::connect(&poll_, &QTimer::timeout, &receiver_, [this] {
        if (recording_)
            deliverAvailable();
    });
}

QtAudioCapture::QtAudioCapture(const QAudioDevice& device) : QtAudioCapture()
{
    fixedDevice_ = device;
}

QtAudioCapture::~QtAudioCapture()
{
    recording_ = false;
    poll_.stop();
    // Qt's PulseAudio source runs the event loop as it goes: gone now,
    // while every member its queued signals might reach is still whole.
    source_.reset();
}

QAudioDevice QtAudioCapture::microphone() const
{
    if (fixedDevice_)
        return *fixedDevice_;
    for (const QAudioDevice& input : QMediaDevices::audioInputs()) {
        if (!chosenId_.empty() && input.id().toStdString() == chosenId_)
            return input;
    }
    return defaultAudioInput();
}

bool QtAudioCapture::hasMicrophone() const
{
    // Without asking the sound server which is the default: this is asked
    // at every redraw of the buttons.
    if (fixedDevice_)
        return !fixedDevice_->isNull();
    return !QMediaDevices::audioInputs().isEmpty();
}

std::vector<Microphone> QtAudioCapture::microphones() const
{
    std::vector<Microphone> found;
    if (fixedDevice_) {
        if (!fixedDevice_->isNull())
            found.push_back({fixedDevice_->id().toStdString(), fixedDevice_->description().toStdString()});
        return found;
    }
    for (const QAudioDevice& input : QMediaDevices::audioInputs())
        found.push_back({input.id().toStdString(), input.description().toStdString()});
    return found;
}

void QtAudioCapture::start(ChunkHandler onChunk, FailureHandler onFailure)
{
    stop();
    const QAudioDevice device = microphone();
    if (device.isNull())
        throw ECaptureError("No microphone was found.");
    format_ = captureFormatFor(device);
    if (!readableCaptureFormat(format_))
        throw ECaptureError("The microphone records in a format the program cannot read.");

    ++generation_;
    source_.reset(); // before the new one, see the destructor
    source_ = std::make_unique<QAudioSource>(device, format_);
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
        source_.reset();
        throw ECaptureError("The microphone could not be opened.");
    }
    partialFrame_.clear();
    onChunk_ = std::move(onChunk);
    onFailure_ = std::move(onFailure);
    recording_ = true;
    poll_.start();

    const int generation = generation_;
    QObject::connect(
        input_, &QIODevice::readyRead, &receiver_,
        [this, generation] {
            if (generation == generation_ && recording_)
                deliverAvailable();
        },
        Qt::QueuedConnection);
    QObject::connect(
        source_.get(), &QAudioSource::stateChanged, &receiver_, [this, generation] { sourceStateChanged(generation); },
        Qt::QueuedConnection);
}

void QtAudioCapture::stop()
{
    if (!recording_)
        return;
    recording_ = false;
    poll_.stop();
    const int generation = generation_;
    deliverAvailable();
    if (generation != generation_)
        return; // the last chunk's handler started a new recording
    source_->stop();
    onChunk_ = nullptr;
    onFailure_ = nullptr;
}

void QtAudioCapture::deliverAvailable()
{
    if (!input_ || !onChunk_)
        return;
    partialFrame_ += input_->readAll();
    const qsizetype frameBytes = format_.bytesPerFrame();
    const qsizetype whole = partialFrame_.size() - partialFrame_.size() % frameBytes;
    if (whole == 0)
        return;
    const PcmSound chunk = soundFromAudioBytes(QByteArrayView(partialFrame_).first(whole), format_);
    partialFrame_.remove(0, whole);
    // The handler may stop the capture, which clears it.
    const ChunkHandler handler = onChunk_;
    handler(chunk);
}

void QtAudioCapture::sourceStateChanged(int generation)
{
    // A source reports a lasting failure by stopping with an error.
    if (generation != generation_ || !recording_ || source_->state() != QAudio::StoppedState
        || source_->error() == QAudio::NoError)
        return;
    recording_ = false;
    poll_.stop();
    source_->stop();
    const FailureHandler failed = std::move(onFailure_);
    onChunk_ = nullptr;
    onFailure_ = nullptr;
    if (failed)
        failed();
}
