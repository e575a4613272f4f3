// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Board.h"

#include "app/DesignFont.h"
#include "app/FlagStripe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// One-pixel inset on every side of a filled control: a container of 100 by 50 gives the control
// the rectangle at (1, 1) sized 98 by 48.
constexpr int kContainerBevel = 1;
const QColor kStripeOutline(0, 0, 0);

} // namespace

// The board starts at the reference size, the same size recordAll measures every top-level control
// and stripe against.
Board::Board(const QSize& referenceSize, QWidget* parent) : Panel(parent), referenceSize_(referenceSize)
{
    resize(referenceSize);
}

void Board::addStripe(FlagStripe* stripe)
{
    stripes_.append(stripe);
    // Stripes are painted on the board's own surface, so any change of a stripe's bounds must
    // repaint the board; qOverload picks QWidget's argument-less update slot.
    connect(stripe, &FlagStripe::boundsChanged, this, qOverload<>(&QWidget::update));
    update();
}

void Board::fillContainer(QWidget* control)
{
    filling_.append(control);
    // Watching the container lets eventFilter refill the control each time the container is
    // resized; the refill right after fits it at once.
    control->parentWidget()->installEventFilter(this);
    refill(control);
}

void Board::keepOutOfLayout(QWidget* widget)
{
    unrecorded_.append(widget);
}

void Board::refill(QWidget* control) const
{
    const QWidget* container = control->parentWidget();
    control->setGeometry(
        container->rect().adjusted(kContainerBevel, kContainerBevel, -kContainerBevel, -kContainerBevel));
}

bool Board::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        // QPointer entries turn null when their control is destroyed, and are skipped; several
        // controls may share one container, and each is refilled.
        for (const QPointer<QWidget>& control : filling_) {
            if (control && control->parentWidget() == watched)
                refill(control);
        }
    }
    // The event is always passed on and never consumed, so the container still handles its own
    // resize.
    return Panel::eventFilter(watched, event);
}

void Board::resizeEvent(QResizeEvent* event)
{
    Panel::resizeEvent(event);
    // Proportions are taken only once. If no record was made, because every recordProportions call
    // declined, the board tries again at the next resize.
    if (records_.empty())
        recordAll();
    relayout();
}

void Board::recordAll()
{
    // Stripes and the board's direct children are measured against referenceSize_, not the present
    // size, with a null container meaning the board itself.
    for (FlagStripe* stripe : std::as_const(stripes_))
        recordControl(stripe, nullptr, referenceSize_);
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // A widget in unrecorded_ is skipped together with all its descendants. Only the board's
        // direct children are checked against that list.
        if (control && !unrecorded_.contains(control)) {
            recordControl(control, nullptr, referenceSize_);
            recordChildren(control);
        }
    }
}

void Board::recordChildren(QWidget* container)
{
    // Only panels hold design controls; other widgets' children are their
    // own inner parts (a combo's field, a text box's scroll bars).
    if (!qobject_cast<Panel*>(container))
        return;
    for (QObject* child : container->children()) {
        if (auto* control = qobject_cast<QWidget*>(child)) {
            // A nested control is measured against its container's size at the time of recording,
            // and its own children follow right after it.
            recordControl(control, container, container->size());
            recordChildren(control);
        }
    }
}

void Board::recordControl(QObject* control, QWidget* container, const QSize& containerSize)
{
    auto* widget = qobject_cast<QWidget*>(control);
    // Only widgets and FlagStripes are passed in, so anything that is not a QWidget is taken for a
    // stripe.
    const QRect bounds = widget ? widget->geometry() : static_cast<FlagStripe*>(control)->bounds();
    const std::optional<Proportions> proportions = recordProportions(bounds, containerSize);
    // A control whose proportions cannot be taken gets no record, and relayout never moves it.
    if (!proportions)
        return;
    std::optional<FontRatios> font;
    // A font is recorded only for a widget with a positive point size, and in relation to the
    // widget's own size. A widget that keeps an inherited font keeps it unscaled.
    if (widget && fontPoints(widget) > 0)
        font = recordFontRatios(fontPoints(widget), widget->size());
    // Records keep the order of the walk: stripes, then each container before its children.
    // Relayout therefore sizes a container before it scales the children to it.
    records_.push_back(Record{control, container, *proportions, font});
}

void Board::relayout()
{
    // Hidden while its controls move, so that a size change shows as one
    // repaint. Hiding takes the keyboard focus away; the control that had it
    // gets it back once the board shows again, so a player on the keyboard
    // goes on where they were.
    const bool wasShown = isVisible();
    // QPointer so that a focused control destroyed during the relayout reads as null instead of
    // dangling.
    QPointer<QWidget> focused = QApplication::focusWidget();
    // Only focus inside the board is cleared and later restored; focus anywhere else is left
    // alone.
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
    else
        focused = nullptr;
    if (wasShown)
        hide();
    for (const Record& record : records_) {
        // The control recorded here has been destroyed since, so it is skipped.
        if (!record.control)
            continue;
        // The container's size is read live; because of the record order it already has its new
        // size by the time its children come.
        const QSize containerSize = record.container ? record.container->size() : size();
        const QRect bounds = scaledBounds(record.bounds, containerSize);
        auto* widget = qobject_cast<QWidget*>(record.control.data());
        if (!widget) {
            static_cast<FlagStripe*>(record.control.data())->setBounds(bounds);
            continue;
        }
        widget->setGeometry(bounds);
        // The setGeometry above would undo the fill, so a filled control is put back inside its
        // container's bevel.
        if (filling_.contains(widget))
            refill(widget);
        // Font size follows the widget's new size through the ratios recorded for it.
        if (record.font)
            setFontPoints(widget, scaledFontPoints(*record.font, widget->size()));
    }
    if (wasShown)
        show();
    // Focus goes back only to a control that can take it after the board is shown again.
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
}

void Board::paintEvent(QPaintEvent* event)
{
    // The panel paints first and the stripes go over it; child widgets paint above the board, so
    // the stripes stay below every control.
    Panel::paintEvent(event);
    QPainter painter(this);
    for (const FlagStripe* stripe : std::as_const(stripes_)) {
        const QRect bounds = stripe->bounds();
        if (bounds.isEmpty())
            continue;
        painter.fillRect(bounds, stripe->fill());
        painter.setPen(kStripeOutline);
        // A one-pixel pen covers one extra pixel at the right and bottom, so shrinking by one
        // keeps the outline inside the stripe: a 12 by 28 stripe at x 359 is outlined from x 359
        // to 370.
        painter.drawRect(bounds.adjusted(0, 0, -1, -1));
    }
}

void Board::mouseReleaseEvent(QMouseEvent* event)
{
    Panel::mouseReleaseEvent(event);
    // The release reaches only the topmost stripe under the pointer, with the button that was
    // released.
    if (FlagStripe* stripe = stripeAt(event->position().toPoint()))
        emit stripe->mouseReleased(event->button());
}

FlagStripe* Board::stripeAt(const QPoint& at) const
{
    // The search runs backwards because later stripes lie over earlier ones.
    for (auto it = stripes_.crbegin(); it != stripes_.crend(); ++it) {
        if ((*it)->bounds().contains(at))
            return *it;
    }
    return nullptr;
}
