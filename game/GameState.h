// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of a game, as the game last wrote it to the board.

#include "game/DealDraws.h"

#include <array>
#include <string>
#include <vector>

struct GameState {
    // The Word file names the deal draws from, in listing order.
    std::vector<std::string> catalogue;
    GameWords words;
    // The syllable on tile k at entry k - 1; empty once placed.
    std::array<std::string, kRowCount> tileTexts;
    // What the slot of row k shows, at entry k - 1.
    std::array<std::string, kRowCount> slotTexts;
    std::array<bool, kRowCount> rowCompleted{};
    int score = 0;
    bool playPanelShown = true;
};
