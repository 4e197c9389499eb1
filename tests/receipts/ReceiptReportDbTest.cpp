// The bill report's payment and sale line selections: a period is half-open, so a
// receipt made at midnight belongs to one day only; lists are numbers only and an
// empty list means what it says.

#include "ReceiptFixture.h"

namespace vendrix {

namespace {

// Makes receipts through the fixture, runs the report selections on them and compares the receipt
// keys that come back. Receipts() fills the store and Selected() runs one of the two selections,
// so one table of cases holds payments and sale lines to the same expected keys. The second test
// reads the columns of a single sale line instead.
class ReceiptReport : public TReceiptTest {
protected:
    // Four receipts, each a beer and its cash payment, made around the 17th's
    // midnights; gives their keys in order.
    QList<int> Receipts()
    {
        QList<int> keys;
        int gtn = 100;
        for (const char* made : {"2026-05-16 23:59:59.000", "2026-05-17 00:00:00.000", "2026-05-17 23:59:00.000",
                                 "2026-05-18 00:00:00.000"}) {
            Sale(1, gtn);
            Post({"FolioNumber=1", "WareNumber=2", "Payment=3", "Pieces=1", "Price=10",
                  QStringLiteral("GlobalTransactionNumber=%1").arg(gtn + 1)});
            const int key = Receipt(1, false, 1, {gtn, gtn + 1});
            // The date is written to the stored receipt afterwards, because the cases depend on
            // exact times at the edges of a day.
            db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2")
                        .arg(QLatin1String(made))
                        .arg(key));
            keys << key;
            // A receipt uses gtn and gtn + 1, so the step of 10 keeps them apart: 100 and 101,
            // then 110 and 111.
            gtn += 10;
        }
        return keys;
    }

    // The receipts of the selection's rows, in order.
    QList<int> Selected(bool AWares, const TBillReportRec& ARec)
    {
        TReceiptFX query;
        if (AWares)
            query.SelectForBillReportWare(ARec);
        else
            query.SelectForBillReportPayment(ARec);
        query.Open();
        QList<int> receipts;
        // A receipt holds one sale line and one payment, so a doubled row would show as a repeated
        // key.
        for (query.First(); !query.Eof(); query.Next())
            receipts << query.FieldByName(QStringLiteral("PkInvoice")).toInt();
        return receipts;
    }
};

} // namespace

TEST_F(ReceiptReport, PeriodsAreHalfOpenAndListsHoldNumbersOnly)
{
    const QList<int> r = Receipts();
    const auto day = [](int ADay) { return QDateTime(QDate(2026, 5, ADay), QTime(0, 0)); };
    struct Case {
        const char* Why;
        QString Users, Departments, Hotels;
        QDateTime Start, End;
        QList<int> Expected;
    };
    // r[1], made on the 17th at 00:00, is missing when End is that midnight and present when Start
    // is. An empty user list selects nothing, while an empty department or hotel list does not
    // narrow the result, nor does hotel -1.
    const Case cases[] = {
        {"the 16th", "7", "", "", day(16), day(17), {r[0]}},
        {"the 17th from its midnight", "7", "", "", day(17), day(18), {r[1], r[2]}},
        {"the 18th", "7", "", "", day(18), day(19), {r[3]}},
        {"two days", "7", "", "-1", day(16), day(18), {r[0], r[1], r[2]}},
        {"no users: no receipt", "", "", "", day(16), day(19), {}},
        {"what is no number is left out", "x; DELETE FROM Invoice,7", "1,y", "1000", day(17), day(18), {r[1], r[2]}},
        {"another department", "7", "2", "", day(16), day(19), {}},
        {"another hotel", "7", "", "2000", day(16), day(19), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TBillReportRec rec;
        rec.UserCSV = c.Users;
        rec.DepartmentCsv = c.Departments;
        rec.HotelCsv = c.Hotels;
        rec.StartDate = c.Start;
        rec.EndDate = c.End;
        EXPECT_EQ(Selected(false, rec), c.Expected) << "payments";
        EXPECT_EQ(Selected(true, rec), c.Expected) << "sale lines";
    }
    // Both selections have run with the DELETE text in their user list by now, and all four
    // receipts remain.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice"), 4);
}

TEST_F(ReceiptReport, ASaleLineCarriesItsPricePerPieceAndItsVat)
{
    Post({"FolioNumber=1", "WareNumber=1", "Pieces=2", "Price=10", "GlobalTransactionNumber=100"});
    Receipt(1, false, 1, {100});
    TBillReportRec rec;
    rec.UserCSV = QStringLiteral("7");
    // This receipt's date is not set here, so the period must cover the one the fixture gives it.
    rec.StartDate = QDateTime(QDate(2026, 5, 17), QTime(0, 0));
    rec.EndDate = rec.StartDate.addDays(1);
    TReceiptFX query;
    query.SelectForBillReportWare(rec);
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName(QStringLiteral("Pieces")).toInt(), 2);
    // Price is PriceOverwrite divided by the line's 2 pieces.
    EXPECT_DOUBLE_EQ(query.FieldByName(QStringLiteral("Price")).toDouble(),
                     query.FieldByName(QStringLiteral("PriceOverwrite")).toDouble() / 2);
    EXPECT_GT(query.FieldByName(QStringLiteral("Tax")).toDouble(), 0.0);
    EXPECT_EQ(query.FieldByName(QStringLiteral("TransDate")).toDate(), QDate(2026, 5, 17));
}

} // namespace vendrix
