// The lines of many reservations over a period, on both engines: the ware plan's
// line source with its lists, times and departments, the linked wares per ware
// link group and day, the ware statistics, and the ware plan built from them
// (its period columns, pages, rows per ware, department and link group).

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementWarePlan.h"
#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ProductRecurringPatternXtabDef.h"
#include "schema/defs/RecurringPatternDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/RecurringPatternWareXTabDef.h"
#include "schema/defs/RecurringRuleDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/WareLinkGroupDef.h"

#include <gtest/gtest.h>

#include <functional>

namespace vendrix {

namespace {

// Checks the queries that gather arrangement lines of many reservations over a period, and the
// ware plan built on top of them. Most tests add lines to reservation 200, which stays through
// June 2024, while the January lines of the base fixture show whether a query keeps to its period
// and filters. A filter goes to a Select method of TArrangementLineFX, Open runs it, and the rows
// are turned into short texts or numbers that can be compared as lists. The plan tests instead
// fill a TRowSet through TArrangementWarePlan and read its columns Day0, Day1 and so on.
class TPlansTest : public TArrangementTest {
protected:
    static constexpr int kJune = 200;

    void SetUp() override
    {
        // The base has to run first, because the statements below need its database, tables and
        // departments.
        TArrangementTest::SetUp();
        db.CreateTable(OrvantaDef().WareLinkGroup());
        // Reservation 200 of hotel 1 stays the whole of June 2024.
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (200, 0, 1)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate, Adults,"
                " MARKETSEGMENT, POINTOFSALE) VALUES (200, 0, 0, '20240601', '20240630', 2, 1, 1)");
        // Turns the order of the departments round: department 1 gets 9 and department 2 gets 8. A
        // query that sorts by number instead of SortNumber would then pick the wrong first
        // department.
        db.Exec("UPDATE Departments SET SortNumber = 10 - PK_Department");
    }

    // Adds a line at 10.00 a piece for the head of reservation 200 and gives back its number. It
    // has no packet item and no link to a room line, and without ADepartments no department serves
    // it.
    int June(const char* ADay, int AWare, int APieces, std::initializer_list<int> ADepartments = {},
             const char* ATime = "12:00")
    {
        const int line = AddLine({QLatin1String(ADay), QLatin1String(ATime), AWare, 10.0, APieces, QVariant()});
        Person(line, 0, kJune);
        for (int department : ADepartments)
            Department(line, department);
        return line;
    }

    // The widest filter: all of June, with lines that no department serves. A test takes a copy
    // and narrows it by one or two fields, so a missing row points to that field.
    static TWarePlanSelect June()
    {
        TWarePlanSelect filter;
        filter.StartDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
        filter.EndDate = QDateTime(QDate(2024, 6, 30), QTime(0, 0));
        filter.IncludeLinesWithOutDepartment = true;
        return filter;
    }

