// The rooms' clean status on a database: a change with its log row and what the
// shared list and the global log show once its unit of work commits, a change
// refused by a lock, the cleaning report, the batch calculations of a date and
// the leave-room counter; and the housekeeping tables: cleaning stations,
// sectors, cleaning dates and rules.

#include "RoomHousekeepingFixture.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "rooms/CleanStatusLogFX.h"
#include "rooms/HousekeepingFX.h"
#include "rooms/RoomFX.h"
#include "support/RecordingLog.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Lets a test compare two views of a room's status: the row in the database and the row in the
// shared in-memory list. They may differ while a unit of work is open or after a direct SQL
// update. AddLog and AddUser write rows directly, so a test can choose the moments and users that
// a real change would set itself.
class CleanStatus : public TRoomHousekeepingTest {
protected:
    int StatusOf(int ARoom)
    {
        return Scalar(QStringLiteral("SELECT CleanStatus FROM Rooms WHERE RoomNumber = %1").arg(ARoom));
    }

    // Locate moves the shared list to the room's row before its status is read. A room the list
    // doesn't hold gives -1, which the tests use as the sign for "not listed".
    int SharedStatusOf(int ARoom)
    {
        TRoomFX& rooms = TRoomFX::Shared();
        return rooms.Locate(QStringLiteral("RoomNumber"), {ARoom}) ? rooms.Properties().CleanStatus() : -1;
    }

    // Writes a log row without changing the room. The moment is bound in the form of the dialect
    // under test, so the same helper serves both PostgreSQL and SQLite.
    void AddLog(int ARoom, int AUser, int AStatus, const QDateTime& AStamp)
    {
        db.Exec("INSERT INTO CleanStatusLog (CleanStatus, DateStamp, FK_RoomNumber, FK_UserIdNumber)"
                " VALUES (:s, :d, :r, :u)",
                P({{"s", AStatus},
                   {"d", TSqlDialect::For(TTestDatabase::UsePostgres() ? TDbProvider::PostgreSQL : TDbProvider::SQLite)
                             .DateTimeParam(AStamp)},
                   {"r", ARoom},
                   {"u", AUser}}));
    }

    void AddUser(int AUser, const QString& ACode)
    {
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (:n, :c, :c, :c, 'x')",
                P({{"n", AUser}, {"c", ACode}}));
    }
};

TEST_F(CleanStatus, AChangeIsWrittenLoggedAndShown)
{
    // Reads the shared row before the change, so the later check shows that the commit moved it
    // from clean to dirty.
    EXPECT_EQ(SharedStatusOf(101), int(csClean));
    {
        TXStateGuard work("CleanStatus.Change");
        EXPECT_TRUE(TRoomFX::ChangeCleanStatus(work.State(), 101, csDirty));
        work.Commit();
    }
    EXPECT_EQ(StatusOf(101), int(csDirty));
    EXPECT_EQ(SharedStatusOf(101), int(csDirty));
    EXPECT_EQ(Ints("SELECT CleanStatus FROM CleanStatusLog WHERE FK_RoomNumber = 101"), QList<int>{int(csDirty)});
    QSqlQuery stamp = db.Exec("SELECT DateStamp FROM CleanStatusLog");
    ASSERT_TRUE(stamp.next());
    EXPECT_TRUE(stamp.value(0).toString().startsWith(QStringLiteral("2024-01-05"))) << "the hotel's system date";
}

