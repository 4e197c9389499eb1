// The room types on a database: the selection builders' edge cases, the cached
// lists, the lookups on the shared list and with a query of their own, the chain
// mapping and the room counts of the shared list.

#include "RoomStoreFixture.h"
#include "core/OrvantaException.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/defs/ChainRoomTypesDef.h"

#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs the room type query class on five types: DBL and its sub-type BED of hotel 1, SGL of hotel
// 2, one type without a hotel and one of hotel 0. SetUp adds the last two and the chain, upgrade
// and settlement values the tests rely on. Numbers and Sorted bring results and expectations into
// the same order, so selections are compared by content only. Lookups on the shared list answer
// from rows read once, and a change made by SQL shows there only after ReloadShared.
class RoomTypeStore : public TRoomStoreTest {
protected:
    void SetUp() override
    {
        TRoomStoreTest::SetUp();
        db.CreateTable(OrvantaDef().ChainRoomTypes());
        // The hotel is NULL here and 0 in the next type, and the selections tell them apart:
        // asking for hotel 0 gives both, asking for hotel 1 gives the NULL one but not the 0 one.
        noHotelType = AddType("ANY", QVariant(), 0, 3);
        hotelZeroType = AddType("ZERO", 0, 0, 1);
        // DBL of hotel 1 and SGL of hotel 2 are one chain room type; ANY has a chain
        // room type of its own that no type of hotel 2 shares.
        db.Exec("UPDATE RoomTypes SET ChainRoomTypeNumber = 1 WHERE RoomTypeNumber IN (:a, :b)",
                P({{"a", doubleType}, {"b", singleType}}));
        // This is the only type given a MaxPax, so the persons conditions below can find no other.
        db.Exec("UPDATE RoomTypes SET ChainRoomTypeNumber = 2, UpgradeTypeNumber = :u, MaxPax = 4 WHERE"
                " RoomTypeNumber = :t",
                P({{"u", doubleType}, {"t", noHotelType}}));
        // The shared list must turn this percentage into a flag: SGL, the type of room 201, shows
        // 1 as its OwnerSettlement, not 20.
        db.Exec("UPDATE Rooms SET OwnerSettlementPercent = 20 WHERE RoomNumber = 201");
    }

