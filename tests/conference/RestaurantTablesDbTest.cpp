// The restaurant tables of a day on a database: counting and finding them,
// copying a day's plan (kept or replaced, the links with it, a booked day left
// alone), the persons a table type takes, the lists of a day and the free tables.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/halls/HallFX.h"
#include "conference/procedures/HallReportProcedures.h"
#include "data/SqlFunctions.h"
#include "data/XState.h"
#include "schema/defs/WareHallXTabDef.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Some tests write booking dates as text, 20240110 for this day and 20240111 for the next, so a
// change here has to be made in those strings too.
const QDate kDay(2024, 1, 10);

QDateTime At(int AHour, int AMinute = 0, const QDate& ADay = kDay)
{
    return QDateTime(ADay, QTime(AHour, AMinute));
}

// Tables are rows of ConferenceRooms with Istable set, each for one day. AddTable writes them
// directly, so their ids are known before THallFX is asked. TablesOf reads results back with plain
// SQL, apart from the class under test, while Ids walks a THallFX query.
class RestaurantTables : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        RegisterConference();
        db.CreateTable(OrvantaDef().WareHallXTab());
        if (TTestDatabase::UsePostgres())
            db.Exec(IsHallTypeInListFunction().PostgreSQLCreate);
        else
            TSqlFunctionRegistry::InstallOnSQLite(db.Db());
        // Copied tables take their ids from this series, started at 900. Rows written by hand use
        // ids up to 21, so an id of 900 or more shows that a table is a copy.
        TIdentityFX::CreateIdentity(idtHall, -1, 900, nullptr);
        AddType(3, QStringLiteral("T"), 1, int(htrtTable));
        AddType(4, QStringLiteral("B"), 1, int(htrtTable));
        AddType(1, QStringLiteral("M"), 1, int(htrtHall));
        AddReservation(100, 0);
    }

    // A null AHotel makes a table that belongs to no hotel, and a null AMaxPax one without a
    // maximum of its own. The fixed colour 7 is the last number in the strings of TablesOf.
    void AddTable(int AId, int ANumber, const QDate& ADay, const QVariant& AHotel = 1, int AChair = 0, int AType = 3,
                  int APax = 4, const QVariant& AMaxPax = QVariant())
    {
        db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber, Istable,"
                " HotelNumber, ChairNumber, TableDate, Pax, TableMaxPax, Color)"
                " VALUES (:n, :s, :name, :t, 1, :h, :c, :d, :p, :m, 7)",
                P({{"n", AId},
                   {"s", ANumber},
                   {"name", QStringLiteral("Table %1").arg(ANumber)},
                   {"t", AType},
                   {"h", AHotel},
                   {"c", AChair},
                   {"d", QDateTime(ADay, QTime(0, 0))},
                   {"p", APax},
                   {"m", AMaxPax}}));
    }

    // Sets times but no dates, which stay at the TLine defaults. AType goes on the line as the
    // booked type and may differ from the type of the table itself.
    void AddTableBooking(int ALine, int ATable, const QString& AFrom, const QString& ATo, int APax,
                         const QVariant& AStatus = QVariant(), int AType = 3)
    {
        TLine line{ALine, ATable};
        line.ArrivalTime = AFrom;
        line.DepartureTime = ATo;
        line.TableBooking = 1;
        line.TableStatus = AStatus;
        line.BookedType = AType;
        AddLine(line);
        db.Exec("UPDATE ReservationConferenceLine SET Adults = :a WHERE ReservationConfLineNumber = :n",
                P({{"a", APax}, {"n", ALine}}));
    }

    // Gives a row as number, chair, name and colour, so table 2 without a chair reads "2.0 Table 2
    // 7". The day is matched on the first ten characters of the date's text, which drops the time.
    QStringList TablesOf(const QDate& ADay)
    {
        QSqlQuery q = db.Exec("SELECT Number, ChairNumber, Name, Color FROM ConferenceRooms WHERE Istable = 1"
                              " AND SUBSTR(CAST(TableDate AS VARCHAR(30)), 1, 10) = :d ORDER BY Number, ChairNumber",
                              P({{"d", ADay.toString(Qt::ISODate)}}));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1.%2 %3 %4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toString())
                        .arg(q.value(3).toInt());
        return rows;
    }

    // Keeps the row order of the query, and closes it at the end so that the caller can open the
    // same object again.
    static QList<int> Ids(THallFX& AQuery)
    {
        QList<int> ids;
        for (AQuery.Open(); !AQuery.Eof(); AQuery.Next())
            ids << AQuery.GetAsInteger(QStringLiteral("ConferenceRoomNumber"));
        AQuery.Close();
        return ids;
    }
};

