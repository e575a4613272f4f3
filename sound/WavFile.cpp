// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// The format's real tag is then the first two bytes of its sub-format.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// In the extensible layout, the sub-format's first two bytes lie 24 bytes into the fmt chunk. A
// plain chunk is 16 bytes long.
constexpr std::size_t kExtensibleTagOffset = 24;
constexpr std::size_t kPlainFormatSize = 16;
// More channels than any recorder makes; the limit keeps the mix cheap.
constexpr unsigned kMaxChannels = 8;

// Reads width bytes, at most 4, as an unsigned little-endian number. Callers keep at + width
// inside bytes.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

struct Format {
    std::uint16_t tag = 0;
    unsigned channels = 0;
    std::uint32_t sampleRate = 0;
    unsigned bitsPerSample = 0;
};

// Reads only the fixed fields: the tag at 0, the channels at 2, the rate at 4 and the bits at 14.
// The stored byte rate and block align are ignored, and the frame size is worked out from channels
// and bits.
Format formatOf(std::string_view chunk)
{
    if (chunk.size() < kPlainFormatSize)
        throw EWavError(FailureCode::VoiceNotPlayable, {}, "The WAV file's format block is too short.");
    Format f;
    f.tag = static_cast<std::uint16_t>(littleEndian(chunk, 0, 2));
    f.channels = littleEndian(chunk, 2, 2);
    f.sampleRate = littleEndian(chunk, 4, 4);
    f.bitsPerSample = littleEndian(chunk, 14, 2);
    if (f.tag == kFormatExtensible) {
        if (chunk.size() < kExtensibleTagOffset + 2)
            throw EWavError(FailureCode::VoiceNotPlayable, {}, "The WAV file's format block is too short.");
        f.tag = static_cast<std::uint16_t>(littleEndian(chunk, kExtensibleTagOffset, 2));
    }
    // Only whole-byte widths pass, which mixedDown relies on when it divides the bits by 8.
    const bool pcm = f.tag == kFormatPcm
        && (f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 24 || f.bitsPerSample == 32);
    const bool floating = f.tag == kFormatFloat && f.bitsPerSample == 32;
    if (!pcm && !floating)
        throw EWavError(FailureCode::VoiceNotPlayable, {}, "The WAV file is not in a format the game plays "
                        "(PCM of 8, 16, 24 or 32 bits, or 32-bit float).");
    // Zero channels would make the frame size zero, and the frame count would then divide by it.
    if (f.channels == 0 || f.channels > kMaxChannels)
        throw EWavError(FailureCode::VoiceNotPlayable, {}, "The WAV file has an unplayable number of channels.");
    if (f.sampleRate < 1000 || f.sampleRate > 384000)
        throw EWavError(FailureCode::VoiceNotPlayable, {}, "The WAV file has an unplayable sample rate.");
    return f;
}

// One sample at its position, on a -1 ... 1 scale.
double sampleAt(std::string_view data, std::size_t at, const Format& f)
{
    switch (f.bitsPerSample) {
    case 8:
        return (static_cast<int>(static_cast<unsigned char>(data[at])) - 128) / 128.0;
    case 16:
        return static_cast<std::int16_t>(littleEndian(data, at, 2)) / 32768.0;
    case 24: {
        // Shifting up by 8 puts the 24-bit sign bit at bit 31, so the int32 cast keeps the sign.
        // Dividing by 2^31 matches the 32-bit PCM scale.
        const std::uint32_t raw = littleEndian(data, at, 3) << 8;
        return static_cast<std::int32_t>(raw) / 2147483648.0;
    }
    default:
        // At 32 bits the tag alone picks float or integer. NaN and infinity become silence.
        if (f.tag == kFormatFloat) {
            const std::uint32_t raw = littleEndian(data, at, 4);
            float value;
            std::memcpy(&value, &raw, sizeof value);
            return std::isfinite(value) ? std::clamp(static_cast<double>(value), -1.0, 1.0) : 0.0;
        }
        return static_cast<std::int32_t>(littleEndian(data, at, 4)) / 2147483648.0;
    }
}

PcmSound mixedDown(std::string_view data, const Format& f)
{
    // formatOf has already rejected zero channels and partial-byte widths, so frameBytes is never
    // zero. A trailing partial frame is dropped by the integer division.
    const std::size_t frameBytes = f.channels * (f.bitsPerSample / 8);
    const std::size_t frames = data.size() / frameBytes;
    PcmSound sound{static_cast<int>(f.sampleRate), {}};
    sound.samples.reserve(frames);
    // The channels of a frame are averaged: two 16-bit channels at 1000 and 3000 give 2000.
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double sum = 0.0;
        for (unsigned c = 0; c < f.channels; ++c)
            sum += sampleAt(data, frame * frameBytes + c * (f.bitsPerSample / 8), f);
        // The scale 16-bit samples came from, so they come back unchanged.
        const double mono = std::clamp(std::round(sum / f.channels * 32768.0), -32768.0, 32767.0);
        sound.samples.push_back(static_cast<std::int16_t>(mono));
    }
    return sound;
}

void putLittleEndian(std::string& out, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

PcmSound soundFromWav(std::string_view bytes)
{
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw EWavError(FailureCode::VoiceNotPlayable, {}, "The file is not a WAV file.");
    std::string_view formatChunk;
    std::size_t at = kHeader;
    // Each chunk has an 8-byte header (a four-letter id and a little-endian size) before its body.
    // The loop ends when fewer than 8 bytes remain.
    while (bytes.size() - at >= kChunkHeader) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t declared = littleEndian(bytes, at + 4, 4);
        at += kChunkHeader;
        // Recorders that stop early leave a data size past the end; what
        // is there still plays.
        const std::size_t size = std::min<std::size_t>(declared, bytes.size() - at);
        const std::string_view body = bytes.substr(at, size);
        // A later fmt chunk replaces an earlier one. Only the first data chunk is read, and it
        // must come after a fmt chunk.
        if (id == "fmt ")
            formatChunk = body;
        else if (id == "data") {
            if (formatChunk.empty())
                throw EWavError(FailureCode::VoiceNotPlayable, {}, "The WAV file has no format block before its sound.");
            return mixedDown(body, formatOf(formatChunk));
        }
        // Chunks are padded to an even length.
        at += size + (size & 1);
        // The pad byte can carry at one past the end. Stopping here keeps bytes.size() - at in the
        // loop test from wrapping.
        if (at > bytes.size())
            break;
    }
    throw EWavError(FailureCode::VoiceNotPlayable, {}, "The WAV file holds no sound.");
}

std::string wavFromSound(const PcmSound& sound)
{
    // Each sample takes two bytes, and the RIFF size counts the 36 header bytes after it plus the
    // data. One second at 16000 Hz gives 32000 data bytes and a RIFF size of 32036.
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, kPlainFormatSize, 4);
    putLittleEndian(out, kFormatPcm, 2);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, static_cast<std::uint32_t>(sound.sampleRate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(sound.sampleRate) * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    // Each sample's two's-complement bits are written low byte first, the inverse of the int16_t
    // read in sampleAt.
    for (std::int16_t s : sound.samples)
        putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}
