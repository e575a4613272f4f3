// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the focus outline shows: only while the keyboard is in use, as
// the focus-visible convention has it. A key pressed in the window shows
// it; a press of the mouse or a touch hides it again, so mouse and tap play
// leave no outline behind. Hidden when the window opens.

#include <QObject>

class QWidget;

class FocusVisible : public QObject {
    Q_OBJECT

public:
    // Watches the input of the window. REQUIRES: window outlives this.
    explicit FocusVisible(QWidget& window);
    ~FocusVisible() override;

    // Whether the widget should wear its outline now: it has the focus and
    // the keyboard is in use. (An empty tile never keeps the focus.)
    static bool outlineShown(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setKeyboardInUse(bool inUse);

    QWidget& window_;
};