    // "line/department" of each row.
    static QStringList Rows(const TWarePlanSelect& AFilter)
    {
        // A line without a department has NULL there, which toInt turns into 0, so such a row
        // reads as its line number followed by /0.
        TArrangementLineFX q;
        q.SelectForWarePlan(AFilter);
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next())
            rows << QStringLiteral("%1/%2")
                        .arg(q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt())
                        .arg(q.FieldByName(QStringLiteral("FK_DepartmentNumber")).toInt());
        // Sorted as text and not by number: "10/1" comes before "9/1". The expected lists are not
        // sorted, so they must be written in this order.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    static QString Row(int ALine, int ADepartment) { return QStringLiteral("%1/%2").arg(ALine).arg(ADepartment); }
};

using ArrangementPlans = TPlansTest;
using WarePlan = TPlansTest;

TEST_F(ArrangementPlans, TheWarePlansLinesByListsTimesAndDepartments)
{
    const int breakfast = June("20240603", 50, 2, {1, 2});
    const int lateDinner = June("20240603", 51, 2, {2}, "23:30");
    const int wine = June("20240604", 52, 1, {});
    // The breakfast ends before the evening; the wine has no end.
    db.Exec("UPDATE ArrangementLines SET DepartureTime = '13:00' WHERE ArrangementLineNumber = :l",
            P({{"l", breakfast}}));
    // Reservation 100's lines are of January.
    struct Case {
        const char* Name;
        TWarePlanSelect Filter;
        QStringList Rows;
    };
    TWarePlanSelect all = June();
    TWarePlanSelect withoutBreakfast = June();
    // Wares is a list of wares to leave out, not of those to show: naming 50 drops the breakfast.
    withoutBreakfast.Wares = QStringLiteral("50");
    TWarePlanSelect evening = June();
    evening.UseTime = true;
    evening.FromTime = QStringLiteral("20:00");
    // An end of 00:00 would lie before the start of 20:00, so it counts as the end of the same
    // day. The dinner at 23:30 is then inside, the breakfast from 12:00 to 13:00 is not, and the
    // wine, which has no end time, is kept.
    evening.ToTime = QStringLiteral("00:00");
    TWarePlanSelect department2 = June();
    department2.Departments = QStringLiteral("2");
    // Without this the wine, which has no department, would be listed next to the lines of
    // department 2.
    department2.IncludeLinesWithOutDepartment = false;
    TWarePlanSelect once = June();
    // The breakfast is served by departments 1 and 2 and would give two rows. Here it gives one,
    // with the department that sorts first.
    once.ShowOnlyOncePerDepartment = true;
    TWarePlanSelect otherHotel = June();
    otherHotel.HotelNumbers = QStringLiteral("2");
    TWarePlanSelect everyHotel = June();
    // With this value the hotel does not limit the rows, so the reference number searched below is
    // what narrows them.
    everyHotel.HotelNumbers = QStringLiteral("-4");
    everyHotel.SearchType = wpstRef;
    everyHotel.SearchReferenceNumbers = QStringLiteral("200");
    const Case cases[] = {
        {"every line once per department",
         all,
         {Row(breakfast, 1), Row(breakfast, 2), Row(lateDinner, 2), Row(wine, 0)}},
        {"the listed ware is left out", withoutBreakfast, {Row(lateDinner, 2), Row(wine, 0)}},
        {"to 00:00 is to 23:59", evening, {Row(lateDinner, 2), Row(wine, 0)}},
        {"one department", department2, {Row(breakfast, 2), Row(lateDinner, 2)}},
        // Department 2 sorts before 1: each line its own first department.
        {"once per line", once, {Row(breakfast, 2), Row(lateDinner, 2), Row(wine, 0)}},
        {"another hotel", otherHotel, {}},
        {"every hotel, the reservation searched",
         everyHotel,
         {Row(breakfast, 1), Row(breakfast, 2), Row(lateDinner, 2), Row(wine, 0)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(c.Filter), c.Rows) << c.Name;
    // A list is numbers only.
    TWarePlanSelect bad = June();
    bad.Wares = QStringLiteral("12) OR (1=1");
    TArrangementLineFX q;
    // The list becomes part of the statement text, so it is checked while the statement is built.
    // The exception comes from the select call, before Open.
    EXPECT_THROW(q.SelectForWarePlan(bad), EOrvantaException);
}

TEST_F(ArrangementPlans, TheBanquetPlanByStatusesDaysAndTheEveningsOverlap)
{
    const int lunch = June("20240603", 50, 2, {}, "12:00");
    const int dinner = June("20240603", 51, 2, {}, "19:00");
    const int wine = June("20240603", 52, 1, {}, "20:00"); // no end time
    const int later = June("20240605", 50, 1);
    db.Exec("UPDATE ArrangementLines SET DepartureTime = '14:00' WHERE ArrangementLineNumber = :l", P({{"l", lunch}}));
    db.Exec("UPDATE ArrangementLines SET DepartureTime = '22:00' WHERE ArrangementLineNumber = :l", P({{"l", dinner}}));
    const auto at = [](int ADay, int AHour) { return QDateTime(QDate(2024, 6, ADay), QTime(AHour, 0)); };
    struct Case {
        const char* Name;
        QDateTime From;
        QDateTime To;
        const char* Statuses;
        QList<int> Lines;
    };
    // Midnight to midnight of one day means the whole day. From 18:00 to 23:00 the lunch, which
    // ends at 14:00, drops out, the dinner from 19:00 to 22:00 overlaps, and the wine stays in.
    // Reservation 200 has status 0, so the list "1, 5" finds nothing; an empty list finds nothing
    // either and does not mean all statuses.
    const Case cases[] = {
        {"the whole day", at(3, 0), at(3, 0), "0,1", {lunch, dinner, wine}},
        {"the evening overlaps the dinner; the wine has no end", at(3, 18), at(3, 23), "0", {dinner, wine}},
        {"the days 3 to 5", at(3, 0), at(5, 0), "0", {lunch, dinner, wine, later}},
        {"other statuses only", at(3, 0), at(5, 0), "1, 5", {}},
        {"no status", at(3, 0), at(5, 0), "", {}},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure message of this round, also to those raised by the
        // calls inside it.
        SCOPED_TRACE(c.Name);
        TArrangementLineFX q;
        q.SelectForBanketPlan(c.From, c.To, QLatin1String(c.Statuses), false, QString(), QString(), QString(), 0,
                              false);
        q.Open();
        QList<int> lines;
        for (; !q.Eof(); q.Next())
            lines << q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt();
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, c.Lines);
    }
    // The statuses are numbers only.
    TArrangementLineFX q;
    EXPECT_THROW(q.SelectForBanketPlan(at(3, 0), at(3, 0), QStringLiteral("0) OR (1=1"), false, QString(), QString(),
                                       QString(), 0, false),
                 EOrvantaException);
}

TEST_F(ArrangementPlans, LinkedWaresPerGroupAndDayAndTheWareStatistics)
{
    EXPECT_TRUE(TArrangementLineFX::SP_ArrangementCalcLinkedWaresExists());
    db.Exec("INSERT INTO WareLinkGroup (Id, Name, SortNumber) VALUES (4, 'Meals', 1)");
    // Ware 52 is left without a group, so its 5 pieces must be missing from the sums per group and
    // still appear in the statistics.
    db.Exec("UPDATE Ware SET WareLinkNumber = 4 WHERE WareNumber IN (50, 51)");
    June("20240603", 50, 2);
    const int shared = June("20240603", 51, 3);
    // A second person on the line gives a join over persons two rows for it. The sum must not grow
    // from 3 to 6 by that.
    Person(shared, 1, kJune);
    June("20240604", 51, 1);
    June("20240604", 52, 5);
    TArrangementLineFX q;
    TRowSet rows;
    q.OpenBetweenDatesSP(QDateTime(QDate(2024, 6, 1), QTime()), QDateTime(QDate(2024, 6, 30), QTime()), 1, false,
                         wpstUnknown, QString(), rows);
    QStringList sums;
    // One row per day and group: 2 + 3 = 5 pieces on 3 June and 1 on 4 June. The rows are not
    // sorted here, so the order by day is part of what is checked.
    for (rows.First(); !rows.Eof(); rows.Next())
        sums << QStringLiteral("%1 %2 %3 %4")
                    .arg(rows.FieldByName(QStringLiteral("Date")).toString(),
                         rows.FieldByName(QStringLiteral("Name")).toString())
                    .arg(rows.FieldByName(QStringLiteral("WareLinkNumber")).toInt())
                    .arg(rows.FieldByName(QStringLiteral("Pieces")).toInt());
    // The shared line of two persons counts its 3 pieces once.
    EXPECT_EQ(sums, (QStringList{QStringLiteral("20240603 Meals 4 5"), QStringLiteral("20240604 Meals 4 1")}));

    TRowSet stats;
    // The statistics go by ware over the whole period. Ware 51 has 3 pieces on one day and 1 on
    // the next, so 4 pieces and 40.00.
    q.SelectForWareStatReport(QStringLiteral("1"), QDateTime(QDate(2024, 6, 1), QTime()),
                              QDateTime(QDate(2024, 6, 30), QTime()), stats);
    QStringList wares;
    for (stats.First(); !stats.Eof(); stats.Next())
        wares << QStringLiteral("%1:%2:%3")
                     .arg(stats.FieldByName(QStringLiteral("WareNumber")).toInt())
                     .arg(stats.FieldByName(QStringLiteral("Pieces")).toInt())
                     .arg(stats.FieldByName(QStringLiteral("TotalPrice")).toDouble());
    // Recounted: pieces x 10.00 per line.
    EXPECT_EQ(wares, (QStringList{QStringLiteral("50:2:20"), QStringLiteral("51:4:40"), QStringLiteral("52:5:50")}));
}

TEST_F(ArrangementPlans, TheFBReportsLinesOfLinkedWares)
{
    db.Exec("INSERT INTO WareLinkGroup (Id, Name, SortNumber) VALUES (4, 'Meals', 7)");
    db.Exec("UPDATE Ware SET WareLinkNumber = 4 WHERE WareNumber IN (50, 52)");
    // January: the head's breakfast is room-bound, person 1's wine too, person
    // 1 and 2's wine is free; reservation 100 has a room line without a room.
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7100, 200, 0)");
    // Gives reservation 200 room 12. The June line has no link to this room line, so the search
    // for room 12 must find it through the reservation, and its PacketLine stays 0.
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, RoomNumber, NumberOfRooms)"
            " VALUES (7100, '20240601', '20240630', 12, 1)");
    const int june = June("20240603", 52, 1);
    const auto rows = [&](const QString& ARooms) {
        TArrangementLineFX q;
        // The room list has three forms here: an empty one takes all rooms, numbers take these
        // rooms, and -1 takes the lines of reservations whose room line has no room yet.
        q.SelectForFBReport(QDateTime(QDate(2024, 1, 1), QTime()), QDateTime(QDate(2024, 6, 30), QTime()), QString(),
                            QString(), ARooms, QStringLiteral("4"));
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << QStringLiteral("%1:%2:%3")
                       .arg(q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt())
                       .arg(q.FieldByName(QStringLiteral("GuestNumber")).toInt())
                       .arg(q.FieldByName(QStringLiteral("PacketLine")).toInt());
        // Both sides are sorted as text, so the cases may list their rows in any order. The order
        // of the query itself is not checked here.
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto row = [](int ALine, int AGuest, int APacket) {
        return QStringLiteral("%1:%2:%3").arg(ALine).arg(AGuest).arg(APacket);
    };
    struct Case {
        const char* Name;
        const char* Rooms;
        QStringList Rows;
    };
    // FreeExtra comes twice, once for person 1 and once for person 2, since the report has a row
    // per line and person. Lines bound to a room line carry 1 in PacketLine, free ones 0.
    const Case cases[] = {
        {"every room",
         "",
         {row(Packet, 0, 1), row(RoomExtra, 0, 1), row(FreeExtra, 1, 0), row(FreeExtra, 2, 0), row(june, 0, 0)}},
        {"room 12", "12", {row(june, 0, 0)}},
        {"no room", "-1", {row(Packet, 0, 1), row(RoomExtra, 0, 1), row(FreeExtra, 1, 0), row(FreeExtra, 2, 0)}},
    };
    for (const Case& c : cases) {
        QStringList expected = c.Rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows(QLatin1String(c.Rooms)), expected) << c.Name;
    }
}

