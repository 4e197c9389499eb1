// The central booking set-up and the settings it is read from.

#include "NumberSeriesFixture.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/SharedHotels.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/HotelSetupDef.h"

namespace {

class CentralOffice : public TNumberSeriesTest {
protected:
    void AddHotel(int customer, int hotel, bool local)
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LocalHotel) "
                               "VALUES (%1, 7, %2, %3)")
                    .arg(customer)
                    .arg(hotel)
                    .arg(local ? 1 : 0));
    }
};

} // namespace

TEST_F(CentralOffice, TheStandInReadsTheSettingsTableWhenThereIsOneElseTheDefaults)
{
    EXPECT_FALSE(TSettingsReader::SettingBool(hsUseInvoiceSeries, 0));
    EXPECT_EQ(TSettingsReader::SettingInt(hsCentralBookingType, 0), 0);

    db.CreateTable(OrvantaDef().HotelSetup());
    struct Case {
        TSetting Setting;
        const char* Stored;
        bool AsBool;
    };
    const Case cases[] = {
        {hsUseInvoiceSeries, "True", true},
        {hsExportOnRozude, "1", true},
        {hsBookkeepingPerHotel, "maybe", false}, // not a Boolean: the default
        {hsGiftCertificateNumberPerHotel, "FALSE", false},
    };
    for (const Case& c : cases)
        db.Exec(QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('%1', '%2')")
                    .arg(TSettingsReader::SettingName(c.Setting), c.Stored));
    db.Exec("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('hsCentralBookingType', '7')");
    for (const Case& c : cases)
        EXPECT_EQ(TSettingsReader::SettingBool(c.Setting, 1001), c.AsBool) << c.Stored;
    EXPECT_EQ(TSettingsReader::Setting(hsBookkeepingPerHotel, 0), QStringLiteral("maybe"));
    EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), cotMPMS);

    // The settings store, once installed, answers instead.
    Settings().Values[hsUseInvoiceSeries] = "False";
    EXPECT_FALSE(TCentralOfficeSMX::BookkeepingPerHotel(0));
    EXPECT_FALSE(TSettingsReader::SettingBool(hsUseInvoiceSeries, 0));
    EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), cotNone);
}

TEST_F(CentralOffice, TheBookingTypeIsTheLowByteOfItsSetting)
{
    const struct {
        const char* Stored;
        TCentralOfficeType Type;
    } cases[] = {{"7", cotMPMS}, {"0", cotNone}, {"4", cotCentralDirect}, {"263", cotMPMS}, {"x", cotNone}};
    for (const auto& c : cases) {
        Settings().Values[hsCentralBookingType] = c.Stored;
        EXPECT_EQ(TCentralOfficeSMX::CentralBookingType(), c.Type) << c.Stored;
    }
}

TEST_F(CentralOffice, TheLocalHotelNumberComesFromTheHotelListOnlyForSeveralHotelsInOneDatabase)
{
    // No Customer table yet: reading the hotel list would fail.
    Settings().Values[hsCentralBookingType] = "0";
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 0);

    db.CreateTable(OrvantaDef().Customer());
    AddHotel(1001, 1, false);
    AddHotel(1002, 2, false);
    Settings().Values[hsCentralBookingType] = "7";
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 0) << "no hotel is the local one";
    db.Exec("UPDATE Customer SET LocalHotel = 1 WHERE CustomerNumber = 1002");
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 0) << "the hotel list is kept until reset";
    TSharedHotels::Reset();
    EXPECT_EQ(TCentralOfficeSMX::HotelNumberLocal(), 2);
}