// The count takes a chair's row as well as a table's: hotel -1 means any and gives 4, hotel 1
// gives 3. The lookup of number 2 has to give the table, id 2, and not its chair, id 3. Where
// number, day or hotel doesn't match, it gives 0.
TEST_F(RestaurantTables, ADaysTablesAreCountedAndFoundByNumber)
{
    AddTable(1, 1, kDay);
    AddTable(2, 2, kDay);
    AddTable(3, 2, kDay, 1, 1);
    AddTable(4, 5, kDay, 2);
    AddTable(5, 1, kDay.addDays(1));
    EXPECT_EQ(THallFX::CountNumberOfTables(kDay, -1), 4);
    EXPECT_EQ(THallFX::CountNumberOfTables(kDay, 1), 3);
    EXPECT_EQ(THallFX::CountNumberOfTables(kDay, 3), 0);
    EXPECT_EQ(THallFX::CountNumberOfTables(kDay.addDays(2), -1), 0);
    struct Case {
        int Number;
        QDate Day;
        int Hotel;
        int Id;
    };
    for (const Case& c : {Case{2, kDay, 1, 2}, Case{1, kDay.addDays(1), 1, 5}, Case{5, kDay, 2, 4}, Case{5, kDay, 1, 0},
                          Case{9, kDay, 1, 0}, Case{1, kDay.addDays(2), 1, 0}})
        EXPECT_EQ(THallFX::GetTableNumber(c.Number, c.Day, c.Hotel), c.Id)
            << c.Number << " on " << c.Day.toString(Qt::ISODate).toStdString() << " in hotel " << c.Hotel;
    EXPECT_EQ(THallFX::GetScrTableNumber(4), 5);
    EXPECT_EQ(THallFX::GetScrTableNumber(99), 0);
}

// Three of the source day's four tables are hotel 1's, so table 7 of hotel 2 must not turn up on
// the target.
TEST_F(RestaurantTables, ADaysPlanIsCopiedUnderFreshIdsWithItsLinks)
{
    // Table 2 collects table 3 (a combined table); table 3 belongs to hotel 1 too.
    AddTable(1, 1, kDay);
    AddTable(2, 2, kDay);
    AddTable(3, 3, kDay);
    AddTable(4, 7, kDay, 2);
    // Table 2 is linked to itself as well, and that link has to move to the copy too; the check
    // below therefore expects two ids.
    Collects(2, 2);
    Collects(2, 3);
    const QDate target = kDay.addDays(3);
    // Its name and colour equal those of the copy, so TablesOf can't tell them apart; the id 10
    // can.
    AddTable(10, 1, target, 1, 0, 3, 2); // the target day's own table 1
    struct Case {
        const char* Name;
        bool Keep;
        int Copied;
        QStringList Target;
    };
    // The order matters: the keeping copy leaves tables 1, 2 and 3 on the target, and the
    // replacing copy has to clear these before it writes its own, or the numbers would appear
    // twice.
    for (const Case& c :
         {Case{"kept: table 1 stays the day's own", true, 2, {"1.0 Table 1 7", "2.0 Table 2 7", "3.0 Table 3 7"}},
          Case{"replaced", false, 3, {"1.0 Table 1 7", "2.0 Table 2 7", "3.0 Table 3 7"}}}) {
        TXStateGuard work(QStringLiteral("RestaurantTablesTest"));
        int copied = -1;
        // The count passed in is that of the source, 3, also in the kept case, where 2 are copied
        // because number 1 is taken.
        ASSERT_TRUE(
            THallFX::Copytables(work.State(), kDay, target, c.Keep, THallFX::CountNumberOfTables(kDay, 1), 1, &copied))
            << c.Name;
        work.Commit();
        EXPECT_EQ(copied, c.Copied) << c.Name;
        EXPECT_EQ(TablesOf(target), c.Target) << c.Name;
        EXPECT_EQ(TablesOf(kDay).size(), 4) << c.Name << ": the source day is untouched";
    }
    // The last copy's ids are a block of the hall series, and table 2's links
    // point to the copies, not to the source day.
    const QList<int> ids = Ints(
        "SELECT ConferenceRoomNumber FROM ConferenceRooms WHERE ConferenceRoomNumber > 10 ORDER BY 1");
    // Ids above 10 leave out the source rows and the target's own table. Five ids would mean that
    // the two copies of the first round were still there.
    ASSERT_EQ(ids.size(), 3) << "the kept day's copies went with the replacing copy";
    const int two = THallFX::GetTableNumber(2, target, 1);
    const int three = THallFX::GetTableNumber(3, target, 1);
    EXPECT_GE(two, 900);
    EXPECT_EQ(Ints(QStringLiteral("SELECT CollectsConferenceRoomNumber FROM ConferenceroomsXTab"
                                  " WHERE ConferenceRoomNumber = %1 ORDER BY 1")
                       .arg(two)),
              (QList<int>{two, three}));
    EXPECT_NE(THallFX::GetTableNumber(1, target, 1), 10) << "replaced: the day's own table 1 went";
    const int next = TIdentityFX::GetNext(idtHall, 1, -1, -1, QDateTime(), nullptr);
    EXPECT_GT(next, ids.last()) << "the series moved past the copies";
}

