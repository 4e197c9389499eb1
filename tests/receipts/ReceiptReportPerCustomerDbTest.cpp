// The bill per customer selection: the listed payment lines of the period's
// receipts summed per address and point of sale; an empty user or payment list
// gives no row, never an invalid statement.

#include "ReceiptFixture.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ReservationsDef.h"

namespace vendrix {

namespace {

class ReceiptReportPerCustomer : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // On PostgreSQL the fixture has made the whole catalogue already.
        if (!TTestDatabase::UsePostgres())
            for (const TTableDef* def : std::initializer_list<const TTableDef*>{&OrvantaDef().PointOfSales(), &OrvantaDef().Reservations()})
                db.CreateTable(*def);
        // Folio 2 is reservation 500's, sold at the bar, its address Ann Guest of customer 42.
        db.Exec("INSERT INTO PointOfSales (Text) VALUES ('Bar')");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, POINTOFSALE) SELECT 500, 0, MAX(Number)"
                " FROM PointOfSales");
        db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Ann', LINK = 42 WHERE AddressNumber = 1");
        // Receipts of a beer paid cash around the 17th's midnights.
        int gtn = 100;
        for (const char* made : {"2026-05-16 23:59:59.000", "2026-05-17 00:00:00.000", "2026-05-17 23:59:00.000",
                                 "2026-05-18 00:00:00.000"}) {
            Sale(2, gtn);
            Post({"FolioNumber=2", "WareNumber=2", "Payment=3", "Pieces=1", "Price=10",
                  QStringLiteral("GlobalTransactionNumber=%1").arg(gtn + 1)});
            const int key = Receipt(1, false, 2, {gtn, gtn + 1});
            db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2").arg(QLatin1String(made)).arg(key));
            gtn += 10;
        }
    }
};

} // namespace

TEST_F(ReceiptReportPerCustomer, ListedPaymentsOfThePeriodPerAddress)
{
    const int bar = Scalar("SELECT MAX(Number) FROM PointOfSales");
    const auto day = [](int ADay) { return QDateTime(QDate(2026, 5, ADay), QTime(0, 0)); };
    struct Case {
        const char* Why;
        QString Users, Payments, Hotels;
        int Customer;
        QDateTime Start, End;
        QString Expected; // FullName:POSName:PriceOverwrite:Pieces, or empty
    };
    const Case cases[] = {
        {"the 16th", "7", "2", "", 0, day(16), day(17), "Guest, Ann:Bar:10:1"},
        {"the 17th from its midnight", "7", "2", "-1", 0, day(17), day(18), "Guest, Ann:Bar:20:2"},
        {"the customer", "7", "2", "1000", 42, day(16), day(19), "Guest, Ann:Bar:40:4"},
        {"another customer", "7", "2", "", 43, day(16), day(19), ""},
        {"sales are no payment", "7", "1", "", 0, day(16), day(19), "Guest, Ann:Bar:40:4"},
        {"no users", "", "2", "", 0, day(16), day(19), ""},
        {"no payments", "7", "", "", 0, day(16), day(19), ""},
        {"another hotel", "7", "2", "2000", 0, day(16), day(19), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TBillReportRec rec;
        rec.UserCSV = c.Users;
        rec.PaymentCsv = c.Payments;
        rec.HotelCsv = c.Hotels;
        rec.CustomerNumber = c.Customer;
        rec.StartDate = c.Start;
        rec.EndDate = c.End;
        rec.OrderBy = brobCustomer;
        TReceiptFX query;
        query.SelectForBillPerCustomerReport(rec);
        query.Open();
        QStringList rows;
        for (query.First(); !query.Eof(); query.Next()) {
            EXPECT_EQ(query.FieldByName(QStringLiteral("POSNumber")).toInt(), bar);
            rows << QStringLiteral("%1:%2:%3:%4")
                        .arg(query.FieldByName(QStringLiteral("FullName")).toString(),
                             query.FieldByName(QStringLiteral("POSName")).toString())
                        .arg(qRound(query.FieldByName(QStringLiteral("PriceOverwrite")).toDouble()))
                        .arg(query.FieldByName(QStringLiteral("Pieces")).toInt());
        }
        EXPECT_EQ(rows.join(QLatin1Char('|')), c.Expected);
    }
}

} // namespace vendrix
