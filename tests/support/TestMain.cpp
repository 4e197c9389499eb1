// Test entry point: a Qt application object exists for the whole run, as it does
// in the program (SQL drivers, timers and event loops need one).

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
