// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/GameRecording.h"

#include "records/UtcClock.h"
#include "records/Uuid.h"

// An empty clock falls back to utcNowMs. A game key is made here as well, so events made before
// any deal still carry a gameId.
GameRecording::GameRecording(std::string childId, std::string machine, Clock clock)
    : childId_(std::move(childId)), machine_(std::move(machine)), clock_(clock ? std::move(clock) : Clock(utcNowMs)),
      gameId_(newUuid())
{
}

GameRecordEvent GameRecording::event(EventKind kind)
{
    GameRecordEvent e;
    // Every event gets its own fresh id, which is what the spool and the server match on.
    e.id = newUuid();
    e.childId = childId_;
    e.machine = machine_;
    e.atMs = clock_();
    e.kind = kind;
    e.gameId = gameId_;
    return e;
}

GameRecordEvent GameRecording::deal(std::vector<DealtWord> words, std::string language)
{
    // The key is replaced before the deal's event is made, so the deal and every later event up to
    // the next deal carry the new game's key.
    gameId_ = newUuid();
    GameRecordEvent e = event(EventKind::Deal);
    dealtAtMs_ = e.atMs;
    e.words = std::move(words);
    e.language = std::move(language);
    return e;
}

GameRecordEvent GameRecording::drop(int row, std::string word, std::string syllable, bool right)
{
    GameRecordEvent e = event(EventKind::Drop);
    e.row = row;
    e.word = std::move(word);
    e.syllable = std::move(syllable);
    e.right = right;
    // For a deal at 10000 ms and a drop at 13500 ms, sinceDealMs is 3500. Before any deal,
    // dealtAtMs_ is 0 and the difference equals atMs.
    e.sinceDealMs = e.atMs - dealtAtMs_;
    return e;
}

GameRecordEvent GameRecording::preview(int row, std::string word)
{
    GameRecordEvent e = event(EventKind::Preview);
    e.row = row;
    e.word = std::move(word);
    return e;
}

GameRecordEvent GameRecording::won()
{
    GameRecordEvent e = event(EventKind::Won);
    // Measured from the last deal, so the duration covers only the current game.
    e.durationMs = e.atMs - dealtAtMs_;
    return e;
}
