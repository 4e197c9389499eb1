// The line selects of the transaction store on both engines, over postings made
// through the transaction manager and the move and deletion procedure: a
// reservation guest's and its restaurant tables' lines, a folio's lines by bill
// and posting, the discount candidates, the deletions since the last bill, the
// kitchen lines of the business day, the menu, product and transfer companions
// of the folio content, card copies, city-tax products and the payments of a
// cancelled reservation.

#include "FolioContentFixture.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "folio/manager/PostedLine.h"
#include "folio/store/FolioTransactionFX.h"

#include <set>

namespace vendrix {

namespace {

using TLines = std::set<int>;

// Base for the select tests. Each test posts its own lines, runs one select and compares the
// numbers it returns with the expected set, so the helpers below reduce a result to integers.
// Expected sets come from the posted line numbers or from plain statements on Transactions, not
// from the store under test.
class FolioContentSelects : public TFolioContentTest {
protected:
    // The values of a column of every row of an opened dataset.
    static TLines Column(TDataSet& ARows, const char* AName = "TransactionNumber")
    {
        // A set drops the row order and repeated values, so a comparison only tells which numbers
        // occur. Tests that depend on the number of rows ask RecordCount as well.
        TLines values;
        // First rewinds, so the dataset may stand on any row beforehand, and the walk leaves it at
        // its end. The tests with several rows therefore call Locate or First again before they
        // read a field of a particular row.
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            values.insert(ARows.FieldByName(QLatin1String(AName)).toInt());
        return values;
    }

    // For a query whose select has been chosen and whose parameters are set, but which is not yet
    // open. It is closed again before the return, so a test that needs fields or a row count opens
    // the query itself and uses Column.
    static TLines Opened(TTransactionFX& AQuery, const char* AName = "TransactionNumber")
    {
        AQuery.Open();
        TLines values = Column(AQuery, AName);
        AQuery.Close();
        return values;
    }

    // A sale on the folio written as a product posting: its lines carry the
    // product ware link, as the product postings write them.
    TPosted ProductPosting(int AFolio, double APrice, int ALink)
    {
        // The link goes on by posting number, not by the shown line, so the hidden counter-lines
        // of the sale carry it too.
        const TPosted posting = Posting(AFolio, 1, APrice);
        db.Exec(QStringLiteral("UPDATE Transactions SET ProductWareLinkNumber = %1 WHERE GlobalTransactionNumber = %2")
                    .arg(ALink)
                    .arg(posting.GTN));
        return posting;
    }

    // The lines of Transactions that match.
    TLines Lines(const QString& AWhere)
    {
        // The condition is appended as it stands and the table is read directly. Hidden, moved and
        // deleted lines are included unless the condition leaves them out.
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE ") + AWhere);
        q.Open();
        return Column(q);
    }

    // The shown live lines of a folio.
    TLines Live(int AFolio)
    {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE FolioNumber = %1"
                                    " AND ShowOnBillFlag = 1 AND MovedDeleted = 0")
                         .arg(AFolio));
        q.Open();
        return Column(q);
    }
};

