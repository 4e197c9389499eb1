/*
 * Prepares a database in which an allotment can be filled, booked and read back by plain SQL. The
 * set-up registers the SQL functions and procedures, runs the base set-up, creates the tables,
 * installs the functions and then inserts the first allotment, and later steps rely on earlier
 * ones. The helpers write rows directly, so a test can build states without going through the
 * classes it checks. Bookings take their keys from one counter, which serves as both the reference
 * number and the line number.
 */
#pragma once
// The rooms' fixture with the allotment tables and the reservation tables the
// booked count reads, the allotments' procedures and GetCurrentCount installed.
// Allotment 1 "Fair" belongs to hotel 1 (customer 10) and holds 5 rooms of DBL on
// 10 to 12 January 2024 (the business date is 5 January). Bookings are written
// with the test's own connection: one room booking line per reservation, held by
// its head row and any further guests.

#include "RoomStoreFixture.h"
#include "rooms/procedures/AllotmentBookedRooms.h"
#include "rooms/procedures/AllotmentProcedures.h"
#include "schema/defs/AllotmentHotelXTABDef.h"
#include "schema/defs/AllotmentLinesDef.h"
#include "schema/defs/AllotmentPOSxtabDef.h"
#include "schema/defs/AllotmentSegXTabDef.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/CustomerAllotmentsXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"

