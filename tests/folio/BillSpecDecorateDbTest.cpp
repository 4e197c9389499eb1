// The bill itemisation decorators and the receipt itemisation on both
// engines, over postings in the posting model's shape written line by line.
//
// Folio 1 holds: a beer (25 %) and a book (12 %) sold (simple lines); a package
// (product 70, package 5, ware link 7) of 1000 with two included lines behind
// it, a breakfast with the package number (112, 12 %) and a dinner without one
// (88, 0 %); a product line of 500 without included lines (product 71, link 8);
// a room line without a product (link 9); a transfer of 300 from folio 3 (its
// folio note "From room 12") with the lines it carried: beer 200 + 50 VAT, book
// 50 + 6 VAT; and a transfer of 40 from folio 2 that carried nothing.

#include "BillSpecFixture.h"
#include "folio/store/ReceiptContentSP.h"
#include "folio/store/TransactionFX.h"
#include "support/GoldenFile.h"

#include <functional>

namespace vendrix {

namespace {

const QDate kDay(2026, 5, 17);

class BillSpecDecorate : public TBillSpecTest {
protected:
    void SetUp() override
    {
        TBillSpecTest::SetUp();
        // A second debtor account (type 6) carries the included lines of a package.
        db.Exec(
            "INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText, Balance)"
            " VALUES (1100, 6, 0, 0, 'A1100', 2)");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 7, 4, 'Rooms'),"
                " (5, 1, 5, 'Meals')");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement) VALUES (19, 4, 0, 2000, 'Room', 19, 0), (20, 1, 0, 2100, 'Breakfast', 20, 0),"
                " (21, 5, 0, 2000, 'Dinner', 21, 0)");
        db.Exec("UPDATE Ware SET Type = 4 WHERE WareNumber = 7");
        db.Exec("UPDATE Folios SET Note = 'From room 12' WHERE FolioNumber = 3");

        TXStateGuard work(QStringLiteral("BillSpecDecorate.Seed"));
        TTransactionLineWriter writer(*work.State());
        const auto write = [&](int gtn, int ware, int link, int product, int package,
                               std::vector<TTransactionLine> lines) {
            TPostingValues posting;
            posting.GTN = gtn;
            posting.Hotel = 1000;
            posting.Ware = ware;
            posting.When = kDay.startOfDay().addSecs(10 * 3600);
            posting.ProductWareLink = link;
            posting.Product = product;
            posting.Package = package;
            return WriteLines(writer, posting, lines);
        };
        write(10, 1, 0, 0, 0,
              {Line(1, 1000, true, "125", true, "25"), Line(1, 2000, false, "100", false, "25"),
               Line(1, 2600, false, "25", false, "25")});
        write(11, 8, 0, 0, 0,
              {Line(1, 1000, true, "112", true, "12"), Line(1, 2100, false, "100", false, "12"),
               Line(1, 2600, false, "12", false, "12")});
        write(20, 19, 7, 70, 5,
              {Line(1, 1000, true, "1000", true, "25"), Line(1, 2000, false, "800", false, "25"),
               Line(1, 2600, false, "200", false, "25")});
        write(21, 20, 7, 70, 5,
              {Line(1, 1100, true, "112", false, "12"), Line(1, 2100, false, "100", false, "12"),
               Line(1, 2600, false, "12", false, "12")});
        write(22, 21, 7, 70, 0, {Line(1, 1100, true, "88", false, "0"), Line(1, 2000, false, "88", false, "0")});
        write(23, 19, 8, 71, 6,
              {Line(1, 1000, true, "500", true, "25"), Line(1, 2000, false, "400", false, "25"),
               Line(1, 2600, false, "100", false, "25")});
        write(24, 19, 9, 0, 0,
              {Line(1, 1000, true, "250", true, "25"), Line(1, 2000, false, "200", false, "25"),
               Line(1, 2600, false, "50", false, "25")});
        const int source = write(
            30, 7, 0, 0, 0, {TransferLine(3, 1000, false, "300", true), TransferLine(3, 5000, true, "300", false)});
        const int destination = write(
            30, 7, 0, 0, 0, {TransferLine(1, 1000, true, "300", true), TransferLine(1, 5000, false, "300", false)});
        write(30, 1, 0, 0, 0, {Line(1, 2000, false, "200", false, "25"), Line(1, 2600, false, "50", false, "25")});
        write(30, 8, 0, 0, 0, {Line(1, 2100, false, "50", false, "12"), Line(1, 2600, false, "6", false, "12")});
        write(31, 7, 0, 0, 0, {TransferLine(2, 1000, false, "40", true), TransferLine(2, 5000, true, "40", false)});
        write(31, 7, 0, 0, 0, {TransferLine(1, 1000, true, "40", true), TransferLine(1, 5000, false, "40", false)});
        work.Commit();
        db.Exec(QStringLiteral("INSERT INTO TransactionTransactionXtab (FK_TransactionNumber1, FK_TransactionNumber2,"
                               " RelationType) VALUES (%1, %2, 1)")
                    .arg(source)
                    .arg(destination));
        // Bill 1 holds the beer and the transfer of 40.
        db.Exec("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff,"
                " ReceiptNumber, ReceiptType) VALUES (1, 101, '2026-05-17 12:00:00.000', 1000, 1, 1, 101, 1)");
        db.Exec(
            "INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) SELECT 1, TransactionNumber"
            " FROM Transactions WHERE FolioNumber = 1 AND ShowOnBillFlag = 1 AND GlobalTransactionNumber IN (10, 31)");
    }

