// Child rooms given for a stay only while their parent's room type has a unit to
// spare on each day the parent has no occupied child.
//
// Hotel 1 sells the DBL rooms 101 and 104; the beds 102 and 103 lie in 101. The
// stay asked for is 1 March 14:00 to 3 March 11:00 on line 99; DBL bookings
// without a room (sold, not placed) cover the nights 1 and 2 March.

#include "RoomHousekeepingFixture.h"
#include "rooms/RoomMX.h"
#include "rooms/availability/RoomPeriodList.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "schema/defs/AllotmentLinesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "schema/defs/RoomBookingStatusInsaleDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Both tests that sell rooms rest on hotel 1 having exactly two DBL units, so a further DBL room
// here would change their answers.
class ParentRoomChecks : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.ReservationAddressXTab(),
                 &c.ReservationAddress(), &c.AllotmentLines(), &c.RoomBookingStatus(), &c.RoomBookingStatusInsale()})
            db.CreateTable(*def);
        RegisterAvailabilityProcedures();
        UseHotelList({1, 2});
        // With 101 this makes two DBL units: two sold bookings leave 0 to spare, one leaves 1.
        AddRoom(104, 4, 1, doubleType, 0);
        // The type's rooms count for its hotel; room 301 would add a third.
        db.Exec("DELETE FROM Rooms WHERE RoomNumber = 301");
        CheckParentRooms(true);
    }

    // Switches both settings together, so the tests do not tell what one of them does alone. The
    // cache is cleared for the change to be seen.
    void CheckParentRooms(bool AOn)
    {
        THotelSetupTX::SetSettingBool(hsEnableRoomInRoom, AOn, 0);
        THotelSetupTX::SetSettingBool(hsCheckForAvailabilityOnRoomRelatedToSubRoom, AOn, 0);
        THotelSetupTX::CacheClear(true);
    }

    // ACount confirmed DBL bookings of hotel 1 for the nights 1 and 2 March, not placed in a room.
    void SellDoubles(int ACount)
    {
        for (int i = 0; i < ACount; ++i) {
            const int line = 50 + i;
            const int reference = 1000 + i;
            // No RoomNumber is given, which is what leaves the booking unplaced: it takes a unit
            // of its type but no particular room.
            db.Exec("INSERT INTO ReservationRoomline (LineNumber, ArrivalDate, DepartureDate, NumberOfRooms,"
                    " BookedTypeNumber, Price, ProductNumber, Adults) VALUES (:l, '20240301', '20240303', 1, :t, 100, "
                    "7, 2)",
                    P({{"l", line}, {"t", doubleType}}));
            db.Exec("INSERT INTO ReservationRoomLineXTab (LineNumber, ReferenceNumber, GuestNumber) VALUES (:l, :r, 0)",
                    P({{"l", line}, {"r", reference}}));
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (:r, 0, 0)",
                    P({{"r", reference}}));
            // Among the rows of a booking this one alone names the hotel, as the line has no room
            // to take it from.
            db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (:r, 0, 1)",
                    P({{"r", reference}}));
        }
    }

    static QDateTime Day(int ADay) { return QDateTime(QDate(2024, 3, ADay), QTime(0, 0)); }
    const QDateTime arrival = At("20240301 14:00");
    const QDateTime departure = At("20240303 11:00");
};