TEST_F(RestaurantTables, ABookedDayIsNotReplacedAndACopyOntoItselfIsRefused)
{
    AddTable(1, 1, kDay);
    const QDate target = kDay.addDays(1);
    AddTable(10, 1, target);
    TLine line{500, 10};
    line.ArrivalDate = line.DepartureDate = QStringLiteral("20240111");
    line.TableBooking = 1;
    AddLine(line);
    TRecordingLog log;
    // The log is a local object, so the global pointer has to be cleared before the test ends. The
    // checks in between are EXPECTs, which go on after a failure, so the clearing is reached.
    SetGlobalLog(&log);
    TXStateGuard work(QStringLiteral("RestaurantTablesTest"));
    int copied = -1;
    EXPECT_FALSE(THallFX::Copytables(work.State(), kDay, target, false, 1, 1, &copied));
    EXPECT_EQ(copied, 0);
    EXPECT_FALSE(THallFX::Copytables(work.State(), kDay, kDay, false, 1, 1, &copied)) << "a day onto itself";
    // Committed although both calls were refused, so that a half-done deletion or copy would show
    // in the checks below.
    work.Commit();
    SetGlobalLog(nullptr);
    EXPECT_EQ(TablesOf(target), QStringList{"1.0 Table 1 7"});
    EXPECT_EQ(Ints("SELECT ConferenceRoomNumber FROM ReservationConferenceLine"), QList<int>{10});
    EXPECT_EQ(log.Posted.size(), 2u) << "each refusal is logged";
}

TEST_F(RestaurantTables, ATableTypesPersonsCountTheBookingsOverlappingTheSpan)
{
    AddTable(1, 1, kDay);
    db.Exec("UPDATE ConferenceRoomTypes SET MaxPax = 6 WHERE ConferenceRoomTypeNumber = 3");
    AddTableBooking(501, 1, QStringLiteral("18:00"), QStringLiteral("20:00"), 4);
    AddTableBooking(502, 1, QStringLiteral("21:00"), QStringLiteral("22:00"), 5, 6);             // cancelled
    AddTableBooking(503, 1, QStringLiteral("19:00"), QStringLiteral("20:00"), 5, QVariant(), 4); // another type
    struct Case {
        const char* Name;
        int Type;
        int Line;
        int Pax;
        QDateTime Start;
        QDateTime End;
        bool Exceeds;
        int Total;
        int Max;
    };
    // The end of a booking still counts: from 20:00, 3 + 4 = 7 is over 6, while from 20:01 the
    // total is 3. Reaching the maximum is allowed, as 2 + 4 = 6 shows. A type without a maximum
    // reports 0 for both numbers, not the 30 asked for or the 5 booked.
    for (const Case& c : {
             Case{"touching times count", 3, 0, 3, At(20), At(22), true, 7, 6},
             Case{"within the maximum", 3, 0, 2, At(20), At(22), false, 6, 6},
             Case{"after the booking", 3, 0, 3, At(20, 1), At(22), false, 3, 6},
             Case{"its own line left out", 3, 501, 3, At(18), At(20), false, 3, 6},
             Case{"another day", 3, 0, 3, At(18, 0, kDay.addDays(1)), At(20, 0, kDay.addDays(1)), false, 3, 6},
             Case{"no maximum", 4, 0, 30, At(19), At(20), false, 0, 0},
         }) {
        int total = -1, max = -1;
        EXPECT_EQ(THallFX::TableExceedsMaxPax(c.Type, c.Line, c.Pax, c.Start, c.End, total, max), c.Exceeds) << c.Name;
        EXPECT_EQ(total, c.Total) << c.Name;
        EXPECT_EQ(max, c.Max) << c.Name;
    }
}

