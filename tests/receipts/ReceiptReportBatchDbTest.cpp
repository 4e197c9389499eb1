// The bill batch selection: the period's receipts paid in a listed ware, and with
// only-wares also those without any payment line; a receipt made at midnight
// belongs to one day only; an empty user or payment list gives no row.

#include "ReceiptFixture.h"

namespace vendrix {

namespace {

class ReceiptReportBatch : public TReceiptTest {
protected:
    // Receipts of a beer, paid cash but the third, made around the 17th's
    // midnights (bills 501 to 504); gives their keys.
    QList<int> Receipts()
    {
        QList<int> keys;
        int gtn = 100;
        int bill = 501;
        for (const auto& [made, paid] : std::initializer_list<std::pair<const char*, bool>>{
                 {"2026-05-16 23:59:59.000", true}, {"2026-05-17 00:00:00.000", true},
                 {"2026-05-17 23:59:00.000", false}, {"2026-05-18 00:00:00.000", true}}) {
            Sale(1, gtn);
            QList<int> gtns{gtn};
            if (paid) {
                Post({"FolioNumber=1", "WareNumber=2", "Payment=3", "Pieces=1", "Price=10",
                      QStringLiteral("GlobalTransactionNumber=%1").arg(gtn + 1)});
                gtns << gtn + 1;
            }
            const int key = Receipt(1, false, 1, gtns, 1, bill++);
            db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2").arg(QLatin1String(made)).arg(key));
            keys << key;
            gtn += 10;
        }
        return keys;
    }
};

} // namespace

TEST_F(ReceiptReportBatch, PaidAndUnpaidReceiptsOfThePeriod)
{
    const QList<int> r = Receipts();
    const auto day = [](int ADay) { return QDateTime(QDate(2026, 5, ADay), QTime(9, 0)); };
    struct Case {
        const char* Why;
        QString Users, Payments, Bills;
        int From, To; // the end is the day after the last
        bool OnlyWares;
        TBillReportOrderBy Order;
        int Hotel;
        QList<int> Expected;
    };
    const Case cases[] = {
        {"the 16th", "7", "2", "", 16, 17, false, brobBill, 0, {r[0]}},
        {"the 17th, paid", "7", "2", "", 17, 18, false, brobBill, 1000, {r[1]}},
        {"the 17th, also unpaid", "7", "2", "", 17, 18, true, brobDate, 0, {r[1], r[2]}},
        {"the 17th, unpaid, no payment list", "7", "", "", 17, 18, true, brobUser, 0, {r[2]}},
        {"a bill", "7", "2", "504", 16, 19, true, brobBill, 0, {r[3]}},
        {"no users", "", "2", "", 16, 19, true, brobBill, 0, {}},
        {"another ware", "7", "9", "", 16, 19, false, brobBill, 0, {}},
        {"another hotel", "7", "2", "", 16, 19, true, brobBill, 2000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TReceiptFX query;
        query.SelectForBillBatchReport(c.Users, c.Payments, c.Bills, QString(), QString(), TFolioTypeSet(), day(c.From),
                                       day(c.To), false, c.OnlyWares, c.Order, c.Hotel);
        query.Open();
        QList<int> keys;
        for (query.First(); !query.Eof(); query.Next()) {
            keys << query.FieldByName(QStringLiteral("PkInvoice")).toInt();
            EXPECT_EQ(query.FieldByName(QStringLiteral("FolioNumber")).toInt(), 1);
        }
        EXPECT_EQ(keys, c.Expected);
    }
}

} // namespace vendrix
