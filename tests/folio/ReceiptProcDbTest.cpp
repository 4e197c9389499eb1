// The bill print content (the procedure GetTransactions) and the product
// discounts of a bill's VAT summary on both engines, over postings made by
// Postering.

#include "BillSpecFixture.h"
#include "folio/store/TransactionFX.h"

namespace vendrix {

namespace {

// Posts through Postering, puts lines on a bill by direct inserts, and reads them back through
// GetTransactions as short texts, so that a test can compare a whole bill at once.
class ReceiptProc : public TBillSpecTest {
protected:
    // Folio 1 sold and paid: 2 beers at 12.50 (25 % VAT), a book (no VAT), paid
    // 137 in cash; all of it on bill 1 (receipt 55).
    void SoldAndPaid()
    {
        Post({"FolioNumber=1", "WareNumber=1", "Pieces=2", "Price=12.50", "GlobalTransactionNumber=100"});
        Post({"FolioNumber=1", "WareNumber=8", "Pieces=1", "Price=112", "GlobalTransactionNumber=101"});
        Post({"FolioNumber=1", "WareNumber=2", "Payment=3", "Pieces=1", "Price=137", "GlobalTransactionNumber=102"});
        db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
                " ReceiptNumber, ReceiptType) VALUES (1, 55, '2026-05-17 12:00:00.000', 1000, 1, 1, 55, 1)");
        // Just the shown lines go on the bill, one for each posting; the hidden net and VAT lines
        // are not linked.
        db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT 1, TransactionNumber"
                " FROM Transactions WHERE FolioNumber = 1 AND ShowOnBillFlag = 1");
    }

    // Rows is the text to compare. Set holds the row set itself for columns that are not in the
    // text, and stays null when the procedure gives no rows.
    struct TContent {
        TCurrency Saldo;
        QStringList Rows;
        std::shared_ptr<TRowSet> Set;
    };

    // GetTransactions; each row as "ware text total vat net".
    static TContent Content(int AFolio, const QVariant& ABill, int ABillType = 0, int ALocale = 0)
    {
        TExtStoredProc proc(QStringLiteral("GetTransactions"), TXState::GetDefaultState());
        proc.ParamByName(QStringLiteral("FolioNumber")).Value = AFolio;
        proc.ParamByName(QStringLiteral("PkInvoice")).Value = ABill;
        proc.ParamByName(QStringLiteral("BillTypeNumber")).Value = ABillType;
        proc.ParamByName(QStringLiteral("LocaleId")).Value = ALocale;
        proc.ExecProc();
        TContent content;
        // Read before the check for rows, because the balance is returned even when there are
        // none.
        content.Saldo = proc.GetParamAsCurrency(QStringLiteral("Saldo"));
        content.Set = proc.ResultRows();
        if (!content.Set)
            return content;
        TRowSet& rows = *content.Set;
        const auto money = [&](const char* AName) {
            return TCurrency::VarToCurrencyDef(rows.FieldByName(QLatin1String(AName)), {}).ToString();
        };
        // Leaves the cursor behind the last row, so a caller that reads from Set has to call
        // First() or Last() before it does.
        for (rows.First(); !rows.Eof(); rows.Next())
            content.Rows << QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(rows.FieldByName(QStringLiteral("WareNumber")).toInt())
                                .arg(rows.FieldByName(QStringLiteral("BillText")).toString(), money("TotalPrice"),
                                     money("Vat"), money("PriceExclVat"));
        return content;
    }
};

} // namespace