TEST_F(RestaurantTables, ListsOfADaySelectItsTablesAndTheHallsAsked)
{
    AddTable(1, 2, kDay);
    AddTable(2, 1, kDay, 2, 0, 4);
    AddTable(3, 1, kDay.addDays(1));
    // A table of no hotel. SelectTables, SelectTablesADV and OpenTablesBetweenDates include it
    // when a hotel is given; OpenHallsWithDate leaves it out.
    AddTable(4, 3, kDay, QVariant());
    AddHall(20, 20, 1);
    // When halls are asked for, the ware narrows the halls and leaves the tables: ware 45 drops
    // hall 20 but keeps table 1. Without halls it narrows the tables, and ware 44 leaves table 1.
    db.Exec("INSERT INTO WareHallXTab (FK_HallNumber, FK_WareNumber) VALUES (20, 44), (1, 44)");
    struct Case {
        const char* Name;
        std::function<void(THallFX&)> Select;
        QList<int> Ids;
    };
    // The order of the ids is checked too. OpenHallsWithDate puts the table without a hotel first.
    // OpenTablesBetweenDates goes by table number across the days, so id 3, number 1 of the next
    // day, leads. A null date in SelectTables means any day.
    for (const Case& c : std::vector<Case>{
             {"every hotel's tables of the day",
              [](THallFX& q) { q.OpenHallsWithDate(kDay, false, QString(), QStringLiteral("-1"), 0); },
              {4, 1, 2}},
             {"hotel 2's",
              [](THallFX& q) { q.OpenHallsWithDate(kDay, false, QString(), QStringLiteral("2"), 0); },
              {2}},
             {"a type",
              [](THallFX& q) { q.OpenHallsWithDate(kDay, false, QStringLiteral("3"), QString(), 0); },
              {4, 1}},
             {"with the halls of hotel 1",
              [](THallFX& q) { q.OpenHallsWithDate(kDay, true, QString(), QStringLiteral("1"), 0); },
              {20, 1}},
             {"with the ware's halls",
              [](THallFX& q) { q.OpenHallsWithDate(kDay, true, QString(), QStringLiteral("1"), 45); },
              {1}},
             {"the ware on the tables without halls",
              [](THallFX& q) { q.OpenHallsWithDate(kDay, false, QString(), QString(), 44); },
              {1}},
             {"two days of hotel 1, no hotel too",
              [](THallFX& q) { q.OpenTablesBetweenDates(kDay, kDay.addDays(1), 1); },
              {3, 1, 4}},
             {"the tables of the day, any hotel", [](THallFX& q) { q.SelectTables(kDay, -1); }, {1, 2, 4}},
             {"every day's tables of hotel 2", [](THallFX& q) { q.SelectTables(QDate(), 2); }, {2, 4}},
         }) {
        THallFX query;
        c.Select(query);
        // Without an order the database may return rows in any sequence, so such a query is sorted
        // by id; an order it brings itself stays and is tested.
        if (query.OrderBySQL().isEmpty())
            query.SetOrderBySQL(QStringLiteral("ORDER BY ConferenceRoomNumber"));
        EXPECT_EQ(Ids(query), c.Ids) << c.Name;
    }
    THallFX plan;
    plan.SelectTablesADV(kDay, 1);
    plan.SetOrderBySQL(QStringLiteral("ORDER BY ConferenceRoomNumber"));
    plan.Open();
    ASSERT_FALSE(plan.Eof());
    EXPECT_EQ(plan.GetAsInteger(QStringLiteral("RIndex")), 0);
    plan.Close();
    EXPECT_EQ(Ids(plan), (QList<int>{1, 4}));
}

