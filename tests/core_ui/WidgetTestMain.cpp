// Entry point of widget tests: a QApplication on the offscreen platform, also when
// the test list is read at build time. VENDRIX_TEST_PLATFORM names another one
// (xcb under Xvfb) over the offscreen platform that ctest sets for every case.

#include "support/DialogInsideUnitFails.h"
#include "support/OwnRuntimeFolder.h"
#include "support/Registration.h"
#include "support/ServicePointReset.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using namespace vendrix;
    if (!qEnvironmentVariableIsEmpty("VENDRIX_TEST_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qgetenv("VENDRIX_TEST_PLATFORM"));
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TOwnRuntimeFolder runtime;
    QApplication app(argc, argv);
    RegisterAreasUnderTest();
    ::testing::InitGoogleTest(&argc, argv);
    FailTestsOnDialogInsideUnit();
    TServicePointReset::Install();
    return RUN_ALL_TESTS();
}
