// A bill printed through its layout: one PDF job of the bill's copies, and a
// job for each run of pages from one tray of the terminal's paper-tray set-up
// (first, middle and last page of an original or of its copies).

#include "receipts/output/ReceiptOutputFixture.h"
#include "receipts/output/BillReportCollection.h"

namespace vendrix {

namespace {

// Fixture for bills printed through the report layout; the tests read the spooled jobs with their
// tray and number of copies.
class ReportBillPrint : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        TReceiptMX::AssignFCU([](TReceiptMX* ASender) { ASender->SuccessFCU = true; });
    }
};

} // namespace

TEST_F(ReportBillPrint, APrinterJobHasTheCopiesAndTakesEachPageFromTheTerminalsTray)
{
    struct Case {
        const char* Name;
        QVariant Copy;
        // Each pair becomes one row of the tray set-up: "1 1, 4 2" gives part 1 tray 1 and part 4
        // tray 2.
        const char* Rows;  // DocumentPart Tray, ...; none: no set-up
        int Wares;         // 1: one page, 90: two
        QStringList Trays; // of the jobs, in order
        QList<int> Copies; // of the jobs
    };
    // Part 1 is the first page of an original, 3 its last page and 4 the first page of the copies.
    // A null flag prints the original once; false prints the three configured copies as one job
    // with a count of 3, not as three jobs.
    const Case cases[] = {
        {"no tray rows: the printer's own", QVariant(), "", 1, {QString()}, {1}},
        {"an original's first page", QVariant(), "1 1, 4 2", 1, {"tray-1"}, {1}},
        {"the copies' first page", false, "1 1, 4 2", 1, {"tray-2"}, {3}},
        {"first and last page of an original", QVariant(), "1 1, 3 2", 90, {"tray-1", "tray-2"}, {1, 1}},
        {"a tray the printer lacks: its first", QVariant(), "1 7", 1, {"auto"}, {1}},
        {"a last page without a row stays in the first page's tray: one job", QVariant(), "1 1", 90, {"tray-1"}, {1}},
    };
    // The tray number of a row is a position in this list, counted from 0: 1 is tray-1 and 2 is
    // tray-2. Tray 7 lies past the end, so the job takes the entry at 0, auto.
    spooler.Trays = QStringList{QStringLiteral("auto"), QStringLiteral("tray-1"), QStringLiteral("tray-2")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TReceiptMX manager;
        manager.SetOutputDevice(pdPrinter);
        manager.SetPrinterNameX(QStringLiteral("TM-T88"));
        TBasicClient& bill = manager.BillCD();
        bill.Append();
        bill.SetFieldByName(QStringLiteral("Bill"), 513);
        bill.SetFieldByName(QStringLiteral("HotelNumber"), 5);
        bill.SetFieldByName(QStringLiteral("Copy"), c.Copy);
        bill.Post();
        TBasicClient& wares = manager.WareCD();
        for (int i = 0; i < c.Wares; ++i) {
            wares.Append();
            wares.SetFieldByName(QStringLiteral("Pcs"), 1);
            wares.SetFieldByName(QStringLiteral("Text"), QStringLiteral("Ware %1").arg(i));
            wares.Post();
        }
        SetUpPrinterTypes(manager.OutputReceipt().OutputKind(), 3);
        db.Exec("INSERT INTO Terminals (TerminalNumber, Name) VALUES (1, 'TILL-1')");
        // FullPath equals the printer name set on the manager. Printer 31 and document type 14
        // then tie this row to the terminal and to the tray rows below.
        db.Exec("INSERT INTO Printers (PrinterNumber, Name, FullPath) VALUES (31, 'Office', 'TM-T88')");
        db.Exec("INSERT INTO PrinterSetupXTab (PrinterNumber, PrinterTypeNumber, TerminalNumber) VALUES (31, 14, 1)");
        // Empty parts are skipped, so a case without rows inserts nothing; otherwise the single
        // empty part would have no second word to read.
        for (const QString& row : QString::fromLatin1(c.Rows).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const QStringList parts = row.split(QLatin1Char(' '));
            db.Exec(QStringLiteral("INSERT INTO PaperTraySetup (DocTypeNumber, DocumentPart, PrinterNumber, Tray)"
                                   " VALUES (14, %1, 31, %2)")
                        .arg(parts[0], parts[1]));
        }
        TPaperTraySetupFX& setup = TPaperTraySetupFX::SharedSetup(QString());
        // The set-up is a shared object that may still hold the rows of the case before, so it is
        // closed and opened to read the ones just inserted.
        setup.Close();
        setup.Open();
        // The PDF of the bill's layout, not the receipt printer's text.
        ASSERT_TRUE(TBillReportItem::AssignReceipt(&manager, TReceiptPrinterSetup{false, 42, 1252}));
        spooler.Jobs.clear();
        ASSERT_TRUE(manager.OnPrintReport(&manager)) << manager.StatusMsg.toStdString();
        QStringList trays;
        QList<int> copies;
        // A job ends where the tray changes. Two pages from tray-1 and tray-2 give two jobs of one
        // copy each, while two pages from the same tray stay together in one.
        for (const auto& job : spooler.Jobs) {
            EXPECT_TRUE(job.Data.startsWith("%PDF"));
            trays << job.MediaSource;
            copies << job.Copies;
        }
        EXPECT_EQ(trays, c.Trays);
        EXPECT_EQ(copies, c.Copies);
        TBillReportItem::Release(manager);
    }
}

} // namespace vendrix
