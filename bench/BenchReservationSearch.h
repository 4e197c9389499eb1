/*
 * Works in two layers: an inner function remakes and fills the tables on the state it is given,
 * and an outer one decides whether a fill is needed and wraps it in one unit of work. The rows
 * come from set statements over a recursive number list, and the links between tables are computed
 * from the row number n, not read back. The outer function keeps the size last filled for the
 * whole process and sets up the pool before taking a state from it.
 */
#pragma once
// The stored reservations of the reservation search benchmarks: ARows reservation
// rows, a head and a person for each reservation, one room line per reservation
// and a guest address per row (last name ALastName, an SQL text over the row
// number n, and first name "First"), with the tables the search reads besides;
// the tables are made anew through the schema code, in the pool's database.

#include "BenchDatabase.h"
#include "BenchSchema.h"
#include "data/XState.h"
#include "reservations/RegisterReservations.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ConferenceRoomTypesDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/LockedReservationsDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/SystemDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"

namespace vendrix {

// Needs an even ARows of at least 2, as two rows share one reservation: with 5 rows, row 5 would
// refer to reservation 3 while only heads 1 and 2 exist. The commit is left to the caller.
inline void FillSearchReservations(TDbState* AState, int ARows, const QString& ALastName)
{
    // The list holds 1 before the limit is tested, so AN = 0 still gives one row.
    const auto numbers = [](int AN) {
        return QStringLiteral("WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1)")
            .arg(AN);
    };
    TDbState* s = AState;
    const TOrvantaDef& c = OrvantaDef();
    CreateBenchTables(s,
                      {&c.Reservations(), &c.ReservationMain(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(),
                       &c.ReservationAddress(), &c.ReservationAddressXTab(), &c.ReservationConferenceLine(),
                       &c.ConferenceRoomTypes(), &c.Products(), &c.LockedReservations(), &c.System(), &c.HotelSetup(),
                       &c.HotelSetupValue(), &c.HotelSetupValueXTab(), &c.Rooms(), &c.RoomTypes()});
    const int reservations = ARows / 2;
    // The system date lies within the stay of 15 to 19 May that every reservation gets below.
    s->Execute("INSERT INTO System (Number, SystemDate) VALUES (1, '20260517')");
    s->Execute(numbers(reservations)
               + QStringLiteral(" INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                                " FkCustomerHotel) SELECT n, 0, 1, 11 FROM seq"));
    // Integer division pairs the rows: n = 1 and 2 give reference 1 with guests 0 and 1, n = 3
    // gives reference 2 with guest 0.
    s->Execute(numbers(ARows)
               + QStringLiteral(" INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, ArrivalTime,"
                                " DepartureDate, DepartureTime, Status, Adults) SELECT (n + 1) / 2, (n + 1) % 2,"
                                " '20260515', '14:00', '20260519', '11:00', 5, 1 FROM seq"));
    // Room numbers cycle through 1 to 300: n = 299 gives 300, n = 300 gives 1.
    s->Execute(numbers(reservations)
               + QStringLiteral(" INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate,"
                                " DepartureTime, RoomNumber, NumberOfRooms, Adults) SELECT n, '20260515', '14:00',"
                                " '20260519', '11:00', n % 300 + 1, 1, 2 FROM seq"));
    s->Execute(numbers(ARows)
               + QStringLiteral(" INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                " SELECT (n + 1) / 2, (n + 1) % 2, (n + 1) / 2 FROM seq"));
    // ALastName is inserted as SQL, so a constant name must bring its own quotes.
    s->Execute(numbers(ARows)
               + QStringLiteral(" INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME)"
                                " SELECT n, 1, %1, 'First' FROM seq")
                     .arg(ALastName));
    // Must pair rows exactly as the Reservations insert does, so that address n belongs to row n.
    s->Execute(numbers(ARows)
               + QStringLiteral(" INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                " REFERENCENUMBER) SELECT n, 1, (n + 1) % 2, (n + 1) / 2 FROM seq"));
}

// The rows made once per size (ANameIndex: with the guest last name index).
inline void FillSearchReservationsOnce(int ARows, const QString& ALastName, bool ANameIndex = false)
{
    // Only the last size is remembered: a call with the same ARows keeps the present rows whatever
    // its other arguments, and going back to an earlier size fills again.
    static int filled = -1;
    if (filled == ARows)
        return;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterSettings();
        RegisterReservations();
        InitBenchPool();
    }
    TXStateGuard work(QStringLiteral("Bench.FillSearchReservations"));
    TDbState* s = work.State();
    FillSearchReservations(s, ARows, ALastName);
    // Each fill drops the tables and their indexes with them, so the index is added again after
    // it.
    if (ANameIndex)
        RunBenchMigration(s, QStringLiteral("RESERVATION_NAME_INDEX"));
    // Runs after the rows and the index exist, so the planner's statistics describe the filled
    // tables.
    s->Execute(s->Dialect().AnalyzeSQL());
    work.Commit();
    THotelSetupTX::CacheClear(true);
    // Set last, so a fill that throws is tried again by the next call.
    filled = ARows;
}

} // namespace vendrix
