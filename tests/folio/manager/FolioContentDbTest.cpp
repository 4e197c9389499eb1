// The folio content on both engines: postings made through the transaction
// manager and the posting procedures (sale, payment, transfer, discount, whole
// and partial move, deletion, a split in three, a billed line and one on a
// cancelled bill) read back through the content statement and the folio view,
// with their states, signs and totals for each choice of moved and deleted
// lines; the info rows of moves; appended lines; roll-back collection.

#include "FolioContentFixture.h"
#include "core/StringFormat.h"
#include "folio/manager/PostedLine.h"
#include "folio/store/FolioTransactionFX.h"
#include "folio/store/SelectedProperties.h"

#include <map>

namespace vendrix {

namespace {

// Fixture whose fields hold the lines a test has posted. PostEveryKind fills all of them, while
// tests that post for themselves set just the ones they use; the others stay at their defaults.
class FolioContent : public TFolioContentTest {
protected:
    void SetUp() override
    {
        // Has to run first: the statements below update folios 1 and 2, and an UPDATE that matches
        // no row changes nothing and reports no error.
        TFolioContentTest::SetUp();
        // Folio 1 has an address without reservation, folio 2 (reservation 5,
        // guest 0) one with; folio 3 none. Ware 11 is a ledger payment.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES"
                " (201, 1, 'Ann', 'Berg'), (202, 1, 'Carl', 'Dahl')");
        db.Exec("UPDATE Folios SET ReservationAddressNumber = 201 WHERE FolioNumber = 1");
        db.Exec("UPDATE Folios SET ReservationAddressNumber = 202 WHERE FolioNumber = 2");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (11, 2, 1, 3000, 'Ledger', 11, 0)");
    }

    // Every kind of line on folio 1 (see the head of the file).
    void PostEveryKind()
    {
        // Posting takes folio, pieces, price and ware, so this sale counts 2 x 10 = 20. The
        // payment after it uses ware 2 and counts as -15.
        sale = Posting(1, 2, 10);
        payment = Posting(1, 1, 15, 2);
        TWareTransaction transfer;
        Charge(transfer, 1, 1, 5, 7);
        // The 5 leaves folio 1 as -5 and arrives in folio 3 as +5, which is why folio 3 totals 105
        // together with the split.
        transfer.TransferToFolioNumber = 3;
        ASSERT_TRUE(Post(transfer)) << transfer.ErrorMsg.toStdString();
        // The posting fills in this number, so it can be read only after Post has succeeded.
        transferLine = transfer.TransNrShowOnBillOnAdd;
        TWareTransaction discount;
        Sale(discount, 1, 1, 4);
        // Turns a positive price of 4 into a line of -4.
        discount.PostDiscount = true;
        ASSERT_TRUE(Post(discount)) << discount.ErrorMsg.toStdString();
        discountLine = discount.TransNrShowOnBillOnAdd;
        moved = Posting(1, 1, 7);
        // A whole move keeps the transaction group: the copy in folio 2 has the same GTN as the
        // source, and that is how the next line finds it.
        MoveDelete(moved.Line, 2);
        movedCopy = ShownLine(2, moved.GTN);
        // Three pieces at 6 make 18, and one piece is moved to folio 2. The source line stays at
        // 18 and a separate reduction of -6 is written beside it, leaving 12 in folio 1.
        partial = Posting(1, 3, 6);
        MoveDelete(partial.Line, 2, 1);
        // The reduction has a GTN of its own and points back through
        // OriginalGlobalTransactionNumber. Excluding the source's own GTN keeps the 18 line out of
        // the result.
        reduction = Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = 1"
                                          " AND ShowOnBillFlag = 1 AND OriginalGlobalTransactionNumber = %1"
                                          " AND GlobalTransactionNumber <> %1")
                               .arg(partial.GTN));
        // No exclusion is needed here, since the source line is in folio 1 and not in folio 2.
        partialDestination = Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = 2"
                                                   " AND ShowOnBillFlag = 1 AND OriginalGlobalTransactionNumber = %1")
                                        .arg(partial.GTN));
        deleted = Posting(1, 1, 9);
        // Target folio 0 means deletion instead of a move.
        MoveDelete(deleted.Line, 0);
        split = Posting(1, 1, 100);
        // The last argument counts down the shares still to be taken, 3, 2, 1. The amounts come
        // out as 33.33, 33.33 and 33.34, so the final call takes the odd cent and the parts add up
        // to exactly 100.
        for (int share = 3; share >= 1; --share)
            MoveDelete(split.Line, 3, 0, share);
        billed = Posting(1, 1, 11);
        onCancelled = Posting(1, 1, 12);
        Bill(1, {billed.Line});
        // The third argument cancels the bill. The line on it counts as unbilled afterwards: it
        // shows bill 0 and may be rolled back.
        Bill(2, {onCancelled.Line}, true);
    }

    // The content of a folio as the folio window opens it.
    void Open(TFolioTransactionFX& AContent, int AFolio, TFolioContentTypeSet ASet)
    {
        // The choice of lines and the folio are given before the client opens, because opening is
        // what loads the rows.
        AContent.SetMovedDeletedSet(ASet);
        AContent.SelectFolio(false);
        AContent.SetContentFolio(AFolio);
        AContent.Client().Open();
    }

    // Rows of the open content by transaction number: State and Total.
    static std::map<int, std::pair<int, TCurrency>> Rows(TDataSet& ARows, const char* AState, const char* ATotal)
    {
        // The two layouts name their columns differently, State and Total against Mark and
        // TotalPrice, so the caller passes the names. A total that is null counts as zero. The
        // walk leaves the dataset at its end, so a caller has to position it again before reading
        // fields.
        std::map<int, std::pair<int, TCurrency>> rows;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            rows[ARows.FieldByName(QStringLiteral("TransactionNumber")).toInt()] = {
                ARows.FieldByName(QLatin1String(AState)).toInt(),
                TCurrency::VarToCurrencyDef(ARows.FieldByName(QLatin1String(ATotal)), TCurrency())};
        return rows;
    }

    // Amounts are given as text so that a value such as -33.33 does not pass through a binary
    // double.
    static TCurrency Money(const char* AValue) { return TCurrency::FromString(QLatin1String(AValue)).value(); }

    // TPosted holds the shown line's transaction number (Line) and the number of its transaction
    // group (GTN). The plain integers below are transaction numbers.
    TPosted sale, payment, moved, partial, deleted, split, billed, onCancelled;
    int transferLine = 0, discountLine = 0, movedCopy = 0, reduction = 0, partialDestination = 0;
};

