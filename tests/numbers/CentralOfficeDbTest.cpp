// The central booking set-up and the settings it is read from.

#include "NumberSeriesFixture.h"
#include "numbers/CentralOfficeSMX.h"
#include "schema/defs/CustomerDef.h"
#include "settings/HotelList.h"

namespace vendrix {

namespace {

class CentralOffice : public TNumberSeriesTest {
protected:
    // The Customer table must exist before this is called. A hotel has two numbers here, and
    // HotelNumberLocal answers with AHotel, not with ACustomer.
    void AddHotel(int ACustomer, int AHotel, bool ALocal)
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LocalHotel) "
                               "VALUES (%1, 7, %2, %3)")
                    .arg(ACustomer)
                    .arg(AHotel)
                    .arg(ALocal ? 1 : 0));
    }
};

} // namespace

TEST_F(CentralOffice, SettingsAreReadFromTheStoreWithTheirDefaultsWhenUnset)
{
    EXPECT_FALSE(TCentralOfficeSMX::BookkeepingPerHotel(0));
    EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), cotNone);

    struct Case {
        TSetting Setting;
        // A pointer to the static reader of the setting, so that one loop can check four readers
        // that differ only in name.
        bool (*Read)(int);
        const char* Stored;
        bool AsBool;
    };
    const Case cases[] = {
        {hsExportOnRozude, &TCentralOfficeSMX::ExportOnRozude, "1", true},
        {hsCentralOfficeSeperateResSeries, &TCentralOfficeSMX::CentralOfficeSeperateResSeries, "True", true},
        {hsBookkeepingPerHotel, &TCentralOfficeSMX::BookkeepingPerHotel, "maybe", false}, // not a Boolean: the default
        {hsCentralBookingRefreshPlansOnActivate, &TCentralOfficeSMX::CentralBookingRefreshPlansOnActivate, "FALSE",
         false},
    };
    // The values are stored without naming a hotel but read for 1001, so each read has to fall
    // back to the general value.
    for (const Case& c : cases) {
        SetSetting(c.Setting, c.Stored);
        EXPECT_EQ(c.Read(1001), c.AsBool) << c.Stored;
    }
    SetSetting(hsCentralBookingType, "7");
    EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), cotMPMS);

    // A hotel's own value wins over the general one for that hotel only.
    SetSetting(hsBookkeepingPerHotel, "True", 1002);
    // The loop left the general value at "maybe", so 1001 still reads the default false while 1002
    // reads its own True.
    EXPECT_TRUE(TCentralOfficeSMX::BookkeepingPerHotel(1002));
    EXPECT_FALSE(TCentralOfficeSMX::BookkeepingPerHotel(1001));
}

TEST_F(CentralOffice, TheBookingTypeIsTheLowByteOfItsSetting)
{
    // 263 is 256 + 7, so its low byte is 7 and it reads as cotMPMS just like a plain 7. Text that
    // is no number reads as cotNone.
    const struct {
        const char* Stored;
        TCentralOfficeType Type;
    } cases[] = {{"7", cotMPMS}, {"0", cotNone}, {"4", cotCentralDirect}, {"263", cotMPMS}, {"x", cotNone}};
    for (const auto& c : cases) {
        SetSetting(hsCentralBookingType, c.Stored);
        EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), c.Type) << c.Stored;
    }
}

TEST_F(CentralOffice, TheLocalHotelNumberComesFromTheHotelListOnlyForSeveralHotelsInOneDatabase)
{
    // No Customer table yet: reading the hotel list would fail.
    SetSetting(hsCentralBookingType, "0");
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 0);

    db.CreateTable(OrvantaDef().Customer());
    AddHotel(1001, 1, false);
    AddHotel(1002, 2, false);
    SetSetting(hsCentralBookingType, "7");
    // This call also loads the hotel list, still without a local hotel, and that loaded list is
    // what the next check sees.
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 0) << "no hotel is the local one";
    db.Exec("UPDATE Customer SET LocalHotel = 1 WHERE CustomerNumber = 1002");
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 0) << "the hotel list is kept until reset";
    // The UPDATE went straight to the database, so the kept list has to be dropped and read again
    // before customer 1002 gives its hotel number 2.
    THotelList::Reset();
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 2);
}

} // namespace vendrix