TEST_F(CleanStatus, TheSharedRowAndTheGlobalLogFollowTheUnitOfWork)
{
    struct Case {
        const char* Name;
        int Room;
        bool Commit;
        bool Answer;
        int Stored; // the room's status afterwards; -1 for no room
        int Shared; // the shared row's afterwards
        int Logged; // log rows and global log entries
    };
    // The order matters. The check inside the open unit expects room 101 to be clean in the shared
    // list, which holds for the second case only because the first one was rolled back. The
    // committed case leaves the room urgent, so a further case on 101 could not follow it.
    const Case cases[] = {
        {"rolled back", 101, false, true, csClean, csClean, 0},
        {"committed", 101, true, true, csUrgent, csUrgent, 1},
        {"a room no row holds", 999, true, false, -1, -1, 0},
    };
    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    // The global log now points to a local object, so the previous log must be put back before
    // this test returns. The checks in between are EXPECT and not ASSERT, as an ASSERT that fails
    // would leave the test early and skip that step.
    SetGlobalLog(&log);
    const auto changesLogged = [&log] {
        // Counts only the entries of the status change, so that entries posted by other code don't
        // disturb the numbers.
        return static_cast<int>(std::count_if(log.Posted.begin(), log.Posted.end(), [](const auto& AEntry) {
            return AEntry->MethodName == QStringLiteral("TRoomFX.ChangeCleanStatus");
        }));
    };
    for (const Case& c : cases) {
        // Both logs are emptied for each case, so the expected count is that of one case and not a
        // running total.
        log.Posted.clear();
        db.Exec("DELETE FROM CleanStatusLog");
        {
            TXStateGuard work("CleanStatus.Unit");
            // The answer tells whether a room row was changed, not whether the change lasts: it is
            // true in the rolled back case and false for room 999.
            EXPECT_EQ(TRoomFX::ChangeCleanStatus(work.State(), c.Room, csUrgent), c.Answer) << c.Name;
            EXPECT_EQ(SharedStatusOf(c.Room), c.Room == 101 ? int(csClean) : -1)
                << c.Name << ": nothing shown while the unit is open";
            EXPECT_EQ(changesLogged(), 0) << c.Name << ": nothing logged while the unit is open";
            if (c.Commit)
                work.Commit();
            else
                work.Rollback();
        }
        // Room 999 has no row to read, so its stored status is given as -1 without a query.
        EXPECT_EQ(c.Room == 101 ? StatusOf(101) : -1, c.Stored) << c.Name;
        EXPECT_EQ(SharedStatusOf(c.Room), c.Shared) << c.Name;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CleanStatusLog"), c.Logged) << c.Name;
        EXPECT_EQ(changesLogged(), c.Logged) << c.Name;
    }
    SetGlobalLog(previous);
}

TEST_F(CleanStatus, ARoomAnotherUnitOfWorkHoldsAnswersFalseAndKeepsItsStatus)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "SQLite locks the whole database at the writer's begin";
    EXPECT_EQ(SharedStatusOf(101), int(csClean));
    // The holder changes room 101 and stays open, which keeps the row locked for the second unit
    // of work.
    TXStateGuard holder("CleanStatus.Holder");
    EXPECT_TRUE(TRoomFX::ChangeCleanStatus(holder.State(), 101, csOngoing));
    // Puts the shared row at a known status, so the check after the refusal concerns the waiter
    // alone.
    TRoomFX::ChangeSharedRow(101, QStringLiteral("CleanStatus"), int(csClean));

    TXStateGuard waiter("CleanStatus.Waiter");
    // Both units run in this one thread and the holder ends only further down. The waiter
    // therefore needs a short lock limit, or it would wait for a rollback that can't come.
    waiter.State()->SetLockTimeOut(200);
    EXPECT_FALSE(TRoomFX::ChangeCleanStatus(waiter.State(), 101, csDirty));
    EXPECT_EQ(SharedStatusOf(101), int(csClean)) << "the shared row keeps its old status";
    // PostgreSQL refuses further statements in a transaction after one has failed, unless it goes
    // back to a savepoint. A second change that succeeds shows that the refused one didn't leave
    // the unit in that state.
    EXPECT_TRUE(TRoomFX::ChangeCleanStatus(waiter.State(), 201, csDirty)) << "the unit of work stays usable";
    waiter.Commit();
    holder.Rollback();
    EXPECT_EQ(StatusOf(101), int(csClean));
    EXPECT_EQ(StatusOf(201), int(csDirty));
    EXPECT_EQ(Ints("SELECT FK_RoomNumber FROM CleanStatusLog"), QList<int>{201}) << "no log row of the refused change";
}

