// The report step with the pooled bill items: the committed-receipt notice
// prints every item of the receipt once (first, then the last down to the
// second, stopping at a failure), templates and hotels never share an item,
// an item given back is taken again, a printer named "SCREEN" and a workstation
// without printers show the bill (and say so in the log), and a first e-invoice
// without the bill attached takes no item as a reprint or as a bill without
// configured copies.

#include "ReceiptOutputFixture.h"
#include "receipts/output/BillReportCollection.h"
#include "schema/defs/PrinterTypesDef.h"
#include "support/RecordingLog.h"

namespace vendrix {

namespace {

class ReportBill : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        // The send accepts each receipt, so a print that fails in these tests fails because of the
        // printer or the item, not the fiscal unit.
        TReceiptMX::AssignFCU([](TReceiptMX* ASender) { ASender->SuccessFCU = true; });
    }

    // A bill of hotel AHotel in the manager's datasets (no folio), printed with
    // ATemplate on the raw receipt printer.
    void Fill(TReceiptMX& AManager, const QString& ATemplate, int AHotel = 5, TBillPrintType APrintType = bptBill,
              const QVariant& ACopy = QVariant())
    {
        AManager.OutputReceipt().SetPrintType(APrintType);
        AManager.SetOutputDevice(pdPrinter);
        AManager.SetPrinterNameX(QStringLiteral("TM-T88"));
        AManager.SetTemplateNameX(ATemplate);
        TBasicClient& bill = AManager.BillCD();
        // Fill may run several times on one manager, as the notice test does with three layouts.
        // The bill row is added the first time and just edited later, so the dataset keeps a
        // single bill.
        if (bill.IsEmpty()) {
            bill.Append();
            bill.SetFieldByName(QStringLiteral("Bill"), 512);
            bill.SetFieldByName(QStringLiteral("WaresResultPrice"), QVariant::fromValue(TCurrency::FromInt(10)));
            bill.Post();
        }
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("HotelNumber"), AHotel);
        bill.SetFieldByName(QStringLiteral("MailFileName"), QStringLiteral("bill_%1").arg(ATemplate));
        // The default is a null variant, which is a third state beside true and false: the tests
        // below expect different prints for null and for false.
        bill.SetFieldByName(QStringLiteral("Copy"), ACopy);
        bill.Post();
    }

    // Takes a pooled item for the manager's current template and hotel, so Fill has to come first.
    // A successful Assign is paired with a Release, or the item stays in use after the manager is
    // gone.
    bool Assign(TReceiptMX& AManager)
    {
        return TBillReportItem::AssignReceipt(&AManager, TReceiptPrinterSetup{true, 42, 1252});
    }

    // Looks for one entry with this level, this text and these parameter names in this order,
    // joined by semicolons. The values are not compared, and entries of another class are skipped
    // by the cast.
    static bool Logged(const TRecordingLog& ALog, TLogEntryType AType, const QString& ASource, const QString& ANames)
    {
        for (const auto& entry : ALog.Posted)
            if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
                if (values->EntryType == AType && values->Text == ASource
                    && values->ParamNameArray.join(QLatin1Char(';')) == ANames)
                    return true;
        return false;
    }
};

} // namespace

