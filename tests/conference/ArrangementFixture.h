/*
 * Builds one small reservation with known lines before a test and offers helpers to extend and
 * read it. SetUp registers the conference area, creates the tables, then the views and functions,
 * and only then inserts rows. Rows travel over the fixture's own connection while the code under
 * test works in a state from TXState, so a unit has to be committed before its effects can be
 * counted. The database hands out the line numbers, so a line is added first and its persons,
 * room, department and hall are linked to the number returned.
 */
#pragma once
// The arrangement tables in a fresh database beside the settings, with the
// conference area registered and its views and functions made: reservation 100
// (hotel 1) of a head and two persons staying 10 to 13 January 2024 on room line
// 7000, and four lines:
//   Packet     packet item 5 on 10 Jan 07:30, 2 x 10.00, the head's, room-bound
//   FreePacket packet item 6 on 11 Jan 19:00, 2 x 25.00, the head's, paid on its own
//   RoomExtra  no packet item (NULL) on 11 Jan 23:00, 1 x 8.00, person 1's,
//              room-bound, department 1, hall line 8000
//   FreeExtra  packet item 0 on 12 Jan 02:30, 3 x 8.00, shared by persons 1 and
//              2, department 2
// Beside the hall tables; rows are written and read with the test's own connection,
// behind the queries' back.

#include "conference/RegisterConference.h"
#include "conference/procedures/ArrangementObjects.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "data/XState.h"
#include "schema/defs/ArrangementLineDepartmentXTabDef.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementLinesDeletedDef.h"
#include "schema/defs/ArrangementLinesDepDeletedDef.h"
#include "schema/defs/ArrangementReservationConferenceLineXtabDef.h"
#include "schema/defs/ArrangementReservationsXtabDef.h"
#include "schema/defs/ArrangementRoomXtabDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/WareCategoryDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WareDepartmentsXtabDef.h"
#include "schema/defs/WareIntKeyCardAddonsXtabDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "HallsFixture.h"

#include <QSqlQuery>

namespace vendrix {

// A derived fixture that overrides SetUp has to call this one before it touches wares, lines or
// departments.
class TArrangementTest : public THallsTest {
protected:
    // The SQL below writes the reservation as a literal 100, so this constant cannot be changed on
    // its own.
    static constexpr int kReference = 100;

    // Saves, in a unit of its own, a daily pattern of ware 52 from AFrom to ATo each
    // day from AStart to AEnd with one rule; its id.
    static int SaveDailyWarePattern(const QString& AName, const QString& AFrom, const QString& ATo, const QDate& AStart,
                                    const QDate& AEnd, const TRecurringRuleValue& ARule)
    {
        // Period and step together mean every day. The two dates are cut to midnight because the
        // time of day comes from StartTime and EndTime, so an occurrence runs from AFrom to ATo on
        // its day.
        TRecurringPatternRecord r;
        r.Name = AName;
        r.StartTime = AFrom;
        r.EndTime = ATo;
        r.RecurringPeriod = rpDaily;
        r.Each = 1;
        r.StartRecurringDateTime = AStart.startOfDay();
        r.EndRecurringDateTime = AEnd.startOfDay();
        // The record carries the rule's type as text, while the rule itself, with its value, is
        // passed separately to SaveRecurringPattern; both come from ARule and so agree.
        r.RecurringRuleStr = QString::number(ARule.Type);
        TXStateGuard work(QStringLiteral("TArrangementTest.SaveDailyWarePattern"));
        // Filled in by the save, and what callers use to link the pattern to a product or withdraw
        // its occurrences.
        int id = 0;
        TRecurringPatternMX::SaveRecurringPattern(work.State(), 52, r, {ARule}, id);
        // Without the commit the pattern would not be there for the fixture's connection, on which
        // callers add rows that refer to it.
        work.Commit();
        return id;
    }
    // Also written as a literal 7000 in SetUp's SQL, where the room line is created.
    static constexpr int kRoomLine = 7000;