// A cleaning starts with an ongoing row and ends with the next row of the room that isn't dirty.
// Its start must lie within the period, with the whole end date included, while its end may fall
// later.
TEST_F(CleanStatus, TheReportListsTheCleaningsThatEnded)
{
    AddUser(1, QStringLiteral("ANNA"));
    AddUser(2, QStringLiteral("BO"));
    const QDateTime day(QDate(2024, 1, 5), QTime(10, 0));
    // 101: 30 minutes by Anna.
    AddLog(101, 1, csOngoing, day);
    // The dirty row after 10 minutes doesn't end the cleaning; the clean one after 1800 seconds
    // does, which gives 30 minutes.
    AddLog(101, 1, csDirty, day.addSecs(600));
    AddLog(101, 1, csClean, day.addSecs(1800));
    // 102: followed only by dirty rows, no end.
    AddLog(102, 2, csOngoing, day);
    AddLog(102, 2, csDirty, day.addSecs(1800));
    // 103: started in the end date's last moment, ended the next day.
    AddLog(103, 2, csOngoing, QDateTime(QDate(2024, 1, 5), QTime(23, 59, 59, 997)));
    // Listed with 45 minutes although it ends on the 6th, because the start, 3 ms before midnight,
    // still belongs to the 5th.
    AddLog(103, 2, csClean, QDateTime(QDate(2024, 1, 6), QTime(0, 45)));
    // 201: started at midnight after the end date.
    AddLog(201, 1, csOngoing, QDateTime(QDate(2024, 1, 6), QTime(0, 0)));
    AddLog(201, 1, csClean, QDateTime(QDate(2024, 1, 6), QTime(1, 0)));

    struct Case {
        const char* Name;
        QString Users;
        QString Rooms;
        TSortByType Sort;
        QList<int> Listed;
        QList<int> Minutes;
    };
    // An empty user or room text sets no filter. Both sort orders give the same list, since user 1
    // cleaned room 101 and user 2 room 103.
    const Case cases[] = {
        {"by room", {}, {}, sbtRoom, {101, 103}, {30, 45}},
        {"by user", {}, {}, sbtUser, {101, 103}, {30, 45}},
        {"one user", QStringLiteral("2"), {}, sbtRoom, {103}, {45}},
        {"one room", {}, QStringLiteral("101"), sbtRoom, {101}, {30}},
    };
    for (const Case& c : cases) {
        TCleanStatusLogFX report;
        report.SelectForReport(QString(), c.Users, c.Rooms, QDate(2024, 1, 5), QDate(2024, 1, 5), c.Sort);
        report.Open();
        QList<int> listed;
        QList<int> minutes;
        for (report.First(); !report.Eof(); report.Next()) {
            listed << report.FieldByName(QStringLiteral("FK_RoomNumber")).toInt();
            minutes << report.FieldByName(QStringLiteral("Duration")).toInt();
        }
        EXPECT_EQ(listed, c.Listed) << c.Name;
        EXPECT_EQ(minutes, c.Minutes) << c.Name;
    }
    TXStateGuard work("CleanStatus.DeleteLogs");
    // Removes all three rows of room 101, not only the pair that made up a cleaning.
    EXPECT_TRUE(TCleanStatusLogFX::DeleteLogsForRoom(work.State(), 101));
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CleanStatusLog WHERE FK_RoomNumber = 101"), 0);
}

TEST_F(CleanStatus, AReadStatusReachesTheSharedListWhenTheRoomIsListed)
{
    // The shared list is read before room 401 is added, so it doesn't hold that room in the checks
    // below.
    EXPECT_EQ(SharedStatusOf(101), int(csClean));
    AddRoom(401, 5, 1, doubleType, 0);
    // Changes the table directly, which the shared list doesn't notice until GetCleanStatus reads
    // the room.
    db.Exec("UPDATE Rooms SET CleanStatus = 3 WHERE RoomNumber IN (101, 401)");
    TXStateGuard work("CleanStatus.Read");
    EXPECT_EQ(TRoomFX::GetCleanStatus(work.State(), 401), csUrgent) << "not in the shared list";
    // Reading the status of an unlisted room gives the stored value but adds no row to the shared
    // list.
    EXPECT_EQ(SharedStatusOf(401), -1);
    EXPECT_EQ(TRoomFX::GetCleanStatus(work.State(), 101), csUrgent);
    // The value read is shown at once, while the unit is still open. This differs from
    // ChangeCleanStatus, whose new status appears only after the commit.
    EXPECT_EQ(SharedStatusOf(101), int(csUrgent));
}

TEST_F(CleanStatus, TheLeaveRoomCountOfARoomOrItsParent)
{
    struct Case {
        int Room;
        int Counted;
    };
    {
        TXStateGuard work("CleanStatus.Leave");
        // Rooms 102 and 103 have 101 as their parent, so both are counted there, while 201 and 301
        // count for themselves.
        for (const Case& c : {Case{201, 201}, Case{301, 301}, Case{102, 101}, Case{103, 101}})
            TRoomFX::IncParentLeaveRoomCount(work.State(), c.Room);
        work.Commit();
    }
    // In room order, 101 holds 2, its two children 0, and 201 and 301 hold 1 each. COALESCE makes
    // an empty counter read as 0.
    EXPECT_EQ(Ints("SELECT COALESCE(LeaveRoomCount, 0) FROM Rooms ORDER BY RoomNumber"), (QList<int>{2, 0, 0, 1, 1}));
}