TEST_F(FolioContentSelects, AReservationGuestsLinesByTypeGuestAndShownFlag)
{
    // Reservation 5: folio 2 (guest 0) and folio 4 (guest 1); a line of folio 4
    // is noted for guest 0, one line is hidden and one deleted.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (4, 1, 1, 5, 1)");
    const TPosted sale = Posting(2, 1, 10);
    const TPosted cash = Posting(2, 1, 15, 2);
    const TPosted otherGuest = Posting(4, 1, 20);
    const TPosted notedForGuest0 = Posting(4, 1, 30);
    const TPosted hidden = Posting(2, 1, 40);
    const TPosted deleted = Posting(2, 1, 50);
    // The deletion comes before the guest updates because it writes a further line for the
    // posting. That line then gets its guest number from the same statement as the others.
    MoveDelete(deleted.Line, 0);
    db.Exec(QStringLiteral("UPDATE Transactions SET GuestNumber = CASE WHEN FolioNumber = 4 THEN 1 ELSE 0 END"));
    // Must follow the update of all lines, which would set it back to 1. Only the shown line is
    // noted for guest 0; the counter-lines of the posting stay with guest 1.
    db.Exec(QStringLiteral("UPDATE Transactions SET GuestNumber = 0 WHERE TransactionNumber = %1").arg(notedForGuest0.Line));
    db.Exec(QStringLiteral("UPDATE Transactions SET ShowOnBillFlag = 0 WHERE TransactionNumber = %1").arg(hidden.Line));

    // FolioGuest chooses whose guest number is compared: ynYes the folio's, ynNo the line's,
    // ynUndefined neither. The line notedForGuest0 tells them apart. It lies on folio 4 of guest 1
    // but is noted for guest 0, so guest 0 finds it with ynNo and guest 1 finds it with ynYes.
    const struct {
        const char* Why;
        int Guest;
        TPaymentType Type;
        TYesNo Shown, FolioGuest;
        TLines Expected;
        bool ListLayout;
    } cases[] = {
        {"the folio's guest, shown lines", 0, ptNotDefined, ynYes, ynYes, {sale.Line, cash.Line}, true},
        {"the line's guest, shown lines", 0, ptNotDefined, ynYes, ynNo, {sale.Line, cash.Line, notedForGuest0.Line},
         true},
        {"any guest, shown lines", 0, ptNotDefined, ynYes, ynUndefined,
         {sale.Line, cash.Line, otherGuest.Line, notedForGuest0.Line}, true},
        {"the other guest", 1, ptNotDefined, ynYes, ynYes, {otherGuest.Line, notedForGuest0.Line}, true},
        {"cash lines: the Transactions columns", 0, ptCash, ynYes, ynYes, {cash.Line}, false},
        {"hidden lines only: the hidden line and the counter-lines", 0, ptNotDefined, ynNo, ynYes,
         Lines(QStringLiteral("FolioNumber = 2 AND ShowOnBillFlag = 0 AND MovedDeleted = 0")), true},
    };
    // Keeps the hidden-lines case from passing on nothing: its expected set is itself read from
    // the table, and two empty sets would also be equal.
    ASSERT_TRUE(Lines(QStringLiteral("FolioNumber = 2 AND ShowOnBillFlag = 0")).count(hidden.Line));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TTransactionFX q;
        q.SelectFolioByReferenceNumber(5, c.Guest, c.Type, c.Shown, c.FolioGuest);
        q.Open();
        // The payment type also decides the columns. With ptNotDefined the rows have TotalPrice
        // and no PriceOverwrite, with ptCash it is the reverse, so code that reads the result has
        // to know which type was asked for.
        EXPECT_EQ(q.FieldExists(QStringLiteral("TotalPrice")), c.ListLayout) << "a column of the folio view";
        EXPECT_EQ(q.FieldExists(QStringLiteral("PriceOverwrite")), !c.ListLayout) << "a column of Transactions";
        EXPECT_EQ(Column(q), c.Expected);
        q.Close();
    }
    // Every shown-flag, any guest: every live line, never the deleted ones.
    TTransactionFX q;
    // With the guest comparison undefined, the guest number 0 passed here has no effect: the lines
    // of folio 4, whose guest is 1, are expected as well. The undefined shown flag lets the hidden
    // counter-lines in beside the shown lines.
    q.SelectFolioByReferenceNumber(5, 0, ptNotDefined, ynUndefined, ynUndefined);
    EXPECT_EQ(Opened(q), Lines(QStringLiteral("FolioNumber IN (2, 4) AND MovedDeleted = 0")));
}

TEST_F(FolioContentSelects, TheRestaurantTablesOfAReservationGuest)
{
    // Folio 3 is seated at a table of reservation 5's restaurant line (no guest);
    // folio 1 at a table of reservation 6's.
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber) VALUES (77, 5), (78, 6)");
    db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber, ChairNumber)"
            " VALUES (3, 77, 1, 1), (1, 78, 2, 1)");
    const TPosted sale = Posting(3, 1, 10);
    const TPosted cash = Posting(3, 1, 15, 2);
    const TPosted deleted = Posting(3, 1, 20);
    MoveDelete(deleted.Line, 0);
    Posting(1, 1, 30);
    // Unlike the select by reservation guest, ptNotDefined here takes the sales alone and leaves
    // the cash line to ptCash. The restaurant line was written without a guest and is found for
    // guest 0, not for guest 1.
    const struct {
        const char* Why;
        int Reference, Guest;
        TPaymentType Type;
        TLines Expected;
    } cases[] = {
        {"sales", 5, 0, ptNotDefined, {sale.Line}},
        {"cash", 5, 0, ptCash, {cash.Line}},
        {"another guest", 5, 1, ptNotDefined, {}},
        {"a reservation without tables", 7, 0, ptNotDefined, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TTransactionFX q;
        q.SelectFolioByTableReferenceNumber(c.Reference, c.Guest, c.Type);
        EXPECT_EQ(Opened(q), c.Expected);
    }
}