public:
    // The rows of a bill itemisation dataset, one line each, in invariant
    // forms (days yyyy-MM-dd, money with four decimals, "-" for NULL).
    static QString Dump(TRowSet& ARows, const QStringList& AColumns = {})
    {
        const QStringList columns = AColumns.isEmpty() ? ARows.FieldNames() : AColumns;
        QStringList out{columns.join(QLatin1Char(' '))};
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            QStringList row;
            for (const QString& column : columns) {
                const QVariant v = ARows.FieldByName(column);
                const TFieldDef& def = ARows.FieldDefs(ARows.FieldIndex(column));
                if (v.isNull())
                    row << QStringLiteral("-");
                else if (def.DataType == ftBCD)
                    row << TCurrency::VarToCurrencyDef(v, {}).ToString();
                else if (def.DataType == ftDate)
                    row << v.toDate().toString(Qt::ISODate);
                else
                    row << v.toString();
            }
            out << row.join(QLatin1Char(' '));
        }
        return out.join(QLatin1Char('\n'));
    }
};

TRowSet Spec()
{
    TRowSet spec;
    TTransactionFX::CreateBillSpec(spec);
    return spec;
}

const QStringList kShort = {"Content", "Text", "Price", "PriceVat", "PriceXVat", "VatPercent", "ProductNumber"};

} // namespace

TEST_F(BillSpecDecorate, TheLayoutHasItsThirteenColumns)
{
    TRowSet spec = Spec();
    EXPECT_EQ(
        spec.FieldNames().join(QLatin1Char(',')),
        QStringLiteral("Date,Grp,No,Pcs,Price,Text,Note,PriceVat,PriceXVat,VatPercent,Content,ProductNumber,GTN"));
    for (const char* money : {"Price", "PriceVat", "PriceXVat", "VatPercent"})
        EXPECT_EQ(spec.FieldDefs(spec.FieldIndex(QLatin1String(money))).DataType, ftBCD) << money;
}

TEST_F(BillSpecDecorate, PackagesAreSplitIntoLodgingAndIncludedLines)
{
    TRowSet spec = Spec();
    TTransactionFX::GetProductSpec(spec, 1, -1);
    // The package line first (its product cleared, the VAT of all its parts),
    // then the lodging part and the included lines; a product line without
    // included lines keeps its price; a room line without a product is product -1.
    EXPECT_EQ(Dump(spec, kShort), QStringLiteral("Content Text Price PriceVat PriceXVat VatPercent ProductNumber\n"
                                                 "3 W19 1000.0000 212.0000 788.0000 25.0000 0\n"
                                                 "2 W19 800.0000 200.0000 600.0000 25.0000 70\n"
                                                 "2 W21 88.0000 0.0000 88.0000 0.0000 70\n"
                                                 "1 W20 112.0000 12.0000 100.0000 12.0000 70\n"
                                                 "4 W19 500.0000 100.0000 400.0000 25.0000 71\n"
                                                 "4 W19 250.0000 50.0000 200.0000 25.0000 -1"));
}

