// The marker lines the reservations' procedures write keep their rooms from sale
// in every room check and in the availability figures, whether or not the
// marker's own reservation row is there; the migration writes those rows once.
//
// Hotel 1 (customer 10), system date 10 June 2026: room 10 (type DBL) with the
// beds 11 and 12 (type BED), and the rooms 20 and 30 (type DBL). The stay asked
// for: 12 June 14:00 to 14 June 11:00.

#include "ReservationUpdatesFixture.h"
#include "data/DbState.h"
#include "reservations/ReservationFX.h"
#include "rooms/RoomFX.h"
#include "rooms/availability/RoomBookingStatusFX.h"

#include <functional>

namespace vendrix {

namespace {

// The helpers ask the separate room checks about one and the same stay, so a test can hold their
// answers side by side after it has written or removed markers.
class RoomMarkers : public TReservationUpdatesTest {
protected:
    void SetUp() override
    {
        TReservationUpdatesTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("RoomMarkers.Create"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {QStringLiteral("RoomTypes"), QStringLiteral("Customer"),
                                           QStringLiteral("AllotmentLines"), QStringLiteral("RoomBookingStatus"),
                                           QStringLiteral("RoomBookingStatusInsale"),
                                           QStringLiteral("ReservationReservationXtab")});
            // The tables are committed before the first insert below, so the rows go into tables
            // that are already there.
            work.Commit();
        }
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                " VALUES (10, 1, 'Hotel 1', 7)");
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, ParentRoomTypeNumber, MaxPax)"
                " VALUES (1, 'DBL', 'DBL', 1, NULL, 2), (2, 'BED', 'BED', 1, 1, 1)");
        // Beds 11 and 12 name room 10 as their parent, and type 2 names type 1 as its own. Rooms
        // 20 and 30 have no parent and no beds, so a booking of room 10 should leave them free.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ParentRoomNumber, CleanStatus)"
                " VALUES (10, 10, 1, 1, NULL, 0), (11, 11, 1, 2, 10, 0), (12, 12, 1, 2, 10, 0),"
                " (20, 20, 1, 1, NULL, 0), (30, 30, 1, 1, NULL, 0)");
        // The rooms were written by plain SQL, past TRoomFX, so its shared data is loaded again
        // before a test asks about them.
        TRoomFX::ReloadShared();
    }

    template <typename F>
    void InWork(F AWork)
    {
        // The state lives only as long as this call, so AWork must not keep it. The commit is
        // reached only when AWork returns normally.
        TXStateGuard work(QStringLiteral("RoomMarkers.Work"));
        AWork(work.State());
        work.Commit();
    }

    static QDateTime At(int ADay, int AHour) { return QDateTime(QDate(2026, 6, ADay), QTime(AHour, 0)); }

    static TRoomNotAvailableReason Reason(int ARoom)
    {
        // The check's return value is dropped: rnaNone from here means that no reason was given.
        // Where the yes or no matters too, a test calls IsRoomAvailable itself.
        TRoomNotAvailableReason reason = rnaNone;
        TRoomFX::IsRoomAvailable(ARoom, 0, At(12, 14), At(14, 11), reason);
        return reason;
    }

    // The room the automatic choice takes among the type's rooms numbered from
    // AStart to AEnd; 0 when none is free.
    static int Chosen(int AType, int AStart, int AEnd)
    {
        TGetAvailableRoomRec q;
        q.Arrival = At(12, 14);
        q.Departure = At(14, 11);
        q.HotelNumber = 1;
        q.HotelCustomerNumber = 10;
        q.RoomTypes = QString::number(AType);
        // The range limits the choice only when it is given: the bed test passes 0 and 0 and still
        // gets bed 11.
        q.StartRoom = AStart;
        q.EndRoom = AEnd;
        // Starts at a value that is neither a room nor the 0 for "none free", so an argument left
        // unwritten can't pass for an answer.
        int room = -1;
        TRoomFX::GetAvailableRoom(room, q);
        return room;
    }

    static QList<int> FreeInPeriod()
    {
        TRoomFX rooms;
        rooms.SelectRoomsAvailableInPeriod(QDate(2026, 6, 12), QDate(2026, 6, 14), 10, QString());
        rooms.Open();
        QList<int> ids;
        // The list keeps the order of the query, and the tests compare it with ascending room
        // numbers, so that order is part of what they check.
        for (rooms.First(); !rooms.Eof(); rooms.Next())
            ids << rooms.FieldByName(QStringLiteral("RoomNumber")).toInt();
        return ids;
    }

    // The out-of-order rooms of the type on each night of 12 and 13 June.
    static QList<int> OutOfOrderNights(int AType)
    {
        TRoomBookingStatusParams p;
        p.StartDate = At(12, 0);
        // The stay leaves on the 14th, so its last night is the 13th and the figures end there.
        p.EndDate = At(13, 0);
        TRoomBookingStatusFX figures;
        figures.OpenBetweenDates(p);
        // A night without a row for the type counts as 0.
        QList<int> nights{0, 0};
        for (figures.First(); !figures.Eof(); figures.Next()) {
            const TRoomBookingStatusAccess& r = figures.Properties();
            // Whatever is not 12 June falls into the second slot, which is right only while the
            // period asked for has exactly two dates.
            const int night = r.DateStamp() == QStringLiteral("20260612") ? 0 : 1;
            if (r.RoomTypeNumber() == AType)
                nights[night] += r.NumberOfOutOfOrder();
        }
        return nights;
    }

    // Marker rows have reference numbers of 0 and below; the guests' reservations in these tests
    // are 5 and 6.
    int MarkerRows() { return Int("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber <= 0"); }
};

