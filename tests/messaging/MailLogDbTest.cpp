// The mail log on both engines: the list of rows (newest first, the sender's login
// code, only users that have a Personel row, the body only when asked for and the
// password never), one body read back, and the clean-up that keeps the rows of
// the retention setting's days.

#include "messaging/MailLogMX.h"
#include "messaging/MaillogFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"

#include <QDateTime>
#include <QSqlQuery>

namespace vendrix {

namespace {

// Gives each test the mail log and user tables with a single known user, number 310, and helpers
// that write a row, move it back in time and read the log.
class MailLog : public TSettingsTest {
protected:
    // The guard's work is committed before the insert, because the insert runs through db and not
    // through the guard's own state.
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("MailLog.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Maillog", "Personel"});
        work.Commit();
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (310, 'DESK', 'Desk', 'Clerk', '')");
    }

    // The body is derived from the subject ("first" gives "Body of first"), so a body read back
    // can be matched to its row.
    static TMaillogRecord Row(int AUser, const QString& ASubject)
    {
        TMaillogRecord r;
        r.UserIDNumber = AUser;
        r.Subject = ASubject;
        r.Body = QStringLiteral("Body of ") + ASubject;
        r.ToAddress = QStringLiteral("guest@example.test");
        r.Result = QStringLiteral("SUCCESS");
        r.SMTPServer = QStringLiteral("mail.example.test");
        r.SMTPPort = 587;
        r.SMTPUsername = QStringLiteral("frontdesk");
        r.SMTPUseAuthentication = true;
        r.MailType = mltBill;
        return r;
    }

    // Names are given without the colon: the key "d" fills the placeholder :d of the statement.
    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }

    // Matches by subject, so every row with that subject is moved; keep subjects unique within a
    // round. A positive ADays goes into the past.
    void Age(const QString& ASubject, int ADays)
    {
        db.Exec("UPDATE Maillog SET DateStamp = :d WHERE Subject = :s",
                P({{"d", db.Dialect().DateTimeParam(QDateTime::currentDateTime().addDays(-ADays))}, {"s", ASubject}}));
    }

    QStringList Subjects()
    {
        QStringList subjects;
        QSqlQuery q = db.Exec("SELECT Subject FROM Maillog ORDER BY MaillogID");
        while (q.next())
            subjects << q.value(0).toString();
        return subjects;
    }
};

} // namespace

// User 999 has no Personel row, so of the three mails written only "second" and "first" may be
// listed, in that order.
TEST_F(MailLog, TheListShowsKnownSendersNewestFirstWithoutThePassword)
{
    TMailLogMX::Write(Row(310, QStringLiteral("first")));
    TMailLogMX::Write(Row(999, QStringLiteral("unknown sender")));
    TMailLogMX::Write(Row(310, QStringLiteral("second")));

    for (const bool withBody : {true, false}) {
        SCOPED_TRACE(withBody ? "with bodies" : "without bodies");
        TMaillogFX list;
        list.SelectForMailLog(withBody);
        list.Open();
        QStringList subjects;
        for (; !list.Eof(); list.Next()) {
            subjects << list.FieldByName(QStringLiteral("Subject")).toString();
            EXPECT_EQ(list.FieldByName(QStringLiteral("UserIDCode")).toString(), QStringLiteral("DESK"));
            EXPECT_EQ(list.FieldByName(QStringLiteral("SMTPPort")).toInt(), 587);
        }
        EXPECT_EQ(subjects, QStringList({"second", "first"}));
        // Names are compared in upper case, so the letter case in which an engine reports its
        // columns does not matter.
        QStringList names;
        for (const QString& name : list.FieldNames())
            names << name.toUpper();
        EXPECT_EQ(names.contains(QStringLiteral("BODY")), withBody);
        EXPECT_FALSE(names.contains(QStringLiteral("SMTPPASSWORD")));
        list.Close();
    }
    // Write's id is not at hand here, so it is looked up by subject before the body is fetched by
    // id.
    QSqlQuery q = db.Exec("SELECT MaillogID FROM Maillog WHERE Subject = 'second'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(TMaillogFX::GetMailBody(q.value(0).toInt()), QStringLiteral("Body of second"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Maillog WHERE SMTPPassword IS NOT NULL AND SMTPPassword <> ''"), 0);
}

TEST_F(MailLog, TheCleanUpKeepsTheRowsOfTheRetentionDays)
{
    // Ages lie a full day inside a limit (29 under 30, 99 under 100), so the moments between
    // ageing and clean-up cannot tip a row over. Zero days switches the deletion off: even the row
    // of 400 days stays.
    struct Case {
        int Days;
        QStringList Kept;
    } const cases[] = {
        {30, {"today", "29 days"}},
        {100, {"today", "29 days", "99 days"}},
        {0, {"today", "29 days", "99 days", "400 days"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Days);
        // Each round starts from an empty log; rows left from the round before would show up twice
        // in Subjects and be aged again.
        db.Exec("DELETE FROM Maillog");
        for (const auto& [subject, age] :
             {std::pair{"today", 0}, std::pair{"29 days", 29}, std::pair{"99 days", 99}, std::pair{"400 days", 400}}) {
            TMailLogMX::Write(Row(310, QLatin1String(subject)));
            Age(QLatin1String(subject), age);
        }
        THotelSetupTX::SetSettingInt(hsMailLogCleanupDays, c.Days, 0);
        EXPECT_TRUE(TMailLogMX::Cleanup());
        EXPECT_EQ(Subjects(), c.Kept);
    }
}

} // namespace vendrix
