// The room and room type pickers' lists without their windows: which rooms of
// which hotels, in which order, through an allocation profile or not, free for a
// stay, with their side houses; the typed number's row; the room types of a
// hotel for a number of persons and a typed room type code.

#include "RoomHousekeepingFixture.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomSelection.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "rooms/roomtypes/RoomTypeSelection.h"

#include "schema/defs/AllocationProfileDef.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class RoomPickers : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        db.CreateTable(OrvantaDef().AllocationProfile());
        db.CreateTable(OrvantaDef().RoomAllocationProfileXTab());
        AddRoom(401, 5, 3, AddType("STU", 3, 0, 1), QVariant());
        db.Exec("UPDATE RoomTypes SET MaxPax = 2 WHERE Type = 'DBL'");
        db.Exec("UPDATE RoomTypes SET MaxPax = 4 WHERE Type = 'STU'");
        db.Exec("UPDATE RoomTypes SET MaxPax = 1 WHERE Type = 'SGL'");
    }

    int AddProfile(int AHotel, TAllocationProfileType AType, const QString& AText, const QList<int>& ARooms)
    {
        db.Exec("INSERT INTO AllocationProfile (HotelNumber, Type, Text, DefaultProfile, SortNumber)"
                " VALUES (:h, :t, :x, 0, 0)",
                P({{"h", AHotel}, {"t", int(AType)}, {"x", AText}}));
        const int profile = Scalar("SELECT MAX(AllocationProfileNumber) FROM AllocationProfile");
        int position = 1;
        for (int room : ARooms)
            db.Exec("INSERT INTO RoomAllocationProfileXTab (AllocationProfileNumber, RoomNumber, SortNumber)"
                    " VALUES (:p, :r, :s)",
                    P({{"p", profile}, {"r", room}, {"s", position++}}));
        return profile;
    }

    static QStringList Keys(const std::vector<TRoomSelectRow>& ARows)
    {
        QStringList keys;
        for (const TRoomSelectRow& row : ARows)
            keys << (row.RoomKey.isEmpty() ? QStringLiteral("side ") + row.Number : row.RoomKey);
        return keys;
    }
};

} // namespace

// A hotel list lists its hotels' rooms hotel by hotel in its order, every room
// of them when all rooms are asked for; a list that is no list lists nothing.
TEST_F(RoomPickers, AHotelListListsItsHotelsInTurn)
{
    const struct {
        const char* Hotels;
        QStringList Rooms;
    } cases[] = {
        {"1-3", {"101", "102", "103", "201", "401"}},
        {"3,1", {"401", "101", "102", "103"}},
        {"2", {"201"}},
        {"1;x", {}},
    };
    for (const auto& c : cases) {
        TRoomSelection rooms;
        rooms.HotelNumberAsString = QLatin1String(c.Hotels);
        rooms.IncludeAllRooms = true;
        EXPECT_EQ(Keys(rooms.Rows()), c.Rooms) << c.Hotels;
    }
}

// Through a profile only its rooms of the filtered type, in the profile's order;
// without a profile the type filter does nothing; a hand-made profile found for
// the kind names itself in the caption.
TEST_F(RoomPickers, AProfileListsItsRoomsOfTheTypeInItsOrder)
{
    const int frontDesk = AddProfile(1, aptNormal, QStringLiteral("Front desk"), {103, 101, 102});
    const struct {
        const char* Hotels;
        int Profile;
        int Type;
        QStringList Rooms;
        QString Caption;
    } cases[] = {
        {"1", frontDesk, bedType, {"103", "102"}, QStringLiteral("Select room - Selecting room via Front desk")},
        {"1", -1, -1, {"103", "101", "102"}, QStringLiteral("Select room - Selecting room via Front desk")},
        {"2", -1, doubleType, {"201"}, QStringLiteral("Select room")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hotels);
        TRoomSelection rooms;
        rooms.HotelNumberAsString = QLatin1String(c.Hotels);
        rooms.AllocationProfileNumber = c.Profile;
        rooms.FilterRoomTypeNumber = c.Type;
        EXPECT_EQ(Keys(rooms.Rows()), c.Rooms);
        EXPECT_EQ(rooms.Caption(), c.Caption);
    }
}

// An automatic kind the hotel has no profile of lists nothing and says why.
TEST_F(RoomPickers, AKindWithoutProfileListsNothingAndSaysSo)
{
    TRoomSelection rooms;
    rooms.HotelNumberAsString = QStringLiteral("2");
    rooms.AllocationProfileType = aptTurnover;
    EXPECT_TRUE(rooms.Rows().empty());
    EXPECT_EQ(rooms.Caption(), QStringLiteral("Select room - The hotel has no allocation profile of this kind"));
}

