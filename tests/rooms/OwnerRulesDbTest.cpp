// Owner rooms and the winter rules of owner-settled rooms.
//
// Room 101 (DBL, hotel 1) belongs to customer 500 and is settled at 40 %; room
// 301 (DBL, no hotel) belongs to 600 without settlement; room 104 (DBL, hotel
// 1) has no owner. The winter runs from 1 October 2024 to 31 March 2025. On 101
// a guest stays 10 to 20 October (line 1), one who has left stayed 1 to 15
// December (line 2), a cancelled stay 5 to 10 January (line 3) and the room is
// out of order 1 to 5 November (line 4).

#include "RoomHousekeepingFixture.h"
#include "rooms/RoomFX.h"
#include "schema/defs/ProductsDef.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vendrix {

namespace {

// Settings written here reach the code under test through the static THotelSetupTX, and room rows
// through data TRoomFX shares, so both must be refreshed after a change.
class OwnerRules : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: rooms 101 and 301, updated below, are not inserted
        // here.
        TRoomHousekeepingTest::SetUp();
        db.CreateTable(OrvantaDef().Products());
        AddRoom(104, 4, 1, doubleType, 0);
        db.Exec("UPDATE Rooms SET CustomerNumber = 500, OwnerSettlementPercent = 40 WHERE RoomNumber = 101");
        db.Exec("UPDATE Rooms SET CustomerNumber = 600, OwnerSettlementPercent = 0 WHERE RoomNumber = 301");
        AddLine(1, 101, "20241010", "14:00", "20241020", "10:00", 700, 0);
        AddLine(2, 101, "20241201", "14:00", "20241215", "10:00", 701, 6);
        AddLine(3, 101, "20250105", "14:00", "20250110", "10:00", 702, 7);
        AddLine(4, 101, "20241101", "00:00", "20241105", "00:00", 0);
        // The rows were written by plain SQL, past TRoomFX, so its shared room data has to be read
        // again.
        TRoomFX::ReloadShared();
    }
    void TearDown() override
    {
        // The limits a test has set must not stay in the cache for the next one.
        THotelSetupTX::CacheClear(true);
        TRoomHousekeepingTest::TearDown();
    }

    // Opens the query itself, so it takes one that is selected but not yet open. The set drops
    // order and repeats: a room returned twice would go unnoticed.
    static std::set<int> Rooms(TRoomFX& AQuery)
    {
        AQuery.Open();
        std::set<int> rooms;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            rooms.insert(AQuery.FieldByName(QStringLiteral("RoomNumber")).toInt());
        return rooms;
    }
    // Stores the limits and then clears the cache, because a value cached earlier would otherwise
    // still answer.
    void Limits(int AGap, int AMaxDays, int AMaxFiveWeeks, bool AEnabled = true)
    {
        THotelSetupTX::SetSettingInt(hsWinterReservationGap, AGap, 0);
        THotelSetupTX::SetSettingInt(hsWinterMaxDaysAllowed, AMaxDays, 0);
        THotelSetupTX::SetSettingInt(hsWinterMaxFiveWeeks, AMaxFiveWeeks, 0);
        THotelSetupTX::SetSettingBool(hsWinterOwnerRulesEnabled, AEnabled, 0);
        THotelSetupTX::CacheClear(true);
    }

    const QDate winterStart{2024, 10, 1};
    const QDate winterEnd{2025, 3, 31};
    const QDateTime arrival = At("20241024 14:00");
    const QDateTime departure = At("20241026 11:00");
};