TEST_F(FolioContentSelects, AFoliosLinesByBillAndPosting)
{
    const TPosted billed = Posting(1, 1, 10);
    const TPosted open = Posting(1, 1, 15, 2);
    const TPosted deleted = Posting(1, 1, 20);
    MoveDelete(deleted.Line, 0);
    const TPosted moved = Posting(1, 1, 30);
    MoveDelete(moved.Line, 2);
    Posting(2, 1, 40);
    Bill(1, {billed.Line});
    db.Exec(QStringLiteral("INSERT INTO TransactionsRelation (FK_TransactionNumber, FK_CashBox) VALUES (%1, 7)")
                .arg(billed.Line));
    // A deleted or moved posting has two shown lines on its old folio, the original and a later
    // mirror. The highest number is therefore the mirror, and it can be read only after MoveDelete
    // has run. The copy of the moved posting on folio 2 is kept out by the folio number.
    const int deletedMirror = ShownLine(1, deleted.GTN, false);
    const int movedMirror = ShownLine(1, moved.GTN, false);
    const TLines every = {billed.Line, open.Line, deleted.Line, deletedMirror, moved.Line, movedMirror};
    // The flag narrows the result. With false, moved and deleted lines come back together with
    // their mirrors. With true, the live lines remain and of a deletion only its first line, while
    // the moved line and both mirrors drop out. Bill 0 means no restriction by bill, whereas an
    // unknown bill number gives no lines.
    const struct {
        const char* Why;
        int Bill;
        bool IncludeMovedDeleted;
        TLines Expected;
    } cases[] = {
        {"every shown line, whatever its bill", 0, false, every},
        {"the bill's lines", 1, false, {billed.Line}},
        {"an unknown bill", 9, false, {}},
        {"live lines and the first line of each deletion", 0, true, {billed.Line, open.Line, deleted.Line}},
        {"the bill's live lines", 1, true, {billed.Line}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Each case runs with and without the cash box, since asking for it may add the
        // ExternalTerminalId column but must not add or lose lines.
        for (const bool cashBox : {false, true}) {
            TTransactionFX q;
            q.SelectFolioByFolioNumber(1, c.Bill, c.IncludeMovedDeleted, cashBox);
            q.Open();
            EXPECT_EQ(Column(q), c.Expected);
            EXPECT_EQ(q.FieldExists(QStringLiteral("ExternalTerminalId")), cashBox);
            // Not every case returns the billed line, the unknown bill for one, so the value is
            // checked only where the line is found.
            if (cashBox && q.Locate(QStringLiteral("TransactionNumber"), {billed.Line})) {
                EXPECT_EQ(q.FieldByName(QStringLiteral("ExternalTerminalId")).toInt(), 7) << "its cash box";
            }
            // The open line has no row in TransactionsRelation. Its terminal then comes from the
            // department, 21, where the billed line shows the 7 written above.
            if (cashBox && q.Locate(QStringLiteral("TransactionNumber"), {open.Line})) {
                EXPECT_EQ(q.FieldByName(QStringLiteral("ExternalTerminalId")).toInt(), 21) << "its department";
            }
            q.Close();
        }
    }

    // The shown lines of a posting numbered below a line.
    const struct {
        const char* Why;
        int GTN, Below;
        TLines Expected;
    } postings[] = {
        {"the deleted line below its mirror", deleted.GTN, deletedMirror, {deleted.Line}},
        {"nothing below the first", deleted.GTN, deleted.Line, {}},
        {"below a later number", deleted.GTN, deletedMirror + 1000, {deleted.Line, deletedMirror}},
    };
    for (const auto& c : postings) {
        SCOPED_TRACE(c.Why);
        TTransactionFX q;
        // The limit is exclusive. With the mirror's number as limit only the deleted line is
        // returned, with the deleted line's own number nothing, and with a number above both the
        // two of them, as the mirror is a shown line too.
        q.SelectFolioByGlobalTransactionNumber(c.GTN, c.Below);
        EXPECT_EQ(Opened(q), c.Expected);
    }
}

TEST_F(FolioContentSelects, LinesByAListOfTransactionNumbersTakeWholeNumbersOnly)
{
    const TPosted sale = Posting(1, 1, 10);
    const TPosted deleted = Posting(1, 1, 20);
    MoveDelete(deleted.Line, 0);
    // One of the sale's hidden counter-lines. Naming it in a list must not bring it back, because
    // the select returns shown lines only.
    const int counterLine = Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions WHERE"
                                                  " GlobalTransactionNumber = %1 AND ShowOnBillFlag = 0")
                                       .arg(sale.GTN));
    const QString a = QString::number(sale.Line), b = QString::number(deleted.Line);
    // Blanks around a number and empty items between commas are skipped. An empty list selects
    // nothing rather than everything, and a deleted line is still returned when it is named.
    const struct {
        QString List;
        TLines Expected;
    } cases[] = {
        {a + QStringLiteral(",") + b, {sale.Line, deleted.Line}},
        {QStringLiteral(" ") + a + QStringLiteral(" ,, ") + b + QStringLiteral(","), {sale.Line, deleted.Line}},
        {a + QStringLiteral(",") + QString::number(counterLine), {sale.Line}},
        {QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.List.toStdString());
        TTransactionFX q;
        q.SelectFolioByTransactionNumber(c.List);
        EXPECT_EQ(Opened(q), c.Expected);
    }
    // The call itself throws, before the query is opened. One item that is not a whole number
    // rejects the whole list, even after a valid first number, and 1.5 is not rounded.
    for (const QString& list : {a + QStringLiteral(") OR (1 = 1"), a + QStringLiteral(",x"), QStringLiteral("1.5")}) {
        SCOPED_TRACE(list.toStdString());
        TTransactionFX q;
        EXPECT_THROW(q.SelectFolioByTransactionNumber(list), EOrvantaException);
    }
}

