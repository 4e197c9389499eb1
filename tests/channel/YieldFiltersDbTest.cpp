// Yield filters and automatic day colours on both engines: the band for a
// number of vacant rooms, a hotel without bands, the colour of a filter and
// whether an online-rooms filter belongs to a hotel.

#include "ChannelFixture.h"
#include "channel/restrictions/SalesChannelExtraFieldsFX.h"
#include "channel/restrictions/YieldFX.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {

// Checks the day colour and yield filter lookups against a small set of seeded rows. SetUp creates
// the tables and seeds them before each test, and the tests then call TSalesChannelExtraFieldsFX
// and TYieldFX, partly through static lookups by number and partly through objects that are
// selected, opened and stepped through. Expected values are the literal numbers seeded here. The
// colour setup test rewrites and then deletes bands as it goes, so its later checks hold only
// after its earlier steps.
class YieldFilters : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            // The tables are created and committed in a block of their own, so the guard is gone
            // before the inserts below go through db.
            TXStateGuard work(QStringLiteral("YieldFilters.SetUp"));
            TDatabaseSchema::CreateTables(
                work.State(), {"SalesChannelExtraFields", "Yield", "YieldOnlineRoomTypesXTab", "RoomTypes"});
            work.Commit();
        }
        // Hotel 500: red from 0, yellow from 5, green from 20; hotel 600 only
        // a band at 0; hotel 700 yellow from 5 and no band at 0.
        db.Exec("INSERT INTO SalesChannelExtraFields (CustomerNumber, FK_ColorID, Availability) VALUES"
                " (500, 11, 0), (500, 12, 5), (500, 13, 20), (600, 11, 0), (700, 12, 5)");
        // Filter 1 has FilterTypeNumber 0 and the other two have 1, the difference that decides
        // whether a hotel check applies at all.
        db.Exec("INSERT INTO Yield (YieldNumber, FilterName, FilterType, FilterTypeNumber, FilterColorID) VALUES"
                " (1, 'Peak', 1, 0, 4040), (2, 'Online', 1, 1, 4141), (3, 'Online elsewhere', 1, 1, 4242)");
        // The chain from filter to hotel runs over the online room type: filter 2 to type 31 to a
        // room type of hotel 1, filter 3 to type 32 to a room type of hotel 2.
        db.Exec("INSERT INTO YieldOnlineRoomTypesXTab (YieldNumber, OnlineRoomTypeNumber, MaxRooms) VALUES"
                " (2, 31, 0), (3, 32, 0)");
        db.Exec(
            "INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, OnlineRoomTypeNumber) VALUES (1, 1, 31), (2, 2, 32)");
    }
};

} // namespace

TEST_F(YieldFilters, TheBandIsTheHighestAvailabilityNotAboveTheVacantRooms)
{
    // With 19 vacant rooms hotel 500 has the bands 0 and 5 at or below 19, the higher one being 5,
    // so the colour is 12; at 20 the band of 20 takes over with 13. A negative count, -3, gets the
    // band at 0. The result -1 means no colour, and hotel 600 gets it even with 10 vacant rooms,
    // because a band at 0 alone does not count as a setup.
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
    // This check has to agree with the lookup above: hotel 600, which got -1 for its vacant rooms,
    // has no day colours here either.
    EXPECT_TRUE(TSalesChannelExtraFieldsFX::DoesDayColorsExists(500));
    EXPECT_FALSE(TSalesChannelExtraFieldsFX::DoesDayColorsExists(600)) << "only a band at 0";
    EXPECT_FALSE(TSalesChannelExtraFieldsFX::DoesDayColorsExists(800)) << "a hotel without bands";
}

TEST_F(YieldFilters, AFiltersColourAndWhetherAnOnlineFilterBelongsToAHotel)
{
    // The static lookup takes the number alone and needs no opened object; an unknown filter gives
    // 0, not an error.
    EXPECT_EQ(TYieldFX::GetFilterColorID(1), 4040);
    EXPECT_EQ(TYieldFX::GetFilterColorID(9), 0);
    // The object answers from its opened rows, so filter 2 gives 0 before Open although it is
    // stored.
    TYieldFX filters(TXState::GetDefaultState());
    EXPECT_EQ(filters.FilterColorID(2), 0) << "closed";
    filters.Open();
    EXPECT_EQ(filters.FilterColorID(2), 4141);
    EXPECT_EQ(filters.FilterColorID(9), 0);

    // Hotel -1 accepts filter 3 although its room type belongs to hotel 2. The answer is false
    // only where an online-rooms filter exists and its online types lead to another hotel, as
    // filter 3 does for hotel 1.
    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(-1, 3));
    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 1)) << "not an online-rooms filter";
    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 9)) << "no such filter";
    EXPECT_TRUE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 2));
    EXPECT_FALSE(TYieldFX::OnlineYieldFilterBelondsToHotel(1, 3));
}

TEST_F(YieldFilters, AFilterIsFoundByNameWithAndWithoutWildcards)
{
    // These names hold ? and % as ordinary characters, so a search that passed them on as patterns
    // would find too much.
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
        // Both lists are sorted because the search promises no order here.
        found.sort();
        QStringList expected = c.Found;
        expected.sort();
        EXPECT_EQ(found.join(u'|').toStdString(), expected.join(u'|').toStdString());
    }
}

