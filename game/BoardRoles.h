// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The roles of the board's panels, numbered from one row count. Language
// files address panels by their design names ("Panel1" ... "Panel35"), so
// those names are derived here and nowhere else: the tiles come first, then
// the slots, then the rest panels, then the five panels under the rows.

#include <string>

// Words per game: one tile, one slot and one rest panel each.
inline constexpr int kRowCount = 10;

enum class BoardRole {
    Tile,         // a first syllable to drag; numbered 1 ... kRowCount
    Slot,         // where row k's syllable goes
    Rest,         // the rest of row k's word
    WordLine,     // the blank and the rest under the picture
    ScoreCaption, // "HAI TROVATO"
    Score,        // the number of rows completed
    WordsCaption, // "PAROLE"
    Play,         // "GIOCA": deals a game
};

// A panel of the board: its role and, for tiles, slots and rest panels, its
// tile number or row (1 ... kRowCount). The single panels take index 1.
struct BoardPanel {
    BoardRole role;
    int index = 1;

    friend bool operator==(const BoardPanel&, const BoardPanel&) = default;
};

inline constexpr int kPanelCount = 3 * kRowCount + 5;

// The design number of a panel, 1 ... kPanelCount.
int panelNumber(BoardPanel panel);
// The panel of a design number. REQUIRES: 1 <= number <= kPanelCount.
BoardPanel panelOfNumber(int number);
// "Panel" followed by the design number.
std::string designName(BoardPanel panel);