TEST_F(OwnerRules, OwnerRoomsAreSelectedByOwnerAndVisibleNumber)
{
    struct Case {
        const char* Name;
        std::function<void(TRoomFX&)> Select;
        std::set<int> Rooms;
    };
    // The lists hold visible numbers, not room ids. With "1,99" the rooms 201 and 301 come in by
    // number alone, as customer 500 owns just 101. With "1,4" room 104 matches by number but has
    // no owner, so 101 is left.
    const Case cases[] = {
        {"with an owner", [](TRoomFX& q) { q.SelectWithOwnerRoom(rorOnly); }, {101, 301}},
        {"without an owner", [](TRoomFX& q) { q.SelectWithOwnerRoom(rorExcluded); }, {102, 103, 104, 201}},
        {"all", [](TRoomFX& q) { q.SelectWithOwnerRoom(rorIncluded); }, {101, 102, 103, 104, 201, 301}},
        {"the owner's", [](TRoomFX& q) { q.SelectRoomsByOwnerOrRoomNumbers(500, QString()); }, {101}},
        {"the owner's or numbered",
         [](TRoomFX& q) { q.SelectRoomsByOwnerOrRoomNumbers(500, QStringLiteral("1,99")); },
         {101, 201, 301}},
        {"others' owners, no list", [](TRoomFX& q) { q.SelectRoomsAssignedToOtherCustomers(500, QString()); }, {301}},
        {"others' owners of the listed",
         [](TRoomFX& q) { q.SelectRoomsAssignedToOtherCustomers(600, QStringLiteral("1,4")); },
         {101}},
        {"none of the listed owned by others",
         [](TRoomFX& q) { q.SelectRoomsAssignedToOtherCustomers(500, QStringLiteral("1")); },
         {}},
    };
    for (const Case& c : cases) {
        TRoomFX q;
        c.Select(q);
        EXPECT_EQ(Rooms(q), c.Rooms) << c.Name;
    }
    TRoomFX typed;
    // Text that is not a list of numbers must raise an error at the selection. Read as SQL, this
    // one would close the bracket and match every room.
    EXPECT_ANY_THROW(typed.SelectRoomsByOwnerOrRoomNumbers(500, QStringLiteral("1) OR (1=1")));

    EXPECT_TRUE(TRoomFX::GetAnyOwnerRooms(1));
    EXPECT_TRUE(TRoomFX::GetAnyOwnerRooms(2)) << "301 is of no hotel";
    EXPECT_TRUE(TRoomFX::OwnerSettlementEnabled());
    // Without a WHERE this also takes the owner from 301, which above counted for hotel 2.
    db.Exec("UPDATE Rooms SET CustomerNumber = NULL, OwnerSettlementPercent = 0");
    TRoomFX::ReloadShared();
    EXPECT_FALSE(TRoomFX::GetAnyOwnerRooms(-1));
    EXPECT_FALSE(TRoomFX::OwnerSettlementEnabled());
}

