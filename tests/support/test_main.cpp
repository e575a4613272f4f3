// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program runs inside an application object, offscreen unless
// QUENDO_TEST_DISPLAY asks for the real display, with a personal picture
// folder of its own. The window's tests run inside the game's own
// application, whose event handling shows errors as the game does.

#include "core/ProgramVersion.h"

#if defined(QUENDO_TEST_IN_GAME_APPLICATION)
#include "app/QuendoApplication.h"
#elif defined(QUENDO_TEST_WITH_WIDGETS)
#include <QApplication>
#else
#include <QGuiApplication>
#endif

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
    // Nor a school's shared pictures installed on this machine.
    QTemporaryDir dataDirs;
    qputenv("XDG_DATA_DIRS", dataDirs.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
#if defined(QUENDO_TEST_IN_GAME_APPLICATION)
    QuendoApplication app(argc, argv);
    app.setTitle(QByteArray::fromStdString(applicationTitle()));
#elif defined(QUENDO_TEST_WITH_WIDGETS)
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(applicationTitle()));
#endif
    return RUN_ALL_TESTS();
}
