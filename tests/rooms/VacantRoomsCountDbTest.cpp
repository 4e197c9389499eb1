// The per-night count that the database keeps of the room booking lines
// (TRoomNightCounts) against the lines themselves, on the hotel of
// AvailabilityAgreementFixture.h: the plain vacant rooms call, answered from the
// count, gives every figure of every night and room type as the call broken down
// per segment, which counts the lines, after each kind of change a writer makes
// to the lines, their links, their head rows and the rooms; and a database made
// without the count is answered from the lines.

#include "AvailabilityAgreementFixture.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/procedures/RoomNightCounts.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace vendrix {

namespace {

using THotel = TAvailabilityAgreementHotel;

// Per night and room type: vacant, sold, price, confirmed, provisional,
// guaranteed, waiting, tentative, out of order, out for service, occupied, day
// rooms, guests.
using TFigures = std::map<std::pair<QString, int>, std::vector<double>>;

// Starts without the per-night count; a test calls Install itself, so it can take figures on
// either side of that step. Figures(false) asks the plain call and Figures(true) the call that
// counts the lines, and the tests hold one against the other.
class VacantRoomsCount : public TSettingsTest {
protected:
    // The base class comes first because it provides the database that Build writes to. The shared
    // room types are reloaded last, once the hotel's own rows are stored.
    void SetUp() override
    {
        TSettingsTest::SetUp();
        THotel::Build(db, false);
        RegisterAvailabilityProcedures();
        TRoomTypeFX::ReloadShared();
    }

    // Installs the count in a transaction of its own. The commit is needed, since a guard that
    // goes out of scope without one rolls its work back and later calls would still be answered
    // from the lines.
    static void Install()
    {
        TXStateGuard work(QStringLiteral("VacantRoomsCount.Install"));
        TRoomNightCounts::Install(*work.State());
        work.Commit();
    }

