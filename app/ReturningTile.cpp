// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReturningTile.h"

#include <QPropertyAnimation>

ReturningTile* ReturningTile::start(QWidget* board, QWidget* tile, QWidget* slot)
{
    return new ReturningTile(board, tile, slot);
}

ReturningTile::ReturningTile(QWidget* board, QWidget* tile, QWidget* slot) : QLabel(board)
{
    // The picture is only shown, so clicks and drags reach the controls beneath it while it
    // slides.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setPixmap(tile->grab());
    resize(tile->size());

    home_ = tile->mapTo(board, QPoint(0, 0));
    const QPoint slotCentre = slot->mapTo(board, slot->rect().center());
    // Top-left corner that puts the picture's centre on the slot's centre: a slot centred at (120,
    // 80) and a 40×30 tile, whose rect centre is (19, 14), give (101, 66).
    const QPoint dropped = slotCentre - rect().center();

    auto* slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(kDurationMs);
    slide->setStartValue(dropped);
    slide->setEndValue(home_);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    // The label removes itself once the slide ends, so a caller need not keep or delete the
    // pointer start returns.
    connect(slide, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    // Placed before it is shown, so the picture never appears at the board's corner.
    move(dropped);
    show();
    raise();
    slide->start();
}
