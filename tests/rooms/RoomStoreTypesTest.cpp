// The rooms' and room types' values without a database: the room search request
// made empty, the display texts and the sorted room type list.

#include "rooms/RoomKL.h"
#include "rooms/RoomTL.h"
#include "rooms/roomtypes/RoomTypeKL.h"
#include "rooms/roomtypes/RoomTypeTL.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(RoomStoreTypes, AnEmptiedRoomSearchMatchesAnySubTypeInEveryHotelOfParentTypes)
{
    TGetAvailableRoomRec request;
    request.PAX = 3;
    request.RoomTypes = QStringLiteral("1,2");
    request.SubTypesBoolFunction = bfAND;
    request.HotelNumber = 4;
    request.IsParentRoomType = false;
    request.NotInhouse = true;
    request.Clear();
    EXPECT_EQ(request.PAX, 0);
    EXPECT_TRUE(request.RoomTypes.isEmpty());
    EXPECT_FALSE(request.NotInhouse);
    EXPECT_EQ(request.SubTypesBoolFunction, bfOR);
    EXPECT_EQ(request.HotelNumber, -1);
    EXPECT_TRUE(request.IsParentRoomType);
}

TEST(RoomStoreTypes, TheDisplayTexts)
{
    const QStringList statuses = {"Clean", "Used", "Pick-up", "Urgent", "Ongoing", "", "Departure", "Stay"};
    for (int status = csClean; status <= csStay; ++status)
        EXPECT_EQ(TRoomKL::CleanStatusName(static_cast<TCleaningStatus>(status)), statuses[status]) << status;
    EXPECT_TRUE(TRoomKL::CleanStatusName(csNoCleanStatus).isEmpty()) << "no clean status is no word";
    EXPECT_EQ(TRoomKL::OwnerSettlementTypeNames(),
              (QStringList{"<None>", "Percentage", "Fixed rate", "Product", "Rule"}));
    EXPECT_EQ(TRoomKL::OverBookTypeName(obNone), QString());
    EXPECT_EQ(TRoomKL::OverBookTypeName(obTotalClosed), QStringLiteral("Total closed"));
    EXPECT_EQ(TRoomKL::ShowRoomOptionName(sroBeds), QStringLiteral("Beds"));
    EXPECT_EQ(TRoomKL::FrequenceName(rnfMonth), QStringLiteral("Month"));
    EXPECT_EQ(TRoomKL::RoomListFilterNames(), (QStringList{"All", "Only available"}));
    EXPECT_EQ(TRoomTypeKL::RoomTypeResourceText(rtrNone), QStringLiteral("Not defined"));
    EXPECT_EQ(TRoomTypeKL::RoomTypeResourceText(rtrApartment), QStringLiteral("Apartment"));
    EXPECT_EQ(TRoomTypeKL::RoomTypeUseText(rtuVirtual), QStringLiteral("Virtual"));
}

TEST(RoomStoreTypes, TheRoomTypeListStaysSortedAndAnswersTheIndexItAppendedAt)
{
    TRoomTypeList list;
    QList<int> indexes;
    for (int number : {7, 3, 5})
        indexes << list.Add(std::make_unique<TRoomTypeInfo>(TRoomTypeInfo{number, 1, 0}));
    EXPECT_EQ(indexes, (QList<int>{0, 1, 2}));
    QList<int> order;
    for (int i = 0; i < list.Count(); ++i)
        order << list[i].RoomTypeNumber;
    EXPECT_EQ(order, (QList<int>{3, 5, 7}));
    EXPECT_EQ(list.BinarySearch(5), 1);
    EXPECT_EQ(list.BinarySearch(4), -1) << "a room type not listed";
    list.Add(std::make_unique<TRoomTypeInfo>(TRoomTypeInfo{5, 2, 3}));
    EXPECT_EQ(list.Count(), 4) << "an equal number is not refused";
    EXPECT_EQ(list[1].RoomTypeNumber, 5);
    EXPECT_EQ(list[2].RoomTypeNumber, 5);
}

TEST(RoomStoreTypes, TheMarkerReferenceNumbers)
{
    EXPECT_EQ(TRoomMarker::OutOfOrder, 0);
    EXPECT_EQ(TRoomMarker::Available, -1);
    EXPECT_EQ(TRoomMarker::OutForService, -2);
    EXPECT_EQ(TRoomMarker::Occupied, -3);
    EXPECT_EQ(TRoomMarker::SecondOccupied, -4);
    TRoomDataList rooms;
    rooms.Add(101, 1);
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_EQ(rooms[0].RoomNumber, 101);
    EXPECT_EQ(rooms[0].Number, 1);
}

} // namespace

} // namespace vendrix
