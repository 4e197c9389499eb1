// The transaction store's counts, totals and deposit questions on both engines:
// the count over loaded lines in both row layouts, the unbilled checks, the
// amounts of a ware, the counts of a reservation, the lodging and payment
// totals, the deposit look-ups, the fiscal-payment test, the letter's payments
// and the customer register's folio questions answered by the store.

#include "PostingFixture.h"
#include "customers/services/FolioStoreService.h"
#include "data/sets/BasicClient.h"
#include "folio/store/AccountKL.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/GiftTokenDef.h"
#include "schema/defs/GiftTokenTransactionsXTabDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/OnlinePaymentDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TranslationDef.h"
#include "schema/defs/TransactionOnlinePaymentXtabDef.h"

namespace vendrix {

namespace {

// The moment of every line that names no other; tests that need a second day add to it.
const QDateTime kMay17(QDate(2026, 5, 17), QTime(10, 0));

// One line as the posting procedures write it (amounts in whole units).
struct TRow {
    // Tests fill this with designated initialisers, which C++ accepts only in the order of
    // declaration, so moving a member breaks the calls that name it. The defaults describe a live,
    // shown debit of one piece of ware 1 on folio 2.
    int GTN = 1;
    int Folio = 2;
    int Account = 1000;
    bool Debit = true;
    int Amount = 0;
    int Pieces = 1;
    // 0 marks a line that is no payment; the deposit tests use 11 for wanted and 12 for received.
    int Payment = 0;
    bool Shown = true;
    bool Moved = false;
    QString Text = QStringLiteral("Sale");
    int Guest = 0;
    int Hotel = 0;
    int Ware = 1;
    int User = 1;
    QDateTime When = kMay17;
    QString Note = QString();
    int Followup = 0;
    bool Auto = false;
    // Stays null unless a test needs a day other than that of When; the automatic deposit look-up
    // and the order book lines go by it.
    QDateTime Original = QDateTime();
};

// Adds the tables that the counts join to those of the posting fixture, and offers two ways to get
// data: lines written to the database by Line, Sale and Bill, and literal rows given to a query by
// Load for the methods that only read loaded lines.
class FolioCounts : public TPostingTest {
protected:
    void SetUp() override
    {
        TPostingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        const std::initializer_list<const TTableDef*> tables = {&c.Invoice(),
                                                                &c.InvoiceTransactionXTab(),
                                                                &c.Customer(),
                                                                &c.Personel(),
                                                                &c.Reservations(),
                                                                &c.FolioRestResTableChairsXTab(),
                                                                &c.ReservationConferenceLine(),
                                                                &c.Translation(),
                                                                &c.GiftToken(),
                                                                &c.GiftTokenTransactionsXTab(),
                                                                &c.OnlinePayment(),
                                                                &c.TransactionOnlinePaymentXtab()};
        for (const TTableDef* def : tables)
            db.CreateTable(*def);
        // Ware groups of rooms (2) and halls (3): wares 20 and 21 on the lodging account.
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 2, 4, 'Rooms')");
        // The Payment column of the group holds its type, so ware 20 counts as a room and ware 21
        // as a hall. The lodging, board and pre-charge tests depend on these two numbers.
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (5, 3, 5, 'Halls')");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (20, 4, 0, 2000, 'Room', 20, 0)");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (21, 5, 0, 2000, 'Hall', 21, 0)");
        // Users: 1 ordinary, 3 the automatic day user, 4 the automatic night user.
        for (const auto& [user, type] : std::initializer_list<std::pair<int, int>>{{1, 1}, {3, 3}, {4, 4}})
            db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserTypeNumber, FirstName, LastName,"
                                   " PasswordHash, UserIDCode) VALUES (%1, %2, 'F', 'L', '-', 'U%1')")
                        .arg(user)
                        .arg(type));
    }

    // Writes the line; gives its number.
    int Line(const TRow& ARow)
    {
        // The writer wants the facts of the posting and those of the single line apart, so the row
        // is split in two. Lines with the same GTN belong to one posting.
        TPostingValues values;
        values.GTN = ARow.GTN;
        values.Guest = ARow.Guest;
        values.Hotel = ARow.Hotel;
        values.Ware = ARow.Ware;
        values.User = ARow.User;
        values.When = ARow.When;
        values.Note = ARow.Note;
        values.DepositFollowup = ARow.Followup;
        values.AutoReceived = ARow.Auto;
        values.OriginalDate = ARow.Original;
        TTransactionLine line;
        line.Folio = ARow.Folio;
        line.Account = ARow.Account;
        line.Debit = ARow.Debit;
        line.Amount = TCurrency::FromInt(ARow.Amount);
        line.Pieces = ARow.Pieces;
        line.Payment = ARow.Payment;
        line.Shown = ARow.Shown;
        line.MovedDeleted = ARow.Moved;
        line.Text = ARow.Text;
        // The line is committed at once, as most look-ups under test are static calls that are not
        // given this unit of work.
        TXStateGuard work(QStringLiteral("FolioCounts.Line"));
        TTransactionLineWriter writer(*work.State());
        const int number = writer.Write(values, line);
        work.Commit();
        return number;
    }
    // A shown sale on the debtor and its revenue counter-line; gives the shown line.
    int Sale(int AFolio, int AAmount, int AGTN, int AWare = 1, TRow ARow = {})
    {
        // The arguments overwrite the same members of ARow, so a caller uses ARow only for the
        // rest, such as the user, the guest or the original date.
        ARow.GTN = AGTN;
        ARow.Folio = AFolio;
        ARow.Ware = AWare;
        ARow.Amount = AAmount;
        const int shown = Line(ARow);
        // The same row is written again as a hidden credit on the revenue account. Each sale
        // therefore leaves two lines under one posting number, which is why the reservation counts
        // below come in twos.
        ARow.Account = 2000;
        ARow.Debit = false;
        ARow.Shown = false;
        Line(ARow);
        return shown;
    }
    // A bill (invoice) of a receipt type holding the lines; gives its key.
    int Bill(const QList<int>& ALines, int AReceiptType, bool ACancelled = false)
    {
        // The cancel date goes into the statement as SQL, either the current time or NULL; a bill
        // with a date there counts as cancelled.
        db.Exec(
            QStringLiteral("INSERT INTO Invoice (ReceiptType, CancelDate, CreatedDate, FkCustomerHotel, FkDepartment,"
                           " FkStaff, ReceiptNumber) VALUES (%1, %2, CURRENT_TIMESTAMP, 1000, 1, 1, 1)")
                .arg(AReceiptType)
                .arg(ACancelled ? QStringLiteral("CURRENT_TIMESTAMP") : QStringLiteral("NULL")));
        const int bill = Scalar("SELECT MAX(PkInvoice) FROM Invoice");
        // A line may be passed to several calls and then stands on several bills, which the tests
        // of cancelled and repeated bills make use of.
        for (int line : ALines)
            db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (%1, %2)")
                        .arg(bill)
                        .arg(line));
        return bill;
    }
    // A query over literal rows: the first row names the columns.
    static void Load(TTransactionFX& AQuery, const QStringList& ARows)
    {
        // Each entry becomes a SELECT and all are joined by UNION ALL, which keeps equal rows;
        // with a plain UNION two identical lines would count as one. Later rows may leave out the
        // column names.
        QStringList selects;
        for (const QString& row : ARows)
            selects << QStringLiteral("SELECT ") + row;
        AQuery.SelectSQL().Add(AQuery.ClassName(), QStringLiteral("Test"), selects.join(QStringLiteral(" UNION ALL ")));
        AQuery.Open();
    }
    // A line of the folio-content layout.
    static QString Content(int AType, const char* ATotal, int ABill = 0, int AState = 0, int APcs = 1,
                           const char* AText = "x", const char* ADate = "2026-05-17 10:00:00", int APrintZero = 0)
    {
        // The date and the total are filled in by one call, which replaces %2 and %3 together; the
        // calls after it continue with the lowest number left. A bill of 0 means the line is
        // unbilled.
        return QStringLiteral("%1 AS PaymentType, '%2' AS Date, CAST(%3 AS NUMERIC(19,4)) AS Total, %4 AS Bill,"
                              " '%5' AS Text, %6 AS State, %7 AS Pcs, %8 AS PrintZeroPrice")
            .arg(AType)
            .arg(QLatin1String(ADate), QLatin1String(ATotal))
            .arg(ABill)
            .arg(QLatin1String(AText))
            .arg(AState)
            .arg(APcs)
            .arg(APrintZero);
    }
    // A line of the transaction-list layout.
    static QString List(int AType, const char* ATotal, int ABill = 0, int AMark = 0)
    {
        // The amount stands at both places marked %2, since one arg call replaces every occurrence
        // of its number. This layout has other column names and no PrintZeroPrice, so a zero price
        // is judged differently from the folio content.
        return QStringLiteral("%1 AS PaymentTypeNumber, '2026-05-17 10:00:00' AS TransDate,"
                              " CAST(%2 AS NUMERIC(19,4)) AS TotalPrice, %3 AS FkInvoice, 'x' AS TransText, %4 AS Mark,"
                              " 1 AS Pieces, CAST(%2 AS NUMERIC(19,4)) AS Amount")
            .arg(AType)
            .arg(QLatin1String(ATotal))
            .arg(ABill)
            .arg(AMark);
    }
};

} // namespace