// For a stay only the rooms free at the arrival whose next booking starts after
// the departure; the booked ones and other hotels' rooms are left out.
TEST_F(RoomPickers, ARoomBookedAgainByTheDepartureIsLeftOut)
{
    AddLine(1, 101, "20240311", "", "20240312", "", 10);
    AddLine(2, 102, "20240310", "14:00", "20240312", "", 11);
    AddLine(3, 103, "20240310", "12:00", "20240312", "", 12);
    TRoomSelection rooms;
    rooms.HotelNumber = 1;
    rooms.ArrivalDate = At("20240305 12:00");
    rooms.DepartureDate = At("20240310 12:00");
    EXPECT_EQ(Keys(rooms.Rows()), (QStringList{"101", "102"}));
    rooms.IncludeAllRooms = true;
    EXPECT_EQ(Keys(rooms.Rows()).size(), 6) << "every room when all are asked for";
}

// With side houses on, a room's side house follows it as a row of its own
// without a room id, of the room's type, with its own clean status.
TEST_F(RoomPickers, ASideHouseFollowsItsRoomWithoutAnId)
{
    db.Exec("UPDATE Rooms SET SideHouseNumber = 501, SideHouseCleanStatus = 1 WHERE RoomNumber = 101");
    TRoomFX::ReloadShared();
    for (const bool enabled : {false, true}) {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSideHouseEnabled, enabled, 0));
        TRoomSelection rooms;
        rooms.HotelNumberAsString = QStringLiteral("1");
        rooms.IncludeAllRooms = true;
        const std::vector<TRoomSelectRow> rows = rooms.Rows();
        EXPECT_EQ(Keys(rows),
                  enabled ? QStringList({"101", "side 501", "102", "103"}) : QStringList({"101", "102", "103"}));
        if (enabled) {
            EXPECT_EQ(rows[1].Type, QStringLiteral("DBL"));
            EXPECT_EQ(rows[1].CleanStatus, QStringLiteral("Used"));
        }
    }
}

// A room's row shows its type, sub-types in quotes, sector, cleaning station and
// clean status without the flag bit.
TEST_F(RoomPickers, ARowShowsTheRoomsNames)
{
    db.Exec("INSERT INTO Sectors (SectorNumber, Name, SortNumber) VALUES (4, 'North', 1)");
    db.Exec("INSERT INTO CleaningStations (CleaningStationNumber, Name, SortNumber) VALUES (6, 'Floor 1', 1)");
    db.Exec("UPDATE Rooms SET Sector = 4, CleaningStation = 6, CleanStatus = 129, Name = 'Corner', RoomSize = 30"
            " WHERE RoomNumber = 101");
    GiveSubType(101, balcony);
    TRoomSelection rooms;
    rooms.HotelNumberAsString = QStringLiteral("1");
    rooms.IncludeAllRooms = true;
    const TRoomSelectRow row = rooms.Rows().front();
    EXPECT_EQ(row.Number, QStringLiteral("1"));
    EXPECT_EQ(row.Type, QStringLiteral("DBL"));
    EXPECT_EQ(row.SubTypes, QStringLiteral("\"Sea view\", \"Balcony\""));
    EXPECT_EQ(row.Sector, QStringLiteral("North"));
    EXPECT_EQ(row.CleaningStation, QStringLiteral("Floor 1"));
    EXPECT_EQ(row.CleanStatus, QStringLiteral("Used"));
    EXPECT_EQ(row.Name, QStringLiteral("Corner"));
    EXPECT_EQ(row.Size, QStringLiteral("30"));
}

// The typed number selects the first row that begins with it, else the first
// that begins with the longest part of it any row begins with.
TEST(RoomPickersSearch, TheTypedNumberSelectsTheFirstRowBeginningSo)
{
    const QStringList numbers{"1", "11", "12", "120", "5"};
    const struct {
        const char* Typed;
        int Row;
    } cases[] = {{"12", 2}, {"120", 3}, {"1", 0}, {"13", 0}, {"52", 4}, {"9", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TRoomSelection::SearchRow(numbers, QLatin1String(c.Typed)), c.Row) << c.Typed;
}

// The room types of the hotel that hold the persons, every hotel's for a negative
// hotel; a typed code is found whatever its blanks, dots and case.
TEST_F(RoomPickers, TheRoomTypesOfTheHotelHoldThePersons)
{
    db.Exec("UPDATE RoomTypes SET Type = 'D-X' WHERE Type = 'DBL'");
    const struct {
        int Hotel;
        int Pax;
        QStringList Types;
    } cases[] = {
        {1, 0, {"D-X", "BED"}}, {1, 2, {"D-X"}}, {1, 3, {}}, {3, 3, {"STU"}}, {-1, 2, {"D-X", "STU"}},
    };
    for (const auto& c : cases) {
        TRoomTypeSelection types;
        types.HotelNumber = c.Hotel;
        types.Pax = c.Pax;
        QStringList shown;
        for (const TRoomTypeChoice& choice : types.Rows())
            shown << choice.Type;
        shown.sort();
        QStringList expected = c.Types;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.Hotel << " " << c.Pax;
    }
    TRoomTypeSelection types;
    types.HotelNumber = 1;
    const struct {
        const char* Typed;
        bool Exists;
    } codes[] = {{" d-x ", true}, {"D-X.", true}, {"d - x", true}, {"DX", false}, {"SGL", false}, {"b.e d", true}};
    for (const auto& c : codes)
        EXPECT_EQ(types.TypeExists(QLatin1String(c.Typed)), c.Exists) << c.Typed;
}

} // namespace vendrix