// Checks the text of the three lines, then the columns that the text leaves out, and last how the
// bill looks from the side of its folio.
TEST_F(ReceiptProc, SoldAndPaidBillGivesItsShownLinesAndBalancesToZero)
{
    SoldAndPaid();
    const TContent content = Content(0, 1);
    // 2 x 12.50 = 25 holds 5 of VAT at 25 %. The book has no VAT, and the payment is negative, so
    // the totals add up to the balance of 0.
    EXPECT_EQ(content.Rows.join(QLatin1Char('\n')), QStringLiteral("1 Beer 25.0000 5.0000 20.0000\n"
                                                                   "8 Book 112.0000 0.0000 112.0000\n"
                                                                   "2 Cash -137.0000 0.0000 -137.0000"));
    EXPECT_EQ(content.Saldo, TCurrency());
    TRowSet& rows = *content.Set;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const auto money = [&](const char* AName) { return TCurrency::VarToCurrencyDef(rows.FieldByName(QLatin1String(AName)), {}); };
        // Compared as currency values: the two parts must give the total exactly, with no rounding
        // difference.
        EXPECT_EQ(money("Vat") + money("PriceExclVat"), money("TotalPrice"));
        EXPECT_EQ(rows.FieldByName(QStringLiteral("ReceiptNumber")).toInt(), 55);
        EXPECT_EQ(rows.FieldByName(QStringLiteral("ReceiptType")).toInt(), 1);
    }
    // Back to the beer, the first row, after the loop has run to the end.
    rows.First();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Payment")).toInt(), 0);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Pieces")).toInt(), 2);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("Price")), {}).ToString(), QStringLiteral("12.5000"));
    EXPECT_EQ(TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("VatPercent")), {}).ToString(), QStringLiteral("25.0000"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("DateStamp")).toDateTime().date(), QDate(2026, 5, 17));
    // The cash payment, which carries its payment kind; the beer above has 0.
    rows.Last();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("Payment")).toInt(), 3);

    // The billed folio: nothing left to bill, every line in the statement.
    EXPECT_TRUE(Content(1, 0).Rows.isEmpty());
    // The same folio with -1 lists the billed lines again.
    EXPECT_EQ(Content(1, -1).Rows.size(), 3);
}

// Compares the balance of GetTransactions with the database function GetFolioBalance, over a sale,
// a payment, a transfer and a payment in euro.
TEST_F(ReceiptProc, UnbilledFolioBalanceEqualsTheFolioBalance)
{
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=3", "Price=10", "GlobalTransactionNumber=200"});
    Post({"FolioNumber=2", "WareNumber=2", "Payment=3", "Pieces=1", "Price=4.25", "GlobalTransactionNumber=201"});
    Post({"FolioNumber=2", "WareNumber=7", "Payment=5", "Pieces=1", "Price=5", "TransferToFolioNumber=3",
          "GlobalTransactionNumber=202"});
    // A payment in euro carries its rate and its currency's code.
    Post({"FolioNumber=2", "WareNumber=9", "Payment=6", "Pieces=1", "Price=2", "GlobalTransactionNumber=203"});
    QSqlQuery balance = db.Exec(QStringLiteral("SELECT GetFolioBalance(2)"));
    ASSERT_TRUE(balance.next());
    // The default of -1 keeps a NULL balance from passing as zero: the next line would fail on it.
    const TCurrency expected = TCurrency::VarToCurrencyDef(balance.value(0), TCurrency::FromInt(-1));
    // 30 - 4.25 - 5 - 2 = 18.75.
    EXPECT_EQ(expected.ToString(), QStringLiteral("18.7500"));
    // Nothing in this folio has been billed, so all lines, the unbilled lines and a NULL bill have
    // to agree.
    for (const QVariant& bill : {QVariant(-1), QVariant(0), QVariant()})
        EXPECT_EQ(Content(2, bill).Saldo, expected) << bill.toString().toStdString();
    const TContent content = Content(2, 0);
    EXPECT_EQ(content.Rows.join(QLatin1Char('\n')), QStringLiteral("1 Beer 30.0000 6.0000 24.0000\n"
                                                                   "2 Cash -4.2500 0.0000 -4.2500\n"
                                                                   "7 Transfer -5.0000 0.0000 -5.0000\n"
                                                                   "9 Euro -2.0000 0.0000 -2.0000"));
    TRowSet& rows = *content.Set;
    // The euro payment was posted last and is the last row.
    rows.Last();
    // 745.5 is exact in binary, so the doubles can be compared for equality.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("ExchangeRate")).toDouble(), 745.5);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("CurrencyCode")).toString(), QStringLiteral("EUR"));
    rows.First();
    // A sale in the house currency has a NULL rate and not a rate of 0 or 1; the receipt number is
    // NULL because the line is on no bill.
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("ExchangeRate")).isNull());
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("ReceiptNumber")).isNull());
    // Only the balance when no rows are asked for.
    TExtStoredProc proc(QStringLiteral("GetTransactions"), TXState::GetDefaultState());
    // Called directly, because Content does not set GetDataset.
    proc.ParamByName(QStringLiteral("FolioNumber")).Value = 2;
    proc.ParamByName(QStringLiteral("PkInvoice")).Value = 0;
    proc.ParamByName(QStringLiteral("GetDataset")).Value = false;
    proc.ExecProc();
    // No row set at all, which is not the same as an empty one, while the balance is still
    // returned.
    EXPECT_FALSE(proc.ResultRows());
    EXPECT_EQ(proc.GetParamAsCurrency(QStringLiteral("Saldo")), expected);
}