TEST_F(FolioContentSelects, DiscountCandidatesAreTheLinesAfterTheLastDiscountLine)
{
    // Ware 12 is the discount ware: sort number 10 in a ware group of kind 5.
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (5, 5, 5, 'Discounts')");
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, DiscountValue) VALUES (12, 5, 0, 2000, 'Discount', 10, 0, 10)");
    TFolioContentTest::Posting(1, 1, 10); // before any discount
    // The folio is a parameter of the statement, so it is set after the select and before the
    // open. A new query is used for each call, which lets the test ask again after every change to
    // the lines.
    const auto linesAfter = [this](int AFolio) {
        TTransactionFX q;
        q.SelectForChargeDiscountWare();
        q.Params().Set(QStringLiteral("FolioNumber"), AFolio);
        return Opened(q);
    };
    EXPECT_EQ(linesAfter(1), Live(1)) << "a folio without discount line: all its shown lines";

    // The order of these postings is the test, since what counts as after a discount follows from
    // it. The line named between lies before the last discount and drops out, after and paid
    // follow it and stay, and deletedAfter follows it but is no longer live.
    const TPosted firstDiscount = Posting(1, 1, 1, 12);
    const TPosted between = Posting(1, 1, 20);
    const TPosted lastDiscount = Posting(1, 1, 2, 12);
    const TPosted after = Posting(1, 2, 30);
    const TPosted paid = Posting(1, 1, 5, 2);
    const TPosted deletedAfter = Posting(1, 1, 40);
    MoveDelete(deletedAfter.Line, 0);
    const TPosted elsewhere = Posting(2, 1, 50);
    EXPECT_EQ(linesAfter(1), (TLines{after.Line, paid.Line})) << "after the last discount line";
    // With the last discount deleted, the boundary falls back to the first one and the line named
    // between comes in again. The mirror line that the deletion writes must not become a new
    // boundary either.
    MoveDelete(lastDiscount.Line, 0);
    EXPECT_EQ(linesAfter(1), (TLines{between.Line, after.Line, paid.Line})) << "a deleted discount line counts no more";
    EXPECT_EQ(linesAfter(2), (TLines{elsewhere.Line})) << "another folio's discount lines are not its own";
    EXPECT_EQ(linesAfter(3), TLines{});

    // The selection narrowed by the caller's criteria, with the ware's data.
    TTransactionFX selection;
    // This select takes its folio through Properties instead of a parameter and knows no boundary.
    // It returns all live lines of the folio, including those before the first discount and the
    // discount line itself.
    selection.SelectForChargeDiscountSelection();
    selection.Properties().SetFolioNumber(1);
    selection.Open();
    EXPECT_EQ(Column(selection), Live(1));
    ASSERT_TRUE(selection.Locate(QStringLiteral("TransactionNumber"), {firstDiscount.Line}));
    EXPECT_EQ(selection.FieldByName(QStringLiteral("WareGroupNumber")).toInt(), 5);
    EXPECT_EQ(selection.FieldByName(QStringLiteral("DiscountValue")).toDouble(), 10.0);
}

