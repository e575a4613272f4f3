// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program runs inside the real application object, offscreen
// unless QUENDO_TEST_DISPLAY asks for the real display, with a personal
// picture folder of its own.

#include "app/QuendoApplication.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QUENDO_TEST_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own pictures stay out of the tests: the personal folder is
    // an empty scratch folder unless a test puts pictures there.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QuendoApplication app(argc, argv);
    app.setTitle("Quendo 1.0");
    return RUN_ALL_TESTS();
}
