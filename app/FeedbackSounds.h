// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player hears: a chime for every drop and for the game won, the
// syllable of a tile taken up, the word of a row completed or pointed at.
// A syllable is spoken as one syllable, a word from its letters; both in the
// speech language (Italian unless set otherwise, whatever language the
// captions use), and in lower case so "GAT" is not taken for initials.
// A recording beside a word's picture ("ca-sa.wav" for "ca-sa.jpg") is
// played in place of the synthesized word.
// Nothing here waits: each sound cuts short the one before, and a new deal
// silences whatever still plays.

#include "game/GameEvents.h"
#include "sound/AudioOutlet.h"
#include "sound/Speech.h"

#include <functional>
#include <string>

class FeedbackSounds : public GameEvents {
public:
    // The path of a word's picture, from its Word file name.
    using PicturePathOf = std::function<std::string(const std::string& gameWord)>;

    // outlet and speech must outlive this listener.
    FeedbackSounds(AudioOutlet& outlet, Speech& speech, PicturePathOf picturePathOf);

    // Off: nothing reaches the outlet, and what plays stops. On at the start.
    void setSoundOn(bool on);
    bool soundOn() const { return soundOn_; }

    void setLanguage(SpeechLanguage language) { language_ = language; }
    SpeechLanguage language() const { return language_; }

    void dealt() override;
    void tileTaken(int tile, const std::string& syllable) override;
    void rightDrop(int row, int tile, const std::string& syllable, const std::string& gameWord) override;
    void wrongDrop(int row, int tile) override;
    void gameWon() override;
    void previewShown(int row, const std::string& gameWord) override;

private:
    // The word as the player should hear it: the recording when there is
    // a readable one, else the synthesized word.
    PcmSound wordSound(const std::string& gameWord);
    static std::string lowerCase(const std::string& text);

    AudioOutlet& outlet_;
    Speech& speech_;
    PicturePathOf picturePathOf_;
    bool soundOn_ = true;
    SpeechLanguage language_ = SpeechLanguage::Italian;
    // The row whose word was spoken on pointing at it; 0 for none.
    int previewRow_ = 0;
};
