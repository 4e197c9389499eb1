// The report automations at rest on both engines: the list of the automation
// windows by type, hotel and work list; the schedule query an outside scheduler
// asks; an automation deleted with its hotel links, log rows and log texts; the
// checked id list of a user move; the FTP password kept enciphered.

#include "ReportAutomationFixture.h"
#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "data/sets/BasicClient.h"
#include "data/XState.h"
#include "reports/automation/ReportAutomationCustomerXTabFX.h"
#include "reports/automation/ReportAutomationFTPSettingFX.h"
#include "reports/automation/ReportAutomationFX.h"
#include "reports/automation/ReportAutomationMX.h"
#include "reports/automation/ReportAutomationXX.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Add and Log write in units of their own and commit them, so the queries under test see stored
// rows. Pattern goes around the recurrence classes with plain SQL, which lets a test place single
// occurrences and mark them deleted as it needs.
class ReportAutomationStore : public TReportAutomationTest {
protected:
    // A stored automation of the type for the hotels.
    int Add(const QString& AName, TReportAutomationReportType AType, const QList<int>& AHotels, bool AWorkList = false,
            int APattern = -1, bool AActive = true, int AUser = kClerk)
    {
        TReportAutomationRecord r;
        r.Name = AName;
        r.BasedOnReport = AType;
        r.UserIdNumber = AUser;
        r.ExportType = raetFile;
        r.ExportName = QStringLiteral("/tmp/out");
        r.ScheduleType = rarptPattern;
        r.RecurringPatternId = APattern;
        r.IsWorkList = AWorkList;
        r.Active = AActive;
        // The links need r.Id, which is filled when the automation is saved, so Save comes first.
        // One unit holds both, so the automation and its links are committed together.
        TXStateGuard work(QStringLiteral("ReportAutomationStore.Add"));
        TReportAutomationFX::Save(work.State(), r);
        for (int hotel : AHotels)
            TReportAutomationCustomerXTabFX::Insert(work.State(), r.Id, hotel);
        work.Commit();
        return r.Id;
    }
    void Log(int AAutomation, const QString& AText, int ARPSId)
    {
        TXStateGuard work(QStringLiteral("ReportAutomationStore.Log"));
        // The time is the same for every entry, so entries of one automation differ only in text,
        // occurrence and the order they were written. An ARPSId below 1 names no occurrence.
        TReportAutomationMX::CreateReportAutomationLog(work.State(), AAutomation, kClerk, AText,
                                                       QDateTime(QDate(2026, 3, 1), QTime(6, 0)), ARPSId);
        work.Commit();
    }
    // A pattern with occurrences starting on the days (ids ascending by day).
    int Pattern(const QList<QDate>& ADays, const QList<bool>& ADeleted = {})
    {
        db.Exec("INSERT INTO RecurringPattern (Name, StartTime, EndTime, RecurringPeriod, RecurringType)"
                " VALUES ('Nightly', '06:00', '06:00', 1, 0)");
        const int pattern = Scalar("SELECT MAX(Id) FROM RecurringPattern");
        for (int i = 0; i < ADays.size(); ++i) {
            TSqlParams p;
            p.Set(QStringLiteral("Pattern"), pattern);
            // The dialect shapes the time for its engine. The value is bound once and used for
            // both start and end, so an occurrence has no length.
            p.Set(QStringLiteral("Start"), db.Dialect().DateTimeParam(QDateTime(ADays[i], QTime(6, 0))));
            // A short or empty ADeleted is fine: value() gives false for a missing index, so the
            // remaining occurrences are live.
            p.Set(QStringLiteral("Deleted"), ADeleted.value(i, false) ? 1 : 0);
            db.Exec("INSERT INTO RecurringPatternSpecified (FK_RecurringPatternId, StartDateTime, EndDateTime, Deleted)"
                    " VALUES (:Pattern, :Start, :Start, :Deleted)",
                    p);
        }
        return pattern;
    }
    QList<int> OccurrenceIds(int APattern)
    {
        QList<int> ids;
        // Sorted by id, which follows the order of insertion, so index i here is day i of the list
        // given to Pattern.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Id FROM RecurringPatternSpecified WHERE FK_RecurringPatternId = %1"
                                             " ORDER BY Id")
                                  .arg(APattern));
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }
    // Each due automation with its newest occurrence.
    QMap<int, int> Due(const QDate& AFrom, const QDate& ATo)
    {
        TReportAutomationFX schedule;
        // The period covers whole days, from midnight of AFrom to the last second of ATo, so
        // Due(day, day) still finds the occurrence at 06:00.
        schedule.SelectForReportGenerateSchedule({rarptPattern, rarptSecurity}, AFrom.startOfDay(),
                                                 QDateTime(ATo, QTime(23, 59, 59)));
        schedule.Open();
        QMap<int, int> due;
        for (schedule.First(); !schedule.Eof(); schedule.Next())
            due.insert(schedule.FieldByName(QStringLiteral("PK_ReportAutomationId")).toInt(),
                       schedule.FieldByName(QStringLiteral("RPSId")).toInt());
        return due;
    }
};

