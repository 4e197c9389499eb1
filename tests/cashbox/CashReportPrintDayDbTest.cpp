// The Z report prints of a day, found by the change date that each step of the
// Z series writes into its row and the audit trail books with the print.

#include "CashDayFixture.h"
#include "cashbox/fiscal/AuditLogFX.h"

namespace vendrix {

namespace {

class CashReportPrintDay : public TCashDayTest {
protected:
    // A print of the hotel's series: its number drawn with the change date, as
    // the report form draws it.
    int PrintOn(const QDate& AChangeDate, int AHotel, TIdentityType ASeries = idtCashBoxReportPrint)
    {
        if (!TIdentityFX::IdentityExists(ASeries, AHotel))
            TIdentityFX::CreateIdentity(ASeries, AHotel, 1, nullptr);
        TXStateGuard work(QStringLiteral("CashReportPrintDay.Print"));
        const int number = TIdentityFX::GetNext(ASeries, 1, AHotel, -1, QDateTime(AChangeDate, QTime(23, 50)),
                                                work.State());
        work.Commit();
        return number;
    }

    // The prints found for the day and hotel, one "number user" a row, in order;
    // every row's other columns are checked on the way.
    QStringList Found(const QDate& ADay, int AHotel)
    {
        TAuditLogFX prints;
        prints.SelectForCashBoxReport(ADay, AHotel);
        prints.Open();
        QStringList rows;
        int lastId = 0;
        for (prints.First(); !prints.Eof(); prints.Next()) {
            EXPECT_EQ(prints.FieldByName(QStringLiteral("COL_ChangeDate")).toString(), "ChangeDate");
            EXPECT_EQ(prints.FieldByName(QStringLiteral("COL_IdentityField")).toString(), "IdentityField");
            EXPECT_EQ(prints.FieldByName(QStringLiteral("VAL_ChangeDate")).toString().left(10),
                      ADay.toString(QStringLiteral("yyyy-MM-dd")));
            EXPECT_EQ(prints.FieldByName(QStringLiteral("Modified_Date")).toDateTime(), clock);
            const int id = prints.FieldByName(QStringLiteral("Audit_Log_Transaction_Id")).toInt();
            EXPECT_GT(id, lastId) << "oldest first";
            lastId = id;
            rows << QStringLiteral("%1 %2").arg(prints.FieldByName(QStringLiteral("VAL_IdentityField")).toString(),
                                                prints.FieldByName(QStringLiteral("UserIdCode")).toString());
        }
        return rows;
    }

    // The trail's change date rows of the series as "day old>new" (the day of each
    // text), oldest first.
    QStringList ChangeDateRows(const QString& ASeries)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT d.Old_Value, d.New_Value, (SELECT COUNT(*) FROM Audit_Log_Data i"
                                             " WHERE i.Audit_Log_Transaction_Id = d.Audit_Log_Transaction_Id"
                                             " AND i.Col_Name = 'IdentityField') FROM Audit_Log_Data d"
                                             " WHERE d.Col_Name = 'ChangeDate' AND d.Key1 = '%1'"
                                             " ORDER BY d.Audit_Log_Data_Id")
                                  .arg(ASeries));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1>%2 with %3")
                        .arg(q.value(0).toString().left(10), q.value(1).toString().left(10), q.value(2).toString());
        return rows;
    }

    const QDate day{2026, 5, 17};
};

} // namespace

TEST_F(CashReportPrintDay, AZPrintIsFoundOnTheDayItWasDrawnForAndForItsHotelOnly)
{
    At(23, 55);
    user = 7;
    const int first = PrintOn(day, kHotel);
    PrintOn(day.addDays(1), kHotel);
    user = 8;
    const int other = PrintOn(day, kOtherHotel);
    PrintOn(day, kHotel, idtCashBoxXReportPrint); // an X report is no Z print
    const int second = PrintOn(day, kHotel);
    EXPECT_EQ(QList<int>({first, second}), QList<int>({1, 3})) << "the hotel's own series";
    EXPECT_EQ(other, 1);

    struct Case {
        QDate Day;
        int Hotel;
        QStringList Prints;
    };
    const Case cases[] = {
        {day, kHotel, {QString::number(first) + " KN", QString::number(second) + " OH"}},
        {day.addDays(1), kHotel, {"2 KN"}},
        {day, kOtherHotel, {QString::number(other) + " OH"}},
        {day.addDays(-1), kHotel, {}},
        {day, 3000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Day.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.Hotel));
        EXPECT_EQ(Found(c.Day, c.Hotel), c.Prints);
    }
}

TEST_F(CashReportPrintDay, AChangeDateThatIsNoDateIsNotRead)
{
    At(12, 5);
    PrintOn(day, kHotel);
    for (const char* text : {"", "17.05.2026", "2026-05-1x", "20260517"}) {
        SCOPED_TRACE(text);
        db.Exec(QStringLiteral("UPDATE Audit_Log_Data SET New_Value = '%1' WHERE Col_Name = 'ChangeDate'")
                    .arg(QLatin1String(text)));
        EXPECT_EQ(Found(day, kHotel), QStringList());
    }
    db.Exec("UPDATE Audit_Log_Data SET New_Value = NULL WHERE Col_Name = 'ChangeDate'");
    EXPECT_EQ(Found(day, kHotel), QStringList());
    db.Exec("UPDATE Audit_Log_Data SET New_Value = '2026-05-17T12:05:00' WHERE Col_Name = 'ChangeDate'");
    EXPECT_EQ(Found(day, kHotel), QStringList({"1 KN"})) << "any time stamp of the day";
}

TEST_F(CashReportPrintDay, EachPrintBooksItsChangeDateChangedOrNot)
{
    At(12, 0);
    PrintOn(day, kHotel, idtCashBoxXReportPrint);
    {
        // A database that has the trail gets it made again by a later migration.
        TXStateGuard work(QStringLiteral("CashReportPrintDay.TrailAgain"));
        CreateCashAuditTrail(*work.State());
        work.Commit();
    }
    PrintOn(day, kHotel, idtCashBoxXReportPrint);
    PrintOn(day.addDays(1), kHotel, idtCashBoxXReportPrint);
    // A series made today is no print: its first step takes its row to the day.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(
        ChangeDateRows(QStringLiteral("CASHBOXXREPORTPRINTIDENTITY")),
        QStringList({today + ">2026-05-17 with 1", "2026-05-17>2026-05-17 with 1", "2026-05-17>2026-05-18 with 1"}));
    EXPECT_EQ(Found(day, kHotel), QStringList()) << "X reports are not Z prints";
}

} // namespace vendrix
