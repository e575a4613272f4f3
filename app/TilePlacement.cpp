// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TilePlacement.h"

#include "app/BoardControls.h"
#include "app/Panel.h"
#include "app/QuendoApplication.h"
#include "game/Game.h"

TilePlacement::TilePlacement(const BoardControls& controls, Game& game) : controls_(controls), game_(game)
{
    // As a listener it hears dealt and puts a held tile back.
    game_.addListener(*this);
}

TilePlacement::~TilePlacement()
{
    game_.removeListener(*this);
}

void TilePlacement::take(int tile, bool tellGame)
{
    // Putting back first keeps at most one tile marked; even when the new tile turns out empty,
    // the old hold is gone.
    putBack();
    // An empty tile has nothing to place: taking it could only make a miss.
    if (game_.state().tileTexts[static_cast<std::size_t>(tile - 1)].empty())
        return;
    held_ = tile;
    mark(tile, true);
    if (tellGame)
        runEventHandler([this, tile] { game_.takeTile(tile); });
}

int TilePlacement::dropOn(int row)
{
    // Copied because putBack clears held_.
    const int tile = held_;
    if (!tile)
        return 0;
    putBack();
    // The mark is cleared before the game judges the drop.
    runEventHandler([this, row, tile] { game_.drop(row, tile); });
    return tile;
}

void TilePlacement::putBack()
{
    if (!held_)
        return;
    mark(held_, false);
    held_ = 0;
}

void TilePlacement::mark(int tile, bool held)
{
    controls_.tile(tile)->setHeld(held);
}