TEST_F(ReportAutomationStore, TheListShowsTheTypesHotelsAndWorkListAskedForWithTheTypesName)
{
    const int debtor = Add(QStringLiteral("A debtor"), rartDebtor, {kHotel1, kHotel3});
    // The only automation on the work list. It is still expected where WorkList is false, so false
    // means no filter, not "the others only".
    const int turnover = Add(QStringLiteral("B turnover"), rartTurnover, {kHotel3}, true);
    const int cashbox = Add(QStringLiteral("C cash box"), rartCashBox, {kHotel1});
    struct Case {
        const char* What;
        TReportAutomationReportTypeSet Types;
        int Hotel;
        bool WorkList;
        QList<int> Expected;
    };
    // An empty type set and a hotel of 0 or -1 each mean no limit. The debtor automation has two
    // hotels but is expected once, so its links must not multiply its row.
    const Case cases[] = {
        {"every type of every hotel", {}, 0, false, {debtor, turnover, cashbox}},
        {"one type", {rartTurnover}, 0, false, {turnover}},
        {"two types", {rartDebtor, rartCashBox}, -1, false, {debtor, cashbox}},
        {"one hotel, each once", {}, kHotel1, false, {debtor, cashbox}},
        {"the other hotel", {}, kHotel3, false, {debtor, turnover}},
        {"the work list", {}, 0, true, {turnover}},
        {"a type of no automation", {rartBillSum}, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TReportAutomationXX list;
        list.RepAutSet = c.Types;
        // LoadData returns true even when nothing matches, as in the last case; an empty list is
        // no failure.
        ASSERT_TRUE(list.LoadData(c.Hotel, c.WorkList));
        TBasicClient* rows = list.MX()->GetMasterDataset();
        QList<int> found;
        for (rows->First(); !rows->Eof(); rows->Next())
            found << rows->FieldByName(QStringLiteral("PK_ReportAutomationId")).toInt();
        EXPECT_EQ(found, c.Expected);
        EXPECT_FALSE(list.Modified());
    }
    TReportAutomationXX list;
    ASSERT_TRUE(list.LoadData(0, false));
    TBasicClient* rows = list.MX()->GetMasterDataset();
    ASSERT_TRUE(rows->Locate(QStringLiteral("PK_ReportAutomationId"), {turnover}));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("BasedOnReport")).toString(), QStringLiteral("Turnover"));
    // The list's own column stays empty after this load; the numbers come from the link table's
    // function, 1 and 1003 joined for the debtor.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("HotelCustomerNumberCSV")).toString(), QString());
    EXPECT_EQ(TReportAutomationCustomerXTabFX::GetHotelCustomerNumberCSV(nullptr, debtor), QStringLiteral("1,1003"));
    EXPECT_TRUE(TReportAutomationCustomerXTabFX::Exists(nullptr, debtor, kHotel3));
    EXPECT_FALSE(TReportAutomationCustomerXTabFX::Exists(nullptr, cashbox, kHotel3));
}