// A line is unbilled if it has no bill, is neither moved nor deleted and has a price. For a price
// of 0 the folio content asks the PrintZeroPrice column, while the list layout takes the line as
// unbilled; coIgnore0Price drops it in both.
TEST_F(FolioCounts, CountOnFolioTestsEachLoadedLineInBothLayouts)
{
    struct Case {
        const char* Why;
        QStringList Rows;
        TSetOfPaymentTypes Types;
        QDate Day;
        TCountOptionSet Options;
        int Expected;
    };
    const QStringList three = {Content(ptNotDefined, "10"), Content(ptCash, "-10"), Content(ptTransfer, "5")};
    // With coUseSum the pieces give the sign: 10 with 1 piece and 10 with -1 add up to 0, so the
    // count is 0, whereas 10 and 10 count as 2 lines. With coPrinted the option coIgnore0Price
    // works the other way and lets the zero price through as billed, giving 2 instead of 1.
    const std::vector<Case> cases = {
        {"an empty set counts every type", three, {}, {}, {}, 3},
        {"a set keeps its types", three, {ptCash, ptTransfer}, {}, {}, 2},
        {"break on the first match gives 1", three, {}, {}, {coUnprinted, coBreakOnFirstMatch}, 1},
        {"break on the first match gives 0",
         {Content(0, "10", 7), Content(0, "5", 8)},
         {},
         {},
         {coUnprinted, coBreakOnFirstMatch},
         0},
        {"a sum of 0 counts 0", {Content(0, "10", 0, 0, 1), Content(0, "10", 0, 0, -1)}, {}, {}, {coUseSum}, 0},
        {"a sum not 0 counts the lines", {Content(0, "10"), Content(0, "10")}, {}, {}, {coUseSum}, 2},
        {"a printed zero price is unbilled",
         {Content(0, "0", 0, 0, 1, "x", "2026-05-17 10:00:00", 1)},
         {},
         {},
         {coUnprinted},
         1},
        {"unless zero prices are ignored",
         {Content(0, "0", 0, 0, 1, "x", "2026-05-17 10:00:00", 1)},
         {},
         {},
         {coUnprinted, coIgnore0Price},
         0},
        {"a zero price not printed is never unbilled", {Content(0, "0")}, {}, {}, {coUnprinted}, 0},
        {"moved and deleted lines are not unbilled",
         {Content(0, "10", 0, 1), Content(0, "10", 0, 2), Content(0, "1")},
         {},
         {},
         {coUnprinted},
         1},
        {"a transfer without \"to r\" is left out",
         {Content(ptTransfer, "5", 0, 0, 1, "from r 12"), Content(ptTransfer, "5", 0, 0, 1, "to r 12"),
          Content(0, "1")},
         {},
         {},
         {coIgnoreTransferDest},
         2},
        {"the text test is case-sensitive",
         {Content(ptTransfer, "5", 0, 0, 1, "To R 12")},
         {},
         {},
         {coIgnoreTransferDest},
         0},
        {"a day keeps its lines",
         {Content(0, "1"), Content(0, "1", 0, 0, 1, "x", "2026-05-18 09:00:00")},
         {},
         QDate(2026, 5, 18),
         {},
         1},
        {"billed lines", {Content(0, "1", 4), Content(0, "1"), Content(0, "0")}, {}, {}, {coPrinted}, 1},
        {"billed lines and zero prices",
         {Content(0, "1", 4), Content(0, "1"), Content(0, "0")},
         {},
         {},
         {coPrinted, coIgnore0Price},
         2},
        {"inverted", {Content(0, "1", 4), Content(0, "1"), Content(0, "0")}, {}, {}, {coPrinted, coInvertedCount}, 2},
        {"list layout: a zero price is unbilled",
         {List(0, "0"), List(0, "1", 3), List(0, "1", 0, 2)},
         {},
         {},
         {coUnprinted},
         1},
        {"list layout: unless zero prices are ignored",
         {List(0, "0"), List(0, "1", 3)},
         {},
         {},
         {coUnprinted, coIgnore0Price},
         0},
        {"list layout: types", {List(ptCash, "1"), List(ptLedger, "1")}, {ptLedger}, {}, {}, 1},
    };
    for (const Case& c : cases) {
        TTransactionFX query;
        Load(query, c.Rows);
        // The count has to walk through the rows, so it starts from the last one to show that the
        // position is put back.
        query.SetRecNo(query.RecordCount() - 1);
        EXPECT_EQ(query.CountOnFolio(c.Types, c.Day, c.Options), c.Expected) << c.Why;
        EXPECT_EQ(query.RecNo(), query.RecordCount() - 1) << c.Why << ": the current row stays";
        // The same rows are counted again from the client copy, which must give the same number as
        // the query itself.
        query.Client().Open();
        EXPECT_EQ(query.CountOnFolio(c.Types, c.Day, c.Options), c.Expected) << c.Why << " (client)";
    }
    TTransactionFX closed;
    EXPECT_EQ(closed.CountOnFolio(TSetOfPaymentTypes{}, QDate(), {}), 0) << "closed content";

    // The set becomes the types of the matching lines.
    TTransactionFX query;
    // The set is both filter and result. The ledger line is billed, the credit card is not in the
    // set and no voucher line is loaded, so one line matches and only cash stays in the set.
    Load(query, {Content(ptCash, "10"), Content(ptLedger, "10", 5), Content(ptCreditCard, "10")});
    TSetOfPaymentTypes types{ptCash, ptLedger, ptVoucher};
    EXPECT_EQ(query.CountOnFolio(types, QDate(), {coUnprinted, coUpdatePaymentSet}, true), 1);
    EXPECT_EQ(types, TSetOfPaymentTypes{ptCash});
}

