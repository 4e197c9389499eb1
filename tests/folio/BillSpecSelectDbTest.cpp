// The bill itemisation selects on both engines, over postings written in the
// posting model's shape: a shown debtor line per posting and folio, its net on a
// result account (Balance 1) and its VAT on the VAT account (Balance 2).
//
// Folio 1: a beer (25 %) on the live bill 1 (and on the cancelled bill 2 before),
// a book (12 %) on the cancelled bill 2, a discount on a bill of ReceiptType 0, a
// package of three nights (product 7), a 0 % breakfast (product 8),
// a product posting with two net lines (product 9), and two incoming transfers:
// from folio 3 (its line on bill 3, which has a note) carrying three lines, and
// from folio 2 (no bill; the folio has a note). Folio 2: a beer on bill 1 too.

#include "BillSpecFixture.h"
#include "folio/store/TransactionFX.h"
#include "schema/defs/CashBoxDef.h"

#include <map>

namespace vendrix {

namespace {

const QDate kDay(2026, 5, 17);

class BillSpecSelect : public TBillSpecTest {
protected:
    void SetUp() override
    {
        TBillSpecTest::SetUp();
        db.CreateTable(OrvantaDef().CashBox());
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText)"
                " VALUES (2200, 3, 0, 0, 'A2200')");
        db.Exec("UPDATE Accounts SET Balance = CASE WHEN AccountType = 3 THEN 1 ELSE 2 END");
        for (const auto& [account, group] :
             std::initializer_list<std::pair<int, int>>{{2000, 1}, {4000, 1}, {2100, 2}, {2200, 3}})
            db.Exec(QStringLiteral("UPDATE Accounts SET FkAccountVatGroup = %1 WHERE AccountNumber = %2")
                        .arg(group)
                        .arg(account));
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text, ExternalCashBoxCode)"
                " VALUES (4, 7, 4, 'Rooms', '01001')");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (19, 4, 0, 2000, 'Room', 19, 0), (20, 1, 0, 2200, 'Breakfast', 20, 0)");
        db.Exec("UPDATE Ware SET Type = 4 WHERE WareNumber = 7");
        db.Exec("UPDATE Ware SET SortNumber = 10 WHERE WareNumber = 6");
        db.Exec("UPDATE Folios SET Note = 'Folio two' WHERE FolioNumber = 2");
        db.Exec("INSERT INTO CashBox (PK_CashBox, Name) VALUES (1, 'Front')");

        TXStateGuard work(QStringLiteral("BillSpecSelect.Seed"));
        TTransactionLineWriter writer(*work.State());
        std::vector<std::pair<int, int>> links; // transfer source line, destination line
        const auto sale = [&](int gtn, int folio, int ware, int netAccount, const char* gross, const char* net,
                              const char* vat, const char* rate, QDate day = kDay, int link = 0) {
            std::vector<TTransactionLine> lines = {Line(folio, 1000, true, gross, true, rate),
                                                   Line(folio, netAccount, false, net, false, rate)};
            if (vat)
                lines.push_back(Line(folio, 2600, false, vat, false, rate));
            return Write(writer, gtn, ware, day, link, lines);
        };
        beer = sale(10, 1, 1, 2000, "125", "100", "25", "25");
        book = sale(11, 1, 8, 2100, "112", "100", "12", "12");
        // The discount: the debtor credited, net and VAT debited.
        discount = Write(writer, 12, 6, kDay, 0,
                         {Line(1, 1000, false, "25", true, "25"), Line(1, 4000, true, "20", false, "25"),
                          Line(1, 2600, true, "5", false, "25")});
        for (int night = 0; night < 3; ++night) {
            const int shown = sale(20 + night, 1, 19, 2000, "250", "200", "50", "25", kDay.addDays(night), 7);
            if (night == 0)
                firstNight = shown;
        }
        sale(23, 1, 20, 2200, "30", "30", nullptr, "0", kDay, 8);
        Write(writer, 24, 19, kDay, 9,
              {Line(1, 1000, true, "115", true, "25"), Line(1, 2000, false, "60", false, "25"),
               Line(1, 2000, false, "40", false, "25"), Line(1, 2600, false, "15", false, "25")});
        otherFolioBeer = sale(40, 2, 1, 2000, "62.5", "50", "12.5", "25");
        // Transfers into folio 1; the first carries the lines it took along.
        const auto transfer = [&](int gtn, int from, const char* amount, std::vector<TTransactionLine> carried) {
            const int source = Write(
                writer, gtn, 7, kDay, 0,
                {TransferLine(from, 1000, false, amount, true), TransferLine(from, 5000, true, amount, false)});
            const int destination = Write(
                writer, gtn, 7, kDay, 0,
                {TransferLine(1, 1000, true, amount, true), TransferLine(1, 5000, false, amount, false)});
            if (!carried.empty())
                Write(writer, gtn, 1, kDay, 0, carried);
            links.emplace_back(source, destination);
            return source;
        };
        const int fromThree = transfer(30, 3, "300",
                                       {Line(1, 5000, true, "250", false, "25"),
                                        Line(1, 2000, false, "200", false, "25"),
                                        Line(1, 2600, false, "50", false, "25")});
        transfer(31, 2, "40", {});
        work.Commit();
        for (const auto& [source, destination] : links)
            db.Exec(
                QStringLiteral("INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2,"
                               " RelationType) VALUES (%1, %2, 1)")
                    .arg(source)
                    .arg(destination));
        // The package was posted on the first day for its three nights.
        db.Exec(QStringLiteral("UPDATE Transactions SET ProductNumber = 70, PackageNumber = 5,"
                               " DateStamp = '2026-05-17 10:00:00.000' WHERE ProductWareLinkNumber = 7"));

        Bill(1, 1, false, QString(), {beer, otherFolioBeer, firstNight});
        // The beer and the first night were on the cancelled bill 2 before bill 1;
        // the discount is on a bill of ReceiptType 0, which bills nothing.
        Bill(2, 1, true, QString(), {book, beer, firstNight});
        Bill(4, 0, false, QString(), {discount});
        Bill(3, 1, false, QStringLiteral("From room 12"), {fromThree});
        db.Exec(QStringLiteral("INSERT INTO TransactionsRelation (FK_TransactionNumber, FK_CashBox) VALUES (%1, 1)")
                    .arg(firstNight));
    }

    // Writes one posting's lines; gives the transaction number of the first.
    static int Write(TTransactionLineWriter& AWriter, int AGtn, int AWare, QDate ADay, int ALink,
                     const std::vector<TTransactionLine>& ALines)
    {
        TPostingValues posting;
        posting.GTN = AGtn;
        posting.Hotel = 1000;
        posting.Ware = AWare;
        posting.When = ADay.startOfDay().addSecs(10 * 3600);
        posting.ProductWareLink = ALink;
        posting.Note = QStringLiteral("N%1").arg(AGtn);
        return WriteLines(AWriter, posting, ALines);
    }

    void Bill(int AKey, int AReceiptType, bool ACancelled, const QString& ANote, const QList<int>& ALines)
    {
        db.Exec(QStringLiteral("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment,"
                               " FkStaff, ReceiptNumber, ReceiptType, CancelDate, Note) VALUES (%1, %2,"
                               " '2026-05-17 12:00:00.000', 1000, 1, 1, %2, %3, %4, %5)")
                    .arg(AKey)
                    .arg(100 + AKey)
                    .arg(AReceiptType)
                    .arg(ACancelled ? QStringLiteral("'2026-05-17 13:00:00.000'") : QStringLiteral("NULL"),
                         ANote.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + ANote + QLatin1Char('\'')));
        for (int line : ALines)
            db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (%1, %2)")
                        .arg(AKey)
                        .arg(line));
    }

    // The rows of the opened query, one line each: the named columns; money as
    // 4 decimals, days as yyyy-MM-dd.
    static QString Rows(TTransactionFX& AQuery, const QStringList& AColumns, const QStringList& AMoney = {})
    {
        AQuery.Open();
        QStringList out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            QStringList row;
            for (const QString& column : AColumns) {
                const QVariant v = AQuery.FieldByName(column);
                if (AMoney.contains(column))
                    row << (v.isNull() ? QStringLiteral("-") : TCurrency::VarToCurrencyDef(v, {}).ToString());
                else if (column == QLatin1String("DateStamp"))
                    row << v.toDate().toString(Qt::ISODate);
                else
                    row << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
            out << row.join(QLatin1Char(' '));
        }
        AQuery.Close();
        return out.join(QLatin1Char('\n'));
    }

    static void SetBill(TTransactionFX& AQuery, int AFolio, int ABill)
    {
        AQuery.Params().Set(QStringLiteral("FolioNumber"), AFolio);
        AQuery.Params().Set(QStringLiteral("PkInvoice"), ABill);
    }

    int beer = 0, book = 0, discount = 0, firstNight = 0, otherFolioBeer = 0;
};

} // namespace

