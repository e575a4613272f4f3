// SPDX-License-Identifier: GPL-3.0-or-later
// End to end on a real sound server: a tile taken or a drop made, until its
// sound comes back out of the output device's monitor. This includes the
// synthesis, the sink's buffer and the monitor's own capture delay, so it
// is an upper bound. Needs a PulseAudio server with its output's monitor
// offered as an input (Qt lists no monitor itself); a null sink serves on a
// machine with no sound card:
//
//   pulseaudio -n --daemonize=yes --exit-idle-time=-1 \
//     -L "module-null-sink sink_name=quendo_null" -L module-native-protocol-unix \
//     -L "module-remap-source master=quendo_null.monitor source_name=quendo_capture"
//   build-bench/bench/sound-device-latency [capture.wav]
//
// With a file name, the captured sound of every trial is written there, to
// be listened to or measured (sox capture.wav -n stat).

#include "app/FeedbackSounds.h"
#include "game/WordParts.h"
#include "sound/EspeakSpeech.h"
#include "sound/QtAudioOutlet.h"
#include "sound/WavFile.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kAudible = 300;
constexpr int kSettleMs = 1500;
constexpr int kTimeoutMs = 2000;
constexpr const char* kCaptureName = "quendo_capture";
// A small capture buffer keeps the monitor's own delay out of the figure.
constexpr int kCaptureBytes = 1024;

QAudioDevice monitorDevice()
{
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        if (device.id() == kCaptureName)
            return device;
    return {};
}

struct Capture {
    QIODevice* in = nullptr;
    PcmSound all{kRate, {}};

    // Reads what came in; true when any of it was audible.
    bool drain()
    {
        const QByteArray bytes = in->readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
        const std::size_t count = bytes.size() / 2;
        all.samples.insert(all.samples.end(), samples, samples + count);
        return std::any_of(samples, samples + count, [](std::int16_t s) { return std::abs(s) > kAudible; });
    }
};

// Milliseconds from the event until its sound was heard on the monitor, or
// -1 when it never was.
double trial(Capture& capture, const std::function<void()>& event)
{
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < kSettleMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        capture.drain();
    }
    QElapsedTimer timer;
    timer.start();
    event();
    while (timer.elapsed() < kTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (capture.drain())
            return timer.nsecsElapsed() / 1e6;
    }
    return -1;
}

void report(const char* what, std::vector<double> ms)
{
    std::ranges::sort(ms);
    std::printf("%-28s median %6.1f ms   worst %6.1f ms   (%zu trials)\n", what, ms[ms.size() / 2], ms.back(),
                ms.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // As the window does at its start.
    EspeakSpeech::prepareInBackground();
    QtAudioOutlet outlet;
    const QAudioDevice monitor = monitorDevice();
    if (!outlet.hasDevice() || monitor.isNull()) {
        std::puts("No sound server with a monitor: nothing to measure.");
        return 0;
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSource source(monitor, format);
    source.setBufferSize(kCaptureBytes);
    Capture capture;
    capture.in = source.start();

    const char* const words[] = {"ca-sa.jpg",  "gat-to.jpg",    "sciar-pa.jpg", "far-falla.jpg", "ba-nana.jpg",
                                 "let-to.jpg", "mon-tagna.jpg", "pen-na.jpg",   "chia-ve.jpg",   "zai-no.jpg"};
    std::vector<double> taken, right, wrong;
    for (const char* word : words) {
        EspeakSpeech speech; // nothing heard yet: every syllable is synthesized
        FeedbackSounds sounds(outlet, speech, [](const std::string&) { return std::string(); });
        taken.push_back(trial(capture, [&] { sounds.tileTaken(1, firstSyllableOf(word)); }));
        right.push_back(trial(capture, [&] { sounds.rightDrop(1, 1, firstSyllableOf(word), word); }));
        wrong.push_back(trial(capture, [&] { sounds.wrongDrop(1, 1); }));
    }
    report("tile taken -> syllable", taken);
    report("right drop -> chime", right);
    report("wrong drop -> chime", wrong);
    if (argc > 1) {
        std::ofstream(argv[1], std::ios::binary) << wavFromSound(capture.all);
        std::printf("captured sound written to %s\n", argv[1]);
    }
    return 0;
}
