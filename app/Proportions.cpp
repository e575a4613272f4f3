// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Proportions.h"

#include <algorithm>
#include <cmath>

namespace {

// Single-precision fraction of whole; callers must pass a non-zero whole, which both record
// functions check before calling.
float fraction(int part, int whole)
{
    // The quotient is formed in double and only then narrowed to float, so 50 of 200 records
    // exactly 0.25f.
    return static_cast<float>(static_cast<double>(part) / whole);
}

int scaled(int whole, float fraction)
{
    return roundHalfToEven(static_cast<double>(whole) * static_cast<double>(fraction));
}

} // namespace

int roundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double rest = value - floor;
    double rounded = rest < 0.5 ? floor : floor + 1;
    // A tie goes down only from an even floor: 2.5 has floor 2 and becomes 2, 3.5 has floor 3 and
    // becomes 4, and -2.5 has floor -3, whose fmod is -1, so it becomes -2.
    if (rest == 0.5 && std::fmod(floor, 2.0) == 0)
        rounded = floor;
    return static_cast<int>(rounded);
}

std::optional<Proportions> recordProportions(const QRect& bounds, const QSize& container)
{
    if (container.width() == 0 || container.height() == 0)
        return std::nullopt;
    return Proportions{fraction(bounds.x(), container.width()), fraction(bounds.y(), container.height()),
                       fraction(bounds.width(), container.width()), fraction(bounds.height(), container.height())};
}

std::optional<FontRatios> recordFontRatios(int points, const QSize& client)
{
    if (client.width() == 0 || client.height() == 0)
        return std::nullopt;
    return FontRatios{fraction(points, client.width()), fraction(points, client.height())};
}

QRect scaledBounds(const Proportions& p, const QSize& container)
{
    // Each edge is scaled on its own: left 0.25f of a width of 401 gives 100.25, which becomes
    // 100, and a width of 0.5f of 201 gives 100.5, which goes to the even 100.
    return QRect(scaled(container.width(), p.left), scaled(container.height(), p.top),
                 scaled(container.width(), p.width), scaled(container.height(), p.height));
}

int scaledFontPoints(const FontRatios& ratios, const QSize& client)
{
    const float a = static_cast<float>(static_cast<double>(ratios.perWidth) * client.width());
    const float b = static_cast<float>(static_cast<double>(ratios.perHeight) * client.height());
    // Truncation, not rounding: perWidth 0.0625f of 640 is 40 and perHeight 0.125f of 480 is 60,
    // so the font gets 40 points.
    const int points = static_cast<int>(std::min(a, b));
    return std::max(points, 1);
}
