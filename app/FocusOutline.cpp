// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FocusOutline.h"

#include <QPainter>

void drawFocusOutline(QPainter& painter, const QRect& inside, int width)
{
    painter.save();
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFocusOutlineColor, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen of width w centred on the path: move in by half of it.
    const int before = width / 2;
    const int after = width - before;
    painter.drawRect(inside.adjusted(before, before, -after, -after));
    painter.restore();
}
