// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/EspeakSpeech.h"

#include "sound/EspeakEngine.h"
#include "sound/SyllablePhonemes.h"

namespace {

// Far more than the words and syllables of one picture folder; a folder
// larger than that starts the cache afresh rather than growing without end.
constexpr std::size_t kCacheLimit = 1000;

} // namespace

const char* EspeakSpeech::voiceOf(SpeechLanguage language)
{
    // Italian and any value outside the listed cases reach the "it" after the switch.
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
    return espeakSpoken(voice, input, phonemeInput);
}

// voices_ turns a language into a voice name and synthesize_ makes the sound; both can be
// replaced, so a test can count the synthesis calls.
EspeakSpeech::EspeakSpeech(VoiceOf voices, Synthesize synthesize) : voices_(voices), synthesize_(std::move(synthesize))
{
}

void EspeakSpeech::prepareInBackground()
{
    startEspeakInBackground();
}

PcmSound EspeakSpeech::spoken(const std::string& text, SpeechLanguage language)
{
    // Plain text is sent with phonemeInput false, so any brackets in it are read as characters.
    return synthesized({voices_(language), false, text});
}

PcmSound EspeakSpeech::spokenSyllable(const std::string& syllable, SpeechLanguage language)
{
    // Only phonemes the syllable rules make are wrapped in [[ ]] as phoneme input; when the rules
    // cannot read the syllable, it is spoken as text through the same cache.
    if (const std::optional<std::string> phonemes = syllablePhonemes(syllable, language))
        return synthesized({voices_(language), true, "[[" + *phonemes + "]]"});
    return spoken(syllable, language);
}

PcmSound EspeakSpeech::synthesized(const Request& request)
{
    {
        // The lock covers only the lookup, so other threads' lookups are not held while the engine
        // works.
        std::lock_guard guard(cacheLock_);
        if (auto found = cache_.find(request); found != cache_.end())
            return found->second;
    }
    const auto& [voice, phonemeInput, input] = request;
    // Two threads missing on one request may both synthesize; emplace then keeps the first entry.
    PcmSound sound = synthesize_(voice, input, phonemeInput);
    std::lock_guard guard(cacheLock_);
    // At the limit the whole cache is dropped rather than one entry evicted.
    if (cache_.size() >= kCacheLimit)
        cache_.clear();
    cache_.emplace(request, sound);
    return sound;
}
