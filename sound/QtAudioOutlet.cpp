// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/QtAudioOutlet.h"

#include "sound/PcmSource.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

// Every sound is resampled to this rate: recorded voices are often made at
// it, and the synthesizer's lower rate doubles cleanly.
constexpr int kOutletRate = 44100;

QAudioDevice defaultDevice()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return {};
    return QMediaDevices::defaultAudioOutput();
}

QAudioFormat outletFormat()
{
    QAudioFormat format;
    format.setSampleRate(kOutletRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

QtAudioOutlet::QtAudioOutlet() : lookedUp_(false), source_(std::make_unique<PcmSource>())
{
}

QtAudioOutlet::QtAudioOutlet(const QAudioDevice& device) : device_(device), source_(std::make_unique<PcmSource>())
{
}

void QtAudioOutlet::prepare()
{
    device();
}

bool QtAudioOutlet::hasDevice()
{
    return !device().isNull();
}

const QAudioDevice& QtAudioOutlet::device()
{
    if (!lookedUp_) {
        lookedUp_ = true;
        device_ = defaultDevice();
    }
    return device_;
}

QtAudioOutlet::~QtAudioOutlet()
{
    if (sink_)
        sink_->stop();
}

void QtAudioOutlet::play(const PcmSound& sound)
{
    if (device().isNull())
        return;
    // A fresh sink for every sound: with Qt 6.4 on PulseAudio a sink that
    // was stopped and started again soon stays mute.
    sink_.reset();
    source_->replace(resampled(sound, kOutletRate).samples);
    sink_ = std::make_unique<QAudioSink>(device_, outletFormat());
    // A sink that fails to start reports it through its error state, which
    // is left alone: the game goes on silently.
    sink_->start(source_.get());
}

void QtAudioOutlet::playNext(const PcmSound& sound)
{
    const bool playing = sink_ && sink_->state() == QAudio::ActiveState && source_->pending();
    if (!playing) {
        play(sound);
        return;
    }
    source_->append(resampled(sound, kOutletRate).samples);
}

void QtAudioOutlet::stop()
{
    if (sink_)
        sink_->stop();
    source_->replace({});
}
