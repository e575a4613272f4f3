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

QtAudioOutlet::QtAudioOutlet()
    : QtAudioOutlet(defaultDevice())
{
}

QtAudioOutlet::QtAudioOutlet(const QAudioDevice& device)
    : device_(device)
    , source_(std::make_unique<PcmSource>())
{
}

QtAudioOutlet::~QtAudioOutlet()
{
    if (sink_)
        sink_->stop();
}

bool QtAudioOutlet::sinkReady()
{
    if (device_.isNull())
        return false;
    if (!sink_)
        sink_ = std::make_unique<QAudioSink>(device_, outletFormat());
    return true;
}

void QtAudioOutlet::play(const PcmSound& sound)
{
    if (!sinkReady())
        return;
    sink_->stop();
    source_->replace(resampled(sound, kOutletRate).samples);
    // A sink that fails to start reports it through its error state, which
    // is left alone: the game goes on silently.
    sink_->start(source_.get());
}

void QtAudioOutlet::playNext(const PcmSound& sound)
{
    if (!sinkReady())
        return;
    const bool playing = sink_->state() == QAudio::ActiveState && source_->pending();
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
