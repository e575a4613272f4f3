// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SoundToggle.h"

#include "app/FocusVisible.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Only a hint: the drawing scales to whatever square the widget gets, so any size works.
constexpr int kHintSide = 32;
// The drawing is laid out on a 24 x 24 grid, scaled to the widget.
constexpr qreal kGrid = 24.0;

// In grid units: a box from x 3 to 7 between y 9 and 15 that flares into a cone whose mouth runs
// from y 4 to 20 at x 12; the path is closed so the brush fills it.
QPainterPath speakerShape()
{
    QPainterPath path;
    path.moveTo(3, 9);
    path.lineTo(7, 9);
    path.lineTo(12, 4);
    path.lineTo(12, 20);
    path.lineTo(7, 15);
    path.lineTo(3, 15);
    path.closeSubpath();
    return path;
}

} // namespace

SoundToggle::SoundToggle(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    // Set before the toggled connection below, so nothing reacts to it; retranslate then writes
    // the first description directly.
    setChecked(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    retranslate();
    // Keeps the spoken description and the drawing in step with the state, whether it changes by
    // click, space bar or a call to setChecked.
    connect(this, &QAbstractButton::toggled, this, [this] {
        updateAccessibleDescription();
        update();
    });
}

QSize SoundToggle::sizeHint() const
{
    return {kHintSide, kHintSide};
}

void SoundToggle::retranslate()
{
    setAccessibleName(tr("Suono"));
    updateAccessibleDescription();
}

void SoundToggle::updateAccessibleDescription()
{
    setAccessibleDescription(isChecked() ? tr("Suono acceso") : tr("Suono spento"));
}

void SoundToggle::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SoundToggle::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    if (FocusVisible::outlineShown(*this)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the largest square that fits and maps the 24-unit grid onto it: a 48 x 32 widget
    // gets side 32, is shifted 8 px right, and is scaled by 32/24.
    const qreal side = qMin(width(), height());
    painter.translate((width() - side) / 2.0, (height() - side) / 2.0);
    painter.scale(side / kGrid, side / kGrid);

    const QColor ink = isDown() ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText);
    QPen pen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    // The brush fills only the speaker; it is cleared again right after, so the waves and the
    // cross are drawn as strokes.
    painter.setBrush(ink);
    painter.drawPath(speakerShape());
    painter.setBrush(Qt::NoBrush);

    if (isChecked()) {
        // Two waves spreading from the cone; angles in 1/16 degree.
        constexpr int kSpan = 100 * 16;
        // From -50 to +50 degrees, so the arcs open to the right, away from the cone.
        constexpr int kStart = -50 * 16;
        painter.drawArc(QRectF(9, 8, 7, 8), kStart, kSpan);
        painter.drawArc(QRectF(7, 4.5, 13, 15), kStart, kSpan);
    } else {
        // The cross fills the space the waves use when sound is on.
        painter.drawLine(QPointF(15, 9), QPointF(21, 15));
        painter.drawLine(QPointF(21, 9), QPointF(15, 15));
    }
}
