// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FlagThroughOpenList.h"

#include "app/Board.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>

FlagThroughOpenList::FlagThroughOpenList(QComboBox& list, Board& board, std::function<void()> flagReleased,
                                         QObject* parent)
    : QObject(parent), list_(list), board_(board), flagReleased_(std::move(flagReleased))
{
    // The drop-down is a window of its own, which gets every press while open.
    list_.view()->window()->installEventFilter(this);
}

FlagThroughOpenList::~FlagThroughOpenList()
{
    if (pressed_)
        qApp->removeEventFilter(this);
}

bool FlagThroughOpenList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == list_.view()->window() && !pressed_
        && pressOnStripe(event)) {
        // The release may be kept from every widget: watch for it anywhere.
        pressed_ = true;
        qApp->installEventFilter(this);
    } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
        pressed_ = false;
        qApp->removeEventFilter(this);
        // After the platform has finished closing the list.
        QTimer::singleShot(0, this, [this] { flagReleased_(); });
    }
    return false;
}

bool FlagThroughOpenList::pressOnStripe(const QEvent* event) const
{
    const QPoint global = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
    const QWidget* popup = list_.view()->window();
    if (popup->rect().contains(popup->mapFromGlobal(global)))
        return false;
    return board_.stripeAt(board_.mapFromGlobal(global)) != nullptr && QApplication::widgetAt(global) == &board_;
}
