// The bill sum report's revenue sums: valid receipts of whole days (a receipt made
// at midnight counts on its new day only), per account signed, per bill negated.

#include "ReceiptFixture.h"
#include "schema/defs/ReservationAddressXTabDef.h"

namespace vendrix {

namespace {

class ReceiptReportBillSum : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // On PostgreSQL the fixture has made the whole catalogue already.
        if (!TTestDatabase::UsePostgres())
            db.CreateTable(OrvantaDef().ReservationAddressXTab());
    }

    // Beers of 10 (8 net of VAT, credited) on receipts made around the 17th, the second paid on account;
    // the third is cancelled. Bill numbers 501 to 504.
    void Receipts()
    {
        int gtn = 100;
        int bill = 501;
        for (const auto& [made, beers, ledger, cancelled] : std::initializer_list<std::tuple<const char*, int, bool, bool>>{
                 {"2026-05-16 23:59:59.000", 1, false, false}, {"2026-05-17 00:00:00.000", 2, true, false},
                 {"2026-05-17 12:00:00.000", 1, false, true}, {"2026-05-17 23:59:00.000", 1, false, false},
                 {"2026-05-18 00:00:00.000", 1, false, false}}) {
            QList<int> gtns;
            // Numbers are drawn as the postings go: 100 for the first receipt, 101 and 102 for the
            // beers of the second, 103 for its payment and 104 for the cancelled one.
            for (int i = 0; i < beers; ++i) {
                Sale(1, gtn);
                gtns << gtn++;
            }
            // One payment of 20 covers both beers. It is the only payment in the data, so the
            // filter by ware 11 can pick out this receipt alone.
            if (ledger) {
                Post({"FolioNumber=1", "WareNumber=11", "Payment=1", "Pieces=1", "Price=20",
                      QStringLiteral("GlobalTransactionNumber=%1").arg(gtn)});
                gtns << gtn++;
            }
            // The cancelled receipt uses up bill 503 as well, so the 17th shows 502 and 504.
            const int key = Receipt(1, cancelled, 1, gtns, 1, bill++);
            db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2").arg(QLatin1String(made)).arg(key));
        }
    }

    // "BillDate:BillNumber:Price" (or "AccountNumber:Price" by account) per row.
    QStringList Rows(int AFrom, int ATo, bool AByAccount, const QString& AHotels = QString(),
                     const QString& AWares = QString())
    {
        TReceiptFX query;
        // Both ends are passed at 08:00, yet the receipts at midnight and at 23:59 have to be
        // counted: the report takes whole days and includes the last one.
        query.SelectForBillSumReport(QDateTime(QDate(2026, 5, AFrom), QTime(8, 0)), QDateTime(QDate(2026, 5, ATo), QTime(8, 0)),
                                     AHotels, brobBill, AByAccount, AWares);
        query.Open();
        QStringList rows;
        for (query.First(); !query.Eof(); query.Next()) {
            const double price = query.FieldByName(QStringLiteral("Price")).toDouble();
            // One beer is 8 net against 10 with VAT. Absolute values are compared because the sign
            // turns with the kind of report.
            EXPECT_GT(std::abs(query.FieldByName(QStringLiteral("PriceInclVAT")).toDouble()), std::abs(price));
            rows << (AByAccount ? query.FieldByName(QStringLiteral("AccountNumber")).toString()
                                : query.FieldByName(QStringLiteral("BillDate")).toString() + QLatin1Char(':')
                                      + query.FieldByName(QStringLiteral("BillNumber")).toString())
                        + QLatin1Char(':') + QString::number(qRound(price));
        }
        return rows;
    }
};

} // namespace

TEST_F(ReceiptReportBillSum, WholeDaysOfValidReceipts)
{
    Receipts();
    struct Case {
        const char* Why;
        int From, To;
        bool ByAccount;
        QString Hotels, Wares;
        QStringList Expected;
    };
    // The 17th has three valid beers, two on bill 502 and one on 504: -24 by account, 16 and 8 per
    // bill. The cancelled beer is left out. Three days give five beers, -40. Hotel "-1" still lets
    // the receipts through, and ware 11 leaves the two beers paid on account, -16.
    const Case cases[] = {
        {"the 16th", 16, 16, true, "", "", {"2000:-8"}},
        {"the 17th from its midnight", 17, 17, true, "-1", "", {"2000:-24"}},
        {"three days", 16, 18, true, "1000", "", {"2000:-40"}},
        {"another hotel", 16, 18, true, "2000", "", {}},
        {"paid on account", 16, 18, true, "", "11", {"2000:-16"}},
        {"paid otherwise", 16, 18, true, "", "2", {}},
        {"per bill, negated", 17, 17, false, "", "", {"20260517:502:16", "20260517:504:8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Rows(c.From, c.To, c.ByAccount, c.Hotels, c.Wares), c.Expected);
    }
}

TEST_F(ReceiptReportBillSum, ABillNamesItsFirstLedgerPayment)
{
    Receipts();
    TReceiptFX query;
    query.SelectForBillSumReport(QDateTime(QDate(2026, 5, 17), QTime(0, 0)), QDateTime(QDate(2026, 5, 17), QTime(0, 0)),
                                 QString(), brobBill, false, QString());
    query.Open();
    // The second row is read after Next, so the count is asserted before it.
    ASSERT_EQ(query.RecordCount(), 2);
    // Bill 502 was paid on account and names Ledger; bill 504 has no payment line and gives an
    // empty text but keeps its row.
    EXPECT_EQ(query.FieldByName(QStringLiteral("PaymentType")).toString(), QStringLiteral("Ledger"));
    query.Next();
    EXPECT_EQ(query.FieldByName(QStringLiteral("PaymentType")).toString(), QString());
}

} // namespace vendrix
