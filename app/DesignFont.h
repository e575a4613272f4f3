// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts of the board's design. Sizes are whole points at 96 pixels per inch,
// converted here so that the layout does not depend on the screen's DPI.

#include <QFont>

class QWidget;

inline constexpr int kWindowFontPoints = 10;

QFont designFont(int points, bool bold);

// Gives a control a design font and records its size in points.
void setDesignFont(QWidget* control, int points, bool bold);

// The control's font size in whole points, as the proportional layout reads
// and writes it; 0 for a control whose size was never set through here.
int fontPoints(const QWidget* control);
void setFontPoints(QWidget* control, int points);