TEST_F(FolioContent, EveryKindOfLineLoadsWithItsStateSignAndTotalForEachChoiceOfMovedAndDeletedLines)
{
    PostEveryKind();
    // A whole move and a deletion each leave a second shown line in the same folio and group, with
    // the opposite sign. Passing false picks that mirror instead of the posted line.
    const int movedMirror = ShownLine(1, moved.GTN, false);
    const int deletedMirror = ShownLine(1, deleted.GTN, false);
    // Both numbers become keys of one map below, so they have to differ.
    ASSERT_NE(movedMirror, moved.Line);
    // The folio's balance: 20 - 15 - 5 - 4 + (18 - 6) + 11 + 12; moved, deleted and
    // split lines cancel out.
    const TCurrency balance = TCurrency::FromInt(31);
    // The balance is a whole amount, so the cast to an integer loses nothing. It ties the
    // hand-calculated 31 to the database's own function before the loaded totals are compared with
    // it.
    ASSERT_EQ(TCurrency::FromDouble(Scalar(QStringLiteral("SELECT CAST(GetFolioBalance(1) AS INTEGER)"))), balance);

    // Live lines and their state and signed total, in both layouts.
    std::map<int, std::pair<int, TCurrency>> live = {
        {sale.Line, {0, TCurrency::FromInt(20)}},        {payment.Line, {0, TCurrency::FromInt(-15)}},
        {transferLine, {0, TCurrency::FromInt(-5)}},     {discountLine, {0, TCurrency::FromInt(-4)}},
        {partial.Line, {0, TCurrency::FromInt(18)}},     {reduction, {3, TCurrency::FromInt(-6)}},
        {split.Line, {0, TCurrency::FromInt(100)}},      {billed.Line, {0, TCurrency::FromInt(11)}},
        {onCancelled.Line, {0, TCurrency::FromInt(12)}},
    };
    {
        TBaseQuery parts;
        // The parts of the split are not kept in fields, so they are looked up as shown lines that
        // point back to the split's group without belonging to it. The ordering matters: it pairs
        // the rows with the shares listed below.
        parts.SetCommand(QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE FolioNumber = 1"
                                        " AND ShowOnBillFlag = 1 AND OriginalGlobalTransactionNumber = %1"
                                        " AND GlobalTransactionNumber <> %1 ORDER BY TransactionNumber")
                             .arg(split.GTN));
        parts.Open();
        // Negative because the parts take 100 out of folio 1. With the split line of 100 still
        // shown, they sum to zero.
        const char* shares[] = {"-33.33", "-33.33", "-33.34"};
        int i = 0;
        for (; !parts.Eof(); parts.Next())
            live[parts.FieldValue(0).toInt()] = {3, Money(shares[i++])};
        ASSERT_EQ(i, 3) << "a split in three leaves three parts";
    }
    // State 1 marks deleted lines and 2 moved ones, while 0 is an ordinary line and 3 a part of a
    // split or partial move. Line and mirror, 9 and -9 here, cancel out.
    const std::map<int, std::pair<int, TCurrency>> deletedRows = {{deleted.Line, {1, TCurrency::FromInt(9)}},
                                                                  {deletedMirror, {1, TCurrency::FromInt(-9)}}};
    const std::map<int, std::pair<int, TCurrency>> movedRows = {{moved.Line, {2, TCurrency::FromInt(7)}},
                                                                {movedMirror, {2, TCurrency::FromInt(-7)}}};
    const struct {
        const char* Why;
        // The set decides which extra rows load, and the two flags after it say which are
        // expected. An undefined member switches both kinds off whatever else is in the set, and
        // the split member on its own switches both on.
        TFolioContentTypeSet Set;
        bool Deleted, Moved;
    } cases[] = {
        {"a new query", {fctUndefined}, false, false},
        {"empty", {}, false, false},
        {"deleted", {fctDeleted}, true, false},
        {"moved", {fctMoved}, false, true},
        {"both", {fctDeleted, fctMoved}, true, true},
        {"undefined wins", {fctUndefined, fctDeleted, fctMoved}, false, false},
        {"split only", {fctSplit}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // A fresh copy for each round, so that rows added for one choice do not carry over into
        // the next.
        auto expected = live;
        if (c.Deleted)
            expected.insert(deletedRows.begin(), deletedRows.end());
        if (c.Moved)
            expected.insert(movedRows.begin(), movedRows.end());

        TFolioTransactionFX content;
        // The window's switches follow the set but for the undefined member,
        // which only the list layout reads.
        TFolioContentTypeSet set = c.Set;
        if (set.Contains(fctUndefined)) {
            set = {};
        } else if (set.Contains(fctSplit)) {
            // The content layout gets the split choice spelled out as its two switches. The list
            // layout further down receives the set as it stands in the table and has to reach the
            // same rows by itself.
            set = {fctDeleted, fctMoved};
        }
        Open(content, 1, set);
        EXPECT_EQ(Rows(content.Client(), "State", "Total"), expected);
        // The last argument says whether moved and deleted lines are counted. Both settings must
        // give 31, because 7 - 7 and 9 - 9 add nothing.
        EXPECT_EQ(content.Total({}, false, false), balance) << "moved and deleted lines add nothing";
        EXPECT_EQ(content.Total({}, false, true), balance) << "a moved or deleted line and its mirror cancel out";
        // Limited to payments: -15 for the payment and -5 for the transfer. The discount of -4 is
        // not a payment and stays out.
        EXPECT_EQ(content.Total({wgtpayment}, false, false), TCurrency::FromInt(-20))
            << "the payment and the transfer";

        TTransactionFX list;
        list.SetMovedDeletedSet(c.Set);
        list.SelectFolio(false);
        // The list layout takes its folio through the properties and not through SetContentFolio.
        list.Properties().SetFolioNumber(1);
        list.Client().Open();
        EXPECT_EQ(Rows(list.Client(), "Mark", "TotalPrice"), expected) << "the transaction-list layout";
    }

    TFolioTransactionFX content;
    Open(content, 1, {});
    ASSERT_TRUE(content.Client().Locate(QStringLiteral("TransactionNumber"), {billed.Line}));
    // FkInvoice is the key of the bill, 1, whereas Bill is the number shown for it, 101.
    EXPECT_EQ(content.Client().FieldByName(QStringLiteral("FkInvoice")).toInt(), 1);
    EXPECT_EQ(content.Client().FieldByName(QStringLiteral("Bill")).toInt(), 101);
    EXPECT_FALSE(content.Client().FieldByName(QStringLiteral("BillDate")).isNull());
    // Billed in the same way as the line above, but the bill was cancelled, so both columns read
    // 0.
    ASSERT_TRUE(content.Client().Locate(QStringLiteral("TransactionNumber"), {onCancelled.Line}));
    EXPECT_EQ(content.Client().FieldByName(QStringLiteral("Bill")).toInt(), 0) << "a cancelled bill is no bill";
    EXPECT_EQ(content.Client().FieldByName(QStringLiteral("FkInvoice")).toInt(), 0);
    ASSERT_TRUE(content.Client().Locate(QStringLiteral("TransactionNumber"), {reduction}));
    // The reduction's own GTN differs from the source's. MGTN carries the source's, which ties the
    // part to the posting it came from.
    EXPECT_EQ(content.Client().FieldByName(QStringLiteral("MGTN")).toInt(), partial.GTN) << "a part goes by its group";
    EXPECT_EQ(content.Client().FieldByName(QStringLiteral("Pcs")).toInt(), -1);
    // The price carries the sign as well as the pieces. The total is -6, so it cannot be worked
    // out as -1 x -6.
    EXPECT_EQ(TCurrency::VarToCurrencyDef(content.Client().FieldByName(QStringLiteral("Price")), {}),
              TCurrency::FromInt(-6));
    // The loaded columns must match the declared list in number and order; the names are compared
    // without regard to case.
    EXPECT_EQ(content.Client().FieldCount(), TFolioKL::FolioContentColumns().size());
    for (int i = 0; i < content.Client().FieldCount(); ++i)
        EXPECT_EQ(content.Client().FieldDefs(i).Name.toLower(), TFolioKL::FolioContentColumns().at(i).toLower());

    // The destination folios: the whole move's copy is an ordinary line, the
    // partial move's line a part; the split's three parts in folio 3 and the
    // incoming transfer.
    TFolioTransactionFX second;
    // Opened without moved or deleted lines, and both incoming lines still show: being moved in
    // does not make a line a moved one.
    Open(second, 2, {});
    EXPECT_EQ(Rows(second.Client(), "State", "Total"),
              (std::map<int, std::pair<int, TCurrency>>{{movedCopy, {0, TCurrency::FromInt(7)}},
                                                        {partialDestination, {3, TCurrency::FromInt(6)}}}));
    TFolioTransactionFX third;
    Open(third, 3, {});
    // The three parts give 100 and the incoming transfer adds 5.
    EXPECT_EQ(third.Total({}, false, false), TCurrency::FromInt(105));
    EXPECT_EQ(third.Split().Client().RecordCount(), 3) << "the split lines of folio 3";
}

