// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Listens to the game and makes the record of it for the child who plays:
// the deal's ten words, every drop (right or wrong, the syllable dropped),
// every row whose picture was brought up, and the game won. Each event goes
// to a sink, the writer thread's hand-over, so nothing here waits for a disk.
//
// A child chosen in the middle of a game is recorded from the next deal:
// drops without their deal would count against words the child never saw
// dealt.

#include "game/Game.h"
#include "game/GameEvents.h"
#include "records/GameRecording.h"

#include <functional>
#include <optional>
#include <string>

class GameRecorder : public GameEvents {
public:
    using Sink = std::function<void(GameRecordEvent)>;

    // The words' language as the record names it ("it"), asked at each deal.
    using Language = std::function<std::string()>;

    // REQUIRES: game outlives the recorder.
    GameRecorder(const Game& game, Sink sink, Language language);
    GameRecorder(const Game& game, Sink sink, std::string language);

    // The child whose games are recorded from the next deal on.
    void startRecording(const std::string& childId, const std::string& machine, GameRecording::Clock clock = {});
    // Nothing more is recorded until a child is chosen again.
    void stopRecording();
    bool recording() const { return recording_.has_value(); }

    void wordsDrawn() override;
    void rightDrop(int row, int tile, const std::string& syllable, const std::string& gameWord) override;
    void wrongDrop(int row, int tile) override;
    void gameWon() override;
    void previewShown(int row, const std::string& gameWord) override;

private:
    bool inDealtGame() const { return recording_ && dealRecorded_; }
    void hand(GameRecordEvent event);

    const Game& game_;
    Sink sink_;
    Language language_;
    std::optional<GameRecording> recording_;
    bool dealRecorded_ = false;
    // The row whose picture was last recorded as shown: the game tells a
    // preview on every mouse move over a row, the record wants it once.
    int previewRow_ = 0;
    bool failureTold_ = false;
};
