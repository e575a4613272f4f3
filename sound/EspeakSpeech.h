// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speech from eSpeak NG, synthesized to memory: no daemon, no network, no
// device. Every instance shares the process's one engine (EspeakEngine),
// started on first use or ahead of time by prepareInBackground(). The
// engine holds one voice at a time and changes it when a call asks for
// another language, which costs a few milliseconds once; what was spoken
// is kept, per voice, so words that repeat all through a game are
// synthesized once.
//
// A syllable goes to the engine as phonemes (SyllablePhonemes) in its
// language's voice, and as text only when the rules cannot read it. Text is
// never read as phonemes or markup: only the phoneme strings the rules make
// are sent with phoneme input on.

#include "sound/Speech.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

class EspeakSpeech : public Speech {
public:
    // The eSpeak NG voice name of a language.
    using VoiceOf = const char* (*)(SpeechLanguage);

    // it, en-us (American English: every written r is heard, closer to the
    // letters for a child learning them), fr, de and es.
    static const char* voiceOf(SpeechLanguage language);

    // Makes the sound of an input in a voice; phonemeInput as the engine
    // takes it. The engine's own unless a test counts the calls.
    using Synthesize = std::function<PcmSound(const std::string& voice, const std::string& input, bool phonemeInput)>;
    static PcmSound synthesizedByEngine(const std::string& voice, const std::string& input, bool phonemeInput);

    explicit EspeakSpeech(VoiceOf voices = &EspeakSpeech::voiceOf, Synthesize synthesize = &synthesizedByEngine);

    // Starts the engine on a worker thread, so the first word comes at once.
    static void prepareInBackground();

    // Empty when the engine or the language's voice data is missing.
    PcmSound spoken(const std::string& text, SpeechLanguage language) override;
    PcmSound spokenSyllable(const std::string& syllable, SpeechLanguage language) override;

private:
    // What the engine is given: the voice, whether the input is phonemes,
    // and the input. Text and phonemes never share a cache entry.
    using Request = std::tuple<std::string, bool, std::string>;

    PcmSound synthesized(const Request& request);

    VoiceOf voices_;
    Synthesize synthesize_;
    std::mutex cacheLock_;
    std::map<Request, PcmSound> cache_;
};
