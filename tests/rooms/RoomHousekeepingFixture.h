#pragma once
// The rooms of TRoomStoreTest with the booking-line tables they are read
// against, the clean-status log, the in-use notes and the housekeeping tables,
// and the rooms' database functions and procedures. Booking lines are written
// with the test's own connection: a line, its reservation row (reference 0 or
// below for a marker) and their link.

#include "RoomStoreFixture.h"
#include "rooms/procedures/RoomFunctions.h"

#include "data/SqlFunctions.h"
#include "schema/defs/CleanStatusLogDef.h"
#include "schema/defs/CleaningStationsDef.h"
#include "schema/defs/InUseNoteDef.h"
#include "schema/defs/InUseNoteXTABDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomCleaningDateDef.h"
#include "schema/defs/RulesDef.h"
#include "schema/defs/SectorsDef.h"

namespace vendrix {

class TRoomHousekeepingTest : public TRoomStoreTest {
protected:
    void SetUp() override
    {
        // Before any state opens: SQLite connections take the functions then.
        RegisterRoomProcedures();
        TRoomStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.Reservations(), &c.CleanStatusLog(),
                 &c.Personel(), &c.InUseNote(), &c.InUseNoteXTAB(), &c.RoomCleaningDate(), &c.CleaningStations(),
                 &c.Sectors(), &c.Rules()})
            db.CreateTable(*def);
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& function : RoomSqlFunctions())
                db.Exec(function.PostgreSQLCreate);
        else
            TSqlFunctionRegistry::InstallOnSQLite(db.Db());
    }

    // A booking line on the room from 'yyyymmdd' 'hh:mm' to 'yyyymmdd' 'hh:mm'.
    void AddLine(int ALine, int ARoom, const QString& AArrival, const QString& AArrivalTime, const QString& ADeparture,
                 const QString& ADepartureTime, int AReference, int AStatus = 5, int AGuest = 0, int AGroup = 0,
                 int ABookedType = 0, int ANumberOfRooms = 1)
    {
        db.Exec("INSERT INTO ReservationRoomline (LineNumber, RoomNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                " DepartureTime, NumberOfRooms, FK_ReservationGroup, BookedTypeNumber)"
                " VALUES (:l, :r, :a, :at, :d, :dt, :n, :g, :b)",
                P({{"l", ALine},
                   {"r", ARoom},
                   {"a", AArrival},
                   {"at", AArrivalTime},
                   {"d", ADeparture},
                   {"dt", ADepartureTime},
                   {"n", ANumberOfRooms},
                   {"g", AGroup},
                   {"b", ABookedType}}));
        db.Exec("INSERT INTO ReservationRoomLineXTab (LineNumber, ReferenceNumber, GuestNumber) VALUES (:l, :r, :g)",
                P({{"l", ALine}, {"r", AReference}, {"g", AGuest}}));
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                       .arg(AReference)
                       .arg(AGuest))
            == 0)
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, Adults, Children1)"
                    " VALUES (:r, :g, :s, 2, 1)",
                    P({{"r", AReference}, {"g", AGuest}, {"s", AStatus}}));
    }

    // No booking line, link or reservation row.
    void ClearLines()
    {
        for (const char* table : {"ReservationRoomline", "ReservationRoomLineXTab", "Reservations"})
            db.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }

    void AddNote(int ALine, const QString& ANote)
    {
        db.Exec("INSERT INTO InUseNote (Note) VALUES (:n)", P({{"n", ANote}}));
        db.Exec("INSERT INTO InUseNoteXTAB (NoteNumber, ObjectNumber, ObjectType) VALUES (:n, :l, 0)",
                P({{"n", Scalar(QStringLiteral("SELECT MAX(NoteNumber) FROM InUseNote"))}, {"l", ALine}}));
    }

    static QDateTime At(const char* AText)
    {
        return QDateTime::fromString(QString::fromLatin1(AText), QStringLiteral("yyyyMMdd HH:mm"));
    }
};

} // namespace vendrix