// The items are Bill, Annex and Specification, printed as Bill, Specification, Annex. If job 2
// fails, Bill is printed, Specification is refused and Annex is not reached: two jobs asked, one
// printed.
TEST_F(ReportBill, TheCommittedReceiptNoticePrintsEveryItemOnceStoppingAtAFailure)
{
    struct Case {
        const char* Name;
        // Counted from one within a case, since JobsAsked is set back to zero before the notice.
        int FailFromJob; // 0: none fails
        int Asked;       // jobs asked of the spooler
        int Printed;
    };
    const Case cases[] = {
        {"every item prints", 0, 3, 3},
        {"the first fails: nothing more is asked", 1, 1, 0},
        {"the last fails: the second is never asked", 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TReceiptMX manager;
        // Three template names on one manager give three items, because an item belongs to one
        // template.
        for (const char* layout : {"Bill", "Annex", "Specification"}) {
            Fill(manager, QLatin1String(layout));
            ASSERT_TRUE(Assign(manager));
        }
        ASSERT_EQ(manager.ReportItemList.size(), 3);
        spooler.Jobs.clear();
        spooler.JobsAsked = 0;
        spooler.FailWith = c.FailFromJob > 0 ? QStringLiteral("paper out") : QString();
        spooler.FailFromJob = c.FailFromJob;

        // The notice is sent by hand with the manager as its subject; nothing is committed here.
        GetBroadcaster()->Notify(bmReceiptCommitted, &manager);
        EXPECT_EQ(spooler.JobsAsked, c.Asked);
        EXPECT_EQ(int(spooler.Jobs.size()), c.Printed);

        // A receipt printed by its notice (or its output run) is not printed again;
        // the items a failure left print with the next notice.
        spooler.FailWith.clear();
        const int asked = spooler.JobsAsked;
        GetBroadcaster()->Notify(bmReceiptCommitted, &manager);
        // The two notices together ask for three jobs in each case: 3 + 0, 1 + 2 and 2 + 1. The
        // second count follows the jobs asked, not those printed.
        EXPECT_EQ(spooler.JobsAsked - asked, 3 - c.Asked);
        TBillReportItem::Release(manager);
        EXPECT_TRUE(manager.ReportItemList.isEmpty());
    }
}

// Four managers hold their items at the same time, so each has to get its own. The template names
// differ in case on purpose: "bill" must not get the item in use for "Bill", yet "BILL" gets it
// once it is free.
TEST_F(ReportBill, TemplatesAndHotelsNeverShareAnItemAndAGivenBackItemIsTakenAgain)
{
    TReceiptMX first, otherTemplate, otherHotel, sameTemplate;
    Fill(first, QStringLiteral("Bill"));
    Fill(otherTemplate, QStringLiteral("Invoice"));
    Fill(otherHotel, QStringLiteral("Bill"), 6);
    Fill(sameTemplate, QStringLiteral("bill"));
    for (TReceiptMX* manager : {&first, &otherTemplate, &otherHotel, &sameTemplate})
        ASSERT_TRUE(Assign(*manager));
    TBillReportItem* item = TBillReportItem::Pooled(first);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(TBillReportItem::Pooled(otherTemplate), item);
    EXPECT_NE(TBillReportItem::Pooled(otherHotel), item);
    EXPECT_NE(TBillReportItem::Pooled(sameTemplate), item) << "an item in use is never shared";
    EXPECT_EQ(GetBillReportCollection().GetReportItem(first), item);

    // A batch run's receipts of one layout print with one item.
    ASSERT_TRUE(Assign(first));
    // A second Assign on the same manager finds the item it already holds; the list would grow to
    // two if it took another.
    EXPECT_EQ(first.ReportItemList.size(), 1);

    // Read before the release and compared after the next Assign: an unchanged size shows that no
    // new item was made for "BILL".
    const int size = TBillReportItem::PoolSize();
    TBillReportItem::Release(first);
    EXPECT_EQ(GetBillReportCollection().GetReportItem(first), nullptr);
    TReceiptMX next;
    Fill(next, QStringLiteral("BILL"));
    ASSERT_TRUE(Assign(next));
    EXPECT_EQ(TBillReportItem::Pooled(next), item) << "the free item of the template and hotel";
    EXPECT_EQ(TBillReportItem::PoolSize(), size);
    // The first manager has already given its item back and next holds it now, so next stands in
    // its place here.
    for (TReceiptMX* manager : {&next, &otherTemplate, &otherHotel, &sameTemplate})
        TBillReportItem::Release(*manager);
}

// The switch to the screen happens while the item is assigned, so nothing has to be printed to see
// it. The two causes differ in the log: a printer called SCREEN is information, a workstation
// without printers is an error with more values.
TEST_F(ReportBill, APrinterNamedScreenAndAWorkstationWithoutPrintersShowTheBill)
{
    const QString source = QStringLiteral("TBillReportItem.PrintInvoice Output redirected from Printer to Screen");
    struct Case {
        const char* Name;
        const char* Printer;
        bool Installed;
        TLogEntryType Level;
        QString Source;
        const char* Values;
    };
    const Case cases[] = {
        {"the rule's printer is SCREEN", "Screen", true, letInfo, source, "Doc;OutputDevice;LDeviceId"},
        {"no printer is installed", "TM-T88", false, letError, source + QStringLiteral(". HW Info:"),
         "WinPrinterCount;Doc;Terminal;TerminalServer;Printer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QStringList installed = spooler.Installed;
        if (!c.Installed)
            spooler.Installed.clear();
        TReceiptMX manager;
        Fill(manager, QStringLiteral("Bill"));
        // Replaces the TM-T88 that Fill has set; the second case sets the same name again and
        // differs in the empty printer list instead.
        manager.SetPrinterNameX(QLatin1String(c.Printer));
        TRecordingLog log;
        TAbstractLogBase* previous = GetGlobalLog();
        // The recording log is in place just for the Assign. It is a local object, so the previous
        // log comes back before an assertion can leave the test.
        SetGlobalLog(&log);
        const bool assigned = Assign(manager);
        SetGlobalLog(previous);
        // Put back before the ASSERT, so the next case and the check after the loop have their
        // printers again.
        spooler.Installed = installed;
        ASSERT_TRUE(assigned);
        ASSERT_NE(TBillReportItem::Pooled(manager), nullptr);
        EXPECT_EQ(TBillReportItem::Pooled(manager)->OutputDevice(), pdScreen);
        EXPECT_TRUE(Logged(log, c.Level, c.Source, QLatin1String(c.Values)));
        TBillReportItem::Release(manager);
    }
    // A printer that is there keeps the bill on it.
    TReceiptMX manager;
    // The counterpart to the cases above: with an installed printer of another name the device
    // stays pdPrinter and the item keeps the printer's name.
    Fill(manager, QStringLiteral("Bill"));
    ASSERT_TRUE(Assign(manager));
    EXPECT_EQ(TBillReportItem::Pooled(manager)->OutputDevice(), pdPrinter);
    EXPECT_EQ(TBillReportItem::Pooled(manager)->GetDeviceId(), QStringLiteral("TM-T88"));
    TBillReportItem::Release(manager);
}

TEST_F(ReportBill, AFirstEInvoiceWithoutTheBillTakesNoItemAsAReprintOrWithoutCopies)
{
    struct Case {
        const char* Name;
        TBillPrintType PrintType;
        // Whether a pooled item is taken. Assign succeeds either way, so the item has to be
        // checked apart from its result.
        bool Item;
    };
    const Case cases[] = {
        {"a reprint", bptReprint, false},
        {"a bill without configured copies", bptBill, false},
        {"a statement", bptStatement, true},
    };
    // No printer type is set up: no copies of any kind.
    if (db.Db().tables().contains(OrvantaDef().PrinterTypes().TableName, Qt::CaseInsensitive))
        db.Exec(QStringLiteral("DELETE FROM PrinterTypes"));
    else
        db.CreateTable(OrvantaDef().PrinterTypes());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TReceiptMX manager;
        Fill(manager, QStringLiteral("Bill"), 5, c.PrintType);
        // Set after Fill, which chooses the printer; in the other order Fill would replace the
        // e-invoice device.
        manager.OutputReceipt().SetOutputDevice(pdEInvoice);
        spooler.Jobs.clear();
        EXPECT_TRUE(Assign(manager)) << "the e-invoice itself goes on";
        EXPECT_EQ(TBillReportItem::Pooled(manager) != nullptr, c.Item);
        // The print handler must be there even when no item was taken. Calling it then reports
        // success without a job, and the statement, which does have an item, spools nothing
        // either.
        ASSERT_TRUE(manager.OnPrintReport);
        EXPECT_TRUE(manager.OnPrintReport(&manager));
        EXPECT_TRUE(spooler.Jobs.empty());
        TBillReportItem::Release(manager);
    }
}

// The flag is emptied by Release, not by a print: no print takes place in this test. A bill that
// went in with true or false comes out null, while bptCopy keeps its true.
TEST_F(ReportBill, TheEndOfTheRunEmptiesTheCopyFlagButACopyPrintKeepsIt)
{
    struct Case {
        const char* Name;
        TBillPrintType PrintType;
        QVariant Copy;
        QVariant After;
    };
    const Case cases[] = {
        {"a bill's copies printed", bptBill, true, QVariant()},
        {"a bill's original printed", bptBill, false, QVariant()},
        {"a reprint", bptReprint, QVariant(), QVariant()},
        {"a copy print", bptCopy, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TReceiptMX manager;
        Fill(manager, QStringLiteral("Bill"), 5, c.PrintType, c.Copy);
        TBasicClient& bill = manager.BillCD();
        ASSERT_TRUE(Assign(manager));
        // The item takes its copy state from the bill row at Assign, before anything is printed.
        EXPECT_EQ(TBillReportItem::Pooled(manager)->GetCopyState(), CopyStateOf(c.Copy));
        TBillReportItem::Release(manager);
        // The row belongs to the manager and can still be read after the item is given back.
        // Comparing through CopyStateOf compares the states rather than the variants themselves.
        EXPECT_EQ(CopyStateOf(bill.FieldByName(QStringLiteral("Copy"))), CopyStateOf(c.After));
    }
}

namespace {

// Counts in the raw job bytes, so the text must reach the printer data as plain characters.
// Overlapping matches would count too, but "COPY" cannot overlap itself.
int Count(const QByteArray& AData, const char* AText)
{
    return int(AData.count(AText));
}

} // namespace

// A null flag prints the original and leaves state 0; false prints the configured copies and
// leaves state 1; true prints an unmarked original again, back to state 0. With two copies
// configured, false gives two jobs with two marks each, four in all.
TEST_F(ReportBill, APrintToAPrinterPreparesItsCopiesAndMarksThem)
{
    struct Case {
        const char* Name;
        TBillPrintType PrintType;
        QVariant Copy;
        int Configured; // copies of the bill's printer type
        int Jobs;       // receipt-printer jobs, one a copy
        int Marks;      // "COPY" in each job: above the bill number and at the end
        int CopyState;  // of the bill after the print
    };
    const Case cases[] = {
        {"an original", bptBill, QVariant(), 2, 1, 0, 0},
        {"the copies after the original", bptBill, false, 2, 2, 2, 1},
        {"no copies configured", bptBill, false, 0, 0, 0, 1},
        {"a bill printed as a copy before", bptBill, true, 2, 1, 0, 0},
        {"a copy print", bptCopy, true, 2, 1, 2, 0},
        {"a reprint", bptReprint, QVariant(), 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TReceiptMX manager;
        Fill(manager, QStringLiteral("Bill"), 5, c.PrintType, c.Copy);
        // The output kind is read after Fill has set the print type, so that the copies are
        // configured for the kind this bill prints as.
        SetUpPrinterTypes(manager.OutputReceipt().OutputKind(), c.Configured);
        ASSERT_TRUE(Assign(manager));
        spooler.Jobs.clear();
        // Must be true even with no copies configured: that case spools nothing, and the bill
        // still ends in state 1.
        ASSERT_TRUE(manager.OnPrintReport(&manager)) << manager.StatusMsg.toStdString();
        ASSERT_EQ(int(spooler.Jobs.size()), c.Jobs);
        for (const auto& job : spooler.Jobs)
            EXPECT_EQ(Count(job.Data, "COPY"), c.Marks);
        EXPECT_EQ(TBillReportItem::Pooled(manager)->GetCopyState(), c.CopyState);
        // CopyCount is checked just where copies were due, and there it equals the configured
        // number, 2 or 0.
        if (c.CopyState == 1) {
            EXPECT_EQ(manager.CopyCount, c.Configured);
        }
        TBillReportItem::Release(manager);
    }
}

TEST_F(ReportBill, APrintWithoutAnyPrinterFailsWithCode67)
{
    TReceiptMX manager;
    Fill(manager, QStringLiteral("Bill"));
    ASSERT_TRUE(Assign(manager));
    TBillReportItem* item = TBillReportItem::Pooled(manager);
    ASSERT_NE(item, nullptr);
    // The printers go after the Assign. Without them at that point the item would be switched to
    // the screen, and the failing print could not be reached.
    spooler.Installed.clear();
    // One failure shows in three places: the item's code 67, the manager's rcfPrintDevice and the
    // status text for the user.
    EXPECT_FALSE(item->Print2Device(1, QStringLiteral("TM-T88"), QStringLiteral("Bill 512"), false));
    EXPECT_EQ(item->ResultCode, 67);
    EXPECT_EQ(manager.ResultCode, rcfPrintDevice);
    EXPECT_EQ(manager.StatusMsg, QStringLiteral("No printers were found."));
    EXPECT_TRUE(spooler.Jobs.empty());

    // A printer that refuses the job: the spooler's words after the program's.
    spooler.Installed = QStringList{QStringLiteral("TM-T88")};
    spooler.FailWith = QStringLiteral("paper out");
    // Emptied so that the second message is seen alone, without the text of the first failure.
    manager.StatusMsg.clear();
    EXPECT_FALSE(item->Print2Device(1, QStringLiteral("TM-T88"), QStringLiteral("Bill 512"), false));
    EXPECT_EQ(item->ResultCode, 67);
    // The program's sentence and the spooler's reason are joined by a carriage return, not a line
    // feed.
    EXPECT_EQ(manager.StatusMsg, QStringLiteral("Document could not be printed.\rpaper out"));
    spooler.FailWith.clear();
    TBillReportItem::Release(manager);
}

} // namespace vendrix
