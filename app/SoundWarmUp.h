// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the sound stack with the first game. The sound server's connection
// and the speech engine's data cost the window's opening time and memory,
// and nothing sounds before a deal; by the time the child points at a word
// after the first deal, both are ready.

#include "game/GameEvents.h"

class QtAudioOutlet;

class SoundWarmUp : public GameEvents {
public:
    // outlet must outlive this listener.
    explicit SoundWarmUp(QtAudioOutlet& outlet);

    void dealt() override;

private:
    QtAudioOutlet& outlet_;
    bool started_ = false;
};