TEST_F(BillSpecSelect, SimpleLinesFollowTheBillModes)
{
    struct Case {
        const char* Why;
        bool Receipt;
        int Folio, Bill;
        const char* Expected; // text, price, VAT, net
    };
    const std::vector<Case> cases = {
        {"-1: every line of the folio", false, 1, -1,
         "W1 125.0000 25.0000 100.0000\nW8 112.0000 12.0000 100.0000\nW6 -25.0000 -5.0000 -20.0000"},
        {"0: not on a live bill, a cancelled bill's lines again", false, 1, 0,
         "W8 112.0000 12.0000 100.0000\nW6 -25.0000 -5.0000 -20.0000"},
        {"a bill key: only that bill's lines of the folio", false, 1, 1, "W1 125.0000 25.0000 100.0000"},
        {"receipt mode: the whole bill over two folios", true, 99, 1,
         "W1 125.0000 25.0000 100.0000\nW1 62.5000 12.5000 50.0000"},
    };
    for (const Case& c : cases) {
        TTransactionFX query(TXState::GetDefaultState());
        query.Select4BillSpecSimple(c.Receipt);
        SetBill(query, c.Folio, c.Bill);
        EXPECT_EQ(Rows(query, {"TextOverwrite", "Price", "PriceVat", "PriceXVat"}, {"Price", "PriceVat", "PriceXVat"}),
                  QString::fromLatin1(c.Expected))
            << c.Why;
    }
}