TEST_F(ReportAutomationStore, TheLogFollowsTheListsCurrentAutomation)
{
    const int first = Add(QStringLiteral("A"), rartDebtor, {kHotel1});
    const int second = Add(QStringLiteral("B"), rartDebtor, {kHotel1});
    Log(first, QStringLiteral("first run"), 0);
    Log(first, QStringLiteral("second run"), -1);
    Log(second, QStringLiteral("other's run"), 0);
    // Occurrence ids 0 and -1 were both given above, and all three rows hold NULL: a value below 1
    // is not stored as an id.
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationLog"), QStringLiteral("FK_RecurringPatternSpecifiedId IS NULL")),
              3);
    TReportAutomationXX list;
    ASSERT_TRUE(list.LoadData(0, false));
    TBasicClient* rows = list.MX()->GetMasterDataset();
    TBasicClient* log = list.MX()->GetDetailDataset();
    // The later entry is expected first although both were given the same time, so the order
    // cannot rest on that time alone.
    for (const auto& [automation, texts] :
         {std::pair<int, QStringList>{first, {"second run", "first run"}}, {second, {"other's run"}}}) {
        // Moving the list to a row is all it takes: the log dataset then holds that automation's
        // entries, with no further load.
        ASSERT_TRUE(rows->Locate(QStringLiteral("PK_ReportAutomationId"), {automation}));
        QStringList shown;
        for (log->First(); !log->Eof(); log->Next())
            shown << log->FieldByName(QStringLiteral("Text")).toString();
        EXPECT_EQ(shown, texts);
    }
}

TEST_F(ReportAutomationStore, ADeleteLeavesNoLogTextLinkOrRowBehind)
{
    const int gone = Add(QStringLiteral("Gone"), rartDebtor, {kHotel1, kHotel3});
    const int kept = Add(QStringLiteral("Kept"), rartDebtor, {kHotel1});
    Log(gone, QStringLiteral("gone's run"), 0);
    Log(gone, QStringLiteral("gone's second run"), 0);
    Log(kept, QStringLiteral("kept's run"), 0);
    // Counted before the delete, because the text table may hold other texts; the check is that
    // exactly the two of Gone's runs leave it.
    const int texts = Count(QStringLiteral("LogOrvanta"));
    {
        TXStateGuard work(QStringLiteral("ReportAutomationStore.Delete"));
        EXPECT_TRUE(TReportAutomationMX::DeleteReportAutomation(work.State(), gone));
        work.Commit();
    }
    const QString ofGone = QStringLiteral("FK_ReportAutomationId = %1").arg(gone);
    EXPECT_EQ(Count(QStringLiteral("ReportAutomation"), QStringLiteral("PK_ReportAutomationId = %1").arg(gone)), 0);
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationCustomerXTab"), ofGone), 0);
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationLog"), ofGone), 0);
    // The texts sit in a table of their own and could outlast their log rows. Each text starts
    // with its automation's name, so that those left behind can be found.
    EXPECT_EQ(Count(QStringLiteral("LogOrvanta"), QStringLiteral("Text LIKE 'gone%'")), 0);
    EXPECT_EQ(Count(QStringLiteral("LogOrvanta")), texts - 2);
    EXPECT_EQ(
        Count(QStringLiteral("ReportAutomationCustomerXTab"), QStringLiteral("FK_ReportAutomationId = %1").arg(kept)),
        1);
    EXPECT_EQ(Count(QStringLiteral("ReportAutomationLog"), QStringLiteral("FK_ReportAutomationId = %1").arg(kept)), 1);
    {
        // An id of 0 names no automation. The call still returns true and removes nothing, as the
        // count of one afterwards shows.
        TXStateGuard work(QStringLiteral("ReportAutomationStore.DeleteNone"));
        EXPECT_TRUE(TReportAutomationMX::DeleteReportAutomation(work.State(), 0));
        work.Commit();
    }
    EXPECT_EQ(Count(QStringLiteral("ReportAutomation")), 1);
}