TEST_F(BillSpecDecorate, TransfersAreSpecifiedByTheWaresBehindThem)
{
    struct Case {
        const char* Why;
        bool Annex, ContentOnly;
        const char* Expected; // content, GTN, price, VAT, net, rate, note
    };
    const std::vector<Case> cases = {
        {"two wares of 25 % and 12 %: the transfer's rate is 0, each ware keeps its own", true, false,
         "Content GTN Price PriceVat PriceXVat VatPercent Note\n"
         "3 0 306.0000 56.0000 250.0000 0.0000 From room 12\n"
         "1 30 250.0000 50.0000 200.0000 25.0000 From room 12\n"
         "1 30 56.0000 6.0000 50.0000 12.0000 From room 12\n"
         "3 0 40.0000 - - - -"},
        {"without annex information no notes", false, false,
         "Content GTN Price PriceVat PriceXVat VatPercent Note\n"
         "3 0 306.0000 56.0000 250.0000 0.0000 -\n"
         "1 30 250.0000 50.0000 200.0000 25.0000 -\n"
         "1 30 56.0000 6.0000 50.0000 12.0000 -\n"
         "3 0 40.0000 - - - -"},
        {"content only: the ware rows", false, true,
         "Content GTN Price PriceVat PriceXVat VatPercent Note\n"
         "1 30 250.0000 50.0000 200.0000 25.0000 -\n"
         "1 30 56.0000 6.0000 50.0000 12.0000 -"},
    };
    for (const Case& c : cases) {
        TRowSet spec = Spec();
        TTransactionFX::GetTransferSpec(spec, 1, -1, c.Annex, c.ContentOnly);
        EXPECT_EQ(Dump(spec, {"Content", "GTN", "Price", "PriceVat", "PriceXVat", "VatPercent", "Note"}),
                  QString::fromLatin1(c.Expected))
            << c.Why;
    }
}

TEST_F(BillSpecDecorate, FolioAndBillFormsAreKeptApart)
{
    struct Case {
        const char* Why;
        int Folio, Bill;
        const char* Texts;
    };
    // The bill's form is asked for first: the folio's later calls must not run it.
    const std::vector<Case> cases = {
        {"the bill alone", 0, 1, "W1"},
        {"the folio's lines of bill 1", 1, 1, "W1"},
        {"every line of the folio", 1, -1, "W1 W8"},
        {"the folio's lines on no live bill", 1, 0, "W8"},
        {"neither folio nor bill: nothing", 0, 0, ""},
        {"neither folio nor bill: nothing", -1, -1, ""},
    };
    for (const Case& c : cases) {
        TRowSet spec = Spec();
        TTransactionFX::GetSimpleSpec(spec, c.Folio, c.Bill);
        QStringList texts;
        for (spec.First(); !spec.Eof(); spec.Next())
            texts << spec.FieldByName(QStringLiteral("Text")).toString();
        EXPECT_EQ(texts.join(QLatin1Char(' ')), QString::fromLatin1(c.Texts)) << c.Why;
    }
}

TEST_F(BillSpecDecorate, DumpsEqualTheGoldenFilesUnderACommaLocale)
{
    const TForeignLocale comma("nb_NO.UTF-8");
    if (!comma.Available())
        GTEST_SKIP() << "the locale nb_NO.UTF-8 is missing (scripts/setup.sh generates it)";
    const TGoldenCase golden(QStringLiteral("folio"), QString());
    const struct {
        const char* Case;
        std::function<void(TRowSet&)> Fill;
    } cases[] = {
        {"simple", [](TRowSet& spec) { TTransactionFX::GetSimpleSpec(spec, 1, -1); }},
        {"product", [](TRowSet& spec) { TTransactionFX::GetProductSpec(spec, 1, -1); }},
        {"transfer", [](TRowSet& spec) { TTransactionFX::GetTransferSpec(spec, 1, -1, true, false); }},
    };
    for (const auto& c : cases) {
        TRowSet spec = Spec();
        c.Fill(spec);
        EXPECT_TRUE(golden.Matches((Dump(spec) + QLatin1Char('\n')).toUtf8(),
                                   QStringLiteral("billspec_%1.txt").arg(QLatin1String(c.Case))))
            << c.Case;
    }
}

namespace {

class ReceiptProcContent : public BillSpecDecorate {};

} // namespace