TEST_F(BillSpecSelect, ProductRowsPerDayWithTheirOwnNetAndVat)
{
    TTransactionFX query(TXState::GetDefaultState());
    query.SelectForBillSpecProduct(false);
    SetBill(query, 1, -1);
    const QStringList money = {"Price", "PriceXVAT", "PriceVat", "VatValue"};
    // Three nights, one row each; the 0 % breakfast without a VAT line is listed;
    // two net lines of one posting are counted once each; a group without a cash
    // box code reports 04999.
    EXPECT_EQ(Rows(query,
                   {"RecNo", "DateStamp", "ProductWareLinkNumber", "Pieces", "Price", "PriceXVAT", "PriceVat",
                    "VatValue", "ExternalCashBoxCode", "ProductNumber", "PackageNumber", "LogicSortNumber"},
                   money),
              QStringLiteral("1 2026-05-17 7 1 250.0000 200.0000 50.0000 25.0000 01001 70 5 7\n"
                             "2 2026-05-18 7 1 250.0000 200.0000 50.0000 25.0000 01001 70 5 7\n"
                             "3 2026-05-19 7 1 250.0000 200.0000 50.0000 25.0000 01001 70 5 7\n"
                             "4 2026-05-17 8 1 30.0000 30.0000 0.0000 0.0000 04999 - - 0\n"
                             "5 2026-05-17 9 1 115.0000 100.0000 15.0000 25.0000 01001 - - 7"));

    // Billed: the first night is on the live bill 1; receipt mode finds it alone.
    query.SelectForBillSpecProduct(true);
    SetBill(query, 0, 1);
    EXPECT_EQ(Rows(query, {"DateStamp", "Price"}, {"Price"}), QStringLiteral("2026-05-17 250.0000"));
    SetBill(query, 1, 0);
    query.SelectForBillSpecProduct(false);
    EXPECT_EQ(Rows(query, {"DateStamp", "ProductWareLinkNumber"}),
              QStringLiteral("2026-05-18 7\n2026-05-19 7\n2026-05-17 8\n2026-05-17 9"));

    // The day of a cash box: billed product lines posted that day, with the cash
    // box, ware group and bill.
    TTransactionFX day(TXState::GetDefaultState());
    day.SelectForBillSpecProduct(false, kDay, 1000);
    EXPECT_EQ(Rows(day,
                   {"DateStamp", "Price", "PK_CashBox", "CashBoxName", "WareGroupNumber", "WareGroupName",
                    "FolioNumber", "BillNumber", "FkInvoice"},
                   {"Price"}),
              QStringLiteral("2026-05-17 250.0000 1 Front 4 Rooms 1 101 1"));
    day.SelectForBillSpecProduct(false, kDay, 2000);
    EXPECT_EQ(Rows(day, {"Price"}), QString());
    day.SelectForBillSpecProduct(false, kDay.addDays(1), -1);
    EXPECT_EQ(Rows(day, {"Price"}), QString());
}

