// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedbackSounds.h"

#include "core/PictureNames.h"
#include "core/Text.h"
#include "sound/Chimes.h"
#include "sound/VoiceFile.h"
#include "sound/WavFile.h"

#include <algorithm>
#include <cstdio>

namespace {

std::chrono::steady_clock::duration lengthOf(const PcmSound& sound)
{
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(sound.seconds()));
}

} // namespace

FeedbackSounds::FeedbackSounds(AudioOutlet& outlet, Speech& speech, PicturePathOf picturePathOf, Clock clock)
    : outlet_(outlet), speech_(speech), picturePathOf_(std::move(picturePathOf)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{
}

void FeedbackSounds::setSoundOn(bool on)
{
    if (soundOn_ && !on)
        outlet_.stop();
    soundOn_ = on;
}

void FeedbackSounds::dealt()
{
    previewRow_ = 0;
    feedbackEnds_ = {};
    wordWaiting_ = false;
    // A new game cuts short what the last one was still saying.
    if (soundOn_)
        outlet_.stop();
}

void FeedbackSounds::tileTaken(int, const std::string& syllable)
{
    if (soundOn_)
        playFeedback(speech_.spokenSyllable(lowerCase(syllable), language_));
}

void FeedbackSounds::rightDrop(int, int, const std::string&, const std::string& gameWord)
{
    if (!soundOn_)
        return;
    playFeedback(happyChime());
    playFeedbackNext(wordSound(gameWord));
}

void FeedbackSounds::wrongDrop(int, int)
{
    if (soundOn_)
        playFeedback(gentleChime());
}

void FeedbackSounds::gameWon()
{
    // Follows the last right drop's chime and word.
    if (soundOn_)
        playFeedbackNext(cheerfulChime());
}

void FeedbackSounds::previewShown(int row, const std::string& gameWord)
{
    if (row == previewRow_)
        return;
    // A word left unsaid behind a feedback is said at the next pointing.
    if (soundOn_ && !playWord(gameWord))
        return;
    previewRow_ = row;
}

void FeedbackSounds::sayWord(const std::string& gameWord)
{
    if (soundOn_)
        playWord(gameWord);
}

void FeedbackSounds::sayText(const std::string& text, SpeechLanguage language)
{
    if (!soundOn_)
        return;
    feedbackEnds_ = {};
    wordWaiting_ = false;
    outlet_.play(speech_.spoken(lowerCase(text), language));
}

void FeedbackSounds::playFeedback(const PcmSound& sound)
{
    outlet_.play(sound);
    feedbackEnds_ = clock_() + lengthOf(sound);
    wordWaiting_ = false;
}

void FeedbackSounds::playFeedbackNext(const PcmSound& sound)
{
    outlet_.playNext(sound);
    feedbackEnds_ = std::max(feedbackEnds_, clock_()) + lengthOf(sound);
}

bool FeedbackSounds::playWord(const std::string& gameWord)
{
    if (clock_() >= feedbackEnds_) {
        outlet_.play(wordSound(gameWord));
        return true;
    }
    // One word may wait behind the feedback; more would keep talking long
    // after the child has moved on.
    if (wordWaiting_)
        return false;
    outlet_.playNext(wordSound(gameWord));
    wordWaiting_ = true;
    return true;
}

PcmSound FeedbackSounds::wordSound(const std::string& gameWord)
{
    const std::string voiceFile = picturePathOf_ ? voiceFileFor(picturePathOf_(gameWord)) : std::string();
    if (!voiceFile.empty()) {
        try {
            return trimmedSilence(readVoiceFile(voiceFile));
        } catch (const EFOpenError&) {
            // Most words have no recording: the synthesized word is the rule.
        } catch (const EWavError& e) {
            // A broken recording must not stop the game or a child's turn;
            // the synthesized word stands in and the teacher can read why on
            // the terminal.
            std::fprintf(stderr, "quendo: %s: %s\n", voiceFile.c_str(), e.what());
        }
    }
    return speech_.spoken(lowerCase(spelledWord(gameWord)), language_);
}

std::string FeedbackSounds::lowerCase(const std::string& text)
{
    return displayText(text).toLower().toStdString();
}
