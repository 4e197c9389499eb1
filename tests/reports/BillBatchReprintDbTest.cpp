// The bill batch reprint on receipts of one day: which bills are printed again,
// in which order, with which copies, once each; what is refused before anything
// is selected (copies, number fields that are no list, empty staff, payment or
// folio kind choices); nothing on an empty selection or a cancelled printer
// dialog; and the saved settings.

#include "core/Dialog.h"
#include "receipts/ReceiptFixture.h"
#include "reports/BillBatchReportXX.h"
#include "reports/ReportFormHooks.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/PersonelDepartmentsXtabDef.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {

// Runs the batch reprint against a small database day and records what would have been printed.
// SetUp builds the tables, the dialog hooks and seven bills, and a test then takes a fresh batch
// from Batch(), changes its filters and calls PrintBatch. Instead of a printer, the batch's
// Reprinter appends to printed, the printer dialog is a hook that counts its calls in dialogs, and
// messages land in prompter. These recorders live as long as the fixture, so a test that loops
// over cases has to clear them before the next PrintBatch.
class BillBatchReprintDb : public TReceiptTest {
protected:
    // The base fixture must come first, since db and the sales folios are its work. MakeDay comes
    // last because it inserts into ReservationConferenceLine, which may have been created just
    // above.
    void SetUp() override
    {
        TReceiptTest::SetUp();
        SystemDay("20260517");
        // A table is created only if the base fixture has not made it already, and names are
        // compared without regard to case because the database may report them in another case
        // than the definition.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&OrvantaDef().PersonelDepartmentsXtab()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        const TOrvantaDef& c = OrvantaDef();
        if (!db.Db().tables().contains(c.ReservationConferenceLine().TableName, Qt::CaseInsensitive))
            db.CreateTable(c.ReservationConferenceLine());
        TDialog::SetPrompter(&prompter);
        // The hook reads cancelDialog when the dialog is asked for, not here, so a test can still
        // set it after SetUp. The count goes up even when the answer is a cancel.
        TReportFormHooks::SetPrinterDialog([this](const QString&, QString& APrinter, int& ACopies) {
            ++dialogs;
            APrinter = QStringLiteral("Bar printer");
            ACopies = 1;
            return !cancelDialog;
        });
        MakeDay();
    }

    void TearDown() override
    {
        // The prompter is a member of this fixture, so TDialog must let go of the pointer before
        // the object is destroyed.
        TDialog::SetPrompter(nullptr);
        TReceiptTest::TearDown();
    }

