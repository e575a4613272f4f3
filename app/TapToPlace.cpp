// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TapToPlace.h"

#include "app/Panel.h"
#include "app/Principale.h"
#include "app/TileDragController.h"
#include "app/TilePlacement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TapToPlace::TapToPlace(TPrincipale& window, TilePlacement& placement, TileDragController& drag)
    : window_(window), placement_(placement)
{
    connect(&drag, &TileDragController::tapped, this, &TapToPlace::tileTapped);
    connect(&drag, &TileDragController::tapRuledOut, &placement_, &TilePlacement::putBack);
    for (int row = 1; row <= kRowCount; ++row)
        connect(window_.slot(row), &Panel::clicked, this, [this, row] { placement_.dropOn(row); });
    // Presses anywhere in the window, to put a held tile back.
    qApp->installEventFilter(this);
}

TapToPlace::~TapToPlace()
{
    qApp->removeEventFilter(this);
}

void TapToPlace::tileTapped(QWidget* tile)
{
    for (int number = 1; number <= kRowCount; ++number) {
        if (window_.tile(number) != tile)
            continue;
        if (placement_.heldTile() == number)
            placement_.putBack();
        else
            // The press that began the tap already told the game.
            placement_.take(number, false);
        return;
    }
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
        if (pressed == window_.tile(k) || (pressed == window_.slot(k) && pressed->isEnabled()))
            return true;
    }
    return false;
}
