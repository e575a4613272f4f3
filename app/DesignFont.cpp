// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesignFont.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char kPointsProperty[] = "quendoFontPoints";
constexpr int kDesignPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// For example, 10 points give (960 + 36) / 72 = 13 pixels.
int pixelsForPoints(int points)
{
    // Rounded to the nearest pixel, halves up, so that design fonts keep
    // their heights in whole pixels.
    return (points * kDesignPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

} // namespace

QFont designFont(int points, bool bold)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    // Zero or negative points still give a 1-pixel font.
    font.setPixelSize(std::max(1, pixelsForPoints(points)));
    font.setBold(bold);
    return font;
}

void setDesignFont(QWidget* control, int points, bool bold)
{
    control->setFont(designFont(points, bold));
    // The points are stored on the control so that fontPoints can read them back; an unset
    // property reads as 0.
    control->setProperty(kPointsProperty, points);
}

int fontPoints(const QWidget* control)
{
    return control->property(kPointsProperty).toInt();
}

void setFontPoints(QWidget* control, int points)
{
    control->setProperty(kPointsProperty, points);
    // Only the pixel size changes, so the family and the boldness set earlier stay.
    QFont font = control->font();
    font.setPixelSize(std::max(1, pixelsForPoints(points)));
    control->setFont(font);
}
