// A bill against the faults of the world around the till, on the engine under
// test: a receipt printer whose server is silent, unreachable or answers garbage
// after the fiscal unit registered the sale; a till killed around its send to
// the unit.

#include "PrintServers.h"
#include "BillingTill.h"
#include "core/platform/CupsPrintSpooler.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

namespace vendrix {

namespace {

class FaultSurvival : public TBillingTillTest {
protected:
    void TearDown() override
    {
        qunsetenv("CUPS_SERVER");
        qunsetenv("ORVANTA_PRINT_TIMEOUT");
        SetPrintTimeOut(-1);
        SetPrintSpooler(&Spooler);
        TBillingTillTest::TearDown();
    }
};

class FiscalResend : public FaultSurvival {};

// The print server that the receipt printer's job goes to, for one case.
struct TPrintServer {
    std::unique_ptr<TSilentServer> Server;
    int Port = 0;
};

} // namespace

// The unit registered the sale (or, without a unit, the bill was finalised and
// committed) before the print: whatever the print server does then, the bill
// stays valid with its fiscal row and its payment, unprinted, and the user is
// told to print it again, which the invoice list's copy does.
TEST_F(FaultSurvival, APrintThatFailsAfterTheRegistrationLeavesAValidUnprintedBill)
{
    struct Case {
        const char* Why;
        bool Fiscal;
        std::function<TPrintServer()> Server;
        const char* Reason; // in the message
    };
    const auto silent = [] {
        auto server = std::make_unique<TSilentServer>();
        const int port = server->Port();
        return TPrintServer{std::move(server), port};
    };
    const auto closed = [] {
        int port = 0;
        {
            TSilentServer gone;
            port = gone.Port();
        }
        return TPrintServer{nullptr, port};
    };
    const auto garbage = [] {
        auto server = std::make_unique<TGarbageServer>();
        const int port = server->Port();
        return TPrintServer{std::move(server), port};
    };
    const Case cases[] = {
        {"a server that never answers", true, silent, "the server did not answer"},
        {"no server at the address", true, closed, "no print server answers"},
        {"a server that answers garbage", true, garbage, "Printer TM-T88"},
        {"a server that never answers, no fiscal unit", false, silent, "the server did not answer"},
    };
    int cashId = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        if (c.Fiscal && !Unit)
            Fiscal();
        if (Unit)
            Unit->Bills.clear();
        if (!c.Fiscal) {
            TReceiptMX::AssignFCU({});
            Unit.reset();
            FiscalPaymentTypes() = {};
            ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("False"), 0));
        }
        auto controller = SalesFolio();
        ASSERT_TRUE(controller);
        TFolioMX& manager = controller->FolioMX();
        SoldAndPaidInCash(*controller);
        const char* const lines = "SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1";
        const int paidLines = Scalar(lines);
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };

        const TPrintServer server = c.Server();
        ASSERT_NE(server.Port, 0);
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port));
        SetPrintTimeOut(300);
        TCupsPrintSpooler cups;
        SetPrintSpooler(&cups);
        TResultCodeFolio code = rcfNone;
        EXPECT_FALSE(controller->ReceiptWriteNew(code)) << "the bill was not printed";
        SetPrintSpooler(&Spooler);
        qunsetenv("CUPS_SERVER");

        EXPECT_EQ(code, rcfPrintDeviceWindows);
        EXPECT_TRUE(controller->ErrorMessage.contains(QLatin1String("is valid and paid, but it was not printed")))
            << controller->ErrorMessage.toStdString();
        EXPECT_TRUE(controller->ErrorMessage.contains(QLatin1String(c.Reason)))
            << controller->ErrorMessage.toStdString();
        const QString valid = c.Fiscal ? QStringLiteral("500 valid 5 fiscal %1").arg(cashId)
                                       : QStringLiteral("500 valid 5");
        EXPECT_EQ(Bills(), valid);
        EXPECT_EQ(Balance(1), TCurrency()) << "the cash payment belongs to the bill";
        EXPECT_EQ(Scalar(lines), paidLines) << "no correction of the payment";
        EXPECT_EQ(controller->GetPaymentState(), nullptr);
        EXPECT_EQ(manager.FolioActionOngoing(), faNone);
        EXPECT_TRUE(Spooler.Jobs.empty());
        if (c.Fiscal) {
            // What the unit holds is the beer that was sold.
            ASSERT_EQ(Unit->Bills.size(), 1u);
            EXPECT_EQ(TFCUBillData::Money(Unit->Bills[0].TotalSalesAmount), TCurrency::FromInt(40));
            EXPECT_EQ(Unit->Bills[0].BillType, NORMAL);
        }

        // Printed again from the invoice list once the printer is back: the copy
        // the one-copy rule allows, from the stored bill.
        const int key = Scalar("SELECT MAX(PkInvoice) FROM Invoice");
        EXPECT_EQ(Output.ReprintInvoice(key, bptCopy, QStringLiteral("TM-T88")), rcfNone);
        EXPECT_EQ(Spooler.Jobs.size(), 1u) << "the copy printed";
        EXPECT_EQ(Bills(), valid) << "the copy changes nothing of the bill";

        controller.reset();
        Spooler.Jobs.clear();
        db.Exec("DELETE FROM ReceiptFiscal");
        ForgetBills();
        if (c.Fiscal)
            ++cashId;
    }
}

