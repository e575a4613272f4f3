// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of the board's proportional layout. A control's bounds are
// recorded once as single-precision fractions of its container, and its font
// as ratios of points to its own size; every later size is computed from
// those records, so rounding never accumulates.

#include <QRect>
#include <QSize>
#include <optional>

struct FontRatios {
    float perWidth;
    float perHeight;
};

struct Proportions {
    float left;
    float top;
    float width;
    float height;
};

// Nothing is recorded for a container that measures 0 in either direction.
std::optional<Proportions> recordProportions(const QRect& bounds, const QSize& container);
std::optional<FontRatios> recordFontRatios(int points, const QSize& client);

// Each product is formed in double precision and rounded to the nearest
// integer, a half going to the even neighbour.
QRect scaledBounds(const Proportions& proportions, const QSize& container);

// The integer part of the smaller single-precision product, at least 1.
int scaledFontPoints(const FontRatios& ratios, const QSize& client);

int roundHalfToEven(double value);