TEST_F(ArrangementPlans, TheRoomServiceListByRoomStatusDayAndLists)
{
    const TOrvantaDef& c = OrvantaDef();
    for (const TTableDef* def :
         std::initializer_list<const TTableDef*>{&c.Rooms(), &c.ReservationAddressXTab(), &c.ReservationAddress()})
        db.CreateTable(*def);
    // The head sleeps in room 101 "Garden" of room line 7000; persons 1 and 2 have
    // no room line. Every January line is served by a department.
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name) VALUES (12, 101, 'Garden')");
    // Two adults and one child make the 3 persons that the row of the head's breakfast must show
    // as Pax further down.
    db.Exec("UPDATE ReservationRoomline SET RoomNumber = 12, Adults = 2, Children1 = 1 WHERE LINENUMBER = 7000");
    Department(Packet, 1);
    Department(FreePacket, 1);
    // The type decides which column an address fills: type 1 gives the guest name "Berg, Ida",
    // type 3 the company name. Both hang on the head of reservation 100.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME) VALUES"
            " (1, 1, 'Berg', 'Ida'), (2, 3, 'Nordic Ltd', '')");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber)"
            " VALUES (1, 100, 0, 1), (2, 100, 0, 3)");
    // The change is applied last, after the dates of January are set, so a case can also replace
    // the period.
    const auto january = [](const std::function<void(TRoomServiceSelect&)>& AChange) {
        TRoomServiceSelect filter;
        filter.FromDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        filter.ToDate = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
        AChange(filter);
        return filter;
    };
    const auto rows = [](const TRoomServiceSelect& AFilter) {
        TArrangementLineFX q;
        q.SelectForRoomService(AFilter);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << QStringLiteral("%1:%2")
                       .arg(q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt())
                       .arg(q.FieldByName(QStringLiteral("GuestNumber")).toInt());
        return out;
    };
    const auto row = [](int ALine, int AGuest) { return QStringLiteral("%1:%2").arg(ALine).arg(AGuest); };
    struct Case {
        const char* Name;
        std::function<void(TRoomServiceSelect&)> Change;
        QStringList Rows;
    };
    // Persons 1 and 2 have no room line, so without this their rows are missing from the start.
    // The cases that test another filter turn it on to have more than the head's two lines to
    // choose from.
    const auto noRoomToo = [](TRoomServiceSelect& AFilter) { AFilter.IncludeNoRoomNumber = true; };
    const Case cases[] = {
        {"the lines of persons with a room", [](TRoomServiceSelect&) {}, {row(Packet, 0), row(FreePacket, 0)}},
        {"persons without a room too",
         noRoomToo,
         {row(Packet, 0), row(FreePacket, 0), row(RoomExtra, 1), row(FreeExtra, 1), row(FreeExtra, 2)}},
        {"only extras",
         [&](TRoomServiceSelect& AFilter) {
             noRoomToo(AFilter);
             // An extra is here a line without a link to a room line, whatever it holds. That is
             // why FreePacket counts as one and RoomExtra does not.
             AFilter.ArrStatus = asOnlyExtra;
         },
         {row(FreePacket, 0), row(FreeExtra, 1), row(FreeExtra, 2)}},
        {"only room-bound lines",
         [&](TRoomServiceSelect& AFilter) {
             noRoomToo(AFilter);
             // The counterpart of the case above: together the two give the five rows of the
             // unfiltered list, with none in both.
             AFilter.ArrStatus = asOnlyPacket;
         },
         {row(Packet, 0), row(RoomExtra, 1)}},
        {"the arrival day",
         [&](TRoomServiceSelect& AFilter) {
             noRoomToo(AFilter);
             // Of the listed lines just Packet lies on 10 January, the day the head arrives.
             AFilter.DateStatus = dsOnlyArrival;
         },
         {row(Packet, 0)}},
        {"one department",
         [&](TRoomServiceSelect& AFilter) {
             noRoomToo(AFilter);
             // Of the January lines just FreeExtra is served by department 2. It gives two rows
             // because two persons share it.
             AFilter.Departments = QStringLiteral("2");
         },
         {row(FreeExtra, 1), row(FreeExtra, 2)}},
        {"the wine left out",
         [&](TRoomServiceSelect& AFilter) {
             noRoomToo(AFilter);
             // As in the ware plan, the list names wares to leave out. Both lines of the extras
             // hold ware 52 and go, and the head's two lines remain.
             AFilter.Wares = QStringLiteral("52");
         },
         {row(Packet, 0), row(FreePacket, 0)}},
        {"rooms only",
         [](TRoomServiceSelect& AFilter) { AFilter.IncludeOnlyRoom = true; },
         {row(Packet, 0), row(FreePacket, 0)}},
        {"beds only", [](TRoomServiceSelect& AFilter) { AFilter.IncludeOnlyBed = true; }, {}},
        {"another hotel", [](TRoomServiceSelect& AFilter) { AFilter.HotelNumbers = QStringLiteral("2"); }, {}},
    };
    for (const Case& each : cases) {
        QStringList actual = rows(january(each.Change));
        // The cases compare which rows come, not their order, so both sides are sorted. The order
        // by time is checked separately below.
        std::sort(actual.begin(), actual.end());
        QStringList expected = each.Rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(actual, expected) << each.Name;
    }

    // By time the head's breakfast comes first; its row names room, guest,
    // company, hotel (the settings' hotel customer) and the room line's persons;
    // person 2 gets its share.
    TArrangementLineFX q;
    q.SelectForRoomService(january([](TRoomServiceSelect& AFilter) {
        AFilter.IncludeNoRoomNumber = true;
        // Puts the room's name into the column RoomNumber, so it reads "Garden" and not 101. The
        // column must therefore be read as text.
        AFilter.ShowRoomName = true;
        AFilter.Order = rsoTime;
    }));
    q.Open();
    // The checks below read the current row, so an empty result has to end the test here.
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt(), Packet);
    EXPECT_EQ(q.FieldByName(QStringLiteral("RoomNumber")).toString(), QStringLiteral("Garden"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("GuestName")).toString(), QStringLiteral("Berg, Ida"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CompanyName")).toString(), QStringLiteral("Nordic Ltd"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("HotelName")).toString(), QStringLiteral("Hotel 1"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("Pax")).toInt(), 3);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Pieces")).toInt(), 2);
    // Goes on from the first row, which the checks above have read. That person 2 has a row under
    // IncludeNoRoomNumber is shown by the second case of the table.
    for (; !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("GuestNumber")).toInt() == 2) {
            // A shared line is divided among its persons in this list, so the row of person 2
            // shows one piece and not the pieces of the whole line.
            EXPECT_EQ(q.FieldByName(QStringLiteral("Pieces")).toInt(), 1);
        }
    }

    // A list that is not numbers never reaches the statement.
    TArrangementLineFX bad;
    // The check covers the departments as well as the other lists and strikes while the statement
    // is being built, so no Open is needed to see it.
    EXPECT_THROW(bad.SelectForRoomService(
                     january([](TRoomServiceSelect& AFilter) { AFilter.Departments = QStringLiteral("1) OR (1=1"); })),
                 Exception);
}

