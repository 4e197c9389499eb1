// The SMS log on both engines: a row from a provider's result (keyed from the
// number series, the message cut to 2,000 characters, secrets masked), the report
// of sent messages (whole days, user, hotel and reservation lists, the country's
// name, each sort) and the clean-up by the retention setting.

#include "messaging/RegisterMessaging.h"
#include "messaging/SMSLogFX.h"
#include "messaging/SMSService.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

class SmsLog : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("SmsLog.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"SMSLog", "IdentityFields", "Personel", "Countries"});
        work.Commit();
        RegisterMessaging();
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (310, 'DESK', 'Desk', 'Clerk', '')");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (311, 'NIGHT', 'Night', 'Clerk', '')");
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, PhoneFormat) VALUES (1, 0, "
                "'Denmark', '+45_########')");
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, PhoneFormat) VALUES (2, 0, "
                "'Sweden', '\\+46_#########')");
    }

    // A sent row of the user on the day and time, written behind the log's back.
    void Sent(int AKey, int AUser, const QDateTime& AWhen, const QString& ACountry, const QString& APhone, int AHotel,
              int ARefNo, int AState = 0)
    {
        TSqlParams p = P({{"k", AKey},
                          {"u", AUser},
                          {"d", db.Dialect().DateTimeParam(AWhen)},
                          {"c", ACountry},
                          {"p", APhone},
                          {"h", AHotel},
                          {"r", ARefNo},
                          {"s", AState}});
        db.Exec("INSERT INTO SMSLog (PK_SMSLog, UserIDNumber, DateStamp, CountryCode, PhoneNumber, Text, HotelNumber,"
                " FK_ReferenceNumber, FK_GuestNumber, State, NumberOfSMSSend) VALUES (:k, :u, :d, :c, :p, 'hello',"
                " :h, :r, 0, :s, 1)",
                p);
    }

    // The report's phone numbers in its order, each with its country's name.
    static QStringList Report(const QDate& AFrom, const QDate& ATo, const QString& AHotels, const QString& AUsers,
                              TSortModeSMS ASort, const QString& ARefs)
    {
        TSMSLogFX report;
        report.SelectForSMSReport(AFrom.startOfDay(), ATo.startOfDay(), AHotels, AUsers, ASort, ARefs);
        report.Open();
        QStringList rows;
        for (; !report.Eof(); report.Next())
            rows << report.FieldByName(QStringLiteral("PhoneNumber")).toString() + QLatin1Char('/')
                        + report.FieldByName(QStringLiteral("CountryName")).toString();
        return rows;
    }
};

} // namespace

TEST_F(SmsLog, ARowTakesItsKeyFromTheSeriesAndKeepsTheFirst2000CharactersMasked)
{
    ASSERT_TRUE(StoreSMSPassword(QStringLiteral("s3cret&x"), 0));
    TSMSServiceResult result;
    result.CountryCode = QStringLiteral("+45");
    result.PhoneNumber = QStringLiteral("12345678");
    result.Text = QStringLiteral("hello");
    result.LogState = slsSendFailed;
    result.Message = QStringLiteral("refused pass=s3cret%26x ") + QString(2500, QLatin1Char('m'));
    result.SetReferenceNumber(0);
    for (int i = 0; i < 2; ++i) {
        TXStateGuard work(QStringLiteral("SmsLog.Insert"));
        TSMSLogFX::InsertResult(work.State(), result);
        work.Commit();
    }
    QSqlQuery q = db.Exec("SELECT PK_SMSLog, State, Message, NumberOfSMSSend, CountryCode FROM SMSLog"
                          " ORDER BY PK_SMSLog");
    ASSERT_TRUE(q.next());
    const int first = q.value(0).toInt();
    EXPECT_GE(first, 1);
    EXPECT_EQ(q.value(1).toInt(), -4);
    EXPECT_EQ(q.value(2).toString().size(), 2000);
    EXPECT_TRUE(q.value(2).toString().startsWith(QStringLiteral("refused pass=*** mmm")));
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("+45"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), first + 1);
}