// Uses one bill under three pairs of bill type and locale, to show that the order comes from the
// bill type and the text from the locale.
TEST_F(ReceiptProc, LinesFollowTheBillTypeSortAndTheLocaleText)
{
    SoldAndPaid();
    // Bill type 3: payments (group 2) first, then sales (group 1) with the book
    // before the beer; bill type 4 sorts nothing.
    db.Exec("INSERT INTO WareGroupBillSortTypesXTab (BillTypeNumber, SortTypeNumber, WaregroupNumber, OrderNumber)"
            " VALUES (3, 1, 2, 1), (3, 1, 1, 2)");
    // The book has a row for each of two sort types. With the order 5 of the second it would come
    // after the beer, which has 2, so the expected order depends on the first.
    db.Exec("INSERT INTO WareBillSortTypesXTab (BillTypeNumber, SortTypeNumber, WareNumber, OrderNumber)"
            " VALUES (3, 1, 8, 1), (3, 2, 8, 5), (3, 1, 1, 2)");
    // The row of type 2 has the number of the cash ware, yet the line still reads Cash: the text
    // of a line is looked up under type 1.
    db.Exec("INSERT INTO Translation (Type, ObjectNumber, CountryNumber, Name) VALUES (1, 1, 7, 'Øl'), (1, 8, 7, ''),"
            " (2, 2, 7, 'Kontant')");
    struct Case {
        int BillType, Locale;
        const char* Expected;
    };
    // Bill type 4 has no sort rows and keeps the order of posting. Locale 8 has no translations,
    // so the beer goes by its own name again.
    for (const Case& c : std::vector<Case>{{3, 7, "2 Cash, 8 Book, 1 Øl"}, {4, 7, "1 Øl, 8 Book, 2 Cash"},
                                           {3, 8, "2 Cash, 8 Book, 1 Beer"}}) {
        QStringList order;
        // Keeps the first two words of a row, the ware number and the text. This works because the
        // names here are single words.
        for (const QString& row : Content(0, 1, c.BillType, c.Locale).Rows)
            order << row.section(QLatin1Char(' '), 0, 1);
        EXPECT_EQ(order.join(QStringLiteral(", ")), QString::fromUtf8(c.Expected)) << c.BillType << " " << c.Locale;
    }
}