// The set passed to UnprintedLedgerVoucher is narrowed to the types found: those of the unbilled
// lines if there are such lines, otherwise those of the billed ones. With nothing loaded it stays
// as it was.
TEST_F(FolioCounts, UnbilledChecksAndTheCachedTotalReadTheLoadedLines)
{
    TTransactionFX none;
    TSetOfPaymentTypes kept{ptCash};
    EXPECT_EQ(none.UnprintedLedgerVoucher(kept), 0) << "no lines loaded";
    EXPECT_EQ(kept, TSetOfPaymentTypes{ptCash}) << "and the set unchanged";

    TTransactionFX billed;
    // The last line has no bill, but its price is 0 and it is not marked for printing, so it does
    // not keep the folio from being fully billed.
    Load(billed, {Content(ptLedger, "10", 5), Content(ptCash, "10", 5), Content(0, "0")});
    EXPECT_TRUE(billed.AllPrinted());
    TSetOfPaymentTypes types{ptLedger, ptVoucher};
    // Cash is on the same bill but was not in the set, so it is not added; the set can only
    // shrink.
    EXPECT_EQ(billed.UnprintedLedgerVoucher(types), 0);
    EXPECT_EQ(types, TSetOfPaymentTypes{ptLedger}) << "the types of the billed lines";
    TSetOfPaymentTypes other{ptVoucher};
    EXPECT_EQ(billed.UnprintedLedgerVoucher(other), 0);
    EXPECT_TRUE(other.IsEmpty()) << "no billed line of the set";

    TTransactionFX open;
    // The plain sale of 20 is unbilled too and makes AllPrinted false, but its type is not in the
    // set and so it is not part of the count of 1.
    Load(open, {Content(ptLedger, "10", 5), Content(ptVoucher, "10"), Content(0, "20")});
    EXPECT_FALSE(open.AllPrinted()) << "one unbilled line";
    types = {ptLedger, ptVoucher};
    EXPECT_EQ(open.UnprintedLedgerVoucher(types), 1);
    EXPECT_EQ(types, TSetOfPaymentTypes{ptVoucher}) << "the types of the unbilled lines";
    // This overload answers for one day. Its last argument makes the sum decide, as the pair of 10
    // and -10 below shows.
    EXPECT_TRUE(open.UnprintedLedgerVoucher(QDate(2026, 5, 17), false));
    EXPECT_FALSE(open.UnprintedLedgerVoucher(QDate(2026, 5, 18), false)) << "another day";

    TTransactionFX paidBack;
    Load(paidBack, {Content(ptLedger, "10", 0, 0, 1), Content(ptLedger, "10", 0, 0, -1)});
    EXPECT_TRUE(paidBack.UnprintedLedgerVoucher(QDate(2026, 5, 17), false));
    EXPECT_FALSE(paidBack.UnprintedLedgerVoucher(QDate(2026, 5, 17), true)) << "the ledger lines sum to 0";

    // The total is worked out again only when the number of loaded lines changed.
    auto row = [](const char* total) {
        // Just the columns the total needs, under the names of the transaction list.
        return QStringLiteral("CAST(%1 AS NUMERIC(19,4)) AS TotalPrice, 0 AS Mark, 0 AS PaymentTypeNumber")
            .arg(QLatin1String(total));
    };
    TTransactionFX totals;
    Load(totals, {row("10"), row("5")});
    totals.Client().Open();
    // The call hands back the count kept before, -1 for none, and keeps the present one, so the
    // second call gives 2.
    EXPECT_EQ(totals.CashedRecordcount(), -1);
    EXPECT_EQ(totals.CashedRecordcount(), 2) << "reading keeps the current count";
    // Without this the kept count of 2 would equal the loaded rows, and TotalCached would take its
    // total as up to date without having worked it out.
    totals.ClearCashedRecordCount();
    EXPECT_EQ(totals.TotalCached().ToString(), QStringLiteral("15.0000"));
    totals.Client().First();
    totals.Client().Edit();
    // The first line goes from 10 to 100, but there are still two lines, so the total stays at 15.
    // Whoever edits an amount has to clear the count to get a new total.
    totals.Client().SetFieldByName(QStringLiteral("TotalPrice"), QVariant::fromValue(TCurrency::FromInt(100)));
    totals.Client().Post();
    EXPECT_EQ(totals.TotalCached().ToString(), QStringLiteral("15.0000")) << "same count: the kept total";
    // The third line changes the count, and the new total of 100 + 5 + 1 now takes in the earlier
    // edit as well.
    totals.Client().Append();
    totals.Client().SetFieldByName(QStringLiteral("TotalPrice"), QVariant::fromValue(TCurrency::FromInt(1)));
    totals.Client().SetFieldByName(QStringLiteral("Mark"), 0);
    totals.Client().Post();
    EXPECT_EQ(totals.TotalCached().ToString(), QStringLiteral("106.0000")) << "a line more: worked out again";
}