TEST_F(ReportAutomationStore, TheScheduleQueryGivesOnlyOccurrencesNewerThanTheLoggedOne)
{
    const QDate day(2026, 3, 2);
    // The occurrences fall on 2, 3, 4 and 5 March and 11 April 2026; the one on 5 March is marked
    // deleted.
    const int pattern = Pattern({day, day.addDays(1), day.addDays(2), day.addDays(3), day.addDays(40)},
                                {false, false, false, true, false});
    const QList<int> occurrence = OccurrenceIds(pattern);
    const int neverLogged = Add(QStringLiteral("Never logged"), rartDebtor, {kHotel1}, false, pattern);
    const int loggedFirst = Add(QStringLiteral("Logged the first"), rartDebtor, {kHotel1}, false, pattern);
    const int loggedLast = Add(QStringLiteral("Logged the last"), rartDebtor, {kHotel1}, false, pattern);
    Add(QStringLiteral("Inactive"), rartDebtor, {kHotel1}, false, pattern, false);
    Add(QStringLiteral("No pattern"), rartDebtor, {kHotel1}, false, -1);
    Log(loggedFirst, QStringLiteral("first"), occurrence[0]);
    // After this entry the only newer occurrences are the deleted 5 March and 11 April, beyond the
    // period, so this automation is not due at all.
    Log(loggedLast, QStringLiteral("last"), occurrence[2]);
    // An occurrence id below 1 in the log does not count as logged.
    Log(neverLogged, QStringLiteral("by hand"), 0);
    // The deleted fourth and the one outside the period are not due.
    const QMap<int, int> due = Due(day, day.addDays(10));
    // The period ends on 12 March. Both are due with 4 March, occurrence[2]: the never logged one
    // gets its newest occurrence, not 2 March, and the one logged for 2 March has newer ones left.
    EXPECT_EQ(due, (QMap<int, int>{{neverLogged, occurrence[2]}, {loggedFirst, occurrence[2]}}));
    // With 2 March alone in the period, the automation logged for it drops out and only the never
    // logged one remains.
    EXPECT_EQ(Due(day, day), (QMap<int, int>{{neverLogged, occurrence[0]}}));
}

TEST_F(ReportAutomationStore, PatternAndUserMovesChangeOnlyTheirRows)
{
    // 7, 8 and 9 are bare numbers here; no pattern rows are made for them.
    const int a = Add(QStringLiteral("A"), rartDebtor, {kHotel1}, false, 7);
    const int b = Add(QStringLiteral("B"), rartDebtor, {kHotel1}, false, 7);
    const int c = Add(QStringLiteral("C"), rartDebtor, {kHotel1}, false, 8, true, kBoss);
    {
        TXStateGuard work(QStringLiteral("ReportAutomationStore.Move"));
        TReportAutomationFX::UpdateRecurring(work.State(), 7, 9);
        // A row moves only if it belongs to the old user and is in the list, so A changes while B,
        // not listed, and C, another user's, stay. The space after the comma is accepted.
        TReportAutomationFX::UpdateUserIdNumber(work.State(), kClerk, kRobotDay,
                                                QStringLiteral("%1, %2").arg(a).arg(c));
        work.Commit();
    }
    const auto column = [this](const char* AColumn, int AId) {
        return Scalar(QStringLiteral("SELECT %1 FROM ReportAutomation WHERE PK_ReportAutomationId = %2")
                          .arg(QString::fromLatin1(AColumn))
                          .arg(AId));
    };
    EXPECT_EQ(column("FK_RecurringPatternId", a), 9);
    EXPECT_EQ(column("FK_RecurringPatternId", b), 9);
    EXPECT_EQ(column("FK_RecurringPatternId", c), 8);
    EXPECT_EQ(column("FK_DSLUserIdNumber", a), kRobotDay);
    EXPECT_EQ(column("FK_DSLUserIdNumber", b), kClerk);
    EXPECT_EQ(column("FK_DSLUserIdNumber", c), kBoss); // not the old user's
    // None of these is a plain list of ids. One bad part refuses the whole call, even where the
    // list starts with a valid id; it throws rather than skipping that part, and the unit is left
    // without a commit.
    for (const char* list : {"", " , ", "1,2;DELETE FROM ReportAutomation", "1,x"}) {
        SCOPED_TRACE(list);
        TXStateGuard work(QStringLiteral("ReportAutomationStore.BadList"));
        EXPECT_THROW(TReportAutomationFX::UpdateUserIdNumber(work.State(), kClerk, kBoss, QString::fromLatin1(list)),
                     EOrvantaException);
    }
    EXPECT_EQ(Count(QStringLiteral("ReportAutomation")), 3);
}