// Each case runs once with the marker rows as the procedures leave them and once
// with them removed: the answers are the same.
struct TRowsCase {
    const char* Name;
    bool RemoveMarkerRows;
};
const TRowsCase kRowsCases[] = {
    {"with the marker rows", false},
    {"without the marker rows", true},
};

TEST_F(RoomMarkers, ARoomOutOfOrderForGoodIsNeverSold)
{
    for (const TRowsCase& c : kRowsCases) {
        // The second case starts without the first one's links, lines and rows. The rooms stay as
        // SetUp stored them.
        db.Exec("DELETE FROM ReservationRoomLineXTab");
        db.Exec("DELETE FROM ReservationRoomline");
        db.Exec("DELETE FROM Reservations");
        EXPECT_EQ(Reason(20), rnaNone) << c.Name;
        EXPECT_EQ(Chosen(1, 20, 30), 20) << c.Name << ": free before";

        InWork([](TDbState* state) { TRoomFX::SetOutOfOrderRoomAllFuture(state, 20); });
        // Counted before the removal, so the case without the row is known to have had one.
        EXPECT_EQ(Int("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 0 AND GuestNumber = 0"), 1)
            << c.Name << ": the marker's row is written with its line";
        // Only the reservation row goes. The room line and its link stay, and the checks below
        // have to find the marker through them.
        if (c.RemoveMarkerRows)
            db.Exec("DELETE FROM Reservations WHERE ReferenceNumber <= 0");

        TRoomNotAvailableReason reason = rnaNone;
        EXPECT_FALSE(TRoomFX::IsRoomAvailable(20, 0, At(12, 14), At(14, 11), reason)) << c.Name;
        EXPECT_EQ(reason, rnaOutOfOrder) << c.Name;
        EXPECT_EQ(Chosen(1, 20, 30), 30) << c.Name << ": the choice passes the room by";
        // Room 20 alone is missing; parent room 10 and its beds are untouched by the marker.
        EXPECT_EQ(FreeInPeriod(), (QList<int>{10, 11, 12, 30})) << c.Name;
        EXPECT_EQ(OutOfOrderNights(1), (QList<int>{1, 1})) << c.Name;
        // The marker's own reference is 0, so the variables start at -9: a 0 afterwards must have
        // been written by the search.
        int reference = -9, guest = -9, room = -9, line = -9;
        QDateTime from, to;
        EXPECT_TRUE(TRoomFX::FindBlockingReservation(20, 0, At(12, 14), At(14, 11), true, reference, guest, room, line,
                                                     from, to))
            << c.Name;
        EXPECT_EQ(reference, 0) << c.Name;
        EXPECT_EQ(room, 20) << c.Name;
    }
}

TEST_F(RoomMarkers, TheBedsOfABookedParentRoomAreRefused)
{
    for (const TRowsCase& c : kRowsCases) {
        db.Exec("DELETE FROM ReservationRoomLineXTab");
        db.Exec("DELETE FROM ReservationRoomline");
        db.Exec("DELETE FROM Reservations");
        AddRow({5, 0, "20260612", "14:00", "20260614", "11:00", 0, 0, 0, rsConfirmed});
        AddLine(50, 10, "20260612", "20260614", {{5, 0}});
        // AddLine writes no markers, so bed 11 is still offered. The refusals further down
        // therefore come from the markers written by the update.
        EXPECT_EQ(Chosen(2, 0, 0), 11) << c.Name << ": a bed before the markers are renewed";

        InWork([](TDbState* state) { TReservationFX::UpdateArrivalAndDepartureDate(state, 5, 0, 0, 10); });
        EXPECT_EQ(Int("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = -3 AND GuestNumber = 0"), 1) << c.Name;
        if (c.RemoveMarkerRows)
            db.Exec("DELETE FROM Reservations WHERE ReferenceNumber <= 0");

        // The reasons differ by cause: a bed is occupied through its parent's booking, while room
        // 10 is booked by its own line.
        for (int bed : {11, 12})
            EXPECT_EQ(Reason(bed), rnaOccupied) << c.Name << " bed " << bed;
        EXPECT_EQ(Chosen(2, 0, 0), 0) << c.Name << ": no bed is chosen";
        EXPECT_EQ(Reason(10), rnaBooked) << c.Name << ": the parent's own guest";
        EXPECT_EQ(FreeInPeriod(), (QList<int>{20, 30})) << c.Name;
        EXPECT_TRUE(TRoomFX::ExistsOtherRoomsWithSameParent(11, At(12, 14), At(14, 11), srsoAll))
            << c.Name << ": the family's booked periods";
    }
}