TEST_F(CleanStatus, TheStatusOfADateIsCalculatedFromTheGuests)
{
    db.Exec("UPDATE RoomTypes SET StayCleanInterval = 2 WHERE RoomTypeNumber = :t", P({{"t", doubleType}}));
    // Every room starts as urgent, so an urgent answer below means that the calculation kept the
    // stored status.
    db.Exec("UPDATE Rooms SET CleanStatus = 3");
    // 101: stays over since the 3rd; 301: stays since the 4th; 201 (no interval)
    // stays since the 1st; 102 departs on the 5th.
    AddLine(1, 101, "20240103", "14:00", "20240108", "11:00", 1001, 5);
    AddLine(2, 301, "20240104", "14:00", "20240108", "11:00", 1002, 5);
    AddLine(3, 201, "20240101", "14:00", "20240108", "11:00", 1003, 5);
    AddLine(4, 102, "20240102", "14:00", "20240105", "11:00", 1004, 5);
    struct Case {
        const char* Name;
        int Room;
        TCleaningStatus Expected;
    };
    // With an interval of 2, the guest in 101 has stayed two days since the 3rd and the cleaning
    // is due; the guest in 301 has stayed one day and it is not. A departure on the date gives its
    // own status without regard to the interval.
    const Case cases[] = {
        {"due since the arrival", 101, csStay},      {"not due yet", 301, csUrgent}, {"no interval", 201, csUrgent},
        {"departure on the date", 102, csDeparture}, {"no guest", 103, csUrgent},
    };
    TXStateGuard work("CleanStatus.Calculate");
    for (const Case& c : cases)
        EXPECT_EQ(TRoomFX::CalculateCleanStatus(work.State(), c.Room, At("20240105 08:00")), c.Expected) << c.Name;
    // A saved cleaning takes the place of the arrival as the start of the count. From the 4th, one
    // day has passed on the 5th and two on the 6th. Calendar days count, not hours: from 09:00 on
    // the 4th to 08:00 on the 6th is only 47 hours, yet the cleaning is due.
    TRoomCleaningDateFX::Save(work.State(), 101, At("20240104 09:00"), csStay);
    EXPECT_EQ(TRoomFX::CalculateCleanStatus(work.State(), 101, At("20240105 08:00")), csUrgent)
        << "cleaned for the stay yesterday";
    EXPECT_EQ(TRoomFX::CalculateCleanStatus(work.State(), 101, At("20240106 08:00")), csStay);
}