TEST_F(SmsLog, TheReportListsSentMessagesOfWholeDaysByItsCriteria)
{
    const QDate day(2024, 3, 10);
    Sent(1, 310, QDateTime(day, QTime(0, 0, 5)), QStringLiteral("+45"), QStringLiteral("111"), 1, 500);
    Sent(2, 311, QDateTime(day, QTime(23, 59, 30)), QStringLiteral("46"), QStringLiteral("222"), 2, 501);
    Sent(3, 310, QDateTime(day.addDays(1), QTime(0, 0, 1)), QStringLiteral("+45"), QStringLiteral("333"), 1, 500);
    Sent(4, 310, QDateTime(day, QTime(12, 0)), QStringLiteral("+45"), QStringLiteral("444"), 1, 500, -4);
    Sent(5, 999, QDateTime(day, QTime(12, 0)), QStringLiteral("+45"), QStringLiteral("555"), 1, 500);

    struct TCase {
        const char* Name;
        QDate From, To;
        QString Hotels, Users, Refs;
        TSortModeSMS Sort;
        QStringList Rows;
    };
    const QList<TCase> cases = {
        {"one whole day, all users", day, day, {}, {}, {}, TSortModeSMS::smDate, {"111/Denmark", "222/Sweden"}},
        {"by user",
         day,
         day.addDays(1),
         {},
         {},
         {},
         TSortModeSMS::smUser,
         {"111/Denmark", "333/Denmark", "222/Sweden"}},
        {"by phone",
         day,
         day.addDays(1),
         {},
         {},
         {},
         TSortModeSMS::smPhone,
         {"111/Denmark", "222/Sweden", "333/Denmark"}},
        {"by country",
         day,
         day.addDays(1),
         {},
         {},
         {},
         TSortModeSMS::smCountry,
         {"111/Denmark", "333/Denmark", "222/Sweden"}},
        {"one user", day, day.addDays(1), {}, "311", {}, TSortModeSMS::smDate, {"222/Sweden"}},
        {"one hotel", day, day.addDays(1), "1", {}, {}, TSortModeSMS::smDate, {"111/Denmark", "333/Denmark"}},
        {"one reservation", day, day.addDays(1), {}, {}, "501", TSortModeSMS::smDate, {"222/Sweden"}},
        {"text in a list is left out", day, day, "1) OR (1=1", "310,x", {}, TSortModeSMS::smDate, {"111/Denmark"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Report(c.From, c.To, c.Hotels, c.Users, c.Sort, c.Refs), c.Rows);
    }
}

TEST_F(SmsLog, TheCleanUpKeepsTheRetentionDays)
{
    EXPECT_TRUE(TSMSLogFX::Cleanup(nullptr));
    const QDateTime now = QDateTime::currentDateTime();
    Sent(1, 310, now.addDays(-200), QStringLiteral("+45"), QStringLiteral("old"), 1, 0);
    Sent(2, 310, now.addDays(-100), QStringLiteral("+45"), QStringLiteral("middle"), 1, 0);
    Sent(3, 310, now, QStringLiteral("+45"), QStringLiteral("new"), 1, 0);
    const auto phones = [this] {
        QStringList list;
        QSqlQuery q = db.Exec("SELECT PhoneNumber FROM SMSLog ORDER BY PK_SMSLog");
        while (q.next())
            list << q.value(0).toString();
        return list;
    };
    for (const auto& [days, left] :
         QList<std::pair<int, QStringList>>{{0, {"old", "middle", "new"}}, {180, {"middle", "new"}}, {30, {"new"}}}) {
        SCOPED_TRACE(days);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsSMSLogCleanupDays, days, 0));
        TXStateGuard work(QStringLiteral("SmsLog.Cleanup"));
        EXPECT_TRUE(TSMSLogFX::Cleanup(work.State()));
        work.Commit();
        EXPECT_EQ(phones(), left);
    }
}

} // namespace vendrix