// Builds a VAT summary by hand and lets GetProductDiscount correct it from the postings of folio
// 1: a product sale of 200 and a discount of 41.66663.
TEST_F(ReceiptProc, ProductDiscountsLeaveTheVatSummary)
{
    // Ware 22 of a group of kind 2 sells on account 4000, the discount's account.
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (6, 2, 6, 'Products')");
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement) VALUES (22, 6, 0, 4000, 'Spa', 22, 0)");
    db.Exec("UPDATE Ware SET SortNumber = 10 WHERE WareNumber = 6");
    Post({"FolioNumber=1", "WareNumber=22", "Pieces=1", "Price=200", "GlobalTransactionNumber=300"});
    Post({"FolioNumber=1", "WareNumber=6", "Pieces=1", "Price=41.66663", "GlobalTransactionNumber=301"});
    // Bill 2 gets no lines, so a summary for it must find no discount.
    db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
            " ReceiptNumber, ReceiptType) VALUES (2, 56, '2026-05-17 12:00:00.000', 1000, 1, 1, 56, 1)");

    // Gives a new summary for each case, because the correction is made in place. The three rows
    // have equal amounts, 40 + 160 = 200, and differ by split and rate, so a change to the wrong
    // row is visible.
    const auto summary = [] {
        TRowSet vat;
        TFieldDef split{QStringLiteral("Split"), ftInteger};
        vat.SetFields({split, TFieldDef{QStringLiteral("VatValue"), ftBCD}, TFieldDef{QStringLiteral("VatResult"), ftBCD},
                       TFieldDef{QStringLiteral("PriceExclVat"), ftBCD}, TFieldDef{QStringLiteral("ResultPrice"), ftBCD}});
        for (const auto& [s, rate] : std::initializer_list<std::pair<int, const char*>>{{0, "25"}, {1, "12"}, {1, "25"}}) {
            vat.Append();
            vat.SetFieldByName(QStringLiteral("Split"), s);
            // value() requires that the text of the rate can be read as a currency amount; the
            // rates above can.
            vat.SetFieldByName(QStringLiteral("VatValue"), QVariant::fromValue(TCurrency::FromString(QLatin1String(rate)).value()));
            vat.SetFieldByName(QStringLiteral("VatResult"), QVariant::fromValue(TCurrency::FromInt(40)));
            vat.SetFieldByName(QStringLiteral("PriceExclVat"), QVariant::fromValue(TCurrency::FromInt(160)));
            vat.SetFieldByName(QStringLiteral("ResultPrice"), QVariant::fromValue(TCurrency::FromInt(200)));
            vat.Post();
        }
        return vat;
    };
    // Writes VAT, net and total of each row in the order in which summary appended them.
    const auto dump = [](TRowSet& vat) {
        QStringList out;
        for (vat.First(); !vat.Eof(); vat.Next())
            out << QStringLiteral("%1 %2 %3")
                       .arg(TCurrency::VarToCurrencyDef(vat.FieldByName(QStringLiteral("VatResult")), {}).ToString(),
                            TCurrency::VarToCurrencyDef(vat.FieldByName(QStringLiteral("PriceExclVat")), {}).ToString(),
                            TCurrency::VarToCurrencyDef(vat.FieldByName(QStringLiteral("ResultPrice")), {}).ToString());
        return out.join(QStringLiteral(", "));
    };
    // Folio and Bill go to GetProductDiscount as they are; Expected is the text of dump after the
    // call.
    struct Case {
        const char* Why;
        int Folio, Bill;
        const char* Expected;
    };
    // The discount of 41.66663 at 25 %: its net -33.3333 (debit) and its VAT
    // -8.333325, rounded once to -8.3333; only the split row of its rate changes.
    const std::vector<Case> cases = {
        {"the folio's discount", 1, -1,
         "40.0000 160.0000 200.0000, 40.0000 160.0000 200.0000, 48.3333 193.3333 241.6666"},
        {"a bill without the discount", 1, 2, "40.0000 160.0000 200.0000, 40.0000 160.0000 200.0000, 40.0000 160.0000 200.0000"},
        {"no folio", 0, -1, "40.0000 160.0000 200.0000, 40.0000 160.0000 200.0000, 40.0000 160.0000 200.0000"},
    };
    for (const Case& c : cases) {
        TRowSet vat = summary();
        TTransactionFX::GetProductDiscount(vat, c.Folio, c.Bill);
        // In the first case only the third row, split 1 at 25 %, changes. Taking off the negative
        // discount raises it: 40 + 8.3333 = 48.3333, 160 + 33.3333 = 193.3333, and 200 + 41.6666 =
        // 241.6666, which is again the sum of the other two. The row at 12 % and the one with
        // split 0 stay as they were.
        EXPECT_EQ(dump(vat), QString::fromLatin1(c.Expected)) << c.Why;
    }
}

} // namespace vendrix
