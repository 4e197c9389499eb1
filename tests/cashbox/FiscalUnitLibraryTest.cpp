// The unit maker's library behind the wrapper: loaded from the file the
// workstation names, its entries called with the records as they are; the
// simulator in its place; and the wrapper's answers when no library can be used.

#include "cashbox/fiscal/FcuSharedLibrary.h"
#include "cashbox/fiscal/FcuSimulator.h"
#include "settings/HotelSetupTX.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

TEST(FiscalUnitLibrary, TheMakersEntriesGetTheTextsAndTheRecordAsTheyAre)
{
    TFcuSharedLibrary library(QStringLiteral(FCU_TEST_LIBRARY));
    QString error;
    ASSERT_TRUE(library.Load(error)) << error.toStdString();

    TFCUResponse answer;
    EXPECT_TRUE(library.IsFiscalControlUnitReady(answer, "tcp://fcu:9100", "5566778899", "5566778899000101"));
    EXPECT_EQ(answer.ErrorText.Text(), QStringLiteral("tcp://fcu:9100|5566778899|5566778899000101"));
    EXPECT_EQ(answer.DeviceManuFactureID.Text(), QStringLiteral("TESTLIB-1"));
    EXPECT_FALSE(library.IsFiscalControlUnitReady(answer, "offline", "5566778899", "5566778899000101"));
    EXPECT_EQ(answer.RetryOption, CallSupport);

    TFCUBillData bill{};
    bill.BillNo.Assign(QStringLiteral("4711"));
    bill.BillType = CARBONCOPY;
    TFCUBillData::SetMoney(bill.TotalSalesAmount, TCurrency::FromInt(100));
    EXPECT_TRUE(library.RegisterBillWithFCU(answer, "tcp://fcu:9100", bill));
    EXPECT_EQ(answer.ControlCode.Text(), QStringLiteral("K4711-1"));
    EXPECT_EQ(answer.ErrorText.Text(), QString()) << "an answer starts empty";

    TFCUBillData correction = bill;
    correction.TotalSalesAmount = 0;
    EXPECT_FALSE(library.RegisterBillWithFCU(answer, "tcp://fcu:9100", correction));
    EXPECT_EQ(answer.RetryOption, FixAndRetry);
    EXPECT_EQ(answer.ErrorText.Text(), QStringLiteral("no sales on tcp://fcu:9100"));
    EXPECT_EQ(answer.ControlCode.Text(), QString());
}

TEST(FiscalUnitLibrary, AFileThatIsNoUnitLibraryIsRefusedWithItsReason)
{
    QString error;
    TFcuSharedLibrary missing(QStringLiteral("/nonexistent/libfcu.so"));
    EXPECT_FALSE(missing.Load(error));
    EXPECT_FALSE(error.isEmpty());

    // A library without the two entries: the C library itself.
    TFcuSharedLibrary other(QStringLiteral("libc.so.6"));
    error.clear();
    EXPECT_FALSE(other.Load(error));
    EXPECT_TRUE(error.contains(QStringLiteral("IsFiscalControlUnitReady"))) << error.toStdString();
}

TEST(FiscalUnitLibrary, TheSimulatorAcceptsEveryReceiptWithItsOwnCode)
{
    TFcuSimulator simulator;
    QString error;
    ASSERT_TRUE(simulator.Load(error));
    TFCUResponse answer;
    EXPECT_TRUE(simulator.IsFiscalControlUnitReady(answer, {}, {}, {}));
    TFCUBillData bill{};
    ASSERT_TRUE(simulator.RegisterBillWithFCU(answer, {}, bill));
    const QString first = answer.ControlCode.Text();
    ASSERT_TRUE(simulator.RegisterBillWithFCU(answer, {}, bill));
    EXPECT_NE(answer.ControlCode.Text(), first) << "each receipt its own code";
    EXPECT_EQ(answer.DeviceManuFactureID.Text(), QStringLiteral("SIMULATOR"));
}

TEST(FiscalUnitLibrary, TheWorkstationsSettingsFileNamesTheLibrary)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("ORVANTA_HOME", home.path().toUtf8());
    const auto write = [&](const QByteArray& AText) {
        QFile file(home.filePath(QStringLiteral("UserID.sys")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(AText);
    };
    write("[Database]\nProvider=sqlite\n");
    EXPECT_EQ(TFiscalDLL::ConfiguredLibrary(), nullptr) << "no [Fiscal] section";

    write("[Fiscal]\nSimulator=1\n");
    auto simulator = TFiscalDLL::ConfiguredLibrary();
    EXPECT_NE(dynamic_cast<TFcuSimulator*>(simulator.get()), nullptr);

    write("[Fiscal]\nLibrary=" FCU_TEST_LIBRARY "\n");
    auto library = TFiscalDLL::ConfiguredLibrary();
    ASSERT_NE(dynamic_cast<TFcuSharedLibrary*>(library.get()), nullptr);
    QString error;
    EXPECT_TRUE(library->Load(error)) << error.toStdString();
    qunsetenv("ORVANTA_HOME");
}

} // namespace vendrix