// A bill's print, and a copy's, to a print server that takes the connection and
// never answers: all the print's calls to the server (the printer list, the
// trays, the document) wait the one time-out of the setting together, a setting
// above a minute counting as a minute; the bill stays valid with its fiscal row.
TEST_F(FaultSurvival, ABillsPrintWaitsOneTimeOutInAll)
{
    Fiscal();
    TSilentServer server;
    ASSERT_NE(server.Port(), 0);
    const struct {
        const char* Setting;
        int Seconds;
        bool Copy;
    } cases[] = {{"1", 1, true}, {"5", 5, true}, {"30", 30, false}, {"100000", 60, false}};
    int cashId = 41;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Setting);
        Unit->Bills.clear();
        auto controller = SalesFolio();
        ASSERT_TRUE(controller);
        SoldAndPaidInCash(*controller);
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.Port()));
        qputenv("ORVANTA_PRINT_TIMEOUT", c.Setting);
        SetPrintTimeOut(-1);
        TCupsPrintSpooler cups;
        SetPrintSpooler(&cups);
        QElapsedTimer waited;
        waited.start();
        TResultCodeFolio code = rcfNone;
        EXPECT_FALSE(controller->ReceiptWriteNew(code)) << "the bill was not printed";
        const qint64 bill = waited.elapsed();
        EXPECT_GE(bill, c.Seconds * 1000 - 50);
        EXPECT_LE(bill, c.Seconds * 1000 + 1000);
        EXPECT_TRUE(controller->ErrorMessage.contains(QLatin1String("is valid and paid, but it was not printed")))
            << controller->ErrorMessage.toStdString();
        EXPECT_EQ(Bills(), QStringLiteral("500 valid 5 fiscal %1").arg(cashId));
        ASSERT_EQ(Unit->Bills.size(), 1u) << "the sale was registered once";
        if (c.Copy) {
            const int key = Scalar("SELECT MAX(PkInvoice) FROM Invoice");
            waited.restart();
            EXPECT_NE(Output.ReprintInvoice(key, bptCopy, QStringLiteral("TM-T88")), rcfNone);
            EXPECT_GE(waited.elapsed(), c.Seconds * 1000 - 50);
            EXPECT_LE(waited.elapsed(), c.Seconds * 1000 + 1000) << "the copy";
        }
        SetPrintSpooler(&Spooler);
        qunsetenv("CUPS_SERVER");
        controller.reset();
        Spooler.Jobs.clear();
        db.Exec("DELETE FROM ReceiptFiscal");
        ForgetBills();
        ++cashId;
    }
}