TEST_F(FolioContentSelects, SaleLinesDeletedSinceTheLastBill)
{
    const TPosted kept = Posting(1, 1, 10);
    const TPosted deletedSale = Posting(1, 1, 20);
    MoveDelete(deletedSale.Line, 0);
    const TPosted deletedPayment = Posting(1, 1, 15, 2);
    MoveDelete(deletedPayment.Line, 0);
    const TPosted moved = Posting(1, 1, 30);
    MoveDelete(moved.Line, 2);
    const TPosted elsewhere = Posting(2, 1, 40);
    MoveDelete(elsewhere.Line, 0);
    // The deletion counts with both of its shown lines, the original and the mirror, so one
    // deleted sale gives two numbers.
    const TLines deletedSales = {deletedSale.Line, ShownLine(1, deletedSale.GTN, false)};
    const auto deletedSince = [this] {
        TTransactionFX q;
        q.SelectForDeletedSinceLastBillWrite();
        q.Params().Set(QStringLiteral("FolioNumber"), 1);
        return Opened(q);
    };
    EXPECT_EQ(deletedSince(), deletedSales) << "never billed: every deleted sale line, not payments or moves";

    // All lines, the mirrors included, get the same fixed time, so that the bill times in the
    // cases fall clearly on one side of the deletion: 12:00 after it, 09:00 before it.
    db.Exec("UPDATE Transactions SET DateStamp = '2026-05-17 10:00:00.000'");
    const struct {
        const char* Why;
        const char* BillTime;
        bool Cancelled;
        TLines Expected;
    } cases[] = {
        {"a bill written after the deletion", "2026-05-17 12:00:00.000", false, {}},
        {"a bill written before it", "2026-05-17 09:00:00.000", false, deletedSales},
        {"a cancelled bill after it", "2026-05-17 12:00:00.000", true, deletedSales},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // A bill row names no folio; it belongs to folio 1 only through the line kept on it. Bill
        // writes a fixed creation time, which the next statement replaces with that of the case.
        // Both tables are emptied afterwards, so that key 1 is free again and no earlier bill
        // affects the next case.
        Bill(1, {kept.Line}, c.Cancelled);
        db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1'").arg(QLatin1String(c.BillTime)));
        EXPECT_EQ(deletedSince(), c.Expected);
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
    }
}

