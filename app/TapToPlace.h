// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a tile by tapping, for hands and fingers that cannot drag: a tap
// on a tile takes it up (a second tap on it puts it back), a click on an
// open slot drops it there, and a press anywhere else puts it back.
// Dragging a tile puts a held one back too. Touch works the same way,
// through the mouse events Qt makes from unhandled touches.

#include <QObject>

class BoardControls;
class TileDragController;
class TilePlacement;
class QWidget;

class TapToPlace : public QObject {
    Q_OBJECT

public:
    // Presses in window put a held tile back. REQUIRES: window, controls,
    // placement and drag outlive this.
    TapToPlace(const QWidget& window, const BoardControls& controls, TilePlacement& placement,
               TileDragController& drag);
    ~TapToPlace() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tileTapped(QWidget* tile);
    // A tile, or an open slot: the places that keep a held tile held.
    bool keepsHold(const QWidget* pressed) const;

    const QWidget& window_;
    const BoardControls& controls_;
    TilePlacement& placement_;
};