    // Opens the query only if it is not open yet, so the cached lists can be passed as they are.
    // The cursor ends behind the last row, and a caller that needs a certain row must locate it
    // again.
    static QList<int> Numbers(TRoomTypeFX& AQuery)
    {
        if (!AQuery.Active())
            AQuery.Open();
        QList<int> numbers;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            numbers << AQuery.Properties().RoomTypeNumber();
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // Expected lists are written by type while their numbers come from the database, so they need
    // the same sorting as Numbers gives. The list is taken by value and the caller's stays as it
    // was.
    QList<int> Sorted(QList<int> ANumbers)
    {
        std::sort(ANumbers.begin(), ANumbers.end());
        return ANumbers;
    }

    int noHotelType = 0;
    int hotelZeroType = 0;
};

// The value -1 has two meanings. Alone, as a number or as the text "-1" for room types, it adds no
// condition. Inside a hotel list it stands for a NULL hotel: "-1,2" gives ANY and SGL, but not the
// type of hotel 0.
TEST_F(RoomTypeStore, TheSelectionBuildersEdgeCases)
{
    struct Case {
        const char* Name;
        std::function<void(TRoomTypeFX&)> Select;
        QList<int> Expected;
    };
    const QList<int> all = Sorted({doubleType, bedType, singleType, noHotelType, hotelZeroType});
    const Case cases[] = {
        {"hotel -1 adds no condition", [](TRoomTypeFX& q) { q.SelectHotelNumber(-1); }, all},
        {"hotel 0 and no hotel", [](TRoomTypeFX& q) { q.SelectHotelNumber(0); }, Sorted({noHotelType, hotelZeroType})},
        {"hotel 1 and no hotel", [](TRoomTypeFX& q) { q.SelectHotelNumber(1); },
         Sorted({doubleType, bedType, noHotelType})},
        {"room types \"-1\" adds no condition", [](TRoomTypeFX& q) { q.SelectByRoomTypeNumber(QStringLiteral("-1")); },
         all},
        {"an empty room type list adds no condition", [](TRoomTypeFX& q) { q.SelectByRoomTypeNumber(QString()); }, all},
        {"listed room types",
         [this](TRoomTypeFX& q) { q.SelectByRoomTypeNumber(QStringLiteral("%1, %2").arg(bedType).arg(singleType)); },
         Sorted({bedType, singleType})},
        {"no hotel read as -1 in a hotel list", [](TRoomTypeFX& q) { q.SelectHotelNumberList(QStringLiteral("-1,2")); },
         Sorted({singleType, noHotelType})},
        {"parents only", [](TRoomTypeFX& q) { q.SelectOnlyParent(); },
         Sorted({doubleType, singleType, noHotelType, hotelZeroType})},
        {"subs only", [](TRoomTypeFX& q) { q.SelectOnlySub(); }, {bedType}},
        {"pax, NULL read as 0", [](TRoomTypeFX& q) { q.SelectPax(3); }, {noHotelType}},
        {"every use but internal", [](TRoomTypeFX& q) { q.SelectUseType(rtuInternal, true); }, {}},
        {"all except one", [this](TRoomTypeFX& q) { q.SelectAllExceptThis(bedType); },
         Sorted({doubleType, singleType, noHotelType, hotelZeroType})},
        {"by the hotel's customer",
         [](TRoomTypeFX& q) {
             // The joined select comes before the condition on the customer. Customer 20 is hotel
             // 2's, whose only type is SGL.
             q.SelectWithJoinedFields();
             q.SelectHotelCustomerNumber(20);
         },
         {singleType}},
    };
    for (const Case& c : cases) {
        // Each case needs a new query, since a condition left from the case before would narrow
        // the next result.
        TRoomTypeFX q;
        c.Select(q);
        EXPECT_EQ(Numbers(q), c.Expected) << c.Name;
    }
    TRoomTypeFX q;
    // Text that is not a list of numbers is refused while the condition is built, before the query
    // is opened. A blank after the comma is accepted, as the listed room types above show.
    EXPECT_THROW(q.SelectByRoomTypeNumber(QStringLiteral("1) OR (1=1")), EOrvantaException);
    EXPECT_THROW(q.SelectHotelNumberList(QStringLiteral("1;2")), EOrvantaException);
}

TEST_F(RoomTypeStore, TheSharedListCarriesItsComputedColumns)
{
    TRoomTypeFX& shared = TRoomTypeFX::Shared();
    struct Case {
        int Type;
        int Rooms;
        int ParentRooms;
        int OwnerSettlement;
        QString UpgradeType;
    };
    const Case cases[] = {
        {doubleType, 2, 0, 0, QString()},
        {bedType, 2, 2, 0, QString()},
        {singleType, 1, 0, 1, QString()},
        {noHotelType, 0, 0, 0, QStringLiteral("DBL")},
    };
    for (const Case& c : cases) {
        // The values below are read from the current row, so the test stops if the type is not
        // found. NumberOfParentRooms is 2 for BED, whose parent DBL has two rooms, and 0 for types
        // without a parent. UpgradeType is the text of the type that UpgradeTypeNumber points to.
        ASSERT_TRUE(shared.Locate(QStringLiteral("RoomTypeNumber"), {c.Type})) << c.Type;
        EXPECT_EQ(shared.GetAsInteger(QStringLiteral("NumberOfRooms")), c.Rooms) << c.Type;
        EXPECT_EQ(shared.GetAsInteger(QStringLiteral("NumberOfParentRooms")), c.ParentRooms) << c.Type;
        EXPECT_EQ(shared.GetAsInteger(QStringLiteral("OwnerSettlement")), c.OwnerSettlement) << c.Type;
        EXPECT_EQ(shared.GetAsString(QStringLiteral("UpgradeType")), c.UpgradeType) << c.Type;
    }
    EXPECT_EQ(&TRoomTypeFX::Shared(), &shared);
    EXPECT_EQ(Numbers(TRoomTypeFX::WithoutContainer()).size(), 5);
    // This differs from SelectHotelNumber(1), which would add ANY to the two types of the hotel.
    EXPECT_EQ(Numbers(TRoomTypeFX::ByCustomerNumber(10)), Sorted({doubleType, bedType}))
        << "room types of no hotel are left out";
}

TEST_F(RoomTypeStore, ExceptThisSelectsAnewAtEveryCall)
{
    EXPECT_FALSE(Numbers(TRoomTypeFX::ExceptThis(doubleType)).contains(doubleType));
    // If the second exclusion were added to the first, DBL would still be missing and three types
    // would be left instead of four.
    const QList<int> second = Numbers(TRoomTypeFX::ExceptThis(bedType));
    EXPECT_TRUE(second.contains(doubleType)) << "the first one is in again";
    EXPECT_FALSE(second.contains(bedType));
    EXPECT_EQ(second.size(), 4);
}

TEST_F(RoomTypeStore, LookupsOnTheSharedList)
{
    // The way goes from the type to its chain room type and from there to the type of the wanted
    // hotel: DBL has chain type 1, which SGL of hotel 2 shares. A break at any step gives 0.
    EXPECT_EQ(TRoomTypeFX::MapViaChainRoomType(doubleType, 2), singleType);
    EXPECT_EQ(TRoomTypeFX::MapViaChainRoomType(bedType, 2), 0) << "no chain room type";
    EXPECT_EQ(TRoomTypeFX::MapViaChainRoomType(noHotelType, 2), 0) << "no room type of hotel 2 in its chain";
    EXPECT_EQ(TRoomTypeFX::MapViaChainRoomType(999, 2), 0);
    EXPECT_EQ(TRoomTypeFX::GetParentRoomTypeNumber(bedType), doubleType);
    EXPECT_EQ(TRoomTypeFX::GetParentRoomTypeNumber(999), 0);
    // No container child is reported as -1, while a missing parent above is 0, so callers cannot
    // test both in the same way.
    EXPECT_EQ(TRoomTypeFX::GetChildContainerTypeNumber(doubleType), -1) << "a parent without container child";
    EXPECT_EQ(TRoomTypeFX::GetChildRoomTypeNumber(doubleType), QList<int>{bedType});
    EXPECT_FALSE(TRoomTypeFX::IsRoomtypesMatchingParentSub(doubleType, bedType));
    // Two parents match each other; a parent and its sub-type do not.
    EXPECT_TRUE(TRoomTypeFX::IsRoomtypesMatchingParentSub(doubleType, singleType));
    EXPECT_FALSE(TRoomTypeFX::IsContainer(bedType));
    EXPECT_TRUE(TRoomTypeFX::RessourceTypeExists(rtrNone));
    EXPECT_FALSE(TRoomTypeFX::RessourceTypeExists(rtrSummerhouse));
    EXPECT_FALSE(TRoomTypeFX::ExistsStayCleanInterval());
    EXPECT_TRUE(TRoomTypeFX::Shared().IsParent(doubleType));
    EXPECT_FALSE(TRoomTypeFX::Shared().IsParent(bedType));

    // The update goes straight to the table and past the shared list, which keeps answering with
    // the old value until it is reloaded.
    db.Exec("UPDATE RoomTypes SET ContainerSubType = 1 WHERE RoomTypeNumber = :t", P({{"t", bedType}}));
    EXPECT_EQ(TRoomTypeFX::GetChildContainerTypeNumber(doubleType), -1) << "opened once, not read again";
    TRoomTypeFX::ReloadShared();
    EXPECT_EQ(TRoomTypeFX::GetChildContainerTypeNumber(doubleType), bedType);
    EXPECT_TRUE(TRoomTypeFX::IsContainer(bedType));
}

TEST_F(RoomTypeStore, TheSharedListCountsRoomsOrBedsAndOnlyItDoes)
{
    TRoomTypeFX& shared = TRoomTypeFX::Shared();
    struct Case {
        int Hotel;
        TShowRoomOption Kind;
        int Rooms;
    };
    // DBL has the rooms 101 and 301, SGL 201, the sub-room type BED the beds 102 and 103.
    const Case cases[] = {{-1, sroRooms, 3}, {-1, sroBeds, 2}, {-1, sroBoth, 5}, {1, sroBoth, 4}, {2, sroRooms, 1}};
    // Counts go by the hotel of the type. Hotel 1 with both kinds is DBL's 2 rooms plus BED's 2
    // beds, 4 in all, and SGL's single room belongs to hotel 2.
    for (const Case& c : cases)
        EXPECT_EQ(shared.GetNumberOfRoomsInHotel(c.Hotel, c.Kind), c.Rooms) << c.Hotel << " " << c.Kind;
    EXPECT_EQ(shared.GetNumberOfRoomsInAllHotels(), 5);

    // This query has the joined fields and is open, yet it must be refused: only the shared object
    // itself may count.
    TRoomTypeFX other;
    other.SelectWithJoinedFields();
    other.Open();
    // Caught by hand because the message is compared too. ADD_FAILURE records the failure when
    // nothing is thrown.
    try {
        other.GetNumberOfRoomsInHotel(-1, sroRooms);
        ADD_FAILURE() << "counted off the shared list";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("TRoomTypeFX.NumberOfRooms: Was designed for use with .Shared object only!"));
    }
}