TEST_F(CleanStatus, TheDatesBatchUpdatesSetDirtyAndPickUp)
{
    db.Exec("UPDATE Rooms SET CleanStatus = 0");
    db.Exec("UPDATE Rooms SET CleanStatus = 3 WHERE RoomNumber = 301");
    AddLine(1, 101, "20240103", "14:00", "20240108", "11:00", 1001, 5);
    AddLine(2, 102, "20240103", "14:00", "20240105", "11:00", 1002, 5);
    // This line carries 2 where the others carry 5, and neither batch update touches its room.
    AddLine(3, 103, "20240103", "14:00", "20240108", "11:00", 1003, 2);
    AddLine(4, 301, "20240103", "14:00", "20240108", "11:00", 1004, 5);
    {
        TXStateGuard work("CleanStatus.Pickup");
        // Pickup changes clean rooms only, so 301 keeps its 3, and it passes over 102, whose guest
        // leaves on the date. It has to run before the dirty update here, which would leave no
        // clean room with an in-house guest for it to find.
        TRoomFX::UpdateCleanStatusPickup(work.State(), At("20240105 08:00"));
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT CleanStatus FROM Rooms ORDER BY RoomNumber"), (QList<int>{2, 0, 0, 0, 3}))
        << "only the clean room with an in-house guest staying over";
    {
        TXStateGuard work("CleanStatus.Dirty");
        // Unlike the pickup, this takes departures too and overwrites any status: 101 goes from 2
        // to 1, 102 from 0 to 1 and 301 from 3 to 1.
        TRoomFX::UpdateCleanStatusDirty(work.State(), At("20240105 08:00"));
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT CleanStatus FROM Rooms ORDER BY RoomNumber"), (QList<int>{1, 1, 0, 0, 1}));

    TRoomFX counts;
    // The count is grouped by clean status. Both counted rooms are dirty by now, so they share one
    // record. Room 301 is dirty and occupied as well but doesn't count for hotel 1.
    counts.SelectInhouseCountPerCleanStatus(1, QString(), QDate(2024, 1, 4));
    counts.Open();
    ASSERT_FALSE(counts.Eof());
    EXPECT_EQ(counts.FieldByName(QStringLiteral("cnt")).toInt(), 2) << "101 and 102 of hotel 1 are in house";
    EXPECT_EQ(counts.RecordCount(), 1);
}

// Adds nothing to the base fixture; it only gives the table tests a suite name of their own.
class HousekeepingTables : public TRoomHousekeepingTest {};

TEST_F(HousekeepingTables, ACleaningDateIsStoredOncePerMomentAndKind)
{
    EXPECT_FALSE(TRoomCleaningDateFX::GetLatestDate(101, csStay).isValid()) << "none gives 0";
    {
        TXStateGuard work("HousekeepingTables.Save");
        TRoomCleaningDateFX::Save(work.State(), 101, At("20240105 10:00"), csStay);
        // The same room, moment and kind again, so no second row is stored. The next save differs
        // in kind and the one after it in moment, so four saves leave three rows.
        TRoomCleaningDateFX::Save(work.State(), 101, At("20240105 10:00"), csStay);
        TRoomCleaningDateFX::Save(work.State(), 101, At("20240105 10:00"), csDeparture);
        // The older moment is saved last, so the latest date can't be found by simply taking the
        // newest row.
        TRoomCleaningDateFX::Save(work.State(), 101, At("20240103 10:00"), csStay);
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT CleanStatus FROM RoomCleaningDate ORDER BY ID"),
              (QList<int>{int(csStay), int(csDeparture), int(csStay)}));
    EXPECT_EQ(TRoomCleaningDateFX::GetLatestDate(101, csStay), At("20240105 10:00"));
    EXPECT_FALSE(TRoomCleaningDateFX::GetLatestDate(102, csStay).isValid());
}

TEST_F(HousekeepingTables, StationsAndSectorsInTheirOrderAndTheRulesOfAKind)
{
    for (const char* table : {"CleaningStations", "Sectors"}) {
        // The rows go in as North, West, East, so that insertion order can't pass for the expected
        // one. SortNumber decides first and the name second: East and West share 1, and North
        // follows with 2.
        db.Exec(QStringLiteral("INSERT INTO %1 (Name, SortNumber) VALUES ('North', 2)").arg(QLatin1String(table)));
        db.Exec(QStringLiteral("INSERT INTO %1 (Name, SortNumber) VALUES ('West', 1)").arg(QLatin1String(table)));
        db.Exec(QStringLiteral("INSERT INTO %1 (Name, SortNumber) VALUES ('East', 1)").arg(QLatin1String(table)));
    }
    // Walks the query from its first row, so the shared list it is given is left at its end.
    auto names = [](TExtQuery& AQuery) {
        QStringList list;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            list << AQuery.GetAsString(QStringLiteral("Name"));
        return list;
    };
    const QStringList order{"East", "West", "North"};
    EXPECT_EQ(names(TCleaningStationFX::Shared()), order);
    EXPECT_EQ(names(TSectorFX::Shared()), order);
    // Each call must hand out the same object, or its users would not see one common list.
    EXPECT_EQ(&TSectorFX::Shared(), &TSectorFX::Shared());

    db.Exec("INSERT INTO Rules (Rulename, RuleType, Period) VALUES ('Monthly', 2, 1)");
    db.Exec("INSERT INTO Rules (Rulename, RuleType, Period) VALUES ('Weekly', 1, 7)");
    db.Exec("INSERT INTO Rules (Rulename, RuleType, Period) VALUES ('Quarterly', 2, 3)");
    TRulesFX rules;
    // Takes only rules with RuleType 2, so Weekly with type 1 is left out.
    rules.SelectForSelect(2);
    rules.Open();
    QStringList ruleNames;
    for (rules.First(); !rules.Eof(); rules.Next()) {
        ruleNames << rules.GetAsString(QStringLiteral("Rulename"));
        // Checked is not among the columns inserted above; each listed rule starts unchecked.
        EXPECT_FALSE(rules.GetAsBoolean(QStringLiteral("Checked")));
    }
    // Sorted here because the test makes no demand on the order in which the rules arrive.
    ruleNames.sort();
    EXPECT_EQ(ruleNames, (QStringList{"Monthly", "Quarterly"}));
}

} // namespace

} // namespace vendrix
