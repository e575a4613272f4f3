// SPDX-License-Identifier: GPL-3.0-or-later
// Teachers' recordings come from any recorder: the reader takes the common
// PCM and float layouts, mixes channels down, and refuses the rest with a
// message rather than reading past the bytes it has.

#include "sound/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Appends value little-endian, lowest byte first, in width bytes; put(out, 0x1234, 2) appends 0x34
// then 0x12.
void put(std::string& out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A WAV file with the given format tag and already encoded sample bytes.
std::string wav(std::uint16_t tag, int channels, int rate, int bits, const std::string& data,
                const std::string& extraChunk = {})
{
    std::string fmt;
    put(fmt, tag, 2);
    put(fmt, channels, 2);
    put(fmt, rate, 4);
    // Byte rate and block align follow from the other fields: 44100 Hz stereo 16-bit gives 176400
    // bytes a second and 4 bytes a frame.
    put(fmt, rate * channels * bits / 8, 4);
    put(fmt, channels * bits / 8, 2);
    put(fmt, bits, 2);
    // The extensible layout adds a 22-byte extension whose 16-byte sub-format is the two bytes
    // written plus 14 zero bytes, so the fmt chunk grows from 16 to 40 bytes.
    if (tag == 0xFFFE) {
        put(fmt, 22, 2);   // extension size
        put(fmt, bits, 2); // valid bits
        put(fmt, 0, 4);    // channel mask
        put(fmt, 1, 2);    // sub-format: PCM
        fmt += std::string(14, '\0');
    }
    std::string body = "WAVE";
    body += "fmt ";
    put(body, fmt.size(), 4);
    body += fmt;
    // An extra chunk sits between fmt and data, so the reader has to skip chunks it does not know
    // to reach the samples.
    body += extraChunk;
    body += "data";
    put(body, data.size(), 4);
    body += data;
    std::string file = "RIFF";
    // The RIFF size counts everything after its own field: "WAVE" and all chunks, not the 8-byte
    // RIFF header.
    put(file, body.size(), 4);
    return file + body;
}

std::string samples16(std::initializer_list<int> values)
{
    std::string out;
    // Negative values wrap through uint16 to two's complement, so -1 is written as FF FF.
    for (int v : values)
        put(out, static_cast<std::uint16_t>(v), 2);
    return out;
}

} // namespace

TEST(WavFile, WrittenSoundReadsBackUnchanged)
{
    // The samples include both 16-bit extremes, which a rounding or clipping step would change.
    const PcmSound sound{22050, {0, 1, -1, 32767, -32768, 1234}};
    EXPECT_EQ(soundFromWav(wavFromSound(sound)), sound);
}

TEST(WavFile, EveryLayoutBecomesMono16Bit)
{
    struct Case {
        const char* layout;
        std::string file;
        std::vector<std::int16_t> expected;
    };
    std::string float32;
    for (float f : {0.5f, -0.25f}) {
        std::uint32_t raw;
        std::memcpy(&raw, &f, 4);
        put(float32, raw, 4);
    }
    // Expected values: 8-bit 0xC0 is (192-128)*256 = 16384; stereo pairs average, (1000+3000)/2 =
    // 2000; 24-bit 0x400000 keeps its top 16 bits, 0x4000; float 0.5 times 32768 is 16384.
    const Case cases[] = {
        {"8-bit unsigned", wav(1, 1, 8000, 8, std::string("\x80\xC0\x40", 3)), {0, 16384, -16384}},
        {"16-bit stereo mixed", wav(1, 2, 44100, 16, samples16({1000, 3000, -4000, 0})), {2000, -2000}},
        {"24-bit", wav(1, 1, 48000, 24, std::string("\x00\x00\x40\x00\x00\xC0", 6)), {16384, -16384}},
        {"32-bit integer", wav(1, 1, 48000, 32, std::string("\x00\x00\x00\x40", 4)), {16384}},
        {"32-bit float", wav(3, 1, 48000, 32, float32), {16384, -8192}},
        {"extensible PCM", wav(0xFFFE, 1, 16000, 16, samples16({7, -7})), {7, -7}},
        {"unknown chunk skipped", wav(1, 1, 8000, 16, samples16({5}), std::string("LIST\x03\0\0\0abc\0", 12)), {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(soundFromWav(c.file).samples, c.expected);
    }
    // The mix-down to mono keeps the stereo file's sample rate.
    EXPECT_EQ(soundFromWav(cases[1].file).sampleRate, 44100);
}

TEST(WavFile, DataCutShortPlaysWhatIsThere)
{
    std::string file = wav(1, 1, 8000, 16, samples16({100, 200, 300}));
    // Three 16-bit samples are 6 bytes; cutting 3 leaves one whole sample and half of the next,
    // while the data chunk still declares 6.
    file.resize(file.size() - 3); // half a sample and one more gone
    EXPECT_EQ(soundFromWav(file).samples, (std::vector<std::int16_t>{100}));
}

TEST(WavFile, UnplayableFilesAreRefusedWithAMessage)
{
    std::string wrongMagic = wav(1, 1, 8000, 16, samples16({1}));
    wrongMagic[0] = 'X';
    std::string noData = wav(1, 1, 8000, 16, "");
    // Renaming the tag turns the data chunk into an unknown one, so the file has a format but no
    // data chunk.
    noData.replace(noData.find("data"), 4, "junk");
    // The last case declares a fmt chunk of 0xFFFFFFFF bytes with none following, which must throw
    // rather than read beyond the end.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", wrongMagic},
        {"just the header", std::string("RIFF\0\0\0\0WAVE", 12)},
        {"compressed", wav(2, 1, 8000, 4, "ab")},
        {"12-bit", wav(1, 1, 8000, 12, "ab")},
        {"no channels", wav(1, 0, 8000, 16, "ab")},
        {"zero rate", wav(1, 1, 0, 16, "ab")},
        {"no data chunk", noData},
        {"huge chunk size", std::string("RIFF\0\0\0\0WAVEfmt \xFF\xFF\xFF\xFF", 20)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(soundFromWav(bytes), EWavError);
    }
}
