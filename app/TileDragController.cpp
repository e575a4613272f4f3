// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TileDragController.h"

#include "app/QuendoApplication.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace {

constexpr Qt::CursorShape kDragCursor = Qt::DragMoveCursor;
constexpr Qt::CursorShape kNoDropCursor = Qt::ForbiddenCursor;

} // namespace

TileDragController::TileDragController(QObject* parent) : QObject(parent)
{
}

TileDragController::~TileDragController()
{
    // Ends any drag still running, so the application-wide filter, the override cursor and the
    // floating picture are undone.
    end();
}

void TileDragController::addSource(QWidget* tile)
{
    // Only the tile is watched until a press on it starts a drag.
    tile->installEventFilter(this);
}

void TileDragController::addTarget(QWidget* slot, DragOverHandler dragOver, DropHandler drop)
{
    // Registering the same slot again replaces its handlers.
    targets_[slot] = Target{std::move(dragOver), std::move(drop)};
}

bool TileDragController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* press = static_cast<QMouseEvent*>(event);
        auto* tile = qobject_cast<QWidget*>(watched);
        // A second press during a drag, any other button, or a disabled tile passes through; a
        // press that starts a drag is consumed, so the tile never sees it. A double click starts a
        // drag the same way.
        if (isDragging() || press->button() != Qt::LeftButton || !tile || !tile->isEnabled())
            return false;
        begin(tile, press);
        return true;
    }
    case QEvent::MouseMove:
        // Moves in other windows pass through untouched.
        if (!isDragging() || !inDraggedWindow(watched))
            return false;
        follow(pointInWindow(watched, static_cast<QMouseEvent*>(event)),
               static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        // Releasing another button leaves the drag running.
        if (!isDragging() || !inDraggedWindow(watched) || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        finish(pointInWindow(watched, static_cast<QMouseEvent*>(event)));
        return true;
    case QEvent::KeyPress:
        if (isDragging() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            end();
            return true;
        }
        return false;
    // With the filter on qApp, deactivation arrives with qApp as the watched object; a Hide counts
    // only when it is the dragged tile that hides.
    case QEvent::ApplicationDeactivate:
    case QEvent::Hide:
        // The release may never reach the tile: give the drag up.
        if (isDragging() && (watched == dragged_ || watched == qApp))
            end();
        return false;
    default:
        return false;
    }
}

bool TileDragController::inDraggedWindow(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Reads dragged_, so callers check isDragging first.
    return widget && widget->window() == dragged_->window();
}

QPoint TileDragController::pointInWindow(QObject* watched, QMouseEvent* event) const
{
    // Safe to cast only after inDraggedWindow has confirmed a widget, as both callers do.
    auto* widget = static_cast<QWidget*>(watched);
    return widget->mapTo(widget->window(), event->position().toPoint());
}

void TileDragController::begin(QWidget* tile, QMouseEvent* press)
{
    dragged_ = tile;
    // Kept so the same point of the picture stays under the pointer: with a press at (10, 5) in
    // the tile and the pointer at global (300, 200), the picture sits at (290, 195).
    grabOffset_ = press->position().toPoint();
    pressInWindow_ = tile->mapTo(tile->window(), grabOffset_);
    beyondTap_ = false;
    // Watches every widget of the window: the tile's implicit grab brings a
    // real mouse's events to the tile, while synthetic events may be sent
    // straight to the widget under the pointer.
    qApp->installEventFilter(this);
    // Pushed once here and popped in end; showCursorFor only changes the top cursor.
    QGuiApplication::setOverrideCursor(QCursor(kNoDropCursor));
    showCursorFor(targetAt(tile->mapTo(tile->window(), grabOffset_)));

    floating_ = std::make_unique<QLabel>();
    // Outside the window manager's care, on top, and never in the pointer's
    // way: the pointer stays over the board under the picture.
    floating_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint
                              | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                              | Qt::WindowDoesNotAcceptFocus);
    floating_->setAttribute(Qt::WA_TransparentForMouseEvents);
    floating_->setAttribute(Qt::WA_ShowWithoutActivating);
    floating_->setPixmap(tile->grab());
    floating_->resize(tile->size());
    moveFloatingPicture(press->globalPosition().toPoint());
    floating_->show();
    emit dragStarted(tile);
}

void TileDragController::follow(const QPoint& windowPos, const QPoint& globalPos)
{
    // Latches: once the pointer has gone the drag distance, coming back near the press does not
    // make it a tap again. With a press at (100, 100), a move to (104, 103) is 7 away, still a tap
    // if the distance is 10.
    if (!beyondTap_
        && (windowPos - pressInWindow_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance()) {
        beyondTap_ = true;
        emit tapRuledOut(dragged_);
    }
    showCursorFor(targetAt(windowPos));
    moveFloatingPicture(globalPos);
}

void TileDragController::finish(const QPoint& windowPos)
{
    QWidget* target = targetAt(windowPos);
    // Guarded, because a tapped listener or the drop handler may delete the tile.
    QPointer<QWidget> tile = dragged_;
    // Both are worked out before end, because targetAt and isTap read dragged_, which end clears.
    const bool tap = isTap(windowPos);
    // The drag is over before the drop runs, so that a message box shown by
    // the drop finds the cursor and the grab released.
    end();
    if (tap) {
        emit tapped(tile);
        return;
    }
    // The target is asked again at drop time and may now refuse.
    if (target && tile && accepts(target, tile)) {
        const Target& handlers = targets_.at(target);
        runEventHandler([&] { handlers.drop(tile); });
    }
}

void TileDragController::end()
{
    // Repeated calls are harmless: finish, Escape, a hide and the destructor may all reach here.
    if (!isDragging())
        return;
    dragged_ = nullptr;
    qApp->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
    floating_.reset();
}

bool TileDragController::isTap(const QPoint& windowPos) const
{
    if (beyondTap_
        || (windowPos - pressInWindow_).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance())
        return false;
    // A tap also needs the release to land on the tile itself or on one of its children.
    const QWidget* under = dragged_->window()->childAt(windowPos);
    return under && (under == dragged_ || dragged_->isAncestorOf(under));
}

QWidget* TileDragController::targetAt(const QPoint& windowPos) const
{
    QWidget* window = dragged_->window();
    // Walks up from the deepest child, so a press on a label inside a slot finds the slot; the
    // first registered ancestor decides, and a disabled one yields null even if a target further
    // up is enabled.
    for (QWidget* under = window->childAt(windowPos); under && under != window; under = under->parentWidget()) {
        if (targets_.count(under))
            return under->isEnabled() ? under : nullptr;
    }
    return nullptr;
}

bool TileDragController::accepts(QWidget* target, QWidget* tile) const
{
    bool accepted = false;
    runEventHandler([&] { accepted = targets_.at(target).dragOver(tile); });
    return accepted;
}

void TileDragController::showCursorFor(QWidget* target)
{
    // The drag cursor shows only where a target takes the tile.
    QGuiApplication::changeOverrideCursor(QCursor(target && accepts(target, dragged_) ? kDragCursor : kNoDropCursor));
}

void TileDragController::moveFloatingPicture(const QPoint& globalPos)
{
    if (floating_)
        floating_->move(globalPos - grabOffset_);
}