TEST_F(WarePlan, PeriodColumnsAndPages)
{
    struct Case {
        const char* Name;
        QDate From;
        QDate To;
        arrangements::TGroupByType By;
        bool Fixed;
        int Columns;
    };
    // Both ends of the period count: 1 to 7 June is 7 days. The 30 days of June by week are four
    // full weeks and a remainder, so 5 columns. With the fixed layout there are 15 columns, even
    // for a period of 3 days.
    const Case cases[] = {
        {"a week by day", QDate(2024, 6, 1), QDate(2024, 6, 7), arrangements::gbtDay, false, 7},
        {"June by week", QDate(2024, 6, 1), QDate(2024, 6, 30), arrangements::gbtWeek, false, 5},
        {"a year by month", QDate(2024, 1, 1), QDate(2024, 12, 31), arrangements::gbtMonth, false, 12},
        {"always fifteen", QDate(2024, 6, 1), QDate(2024, 6, 3), arrangements::gbtDay, true, 15},
    };
    for (const Case& c : cases) {
        TArrangementWarePlanData data;
        data.AFromDate = QDateTime(c.From, QTime(0, 0));
        data.AToDate = QDateTime(c.To, QTime(0, 0));
        data.AGroupByType = c.By;
        data.AAlwaysCreateDataFields = c.Fixed;
        TRowSet plan;
        EXPECT_TRUE(TArrangementWarePlan::SelectForArrangementWarePlan(&plan, data));
        // Columns are counted by the start of their name, which works because DateIdx and the
        // other fixed columns do not begin with "Day".
        int days = 0;
        for (int field = 0; field < plan.FieldCount(); ++field)
            days += plan.FieldDefs(field).Name.startsWith(QStringLiteral("Day")) ? 1 : 0;
        EXPECT_EQ(days, c.Columns) << c.Name;
        // The period columns are numbered from 0 without a gap and stand at the end of the row, so
        // the last field of 7 columns is Day6.
        EXPECT_EQ(plan.FieldDefs(plan.FieldCount() - 1).Name, QStringLiteral("Day%1").arg(c.Columns - 1)) << c.Name;
    }
    // Without a row set there is nothing to fill, and the call still reports success.
    EXPECT_TRUE(TArrangementWarePlan::SelectForArrangementWarePlan(nullptr, TArrangementWarePlanData{}));
}

