#pragma once
// One small hotel on which every way of asking for vacant and sold rooms must give
// the same figure. Hotel 1 (customer 10) has room type 1 DBL with rooms 101-104
// and room type 2 TWN with rooms 111 and 112. Allotment 1 holds 2 DBL on each
// night of 1-3 March 2024. Its reservations, each one DBL line staying from 1 to
// 4 March: 1000001 confirmed, 1000002 on the waiting list, 1000003 out of house
// (left without its departure moved). 1000004 is a confirmed TWN stay in room 111
// over the same nights. By hand, on each night of 1-3 March: DBL 1 sold, 1
// waiting, 2 held by the allotment of which 1 booked and 1 free; TWN 1 sold. The
// hotel's 6 rooms leave 4 vacant, 3 when the allotment's free room is taken off;
// 4 March is empty. The per-night count is kept from the start, so the figures
// are the count's.

#include "data/SqlParams.h"
#include "data/XState.h"
#include "rooms/procedures/RoomNightCounts.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AllotmentLinesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "schema/defs/RoomBookingStatusInsaleDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QStringList>

namespace vendrix {

struct TAvailabilityAgreementHotel {
    static constexpr int kHotel = 1;
    static constexpr int kDouble = 1;
    static constexpr int kTwin = 2;
    static constexpr int kAllotment = 1;
    static constexpr int kUnits = 6;
    static constexpr int kConfirmedOnAllotment = 1000001;

    // Creates the tables the figures read (those not there yet) and the rows
    // above; without ACount the database keeps no per-night count.
    static void Build(TTestDatabase& ADb, bool ACount = true)
    {
        const TOrvantaDef& c = OrvantaDef();
        const QStringList existing = ADb.Db().tables();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Rooms(), &c.RoomTypes(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.Reservations(),
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.ReservationAddressXTab(),
                 &c.ReservationAddress(), &c.AllotmentLines(), &c.RoomBookingStatus(), &c.RoomBookingStatusInsale()})
            if (!existing.contains(def->TableName, Qt::CaseInsensitive))
                ADb.CreateTable(*def);
        // The database keeps its per-night count of the lines, as the schema's
        // upgrade makes it.
        if (ACount) {
            TXStateGuard work(QStringLiteral("AvailabilityAgreementHotel.Build"));
            TRoomNightCounts::Install(*work.State());
            work.Commit();
        }
        ADb.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber) VALUES (1, 'DBL', 'DBL', 1),"
                 " (2, 'TWN', 'TWN', 1)");
        for (const auto& [room, type] : {std::pair{101, kDouble}, std::pair{102, kDouble}, std::pair{103, kDouble},
                                         std::pair{104, kDouble}, std::pair{111, kTwin}, std::pair{112, kTwin}})
            ADb.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, CustomerNumber)"
                     " VALUES (:r, :r, 1, :t, 0)",
                     Params({{"r", room}, {"t", type}}));
        for (const char* night : {"20240301", "20240302", "20240303"})
            ADb.Exec("INSERT INTO AllotmentLines (AllotmentNumber, DateStamp, RoomTypeNumber, InitialCount,"
                     " TotalChange) VALUES (1, :d, 1, 2, 0)",
                     Params({{"d", night}}));
        AddStay(ADb, 1000001, 0, kDouble, 0, "20240301", "20240304", kAllotment);
        AddStay(ADb, 1000002, 3, kDouble, 0, "20240301", "20240304", kAllotment);
        AddStay(ADb, 1000003, 6, kDouble, 0, "20240301", "20240304", kAllotment);
        AddStay(ADb, 1000004, 0, kTwin, 111, "20240301", "20240304", 0);
    }

    // A reservation of one room booking line (its number the reference's last
    // digits) held by its head row.
    static void AddStay(TTestDatabase& ADb, int AReference, int AStatus, int AType, int ARoom, const char* AArrival,
                        const char* ADeparture, int AAllotment)
    {
        const int line = AReference % 1000;
        ADb.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber,"
                 " BookedTypeNumber) VALUES (:l, :a, :d, 1, :r, :t)",
                 Params({{"l", line},
                         {"a", AArrival},
                         {"d", ADeparture},
                         {"r", ARoom > 0 ? QVariant(ARoom) : QVariant()},
                         {"t", AType}}));
        ADb.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (:l, :r, 0)",
                 Params({{"l", line}, {"r", AReference}}));
        ADb.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (:r, 0, :s)",
                 Params({{"r", AReference}, {"s", AStatus}}));
        ADb.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, AllotmentNumber)"
                 " VALUES (:r, 0, 1, :a)",
                 Params({{"r", AReference}, {"a", AAllotment > 0 ? QVariant(AAllotment) : QVariant()}}));
    }

    static TSqlParams Params(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }
};

} // namespace vendrix