TEST_F(RoomMarkers, ADeallocationRenewsTheMarkersWithTheirRow)
{
    AddRow({5, 0, "20260612", "14:00", "20260614", "11:00", 0, 0, 0, rsConfirmed});
    AddRow({6, 0, "20260612", "14:00", "20260614", "11:00", 0, 0, 0, rsConfirmed});
    // Two reservations share the parent by its beds, 5 in bed 11 and 6 in bed 12, so removing one
    // must still leave room 10 taken.
    AddLine(50, 11, "20260612", "20260614", {{5, 0}});
    AddLine(60, 12, "20260612", "20260614", {{6, 0}});
    InWork([](TDbState* state) { TReservationFX::UpdateArrivalAndDepartureDate(state, 5, 0, 0, 11); });
    // With the rows gone, the single one counted after the deallocation can only have been written
    // by it.
    db.Exec("DELETE FROM Reservations WHERE ReferenceNumber <= 0");
    EXPECT_EQ(Reason(10), rnaOccupied);

    // The expectation inside the work doesn't stop it, so the unit is committed even when the
    // answer is wrong.
    InWork([](TDbState* state) { EXPECT_EQ(TReservationFX::Deallocate(state, 5, 50, 1), deNoErrors); });
    EXPECT_EQ(MarkerRows(), 1) << "the renewed markers' row";
    EXPECT_EQ(Reason(10), rnaOccupied) << "bed 12's guest still occupies the parent";
    EXPECT_EQ(Reason(11), rnaNone);
}

TEST_F(RoomMarkers, TheMigrationWritesEachMarkersRowOnce)
{
    const auto& migrations = TDatabaseSchema::Migrations();
    const auto migration = std::find_if(migrations.begin(), migrations.end(), [](const TSchemaMigration& AMigration) {
        return AMigration.Name == QStringLiteral("ROOM_MARKER_ROWS");
    });
    // The iterator is read in the next lines, so a missing migration has to end the test here.
    ASSERT_NE(migration, migrations.end());
    ASSERT_TRUE(migration->RunOnNewDatabase) << "a new database gets the rows too";
    // One of the five marker rows, -4 to 0, is there beforehand, which leaves four for the first
    // run to write.
    AddRow({-2, 0, "20260601", {}, {}, {}, 0, 0, 0, rsConfirmed});
    // The voucher marks the row: if the migration replaced it, the text would be gone.
    db.Exec("UPDATE Reservations SET VOUCHER = 'kept' WHERE ReferenceNumber = -2");
    AddRow({5, 0, "20260612"});

    struct Case {
        const char* Name;
        std::function<void(TDbState&, const TSchemaProgress&)> Run;
        int Written;
    };
    // The order counts, since the three runs share one database: the first writes four rows and
    // the later two find nothing left to do.
    const Case cases[] = {
        {"an older database", migration->Run, 4},
        {"the second run", migration->Run, 0},
        {"a new database's run after it", migration->RunOnNewDatabase, 0},
    };
    for (const Case& c : cases) {
        QStringList progress;
        InWork([&](TDbState* state) { c.Run(*state, [&](const QString& ALine) { progress << ALine; }); });
        // A run that writes nothing must also report nothing, so the expected list is then empty.
        const QStringList told = c.Written > 0
                                     ? QStringList{QStringLiteral("Wrote the reservation rows of %1 room markers")
                                                       .arg(c.Written)}
                                     : QStringList{};
        EXPECT_EQ(progress, told) << c.Name;
        EXPECT_EQ(Ints("SELECT ReferenceNumber FROM Reservations WHERE GuestNumber = 0 ORDER BY ReferenceNumber"),
                  (QList<int>{-4, -3, -2, -1, 0, 5}))
            << c.Name;
    }
    EXPECT_EQ(Text("SELECT VOUCHER FROM Reservations WHERE ReferenceNumber = -2"), "kept") << "an existing row stays";
    // The row that was there before is counted with the four new ones.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber <= 0 AND Status = 0"), 5);
}

} // namespace

} // namespace vendrix