TEST_F(YieldFilters, TheColourSetupOfAHotelIsReadAndWritten)
{
    {
        TXStateGuard work(QStringLiteral("YieldFilters.Colours"));
        TDatabaseSchema::CreateTables(work.State(), {"Color", "ColorRGB"});
        work.Commit();
    }
    db.Exec(
        "INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (1, 255, 0, 0), (2, 255, 255, 0), (3, 0, 128, 0)");
    // Red, yellow and green are automatic day colours; 14 is not.
    db.Exec("INSERT INTO Color (ColorID, ColorName, FK_ColorRGBID, AutoDayColor, SetupSortOrder) VALUES"
            " (11, 'Red', 1, 1, 3), (12, 'Yellow', 2, 1, 2), (13, 'Green', 3, 1, 1), (14, 'Blue', 3, 0, 0)");
    // Turns each setup row into one line of hotel, colour name, availability, colour value and
    // AvailTo. A colour without a band for the hotel shows hotel 0 and a dash. A new object per
    // call makes it read what is stored.
    const auto setup = [](int AHotel) {
        TSalesChannelExtraFieldsFX bands;
        bands.SelectColorsForSetup(AHotel);
        bands.Open();
        QStringList rows;
        for (; !bands.Eof(); bands.Next())
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(bands.FieldByName(QStringLiteral("CustomerNumber")).toInt())
                        .arg(bands.FieldByName(QStringLiteral("ColorName")).toString())
                        .arg(bands.FieldByName(QStringLiteral("Availability")).isNull()
                                 ? QStringLiteral("-")
                                 : bands.FieldByName(QStringLiteral("Availability")).toString())
                        .arg(bands.FieldByName(QStringLiteral("Color")).toInt())
                        .arg(bands.FieldByName(QStringLiteral("AvailTo")).toInt());
        return rows;
    };
    // The rows come by falling SetupSortOrder, and Blue is left out. The colour value is red + 256
    // * green + 65536 * blue: yellow is 255 + 65280 = 65535 and green 128 * 256 = 32768.
    EXPECT_EQ(setup(700), (QStringList{QStringLiteral("0 Red - 255 0"), QStringLiteral("700 Yellow 5 65535 0"),
                                       QStringLiteral("0 Green - 32768 0")}));

    TSalesChannelExtraFieldsFX fresh;
    EXPECT_FALSE(fresh.ApplyUpdates()) << "no hotel selected";
    {
        TXStateGuard work(QStringLiteral("YieldFilters.Setup"));
        TSalesChannelExtraFieldsFX bands(work.State());
        bands.SelectColorsForSetup(700);
        bands.Open();
        TBasicClient& client = bands.Client();
        client.Open();
        // Red and Green have no stored band for hotel 700 and Yellow has one, so this single
        // ApplyUpdates has to add two rows and change one.
        for (const auto& [color, availability] : {std::pair(11, 0), std::pair(12, 8), std::pair(13, 30)}) {
            ASSERT_TRUE(client.Locate(QStringLiteral("ColorID"), {color}));
            client.Edit();
            client.SetFieldByName(QStringLiteral("Availability"), availability);
            client.Post();
        }
        EXPECT_TRUE(bands.ApplyUpdates());
        work.Commit();
    }
    EXPECT_EQ(setup(700), (QStringList{QStringLiteral("700 Red 0 255 0"), QStringLiteral("700 Yellow 8 65535 0"),
                                       QStringLiteral("700 Green 30 32768 0")}));
    // Hotel 700 now has a band at 0, so 7 vacant rooms give red where fewer than 5 gave no colour
    // before.
    struct Case {
        int Vacant;
        int Color;
    } const cases[] = {{0, 11}, {7, 11}, {8, 12}, {30, 13}};
    for (const Case& c : cases)
        EXPECT_EQ(TSalesChannelExtraFieldsFX::GetDayColorFromVacantRooms(700, c.Vacant), c.Color) << c.Vacant;

    TSalesChannelExtraFieldsFX notZero;
    notZero.SelectAvailabiltyNotZero(500);
    notZero.Open();
    EXPECT_EQ(notZero.RecordCount(), 2);
    {
        // The delete takes a colour and no hotel, so one call removes yellow from hotels 500 and
        // 700 alike. With 10 vacant rooms hotel 700 then falls back from its yellow band at 8 to
        // red at 0.
        TXStateGuard work(QStringLiteral("YieldFilters.Delete"));
        TSalesChannelExtraFieldsFX::DeleteDayColor(work.State(), 12);
        work.Commit();
    }
    TSalesChannelExtraFieldsFX all;
    all.SelectAllColors(500);
    all.Open();
    EXPECT_EQ(all.RecordCount(), 2) << "yellow is gone from every hotel";
    EXPECT_EQ(TSalesChannelExtraFieldsFX::GetDayColorFromVacantRooms(700, 10), 11);
}

TEST_F(YieldFilters, TheFiltersAreListedByNameWithTheirNumbers)
{
    // A closed object leaves the list as it was, but filling from an open one replaces its
    // content: the entry put in first is gone afterwards.
    TYieldFX filters;
    QList<QPair<QString, int>> list{{QStringLiteral("kept"), 0}};
    filters.FillYieldsIntoStrings(list);
    EXPECT_EQ(list.size(), 1) << "closed";
    filters.SetOrderBySQL(QStringLiteral("ORDER BY YieldNumber"));
    filters.Open();
    filters.FillYieldsIntoStrings(list);
    EXPECT_EQ(list, (QList<QPair<QString, int>>{{QStringLiteral("Peak"), 1},
                                                {QStringLiteral("Online"), 2},
                                                {QStringLiteral("Online elsewhere"), 3}}));
    // The shared object answers without being opened by the caller.
    EXPECT_EQ(TYieldFX::Shared().FilterColorID(3), 4242);
}

} // namespace vendrix
