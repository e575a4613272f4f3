// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing with the keyboard alone. F2 or Ctrl+N deals at any time, as a
// click on the play panel does; Ctrl+Q closes as the exit panel does. After
// a deal the focus is on the first tile that holds a syllable; the arrows
// move it among those tiles. An empty tile is out of the Tab order and
// cannot be taken. Space or Enter takes the focused tile and brings the
// focus to the first open slot; Up and Down move among the open slots, each
// previewing its row as pointing at it does; Space or Enter drops the tile
// there and the focus goes on to the next tile that holds a syllable;
// Escape puts the tile back. The focus moves on before a drop can disable
// the slot it stands on, so it never passes through another control. When
// a game is won, however it was played, the focus is on the play panel.
// Space or Enter on the play panel deals, on the exit panel closes, on the
// flag opens the language list.

#include "game/GameEvents.h"

#include <QObject>

class BoardControls;
class Game;
class QKeyEvent;
class QWidget;
class TilePlacement;
class WindowCommands;

class KeyboardPlay : public QObject, public GameEvents {
    Q_OBJECT

public:
    // The window takes the shortcuts and the keys typed while nothing has the
    // focus. REQUIRES: everything given outlives this.
    KeyboardPlay(QWidget& window, const BoardControls& controls, Game& game, TilePlacement& placement,
                 WindowCommands& commands);
    ~KeyboardPlay() override;

    void dealt() override;
    void rightDrop(int row, int tile, const std::string& syllable, const std::string& gameWord) override;
    void gameWon() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addShortcuts();
    bool tileKey(int tile, QKeyEvent* key);
    bool slotKey(int row, QKeyEvent* key);
    bool activationKey(QObject* watched, QKeyEvent* key);
    bool keyWithNothingFocused(QKeyEvent* key);

    // The next tile after the given one, in the given direction and round
    // the column, that holds a syllable; 0 when none does.
    int tileWithSyllable(int after, int step) const;
    // Likewise for the rows whose slot is still open.
    int openSlot(int after, int step) const;
    void focusTile(int tile);
    // Focuses the slot and shows its row.
    void focusSlot(int row);
    // Tiles with a syllable take the focus from Tab, empty ones do not.
    void updateTileStops();
    // Where the focus goes once a tile was dropped: the next tile with a
    // syllable, or the play panel when the game is over.
    void focusAfterDrop(int droppedTile);

    QWidget& window_;
    const BoardControls& controls_;
    Game& game_;
    TilePlacement& placement_;
    WindowCommands& commands_;
};
