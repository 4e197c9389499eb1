/*
 * Sets up the tables that the room line tests read and fills them by plain SQL, without going
 * through the classes under test. SetUp runs before each test and writes the rooms and room types;
 * the test then adds what it needs with AddLine, Link and AddRow, all through the shared db. The
 * three kinds of rows meet in their numbers: a link ties a reservation and guest number to a line
 * number. The helpers do not check that the other side exists, so a test can link a line to a
 * person without a reservation row. ReservationMain and Translation are created but get no rows
 * here.
 */
#pragma once
// A fresh database with the settings, the reservation tables, rooms, room types
// and hotel customers, and a way to write room lines, their links and the rows
// they link behind the queries' back.

#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/TranslationDef.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

class TRoomLinesTest : public TSettingsTest {
protected:
    void SetUp() override
    {
        // The inherited set-up has to run before anything here uses db.
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // Naming the element type lets each address convert to a pointer to the common base, so
        // one loop can create all the tables.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Reservations(), &c.ReservationMain(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(),
                 &c.Rooms(), &c.RoomTypes(), &c.Translation()})
            db.CreateTable(*def);
        // Room type 11 "DBL" and 12 "SGL" of hotel 1, 21 "SUI" of hotel 2; rooms 101
        // (number 1, key system 4) and 102 (number 2) of hotel 1, 201 (number 7) of
        // hotel 2.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text) VALUES (11, 1, 'DBL', 'Double'),"
                " (12, 1, 'SGL', 'Single'), (21, 2, 'SUI', 'Suite')");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, FK_KeySystemID, Name,"
                " Description, NOTES) VALUES (101, 1, 1, 11, 4, 'Sea view', 'Corner room', 'Quiet'),"
                " (102, 2, 1, 12, 0, 'Garden', 'Small room', ''), (201, 7, 2, 21, 0, 'Tower', 'Top floor', '')");
    }

    // Tests fill this by position, as in {2, 21, QVariant(), ...}, so the order of the fields is
    // part of its use: a field put in the middle would shift the values of existing calls. Line
    // has no default and must be given.
    struct TLine {
        int Line;
        int BookedType = 11;
        // A null variant is stored as NULL, a line without a room; 0 can be passed as well to get
        // the other form of "no room".
        QVariant Room = QVariant();
        QString ArrivalDate = QStringLiteral("20240501");
        QString ArrivalTime = QStringLiteral("14:00");
        QString DepartureDate = QStringLiteral("20240505");
        QString DepartureTime = QStringLiteral("11:00");
        // The day on which product period 2 starts, with the day of arrival as 1; 0 means the
        // period is not used. Day3 and Day4 work the same way.
        int Day2 = 0;
        int Day3 = 0;
        int Day4 = 0;
        int Rooms = 1;
        int ScreenLine = 1;
        int Product = 1;
        double Price = 100;
        // Four nights at 100 make the default 400. Nothing recalculates it, so a test that gives
        // another price or stay and looks at totals must give the total too.
        double Total = 400;
    };

    void AddLine(const TLine& AL)
    {
        // Products 2 to 4 are fixed at 2, 3 and 4 for every line, even when the days of their
        // periods are 0. Tests that search by product have to reckon with these.
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, RoomNumber, ArrivalDate, ArrivalTime,"
                " DepartureDate, DepartureTime, Day2, Day3, Day4, NumberOfRooms, ScreenLine, ProductNumber,"
                " ProductNumber2, ProductNumber3, ProductNumber4, Price, TotalPrice, Adults, Children1, Children2,"
                " AllocationLocked) VALUES (:l, :t, :r, :ad, :at, :dd, :dt, :d2, :d3, :d4, :n, :s, :p, 2, 3, 4,"
                " :pr, :tp, 2, 0, 0, 0)",
                P({{"l", AL.Line},
                   {"t", AL.BookedType},
                   {"r", AL.Room},
                   {"ad", AL.ArrivalDate},
                   {"at", AL.ArrivalTime},
                   {"dd", AL.DepartureDate},
                   {"dt", AL.DepartureTime},
                   {"d2", AL.Day2},
                   {"d3", AL.Day3},
                   {"d4", AL.Day4},
                   {"n", AL.Rooms},
                   {"s", AL.ScreenLine},
                   {"p", AL.Product},
                   {"pr", AL.Price},
                   {"tp", AL.Total}}));
    }

    void Link(int AReference, int AGuest, int ALine)
    {
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (:r, :g, :l)",
                P({{"r", AReference}, {"g", AGuest}, {"l", ALine}}));
    }

    // A reservation row with its own stay and products 2..4 of its own (12, 13, 14).
    void AddRow(int AReference, int AGuest, int AStatus = 1, const QString& AArrival = QStringLiteral("20240501"),
                const QString& ADeparture = QStringLiteral("20240505"), double APrice = 100, double ATotal = 400)
    {
        // The two adults of a line are one here, and the products differ from the line's as well,
        // so a result shows which of the two tables it was read from. The times are fixed at 14:00
        // and 11:00.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, ArrivalTime,"
                " DepartureDate, DepartureTime, ProductNumber, ProductNumber2, ProductNumber3, ProductNumber4,"
                " Adults, Children1, Children2, Price, TotalPrice) VALUES (:r, :g, :s, :ad, '14:00', :dd, '11:00',"
                " 11, 12, 13, 14, 1, 0, 0, :pr, :tp)",
                P({{"r", AReference},
                   {"g", AGuest},
                   {"s", AStatus},
                   {"ad", AArrival},
                   {"dd", ADeparture},
                   {"pr", APrice},
                   {"tp", ATotal}}));
    }
};

} // namespace vendrix
