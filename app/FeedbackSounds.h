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
// silences whatever still plays; but a word spoken on pointing never cuts
// the feedback of a take or a drop, which a child must hear whole: it
// follows that feedback instead (see docs/ARCHITECTURE.md, "Sounds in order").

#include "game/GameEvents.h"
#include "sound/AudioOutlet.h"
#include "sound/Speech.h"

#include <chrono>
#include <functional>
#include <string>

class FeedbackSounds : public GameEvents {
public:
    // The path of a word's picture, from its Word file name.
    using PicturePathOf = std::function<std::string(const std::string& gameWord)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // outlet and speech must outlive this listener. The clock tells when the
    // feedback sounds handed to the outlet will have played; a test sets it.
    FeedbackSounds(AudioOutlet& outlet, Speech& speech, PicturePathOf picturePathOf, Clock clock = {});

    // Off: nothing reaches the outlet, and what plays stops. On at the start.
    void setSoundOn(bool on);
    bool soundOn() const { return soundOn_; }

    void setLanguage(SpeechLanguage language) { language_ = language; }
    SpeechLanguage language() const { return language_; }

    // The pointer left the row it pointed at: pointing at it again speaks
    // its word again.
    void rowLeft() { previewRow_ = 0; }
    // The word asked for again (a click on the picture, say), spoken as a
    // preview's word is.
    void sayWord(const std::string& gameWord);
    // A sentence (a question to the child) in the voice of its language,
    // cutting short whatever plays.
    void sayText(const std::string& text, SpeechLanguage language);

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
    // A take's or a drop's sound: starts now, or follows what plays.
    void playFeedback(const PcmSound& sound);
    void playFeedbackNext(const PcmSound& sound);
    // A word on request: at once, or after the feedback still playing, and
    // then only once; false when it was left unsaid.
    bool playWord(const std::string& gameWord);

    AudioOutlet& outlet_;
    Speech& speech_;
    PicturePathOf picturePathOf_;
    bool soundOn_ = true;
    SpeechLanguage language_ = SpeechLanguage::Italian;
    Clock clock_;
    // The row whose word was spoken on pointing at it; 0 for none.
    int previewRow_ = 0;
    // When the feedback handed to the outlet ends, and whether a word
    // already waits behind it.
    std::chrono::steady_clock::time_point feedbackEnds_{};
    bool wordWaiting_ = false;
};