namespace vendrix {

// A derived fixture that overrides SetUp has to call this one first, because its own rows and
// tables need the open database.
class TAllotmentsTest : public TRoomStoreTest {
protected:
    void SetUp() override
    {
        // Registration comes before InstallOnSQLite, which is given only the database and takes
        // the functions from the registry.
        TSqlFunctionRegistry::Register(GetCurrentCountFunction());
        TSqlFunctionRegistry::Register(GetLeadDaysFunction());
        RegisterAllotmentProcedures();
        TRoomStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Allotments(), &c.AllotmentLines(), &c.AllotmentHotelXTAB(), &c.AllotmentSegXTab(),
                 &c.AllotmentPOSxtab(), &c.CustomerAllotmentsXTab(), &c.ReservationMain(),
                 &c.ReservationReservationXtab(), &c.Reservations(), &c.ReservationRoomline(),
                 &c.ReservationRoomLineXTab()})
            db.CreateTable(*def);
        // PostgreSQL keeps functions in the database, so their CREATE statements are run. SQLite
        // has no stored functions, and they are installed on the open connection instead.
        if (TTestDatabase::UsePostgres()) {
            db.Exec(GetCurrentCountFunction().PostgreSQLCreate);
            db.Exec(GetLeadDaysFunction().PostgreSQLCreate);
        } else
            TSqlFunctionRegistry::InstallOnSQLite(db.Db());
        AddAllotment(1, "Fair", "20240110", "20240112", 0, 10);
        // One line per date, the end date included, which makes 15 rooms of DBL in all.
        for (const char* day : {"20240110", "20240111", "20240112"})
            AddLine(1, doubleType, day, 5);
    }

    void AddAllotment(int ANumber, const QString& AName, const QVariant& AStart, const QVariant& AEnd, int AReleaseDays,
                      int AHotelCustomer, int AProduct = 0)
    {
        // A null QVariant as AEnd stores NULL, an open end. The name also serves as the
        // description, and a product of 0 is stored as NULL.
        db.Exec("INSERT INTO Allotments (AllotmentNumber, Name, Description, StartDate, EndDate, ReleaseDays, Active,"
                " FK_ProductNumber) VALUES (:a, :n, :n, :s, :e, :r, 1, :p)",
                P({{"a", ANumber},
                   {"n", AName},
                   {"s", AStart},
                   {"e", AEnd},
                   {"r", AReleaseDays},
                   {"p", AProduct > 0 ? QVariant(AProduct) : QVariant()}}));
        // With 0 as the customer the allotment is linked to no hotel.
        if (AHotelCustomer > 0)
            db.Exec("INSERT INTO AllotmentHotelXTAB (AllotmentNumber, HotelCustomerNumber) VALUES (:a, :h)",
                    P({{"a", ANumber}, {"h", AHotelCustomer}}));
    }

    void AddLine(int AAllotment, int AType, const QString& ADay, int AInitial, int AChange = 0)
    {
        // The rooms held are InitialCount plus TotalChange, so AInitial 3 with AChange -1 gives a
        // line of 2.
        db.Exec("INSERT INTO AllotmentLines (AllotmentNumber, RoomTypeNumber, DateStamp, InitialCount, TotalChange)"
                " VALUES (:a, :t, :d, :i, :c)",
                P({{"a", AAllotment}, {"t", AType}, {"d", ADay}, {"i", AInitial}, {"c", AChange}}));
    }

    // A reservation of the allotment with one room booking line; the head row
    // has AStatus, further guests AGuestStatus. Its reference number.
    int AddBooking(int AAllotment, int AStatus, int ABookedType, int ARoom, const QString& AArrival,
                   const QString& ADeparture, int ARooms = 1, QList<int> AGuestStatus = {})
    {
        // The first booking of a test gets 1001. The same number is used as LineNumber, which
        // stays unique because a reservation has one line here.
        const int reference = ++lastReference;
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, AllotmentNumber, ReservationType) VALUES (:r, :a, 0)",
                P({{"r", reference}, {"a", AAllotment}}));
        // A room of 0 is stored as NULL, a booking not yet allocated, and then the booked type
        // counts. With a room given, the type of that room counts. The departure date is not a
        // night: 10 to 12 January covers two nights.
        db.Exec("INSERT INTO ReservationRoomline (LineNumber, BookedTypeNumber, RoomNumber, ArrivalDate,"
                " DepartureDate, NumberOfRooms) VALUES (:l, :t, :room, :arr, :dep, :n)",
                P({{"l", reference},
                   {"t", ABookedType},
                   {"room", ARoom > 0 ? QVariant(ARoom) : QVariant()},
                   {"arr", AArrival},
                   {"dep", ADeparture},
                   {"n", ARooms}}));
        // The head becomes guest 0. With AStatus 7 and guests {1}, guest 0 gets status 7 and guest
        // 1 gets status 1.
        AGuestStatus.prepend(AStatus);
        for (int guest = 0; guest < AGuestStatus.size(); ++guest) {
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (:r, :g, :s)",
                    P({{"r", reference}, {"g", guest}, {"s", AGuestStatus[guest]}}));
            // Every guest links to the same line, so a count by guests instead of lines would
            // count the rooms twice.
            db.Exec(
                "INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LineNumber) VALUES (:r, :g, :l)",
                P({{"r", reference}, {"g", guest}, {"l", reference}}));
        }
        return reference;
    }

    // The held rooms of a line; -1 when there is none.
    int Held(int AAllotment, int AType, const QString& ADay)
    {
        // A line emptied to 0 answers 0 and a deleted one -1, so tests can tell the two apart.
        return Scalar(QStringLiteral("SELECT InitialCount + TotalChange FROM AllotmentLines WHERE AllotmentNumber = %1"
                                     " AND RoomTypeNumber = %2 AND DateStamp = '%3'")
                          .arg(AAllotment)
                          .arg(AType)
                          .arg(ADay));
    }

    // Splits the digits: 20240110 / 10000 is 2024, 202401 % 100 is 1 and 20240110 % 100 is 10,
    // giving 10 January 2024.
    static QDate Day(int AYyyymmdd) { return QDate(AYyyymmdd / 10000, AYyyymmdd / 100 % 100, AYyyymmdd % 100); }

    // GoogleTest creates a new fixture object for each test, so the counter starts again at 1000.
    int lastReference = 1000;
};

} // namespace vendrix
