/*
 * Runs the widget tests on the offscreen platform, unless one is already set, with settings
 * isolated before any test runs.
 */
#include "support/tempenv.h"

#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    testing_support::isolateSettings();
    return RUN_ALL_TESTS();
}