TEST_F(FolioContentSelects, KitchenLinesOfTheBusinessDay)
{
    // The result is the midnight of the business date, not the hour at which the day starts. With
    // a start at 5, 04:00 and also exactly 05:00 on 17 May give 16 May 00:00, while 06:00 gives 17
    // May 00:00.
    const struct {
        const char* Why;
        QDateTime When;
        int Hour;
        QDateTime Expected;
    } since[] = {
        {"a day starting at midnight: today's lines", QDateTime({2026, 5, 17}, {15, 0}), 0,
         QDateTime({2026, 5, 17}, {0, 0})},
        {"before a 5 o'clock start: yesterday's business day still runs", QDateTime({2026, 5, 17}, {4, 0}), 5,
         QDateTime({2026, 5, 16}, {0, 0})},
        {"at the start itself: yesterday's still", QDateTime({2026, 5, 17}, {5, 0}), 5,
         QDateTime({2026, 5, 16}, {0, 0})},
        {"after a 5 o'clock start: today's", QDateTime({2026, 5, 17}, {6, 0}), 5, QDateTime({2026, 5, 17}, {0, 0})},
    };
    for (const auto& c : since) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(TTransactionFX::KitchenLinesSince(c.When, c.Hour), c.Expected);
    }

    // Ware 1 prints in the kitchen.
    db.Exec("INSERT INTO Printers (PrinterNumber, FullPath, Name) VALUES (4, 'kitchen', 'Kitchen')");
    db.Exec("UPDATE Ware SET PrinterNumber = 4 WHERE WareNumber = 1");
    const TPosted today = Posting(1, 1, 10);
    const TPosted old = Posting(1, 1, 11);
    const TPosted sent = Posting(1, 1, 12);
    const TPosted deletedUnsent = Posting(1, 1, 13);
    const TPosted billed = Posting(1, 1, 14);
    const TPosted onCancelled = Posting(1, 1, 15);
    Posting(1, 1, 16, 2); // cash: no kitchen printer
    MoveDelete(sent.Line, 0);
    MoveDelete(deletedUnsent.Line, 0);
    Bill(1, {billed.Line});
    Bill(2, {onCancelled.Line}, true);
    // This row is what separates the two deleted lines: sent has been on a kitchen statement and
    // stays in the result, deletedUnsent has not and drops out.
    db.Exec(QStringLiteral("INSERT INTO TransactionKitchenStatementXTab (TransactionNumber, KitchenStatementNumber, Note,"
                           " Changed) VALUES (%1, 31, 'Rare', 0)")
                .arg(sent.Line));
    db.Exec("UPDATE Transactions SET DateStamp = '2026-05-16 20:00:00.000'");
    // Must follow the update of all lines. The limit asked for below is 16 May 00:00, so this
    // posting at 23:59 the evening before misses it by one minute, while the others at 20:00 on 16
    // May are within it.
    db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '2026-05-15 23:59:00.000' WHERE GlobalTransactionNumber"
                           " = %1")
                .arg(old.GTN));
    TTransactionFX q;
    q.SelectKitchenStatementAllContent();
    q.Params().Set(QStringLiteral("FolioNumber"), 1);
    // The limit goes through the dialect of the query's own connection, which gives the date the
    // form that the engine in use expects.
    q.Params().Set(QStringLiteral("DateStamp"), q.State()->Dialect().DateTimeParam(TTransactionFX::KitchenLinesSince(
                                                    QDateTime({2026, 5, 17}, {4, 0}), 5)));
    q.Open();
    // The line number is called TransactionNr in this select. The bill takes its line out of the
    // result, but the cancelled bill does not, so onCancelled stays.
    EXPECT_EQ(Column(q, "TransactionNr"), (TLines{today.Line, sent.Line, onCancelled.Line}))
        << "live unbilled lines of the business day, and deleted ones the kitchen had";
    ASSERT_TRUE(q.Locate(QStringLiteral("TransactionNr"), {sent.Line}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("KitchenStatementNumber")).toInt(), 31);
    EXPECT_EQ(q.FieldByName(QStringLiteral("PrinterName")).toString(), QStringLiteral("Kitchen"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("UserIDCode")).toString(), QStringLiteral("U301"));
}