TEST_F(WarePlan, RowsPerWareDepartmentAndLinkGroup)
{
    db.Exec("INSERT INTO WareLinkGroup (Id, Name, SortNumber) VALUES (4, 'Meals', 7)");
    // Puts the dinner alone into the group. The breakfast stays outside, so the last case shows
    // both kinds of rows next to each other.
    db.Exec("UPDATE Ware SET WareLinkNumber = 4 WHERE WareNumber = 51");
    June("20240601", 50, 2, {1});
    June("20240601", 50, 3, {2});
    // A line of two departments counts once in a plan by ware.
    June("20240602", 50, 4, {1, 2});
    // 16 June is index 15 counted from 1 June. It lies outside the three columns printed below, so
    // it shows up just in the case with pages.
    June("20240616", 50, 1, {1});
    June("20240602", 51, 6, {1});
    TArrangementWarePlanData data;
    data.AFromDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    data.AToDate = QDateTime(QDate(2024, 6, 30), QTime(0, 0));
    data.AIncludeLinesWithOutDepartment = true;
    const auto plan = [&](const TArrangementWarePlanData& AData) {
        TRowSet rows;
        TArrangementWarePlan::SelectForArrangementWarePlan(&rows, AData);
        QStringList out;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            QString cells;
            // Prints the first three columns only, which hold all pieces of 1 and 2 June and keep
            // the expected texts short.
            for (int day = 0; day < 3; ++day)
                cells += QStringLiteral(" %1").arg(rows.FieldByName(QStringLiteral("Day%1").arg(day)).toInt());
            out << QStringLiteral("%1 %2 %3 p%4:%5")
                       .arg(rows.FieldByName(QStringLiteral("WareNumber")).toInt())
                       .arg(rows.FieldByName(QStringLiteral("GroupID")).toString(),
                            rows.FieldByName(QStringLiteral("Header")).toString())
                       .arg(rows.FieldByName(QStringLiteral("DateIdx")).toInt())
                       .arg(cells);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Case {
        const char* Name;
        bool ByDepartment;
        bool Fixed;
        bool LinkGroups;
        QStringList Rows;
    };
    // On 1 June the breakfast has 2 + 3 = 5 pieces. Per department these fall apart into 2 and 3,
    // while the 4 pieces of the line with two departments appear in full under each of them. With
    // pages of 14 days index 15 is 15 / 14 = page 1 with remainder 1, so Day1. The row of a link
    // group carries its id negated as the ware number, -4 for group 4.
    const Case cases[] = {
        {"one row per ware, pieces added up",
         false,
         false,
         false,
         {QStringLiteral("50 1 Breakfast p0: 5 4 0"), QStringLiteral("51 1 Dinner p0: 0 6 0")}},
        {"per department",
         true,
         false,
         false,
         {QStringLiteral("50 1 Breakfast p0: 2 4 0"), QStringLiteral("50 2 Breakfast p0: 3 4 0"),
          QStringLiteral("51 1 Dinner p0: 0 6 0")}},
        // The 16th day (k = 15) goes to the second page's column 1.
        {"pages of fourteen",
         false,
         true,
         false,
         {QStringLiteral("50 1 Breakfast p0: 5 4 0"), QStringLiteral("50 1 Breakfast p1: 0 1 0"),
          QStringLiteral("51 1 Dinner p0: 0 6 0")}},
        // Link-group wares leave the line rows for a row of their group.
        {"link groups apart",
         false,
         false,
         true,
         {QStringLiteral("-4 -666 Meals p0: 0 6 0"), QStringLiteral("50 1 Breakfast p0: 5 4 0")}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so a switch set by one case does not stay on in the next.
        TArrangementWarePlanData each = data;
        each.ASortByDepartments = c.ByDepartment;
        each.AAlwaysCreateDataFields = c.Fixed;
        each.AShowSeparateWareLink = c.LinkGroups;
        const QStringList rows = plan(each);
        // The 16th day's line sits in Day15 of the plan without pages.
        EXPECT_EQ(rows, c.Rows) << c.Name;
    }
}

// Adds the tables of recurring patterns to the June reservation, for plans whose rows come from
// the occurrences of a pattern and not from the lines alone.
class WarePlanRecurring : public TPlansTest {
protected:
    void SetUp() override
    {
        TPlansTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RecurringPattern(), &c.RecurringPatternSpecified(), &c.RecurringRule(),
                 &c.RecurringPatternWareXTab(), &c.ProductRecurringPatternXtab()})
            db.CreateTable(*def);
    }

    // Saves a pattern on Mondays 12:00-14:00 with ten for sale and makes it the
    // rule of ware link group AGroup, which holds AWare.
    void MondayLunches(int AGroup, int AWare, const QDate& AStart, const QDate& AEnd)
    {
        // The pattern is limited by AStart and AEnd, so two groups with the same lunch can be on
        // sale in different months.
        TRecurringPatternRecord r;
        r.Name = QStringLiteral("Monday lunch");
        r.StartTime = QStringLiteral("12:00");
        r.EndTime = QStringLiteral("14:00");
        r.RecurringPeriod = rpWeekly;
        r.Each = 1;
        r.Daypattern = 1;
        r.StartRecurringDateTime = AStart.startOfDay();
        r.EndRecurringDateTime = AEnd.startOfDay();
        r.RecurringRuleStr = QStringLiteral("4");
        // Filled by SaveRecurringPattern. The ware link group below refers to the pattern by this
        // id, so the pattern has to be saved first.
        int id = 0;
        TXStateGuard work(QStringLiteral("WarePlanRecurring.MondayLunches"));
        TRecurringPatternMX::SaveRecurringPattern(work.State(), -1, r, {{rtNumberForSale, QStringLiteral("10"), 0}},
                                                  id);
        // The statements below do not run on this unit's state, so the pattern is committed before
        // they refer to it.
        work.Commit();
        db.Exec("INSERT INTO WareLinkGroup (Id, Name, SortNumber, FK_RecurringPatternId) VALUES (:g, 'Lunch', 1, :p)",
                P({{"g", AGroup}, {"p", id}}));
        // Joins the chain of ware, link group and pattern. Without this step the ware's lines
        // would be listed as ordinary rows.
        db.Exec("UPDATE Ware SET WareLinkNumber = :g WHERE WareNumber = :w", P({{"g", AGroup}, {"w", AWare}}));
    }

    // "ware header group/shown recurring: DayN=pieces ..." of each row, the
    // columns that hold pieces only.
    static QStringList Plan(const TArrangementWarePlanData& AData)
    {
        TRowSet rows;
        TArrangementWarePlan::SelectForArrangementWarePlan(&rows, AData);
        QStringList out;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const auto text = [&](const char* AName) { return rows.FieldByName(QLatin1String(AName)).toString(); };
            // The letter tells where a row comes from: r for the occurrences of a pattern, l for
            // plain lines.
            QString row = QStringLiteral("%1 %2 %3/%4 %5:")
                              .arg(text("WareNumber"), text("Header"), text("GroupID"), text("ShownGroupID"),
                                   rows.FieldByName(QStringLiteral("FromRecurring")).toBool() ? QStringLiteral("r")
                                                                                              : QStringLiteral("l"));
            for (int field = 0; field < rows.FieldCount(); ++field) {
                const QString name = rows.FieldDefs(field).Name;
                // Leaves out columns with 0, so the texts do not depend on how many columns the
                // period has: by day and by week the number differs, but the expected rows stay
                // short.
                if (name.startsWith(QStringLiteral("Day")) && rows.FieldByName(name).toInt() != 0)
                    row += QStringLiteral(" %1=%2").arg(name).arg(rows.FieldByName(name).toInt());
            }
            out << row;
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(WarePlanRecurring, OccurrencesAndLinesCountByDayWeekAndMonth)
{
    // Dinner (51) is sold on the Monday lunches of June; wine (52) on those of July.
    MondayLunches(4, 51, {2024, 6, 1}, {2024, 6, 30});
    MondayLunches(5, 52, {2024, 7, 1}, {2024, 7, 31});
    // This line and the next both start between 12:00 and 14:00 on the same Monday, so they fall
    // into one occurrence with 2 + 1 = 3 pieces.
    June("20240603", 51, 2, {1}, "12:30");
    June("20240603", 51, 1, {1}, "13:45");
    // Starts exactly when the lunch does and still belongs to it, so the start of an occurrence is
    // included. By month it adds to the other Monday: 3 + 3 = 6 in Day0.
    June("20240617", 51, 3, {1}, "12:00");
    // The breakfast has no link group, so it keeps an ordinary row although it is served at the
    // time of the lunch.
    June("20240603", 50, 4, {1});
    // A wine in July's first lunch lies outside June.
    June("20240701", 52, 5, {1}, "12:30");
    TArrangementWarePlanData data;
    data.AFromDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    data.AToDate = QDateTime(QDate(2024, 6, 30), QTime(0, 0));
    data.AIncludeLinesWithOutDepartment = true;
    // Turns on the rows from patterns. Their header has the start of the occurrence added, as in
    // "Dinner 12:00".
    data.AShowWareLinkGroup = true;
    struct Case {
        const char* Name;
        arrangements::TGroupByType By;
        bool SortWareGroups;
        // Empty in the first three cases, which then show the lines of hotel 1. With hotel 2 the
        // plan must be empty, so the hotel limits the rows from patterns as well as those from
        // lines.
        QString HotelNumbers;
        QStringList Rows;
    };
    // 3 June is day 2 and week 0, 17 June day 16 and week 2; all of June is month 0.
    const Case cases[] = {
        {"by day",
         arrangements::gbtDay,
         false,
         {},
         {QStringLiteral("50 Breakfast 1/1 l: Day2=4"), QStringLiteral("51 Dinner 12:00 -1/N/A r: Day2=3 Day16=3")}},
        {"by week",
         arrangements::gbtWeek,
         false,
         {},
         {QStringLiteral("50 Breakfast 1/1 l: Day0=4"), QStringLiteral("51 Dinner 12:00 -1/N/A r: Day0=3 Day2=3")}},
        {"by month by ware group",
         arrangements::gbtMonth,
         true,
         {},
         {QStringLiteral("50 Breakfast 5/3. Food l: Day0=4"), QStringLiteral("51 Dinner 12:00 5/3. Food r: Day0=6")}},
        {"another hotel", arrangements::gbtMonth, false, QStringLiteral("2"), {}},
    };
    // The weeks are counted from the first day of the period and not from Monday: 3 June is a
    // Monday, yet as day 2 it falls into week 2 / 7 = 0, and day 16 into week 16 / 7 = 2.
    for (const Case& c : cases) {
        TArrangementWarePlanData each = data;
        each.AGroupByType = c.By;
        each.ASortWareGroups = c.SortWareGroups;
        each.AHotelNumberCSV = c.HotelNumbers;
        EXPECT_EQ(Plan(each), c.Rows) << c.Name;
    }
}

} // namespace

} // namespace vendrix