// Pins the limit between the two states. The same posting is marked twice: with MovedFolioNr on
// three rows of its group it reads as deleted (1), with four it reads as moved (2).
TEST_F(FolioContent, FourRowsWithAMovedFolioNumberMakeAMoveAndThreeADeletion)
{
    deleted = Posting(1, 1, 9);
    MoveDelete(deleted.Line, 0);
    for (const auto& [rows, state] : std::initializer_list<std::pair<int, int>>{{3, 1}, {4, 2}}) {
        SCOPED_TRACE(rows);
        // The second round marks four rows, so the group has to have at least that many.
        ASSERT_GE(Count(QStringLiteral("GlobalTransactionNumber = %1").arg(deleted.GTN)), 4);
        // Clears the marks first, so that exactly the number of rows chosen by the LIMIT below
        // carries one, whatever the deletion or the round before left behind.
        db.Exec(QStringLiteral("UPDATE Transactions SET MovedFolioNr = NULL WHERE GlobalTransactionNumber = %1")
                    .arg(deleted.GTN));
        db.Exec(QStringLiteral("UPDATE Transactions SET MovedFolioNr = 3 WHERE TransactionNumber IN (SELECT"
                               " TransactionNumber FROM Transactions WHERE GlobalTransactionNumber = %1"
                               " ORDER BY TransactionNumber LIMIT %2)")
                    .arg(deleted.GTN)
                    .arg(rows));
        TFolioTransactionFX content;
        Open(content, 1, {fctDeleted, fctMoved});
        ASSERT_TRUE(content.Client().Locate(QStringLiteral("TransactionNumber"), {deleted.Line}));
        EXPECT_EQ(content.Client().FieldByName(QStringLiteral("State")).toInt(), state);
        TFolioTransactionFX onlyDeleted;
        Open(onlyDeleted, 1, {fctDeleted});
        // With only deleted lines chosen, the line must load at three marks and vanish at four, so
        // the filter and the State column have to agree on the limit.
        EXPECT_EQ(onlyDeleted.Client().Locate(QStringLiteral("TransactionNumber"), {deleted.Line}), state == 1);
    }
}

