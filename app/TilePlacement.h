// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tile taken up to be placed without dragging, by the keyboard or by a
// tap: at most one tile is held at a time and shows as held until it is
// dropped on a slot, put back, or a new game is dealt. The drop goes to the
// game's drop, as a mouse drop does, so it is judged exactly the same.

#include "game/GameEvents.h"

#include <QObject>

class BoardControls;
class Game;

class TilePlacement : public QObject, public GameEvents {
    Q_OBJECT

public:
    // REQUIRES: controls and game outlive this.
    TilePlacement(const BoardControls& controls, Game& game);
    ~TilePlacement() override;

    // The held tile's number, or 0.
    int heldTile() const { return held_; }
    bool isHolding() const { return held_ != 0; }

    // Takes the tile up in place of any held one, unless it is empty. The
    // game hears of it unless a drag already told it.
    void take(int tile, bool tellGame = true);
    // Drops the held tile on the row's slot; returns the tile, or 0 when
    // none was held.
    int dropOn(int row);
    void putBack();

    void dealt() override { putBack(); }

private:
    void mark(int tile, bool held);

    const BoardControls& controls_;
    Game& game_;
    int held_ = 0;
};