TEST_F(RoomTypeStore, LookupsWithAQueryOfTheirOwn)
{
    EXPECT_EQ(TRoomTypeFX::GetRoomType(singleType), QStringLiteral("SGL"));
    EXPECT_EQ(TRoomTypeFX::GetRoomType(999), QString());
    EXPECT_EQ(TRoomTypeFX::GetMaxPax(noHotelType), 4);
    EXPECT_EQ(TRoomTypeFX::GetMaxPax(999), 0);
    EXPECT_EQ(TRoomTypeFX::GetRoomTypeNumberHotelNumber(singleType), 2);
    // An unknown type gives -1 here and not 0, since 0 is a hotel number that a type can carry.
    EXPECT_EQ(TRoomTypeFX::GetRoomTypeNumberHotelNumber(999), -1);
    EXPECT_TRUE(TRoomTypeFX::HasChildren(doubleType));
    EXPECT_FALSE(TRoomTypeFX::HasChildren(bedType));
    EXPECT_EQ(TRoomTypeFX::CountRoomTypes(1), 3) << "hotel 1's and the one of no hotel";
    EXPECT_EQ(TRoomTypeFX::CountRoomTypes(-1, 4), 1);
    // Hotel 1 has the most, DBL and BED. The type without a hotel is not added to it, which would
    // give 3.
    EXPECT_EQ(TRoomTypeFX::CountMaxRoomTypesPerHotel(), 2);
}

TEST_F(RoomTypeStore, TheRoomTypeNumbersOfAHotelAreAllOfThemWithOneHotel)
{
    EXPECT_EQ(TRoomTypeFX::GetRoomTypeNumbersAsList(2, false), QList<int>{singleType});
    EXPECT_EQ(TRoomTypeFX::GetRoomTypeNumbersAsList(1, true).size(), 2);
    // With a single hotel in the list the hotel argument no longer matters: hotel 3 has no types
    // here, yet all five come back, including those of no hotel and of hotel 0.
    UseHotelList({10});
    EXPECT_EQ(TRoomTypeFX::GetRoomTypeNumbersAsList(3, false),
              (QList<int>{doubleType, bedType, singleType, noHotelType, hotelZeroType}));
    // The largest count over an empty table must still be 0.
    db.Exec("DELETE FROM RoomTypes");
    EXPECT_EQ(TRoomTypeFX::CountMaxRoomTypesPerHotel(), 0);
}

} // namespace

} // namespace vendrix