    void SetUp() override
    {
        THallsTest::SetUp();
        RegisterConference();
        const TOrvantaDef& c = OrvantaDef();
        // The tables come before the views and functions made from the state below, which read
        // them. A test that needs a further table creates it in its own SetUp.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ArrangementLines(), &c.ArrangementReservationsXtab(), &c.ArrangementRoomXtab(),
                 &c.ArrangementReservationConferenceLineXtab(), &c.ArrangementLineDepartmentXTab(),
                 &c.ArrangementLinesDeleted(), &c.ArrangementLinesDepDeleted(), &c.ReservationMain(),
                 &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.ReservationReservationXtab(), &c.Ware(),
                 &c.Waregroups(), &c.Departments(), &c.WareDepartmentsXtab(), &c.Countries(), &c.WareCategory(),
                 &c.WareIntKeyCardAddonsXtab()})
            db.CreateTable(*def);
        TDbState* state = TXState::Get(QStringLiteral("TArrangementTest.SetUp"), nullptr, true);
        CreateArrangementObjects(*state);
        CreateArrangementLineFunctions(*state);
        TXState::Drop(state, true);

        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (100, 0, 1)");
        // The head, guest 0, has two adults, and persons 1 and 2 have one each.
        AddPerson(0, 2);
        AddPerson(1, 1);
        AddPerson(2, 1);
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms)"
                " VALUES (7000, '20240110', '20240113', 1)");
        // Only the head is linked to the room line. Tests rely on persons 1 and 2 having none
        // until they add one.
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7000, 100, 0)");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 3, 0)");
        // The first entry spells out std::tuple and so fixes the type of the braced entries after
        // it. The wares share a list price of 10, whereas the lines below carry 10, 25 and 8,
        // which shows whether a price came from the ware or from the line.
        for (const auto& [ware, name, sort] : {std::tuple{50, "Breakfast", 1}, {51, "Dinner", 2}, {52, "Wine", 4}})
            db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price)"
                    " VALUES (:w, :n, 5, :s, 0, 1, 10)",
                    P({{"w", ware}, {"n", QString::fromLatin1(name)}, {"s", sort}}));
        // Department 9 is the one outside the reservation's hotel, so a query that forgets to
        // filter by hotel brings it up.
        for (const auto& [key, number, hotel] : {std::tuple{1, "1", 1}, {2, "2", 1}, {5, "5", 1}, {9, "9", 2}})
            db.Exec(
                "INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber) VALUES (:k, :n, :n, :h)",
                P({{"k", key}, {"n", QString::fromLatin1(number)}, {"h", hotel}}));

        // The room link repeats the line's packet item, 5. FreePacket below gets no such link,
        // which is what makes it not room-bound.
        Packet = AddLine({"20240110", "07:30", 50, 10.0, 2, 5});
        Person(Packet, 0);
        RoomLink(Packet, kRoomLine, 5);
        FreePacket = AddLine({"20240111", "19:00", 51, 25.0, 2, 6});
        Person(FreePacket, 0);
        // An empty QVariant is stored as NULL, whereas FreeExtra stores 0. Both mean a line
        // without a packet item, and queries have to cope with either; the room link of this line
        // holds 0.
        RoomExtra = AddLine({"20240111", "23:00", 52, 8.0, 1, QVariant()});
        Person(RoomExtra, 1);
        RoomLink(RoomExtra, kRoomLine, 0);
        Department(RoomExtra, 1);
        HallLink(RoomExtra, 8000);
        FreeExtra = AddLine({"20240112", "02:30", 52, 8.0, 3, 0});
        Person(FreeExtra, 1);
        Person(FreeExtra, 2);
        Department(FreeExtra, 2);
    }

    // Filled by position in SetUp, so the order of the fields matters. PacketItem is a QVariant so
    // that it can be NULL, which an int could not express.
    struct TLine {
        QString Date;
        QString Time;
        int Ware;
        double Price;
        int Pieces;
        QVariant PacketItem;
    };

    int AddLine(const TLine& ALine)
    {
        // The total is worked out here, for example 10.0 x 2 = 20, so it always agrees with price
        // and pieces. The text is a plain 'Ware' and not the ware's name, which lets a test see
        // where a name was taken from.
        QSqlQuery q = db.Exec(
            "INSERT INTO ArrangementLines (Date, Time, WareNumber, WareText, Price, Pieces, TotalPrice,"
            " PacketItemNumber) VALUES (:d, :t, :w, 'Ware', :p, :n, :total, :i)"
            " RETURNING ArrangementLineNumber",
            P({{"d", ALine.Date},
               {"t", ALine.Time},
               {"w", ALine.Ware},
               {"p", ALine.Price},
               {"n", ALine.Pieces},
               {"total", ALine.Price * ALine.Pieces},
               {"i", ALine.PacketItem}}));
        // No returned row gives -1, so later links would point at a line that does not exist.
        return q.next() ? q.value(0).toInt() : -1;
    }

    void AddPerson(int AGuest, int AAdults, const QString& AArrival = QStringLiteral("20240110"),
                   const QString& ADeparture = QStringLiteral("20240113"), int AStatus = 0)
    {
        // The defaults give the stay of the room line, 10 to 13 January; other dates make a person
        // who arrives or leaves on different days.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, DepartureDate, Adults,"
                " MARKETSEGMENT, POINTOFSALE) VALUES (100, :g, :s, :a, :d, :n, 1, 1)",
                P({{"g", AGuest}, {"s", AStatus}, {"a", AArrival}, {"d", ADeparture}, {"n", AAdults}}));
    }

    void Person(int ALine, int AGuest, int AReference = kReference)
    {
        // The product line number is 1 here and 0 in RoomLink, so the two kinds of link differ in
        // it.
        db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                " PlusProductLineNumber) VALUES (:l, :r, :g, 1)",
                P({{"l", ALine}, {"r", AReference}, {"g", AGuest}}));
    }

    void RoomLink(int ALine, int ABookingLine, int APacketItem)
    {
        db.Exec("INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber, PacketItemNumber,"
                " PlusProductLineNumber) VALUES (:l, :b, :i, 0)",
                P({{"l", ALine}, {"b", ABookingLine}, {"i", APacketItem}}));
    }

    void Department(int ALine, int ADepartment)
    {
        db.Exec("INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber, FK_DepartmentNumber)"
                " VALUES (:l, :d)",
                P({{"l", ALine}, {"d", ADepartment}}));
    }

    // The link and, when it is not there yet, the hall line.
    void HallLink(int ALine, int AHallLine)
    {
        // Safe to call repeatedly for one hall line: the line is inserted the first time, later
        // calls add only the link. A line created here is the head's, on 11 January from 10:00 to
        // 12:00.
        if (Count(QStringLiteral("ReservationConferenceLine WHERE ReservationConfLineNumber = %1").arg(AHallLine)) == 0)
            db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                    " ArrivalDate, ArrivalTime, DepartureDate, DepartureTime) VALUES (:h, 100, 0, '20240111',"
                    " '10:00', '20240111', '12:00')",
                    P({{"h", AHallLine}}));
        db.Exec(
            "INSERT INTO ArrangementReservationConferenceLineXtab (ArrangementLineNumber, ReservationConfLineNumber)"
            " VALUES (:l, :h)",
            P({{"l", ALine}, {"h", AHallLine}}));
    }

    // The argument is whatever follows FROM, so a table name alone counts all its rows and a WHERE
    // may be appended to it.
    int Count(const QString& AFromWhere) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + AFromWhere); }

    // The rows of every link table that name the line.
    int LinksOf(int ALine)
    {
        // For the fixture's lines this gives 2 for Packet (person, room), 1 for FreePacket, 4 for
        // RoomExtra (one in each table) and 3 for FreeExtra (two persons, a department). After a
        // line is deleted, 0 means no link was left behind.
        return Count(QStringLiteral("ArrangementReservationsXtab WHERE ArrangementLineNumber = %1").arg(ALine))
               + Count(QStringLiteral("ArrangementRoomXtab WHERE ArrangementLineNumber = %1").arg(ALine))
               + Count(QStringLiteral("ArrangementLineDepartmentXTab WHERE FK_ArrangementLineNumber = %1").arg(ALine))
               + Count(QStringLiteral("ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber = %1")
                           .arg(ALine));
    }

    // Runs the work in a unit of work of its own and commits it.
    template <typename TWork>
    void InUnit(TWork AWork)
    {
        // The state lives only as long as the call, so the work must not keep the pointer.
        TDbState* state = TXState::Get(QStringLiteral("TArrangementTest.Unit"), nullptr, true);
        try {
            // A failed EXPECT does not throw, so the unit is still committed after one, and a
            // failed ASSERT leaves only the lambda, not the test.
            AWork(state);
        } catch (...) {
            // Dropped without a commit, then thrown on, so the test fails with the original
            // exception and no half-done work stays behind.
            TXState::Drop(state, false);
            throw;
        }
        TXState::Drop(state, true);
    }

    // The numbers of the four lines, filled in by SetUp; they come from the database and should
    // not be written as literals in a test.
    int Packet = 0;
    int FreePacket = 0;
    int RoomExtra = 0;
    int FreeExtra = 0;
};

} // namespace vendrix