TEST_F(FolioCounts, NothingLeftToBillMeansNoShownLiveLineOnNoLiveBill)
{
    // Customer 77 is tied to address 1 by its Link, so the question by customer and the one by
    // address must give the same answer.
    db.Exec("INSERT INTO Customer (CustomerNumber, LastName) VALUES (77, 'Berg')");
    db.Exec("UPDATE ReservationAddress SET Link = 77 WHERE AddressNumber = 1");
    struct Case {
        const char* Why;
        std::function<void(int)> Make; // given the sale line of folio 2
        bool Expected;
    };
    // A line is settled if it stands on at least one bill that is not cancelled and whose receipt
    // type is not 0. One live bill is enough, even beside a cancelled one.
    const std::vector<Case> cases = {
        {"an unbilled line", [](int) {}, false},
        {"a line on a bill", [&](int line) { Bill({line}, 1); }, true},
        {"a line on a bill of receipt type 0", [&](int line) { Bill({line}, 0); }, false},
        {"a line whose only bill was cancelled is unbilled again", [&](int line) { Bill({line}, 1, true); }, false},
        {"billed again after a cancelled bill",
         [&](int line) {
             Bill({line}, 1, true);
             Bill({line}, 1);
         },
         true},
        {"a deleted line",
         [&](int line) {
             db.Exec(QStringLiteral("UPDATE Transactions SET MovedDeleted = 1"
                                    " WHERE TransactionNumber = %1")
                         .arg(line));
         },
         true},
    };
    // Every case gets a posting number of its own, from 11 upwards.
    int gtn = 10;
    for (const Case& c : cases) {
        // Lines and links are emptied before each case. The bills may stay, as they hold no lines
        // without their links.
        db.Exec("DELETE FROM Transactions");
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        EXPECT_TRUE(TTransactionFX::AllPrintedForReservationAddress(1)) << "no lines";
        // Only the shown line is billed or deleted by the case. The hidden counter-line stays live
        // and unbilled, so a result of true also shows that hidden lines are left out.
        c.Make(Sale(2, 50, ++gtn));
        EXPECT_EQ(TTransactionFX::AllPrintedForReservationAddress(1), c.Expected) << c.Why;
        EXPECT_EQ(TTransactionFX::AllPrintedForCustomer(77), c.Expected) << c.Why << " (customer)";
        EXPECT_TRUE(TTransactionFX::AllPrintedForCustomer(78)) << c.Why << ": another customer";
        EXPECT_TRUE(TTransactionFX::AllPrintedForReservationAddress(2)) << c.Why << ": another address";
        // The customer register asks the store, not its stand-in.
        ASSERT_TRUE(TFolioStoreService::Installed());
        EXPECT_EQ(TFolioStoreService::Get()->AllPrintedForReservationAddress(1), c.Expected) << c.Why;
    }
}

TEST_F(FolioCounts, DepositBalanceCountsReceivedLinesDebitPositive)
{
    EXPECT_EQ(TTransactionFX::GetDepositBalance(500, 0, atReceivedDeposit), TCurrency()) << "a guest without lines";
    // Ware 4 with payment 11 posts the wanted deposit, ware 5 with payment 12 the received one.
    // Only the second moves the balance asked for here.
    Post({"PostOnReferenceNumber=500", "PostOnGuestNumber=0", "WareNumber=4", "Payment=11", "Pieces=1", "Price=150",
          "GlobalTransactionNumber=100"});
    EXPECT_EQ(TTransactionFX::GetDepositBalance(500, 0, atReceivedDeposit), TCurrency()) << "a wanted deposit alone";
    Post({"PostOnReferenceNumber=500", "PostOnGuestNumber=0", "WareNumber=5", "Payment=12", "Pieces=1", "Price=150",
          "GlobalTransactionNumber=101"});
    EXPECT_EQ(TTransactionFX::GetDepositBalance(500, 0, atReceivedDeposit).ToString(), QStringLiteral("150.0000"));
    EXPECT_EQ(TTransactionFX::GetDepositBalance(500, 1, atReceivedDeposit), TCurrency()) << "another guest";
}

TEST_F(FolioCounts, AmountsOfAWareByReservationGuestRoomAndDay)
{
    // Folio 2 belongs to guest 0 of reservation 500, so the guest can only be told apart by a
    // second folio.
    const int guestFolio = NewFolio(500, 1);
    // Ware 8 on reservation 500: guest 0 two of 10 noted room 105, guest 1 one of 7
    // noted 106 on the next day, and one of 10 taken back (credit, -1 pieces).
    Line({.GTN = 1, .Amount = 20, .Pieces = 2, .Ware = 8, .Note = QStringLiteral("105")});
    // A day later, on the other guest's folio and for room 106, so the guest, the day and the room
    // can each separate it from the other two lines.
    Line({.GTN = 2,
          .Folio = guestFolio,
          .Amount = 7,
          .Guest = 1,
          .Ware = 8,
          .When = kMay17.addDays(1),
          .Note = QStringLiteral("106")});
    // A credit takes its amount and its pieces off: with the first line, 20 - 10 leaves 10 and 2 -
    // 1 leaves one piece.
    Line({.GTN = 3, .Debit = false, .Amount = 10, .Pieces = -1, .Ware = 8, .Note = QStringLiteral("105")});
    struct Case {
        const char* Why;
        int Guest;
        QDate From, To;
        int Room;
        const char* Amount;
        int Pieces;
    };
    // Room -1 keeps to the folios of the guest and -2 takes every guest. A real room number finds
    // the lines by their note, whichever guest is asked for, so guest 1 with room 105 gets the 10
    // of guest 0. Both ends of the day range are included.
    const std::vector<Case> cases = {
        {"the guest's folios", 0, {}, {}, -1, "10.0000", 1},
        {"the other guest", 1, {}, {}, -1, "7.0000", 1},
        {"room 105 of any guest", 1, {}, {}, 105, "10.0000", 1},
        {"room 106", 0, {}, {}, 106, "7.0000", 1},
        {"the first day, every guest", 0, QDate(2026, 5, 17), QDate(2026, 5, 17), -2, "10.0000", 1},
        {"both days", 0, QDate(2026, 5, 17), QDate(2026, 5, 18), -2, "17.0000", 2},
    };
    for (const Case& c : cases) {
        // A value no case expects, so a count that was never written would show.
        int pieces = -99;
        EXPECT_EQ(
            TTransactionFX::GetAmountByReferenceWareNumber(500, 8, c.Guest, pieces, c.From, c.To, c.Room, true, -1)
                .ToString(),
            QLatin1String(c.Amount))
            << c.Why;
        EXPECT_EQ(pieces, c.Pieces) << c.Why;
    }
    int pieces = -99;
    EXPECT_EQ(TTransactionFX::GetAmountByReferenceWareNumber(500, 8, 0, pieces, {}, {}, -1, false, -1).ToString(),
              QStringLiteral("10.0000"))
        << "the lines that add or take back pieces";
    // The lines were written with hotel 0, so hotel 1000 finds none; -1 asks for every hotel.
    EXPECT_EQ(TTransactionFX::GetAmountByReferenceWareNumber(500, 8, 0, pieces, {}, {}, -1, true, 1000), TCurrency())
        << "another hotel";
    EXPECT_EQ(
        TTransactionFX::GetAmountByGuestWareNumber(500, 8, 1, guestFolio, pieces, {}, {}, -1, true, -1).ToString(),
        QStringLiteral("7.0000"));
    EXPECT_EQ(TTransactionFX::GetAmountByGuestWareNumber(500, 8, 1, 2, pieces, {}, {}, -1, true, -1), TCurrency())
        << "the guest's lines on another folio";
    // With a reservation or ware number of 0 the answer is known in advance. The pieces must still
    // be set to 0, and the statement counter shows that the database was not asked.
    const quint64 before = TBaseQuery::StatementsRun();
    pieces = 5;
    EXPECT_EQ(TTransactionFX::GetAmountByReferenceWareNumber(0, 8, 0, pieces, {}, {}, -1, true, -1), TCurrency());
    EXPECT_EQ(TTransactionFX::GetAmountByGuestWareNumber(500, 0, 0, 2, pieces, {}, {}, -1, true, -1), TCurrency());
    EXPECT_EQ(pieces, 0);
    EXPECT_EQ(TBaseQuery::StatementsRun(), before) << "no statement for a reservation or ware below 1";
}

