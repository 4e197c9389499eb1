// Yield filters and automatic day colours on both engines: the band for a
// number of vacant rooms, a hotel without bands, the colour of a filter and
// whether an online-rooms filter belongs to a hotel.

#include "ChannelFixture.h"
#include "channel/restrictions/SalesChannelExtraFieldsFX.h"
#include "channel/restrictions/YieldFX.h"

namespace vendrix {

namespace {

class YieldFilters : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("YieldFilters.SetUp"));
            TDatabaseSchema::CreateTables(
                work.State(), {"SalesChannelExtraFields", "Yield", "YieldOnlineRoomTypesXTab", "RoomTypes"});
            work.Commit();
        }
        // Hotel 500: red from 0, yellow from 5, green from 20; hotel 600 only
        // a band at 0; hotel 700 yellow from 5 and no band at 0.
        db.Exec("INSERT INTO SalesChannelExtraFields (CustomerNumber, FK_ColorID, Availability) VALUES"
                " (500, 11, 0), (500, 12, 5), (500, 13, 20), (600, 11, 0), (700, 12, 5)");
        db.Exec("INSERT INTO Yield (YieldNumber, FilterName, FilterType, FilterTypeNumber, FilterColorID) VALUES"
                " (1, 'Peak', 1, 0, 4040), (2, 'Online', 1, 1, 4141), (3, 'Online elsewhere', 1, 1, 4242)");
        db.Exec("INSERT INTO YieldOnlineRoomTypesXTab (YieldNumber, OnlineRoomTypeNumber, MaxRooms) VALUES"
                " (2, 31, 0), (3, 32, 0)");
        db.Exec(
            "INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, OnlineRoomTypeNumber) VALUES (1, 1, 31), (2, 2, 32)");
    }
};

} // namespace

TEST_F(YieldFilters, TheBandIsTheHighestAvailabilityNotAboveTheVacantRooms)
{
    struct Case {
        int Hotel;
        int Vacant;
        int Color;
    } const cases[] = {
        {500, -3, 11}, {500, 0, 11},  {500, 4, 11}, {500, 5, 12}, {500, 19, 12}, {500, 20, 13}, {500, 100, 13},
        {600, 0, -1},  {600, 10, -1}, {700, 4, -1}, {700, 0, -1}, {700, 5, 12},  {800, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hotel " << c.Hotel << ", " << c.Vacant << " vacant");
        EXPECT_EQ(TSalesChannelExtraFieldsFX::GetDayColorFromVacantRooms(c.Hotel, c.Vacant), c.Color);
    }
    EXPECT_TRUE(TSalesChannelExtraFieldsFX::DoesDayColorsExists(500));
    EXPECT_FALSE(TSalesChannelExtraFieldsFX::DoesDayColorsExists(600)) << "only a band at 0";
    EXPECT_FALSE(TSalesChannelExtraFieldsFX::DoesDayColorsExists(800)) << "a hotel without bands";
}

TEST_F(YieldFilters, AFiltersColourAndWhetherAnOnlineFilterBelongsToAHotel)
{
    EXPECT_EQ(TYieldFX::GetFilterColorID(1), 4040);
    EXPECT_EQ(TYieldFX::GetFilterColorID(9), 0);
    TYieldFX filters(TXState::GetDefaultState());
    EXPECT_EQ(filters.FilterColorID(2), 0) << "closed";
    filters.Open();
    EXPECT_EQ(filters.FilterColorID(2), 4141);
    EXPECT_EQ(filters.FilterColorID(9), 0);

    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(-1, 3));
    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 1)) << "not an online-rooms filter";
    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 9)) << "no such filter";
    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 2));
    EXPECT_FALSE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 3));
}

TEST_F(YieldFilters, AFilterIsFoundByNameWithAndWithoutWildcards)
{
    db.Exec("INSERT INTO Yield (YieldNumber, FilterName, FilterType) VALUES (4, 'Pe?k 50%', 1), (5, 'Pe?k 5', 1)");
    struct Case {
        const char* Name;
        bool Wildcards;
        QStringList Found;
    } const cases[] = {
        {"peak", true, {"Peak"}},
        {"*line*", true, {"Online", "Online elsewhere"}},
        {"P??k", true, {"Peak"}},
        {"P??k*", true, {"Peak", "Pe?k 5", "Pe?k 50%"}},
        {"Online*", false, {"Online", "Online elsewhere"}},
        {"Pe?k 5", false, {"Pe?k 5", "Pe?k 50%"}},
        {"Pe?k 50%", false, {"Pe?k 50%"}},
        {"**", false, {"Online", "Online elsewhere", "Peak", "Pe?k 5", "Pe?k 50%"}},
        {"", true, {"Online", "Online elsewhere", "Peak", "Pe?k 5", "Pe?k 50%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << (c.Wildcards ? " with wildcards" : " without"));
        TYieldFX filters(TXState::GetDefaultState());
        filters.SelectForSearch(QString::fromUtf8(c.Name), c.Wildcards);
        filters.Open();
        QStringList found;
        for (; !filters.Eof(); filters.Next())
            found << filters.Properties().FilterName();
        found.sort();
        QStringList expected = c.Found;
        expected.sort();
        EXPECT_EQ(found.join(u'|').toStdString(), expected.join(u'|').toStdString());
    }
}

} // namespace vendrix