TEST_F(FolioContent, InfoRowsNameTheOtherFolioOfEachMovedLineByItsLinks)
{
    PostEveryKind();
    // An address without a reservation is written as F, the folio number and the name. Folio 2
    // belongs to reservation 5, guest 0, so its text starts with the formatted reservation number
    // instead.
    const QString first = QStringLiteral("F 1-Ann Berg");
    const QString second = TString::FormatCompleteNumber(5, 0, false, QLatin1Char('/')) + QStringLiteral("-Carl Dahl");
    const struct {
        const char* Why;
        int Folio;
        int Line;
        // From and To are the same in all four cases: the source side and the destination side
        // have to describe one move alike, whichever folio is open.
        int From, To;
        QString FromText, ToText;
    } cases[] = {
        {"whole move, the source line", 1, moved.Line, 1, 2, first, second},
        {"whole move, the destination copy", 2, movedCopy, 1, 2, first, second},
        {"partial move, the reduction", 1, reduction, 1, 2, first, second},
        {"partial move, the destination line", 2, partialDestination, 1, 2, first, second},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TFolioTransactionFX content;
        // The source line of a whole move loads only when moved lines are chosen. The other three
        // lines are live and would load without it.
        Open(content, c.Folio, {fctMoved});
        TBasicClient& info = content.Info().Client();
        ASSERT_TRUE(info.Active());
        ASSERT_TRUE(info.Locate(QStringLiteral("TransactionNumber"), {c.Line}));
        EXPECT_EQ(info.FieldByName(QStringLiteral("MFFolio")).toInt(), c.From);
        EXPECT_EQ(info.FieldByName(QStringLiteral("MTFolio")).toInt(), c.To);
        EXPECT_EQ(info.FieldByName(QStringLiteral("MovedFrom")).toString(), c.FromText);
        EXPECT_EQ(info.FieldByName(QStringLiteral("MovedTo")).toString(), c.ToText);
    }
    // Folio 1 also shows its billed line's bill date and nothing of its other
    // lines; the split parts name folio 3, which has no address.
    TFolioTransactionFX content;
    // Opened without moved or deleted lines this time, so the info rows belong to live lines only.
    Open(content, 1, {});
    TBasicClient& info = content.Info().Client();
    EXPECT_TRUE(info.Locate(QStringLiteral("TransactionNumber"), {billed.Line}));
    EXPECT_FALSE(info.Locate(QStringLiteral("TransactionNumber"), {sale.Line}));
    // The bill was cancelled, so there is no bill date to show and hence no info row.
    EXPECT_FALSE(info.Locate(QStringLiteral("TransactionNumber"), {onCancelled.Line}));
    EXPECT_FALSE(info.Locate(QStringLiteral("TransactionNumber"), {deleted.Line}));
    // Counts the rows that point to folio 3, which must be the three parts of the split. With no
    // address there, the text falls back to the plain folio number.
    int splitRows = 0;
    for (info.First(); !info.Eof(); info.Next())
        if (info.FieldByName(QStringLiteral("MTFolio")).toInt() == 3) {
            ++splitRows;
            EXPECT_EQ(info.FieldByName(QStringLiteral("MovedTo")).toString(), QStringLiteral("Folio 3"));
        }
    EXPECT_EQ(splitRows, 3);
}

