// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

QRect clientBounds(const QRect& outer, const QMargins& frame)
{
    return outer.marginsRemoved(frame);
}

WindowPlacement::WindowPlacement(QWidget& window, const QRect& outerBounds, std::chrono::milliseconds settle)
    : QObject(&window), window_(window), outer_(outerBounds), settle_(settle)
{
    // A window's position is its frame's, its size the client area's; with
    // no frame yet, the client area takes the whole outer size.
    window_.move(outer_.topLeft());
    window_.resize(outer_.size());
    window_.installEventFilter(this);
}

void WindowPlacement::place()
{
    if (window_.windowState() != Qt::WindowNoState)
        return;
    const QMargins frame = window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
    const QRect client = clientBounds(outer_, frame);
    if (window_.geometry() != client)
        window_.setGeometry(client);
}

void WindowPlacement::placeSoon()
{
    // Once the window has handled the event that asked for it, so that the
    // placement is not undone by what follows in the same event.
    QMetaObject::invokeMethod(this, &WindowPlacement::place, Qt::QueuedConnection);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (!restoredOnce_ && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized)
            && window_.windowState() == Qt::WindowNoState) {
            restoredOnce_ = true;
            following_.setRemainingTime(settle_);
            // The window manager may have restored the window before it
            // said so; should it report nothing more, this places it.
            placeSoon();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (isFollowing())
            placeSoon();
        break;
    default:
        break;
    }
    return false;
}
