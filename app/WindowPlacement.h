// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window stands when it is not maximized. The window opens
// maximized; the first time it is restored its frame takes the design's
// outer bounds, whatever frame the platform draws round it. Before it is
// first shown it stands there too, as near as can be told while the platform
// has given it no frame yet.
//
// On X11 the window manager restores a window on its own time and changes
// the frame with it (a maximized window loses its side borders), and nothing
// tells when it is done: the new frame extents are a window property that Qt
// takes note of without an event. So after the first restore the placement
// follows every move and resize reported for a short while, placing the
// frame again with the margins known by then, and afterwards leaves the
// window to the user. Later restores keep what the window manager gives.

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <chrono>

class QWidget;

// The client area of a window whose frame, of the given margins, lies on
// the outer bounds.
QRect clientBounds(const QRect& outer, const QMargins& frame);

class WindowPlacement : public QObject {
    Q_OBJECT

public:
    // How long after the first restore the window manager may still move the
    // window or change its frame.
    static constexpr std::chrono::milliseconds kFrameSettle{1500};

    // Places the window before it is first shown and watches it for its
    // first restore; the placement is the window's child. REQUIRES: the
    // window is not shown yet.
    WindowPlacement(QWidget& window, const QRect& outerBounds, std::chrono::milliseconds settle = kFrameSettle);

    // Whether moves and resizes reported now are still the window manager's
    // restore, to be followed.
    bool isFollowing() const { return restoredOnce_ && !following_.hasExpired(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the frame on the outer bounds with the margins reported now;
    // nothing unless the window is in its normal state.
    void place();
    void placeSoon();

    QWidget& window_;
    QRect outer_;
    std::chrono::milliseconds settle_;
    bool restoredOnce_ = false;
    QDeadlineTimer following_;
};