TEST_F(FolioContent, TheFirstOfTwoInfoRowsOfOnePostingStaysAndMovedTextsFollowTheAddress)
{
    // The address decides first: without one the name is ignored and only the folio number is
    // used, or nothing if that is 0 too. With an address, a reservation number takes the place of
    // the folio number.
    const struct {
        const char* Why;
        int Address, Reference, Guest, Folio;
        QString Expected;
    } texts[] = {
        {"no address", 0, 0, 0, 1234, QStringLiteral("Folio 1234")},
        {"no address, no folio", 0, 0, 0, 0, QString()},
        {"an address without reservation", 7, 0, 0, 1234, QStringLiteral("F 1234-Ann Berg")},
        {"a reservation guest", 7, 5, 2, 1234,
         TString::FormatCompleteNumber(5, 2, false, QLatin1Char('/')) + QStringLiteral("-Ann Berg")},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(TFolioTransactionFX::MovedText(c.Address, c.Reference, c.Guest, QStringLiteral("Ann"),
                                                 QStringLiteral("Berg"), c.Folio),
                  c.Expected);
    }
    // A line moved here that was moved on again has two link rows: its info
    // comes once.
    moved = Posting(1, 1, 7);
    MoveDelete(moved.Line, 2);
    movedCopy = ShownLine(2, moved.GTN);
    MoveDelete(movedCopy, 3);
    TFolioTransactionFX content;
    // The copy has itself been moved on, so it counts as a moved line and loads only with this
    // choice.
    Open(content, 2, {fctMoved});
    int rows = 0;
    TBasicClient& info = content.Info().Client();
    for (info.First(); !info.Eof(); info.Next())
        rows += info.FieldByName(QStringLiteral("TransactionNumber")).toInt() == movedCopy ? 1 : 0;
    EXPECT_EQ(rows, 1);
}

