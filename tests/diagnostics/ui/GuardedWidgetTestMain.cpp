// Entry point of the diagnostics widget tests: a QApplication on the offscreen
// platform whose event dispatch reports exceptions, as the program's does.

#include "core/platform/CrashHandler.h"

#include "support/DialogInsideUnitFails.h"
#include "support/OwnRuntimeFolder.h"
#include "support/Registration.h"
#include "support/ServicePointReset.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using namespace vendrix;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TOwnRuntimeFolder runtime;
    TGuardedApplication<QApplication> app(argc, argv);
    RegisterAreasUnderTest();
    ::testing::InitGoogleTest(&argc, argv);
    FailTestsOnDialogInsideUnit();
    TServicePointReset::Install();
    return RUN_ALL_TESTS();
}
