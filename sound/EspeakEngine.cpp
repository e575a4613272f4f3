// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/EspeakEngine.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <future>
#include <mutex>
#include <vector>

namespace {

// A little slower than the library's 175 words a minute: the listener is
// learning to read.
constexpr int kWordsPerMinute = 150;
// espeak_TextToPhonemes's mode: mnemonics (not IPA), this between phonemes.
constexpr int kPhonemeSeparator = '_';
constexpr int kMnemonicsWithSeparator = kPhonemeSeparator << 8;

// Every call into the library holds lock_.
class Engine {
public:
    ~Engine()
    {
        if (warmUp_.valid())
            warmUp_.wait();
        std::lock_guard guard(lock_);
        if (sampleRate_ > 0)
            espeak_Terminate();
    }

    void startInBackground()
    {
        std::lock_guard guard(lock_);
        if (!started_ && !warmUp_.valid())
            warmUp_ = std::async(std::launch::async, [this] {
                std::lock_guard inner(lock_);
                startLocked();
            });
    }

    PcmSound spoken(const std::string& voice, const std::string& input, bool phonemeInput)
    {
        std::lock_guard guard(lock_);
        if (!startLocked() || !voiceLocked(voice))
            return {};
        PcmSound sound{sampleRate_, {}};
        collecting_ = &sound.samples;
        const unsigned flags = espeakCHARS_UTF8 | (phonemeInput ? espeakPHONEMES : 0);
        espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr);
        collecting_ = nullptr;
        return trimmedSilence(sound);
    }

    std::optional<std::string> phonemes(const std::string& voice, const std::string& text)
    {
        std::lock_guard guard(lock_);
        if (!startLocked() || !voiceLocked(voice))
            return std::nullopt;
        // One call translates up to the end of a clause and moves the
        // pointer on; null once the text is done.
        std::string result;
        const void* rest = text.c_str();
        while (rest != nullptr) {
            const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, kMnemonicsWithSeparator);
            if (clause == nullptr)
                break;
            if (!result.empty() && *clause != '\0')
                result += ' ';
            result += clause;
        }
        return result;
    }

private:
    static int collect(short* wav, int count, espeak_EVENT*);

    bool startLocked()
    {
        if (!started_) {
            started_ = true;
            // Without the "don't exit" option a missing data folder ends the
            // whole program.
            const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
            if (rate > 0) {
                sampleRate_ = rate;
                espeak_SetSynthCallback(&Engine::collect);
                espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
            }
        }
        return sampleRate_ > 0;
    }

    bool voiceLocked(const std::string& voice)
    {
        if (voice != voice_) {
            if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
                return false;
            voice_ = voice;
            espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
        }
        return true;
    }

    std::mutex lock_;
    bool started_ = false;
    int sampleRate_ = 0;
    std::string voice_;
    std::vector<std::int16_t>* collecting_ = nullptr;
    std::future<void> warmUp_;
};

Engine& engine()
{
    static Engine theEngine;
    return theEngine;
}

// Called from inside espeak_Synth on the calling thread, lock held.
int Engine::collect(short* wav, int count, espeak_EVENT*)
{
    auto* target = engine().collecting_;
    if (wav && count > 0 && target)
        target->insert(target->end(), wav, wav + count);
    return 0;
}

} // namespace

void startEspeakInBackground()
{
    engine().startInBackground();
}

PcmSound espeakSpoken(const std::string& voice, const std::string& input, bool phonemeInput)
{
    return engine().spoken(voice, input, phonemeInput);
}

std::optional<std::string> espeakPhonemes(const std::string& voice, const std::string& text)
{
    return engine().phonemes(voice, text);
}
