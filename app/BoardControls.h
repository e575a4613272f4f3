// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's controls by role, as the window's helpers reach them: the
// game panels, the exit panel, the picture in its frame, the letter-case
// box, the flag's focus, the language list and the board itself. The window
// implements it over the controls it owns; a test implements it over bare
// widgets, so a helper is built and tried without the window, its game
// binding, its catalogue or its sound.
//
// The controls exist before the first call, and none is ever replaced.

#include "game/BoardRoles.h"

class Board;
class CaseCheckBox;
class FlagFocus;
class LanguageComboBox;
class Panel;
class QObject;
class TJPEGImage;

class BoardControls {
public:
    virtual ~BoardControls() = default;

    // The game panel of a role: tiles, slots, rest panels, the word line, the
    // score line and the play panel.
    virtual Panel* panel(BoardPanel panel) const = 0;
    // The resizing board that holds every control (PannelloPrincipale).
    virtual Board* board() const = 0;
    virtual Panel* exitPanel() const = 0;            // Esci
    virtual Panel* pictureFrame() const = 0;         // ImmagineContenitore
    virtual TJPEGImage* picture() const = 0;         // Immagine, inside the frame
    virtual CaseCheckBox* letterCaseBox() const = 0; // MaiuscoloMinuscolo
    // Where the keyboard focus stands for the flag, whose stripes take none.
    virtual FlagFocus* flagFocus() const = 0;
    virtual LanguageComboBox* languageList() const = 0; // SceltaLingua, the flag's list

    Panel* tile(int number) const { return panel({BoardRole::Tile, number}); }
    Panel* slot(int row) const { return panel({BoardRole::Slot, row}); }
    Panel* restPanel(int row) const { return panel({BoardRole::Rest, row}); }
    Panel* wordLine() const { return panel({BoardRole::WordLine}); }
    Panel* scorePanel() const { return panel({BoardRole::Score}); }
    Panel* playPanel() const { return panel({BoardRole::Play}); }

    // The number of the tile a widget is, or 0 for any other widget.
    int tileNumberOf(const QObject* widget) const;
};
