// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FocusVisible.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// One keyboard, one window with a board: the state is the program's.
bool keyboardInUse = false;

} // namespace

FocusVisible::FocusVisible(QWidget& window) : QObject(&window), window_(window)
{
    // A new window starts with the outline hidden, whatever the last one left.
    keyboardInUse = false;
    // Filtering at the application level sees input for every widget before it does.
    qApp->installEventFilter(this);
}

FocusVisible::~FocusVisible()
{
    qApp->removeEventFilter(this);
}

bool FocusVisible::outlineShown(const QWidget& widget)
{
    return keyboardInUse && widget.hasFocus();
}

bool FocusVisible::eventFilter(QObject* watched, QEvent* event)
{
    // A key press counts wherever it happens, while a mouse press or a touch counts only inside
    // this window.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        setKeyboardInUse(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == &window_)
            setKeyboardInUse(false);
        break;
    }
    default:
        break;
    }
    // Input is only watched, never consumed.
    return false;
}

void FocusVisible::setKeyboardInUse(bool inUse)
{
    // Returns early when nothing changes, because one press can reach the filter once for each
    // widget it passes through.
    if (inUse == keyboardInUse)
        return;
    keyboardInUse = inUse;
    // Only the focused widget wears an outline, so it is the only one that needs repainting.
    if (QWidget* focused = QApplication::focusWidget())
        focused->update();
}
