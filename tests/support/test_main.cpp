// Every test program runs inside the real application object, offscreen
// unless QUENDO_TEST_DISPLAY asks for the real display.

#include "app/QuendoApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QUENDO_TEST_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QuendoApplication app(argc, argv);
    app.setTitle("Quendo 1.0");
    return RUN_ALL_TESTS();
}