// Room 102 lies in 101, a DBL room. With two sold no unit is left for the parent and the bed is
// refused; with one sold a unit remains. Room 101 has no parent and stays available although its
// own type is sold out.
TEST_F(ParentRoomChecks, AChildRoomIsRefusedOnlyWhenItsParentTypeIsSoldOutOnADayWithoutOccupiedChild)
{
    struct Case {
        const char* Name;
        int Room;
        int Sold;
        bool Check;
        bool SiblingOccupied;
        // The parent's own answer does not depend on the settings: in the unchecked case it is
        // still false while the room counts as available.
        bool ParentAllows;
        bool Available;
        TRoomNotAvailableReason Reason;
    } cases[] = {
        {"a room without parent, its type sold out", 101, 2, true, false, true, true, rnaNone},
        {"parent type 0 vacant, 0 occupied, 2 sold", 102, 2, true, false, false, false, rnaNoParentRoom},
        {"parent type with nothing sold", 102, 0, true, false, true, true, rnaNone},
        {"parent type with one unit left", 102, 1, true, false, true, true, rnaNone},
        {"the hotel does not check parent rooms", 102, 2, false, false, false, true, rnaNone},
        {"a sibling occupies the parent on every day", 102, 2, true, true, true, true, rnaNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearLines();
        // SellDoubles uses the same references in each case, so the rows of the case before have
        // to go.
        db.Exec("DELETE FROM ReservationMain");
        SellDoubles(c.Sold);
        // The marker on bed 103 covers 1 and 2 March, both nights of the stay. No day is left on
        // which the parent would need a spare unit, so the two sold bookings do no harm.
        if (c.SiblingOccupied)
            AddLine(60, 103, "20240301", "00:00", "20240303", "00:00", TRoomMarker::Occupied, 0);
        CheckParentRooms(c.Check);
        // Both start with values no case expects, which proves that the call sets them even when
        // the room is available.
        TRoomNotAvailableReason reason = rnaBooked;
        int hotel = 0;
        EXPECT_EQ(TRoomMX::IsRoomAvailable(c.Room, 99, arrival, departure, reason, hotel), c.Available);
        EXPECT_EQ(reason, c.Reason);
        EXPECT_EQ(hotel, 1);
        EXPECT_EQ(TRoomMX::IsParentRoomAvailable(c.Room, arrival, departure), c.ParentAllows);
    }
}

TEST_F(ParentRoomChecks, TheAvailableRoomsAreTheFreeChildRoomsWhoseParentsAllowThem)
{
    // This guest takes one of the two DBL units for the night of 1 March, so a single sold booking
    // is enough to use up the type on that day. One short day refuses the beds, although 2 March
    // has a unit left.
    AddLine(70, 104, "20240301", "14:00", "20240302", "11:00", 3000, 0);
    const auto stay = [this](int ARoom) { return TRoomPeriodRec{ARoom, 99, arrival, departure}; };
    // With the check on, the answer holds child rooms alone, sorted by id: 101 is free but
    // missing. With it off, free rooms of either kind come back in the order asked, so 103, 104,
    // 101, 102 gives 103, 101, 102.
    struct Case {
        const char* Name;
        int Sold;
        bool Check;
        QList<int> Rooms;
        QList<int> Answer;
    } cases[] = {
        {"only rooms without parent", 0, true, {101, 201}, {}},
        {"a booked room is left out, children by id", 0, true, {103, 104, 102, 101}, {102, 103}},
        {"the parent type sold out", 1, true, {103, 102}, {}},
        {"unchecked: every free room in the order given", 1, false, {103, 104, 101, 102}, {103, 101, 102}},
        {"nothing asked", 0, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM ReservationMain WHERE REFERENCENUMBER < 3000");
        db.Exec("DELETE FROM Reservations WHERE ReferenceNumber < 3000");
        db.Exec("DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber < 3000");
        db.Exec("DELETE FROM ReservationRoomline WHERE LineNumber < 60");
        SellDoubles(c.Sold);
        CheckParentRooms(c.Check);
        QList<TRoomPeriodRec> rooms;
        for (int room : c.Rooms)
            rooms << stay(room);
        EXPECT_EQ(TRoomMX::AvailableRooms(rooms), c.Answer);
    }
}

TEST_F(ParentRoomChecks, ARoomPeriodListHoldsEachRoomOnceWithItsFirstStay)
{
    TRoomPeriodList empty;
    // An empty list gives a far future arrival and an invalid departure, so a caller has to check
    // the count before using them as a period.
    EXPECT_EQ(empty.EarliestArrivalDate(), QDateTime(QDate(3000, 12, 31), QTime(0, 0)));
    EXPECT_FALSE(empty.LatestDepartureDate().isValid());

    TRoomPeriodList list;
    list.AddData(103, 1, Day(2), Day(4));
    list.AddData(201, 2, Day(1), Day(9));
    list.AddData(102, 3, Day(3), Day(5));
    list.AddData(103, 4, Day(1), Day(8));
    ASSERT_EQ(list.Count(), 3);
    // This list keeps the order of adding, while Items goes by room id. It is checked here before
    // the first call of Items.
    EXPECT_EQ(list.RoomNumberList(), (QList<int>{103, 201, 102}));
    QList<int> byId;
    for (int i = 0; i < list.Count(); ++i)
        byId << list.Items(i).RoomNumber;
    EXPECT_EQ(byId, (QList<int>{102, 103, 201}));
    EXPECT_EQ(list.Items(1).LineNumber, 1) << "the second stay of 103 is dropped";
    EXPECT_EQ(list.Items(1).ParentRoomNumber, 101);
    // A room without parent carries type 0 and hotel -1, and stays out of the two lists of numbers
    // below.
    EXPECT_EQ(list.Items(2).ParentRoomTypeNumber, 0);
    EXPECT_EQ(list.Items(2).HotelNumber, -1);
    // The earliest arrival is the lower of day 2 for 103 and day 3 for 102. Day 1 occurs just in
    // the stay of 201 and in the dropped second stay of 103.
    EXPECT_EQ(list.EarliestArrivalDate(), Day(2)) << "201 has no parent and does not widen the period";
    EXPECT_EQ(list.LatestDepartureDate(), Day(5));
    // Both beds have the same parent, yet its type and its hotel are listed once.
    EXPECT_EQ(list.ParentTypeNumberCSV(), QString::number(doubleType));
    EXPECT_EQ(list.HotelNumberCSV(), QStringLiteral("1"));
}

} // namespace

} // namespace vendrix