// A till killed between the unit's answer and the bill's fiscal row, or between
// the record of the send and the unit's hearing of it: the next start, or the
// folio's next bill, finishes the send with the unit, so that the sale is
// registered once and the bill is valid, paid and unprinted.
TEST_F(FaultSurvival, ATillKilledAroundItsFiscalSendLeavesOneRegistrationAndAValidBill)
{
    struct Case {
        const char* Why;
        const char* Point; // where the till is killed
        bool Start;        // finished by the start, else by the folio's next bill
    };
    const Case cases[] = {
        {"killed after the unit's answer, then a start", "fiscal send answered", true},
        {"killed after the unit's answer, then the folio's next bill", "fiscal send answered", false},
        {"killed before the unit heard of it, then a start", "fiscal send recorded", true},
    };
    Fiscal();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int folio = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        ++folio;
        const int lines = PaidSalesFolio(folio);
        const QString journal = folder.filePath(QStringLiteral("unit-%1.journal").arg(folio));

        QProcess till;
        StartTill(till, folio, journal, QLatin1String(c.Point));
        ASSERT_TRUE(till.waitForFinished(60000));
        ASSERT_EQ(till.exitStatus(), QProcess::CrashExit)
            << "the till was not killed: " << till.readAllStandardOutput().toStdString()
            << till.readAllStandardError().toStdString();
        EXPECT_EQ(Bills(), QStringLiteral("500 cancelled %1").arg(lines)) << "stored cancelled, as before the send";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReceiptFiscalPending"), 1) << "the send is on record";

        // The unit outlives the till.
        Unit = InstallFakeFiscalUnit();
        Unit->JournalFile = journal;
        if (c.Start) {
            Output.RegisterForLogin();
        } else {
            BillAgain(folio);
        }
        const QStringList registrations = FakeUnitJournal(journal);
        ASSERT_EQ(registrations.size(), 1) << registrations.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Bills(), QStringLiteral("500 valid %1 fiscal 41").arg(lines));
        QSqlQuery fiscal = db.Exec("SELECT ExternalNumber FROM ReceiptFiscal");
        ASSERT_TRUE(fiscal.next());
        EXPECT_EQ(fiscal.value(0).toString(), registrations.first().section(QLatin1Char(' '), -1))
            << "the fiscal row holds the unit's answer";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReceiptFiscalPending"), 0);
        EXPECT_EQ(Balance(folio), TCurrency()) << "the payment belongs to the bill";
        EXPECT_GE(Unit->Finds.load(), 1) << "the unit is asked whether it holds the receipt";
        if (QLatin1String(c.Point) == QLatin1String("fiscal send answered")) {
            EXPECT_TRUE(Unit->Bills.empty()) << "the unit holds the receipt: it is not sent again";
        } else {
            // What the unit was asked to hold is the beer that was sold.
            ASSERT_EQ(Unit->Bills.size(), 1u);
            EXPECT_EQ(TFCUBillData::Money(Unit->Bills.back().TotalSalesAmount), TCurrency::FromInt(40));
            EXPECT_EQ(Unit->Bills.back().BillType, NORMAL);
        }

        ForgetFiscalBills();
    }
}

// Tills of one unit killed between the unit's answer and the commit of the
// bill's fiscal row (and one before the unit heard of its receipt): the unit
// registers every receipt it is sent, a resend too, so the start after them
// asks the unit's journal for each pending receipt number and sends only the
// one it does not hold. The unit then holds each receipt once, and each bill is
// valid with the control code the unit gave it.
TEST_F(FiscalResend, TillsKilledBetweenTheUnitsAnswerAndTheCommitLeaveEachReceiptOnceInTheUnit)
{
    const char* const points[] = {"fiscal send answered", "fiscal send answered", "fiscal send recorded",
                                  "fiscal send answered"};
    Fiscal();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString journal = folder.filePath(QStringLiteral("unit.journal"));
    int folio = 200;
    for (const char* point : points) {
        SCOPED_TRACE(point);
        PaidSalesFolio(++folio);
        QProcess till;
        StartTill(till, folio, journal, QLatin1String(point));
        ASSERT_TRUE(till.waitForFinished(60000));
        ASSERT_EQ(till.exitStatus(), QProcess::CrashExit)
            << "the till was not killed: " << till.readAllStandardOutput().toStdString()
            << till.readAllStandardError().toStdString();
    }
    EXPECT_EQ(FakeUnitJournal(journal).size(), 3) << "three receipts reached the unit";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReceiptFiscalPending"), 4) << "every send is on record";

    // The unit outlives the tills; a till starts.
    Unit = InstallFakeFiscalUnit();
    Unit->JournalFile = journal;
    Output.RegisterForLogin();

    const QStringList registrations = FakeUnitJournal(journal);
    ASSERT_EQ(registrations.size(), 4) << registrations.join(QLatin1Char('|')).toStdString();
    QSet<QString> receipts;
    QSet<QString> codes;
    for (const QString& line : registrations) {
        receipts << line.section(QLatin1Char(' '), 0, 1);
        codes << line.section(QLatin1Char(' '), -1);
    }
    EXPECT_EQ(receipts.size(), 4) << "each receipt once: " << registrations.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Unit->Bills.size(), 1u) << "only the receipt the unit never heard of is sent";
    EXPECT_GE(Unit->Finds.load(), 4) << "the unit is asked for every pending receipt";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReceiptFiscalPending"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice WHERE CancelDate IS NULL"), 4) << Bills().toStdString();
    QSet<QString> stored;
    QSqlQuery fiscal = db.Exec("SELECT ExternalNumber FROM ReceiptFiscal");
    while (fiscal.next())
        stored << fiscal.value(0).toString();
    EXPECT_EQ(stored, codes) << "each fiscal row holds the unit's answer for its receipt";
    for (int f = 201; f <= folio; ++f)
        EXPECT_EQ(Balance(f), TCurrency()) << "the payment belongs to the bill of folio " << f;
}

} // namespace vendrix
