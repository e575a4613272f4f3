// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FlagFocus.h"

#include "app/FlagStripe.h"
#include "app/FocusOutline.h"
#include "app/FocusVisible.h"

#include <QPainter>

FlagFocus::FlagFocus(QList<FlagStripe*> stripes, QWidget* board) : QWidget(board), stripes_(std::move(stripes))
{
    setObjectName(QStringLiteral("FlagFocus"));
    // Tab focus only: a mouse click lands on the board beneath, so it never moves the focus here.
    setFocusPolicy(Qt::TabFocus);
    // The board, not this widget, receives clicks on the stripes and reports them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (FlagStripe* stripe : std::as_const(stripes_))
        connect(stripe, &FlagStripe::boundsChanged, this, &FlagFocus::followStripes);
    // Places the widget at once; afterwards it moves only when a stripe reports new bounds.
    followStripes();
}

QRect FlagFocus::flagBounds() const
{
    // A null rectangle united with a stripe's bounds gives those bounds; with no stripes the
    // result stays empty.
    QRect bounds;
    for (const FlagStripe* stripe : stripes_)
        bounds |= stripe->bounds();
    return bounds;
}

void FlagFocus::followStripes()
{
    // Grows the union by the outline's width on every side, since the outline is drawn just inside
    // this widget: stripes spanning (10,10) 30×20 give a widget at (7,7) 36×26.
    setGeometry(
        flagBounds().adjusted(-kFocusOutlineWidth, -kFocusOutlineWidth, kFocusOutlineWidth, kFocusOutlineWidth));
}

void FlagFocus::paintEvent(QPaintEvent*)
{
    if (!FocusVisible::outlineShown(*this))
        return;
    QPainter painter(this);
    drawFocusOutline(painter, rect());
}

void FlagFocus::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the outline appears or goes with the focus.
    update();
}

void FlagFocus::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
