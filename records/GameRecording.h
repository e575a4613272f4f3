// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events of one child's games, made as the game's listeners hear them:
// it keeps the game's key and the time of its deal, so a drop knows how long
// after the deal it came and a won game how long it lasted. Each event gets
// a new key, the child, the machine and the time.

#include "records/RecordEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameRecording {
public:
    using Clock = std::function<std::int64_t()>;

    // clock gives UTC milliseconds; the system clock unless a test sets one.
    GameRecording(std::string childId, std::string machine, Clock clock = {});

    // A new game: a new game key, and the deal's time.
    GameRecordEvent deal(std::vector<DealtWord> words, std::string language);
    GameRecordEvent drop(int row, std::string word, std::string syllable, bool right);
    GameRecordEvent preview(int row, std::string word);
    GameRecordEvent won();

    const std::string& gameId() const { return gameId_; }

private:
    GameRecordEvent event(EventKind kind);

    std::string childId_;
    std::string machine_;
    Clock clock_;
    std::string gameId_;
    std::int64_t dealtAtMs_ = 0;
};
