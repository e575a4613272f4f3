// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TapToPlace.h"

#include "app/BoardControls.h"
#include "app/Panel.h"
#include "app/TileDragController.h"
#include "app/TilePlacement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TapToPlace::TapToPlace(const QWidget& window, const BoardControls& controls, TilePlacement& placement,
                       TileDragController& drag)
    : window_(window), controls_(controls), placement_(placement)
{
    connect(&drag, &TileDragController::tapped, this, &TapToPlace::tileTapped);
    connect(&drag, &TileDragController::tapRuledOut, &placement_, &TilePlacement::putBack);
    // The whole row is the target: its rest panel takes the tile for its
    // slot while the slot is open.
    for (int row = 1; row <= kRowCount; ++row) {
        connect(controls_.slot(row), &Panel::clicked, this, [this, row] { placement_.dropOn(row); });
        connect(controls_.restPanel(row), &Panel::clicked, this, [this, row] {
            if (controls_.slot(row)->isEnabled())
                placement_.dropOn(row);
        });
    }
    // Presses anywhere in the window, to put a held tile back.
    qApp->installEventFilter(this);
}

TapToPlace::~TapToPlace()
{
    qApp->removeEventFilter(this);
}

void TapToPlace::tileTapped(QWidget* tile)
{
    const int number = controls_.tileNumberOf(tile);
    if (!number)
        return;
    if (placement_.heldTile() == number)
        placement_.putBack();
    else
        // The press that began the tap already told the game.
        placement_.take(number, false);
}

bool TapToPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !placement_.isHolding())
        return false;
    // The widget under the pointer sees the press first; should it travel
    // on to the parents, the hold is already given up.
    const auto* pressed = qobject_cast<QWidget*>(watched);
    if (pressed && pressed->window() == &window_ && !keepsHold(pressed))
        placement_.putBack();
    return false;
}

bool TapToPlace::keepsHold(const QWidget* pressed) const
{
    for (int k = 1; k <= kRowCount; ++k) {
        const bool rowOpen = controls_.slot(k)->isEnabled();
        if (pressed == controls_.tile(k)
            || (rowOpen && (pressed == controls_.slot(k) || pressed == controls_.restPanel(k))))
            return true;
    }
    return false;
}