TEST_F(ReportAutomationStore, TheFTPPasswordIsStoredEncipheredAndReadPlain)
{
    TReportAutomationFTPSettingRecord setting;
    setting.Name = QStringLiteral("Head office");
    setting.Host = QStringLiteral("127.0.0.1");
    // The store takes a port that is not a number as it stands; the port check runs in the FTP
    // set-up. PortNumber() then falls back to 21, as seen below.
    setting.Port = QStringLiteral("abc");
    setting.UserName = QStringLiteral("reports");
    // Both kinds of quotes are in the password, so the round trip through the database and the
    // cipher has to carry them.
    setting.Password = QStringLiteral("s3cret-Pass'word\"");
    {
        TXStateGuard work(QStringLiteral("ReportAutomationStore.FTP"));
        TReportAutomationFTPSettingFX::Save(work.State(), setting, false);
        work.Commit();
    }
    const auto stored = [this](int AId) {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Password FROM ReportAutomationFTPSetting WHERE PK_ReportAutomationFTPSettingId = %1")
                .arg(AId));
        return q.next() ? q.value(0).toString() : QString();
    };
    const QString atRest = stored(setting.Id);
    EXPECT_NE(atRest, setting.Password);
    EXPECT_FALSE(atRest.contains(QStringLiteral("s3cret")));
    TReportAutomationFTPSettingRecord read;
    ASSERT_TRUE(TReportAutomationFTPSettingFX::Read(nullptr, setting.Id, read));
    EXPECT_EQ(read.Password, setting.Password);
    EXPECT_EQ(read.PortNumber(), 21);

    // Saved again with the password left as it was: the stored text stays.
    read.Password.clear();
    read.Host = QStringLiteral("ftp.example.org");
    {
        TXStateGuard work(QStringLiteral("ReportAutomationStore.FTPKeep"));
        TReportAutomationFTPSettingFX::Save(work.State(), read, true);
        work.Commit();
    }
    EXPECT_EQ(stored(setting.Id), atRest);

    // A password stored before it was enciphered is read as it stands.
    db.Exec(QStringLiteral("UPDATE ReportAutomationFTPSetting SET Password = 'plain-old' WHERE"
                           " PK_ReportAutomationFTPSettingId = %1")
                .arg(setting.Id));
    ASSERT_TRUE(TReportAutomationFTPSettingFX::Read(nullptr, setting.Id, read));
    EXPECT_EQ(read.Password, QStringLiteral("plain-old"));
    EXPECT_EQ(read.Host, QStringLiteral("ftp.example.org"));

    // The shared list holds every setting, and no password.
    TReportAutomationFTPSettingFX::RefreshShared();
    TReportAutomationFTPSettingFX& shared = TReportAutomationFTPSettingFX::Shared();
    EXPECT_EQ(shared.RecordCount(), 1);
    EXPECT_FALSE(shared.FieldExists(QStringLiteral("Password")));
}

} // namespace

} // namespace vendrix
