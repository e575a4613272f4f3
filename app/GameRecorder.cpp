// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameRecorder.h"

#include "core/PictureNames.h"
#include "game/LetterCase.h"
#include "game/WordParts.h"

#include <cstdio>

namespace {

// Syllables are recorded as the picture's name spells them, whatever case
// the board shows, so a report does not count "GAT" and "gat" apart.
std::string recordedSyllable(const std::string& shown)
{
    return applyLetterCaseRule(shown, false);
}

} // namespace

GameRecorder::GameRecorder(const Game& game, Sink sink, Language language)
    : game_(game), sink_(std::move(sink)), language_(std::move(language))
{
}

GameRecorder::GameRecorder(const Game& game, Sink sink, std::string language)
    : GameRecorder(game, std::move(sink), Language([language = std::move(language)] { return language; }))
{
}

void GameRecorder::startRecording(const std::string& childId, const std::string& machine, GameRecording::Clock clock)
{
    recording_.emplace(childId, machine, std::move(clock));
    dealRecorded_ = false;
    previewRow_ = 0;
}

void GameRecorder::stopRecording()
{
    recording_.reset();
    dealRecorded_ = false;
}

void GameRecorder::hand(GameRecordEvent event)
{
    // A listener must not let an exception into the game's step: the game
    // goes on, unrecorded, and the teacher can read why on the terminal.
    try {
        sink_(std::move(event));
    } catch (const std::exception& e) {
        if (!failureTold_)
            std::fprintf(stderr, "quendo: the game is not recorded: %s\n", e.what());
        failureTold_ = true;
    }
}

void GameRecorder::wordsDrawn()
{
    if (!recording_)
        return;
    std::vector<DealtWord> words;
    for (const std::string& name : game_.gameWords())
        words.push_back({wordKey(name), firstSyllableOf(name), restOf(name)});
    dealRecorded_ = true;
    previewRow_ = 0;
    hand(recording_->deal(std::move(words), language_()));
}

void GameRecorder::rightDrop(int row, int, const std::string& syllable, const std::string& gameWord)
{
    if (inDealtGame())
        hand(recording_->drop(row, wordKey(gameWord), recordedSyllable(syllable), true));
}

void GameRecorder::wrongDrop(int row, int tile)
{
    if (!inDealtGame())
        return;
    // The tile still shows what was dropped; the slot is empty again.
    const std::string& shown = game_.state().tileTexts.at(static_cast<std::size_t>(tile - 1));
    const std::string& gameWord = game_.gameWords().at(static_cast<std::size_t>(row - 1));
    hand(recording_->drop(row, wordKey(gameWord), recordedSyllable(shown), false));
}

void GameRecorder::gameWon()
{
    if (inDealtGame())
        hand(recording_->won());
}

void GameRecorder::previewShown(int row, const std::string& gameWord)
{
    if (!inDealtGame() || row == previewRow_)
        return;
    previewRow_ = row;
    hand(recording_->preview(row, wordKey(gameWord)));
}