TEST_F(FolioCounts, CountsOfAReservationItsGuestsTablesAndGroup)
{
    const int guestFolio = NewFolio(500, 1);
    const int tableFolio = NewFolio();
    // With two lines per sale this gives 2 lines on folio 2, 4 on the folio of guest 1 and 2 on
    // the table folio, which belongs to no guest.
    Sale(2, 10, 1, 1, {.User = 3});
    Sale(guestFolio, 10, 2, 20, {.Guest = 1});
    Sale(guestFolio, 10, 3, 21, {.Guest = 1});
    Sale(tableFolio, 10, 4);
    // The table folio is linked to a table booking of guest 1, with two chairs.
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo)"
            " VALUES (900, 500, 1)");
    // Two chairs mean two links to the same folio. A plain join would count its lines twice and
    // give 10 for the whole reservation instead of 8.
    for (int chair : {1, 2})
        db.Exec(QStringLiteral("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber,"
                               " TableNumber, ChairNumber) VALUES (%1, 900, 1, %2)")
                    .arg(tableFolio)
                    .arg(chair));
    struct Case {
        const char* Why;
        int Guest;
        bool Break;
        TPersonelTypeSet Users;
        int Expected;
    };
    // The lines of the guests' folios are counted first, then those of the linked tables. The
    // break flag skips the tables only if the first count is above 0: 6 stops at 6, while 0 for
    // the night user goes on to the 2 table lines. The user types limit the first count alone, so
    // the day user gets 2 + 2.
    const std::vector<Case> cases = {
        {"every guest with the table folio's lines once", -1, false, {}, 8},
        {"a count above 0 stops before the tables", -1, true, {}, 6},
        {"guest 0 has no table", 0, false, {}, 2},
        {"guest 1 with its table", 1, false, {}, 6},
        {"lines of the automatic day user, the tables always counted", -1, false, {utAutoDay}, 4},
        {"a user type without lines, then the tables", -1, true, {utAutoNight}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTransactionFX::TransactionCount(500, c.Guest, c.Break, c.Users), c.Expected) << c.Why;

    // Two sales of board wares make 4 lines. Guest 0 stands for all guests and folio 0 for all
    // folios.
    EXPECT_EQ(TTransactionFX::BoardTransactionCountOn(500, 0, 0), 4) << "guest 0: the room and hall lines of all";
    EXPECT_EQ(TTransactionFX::BoardTransactionCountOn(500, 1, 0), 4) << "guest 1";
    EXPECT_EQ(TTransactionFX::BoardTransactionCountOn(500, 2, 0), 0) << "guest 2";
    EXPECT_EQ(TTransactionFX::BoardTransactionCountOn(500, 0, 2), 0) << "one folio";
    EXPECT_EQ(TTransactionFX::BoardTransactionCountOn(500, 0, guestFolio), 4);

    // The booking row names guest 1, yet the count takes the folios of the whole reservation, 2 +
    // 4 lines, and leaves out the table folio.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, GroupName) VALUES (500, 1, 'O''Brien party')");
    EXPECT_EQ(TTransactionFX::TransactionCountOnResGroupName(QStringLiteral("O'Brien party")), 6)
        << "a group name with a quote";
    // The quotes belong to the name looked for; as no group has this name, the count is 0 and not
    // that of all lines.
    EXPECT_EQ(TTransactionFX::TransactionCountOnResGroupName(QStringLiteral("' OR '1'='1")), 0);
}

TEST_F(FolioCounts, PreChargedMeansHallLinesOfTheAutomaticUsers)
{
    const int folio = NewFolio(600, 2);
    EXPECT_FALSE(TTransactionFX::IsPrecharged(nullptr, 600, 2));
    // Each of these two sales meets one condition only: the first has the right user but a room,
    // the second a hall but an ordinary user.
    Sale(folio, 10, 1, 20, {.Guest = 2, .User = 4});
    Sale(folio, 10, 2, 21, {.Guest = 2, .User = 1});
    EXPECT_FALSE(TTransactionFX::IsPrecharged(nullptr, 600, 2))
        << "a room line of the night user, a hall line of a person";
    // The number of the shown line is kept for the update further down, which marks just that line
    // as moved.
    const int night = Sale(folio, 10, 3, 21, {.Guest = 2, .User = 4});
    EXPECT_TRUE(TTransactionFX::IsPrecharged(nullptr, 600, 2));
    // Found by posting number, so the shown line and its counter-line are both deleted.
    db.Exec(QStringLiteral("UPDATE Transactions SET MovedDeleted = 1 WHERE GlobalTransactionNumber = 3"));
    EXPECT_FALSE(TTransactionFX::IsPrecharged(nullptr, 600, 2)) << "the night user's line deleted";
    // User 4 turns from the night user into the day user, so the same lines can be tested under
    // the other type.
    db.Exec(QStringLiteral("UPDATE Personel SET UserTypeNumber = 3 WHERE UserIDNumber = 4"));
    EXPECT_FALSE(TTransactionFX::IsPrecharged(nullptr, 600, 2)) << "a day user's deleted line";
    // The line is still marked as deleted, but now names the folio it was moved to. For the day
    // user that is enough to count again.
    db.Exec(QStringLiteral("UPDATE Transactions SET MovedFolioNr = 2 WHERE TransactionNumber = %1").arg(night));
    EXPECT_TRUE(TTransactionFX::IsPrecharged(nullptr, 600, 2)) << "a day user's moved line";
    EXPECT_FALSE(TTransactionFX::IsPrecharged(nullptr, 600, 1)) << "another guest";
}