TEST_F(FolioContentSelects, MenuProductAndTransferCompanionsOfTheContent)
{
    // Ware 12 is a menu with the part 13; ware 7 a transfer ware.
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement) VALUES (12, 1, 0, 2000, 'Menu', 12, 0), (13, 1, 0, 2000, 'Starter', 13, 0)");
    db.Exec("INSERT INTO MenuWareXtab (MenuNumber, WareNumber) VALUES (12, 13)");
    db.Exec("UPDATE Ware SET Type = 4 WHERE WareNumber = 7");
    // The revenue account is a net account, 2600 the VAT account.
    db.Exec("UPDATE Accounts SET Balance = CASE AccountNumber WHEN 2000 THEN 1 WHEN 2600 THEN 2 ELSE 0 END");
    const TPosted menu = Posting(1, 2, 25, 12);
    // The posting's net line is the menu's part.
    db.Exec(QStringLiteral("UPDATE Transactions SET WareNumber = 13, TextOverwrite = 'Starter' WHERE"
                           " GlobalTransactionNumber = %1 AND ShowOnBillFlag = 0 AND AccountNumber = 2000")
                .arg(menu.GTN));
    const TPosted deletedMenu = Posting(1, 1, 25, 12);
    // The second menu gets a part line just like the first. The single menu row expected below is
    // then due to the deletion and not to a missing part.
    db.Exec(QStringLiteral("UPDATE Transactions SET WareNumber = 13 WHERE GlobalTransactionNumber = %1"
                           " AND ShowOnBillFlag = 0 AND AccountNumber = 2000")
                .arg(deletedMenu.GTN));
    MoveDelete(deletedMenu.Line, 0);
    // The 7 is the product link written on the lines; the sale itself is of ware 1 and has nothing
    // to do with the transfer ware 7.
    ProductPosting(1, 125, 7);
    // Built by hand because Posting has no target folio. The target must be set between Charge,
    // which fills the request, and Post, which writes it.
    TWareTransaction transfer;
    Charge(transfer, 1, 1, 5, 7);
    transfer.TransferToFolioNumber = 3;
    ASSERT_TRUE(Post(transfer)) << transfer.ErrorMsg.toStdString();

    TFolioTransactionFX content;
    content.SelectFolio(false);
    content.SetContentFolio(1);
    EXPECT_EQ(content.Transfer().RecordCount(), 0) << "created empty";
    // Opening the content also fills the menu and product companions, which the test reads without
    // opening them. The transfer rows stay empty until OpenTransfer is called.
    content.Client().Open();

    TBasicClient& menuRows = content.Menu().Client();
    ASSERT_EQ(menuRows.RecordCount(), 1) << "the live menu's part only";
    EXPECT_EQ(menuRows.FieldByName(QStringLiteral("GTN")).toInt(), menu.GTN);
    EXPECT_EQ(menuRows.FieldByName(QStringLiteral("Text")).toString(), QStringLiteral("Starter"));
    EXPECT_EQ(menuRows.FieldByName(QStringLiteral("No")).toInt(), 13);
    TBaseQuery part;
    part.SetCommand(QStringLiteral("SELECT PriceOverwrite FROM Transactions WHERE GlobalTransactionNumber = %1"
                                   " AND WareNumber = 13")
                        .arg(menu.GTN));
    part.Open();
    const TCurrency partAmount = TCurrency::VarToCurrencyDef(part.FieldValue(0), {});
    // A null price would be read as zero, and zero on both sides would make the next comparison
    // pass without a part price.
    EXPECT_GT(partAmount, TCurrency());
    EXPECT_EQ(TCurrency::VarToCurrencyDef(menuRows.FieldByName(QStringLiteral("Price")), {}), partAmount)
        << "a credit line counts positive";

    TBasicClient& productRows = content.Product().Client();
    ASSERT_EQ(productRows.RecordCount(), 1);
    EXPECT_EQ(productRows.FieldByName(QStringLiteral("PWLN")).toInt(), 7);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(productRows.FieldByName(QStringLiteral("Total")), {}), TCurrency::FromInt(125));
    // Only the sum is compared, so the test does not depend on the VAT rate: the two shares must
    // add up to the 125 posted.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(productRows.FieldByName(QStringLiteral("PriceXVat")), {})
                  + TCurrency::VarToCurrencyDef(productRows.FieldByName(QStringLiteral("PriceVAT")), {}),
              TCurrency::FromInt(125))
        << "net and VAT make the price";

    content.OpenTransfer(false);
    // Held by reference, so the later checks see the same row set being refilled and then emptied
    // when the content is closed.
    TRowSet& spec = content.Transfer();
    ASSERT_EQ(spec.RecordCount(), 1) << "the transfer line; it carries no wares";
    spec.First();
    EXPECT_EQ(spec.FieldByName(QStringLiteral("Content")).toInt(), 3);
    EXPECT_EQ(spec.FieldByName(QStringLiteral("Pcs")).toInt(), 1);
    // Total, and Text further down, are read from the content's current row, so it must first
    // stand on the transfer line.
    ASSERT_TRUE(content.Client().Locate(QStringLiteral("TransactionNumber"), {transfer.TransNrShowOnBillOnAdd}));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(spec.FieldByName(QStringLiteral("Price")), {}),
              TCurrency::VarToCurrencyDef(content.Client().FieldByName(QStringLiteral("Total")), {}))
        << "signed as the folio shows the transfer";
    EXPECT_EQ(spec.FieldByName(QStringLiteral("Text")).toString(),
              content.Client().FieldByName(QStringLiteral("Text")).toString());
    content.OpenTransfer(false);
    EXPECT_EQ(spec.RecordCount(), 1) << "filled anew, not added to";
    content.Client().Close();
    EXPECT_EQ(spec.RecordCount(), 0) << "emptied with the content";

    TFolioTransactionFX second;
    second.SelectFolio(false);
    second.SetContentFolio(2);
    second.Client().Open();
    second.OpenTransfer(true);
    EXPECT_EQ(second.Transfer().RecordCount(), 0) << "a folio without transfers";
    EXPECT_EQ(second.Menu().Client().RecordCount(), 0);
    EXPECT_EQ(second.Product().Client().RecordCount(), 0);
}

