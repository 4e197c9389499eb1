// The room type manager's online room type column, as the program fills it: the
// channel area's list of online room types hands each room type row the whole-room
// text of its online type in the language of the hotel's country.

#include "ChannelFixture.h"
#include "data/sets/BasicClient.h"
#include "rooms/roomtypes/OnlineRoomTypes.h"
#include "rooms/roomtypes/RoomTypeMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

class RoomTypeManagerOnlineTypes : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("RoomTypeManagerOnlineTypes.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"RoomTypes", "Rooms", "OnlineRoomTypes", "OnlineRoomTypesTranslated",
                                           "RoomtypeRoomTypeXTAB", "ChainRoomTypes", "Ware", "Waregroups"});
            work.Commit();
        }
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, SortNumber, OnlineRoomTypeNumber) VALUES"
                " (11, 1, 'DBL', 1, 101), (12, 1, 'SGL', 2, 102), (13, 1, 'APT', 3, NULL)");
        db.Exec("INSERT INTO OnlineRoomTypes (OnlineRoomTypeNumber, RoomTypeNumber) VALUES (101, 11), (102, 12)");
        // A Danish and a Swedish whole-room text of type 101, a Danish text for two
        // guests that is no whole-room text, and type 102 with no Danish text.
        db.Exec("INSERT INTO OnlineRoomTypesTranslated (CountryNumber, OnlineRoomTypeNumber, PAX, Text, Description)"
                " VALUES (45, 101, 0, 'Dobbeltværelse', ''), (46, 101, 0, 'Dubbelrum', ''),"
                " (45, 101, 2, 'To personer', ''), (46, 102, 0, 'Enkelrum', '')");
    }

    QMap<QString, QString> OnlineTexts(int ACountry)
    {
        EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsCountryCode, ACountry, 0));
        THotelSetupTX::CacheClear(true);
        TRoomTypeMX manager;
        EXPECT_TRUE(manager.RefreshData(nullptr));
        QMap<QString, QString> texts;
        TBasicClient& types = *manager.GetMasterDataset();
        for (types.First(); !types.Eof(); types.Next())
            texts[types.FieldByName(QStringLiteral("Type")).toString()] =
                types.FieldByName(QStringLiteral("OnlineTypeStr")).toString();
        return texts;
    }
};

} // namespace

TEST_F(RoomTypeManagerOnlineTypes, EachRoomTypeShowsItsOnlineTypesTextInTheHotelsLanguage)
{
    ASSERT_TRUE(TOnlineRoomTypeService::Installed()) << "the channel area's registration fills the point";
    using TTexts = QMap<QString, QString>;
    EXPECT_EQ(OnlineTexts(45), (TTexts{{"DBL", QStringLiteral("Dobbeltværelse")}, {"SGL", ""}, {"APT", ""}}));
    EXPECT_EQ(OnlineTexts(46), (TTexts{{"DBL", "Dubbelrum"}, {"SGL", "Enkelrum"}, {"APT", ""}}));
}

} // namespace vendrix