TEST_F(FolioCounts, LodgingAndPaymentTotals)
{
    // Lodging (account 2000, type 3): rooms of hotel 1000 on two days, a larger
    // credit on the second.
    Line({.GTN = 1, .Account = 2000, .Amount = 30, .Hotel = 1000, .Ware = 20});
    // Rooms come to 30 - 100 = -70 over both days. The plain total gives this without its sign, as
    // 70, so a caller cannot tell from it which side was larger.
    Line({.GTN = 2,
          .Account = 2000,
          .Debit = false,
          .Amount = 100,
          .Hotel = 1000,
          .Ware = 20,
          .When = kMay17.addDays(1)});
    Line(
        {.GTN = 3, .Account = 2000, .Debit = false, .Amount = 5, .Hotel = 1001, .Ware = 21, .When = kMay17.addDays(1)});
    const QDate may17(2026, 5, 17), may18(2026, 5, 18);
    EXPECT_EQ(TTransactionFX::GetTotalLodgingAmount(may17, may18, {wgtRooms}, -1).ToString(), QStringLiteral("70.0000"))
        << "more credits than debits give a positive amount";
    EXPECT_EQ(TTransactionFX::GetTotalLodgingAmount(may17, may17, {wgtRooms}, -1).ToString(),
              QStringLiteral("30.0000"));
    // An empty set of group types takes every type, so the hall line of hotel 1001 is found
    // without naming halls.
    EXPECT_EQ(TTransactionFX::GetTotalLodgingAmount(may17, may18, {}, 1001).ToString(), QStringLiteral("5.0000"));
    EXPECT_EQ(TTransactionFX::GetTotalLodgingAmount(may17, may18, {wgtHalls}, 1000), TCurrency());

    TTransactionFX grouped;
    // The grouped form keeps the sign and gives one row a day. On the 18th the credits of both
    // hotels meet: -100 - 5 = -105.
    grouped.GetTotalLodgingAmountGrouped(may17, may18, {wgtRooms, wgtHalls}, -1);
    grouped.Open();
    QStringList days;
    for (grouped.First(); !grouped.Eof(); grouped.Next())
        days << grouped.GetAsString(QStringLiteral("DateStamp")) + QLatin1Char('=')
                    + grouped.GetAsCurrency(QStringLiteral("Amount")).ToString();
    EXPECT_EQ(days.join(QLatin1Char(' ')), QStringLiteral("20260517=30.0000 20260518=-105.0000"));

    // Payments of reservation 500 guest 0: cash 40 and a received deposit of 15.
    Post({"FolioNumber=2", "WareNumber=2", "Payment=3", "Pieces=1", "Price=40", "GlobalTransactionNumber=10"});
    // An ordinary sale of ware 1; its 100 is outside the payment group and must not reach the
    // total of 40.
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=1", "Price=100", "GlobalTransactionNumber=11"});
    TTransactionFX paid;
    paid.GetTotalPaymentAmount({wgtpayment}, 500, 0);
    paid.Open();
    EXPECT_EQ(paid.GetAsCurrency(QStringLiteral("Amount")).ToString(), QStringLiteral("40.0000"));
    TTransactionFX other;
    other.GetTotalPaymentAmount({wgtpayment}, 500, 1);
    // For a guest without payments the amount reads as an empty one.
    other.Open();
    EXPECT_EQ(other.GetAsCurrency(QStringLiteral("Amount")), TCurrency()) << "another guest";
}

