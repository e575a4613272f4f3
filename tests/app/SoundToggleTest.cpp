// SPDX-License-Identifier: GPL-3.0-or-later
// The loudspeaker toggle as a child or a keyboard user works it.

#include "app/SoundToggle.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Rendering needs no shown window; untouched pixels stay white, so only the toggle's own drawing
// is dark.
QImage drawn(SoundToggle& toggle)
{
    QImage image(toggle.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    toggle.render(&image);
    return image;
}

} // namespace

TEST(SoundToggle, OnAtStartAndTogglesByClickAndSpace)
{
    SoundToggle toggle;
    toggle.resize(40, 40);
    toggle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toggle));
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_FALSE(toggle.accessibleName().isEmpty());
    QSignalSpy toggled(&toggle, &SoundToggle::toggled);

    // (20, 20) is the centre of the 40x40 toggle.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(toggle.isChecked());
    // Space acts only on the focused widget.
    toggle.setFocus();
    QTest::keyClick(&toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle.isChecked());
    // The spy records each change in order: off from the click, then on from Space.
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_FALSE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(toggled.at(1).at(0).toBool());
}

TEST(SoundToggle, DrawsDifferentlyOnAndOffAtAnySize)
{
    for (int side : {16, 40, 120}) {
        SCOPED_TRACE(side);
        SoundToggle toggle;
        toggle.resize(side, side);
        const QImage on = drawn(toggle);
        toggle.setChecked(false);
        const QImage off = drawn(toggle);
        EXPECT_NE(on, off);
        // Something is drawn, and it fills a fair part of the square.
        int inked = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                inked += qGray(on.pixel(x, y)) < 128;
        // More than a twentieth must be dark: at side 40 that is over 1600 / 20 = 80 pixels, and
        // at 16 over 256 / 20 = 12.
        EXPECT_GT(inked, side * side / 20);
    }
}
