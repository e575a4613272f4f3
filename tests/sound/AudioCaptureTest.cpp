// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone's bytes, in whatever format the device records, become
// the program's mono 16-bit sound; and a machine with no microphone, CI
// among them, hears a clear refusal, never a hang.

#include "sound/CapturedAudio.h"
#include "sound/DefaultAudioInput.h"
#include "sound/QtAudioCapture.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QTest>
#include <cstring>
#include <limits>
#include <gtest/gtest.h>

namespace {

// The rate defaults to 48000 Hz, which the first test expects to come back unchanged in every
// converted sound.
QAudioFormat formatOf(QAudioFormat::SampleFormat kind, int channels, int rate = 48000)
{
    QAudioFormat format;
    format.setSampleFormat(kind);
    format.setChannelCount(channels);
    format.setSampleRate(rate);
    return format;
}

// Each sample's bytes are appended in the machine's own byte order, one sample after another, as
// one interleaved buffer.
template <typename T> QByteArray bytesOf(std::initializer_list<T> samples)
{
    QByteArray bytes;
    for (T sample : samples)
        bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    return bytes;
}

} // namespace

TEST(CapturedAudio, EveryDeviceFormatBecomesMono16Bit)
{
    // One case per sample format: a label for the failure message, the device format, the raw
    // bytes and the mono samples expected from them.
    const struct {
        const char* what;
        QAudioFormat format;
        QByteArray bytes;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {"16-bit mono passes unchanged",
         formatOf(QAudioFormat::Int16, 1),
         bytesOf<std::int16_t>({0, 1, -1, 32767, -32768}),
         {0, 1, -1, 32767, -32768}},
        {"16-bit stereo is averaged",
         formatOf(QAudioFormat::Int16, 2),
         bytesOf<std::int16_t>({100, 300, -32768, -32768, 1, 2}),
         {200, -32768, 2}},
        {"8-bit unsigned is centred on 128",
         formatOf(QAudioFormat::UInt8, 1),
         bytesOf<std::uint8_t>({128, 255, 0}),
         {0, 32512, -32768}},
        {"32-bit keeps its top 16 bits",
         formatOf(QAudioFormat::Int32, 1),
         bytesOf<std::int32_t>({65536 * 1234, -65536 * 4321}),
         {1234, -4321}},
        {"float is clamped and broken values are silence",
         formatOf(QAudioFormat::Float, 1),
         bytesOf<float>({0.5f, -1.0f, 3.0f, std::numeric_limits<float>::quiet_NaN()}),
         {16384, -32768, 32767, 0}},
        {"a trailing part of a frame is left out",
         formatOf(QAudioFormat::Int16, 2),
         bytesOf<std::int16_t>({10, 20, 30}),
         {15}},
    };
    // Worked values: stereo (100+300)/2 = 200, and (1+2)/2 comes out as 2. Unsigned 8-bit
    // (255-128)*256 = 32512 and (0-128)*256 = -32768. 32-bit 65536*1234 keeps 1234. Float 0.5
    // gives 16384, -1.0 gives -32768, 3.0 is clamped to 32767 and NaN becomes 0. Three 16-bit
    // values in stereo make one frame (10,20) -> 15, and the lone 30 is dropped.
    for (const auto& c : cases) {
        const PcmSound sound = soundFromAudioBytes(c.bytes, c.format);
        EXPECT_EQ(sound.samples, c.expected) << c.what;
        // The rate is taken from the format and is not changed by the conversion.
        EXPECT_EQ(sound.sampleRate, 48000) << c.what;
    }
}

TEST(CapturedAudio, OnlyKnownSampleFormatsAreRead)
{
    // A format is readable only with a known sample format and at least one channel. A
    // default-built QAudioFormat has neither.
    EXPECT_TRUE(readableCaptureFormat(formatOf(QAudioFormat::Float, 2)));
    EXPECT_FALSE(readableCaptureFormat(formatOf(QAudioFormat::Unknown, 1)));
    EXPECT_FALSE(readableCaptureFormat(formatOf(QAudioFormat::Int16, 0)));
    EXPECT_FALSE(readableCaptureFormat(QAudioFormat()));
}

TEST(QtAudioCapture, NoMicrophoneIsSaidAndStartRefusesAtOnce)
{
    // A default-built QAudioDevice is a null device, which stands for a machine with no
    // microphone.
    QtAudioCapture capture{QAudioDevice()};
    EXPECT_FALSE(capture.hasMicrophone());
    bool called = false;
    // start() must throw ECaptureError at once, without calling either callback. stop() after the
    // refused start must also call neither.
    EXPECT_THROW(capture.start([&](const PcmSound&) { called = true; }, [&] { called = true; }), ECaptureError);
    EXPECT_FALSE(capture.recording());
    capture.stop();
    EXPECT_FALSE(called);
}

TEST(QtAudioCapture, TheDefaultMicrophoneWhateverTheMachineHasNeverHangs)
{
    // The machine's default input: starting may succeed or be refused, and either outcome passes
    // as long as recording() agrees with it.
    QtAudioCapture capture;
    try {
        capture.start([](const PcmSound&) {}, [] {});
        EXPECT_TRUE(capture.recording());
    } catch (const ECaptureError&) {
        EXPECT_FALSE(capture.recording());
    }
    // stop() must leave the capture idle whichever branch ran above.
    capture.stop();
    EXPECT_FALSE(capture.recording());
}

// Where the machine has a microphone, the real path: sound arrives while
// recording and none after stop(). Half a second, whatever the microphone
// hears; how much sound that gives depends on how far ahead the sound
// server fills its buffers (a test server's made-up source runs seconds
// ahead), so only its lower end is checked.
TEST(QtAudioCapture, AMicrophoneDeliversSoundUntilStopped)
{
    QtAudioCapture capture;
    if (!capture.hasMicrophone())
        GTEST_SKIP() << "no microphone on this machine";
    PcmSound heard;
    int failures = 0;
    capture.start(
        [&](const PcmSound& chunk) {
            // Chunks are appended in arrival order, and the rate of the last chunk is kept for
            // seconds().
            heard.sampleRate = chunk.sampleRate;
            heard.samples.insert(heard.samples.end(), chunk.samples.begin(), chunk.samples.end());
        },
        [&] { ++failures; });
    // qWait keeps the event loop running, so chunks are delivered during the half second.
    QTest::qWait(500);
    capture.stop();
    const std::size_t atStop = heard.samples.size();
    // After the extra 200 ms, any growth beyond atStop means a chunk was delivered after stop().
    QTest::qWait(200);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(heard.samples.size(), atStop) << "sound arrived after stop()";
    // Only 0.1 s of the 0.5 s is required, which allows for the buffering noted above.
    EXPECT_GT(heard.seconds(), 0.1);
}

TEST(DefaultAudioInput, TheSoundServersDefaultSourceIsReadFromItsInfo)
{
    // Lines in the sound server's "Key: value" form; only the value after "Default Source:" is
    // wanted.
    const QByteArray info = "Server String: /run/user/1000/pulse/native\n"
                            "Default Sink: alsa_output.pci-0000_00_1f.3.analog-stereo\n"
                            "Default Source: alsa_input.usb-Blue_Yeti-00.analog-stereo\n"
                            "Cookie: 1a2b:3c4d\n";
    EXPECT_EQ(defaultSourceIn(info), "alsa_input.usb-Blue_Yeti-00.analog-stereo");
    // Text without a Default Source line, or empty text, gives an empty name rather than an error.
    EXPECT_EQ(defaultSourceIn("Server Name: pulseaudio\n"), "");
    EXPECT_EQ(defaultSourceIn(""), "");
}
