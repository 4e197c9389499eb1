// The bill report's master rows: a receipt made at midnight belongs to one day
// only; cancelled receipts come alone or beside the valid ones as asked; a receipt
// without lines still gives its row.

#include "ReceiptFixture.h"

#include <functional>
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"

namespace vendrix {

namespace {

// The cases name the receipts by index: 0 on the 16th, 1 at the 17th's first midnight, 2 late that
// day, 3 at the midnight that ends it, 4 without lines and 5 cancelled. All but number 4 have a
// beer and a cash payment of 10 on folio 1.
class ReceiptReportBill : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // On PostgreSQL the fixture has made the whole catalogue already.
        if (!TTestDatabase::UsePostgres())
            for (const TTableDef* def :
                 std::initializer_list<const TTableDef*>{&OrvantaDef().Reservations(), &OrvantaDef().ReservationAddressXTab(),
                                                         &OrvantaDef().Rooms(), &OrvantaDef().RoomTypes()})
                db.CreateTable(*def);
        // The receipts' user.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserTypeNumber, FirstName, LastName, PasswordHash, UserIDCode)"
                " VALUES (7, 1, 'F', 'L', '-', 'U7')");
    }

    // Receipts of a beer paid cash made around the 17th's midnights, then one
    // without lines made at noon and one cancelled at 13:00; gives their keys.
    QList<int> Receipts()
    {
        QList<int> keys;
        int gtn = 100;
        // The empty text marks the fifth receipt, which gets no lines and no date from this list;
        // it keeps the creation time that Receipt gives it.
        for (const char* made : {"2026-05-16 23:59:59.000", "2026-05-17 00:00:00.000", "2026-05-17 23:59:00.000",
                                 "2026-05-18 00:00:00.000", "", "2026-05-17 12:00:00.000"}) {
            const bool empty = QByteArray(made).isEmpty();
            if (!empty) {
                Sale(1, gtn);
                Post({"FolioNumber=1", "WareNumber=2", "Payment=3", "Pieces=1", "Price=10",
                      QStringLiteral("GlobalTransactionNumber=%1").arg(gtn + 1)});
            }
            // Five keys are collected before the last date is reached, so only the sixth receipt,
            // index 5, is stored as cancelled.
            const bool cancelled = keys.size() == 5;
            const int key = Receipt(1, cancelled, 1, empty ? QList<int>{} : QList<int>{gtn, gtn + 1});
            if (!empty)
                db.Exec(QStringLiteral("UPDATE Invoice SET CreatedDate = '%1' WHERE PkInvoice = %2")
                            .arg(QLatin1String(made))
                            .arg(key));
            keys << key;
            // Steps of ten keep the pairs apart: 100 and 101, then 110 and 111. The receipt
            // without lines leaves its pair at 140 unused.
            gtn += 10;
        }
        return keys;
    }
};

} // namespace