    // A bill on a folio made at a time, of a beer and the listed payments
    // (ware, pieces of 10); gives its key.
    int Bill(int AFolio, int ABillNumber, const char* AMade, const QList<int>& APaymentWares)
    {
        // The list starts with the beer's transaction number and gains one per payment, so the
        // receipt below covers them together. With gtn starting at 100, the first bill, one beer
        // and one cash payment, gets 101 and 102.
        QList<int> gtns{++gtn};
        Sale(AFolio, gtn);
        for (const int ware : APaymentWares) {
            // The payment is looked up from the ware, so the posted line agrees with the Ware
            // table. An empty payment list skips this loop and leaves the bill unpaid.
            const int payment = Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(ware));
            Post({QStringLiteral("FolioNumber=%1").arg(AFolio), QStringLiteral("WareNumber=%1").arg(ware),
                  QStringLiteral("Payment=%1").arg(payment), "Pieces=1", "Price=10",
                  QStringLiteral("GlobalTransactionNumber=%1").arg(++gtn)});
            gtns << gtn;
        }
        const int key = Receipt(1, false, AFolio, gtns, 1, ABillNumber);
        // Receipt takes no time of its own, so the creation time is written over the stored row
        // afterwards. Both the period filter and the order by date are tested through it.
        db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2")
                    .arg(QLatin1String(AMade))
                    .arg(key));
        return key;
    }

    // Folio 1 and 3 are sales folios, 2 the head's of reservation 500, 4 a guest
    // of reservation 600, 5 an invoice folio, 6 the head's of reservation 700,
    // which has a hall.
    void MakeDay()
    {
        const int guest = NewFolio(600, 1, 1);
        const int invoice = NewFolio(0, 0, 1);
        const int hall = NewFolio(700, 0, 0);
        // This line is what makes folio 6 a hall's: its ReferenceNumber is the folio's
        // reservation, 700. The halls case finds bill 507 through it, and the main reservations
        // case leaves that bill out.
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber) VALUES (1, 700)");
        // The times run differently from the numbers so that the two orders can be told apart: by
        // number 501, 502, 503, 505, 506, 507, by time 507, 506, 505, 502, 501, 503.
        cash = Bill(1, 501, "2026-05-17 10:00:00.000", {2});
        unpaid = Bill(2, 502, "2026-05-17 09:00:00.000", {});
        // Two payments on one bill, wares 2 and 9, so it matches the payment filter twice and
        // would show up twice if the selection did not reduce it to one.
        twice = Bill(3, 503, "2026-05-17 11:00:00.000", {2, 9});
        // Made at the very midnight that ends the period, so it tests that the end is exclusive.
        // Its key is not kept because no case expects it.
        Bill(1, 504, "2026-05-18 00:00:00.000", {2});
        room = Bill(guest, 505, "2026-05-17 08:00:00.000", {9});
        onAccount = Bill(invoice, 506, "2026-05-17 07:00:00.000", {2});
        inHall = Bill(hall, 507, "2026-05-17 06:00:00.000", {2});
    }

    // Gives a batch with the whole day selected and everything checked. Cases change entries by
    // position: Payments[0] is "No payment", [1] cash and [2] euro, while Users[0] is number 7.
    std::unique_ptr<TBillBatchReportXX> Batch()
    {
        auto batch = std::make_unique<TBillBatchReportXX>();
        batch->SetFromDate(QDate(2026, 5, 17));
        batch->SetToDate(QDate(2026, 5, 17));
        batch->Users = {{7, QStringLiteral("Anna Berg"), true}, {8, QStringLiteral("Bo Dahl"), true}};
        batch->Payments = {{0, QStringLiteral("No payment"), true},
                           {2, QStringLiteral("Cash"), true},
                           {9, QStringLiteral("Euro"), true}};
        // Stands in for the printing of one bill. Returning rcfNone reports success, so the batch
        // goes on to the next bill.
        batch->Reprinter = [this](const TBillBatchReprint& AReprint) {
            printed << AReprint;
            return rcfNone;
        };
        return batch;
    }

    // Keeps the order of the calls and does not drop repeats, so a bill printed twice fails the
    // comparison.
    QList<int> PrintedKeys() const
    {
        QList<int> keys;
        for (const TBillBatchReprint& reprint : printed)
            keys << reprint.PkInvoice;
        return keys;
    }

    TRecordingPrompter prompter;
    QList<TBillBatchReprint> printed;
    int dialogs = 0;
    bool cancelDialog = false;
    // Last transaction number given out. Bill raises it before use, so numbers stay unique across
    // the bills of the day.
    int gtn = 100;
    // Keys of the bills, filled by MakeDay. They are database keys, not the bill numbers 501 to
    // 507 that the filter takes.
    int cash = 0, unpaid = 0, twice = 0, room = 0, onAccount = 0, inHall = 0;
};

} // namespace

