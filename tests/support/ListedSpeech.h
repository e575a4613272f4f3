// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A speech stand-in: speaks every text as a sound of its own, one sample a
// character, a syllable at another rate than a word, and keeps the texts
// asked for and their languages.

#include "sound/Speech.h"

#include <cstdint>
#include <string>
#include <vector>

class ListedSpeech : public Speech {
public:
    PcmSound spoken(const std::string& text, SpeechLanguage language) override
    {
        texts.push_back(text);
        languages.push_back(language);
        return said(text);
    }
    PcmSound spokenSyllable(const std::string& syllable, SpeechLanguage language) override
    {
        texts.push_back(syllable);
        languages.push_back(language);
        return saidAsSyllable(syllable);
    }
    static PcmSound said(const std::string& text)
    {
        PcmSound sound{22050, {}};
        for (char c : text)
            sound.samples.push_back(static_cast<std::int16_t>(1000 + c));
        return sound;
    }
    static PcmSound saidAsSyllable(const std::string& syllable)
    {
        PcmSound sound = said(syllable);
        sound.sampleRate = 16000;
        return sound;
    }
    std::vector<std::string> texts;
    std::vector<SpeechLanguage> languages;
};
