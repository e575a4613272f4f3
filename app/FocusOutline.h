// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outline every control of the board wears while it has the keyboard
// focus: thick, and deep blue, which stands out from every light panel
// colour of the board.

#include <QColor>

class QPainter;
class QRect;

inline const QColor kFocusOutlineColor(0, 0, 200);
inline constexpr int kFocusOutlineWidth = 3;

// Draws the outline just inside the rectangle.
void drawFocusOutline(QPainter& painter, const QRect& inside, int width = kFocusOutlineWidth);
