// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedbackSounds.h"

#include "core/PictureNames.h"
#include "core/Text.h"
#include "sound/Chimes.h"
#include "sound/VoiceFile.h"
#include "sound/WavFile.h"

#include <cstdio>

FeedbackSounds::FeedbackSounds(AudioOutlet& outlet, Speech& speech, PicturePathOf picturePathOf)
    : outlet_(outlet), speech_(speech), picturePathOf_(std::move(picturePathOf))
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
    // A new game cuts short what the last one was still saying.
    if (soundOn_)
        outlet_.stop();
}

void FeedbackSounds::tileTaken(int, const std::string& syllable)
{
    if (soundOn_)
        outlet_.play(speech_.spokenSyllable(lowerCase(syllable), language_));
}

void FeedbackSounds::rightDrop(int, int, const std::string&, const std::string& gameWord)
{
    if (!soundOn_)
        return;
    outlet_.play(happyChime());
    outlet_.playNext(wordSound(gameWord));
}

void FeedbackSounds::wrongDrop(int, int)
{
    if (soundOn_)
        outlet_.play(gentleChime());
}

void FeedbackSounds::gameWon()
{
    // Follows the last right drop's chime and word.
    if (soundOn_)
        outlet_.playNext(cheerfulChime());
}

void FeedbackSounds::previewShown(int row, const std::string& gameWord)
{
    if (row == previewRow_)
        return;
    previewRow_ = row;
    if (soundOn_)
        outlet_.play(wordSound(gameWord));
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