TEST_F(ReceiptReportBill, PeriodAndCancellationRules)
{
    const QList<int> r = Receipts();
    const auto day = [](int ADay) { return QDateTime(QDate(2026, 5, ADay), QTime(0, 0)); };
    const auto line = [&](int AIndex, const char* AText, int APrice) {
        return QStringLiteral("%1:%2:%3").arg(r[AIndex]).arg(QLatin1String(AText)).arg(APrice);
    };
    struct Case {
        const char* Why;
        int Day;
        bool Cancelled, Aproved, WithAmount;
        QStringList Expected; // receipt:text:price
    };
    // The receipt made at 2026-05-18 00:00 is listed on the 18th and not on the 17th, so the end
    // of the period is exclusive. Cancelled alone leaves out valid receipts; with Aproved both
    // kinds come. A cancelled receipt shows price 0 unless CancelledWithAmount is set, and one
    // without lines shows "None Transactions" at 0.
    const Case cases[] = {
        {"the 16th", 16, false, false, false, {line(0, "Cash", 10)}},
        {"the 17th", 17, false, false, false, {line(1, "Cash", 10), line(2, "Cash", 10), line(4, "None Transactions", 0)}},
        {"cancelled alone", 17, true, false, false, {line(5, "Cash", 0)}},
        {"cancelled with its amount", 17, true, false, true, {line(5, "Cash", 10)}},
        {"made or cancelled", 17, true, true, false,
         {line(1, "Cash", 10), line(2, "Cash", 10), line(4, "None Transactions", 0), line(5, "Cash", 0)}},
        {"the 18th", 18, false, false, false, {line(3, "Cash", 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TBillReportRec rec;
        rec.UserCSV = QStringLiteral("7");
        rec.StartDate = day(c.Day);
        rec.EndDate = day(c.Day + 1);
        rec.Cancelled = c.Cancelled;
        rec.Aproved = c.Aproved;
        rec.CancelledWithAmount = c.WithAmount;
        TReceiptFX query;
        query.SelectForBillReport(rec, true);
        query.Open();
        QStringList rows;
        for (query.First(); !query.Eof(); query.Next()) {
            rows << QStringLiteral("%1:%2:%3")
                        .arg(query.FieldByName(QStringLiteral("PkInvoice")).toInt())
                        .arg(query.FieldByName(QStringLiteral("TextOverwrite")).toString())
                        .arg(qRound(query.FieldByName(QStringLiteral("PriceOverwrite")).toDouble()));
            EXPECT_EQ(query.FieldByName(QStringLiteral("Pieces")).toInt(), 1);
        }
        // Rows are compared in order, so the report has to follow the order in which the receipts
        // were made even though no OrderBy is set.
        EXPECT_EQ(rows, c.Expected);
    }
}

// The detailed report has no row for the receipt without lines, index 4, while the undetailed one
// lists it at price 0. The cancelled receipt is missing too, since Cancelled is not set.
TEST_F(ReceiptReportBill, DetailedRowsCarryThePaymentTotal)
{
    const QList<int> r = Receipts();
    TBillReportRec rec;
    rec.UserCSV = QStringLiteral("7");
    rec.StartDate = QDateTime(QDate(2026, 5, 17), QTime(0, 0));
    rec.EndDate = rec.StartDate.addDays(1);
    rec.Specified = true;
    TReceiptFX query;
    query.SelectForBillReport(rec);
    query.Open();
    QStringList rows;
    for (query.First(); !query.Eof(); query.Next())
        rows << QStringLiteral("%1:%2:%3")
                    .arg(query.FieldByName(QStringLiteral("PkInvoice")).toInt())
                    .arg(query.FieldByName(QStringLiteral("FolioNumber")).toInt())
                    .arg(qRound(query.FieldByName(QStringLiteral("PaymentTotalPrice")).toDouble()));
    // Each total is 10: it takes the receipt's own payment and not the payments of the whole
    // folio, which carries five of them.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("%1:1:10").arg(r[1]), QStringLiteral("%1:1:10").arg(r[2])}));
}

TEST_F(ReceiptReportBill, FolioLineAndLayoutFilters)
{
    const QList<int> r = Receipts();
    // The lines were posted on the 17th.
    const QList<int> the17th{r[1], r[2], r[4]};
    struct Case {
        const char* Why;
        int Day;
        // The function changes a record that already holds the user and the day, so a case states
        // only its difference.
        std::function<void(TBillReportRec&)> Set;
        QList<int> Expected;
    };
    // No receipt here has a moved or deleted line, so ynYes leaves only the one without lines,
    // which ynNo and TodayPaymentsOnly let through as well. Folio 1 has no reservation, so
    // Reference gives nothing.
    const Case cases[] = {
        {"reservation folios only", 17, [](TBillReportRec& ARec) { ARec.Reference = true; }, {}},
        {"moved or deleted lines only", 17, [](TBillReportRec& ARec) { ARec.Correction = ynYes; }, {r[4]}},
        {"lines not moved", 17, [](TBillReportRec& ARec) { ARec.Correction = ynNo; }, the17th},
        {"payments of the receipt's day", 17, [](TBillReportRec& ARec) { ARec.TodayPaymentsOnly = true; }, the17th},
        {"owner names, export columns, hotel", 17,
         [](TBillReportRec& ARec) {
             // These fields change the names, columns and order of the report. Hotel 1000 is the
             // receipts' own, so the same three rows have to remain, none dropped or doubled.
             ARec.OwnerSelect = true;
             ARec.UseContactName = true;
             ARec.HotelCsv = QStringLiteral("1000");
             ARec.OrderBy = brobOwnerHouseNumber;
         },
         the17th},
        {"detailed, paid another day", 16,
         [](TBillReportRec& ARec) {
             // The receipt is of the 16th but its payment was posted on the 17th, so it is no
             // payment of the receipt's day and the detailed report stays empty.
             ARec.Specified = true;
             ARec.TodayPaymentsOnly = true;
         },
         {}},
        {"detailed, a listed payment", 16,
         [](TBillReportRec& ARec) {
             ARec.Specified = true;
             ARec.PaymentCsv = QStringLiteral("2");
         },
         {r[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TBillReportRec rec;
        rec.UserCSV = QStringLiteral("7");
        rec.StartDate = QDateTime(QDate(2026, 5, c.Day), QTime(0, 0));
        rec.EndDate = rec.StartDate.addDays(1);
        c.Set(rec);
        TReceiptFX query;
        query.SelectForBillReport(rec, true);
        query.Open();
        QList<int> keys;
        for (query.First(); !query.Eof(); query.Next())
            keys << query.FieldByName(QStringLiteral("PkInvoice")).toInt();
        EXPECT_EQ(keys, c.Expected);
    }
}

} // namespace vendrix