TEST_F(FolioContentSelects, CardCopiesCityTaxProductsAndTheCancelledReservationsPayments)
{
    // Reservation 5, guest 0: folio 2 with the guest address, folio 4 without.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES (202, 1, 'Carl',"
            " 'Dahl'), (203, 2, 'Co', 'Ltd')");
    // Both folios belong to reservation 5 and guest 0. What separates them is the address, of type
    // 1 on folio 2 and of type 2 on folio 4, and it is why the payment on folio 4 must be missing
    // from the cancellation.
    db.Exec("UPDATE Folios SET ReservationAddressNumber = 202 WHERE FolioNumber = 2");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
            " ReservationAddressNumber) VALUES (4, 1, 1, 5, 0, 203)");
    // Both payments use the same ware. Only the online payment and card copy rows added below make
    // the first one a card payment.
    const TPosted card = Posting(2, 1, 15, 2);
    const TPosted cash = Posting(2, 1, 20, 2);
    const TPosted deletedCash = Posting(2, 1, 25, 2);
    MoveDelete(deletedCash.Line, 0);
    Posting(2, 1, 30);
    Posting(4, 1, 35, 2);
    db.Exec("INSERT INTO OnlinePayment (Id, OnlinePaymentId, OnlineTransactionId) VALUES (1, 'P-1', 'T-1')");
    db.Exec(QStringLiteral("INSERT INTO TransactionOnlinePaymentXtab (FK_OnlinePaymentId, FK_TransactionNumber)"
                           " VALUES (1, %1)")
                .arg(card.Line));
    db.Exec(QStringLiteral("INSERT INTO BillCardInfo (TransactionNumber, CardNumberCustCopy, CardNumberHotCopy)"
                           " VALUES (%1, '4571******1234', '4571******1234')")
                .arg(card.Line));
    for (const int link : {7, 7, 8})
        ProductPosting(2, 10, link);
    ProductPosting(3, 10, 9); // no reservation

    TTransactionFX copies;
    copies.SelectForCCUpdate();
    copies.Open();
    EXPECT_EQ(Column(copies), (TLines{card.Line}));
    EXPECT_EQ(copies.FieldByName(QStringLiteral("CardNumberCustCopy")).toString(), QStringLiteral("4571******1234"));
    copies.Close();

    const struct {
        int Reference, Guest;
        TLines Expected;
    } cityTax[] = {{5, 0, {7, 8}}, {5, 1, {}}, {6, 0, {}}};
    for (const auto& c : cityTax) {
        SCOPED_TRACE(c.Guest);
        TTransactionFX q;
        q.SelectCityTaxContent();
        q.Params().Set(QStringLiteral("ReferenceNumber"), c.Reference);
        q.Params().Set(QStringLiteral("GuestNumber"), c.Guest);
        EXPECT_EQ(Opened(q, "ProductWareLinkNumber"), c.Expected) << "each product once";
    }

    TTransactionFX cancel;
    // The rows are groups with a count, not single lines: one for P-1 and one for the payments
    // without an online payment. The deleted cash payment would raise the second count if it were
    // included, so the count of 1 also shows that it is left out.
    cancel.SelectForCancelReservation(5, 0);
    cancel.Open();
    ASSERT_EQ(cancel.RecordCount(), 2) << "the live payments of the guest address's folio, by online payment";
    ASSERT_TRUE(cancel.Locate(QStringLiteral("OnlinePaymentId"), {QStringLiteral("P-1")}));
    EXPECT_EQ(cancel.FieldByName(QStringLiteral("cnt")).toInt(), 1);
    EXPECT_EQ(cancel.FieldByName(QStringLiteral("OnlineTransactionId")).toString(), QStringLiteral("T-1"));
    EXPECT_EQ(cancel.FieldByName(QStringLiteral("FolioNumber")).toInt(), 2);
    // The order of the two groups is not relied on. If the first row has an online payment, the
    // one without it must be the other.
    cancel.First();
    if (!cancel.FieldByName(QStringLiteral("OnlinePaymentId")).isNull())
        cancel.Next();
    EXPECT_EQ(cancel.FieldByName(QStringLiteral("cnt")).toInt(), 1) << "the cash payment without online payment";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FolioNumber FROM Transactions WHERE TransactionNumber = %1").arg(cash.Line)),
              cancel.FieldByName(QStringLiteral("FolioNumber")).toInt());
    cancel.Close();
    TTransactionFX otherGuest;
    otherGuest.SelectForCancelReservation(5, 1);
    EXPECT_EQ(Opened(otherGuest, "FolioNumber"), TLines{});
}

} // namespace

} // namespace vendrix