TEST_F(FolioContent, AnAppendedLineEqualsTheReloadedOneButForItsTimes)
{
    TBaseQuery wares;
    // Supplies what AppendData needs about the ware and its group beyond the posted line itself,
    // such as the payment flag and the sort numbers.
    wares.SetCommand(QStringLiteral("SELECT W.WareNumber, G.Payment AS WaregroupPayment, G.SortNumber AS"
                                    " WaregroupSortNumber, W.SortNumber, W.PrintZeroPrice FROM Ware W"
                                    " INNER JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber"
                                    " ORDER BY W.WareNumber"));
    wares.Open();
    // Covers the combinations in which the sign can go wrong: negative pieces on a sale and on a
    // payment, a discount posted with a positive price, and a transfer out of the folio.
    const struct {
        const char* Why;
        int Ware, Pieces;
        double Price;
        bool Discount;
        int TransferTo;
    } cases[] = {
        {"a sale", 1, 2, 10, false, 0},
        {"a returned sale", 1, -1, 10, false, 0},
        {"a payment", 2, 1, 15, false, 0},
        {"a payment of -2 at 50", 2, -2, 50, false, 0},
        {"a discount", 1, 1, 4, true, 0},
        {"a transfer", 7, 1, 5, false, 3},
    };
    // Time columns are left out on purpose, as the name of the test says. A new column that an
    // appended line must fill belongs in this list, or nothing here compares it.
    const QStringList compared = {"State", "Grp", "No", "Text", "Note", "Pcs", "Price", "Total", "Bill",
                                  "FolioNumber", "WareNumber", "HotelCustomerNumber", "PaymentType",
                                  "GlobalTransactionNumber", "TransactionNumber", "DepositfollowupNumber",
                                  "WaregroupPayment", "FkInvoice", "PrintZeroPrice", "FK_DepartmentNumber",
                                  "UserIdNumber"};
    for (const bool desc : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Why);
            SCOPED_TRACE(desc ? "newest first" : "oldest first");
            TFolioTransactionFX content;
            // Set before the content opens. It also decides where an appended row goes: first when
            // the newest come first, otherwise last.
            content.SetOrderDesc(desc);
            // Opened before the posting, so the new line is not among the loaded rows and can get
            // there only through AppendData.
            Open(content, 1, {});
            TWareTransaction charge;
            Charge(charge, 1, c.Pieces, c.Price, c.Ware);
            charge.WareTextOverwrite = QStringLiteral("Line %1").arg(c.Why);
            charge.Note = QStringLiteral("Note");
            charge.HotelCustomerNumber = 1;
            charge.PostDiscount = c.Discount;
            charge.TransferToFolioNumber = c.TransferTo;
            ASSERT_TRUE(Post(charge)) << charge.ErrorMsg.toStdString();
            content.AppendData(0, PostedLineOf(charge), wares);
            TBasicClient& appended = content.Client();
            // AppendData leaves the new row current, which the field reads below rely on.
            ASSERT_EQ(appended.FieldByName(QStringLiteral("TransactionNumber")).toInt(), charge.TransNrShowOnBillOnAdd);
            // RecNo counts from 0, so the last of five rows is number 4.
            EXPECT_EQ(appended.RecNo(), desc ? 0 : appended.RecordCount() - 1) << "where the new row goes";

            TFolioTransactionFX reloaded;
            // Loads the same line from the database. The order of the rows does not matter here,
            // since the line is located by its number.
            Open(reloaded, 1, {});
            ASSERT_TRUE(reloaded.Client().Locate(QStringLiteral("TransactionNumber"), {charge.TransNrShowOnBillOnAdd}));
            for (const QString& name : compared) {
                SCOPED_TRACE(name.toStdString());
                const QVariant mine = appended.FieldByName(name);
                const QVariant stored = reloaded.Client().FieldByName(name);
                // Values are compared by kind because an appended value and a stored one may
                // differ in type: money as currency, texts as strings, the rest as integers. A
                // null therefore equals 0 or an empty text.
                if (name == QLatin1String("Price") || name == QLatin1String("Total"))
                    EXPECT_EQ(TCurrency::VarToCurrencyDef(mine, {}), TCurrency::VarToCurrencyDef(stored, {}));
                else if (name == QLatin1String("Text") || name == QLatin1String("Note"))
                    EXPECT_EQ(mine.toString(), stored.toString());
                else
                    EXPECT_EQ(mine.toInt(), stored.toInt());
            }
            // Earlier rounds leave their lines on folio 1, so this compares the total of the whole
            // growing folio and not just of the new line.
            EXPECT_EQ(content.Total({}, false, false), reloaded.Total({}, false, false));
        }
    }
}