TEST_F(BillSpecSelect, TransferLinesAreFollowedByTheLinesBehindThem)
{
    TTransactionFX query(TXState::GetDefaultState());
    query.SelectForBillSpecTranfer(false);
    SetBill(query, 1, -1);
    // GTN, shown, ware, price (credit positive), note, ware type account balance.
    EXPECT_EQ(Rows(query, {"GTN", "ShowOnBillFlag", "WareNumber", "Price", "Note", "Balance"}, {"Price"}),
              QStringLiteral("30 1 7 -300.0000 From room 12 2\n"
                             "30 0 1 -250.0000 N30 2\n"
                             "30 0 1 200.0000 N30 1\n"
                             "30 0 1 50.0000 N30 2\n"
                             "31 1 7 -40.0000 Folio two 2"));
    // Folio 3's own transfer line goes out; nothing of it lands in folio 3.
    SetBill(query, 3, -1);
    EXPECT_EQ(Rows(query, {"GTN", "ShowOnBillFlag", "Price"}, {"Price"}), QStringLiteral("30 1 300.0000"));
}

// The bill's tax specification, on the itemisation's fixture.
class TaxSpecification : public BillSpecSelect {};

TEST_F(TaxSpecification, TheSummaryEqualsTheLedgerPerRateAndGroup)
{
    struct Case {
        const char* Why;
        int Folio, Bill;
        QList<int> Postings; // the GTNs whose counter-lines the summary must equal
    };
    const std::vector<Case> cases = {
        {"every line of folio 1", 1, -1, {10, 11, 12, 20, 21, 22, 23, 24}},
        {"folio 1 not on a live bill", 1, 0, {11, 12, 21, 22, 23, 24}},
        {"bill 1 over two folios", 0, 1, {10, 40, 20}},
    };
    for (const Case& c : cases) {
        QStringList gtns;
        for (int gtn : c.Postings)
            gtns << QString::number(gtn);
        // The ledger: per rate, group of the posting's net line, and kind.
        std::map<QString, TCurrency> ledger;
        QSqlQuery lines = db.Exec(
            QStringLiteral(
                "SELECT T.VATValue, A.Balance, T.Debit, T.PriceOverwrite, T.GlobalTransactionNumber, T.FolioNumber,"
                " A.FkAccountVatGroup FROM Transactions T INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                " WHERE A.AccountType IN (2, 3) AND T.GlobalTransactionNumber IN (%1) AND (T.FolioNumber = %2 OR %2 = "
                "0)")
                .arg(gtns.join(QLatin1Char(',')))
                .arg(c.Folio));
        std::map<int, int> groupOf = {{10, 1}, {11, 2}, {12, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 3}, {24, 1}, {40, 1}};
        while (lines.next()) {
            const QString key = QStringLiteral("%1 %2 %3")
                                    .arg(TCurrency::VarToCurrencyDef(lines.value(0), {}).ToString())
                                    .arg(groupOf[lines.value(4).toInt()])
                                    .arg(lines.value(1).toInt() == 2 ? 1 : 0);
            const TCurrency amount = TCurrency::VarToCurrencyDef(lines.value(3), {});
            ledger[key] += lines.value(2).toInt() ? -amount : amount;
        }
        std::map<QString, TCurrency> summary;
        std::map<QString, TCurrency> gross;
        TTransactionFX query(TXState::GetDefaultState());
        query.SelectTax(c.Folio, 0, c.Bill);
        query.Open();
        for (query.First(); !query.Eof(); query.Next()) {
            const QString rate = TCurrency::VarToCurrencyDef(query.FieldByName(QStringLiteral("TaxPercent")), {})
                                     .ToString();
            const QString group = query.FieldByName(QStringLiteral("FkAccountTaxGroup")).toString();
            summary[QStringLiteral("%1 %2 %3").arg(rate, group, query.FieldByName(QStringLiteral("Tax")).toString())] =
                TCurrency::VarToCurrencyDef(query.FieldByName(QStringLiteral("Amount")), {});
            gross[rate + QLatin1Char(' ') + group] = TCurrency::VarToCurrencyDef(
                query.FieldByName(QStringLiteral("AmountRaw")), {});
        }
        EXPECT_EQ(summary, ledger) << c.Why;
        for (const auto& [key, amount] : gross) {
            const TCurrency net = ledger[key + QStringLiteral(" 0")];
            const TCurrency vat = ledger.count(key + QStringLiteral(" 1")) ? ledger[key + QStringLiteral(" 1")]
                                                                           : TCurrency();
            EXPECT_EQ(amount, net + vat) << c.Why << " gross of " << key.toStdString();
        }
    }
    // PostgreSQL keeps the summary as the function GetTaxSpecReceipt too, for
    // other readers of the database: made again by the later migration of an
    // older database, it answers what SelectTax answers.
    if (TTestDatabase::UsePostgres()) {
        {
            TXStateGuard work(QStringLiteral("BillSpecTest.TaxSummaryByKey"));
            int found = 0;
            for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
                if (migration.Name == QLatin1String(kTaxSummaryByKeyMigration) && ++found)
                    migration.Run(*work.State(), {});
            ASSERT_EQ(found, 1);
            work.Commit();
        }
        for (const Case& c : cases) {
            TTransactionFX query(TXState::GetDefaultState());
            query.SelectTax(c.Folio, 0, c.Bill);
            QStringList program = Rows(query, {"Tax", "TaxPercent", "FkAccountTaxGroup", "Amount", "AmountRaw"},
                                       {"TaxPercent", "Amount", "AmountRaw"})
                                      .split(QLatin1Char('\n'));
            program.sort();
            QSqlQuery function = db.Exec(QStringLiteral("SELECT Tax, TaxPercent, FkAccountTaxGroup, Amount, AmountRaw"
                                                        " FROM GetTaxSpecReceipt(%1, %2)")
                                             .arg(c.Folio)
                                             .arg(c.Bill));
            QStringList rows;
            while (function.next())
                rows << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(function.value(0).toString(),
                                 TCurrency::VarToCurrencyDef(function.value(1), {}).ToString(),
                                 function.value(2).isNull() ? QStringLiteral("-") : function.value(2).toString(),
                                 TCurrency::VarToCurrencyDef(function.value(3), {}).ToString(),
                                 TCurrency::VarToCurrencyDef(function.value(4), {}).ToString());
            rows.sort();
            EXPECT_EQ(rows, program) << c.Why;
        }
    }
    // The 25 % net of bill 1: beer 100 + 50 and the first night 200.
    TTransactionFX query(TXState::GetDefaultState());
    query.SelectTax(0, 0, 1);
    EXPECT_EQ(Rows(query, {"Tax", "TaxPercent", "FkAccountTaxGroup", "Amount", "AmountRaw"},
                   {"TaxPercent", "Amount", "AmountRaw"}),
              QStringLiteral("0 25.0000 1 350.0000 437.5000\n1 25.0000 1 87.5000 437.5000"));
}

TEST_F(BillSpecSelect, DiscountPerVatRate)
{
    TTransactionFX query(TXState::GetDefaultState());
    query.SelectDiscountVat();
    query.Properties().SetFolioNumber(1);
    EXPECT_EQ(Rows(query, {"Price", "VatValue", "AccountNumber"}, {"Price", "VatValue"}),
              QStringLiteral("-20.0000 25.0000 4000"));
}

} // namespace vendrix
