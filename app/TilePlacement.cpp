// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TilePlacement.h"

#include "app/Panel.h"
#include "app/Principale.h"
#include "app/QuendoApplication.h"
#include "game/Game.h"

TilePlacement::TilePlacement(TPrincipale& window) : window_(window)
{
    window_.game().addListener(*this);
}

TilePlacement::~TilePlacement()
{
    window_.game().removeListener(*this);
}

void TilePlacement::take(int tile, bool tellGame)
{
    putBack();
    held_ = tile;
    mark(tile, true);
    if (tellGame)
        runEventHandler([this, tile] { window_.game().takeTile(tile); });
}

int TilePlacement::dropOn(int row)
{
    const int tile = held_;
    if (!tile)
        return 0;
    putBack();
    runEventHandler([this, row, tile] { window_.SlotDragDrop(row, window_.tile(tile)); });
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
    window_.tile(tile)->setHeld(held);
}