TEST_F(FolioCounts, DepositLookUps)
{
    const int other = NewFolio(500, 1);
    // A wanted deposit on folio 2, two received ones (one with a follow-up), one received automatically.
    Line({.GTN = 1, .Account = 3100, .Amount = 50, .Payment = 11, .Text = QStringLiteral("Wanted"), .Ware = 4});
    // Not received automatically and dated one minute before the 11th, so it must not answer for
    // the 10th in the day test below.
    Line({.GTN = 2,
          .Account = 3200,
          .Amount = 50,
          .Payment = 12,
          .Ware = 5,
          .Original = QDateTime(QDate(2026, 5, 10), QTime(23, 59))});
    // Differs from the line before in having a follow-up, being automatic and being marked as
    // moved. Its original date is the very first moment of the 11th, which tests the lower edge of
    // the day.
    Line({.GTN = 3,
          .Folio = other,
          .Account = 3200,
          .Amount = 50,
          .Payment = 12,
          .Moved = true,
          .Ware = 5,
          .Followup = 7,
          .Auto = true,
          .Original = QDateTime(QDate(2026, 5, 11), QTime(0, 0))});
    // Only received deposits without a follow-up count; the wanted one has none either, but is
    // left out.
    EXPECT_EQ(TTransactionFX::GetNumberOfNotFollowupDeposit(TXState::GetDefaultState(), 500), 1);

    struct Case {
        const char* Folios;
        bool Any;
    };
    // The folios come as text. Blanks and a trailing comma are accepted, and an empty or blank
    // list simply finds nothing.
    for (const Case& c : std::vector<Case>{{"", false}, {" ", false}, {"2", true}, {"3, 2,", true}, {"3", false}}) {
        EXPECT_EQ(TTransactionFX::GetAnyDepositTransactions(QLatin1String(c.Folios)), c.Any) << c.Folios;
    }
    TTransactionFX wanted;
    // Folio 2 holds a wanted and a received deposit; only the wanted one is listed.
    wanted.GetDepositTransactions(QStringLiteral("1,2"));
    wanted.Open();
    ASSERT_EQ(wanted.RecordCount(), 1);
    EXPECT_EQ(wanted.GetAsString(QStringLiteral("TextOverwrite")), QStringLiteral("Wanted"));
    // Text that is not a list of numbers is refused with an exception before it can become part of
    // a statement.
    EXPECT_THROW(TTransactionFX::GetAnyDepositTransactions(QStringLiteral("2) OR (1=1")), EOrvantaException);

    // All lines were posted on 17 May, so the day is that of the original date. The moved mark
    // does not keep the line of the 11th from being found.
    EXPECT_FALSE(TTransactionFX::GetAnyAutoDepositTransOnDay(QDate(2026, 5, 10)));
    EXPECT_TRUE(TTransactionFX::GetAnyAutoDepositTransOnDay(QDate(2026, 5, 11)));
    EXPECT_FALSE(TTransactionFX::GetAnyAutoDepositTransOnDay(QDate(2026, 5, 12)));

    {
        TXStateGuard work(QStringLiteral("FolioCounts.Deposit"));
        // Takes the moved mark off the deposit, found by its folio and posting number.
        EXPECT_TRUE(TTransactionFX::UpdateMovedDeletedDeposit(work.State(), other, 3));
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = 3 AND MovedDeleted = 0"), 1);
}

TEST_F(FolioCounts, AnyFiscalPaymentLooksOnTheBillAsked)
{
    // The list of fiscal types is shared and outlives the test, so it is set here and emptied at
    // the end.
    FiscalPaymentTypes() = {ptCash, ptCreditCard};
    TTransactionFX rows;
    // Rows are numbered from 0: the cash is row 1 on bill 6 and the card row 2 on bill 5. Rows 0
    // and 3 are on bill 5 as well, but are no payments.
    Load(rows, {QStringLiteral("1 AS N, 0 AS PaymentType, 5 AS FkInvoice"), QStringLiteral("2, 3, 6"),
                QStringLiteral("3, 4, 5"), QStringLiteral("4, 0, 5")});
    struct Case {
        const char* Why;
        bool Enabled;
        int Bill;
        bool Keep;
        bool Expected;
        int Row; // the current row after
    };
    // A hit makes the paying row current unless the caller asks to keep its place. Without a hit,
    // or without a fiscal unit, the current row stays where it was.
    const std::vector<Case> cases = {
        {"no fiscal unit", false, 5, false, false, 0},
        {"the card on bill 5, kept", true, 5, true, true, 0},
        {"the card on bill 5, made current", true, 5, false, true, 2},
        {"the cash is on another bill", true, 7, false, false, 0},
        {"the cash on bill 6", true, 6, false, true, 1},
    };
    for (const Case& c : cases) {
        // Back to the first row, since a case before may have moved it.
        rows.SetRecNo(0);
        EXPECT_EQ(TTransactionFX::AnyFiscalPayment(rows, c.Enabled, c.Bill, c.Keep), c.Expected) << c.Why;
        EXPECT_EQ(rows.RecNo(), c.Row) << c.Why;
    }
    rows.SetRecNo(2);
    EXPECT_TRUE(TTransactionFX::AnyFiscalPayment(rows, true, 5, false)) << "the current row counts";
    EXPECT_EQ(rows.RecNo(), 2);
    // Later tests in the same process would otherwise see these types. The checks above are
    // EXPECTs, so a failing one still reaches this line.
    FiscalPaymentTypes() = {};
}

TEST_F(FolioCounts, LetterPaymentsLinesByKindAndSmallLookUps)
{
    // A name for ware 1 in country 46; the list asked for with that country must show it in place
    // of the text of the posting.
    db.Exec("INSERT INTO Translation (ObjectNumber, Type, CountryNumber, Name) VALUES (1, 1, 46, 'Ol')");
    // Posted through the procedure and not by Sale, because the test needs the VAT line that comes
    // with it: 25 of the 125.
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=1", "Price=125", "GlobalTransactionNumber=1"});
    Sale(2, 50, 2, 20);
    Post({"FolioNumber=2", "WareNumber=2", "Payment=3", "Pieces=1", "Price=40", "GlobalTransactionNumber=3"});

    TTransactionFX lines;
    // The folio also has a room and a payment, but only the group type of ordinary wares is asked
    // for, so one line is left.
    lines.SelectByWareGroupTypeSet({wgtware}, 500, 0, 46);
    lines.Open();
    ASSERT_EQ(lines.RecordCount(), 1);
    EXPECT_EQ(lines.GetAsString(QStringLiteral("TextOverwrite")), QStringLiteral("Ol")) << "the country's name";
    EXPECT_EQ(lines.GetAsCurrency(QStringLiteral("Price")).ToString(), QStringLiteral("125.0000"));
    EXPECT_EQ(lines.GetAsCurrency(QStringLiteral("VAT")).ToString(), QStringLiteral("25.0000")) << "the posting's VAT";
    // Moved whole to another folio of the guest, the posting keeps its number
    // and its VAT is the live VAT line beside the copy.
    const int beer = Scalar("SELECT TransactionNumber FROM Transactions WHERE GlobalTransactionNumber = 1"
                            " AND ShowOnBillFlag = 1");
    // The move leaves the original, adds a mirror that cancels it and writes a copy on the new
    // folio, all under the same posting number.
    Call(QStringLiteral("PostMoveDeleteTransaction"),
         {QStringLiteral("ATransactionNumberStr=%1").arg(beer), QStringLiteral("AUserIdNumber=1"),
          QStringLiteral("AMovedFolioNumber=%1").arg(NewFolio(500, 0))});
    // This is the state the next check depends on. Three VAT lines share the posting number, so
    // adding them up or joining them all would give a wrong VAT or several rows.
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = 1 AND AccountNumber = 2600"), 3)
        << "the posting's VAT lines: the original, its mirror and the copy";
    // Opened again with the same statement, so that it reads the lines as they are after the move.
    lines.Close();
    lines.Open();
    ASSERT_EQ(lines.RecordCount(), 1);
    EXPECT_EQ(lines.GetAsCurrency(QStringLiteral("Price")).ToString(), QStringLiteral("125.0000"));
    EXPECT_EQ(lines.GetAsCurrency(QStringLiteral("VAT")).ToString(), QStringLiteral("25.0000")) << "after a move";
    TTransactionFX every;
    // An empty set lists every group type: the beer, the room and the payment, each once and
    // without hidden lines.
    every.SelectByWareGroupTypeSet({}, 500, 0, 0);
    every.Open();
    EXPECT_EQ(every.RecordCount(), 3);

    // A gift certificate sold for 80 (posting 20) and redeemed for 30 (posting 21).
    db.Exec("INSERT INTO GiftToken (GiftTokenNumber, Status) VALUES ('G-1', 1)");
    const int token = Scalar("SELECT MAX(Id) FROM GiftToken");
    // Both postings are tied to the certificate, which is how the amount left can be worked out
    // from the sale and the redemption.
    for (int posting : {20, 21})
        db.Exec(
            QStringLiteral("INSERT INTO GiftTokenTransactionsXTab (FK_GiftTokenId, FK_OriginalGlobalTransactionNumber)"
                           " VALUES (%1, %2)")
                .arg(token)
                .arg(posting));
    // The sale carries -80 and stands on folio 1, so it counts towards what is left without being
    // listed among the payments of the letter.
    Line({.GTN = 20, .Folio = 1, .Amount = -80});
    Line({.GTN = 21,
          .Account = 3000,
          .Amount = 30,
          .Payment = ptGiftCertificateRedeem,
          .Text = QStringLiteral("Gift"),
          .Ware = 2});
    TTransactionFX letter;
    letter.SelectPaymentsForLetter(500, 0, 0);
    letter.Open();
    QStringList payments;
    for (letter.First(); !letter.Eof(); letter.Next())
        payments << QStringLiteral("%1:%2:%3:%4")
                        .arg(letter.GetAsInteger(QStringLiteral("Payment")))
                        .arg(letter.GetAsCurrency(QStringLiteral("PriceOverwrite")).ToString(),
                             letter.GetAsString(QStringLiteral("GiftTokenNumber")),
                             letter.GetIsNull(QStringLiteral("AmountRemaining"))
                                 ? QStringLiteral("-")
                                 : letter.GetAsCurrency(QStringLiteral("AmountRemaining")).ToString());
    // The redemption shows the number of its certificate and 80 - 30 = 50 left. The cash has no
    // certificate, so its number is empty and its remaining amount null, written here as a dash.
    EXPECT_EQ(payments.join(QLatin1Char(' ')), QStringLiteral("3:40.0000::- 15:30.0000:G-1:50.0000"));

    // Payment types of the folio's lines: all, and those of a bill.
    const int cash = Scalar("SELECT TransactionNumber FROM Transactions WHERE GlobalTransactionNumber = 3"
                            " AND ShowOnBillFlag = 1");
    const int bill = Bill({cash}, 1);
    TTransactionFX types;
    types.SelectPaymentTypes();
    types.Params().Set(QStringLiteral("FolioNumber"), 2);
    // The key chooses the lines: -1 takes all of them, 0 those on no bill, and any other number
    // those of that bill. The cash is billed and the redemption is not, so they separate; a bill
    // that does not exist gives nothing.
    for (const auto& [key, expected] : std::initializer_list<std::pair<int, const char*>>{
             {-1, "3/2 15/2"}, {0, "15/2"}, {bill, "3/2"}, {bill + 1, ""}}) {
        // The same statement runs for each key; it is closed so that opening it again reads with
        // the new parameter.
        types.Close();
        types.Params().Set(QStringLiteral("PkInvoice"), key);
        types.Open();
        QStringList found;
        for (types.First(); !types.Eof(); types.Next())
            found << QStringLiteral("%1/%2").arg(types.FieldValue(0).toInt()).arg(types.FieldValue(1).toInt());
        EXPECT_EQ(found.join(QLatin1Char(' ')), QLatin1String(expected)) << "bill " << key;
    }

    EXPECT_EQ(TTransactionFX::GetGTNByTN(cash), 3);
    // An unknown line gives 0 instead of an error.
    EXPECT_EQ(TTransactionFX::GetGTNByTN(999999), 0);
    EXPECT_EQ(TTransactionFX::GetFistDateStamp(), kMay17);

    // Whether lines were paid online is decided once per process.
    EXPECT_FALSE(TTransactionFX::OnlinePaymentsExist());
    // The payment is added only after the first question, whose answer is then kept. A test that
    // asked earlier in the same process, with online payments present, would have fixed the answer
    // as true and made this test fail.
    db.Exec("INSERT INTO OnlinePayment (OnlinePaymentId, OnlineTransactionId) VALUES ('pay-1', 't-1')");
    db.Exec(QStringLiteral("INSERT INTO TransactionOnlinePaymentXtab (FK_OnlinePaymentId, FK_TransactionNumber)"
                           " VALUES (1, %1)")
                .arg(cash));
    EXPECT_FALSE(TTransactionFX::OnlinePaymentsExist()) << "kept for the process";
    TTransactionFX count;
    // The count, unlike the kept answer, is read from the database and sees the new row.
    count.SelectOnlinePaymentCount();
    count.Open();
    EXPECT_EQ(count.FieldValue(0).toInt(), 1);
}

} // namespace vendrix

