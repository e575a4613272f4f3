// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/EspeakSpeech.h"

#include "sound/SyllablePhonemes.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <future>
#include <vector>

namespace {

// A little slower than the library's 175 words a minute: the listener is
// learning to read.
constexpr int kWordsPerMinute = 150;
// Far more than the words and syllables of one picture folder; a folder
// larger than that starts the cache afresh rather than growing without end.
constexpr std::size_t kCacheLimit = 1000;

// The one eSpeak NG of the process. Every call into the library holds lock.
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

    // With phonemeInput, [[ ]] in the input holds phoneme mnemonics; without
    // it, brackets and markup are read as the characters they are.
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

const char* EspeakSpeech::voiceOf(SpeechLanguage language)
{
    switch (language) {
    case SpeechLanguage::English:
        return "en-us";
    case SpeechLanguage::French:
        return "fr";
    case SpeechLanguage::German:
        return "de";
    case SpeechLanguage::Spanish:
        return "es";
    case SpeechLanguage::Italian:
        break;
    }
    return "it";
}

PcmSound EspeakSpeech::synthesizedByEngine(const std::string& voice, const std::string& input, bool phonemeInput)
{
    return engine().spoken(voice, input, phonemeInput);
}

EspeakSpeech::EspeakSpeech(VoiceOf voices, Synthesize synthesize) : voices_(voices), synthesize_(std::move(synthesize))
{
}

void EspeakSpeech::prepareInBackground()
{
    engine().startInBackground();
}

PcmSound EspeakSpeech::spoken(const std::string& text, SpeechLanguage language)
{
    return synthesized({voices_(language), false, text});
}

PcmSound EspeakSpeech::spokenSyllable(const std::string& syllable, SpeechLanguage language)
{
    if (const std::optional<std::string> phonemes = syllablePhonemes(syllable, language))
        return synthesized({voices_(language), true, "[[" + *phonemes + "]]"});
    return spoken(syllable, language);
}

PcmSound EspeakSpeech::synthesized(const Request& request)
{
    {
        std::lock_guard guard(cacheLock_);
        if (auto found = cache_.find(request); found != cache_.end())
            return found->second;
    }
    const auto& [voice, phonemeInput, input] = request;
    PcmSound sound = synthesize_(voice, input, phonemeInput);
    std::lock_guard guard(cacheLock_);
    if (cache_.size() >= kCacheLimit)
        cache_.clear();
    cache_.emplace(request, sound);
    return sound;
}