    // 29 February to 6 March 2024, plain or broken down per segment (which is
    // counted from the lines); only the room types' rows.
    static TFigures Figures(bool APerSegment)
    {
        TRoomBookingStatusParams p;
        p.StartDate = QDateTime(QDate(2024, 2, 29), QTime(0, 0));
        p.EndDate = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
        p.HotelNumber = THotel::kHotel;
        p.IncludeSegments = APerSegment;
        TVacantRoomsFX vacant;
        vacant.OpenVacantBetweenDates(p);
        TFigures figures;
        // The accessors of the vacant rooms object read the client's current row, so moving this
        // client is what moves the figures. Rows with a room type number below 1 are passed over
        // in the loop.
        TBasicClient& rows = vacant.Client();
        for (rows.First(); !rows.Eof(); rows.Next())
            if (vacant.RoomTypeNumber() >= 1)
                figures[{vacant.DateStampStr(), vacant.RoomTypeNumber()}] = {double(vacant.Vacant()),
                                                                             double(vacant.Sold()),
                                                                             vacant.SoldPrice(),
                                                                             double(vacant.Confirmed()),
                                                                             double(vacant.Provisional()),
                                                                             double(vacant.Guaranteed()),
                                                                             double(vacant.Waitinglists()),
                                                                             double(vacant.Tentative()),
                                                                             double(vacant.OutOfOrder()),
                                                                             double(vacant.OutForService()),
                                                                             double(vacant.Occupied()),
                                                                             double(vacant.Dayrooms()),
                                                                             double(vacant.PAX())};
        return figures;
    }
};

TEST_F(VacantRoomsCount, TheCountGivesTheLinesFiguresAfterEveryKindOfChange)
{
    // Taken before Install, so these figures come from the lines and are the yardstick for the
    // freshly made count.
    const TFigures before = Figures(false);
    Install();
    EXPECT_EQ(Figures(false), before) << "the count made from the stored lines";
    // By hand, 2 March: DBL 1 confirmed sold and 1 waiting of 4 rooms, TWN 1 sold of 2.
    EXPECT_EQ(before.at({QStringLiteral("20240302"), THotel::kDouble})[0], 3);
    // Index 0 is the vacant figure. DBL has 4 rooms less 1 sold, which gives 3, because the
    // waiting booking takes no room; TWN has 2 less 1, which gives 1.
    EXPECT_EQ(before.at({QStringLiteral("20240302"), THotel::kTwin})[0], 1);

    struct Change {
        const char* Name;
        // Plain SQL with no call that touches the count, so the count has to follow from the
        // changed rows alone. The statements of one change share one transaction.
        std::vector<const char*> Statements;
    } changes[] = {
        {"a new stay, its line, link and head row written in turn",
         {"INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, BookedTypeNumber,"
          " Price, Adults, Children1) VALUES (20, '20240302', '20240305', 2, 1, 80.5, 2, 1)",
          "INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (20, 1000020, 0)",
          "INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (1000020, 0, 1)"}},
        {"a guest's row of the stay, which counts nothing",
         {"INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (20, 1000020, 1)",
          "INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (1000020, 1, 0)"}},
        {"the head row's status", {"UPDATE Reservations SET Status = 2 WHERE ReferenceNumber = 1000020"}},
        {"the waiting list confirmed", {"UPDATE Reservations SET Status = 0 WHERE ReferenceNumber = 1000002"}},
        {"the stay moved and shortened",
         {"UPDATE ReservationRoomline SET ArrivalDate = '20240229', DepartureDate = '20240302' WHERE LINENUMBER = 20"}},
        {"a room allocated of the other type",
         {"UPDATE ReservationRoomline SET RoomNumber = 112 WHERE LINENUMBER = 20"}},
        {"the allocated room's type changed", {"UPDATE Rooms SET RoomTypeNumber = 1 WHERE RoomNumber = 112"}},
        {"a day room",
         {"INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms,"
          " BookedTypeNumber) VALUES (21, '20240305', '20240305', 1, 2)",
          "INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
          " VALUES (21, 1000004, 0)"}},
        {"a room out of order and one out for service",
         {"INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber,"
          " BookedTypeNumber)"
          " VALUES (22, '20240301', '20240304', 1, 104, 1)",
          "INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (22, 0, 0)",
          "INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber,"
          " BookedTypeNumber)"
          " VALUES (23, '20240303', '20240306', 1, 111, 2)",
          "INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (23, -2, 0)"}},
        {"a link moved to another reservation",
         {"UPDATE ReservationRoomLineXTab SET ReferenceNumber = 1000001 WHERE LINENUMBER = 20 AND GuestNumber = 0"}},
        {"the head row gone", {"DELETE FROM Reservations WHERE ReferenceNumber = 1000001"}},
        {"the room gone", {"DELETE FROM Rooms WHERE RoomNumber = 111"}},
        {"the link gone", {"DELETE FROM ReservationRoomLineXTab WHERE LINENUMBER = 22"}},
        {"every line of the period gone", {"DELETE FROM ReservationRoomline WHERE ArrivalDate <= '20240302'"}},
    };
    for (const Change& c : changes) {
        {
            // The inner block ends the guard before the figures are read, so both calls see the
            // finished change.
            TXStateGuard work(QStringLiteral("VacantRoomsCount.Change"));
            for (const char* sql : c.Statements)
                work.State()->Execute(QString::fromLatin1(sql));
            // Without this commit the change would be undone, and the comparison would still pass
            // because both calls would agree on the old state.
            work.Commit();
        }
        // Checks agreement only; the absolute figures are pinned by the hand count above.
        EXPECT_EQ(Figures(false), Figures(true)) << c.Name;
    }
}

TEST_F(VacantRoomsCount, AChangeRolledBackLeavesTheCountAsItWas)
{
    Install();
    // Read after Install, so these are the count's figures and not the lines'.
    const TFigures before = Figures(false);
    {
        // The guard leaves its block with no Commit, which is what rolls the status change back.
        TXStateGuard work(QStringLiteral("VacantRoomsCount.RolledBack"));
        work.State()->Execute(QStringLiteral("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 1000004"));
    }
    // The count and the lines are each held against the earlier figures. Comparing them only with
    // each other would miss a change that stayed in both.
    EXPECT_EQ(Figures(false), before);
    EXPECT_EQ(Figures(true), before);
}

// No Install is called here, so the database is as SetUp made it.
TEST_F(VacantRoomsCount, ADatabaseWithoutTheCountIsAnsweredFromTheLines)
{
    // This guard only lends its state to the Installed question; it writes nothing and needs no
    // commit.
    TXStateGuard read(QStringLiteral("VacantRoomsCount.Read"));
    EXPECT_FALSE(TRoomNightCounts::Installed(*read.State()));
    EXPECT_EQ(Figures(false), Figures(true));
}

} // namespace

} // namespace vendrix