namespace vendrix {

namespace {

// The order book's lines as the store gives them to the customer register.
class OrderBookStoreLines : public FolioCounts {};

} // namespace

TEST_F(OrderBookStoreLines, TheLiveShownLinesOnALiveBillWithTheirPostingNets)
{
    // The sale lines also need the products table, which the fixture does not make.
    db.CreateTable(OrvantaDef().Products());
    // Customer 77 is reached in two ways: directly by the Link of address 1, and as contact person
    // of address 2, whose own customer is 78.
    db.Exec("UPDATE ReservationAddress SET Link = 77 WHERE AddressNumber = 1");
    // Address 2 names the customer as contact person; its folio is 4.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, Link, ContactpersonCustomerNumber)"
            " VALUES (2, 1, 'Firm', 78, 77)");
    db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
            " ReservationAddressNumber) VALUES (1000, 1, 501, 0, 2)");
    // Each sale has one property that decides its fate: its bill, its deletion or its date. The
    // amounts all differ, so the net tells which line came through.
    const int beer = Sale(2, 50, 11);
    const int room = Sale(2, 30, 12, 20);
    Sale(2, 20, 13); // never billed
    const int hall = Sale(4, 40, 14, 21);
    const int twice = Sale(2, 10, 15);
    const int deleted = Sale(2, 5, 16);
    TRow early;
    // The line is posted on the 17th but belongs to the 12th, and it is this original day that is
    // reported and compared with the first day asked for.
    early.Original = kMay17.addDays(-5);
    const int before = Sale(2, 7, 17, 1, early);
    // The deleted line still stands on the live bill, so only its mark can keep it out.
    db.Exec(QStringLiteral("UPDATE Transactions SET MovedDeleted = 1 WHERE GlobalTransactionNumber = 16"));
    const int live = Bill({beer, twice, deleted, before}, 1);
    Bill({room}, 1, true);
    const int firm = Bill({hall}, 1);
    // The second live bill of this line is none of the named ones and would show as "other" if it
    // were chosen.
    Bill({twice}, 1);

    // Writes each line as one text with names for the bills, as their keys are not fixed. Sale
    // posts no VAT, so the net equals the amount.
    const auto lines = [&](const QDate& AFrom) {
        TXStateGuard work(QStringLiteral("OrderBookStoreLines.Read"));
        QStringList texts;
        for (const TBilledSaleLine& line : TFolioStoreService::Get()->BilledSaleLines(*work.State(), 77, AFrom))
            texts << QStringLiteral("%1/%2 folio %3 bill %4 type %5 %6 %7 net %8")
                         .arg(line.CustomerNumber)
                         .arg(line.ContactpersonCustomerNumber)
                         .arg(line.FolioNumber)
                         .arg(line.InvoiceNumber == live
                                  ? QStringLiteral("live")
                                  : (line.InvoiceNumber == firm ? QStringLiteral("firm") : QStringLiteral("other")))
                         .arg(line.WareGroupType)
                         .arg(line.ReferenceNumber)
                         .arg(line.Day.toString(Qt::ISODate))
                         .arg(line.Net.ToString());
        work.Commit();
        return texts.join(QLatin1Char('\n')).toStdString();
    };
    // In folio and line order; the cancelled bill, the unbilled and the deleted
    // line give nothing, a line on two live bills comes once, on the first.
    const std::string all = "77/0 folio 2 bill live type 0 500 2026-05-17 net 50.0000\n"
                            "77/0 folio 2 bill live type 0 500 2026-05-17 net 10.0000\n"
                            "77/0 folio 2 bill live type 0 500 2026-05-12 net 7.0000\n"
                            "78/77 folio 4 bill firm type 3 501 2026-05-17 net 40.0000";
    // A null day sets no lower limit. The line of the 12th comes last in its folio, because the
    // order follows the lines and not their days.
    EXPECT_EQ(lines(QDate()), all);
    // The line of the 12th is before the day.
    EXPECT_EQ(lines(kMay17.date()), "77/0 folio 2 bill live type 0 500 2026-05-17 net 50.0000\n"
                                    "77/0 folio 2 bill live type 0 500 2026-05-17 net 10.0000\n"
                                    "78/77 folio 4 bill firm type 3 501 2026-05-17 net 40.0000");
    TXStateGuard work(QStringLiteral("OrderBookStoreLines.Other"));
    // A customer tied to no address gets an empty list.
    EXPECT_TRUE(TFolioStoreService::Get()->BilledSaleLines(*work.State(), 79, QDate()).isEmpty());
    work.Commit();
}

} // namespace vendrix
