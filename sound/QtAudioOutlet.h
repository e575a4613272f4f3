// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outlet on the computer's loudspeaker, through Qt Multimedia. Every
// sound is brought to one format so a single sink serves the whole game.
// With no audio device, or a sink that fails, it stays silent: a sound is
// never worth a message to a child or a wait.

#include "sound/AudioOutlet.h"

#include <QAudioDevice>
#include <QObject>
#include <QPointer>
#include <memory>

class QAudioSink;
class PcmSource;

class QtAudioOutlet : public AudioOutlet {
public:
    // The system's default output, or silence when it has none. It is looked
    // up when first needed: asking the sound server costs a window's opening
    // a noticeable moment, and nothing sounds before a game is dealt.
    QtAudioOutlet();
    // A given device; a null QAudioDevice means silence.
    explicit QtAudioOutlet(const QAudioDevice& device);
    ~QtAudioOutlet() override;

    QtAudioOutlet(const QtAudioOutlet&) = delete;
    QtAudioOutlet& operator=(const QtAudioOutlet&) = delete;

    // Looks the default output up now, so that the first sound does not
    // wait for it. Does nothing for an outlet given its device.
    void prepare();

    // Whether sounds reach a device at all.
    bool hasDevice();
    // Whether a sound was ever handed to the device: never without one.
    bool sinkOpened() const { return sink_ != nullptr; }

    void play(const PcmSound& sound) override;
    void playNext(const PcmSound& sound) override;
    void stop() override;

private:
    const QAudioDevice& device();

    bool lookedUp_ = true;
    QAudioDevice device_;
    std::unique_ptr<PcmSource> source_;
    std::unique_ptr<QAudioSink> sink_;
};