TEST_F(OwnerRules, TheWinterFunctionsCountTheGuestStaysOfTheRoom)
{
    struct Case {
        const char* Call;
        int Answer;
    };
    const Case cases[] = {
        // Lines 1 and 2: 10 + 14 nights; the cancelled stay and the marker do not count.
        {"NumberOfDaysBookedInWinter(101, '20241001', '20250331', 91)", 24},
        {"NumberOfDaysBookedInWinter(101, '20241015', '20250331', 91)", 19},
        {"NumberOfDaysBookedInWinter(104, '20241001', '20250331', 91)", 0},
        // Blocks from 1 Oct, 5 Nov and 10 Dec hold nights; 14 Jan on do not.
        {"FiveWeekPeriodInWinter(101, '20241001', '20250331', 2)", 3},
        {"FiveWeekPeriodInWinter(101, '20241001', '20241004', 2)", 0},
        {"FiveWeekPeriodInWinter(104, '20241001', '20250331', 2)", 0},
        // Line 1 leaves on the 20th: four free days before the 24th, three before the 23rd.
        {"ReservationGap(101, 99, 4, '20241024', '20241030')", 1},
        {"ReservationGap(101, 99, 4, '20241023', '20241030')", 0},
        {"ReservationGap(101, 99, 4, '20241024 14:00', '20241030 11:00')", 1},
        {"ReservationGap(101, 1, 4, '20241010', '20241020')", 1},
        {"ReservationGap(101, 99, 4, '20241125', '20241128')", 0},
        {"IsRoomAvailable(101, 99, '20241102 14:00', '20241103 11:00', 1)", 0},
        {"IsRoomAvailable(101, 99, '20241021 14:00', '20241022 11:00', 1)", 1},
        {"IsRoomAvailable(101, 99, '20241205 14:00', '20241206 10:00', 1)", 0},
        {"IsRoomAvailable(101, 99, '20241205 14:00', '20241206 10:00', 0)", 1},
        {"IsRoomAvailable(101, 1, '20241012 14:00', '20241013 10:00', 1)", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1").arg(QLatin1String(c.Call))), c.Answer) << c.Call;
}

TEST_F(OwnerRules, TheCandidatesOfAWinterStayFollowTheSettings)
{
    struct Case {
        const char* Name;
        int Gap, MaxDays, MaxFiveWeeks;
        bool Winter;
        std::set<int> Rooms;
    };
    // Just 101 changes with the settings; 104 has no owner and 301 no settlement. 101 has 24
    // nights booked, so a limit of 24 counts as reached. The last case keeps tight limits, which
    // have no effect outside a winter stay.
    const Case cases[] = {
        {"101 holds three five-week blocks already", 4, 91, 2, true, {104, 301}},
        {"four blocks allowed", 4, 91, 4, true, {101, 104, 301}},
        {"a gap of five days", 5, 91, 4, true, {104, 301}},
        {"no more than 24 nights", 4, 24, 4, true, {104, 301}},
        {"not a winter stay", 5, 24, 2, false, {101, 104, 301}},
    };
    for (const Case& c : cases) {
        Limits(c.Gap, c.MaxDays, c.MaxFiveWeeks);
        TRoomFX q;
        q.SelectWithOwnerSettlement(doubleType, 99, arrival, departure, winterStart, winterEnd, c.Winter);
        EXPECT_EQ(Rooms(q), c.Rooms) << c.Name;
    }

    Limits(4, 91, 4);
    TRoomFX q;
    q.SelectWithOwnerSettlement(doubleType, 99, arrival, departure, winterStart, winterEnd, true);
    q.Open();
    ASSERT_TRUE(q.Locate(QStringLiteral("RoomNumber"), {101}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("Type")).toString(), QStringLiteral("DBL"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("Departure")).toString(), QStringLiteral("20241020 10:00"));
    // The column is 1 although FiveWeekPeriodInWinter counts three blocks for this room, so it
    // must not be read as that count.
    EXPECT_EQ(q.FieldByName(QStringLiteral("FiveWeekPeriod")).toInt(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("RoomSubTypes")).toString().size(), 1024);
    ASSERT_TRUE(q.Locate(QStringLiteral("RoomNumber"), {104}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("FiveWeekPeriod")).toInt(), 0);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("Departure")).isNull());
}

TEST_F(OwnerRules, OnlyAnOwnerSettledRoomInAWinterStayCanBreakTheRules)
{
    struct Case {
        const char* Name;
        int Room;
        int MaxDays, MaxFiveWeeks;
        bool Enabled, Winter, Violates;
    };
    // A rule is broken when the settings enable the rules, the stay is a winter stay and the room
    // is settled with its owner. The rooms 301, 104 and 999 get a limit of 0 blocks and still
    // pass; an unknown room answers false instead of failing.
    const Case cases[] = {
        {"three blocks of two allowed", 101, 91, 2, true, true, true},
        {"four blocks allowed", 101, 91, 4, true, true, false},
        {"24 nights of 24 allowed", 101, 24, 4, true, true, true},
        {"rules off", 101, 91, 2, false, true, false},
        {"not a winter stay", 101, 91, 2, true, false, false},
        {"an owner without settlement", 301, 91, 0, true, true, false},
        {"no owner", 104, 91, 0, true, true, false},
        {"a room not in the list", 999, 91, 0, true, true, false},
    };
    for (const Case& c : cases) {
        // The gap stays at 4, which the stay meets, so a violation comes from the nights or the
        // blocks.
        Limits(4, c.MaxDays, c.MaxFiveWeeks, c.Enabled);
        EXPECT_EQ(
            TRoomFX::RoomViolatesOwnerSettlementRules(c.Room, 99, arrival, departure, winterStart, winterEnd, c.Winter),
            c.Violates)
            << c.Name;
    }
}

} // namespace

} // namespace vendrix
