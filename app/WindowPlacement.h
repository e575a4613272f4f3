// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window stands when it is not maximized. The window opens
// maximized; the first time it is restored it takes the design's outer
// bounds, frame included, whatever frame the platform draws round it. Before
// it is first shown it stands there too, as near as can be told before the
// platform has given it a frame.

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// The client area of a window whose frame, with the given margins, lies on
// the outer bounds.
QRect clientBounds(const QRect& outer, const QMargins& frame);

class WindowPlacement : public QObject {
    Q_OBJECT

public:
    // Places the window and watches it for its first restore. The placement
    // is the window's child. REQUIRES: the window is not shown yet.
    WindowPlacement(QWidget& window, const QRect& outerBounds);

    // Puts the window's frame on the outer bounds now, with the frame the
    // platform reports; nothing while the window is maximized, minimized or
    // full screen.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QRect outer_;
    bool restoredOnce_ = false;
    bool following_ = false;
};