TEST_F(FolioContent, RollBackCollectsOnlyLinesItMayRemove)
{
    PostEveryKind();
    // An unbilled payment with ledger ware 11, the one line that the ledger and voucher mode is
    // expected to find.
    const TPosted ledger = Posting(1, 1, 3, 11);
    TFolioTransactionFX content;
    Open(content, 1, {fctDeleted, fctMoved});
    // The day is read from a loaded row and not from the clock, so a run across midnight cannot
    // make the lines belong to another day than the test assumes.
    const QDate day = content.Client().FieldByName(QStringLiteral("Date")).toDateTime().date();
    // The order of collection is not part of the check. Both sides are sorted as text, so a number
    // with more digits may come before a smaller one, but in the same way on each side.
    const auto numbers = [](std::initializer_list<int> ALines) {
        QStringList out;
        for (int line : ALines)
            out << QString::number(line);
        out.sort();
        return out;
    };
    // Left out are the transfer, the billed line, the reduction, and the moved and deleted lines
    // with their mirrors, although the content loads them all. The line on the cancelled bill is
    // in, and the split is represented by its source line alone, not by its three parts.
    const QStringList every = numbers({sale.Line, payment.Line, discountLine, partial.Line, split.Line,
                                       onCancelled.Line, ledger.Line});
    const struct {
        const char* Why;
        TRollbackMode Mode;
        QDate Day;
        QStringList Expected;
    } cases[] = {
        {"every line it may remove, the split group's line once", rbmAll, day, every},
        {"today's lines", rbmAllToday, day, every},
        {"another day: nothing, and no split lines", rbmAllToday, day.addDays(-1), {}},
        {"ledger and voucher payments", rbmLedgerVoucher, day, numbers({ledger.Line})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        QStringList collected;
        // The day matters only in the modes that ask for it. With another day even the split line,
        // which is collected as a group, must stay out.
        content.CollectForRollback(collected, c.Mode, c.Day);
        collected.sort();
        EXPECT_EQ(collected, c.Expected);
    }
    // The transaction-list layout takes every candidate whatever its date.
    TTransactionFX list;
    list.SelectFolio(false);
    list.Properties().SetFolioNumber(1);
    list.Client().Open();
    QStringList collected;
    // The same mode and the wrong day gave an empty list in the content layout; here they give the
    // full one.
    list.CollectForRollback(collected, rbmAllToday, day.addDays(-1));
    collected.sort();
    EXPECT_EQ(collected, every);
}

TEST_F(FolioContent, RollBackNeverTakesTransfersReceivedDepositsOrGiftCertificates)
{
    // One ordinary sale is enough, because the loop rewrites the payment type of its loaded row
    // and collects again each time.
    sale = Posting(1, 2, 10);
    TFolioTransactionFX content;
    Open(content, 1, {});
    TBasicClient& rows = content.Client();
    ASSERT_EQ(rows.RecordCount(), 1);
    const struct {
        // Each type is tried on the same otherwise removable line, so the payment type alone
        // decides the result. A new type that must not be rolled back needs its own row here.
        int Type;
        bool Collected;
    } cases[] = {{ptNotDefined, true}, {ptLedger, true}, {ptCash, true}, {ptCreditor, true},
                 {ptTransfer, false}, {ptReceivedDeposit, false}, {ptGiftCertificateRedeem, false},
                 {ptGiftCertificateCancel, false}, {ptGiftCertificateIssue, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        rows.First();
        // The row has to be in edit state before a field can be set, and posted before the
        // collection reads it.
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("PaymentType"), c.Type);
        rows.Post();
        QStringList collected;
        // An invalid date is accepted in this mode, since it does not restrict by day.
        content.CollectForRollback(collected, rbmAll, QDate());
        EXPECT_EQ(collected, c.Collected ? QStringList{QString::number(sale.Line)} : QStringList{});
    }
}

TEST_F(FolioContent, LookUpsOnTheLoadedLines)
{
    sale = Posting(1, 2, 10);
    payment = Posting(1, 1, 15, 2);
    TTransactionFX plain;
    plain.SelectFolio(false);
    plain.Properties().SetFolioNumber(1);
    // Opens the query itself and not its client dataset, which is what the next two checks depend
    // on: Exists finds nothing there although a sale has been posted, while the look-up of the
    // group number still works.
    plain.Open();
    EXPECT_FALSE(plain.Exists(1)) << "rows outside a client dataset";
    EXPECT_EQ(plain.GetGTNByTransactionNumber(sale.Line), sale.GTN);

    TFolioTransactionFX content;
    Open(content, 1, {});
    EXPECT_TRUE(content.Exists(1));
    EXPECT_TRUE(content.Exists(2));
    EXPECT_FALSE(content.Exists(9));
    EXPECT_EQ(content.GetGTNByTransactionNumber(payment.Line), payment.GTN);
    // A transaction number that is not loaded gives 0 and no error.
    EXPECT_EQ(content.GetGTNByTransactionNumber(999999), 0);
    // The Folio getters below read the current row, so the payment has to be located first.
    ASSERT_TRUE(content.Client().Locate(QStringLiteral("TransactionNumber"), {payment.Line}));
    EXPECT_EQ(content.FolioPaymentType(), ptCash);
    EXPECT_EQ(content.FolioPieces(), 1);
    // The price comes back signed as on the folio, -15 for a payment of one piece at 15.
    EXPECT_EQ(content.FolioPrice(), TCurrency::FromInt(-15));
    EXPECT_EQ(content.FolioText(), QStringLiteral("Cash"));

    // Closing the main client has to close the info and split data with it, or they would go on
    // showing rows of a folio that is no longer open. For the split, having no client at all is
    // accepted too, so HasClient is asked before Client.
    content.Client().Close();
    EXPECT_FALSE(content.Split().HasClient() && content.Split().Client().Active()) << "companions close with it";
    EXPECT_FALSE(content.Info().Client().Active());
}

} // namespace

} // namespace vendrix