TEST_F(BillBatchReprintDb, ReprintsTheKeptBillsOnceEachInTheChosenOrder)
{
    // Expected is a function like Set, so a case reads the fixture's keys through this when the
    // loop calls it.
    struct Case {
        const char* Why;
        std::function<void(TBillBatchReportXX&)> Set;
        std::function<QList<int>()> Expected;
    };
    const Case cases[] = {
        {"every bill of the day by number", [](TBillBatchReportXX&) {},
         [this] { return QList<int>{cash, unpaid, twice, room, onAccount, inHall}; }},
        {"by creation time", [](TBillBatchReportXX& B) { B.Order = brobDate; },
         [this] { return QList<int>{inHall, onAccount, room, unpaid, cash, twice}; }},
        {"without \"No payment\" the unpaid bill is left out",
         [](TBillBatchReportXX& B) { B.Payments[0].Checked = false; },
         [this] {
             // Bill 502 has no payment line, so it belongs to entry 0 alone and drops out when
             // that is unchecked.
             return QList<int>{cash, twice, room, onAccount, inHall};
         }},
        {"only \"No payment\": the unpaid bill alone",
         [](TBillBatchReportXX& B) { B.Payments[1].Checked = B.Payments[2].Checked = false; },
         [this] { return QList<int>{unpaid}; }},
        {"euro only: the bill paid in both once, and the room's",
         [](TBillBatchReportXX& B) { B.Payments[0].Checked = B.Payments[1].Checked = false; },
         [this] {
             // Bill 503 was paid in cash and euro. One checked payment is enough to keep it, even
             // though its other payment is unchecked.
             return QList<int>{twice, room};
         }},
        {"bill numbers with a range", [](TBillBatchReportXX& B) { B.BillNumbers = QStringLiteral(" 501, 503-505 "); },
         [this] {
             // Blanks around the text and after the comma are accepted. The range covers 503, 504
             // and 505, but 504 falls out because it was made on the next day.
             return QList<int>{cash, twice, room};
         }},
        {"another member of the staff", [](TBillBatchReportXX& B) { B.Users[0].Checked = false; },
         [] { return QList<int>{}; }},
        {"sales folios", [](TBillBatchReportXX& B) { B.FolioTypes = {ftSales}; },
         [this] {
             return QList<int>{cash, twice};
         }},
        {"invoice folios", [](TBillBatchReportXX& B) { B.FolioTypes = {ftInvoice}; },
         [this] { return QList<int>{onAccount}; }},
        {"main reservations and rooms",
         [](TBillBatchReportXX& B) {
             B.FolioTypes = {ftMain, ftRoom};
         },
         [this] {
             // Bill 502 is on the head's folio of reservation 500 and 505 on a guest's folio of
             // reservation 600. Bill 507 is also on a head's folio, yet its hall puts it in
             // another kind.
             return QList<int>{unpaid, room};
         }},
        {"halls", [](TBillBatchReportXX& B) { B.FolioTypes = {ftHall}; }, [this] { return QList<int>{inHall}; }},
        {"all but tables", [](TBillBatchReportXX& B) { B.FolioTypes.Exclude(ftTable); },
         [this] { return QList<int>{cash, unpaid, twice, room, onAccount, inHall}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        printed.clear();
        prompter.Messages.clear();
        // A new batch for each case, because Set changes the lists and a leftover filter would
        // narrow the next case.
        auto batch = Batch();
        c.Set(*batch);
        const QList<int> expected = c.Expected();
        // The return value is the number of bills reprinted, so it must agree with the number of
        // keys recorded.
        EXPECT_EQ(batch->PrintBatch(), expected.size());
        EXPECT_EQ(PrintedKeys(), expected);
        // An empty selection gives one message, and a selection with bills gives none. The case
        // with user 7 unchecked is the one that ends empty here.
        EXPECT_EQ(prompter.Messages, expected.isEmpty()
                                         ? QStringList{QStringLiteral("Sorry, no items meet the search criteria")}
                                         : QStringList{});
        for (const TBillBatchReprint& reprint : printed) {
            EXPECT_EQ(reprint.Printer, QStringLiteral("Bar printer"));
            EXPECT_EQ(reprint.Copies, 1);
            EXPECT_EQ(reprint.PrintType, bptReprint);
        }
    }
}

TEST_F(BillBatchReprintDb, ReprintCopiesWinOverBillCopiesAndNoneIsRefused)
{
    struct Case {
        int Reprint, Copies;
        bool Prints;
        int ExpectedCopies;
    };
    // The first case shows the precedence: 2 reprints against 5 copies prints 2. The dialog hook
    // answers 1 copy, so the count also has to come from the batch and not from the dialog.
    for (const Case& c : {Case{2, 5, true, 2}, Case{1, 0, true, 1}, Case{0, 0, false, 0},
                          // Bill copies need a signed-in user; nobody is signed in here.
                          Case{0, 3, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.Reprint << " reprints, " << c.Copies << " copies");
        printed.clear();
        prompter.Messages.clear();
        dialogs = 0;
        auto batch = Batch();
        // One bill number keeps the selection to a single bill, so the size of printed tells
        // printing from refusal.
        batch->BillNumbers = QStringLiteral("501");
        batch->Reprint = c.Reprint;
        batch->Copies = c.Copies;
        batch->PrintBatch();
        // A refusal comes before the printer dialog, so the user is not asked for a printer in
        // vain.
        EXPECT_EQ(dialogs, c.Prints ? 1 : 0);
        // Asserted rather than expected, because printed[0] is read next and would be out of
        // bounds on an empty list.
        ASSERT_EQ(printed.size(), c.Prints ? 1 : 0);
        if (c.Prints)
            EXPECT_EQ(printed[0].Copies, c.ExpectedCopies);
        else
            EXPECT_EQ(prompter.Messages,
                      QStringList{QStringLiteral("Fill number of copies in Reprint or Copy options!!")});
    }
}

TEST_F(BillBatchReprintDb, RefusesBadFiltersBeforeSelectingAndNeverWidensThem)
{
    struct Case {
        const char* Why;
        std::function<void(TBillBatchReportXX&)> Set;
        QString Message;
    };
    // The placeholder takes the field's caption, so the message names the field to correct.
    const QString list = QStringLiteral(
        "\"%1\" is not a valid list of numbers (n, n, n-m). Correct it or clear the field.");
    // Each case spoils one filter and leaves the others good, so the message can come from that
    // filter alone. An open range such as "501-" is refused rather than read as 501, and
    // "1-999999999" is refused although its form is right.
    const Case cases[] = {
        {"a reversed range", [](TBillBatchReportXX& B) { B.BillNumbers = QStringLiteral("505-501"); },
         list.arg(QStringLiteral("Bill number"))},
        {"a stray letter", [](TBillBatchReportXX& B) { B.CustomerNumbers = QStringLiteral("12a"); },
         list.arg(QStringLiteral("Customer number"))},
        {"a blank piece", [](TBillBatchReportXX& B) { B.OwnerHouseNumbers = QStringLiteral("1,,2"); },
         list.arg(QStringLiteral("Owner House Numbers"))},
        {"an open range", [](TBillBatchReportXX& B) { B.BillNumbers = QStringLiteral("501-"); },
         list.arg(QStringLiteral("Bill number"))},
        {"a double range", [](TBillBatchReportXX& B) { B.BillNumbers = QStringLiteral("501-503-505"); },
         list.arg(QStringLiteral("Bill number"))},
        {"a range of every number", [](TBillBatchReportXX& B) { B.BillNumbers = QStringLiteral("1-999999999"); },
         list.arg(QStringLiteral("Bill number"))},
        {"no staff", [](TBillBatchReportXX& B) { ReportCheckList::CheckAll(B.Users, false); },
         QStringLiteral("Check at least one member of the staff.")},
        {"no payment", [](TBillBatchReportXX& B) { ReportCheckList::CheckAll(B.Payments, false); },
         QStringLiteral("Check at least one payment.")},
        {"no folio kind", [](TBillBatchReportXX& B) { B.FolioTypes = {}; },
         QStringLiteral("Check at least one folio kind.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        printed.clear();
        prompter.Messages.clear();
        dialogs = 0;
        auto batch = Batch();
        c.Set(*batch);
        EXPECT_EQ(batch->PrintBatch(), 0);
        EXPECT_TRUE(printed.isEmpty());
        EXPECT_EQ(dialogs, 0);
        // Exactly one message, the filter's own. A batch that had gone on to select would have
        // added the one for an empty selection or opened the dialog.
        EXPECT_EQ(prompter.Messages, QStringList{c.Message});
    }
}

TEST_F(BillBatchReprintDb, ACancelledPrinterDialogReprintsNothing)
{
    cancelDialog = true;
    auto batch = Batch();
    EXPECT_EQ(batch->PrintBatch(), 0);
    // The dialog was reached once, so the bills were selected and it was the cancel that stopped
    // the batch.
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(printed.isEmpty());
}

TEST_F(BillBatchReprintDb, PrintRunsTheBatchWhilePreviewAndEmailOnlySaySo)
{
    auto batch = Batch();
    batch->BillNumbers = QStringLiteral("503");
    EXPECT_FALSE(batch->Preview());
    EXPECT_FALSE(batch->Email());
    EXPECT_TRUE(printed.isEmpty());
    // Each call adds its own message, in the order of the calls, and neither falls back to
    // printing.
    EXPECT_EQ(prompter.Messages, (QStringList{QStringLiteral("There is no Preview method handler defined!"),
                                              QStringLiteral("There is no Email method handler defined!")}));
    batch->Print();
    // Print goes through the same filters as PrintBatch: the number 503 leaves one bill, printed
    // once despite its two payments.
    EXPECT_EQ(PrintedKeys(), QList<int>{twice});
}

TEST_F(BillBatchReprintDb, TheSettingsKeepTheUncheckedEntriesAndTheCopies)
{
    auto batch = Batch();
    batch->Payments[2].Checked = false;
    batch->Reprint = 0;
    batch->Copies = 4;
    TIniText ini;
    batch->SaveProperties(ini, QStringLiteral("VendrixBillBatch"));
    // The setting holds the unchecked entries, so unchecking euro alone stores its id, 9, and not
    // the checked 0 and 2.
    EXPECT_EQ(ini.ReadString(QStringLiteral("VendrixBillBatch"), QStringLiteral("Payment")), QStringLiteral("9"));
    // The default of -1 can't be mistaken for a saved value, so a key that was not written fails
    // here.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("VendrixBillBatch"), QStringLiteral("Copy"), -1), 4);
    // This batch starts with everything checked, and a batch left as it comes prints one reprint
    // copy. The unchecked euro and the 0 reprints below can therefore only come from the settings.
    auto again = Batch();
    again->ReadProperties(ini, QStringLiteral("VendrixBillBatch"));
    EXPECT_EQ(again->Reprint, 0);
    EXPECT_EQ(again->Copies, 4);
    // The payment list is read again from the wares: euro stays unchecked.
    for (const TReportCheckItem& item : again->Payments)
        EXPECT_EQ(item.Checked, item.Id != 9) << item.Id;
    // "No payment" is no ware, so it has to be put back at the head of the list when the payments
    // are read from the wares.
    EXPECT_EQ(again->Payments.first().Id, 0);
}

} // namespace vendrix
