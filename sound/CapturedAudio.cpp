// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CapturedAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// One sample on the 16-bit scale, so 16-bit samples pass unchanged.
double sampleAt(const char* at, QAudioFormat::SampleFormat kind)
{
    switch (kind) {
    case QAudioFormat::UInt8:
        // Unsigned 8-bit centres on 128: 0 gives -32768 and 255 gives 32512.
        return (static_cast<int>(static_cast<unsigned char>(*at)) - 128) * 256.0;
    case QAudioFormat::Int16: {
        std::int16_t value;
        // memcpy reads a sample that may not be aligned in the byte buffer.
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case QAudioFormat::Int32: {
        std::int32_t value;
        std::memcpy(&value, at, sizeof value);
        // Divides to the 16-bit scale: 2147418112 gives 32767.
        return value / 65536.0;
    }
    case QAudioFormat::Float: {
        float value;
        std::memcpy(&value, at, sizeof value);
        // NaN and infinity become silence; 1.0 gives 32768, which the caller clamps to 32767.
        return std::isfinite(value) ? std::clamp(static_cast<double>(value), -1.0, 1.0) * 32768.0 : 0.0;
    }
    default:
        return 0.0;
    }
}

} // namespace

bool readableCaptureFormat(const QAudioFormat& format)
{
    const auto kind = format.sampleFormat();
    const bool known = kind == QAudioFormat::UInt8 || kind == QAudioFormat::Int16 || kind == QAudioFormat::Int32
        || kind == QAudioFormat::Float;
    // soundFromAudioBytes divides by the channel count and the bytes per frame, so it needs a
    // format this accepts.
    return known && format.channelCount() > 0 && format.sampleRate() > 0;
}

PcmSound soundFromAudioBytes(QByteArrayView bytes, const QAudioFormat& format)
{
    const int channels = format.channelCount();
    const auto sampleBytes = static_cast<std::size_t>(format.bytesPerSample());
    const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(channels);
    // A partial frame at the end is dropped: stereo 16-bit has 4-byte frames, so 10 bytes give 2
    // frames.
    const std::size_t frames = static_cast<std::size_t>(bytes.size()) / frameBytes;
    PcmSound sound{format.sampleRate(), {}};
    sound.samples.reserve(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const char* at = bytes.data() + frame * frameBytes;
        double sum = 0.0;
        for (int c = 0; c < channels; ++c)
            sum += sampleAt(at + static_cast<std::size_t>(c) * sampleBytes, format.sampleFormat());
        // Channels are averaged to mono: a left of 1000 and a right of -3000 give -1000.
        const double mono = std::clamp(std::round(sum / channels), -32768.0, 32767.0);
        sound.samples.push_back(static_cast<std::int16_t>(mono));
    }
    return sound;
}
