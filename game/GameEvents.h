// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happened in the game, for whoever listens: the window, sound and
// animation, tests. Events come after the board shows their effect, but for
// wordsDrawn; a listener must not deal, drop or take tiles from inside one.
// Every member does nothing by default, so a listener names only what it
// needs.

#include "game/BoardRoles.h"

#include <string>

class GameEvents {
public:
    virtual ~GameEvents() = default;

    // A deal has drawn its Game words, before the board shows them and the
    // first row's picture: work for the new words can start.
    virtual void wordsDrawn() {}
    // A game was dealt: the board shows the new rows.
    virtual void dealt() {}
    // A tile was taken up to be placed; syllable is what it shows.
    virtual void tileTaken(int /*tile*/, const std::string& /*syllable*/) {}
    // The tile completed its row: the slot shows the syllable, the tile is
    // empty. gameWord is the row's Word file name.
    virtual void rightDrop(int /*row*/, int /*tile*/, const std::string& /*syllable*/, const std::string& /*gameWord*/)
    {
    }
    // The tile did not complete the row: the slot is empty again.
    virtual void wrongDrop(int /*row*/, int /*tile*/) {}
    // The last row was completed: the play panel shows again.
    virtual void gameWon() {}
    // The word line and the picture show the row's word.
    virtual void previewShown(int /*row*/, const std::string& /*gameWord*/) {}
};
