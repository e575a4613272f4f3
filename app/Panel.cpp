// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Panel.h"

#include "app/FocusOutline.h"
#include "app/FocusVisible.h"
#include "core/Text.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The bevel is one pixel wide, and the caption is drawn inside it.
constexpr int kBevelWidth = 1;
const QColor kBevelLight(255, 255, 255);
const QColor kBevelShadow(128, 128, 128);
const QColor kCaptionColor(0, 0, 0);
// Replaces the panel's colour for as long as it is held.
const QColor kHeldFill(255, 224, 64);

} // namespace

// Grey by default, and outside the focus chain until a caller gives it a focus policy.
Panel::Panel(QWidget* parent) : QWidget(parent), color_(192, 192, 192)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setCaption(std::string caption)
{
    // An equal caption changes nothing: no name update and no repaint.
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    updateAccessibleName();
    update();
}

void Panel::setHeld(bool held)
{
    // Setting the same state again repaints nothing and sends no accessibility event.
    if (held == held_)
        return;
    held_ = held;
    update();
    // A held tile reads as checked: tell readers it changed.
    QAccessible::State changed;
    // The event names which state changed, not its new value; readers ask the panel for that.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Panel::setAccessiblePurpose(const QString& purpose)
{
    nameWhenEmpty_ = purpose;
    setAccessibleDescription(purpose);
    updateAccessibleName();
}

void Panel::setAccessibleNameWhenEmpty(const QString& name)
{
    nameWhenEmpty_ = name;
    updateAccessibleName();
}

void Panel::setAccessibleNameOverride(const QString& name)
{
    nameOverride_ = name;
    updateAccessibleName();
}

void Panel::updateAccessibleName()
{
    // The override wins, then the caption, then the name for an empty panel: caption "A" with no
    // override gives "A"; an empty caption with purpose "Slot" gives "Slot".
    const QString name =
        !nameOverride_.isEmpty() ? nameOverride_ : (caption_.empty() ? nameWhenEmpty_ : displayText(caption_));
    if (name != accessibleName())
        setAccessibleName(name);
}

void Panel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment horizontal)
{
    // Only the horizontal bits are kept; the caption is always centred vertically when painted.
    alignment_ = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, held_ ? kHeldFill : color_);

    // A held tile looks pressed in: its bevel turns round.
    painter.setPen(held_ ? kBevelShadow : kBevelLight);
    // QRect's right and bottom edges lie one pixel inside the widget, so the four lines sit on its
    // outermost pixels.
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(held_ ? kBevelLight : kBevelShadow);
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());

    // Drawn before the caption, so the caption paints over any part of the outline that falls
    // inside the bevel.
    if (FocusVisible::outlineShown(*this))
        drawFocusOutline(painter, outer);

    if (caption_.empty())
        return;
    // Drawn with the enabled colour on purpose: a disabled tile or slot must
    // read exactly like an enabled one.
    const QRect inside = outer.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
    // Clipped so that a long caption never paints over the bevel.
    painter.setClipRect(inside);
    painter.setFont(font());
    painter.setPen(kCaptionColor);
    // One line with no wrapping; whatever does not fit is cut off by the clip.
    painter.drawText(inside, int(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine), displayText(caption_));
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    // Only the left button is recorded, since only it can make a click.
    if (event->button() == Qt::LeftButton)
        leftButtonDown_ = true;
    // Emitted for every button, not just the left one.
    emit mousePressed(event);
}

void Panel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event);
}

void Panel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repainted so that the focus outline appears or disappears.
    update();
}

void Panel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool Panel::focusNextPrevChild(bool next)
{
    // Asked by Qt as the panel hides: the play panel, hidden by a deal that
    // gives the focus to the first tile next.
    if (isHidden() && hasFocus())
        return true;
    return QWidget::focusNextPrevChild(next);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press that began on this panel and a release inside it; pressing,
    // dragging out and releasing outside gives no click.
    const bool click =
        event->button() == Qt::LeftButton && leftButtonDown_ && rect().contains(event->position().toPoint());
    // Cleared before the signals, so their handlers already see no button held.
    if (event->button() == Qt::LeftButton)
        leftButtonDown_ = false;
    emit mouseReleased(event);
    // mouseReleased always comes before clicked.
    if (click)
        emit clicked();
}
