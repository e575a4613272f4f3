// SPDX-License-Identifier: GPL-3.0-or-later
// The restored window's place, on a bare window offscreen, where the
// platform draws a frame of its own round it.

#include "app/WindowPlacement.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QRect kOuter(40, 17, 747, 502);

// Waits a little for the platform to report what it did.
bool settlesOn(const QWidget& window, const QRect& frame)
{
    for (int i = 0; i < 50 && window.frameGeometry() != frame; ++i)
        QTest::qWait(20);
    return window.frameGeometry() == frame;
}

void maximizeThenRestore(QWidget& window)
{
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    ASSERT_TRUE(window.isMaximized());
    window.showNormal();
}

} // namespace

TEST(WindowPlacement, ClientAreaIsWhatTheFrameLeavesOfTheOuterBounds)
{
    const struct {
        QMargins frame;
        QRect client;
    } cases[] = {
        {QMargins(), kOuter},
        {QMargins(1, 20, 1, 5), QRect(41, 37, 745, 477)},
        {QMargins(0, 19, 0, 0), QRect(40, 36, 747, 483)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clientBounds(kOuter, c.frame), c.client) << c.frame.top();
}

TEST(WindowPlacement, TheFirstRestorePutsTheFrameOnTheOuterBounds)
{
    QWidget window;
    new WindowPlacement(window, kOuter);
    maximizeThenRestore(window);
    EXPECT_TRUE(settlesOn(window, kOuter)) << window.frameGeometry().x() << "," << window.frameGeometry().y();
    EXPECT_EQ(window.geometry(), clientBounds(kOuter, window.windowHandle()->frameMargins()));
}

// A window manager that restores the window after saying so, or changes the
// frame late, reports a move or a resize: the window goes back on the bounds
// while the restore settles, and is left where it is put afterwards.
TEST(WindowPlacement, FollowsTheRestoreWhileItSettlesOnly)
{
    const QPoint elsewhere(200, 150);

    QWidget settling;
    auto* following = new WindowPlacement(settling, kOuter, 1min);
    maximizeThenRestore(settling);
    ASSERT_TRUE(settlesOn(settling, kOuter));
    ASSERT_TRUE(following->isFollowing());
    settling.move(elsewhere);
    EXPECT_TRUE(settlesOn(settling, kOuter)) << "a late report of the restore is followed";

    QWidget settled;
    auto* done = new WindowPlacement(settled, kOuter, 0ms);
    maximizeThenRestore(settled);
    ASSERT_TRUE(settlesOn(settled, kOuter));
    ASSERT_FALSE(done->isFollowing());
    settled.move(elsewhere);
    QTest::qWait(50);
    EXPECT_EQ(settled.frameGeometry().topLeft(), elsewhere) << "the user's move stays";
}

TEST(WindowPlacement, LaterRestoresKeepWhereTheUserPutTheWindow)
{
    QWidget window;
    new WindowPlacement(window, kOuter, 0ms);
    maximizeThenRestore(window);
    ASSERT_TRUE(settlesOn(window, kOuter));

    const QRect moved(QPoint(120, 90), window.frameGeometry().size());
    window.move(moved.topLeft());
    ASSERT_TRUE(settlesOn(window, moved));
    maximizeThenRestore(window);
    EXPECT_TRUE(settlesOn(window, moved)) << window.frameGeometry().x() << "," << window.frameGeometry().y();
}
