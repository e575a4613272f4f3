// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

// How long after the first restore the window manager may still change
// the frame it puts round the window.
constexpr int kFrameSettleMilliseconds = 1500;

} // namespace

QRect clientBounds(const QRect& outer, const QMargins& frame)
{
    return outer.marginsRemoved(frame);
}

WindowPlacement::WindowPlacement(QWidget& window, const QRect& outerBounds)
    : QObject(&window), window_(window), outer_(outerBounds)
{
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

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange: {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool restored = (change->oldState() & Qt::WindowMaximized) && window_.windowState() == Qt::WindowNoState;
        if (restored && !restoredOnce_) {
            restoredOnce_ = true;
            following_ = true;
            QTimer::singleShot(0, this, &WindowPlacement::place);
            QTimer::singleShot(kFrameSettleMilliseconds, this, [this] { following_ = false; });
        }
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (following_)
            QTimer::singleShot(0, this, &WindowPlacement::place);
        break;
    default:
        break;
    }
    return false;
}
