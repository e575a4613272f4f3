// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of a tile that slides from where it was dropped back to the
// tile's place, so that a child sees a wrong syllable go home. It is a child
// of the board, above the controls, takes its places from the board at the
// start, lets every mouse event through and deletes itself when home. The
// tile itself never moves.

#include <QLabel>

class ReturningTile : public QLabel {
    Q_OBJECT

public:
    static constexpr int kDurationMs = 250;

    // Starts the slide of tile's picture from the centre of slot to tile,
    // over board. REQUIRES: tile and slot lie on board.
    static ReturningTile* start(QWidget* board, QWidget* tile, QWidget* slot);

    QPoint home() const { return home_; }

private:
    ReturningTile(QWidget* board, QWidget* tile, QWidget* slot);

    QPoint home_;
};
