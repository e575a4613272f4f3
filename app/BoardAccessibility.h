// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told about the board. Every tile, slot and rest
// panel, the play and exit panels, the flag and the picture get a role and a
// name: the caption while there is one, else what the control is for. The
// picture is named after the word it shows, which is what a sighted child
// reads from it.
//
// The purposes are in Italian, the language the board opens in.

#include "game/GameEvents.h"

class BoardControls;
class Game;

class BoardAccessibility : public GameEvents {
public:
    // Makes screen readers ask the controls for their roles. REQUIRES: called
    // before the first control exists, since readers keep what they learn.
    static void installInterfaces();

    // REQUIRES: controls and game outlive this.
    BoardAccessibility(const BoardControls& controls, Game& game);
    ~BoardAccessibility() override;

    void dealt() override;
    void previewShown(int row, const std::string& gameWord) override;

private:
    void namePicture(const std::string& gameWord);

    const BoardControls& controls_;
    Game& game_;
};