TEST_F(ReceiptProcContent, ReceiptContentKeepsHeadsByKind)
{
    struct Case {
        const char* Why;
        int Kind;
        const char* Expected;
    };
    // The folio's lines on no live bill (the beer and the transfer of 40 are on
    // bill 1). Kind 2 keeps the heads of the package and of the specified
    // transfer; kind 1 leaves them out (their rows carry the amounts). A head
    // without rows (the product lines on their own) is a plain row either way.
    const std::vector<Case> cases = {
        {"kind 2", 2,
         "Content Text Price\n3 W19 1000.0000\n2 W19 800.0000\n2 W21 88.0000\n1 W20 112.0000\n0 W19 500.0000\n"
         "0 W19 250.0000\n3 Transfer 306.0000\n1 W1 250.0000\n1 W8 56.0000\n0 W8 112.0000"},
        {"kind 1", 1,
         "Content Text Price\n2 W19 800.0000\n2 W21 88.0000\n1 W20 112.0000\n0 W19 500.0000\n0 W19 250.0000\n"
         "1 W1 250.0000\n1 W8 56.0000\n0 W8 112.0000"},
    };
    for (const Case& c : cases) {
        TRowSet spec = Spec();
        TTransactionFX::GetReceiptContent(spec, c.Kind, 1, -1, 0, 0);
        EXPECT_EQ(Dump(spec, {"Content", "Text", "Price"}), QString::fromLatin1(c.Expected)) << c.Why;
    }
    // A bill: its lines whatever the folio; no folio: nothing.
    TRowSet bill = Spec();
    TTransactionFX::GetReceiptContent(bill, 2, 1, 1, 0, 0);
    EXPECT_EQ(Dump(bill, {"Content", "Text", "Price"}),
              QStringLiteral("Content Text Price\n0 Transfer 40.0000\n0 W1 125.0000"));
    TRowSet none = Spec();
    TTransactionFX::GetReceiptContent(none, 2, 0, 1, 0, 0);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(ReceiptProcContent, ReceiptContentErrorsAreRaisedAgainAndAddNoRows)
{
    TRowSet spec = Spec();
    TTransactionFX::GetSimpleSpec(spec, 1, 1);
    ASSERT_EQ(spec.RecordCount(), 1);
    // Every statement of the content reads the wares.
    db.Exec("ALTER TABLE Ware RENAME TO WareAway");
    try {
        TTransactionFX::GetReceiptContent(spec, 2, 1, -1, 0, 0);
        FAIL() << "no error";
    } catch (const EDbError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("TTransactionFX.GetReceiptContent (GetTransactionNew SP)\r")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(spec.RecordCount(), 1);

    TTransactionFX query(TXState::GetDefaultState());
    try {
        query.GetReceiptContent_(1, 0, 0, 0, bptStatement);
        FAIL() << "no error";
    } catch (const EDbError& e) {
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("TReceiptContentSP.GetTransactions4Bill (GetTransactions SP)\r")))
            << e.Message().toStdString();
    }
}

TEST_F(ReceiptProcContent, BillPrintPassesTheBillKeyOfItsPrintType)
{
    struct Case {
        const char* Why;
        TBillPrintType Type;
        int Folio, Bill;
        QVariant Passed;
        bool Rows;
    };
    const std::vector<Case> cases = {
        {"a statement: every line", bptStatement, 1, 7, -1, true},
        {"a pre-bill: the lines on no live bill", bptPreBill, 1, 7, 0, true},
        {"a bill without a key: NULL", bptBill, 1, 0, QVariant(), true},
        {"a bill", bptBill, 0, 1, 1, true},
        {"a copy of a bill", bptCopy, 0, 1, 1, true},
        {"a bill without lines", bptBill, 0, 99, 99, false},
    };
    TTransactionFX query(TXState::GetDefaultState());
    for (const Case& c : cases) {
        EXPECT_EQ(query.GetReceiptContent_(c.Folio, c.Bill, 0, 0, c.Type), c.Rows) << c.Why;
        TReceiptContentSP& proc = query.ReceiptContentSP();
        const QVariant passed = proc.ParamByName(QStringLiteral("PkInvoice")).Value;
        EXPECT_EQ(passed.isNull(), c.Passed.isNull()) << c.Why;
        if (!c.Passed.isNull()) {
            EXPECT_EQ(passed.toInt(), c.Passed.toInt()) << c.Why;
        }
        EXPECT_EQ(proc.Active(), c.Rows) << c.Why;
    }
    // The procedure follows the query to another state.
    TXStateGuard work(QStringLiteral("ReceiptProc.State"));
    query.SetState(work.State());
    EXPECT_EQ(query.ReceiptContentSP().State(), work.State());
    EXPECT_FALSE(query.ReceiptContentSP().Active());
}

} // namespace vendrix
