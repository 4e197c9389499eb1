#pragma once
// The reservation tables with what the status changes, lookups and clean-ups of
// reservations reach besides: hall persons, rooms, lock rows, the rows'
// extensions, hall lines, folios, the room-line series and the settings with the
// hotel's system date (2026-06-10).

#include "ReservationRowsFixture.h"
#include "SettingsFixture.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

class TReservationUpdatesTest : public TReservationRowsTest {
protected:
    void SetUp() override
    {
        TReservationRowsTest::SetUp();
        CreateSettingsTables(db);
        {
            TXStateGuard work(QStringLiteral("ReservationUpdates.Create"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {QStringLiteral("LockedReservations"),
                                           QStringLiteral("ReservationMeetingXTab"), QStringLiteral("Rooms"),
                                           QStringLiteral("ReservationsExt"), QStringLiteral("IdentityFields"),
                                           QStringLiteral("Folios"), QStringLiteral("ReservationConferenceLine")});
            work.Commit();
        }
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20260610')");
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TReservationRowsTest::TearDown();
    }

    // A room booking line of the room for the stay, linked to the rows given.
    void AddLine(int ALine, int ARoom, const char* AArrival, const char* ADeparture,
                 std::initializer_list<std::pair<int, int>> ARows, const char* AArrivalTime = "14:00",
                 const char* ADepartureTime = "11:00")
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, ArrivalDate, ArrivalTime,"
                               " DepartureDate, DepartureTime, NumberOfRooms) VALUES (%1, %2, '%3', '%4', '%5',"
                               " '%6', 1)")
                    .arg(ALine)
                    .arg(ARoom)
                    .arg(QLatin1String(AArrival), QLatin1String(AArrivalTime), QLatin1String(ADeparture),
                         QLatin1String(ADepartureTime)));
        for (const auto& [reference, guest] : ARows)
            db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
                                   " VALUES (%1, %2, %3)")
                        .arg(ALine)
                        .arg(reference)
                        .arg(guest));
    }
    int Int(const QString& ASql) { return Ints(ASql).value(0, -99); }
    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
};

} // namespace vendrix