// A table seats a party up to its maximum where it has one: table 2 has Pax 2 and maximum 6, so it
// takes five persons but not seven. Table 4 is in hotel 2 and table 5 on the next day, so neither
// may appear.
TEST_F(RestaurantTables, FreeTablesSeatThePartyAndHaveNoBookingInTheSpan)
{
    AddTable(1, 1, kDay, 1, 0, 3, 4);
    AddTable(2, 2, kDay, 1, 0, 3, 2, 6);
    AddTable(3, 3, kDay, 1, 0, 4, 8);
    AddTable(4, 4, kDay, 2, 0, 3, 8);
    AddTable(5, 5, kDay.addDays(1), 1, 0, 3, 8);
    AddTableBooking(501, 1, QStringLiteral("18:00"), QStringLiteral("20:00"), 2);
    AddTableBooking(502, 3, QStringLiteral("18:00"), QStringLiteral("20:00"), 2, 6); // cancelled
    struct Case {
        const char* Name;
        QDateTime Start;
        QDateTime End;
        int Pax;
        QString Types;
        QList<int> Ids;
    };
    // Touching times don't clash here, unlike in the persons check: the booking until 20:00 leaves
    // table 1 free from 20:00. An empty type list sets no limit.
    for (const Case& c : {
             Case{"table 1 is booked", At(19), At(21), 2, QString(), {2, 3}},
             Case{"a booking ending as the span begins", At(20), At(22), 2, QString(), {1, 2, 3}},
             Case{"five persons: the maximum of table 2", At(19), At(21), 5, QString(), {2, 3}},
             Case{"seven persons", At(19), At(21), 7, QString(), {3}},
             Case{"of type 3", At(20), At(22), 2, QStringLiteral("3"), {1, 2}},
         }) {
        THallFX query;
        query.SelectAvailableTables(c.Start, c.End, 1, c.Pax, c.Types);
        EXPECT_EQ(Ids(query), c.Ids) << c.Name;
    }
}

// Blocking takes both the flag and an overlapping booking: hall 20 has the flag and is booked from
// 18:00 to 23:00, hall 21 is booked from 12:00 to 14:00 without it. A span that ends at 18:00 or
// begins at 23:00 is not blocked. Hall 0 asks about any hall.
TEST_F(RestaurantTables, AHallThatWarnsOfBookedTablesBlocksThemWhileBooked)
{
    AddHall(20, 20, 1);
    AddHall(21, 21, 1);
    db.Exec("UPDATE ConferenceRooms SET WarnIfTableIsBooked = 1 WHERE ConferenceRoomNumber = 20");
    AddLine({600, 20, 100, QStringLiteral("20240110"), QStringLiteral("18:00"), QStringLiteral("20240110"),
             QStringLiteral("23:00")});
    AddLine({601, 21, 100, QStringLiteral("20240110"), QStringLiteral("12:00"), QStringLiteral("20240110"),
             QStringLiteral("14:00")});
    struct Case {
        const char* Name;
        QDateTime Start;
        QDateTime End;
        int Hall;
        bool Blocks;
    };
    for (const Case& c :
         {Case{"any hall", At(19), At(20), 0, true}, Case{"that hall", At(19), At(20), 20, true},
          Case{"a hall that does not warn", At(12), At(13), 21, false},
          Case{"touching the booking", At(23), At(23, 30), 0, false}, Case{"before it", At(16), At(18), 0, false}}) {
        TXStateGuard work(QStringLiteral("RestaurantTablesTest"));
        EXPECT_EQ(THallFX::HallBlocksAllTables(work.State(), c.Start, c.End, c.Hall), c.Blocks) << c.Name;
    }
}

} // namespace

} // namespace vendrix
