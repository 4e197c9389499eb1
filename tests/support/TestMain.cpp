// Test entry point: a Qt application object exists for the whole run, as it does
// in the program (SQL drivers, timers and event loops need one), and the areas the
// test program builds on are registered as the program's start-up registers them.

#include "support/DialogInsideUnitFails.h"
#include "support/OwnRuntimeFolder.h"
#include "support/Registration.h"
#include "support/ServicePointReset.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using namespace vendrix;
    const TOwnRuntimeFolder runtime;
    QCoreApplication app(argc, argv);
    RegisterAreasUnderTest();
    ::testing::InitGoogleTest(&argc, argv);
    FailTestsOnDialogInsideUnit();
    TServicePointReset::Install();
    return RUN_ALL_TESTS();
}
