// The receiver split of a text message on both engines: a number without a prefix
// takes the address's country field (a dialling code, an ISO code or a code of the
// country list), else the hotel's set default code, else the code of the hotel's
// own country.

#include "messaging/PhoneNumbers.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "data/PoolFixture.h"

namespace vendrix {

namespace {

class PhoneNumbersDb : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, ISO_3166_A2)"
                " VALUES (7, 'DAN', 'Danmark', 1, 'DK'), (8, 'UK', 'United Kingdom', 1, 'GB'),"
                " (9, 'TYR', 'Türkiye', 1, 'TR')");
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
};

} // namespace

TEST_F(PhoneNumbersDb, ANumberWithoutPrefixTakesTheCountryFieldElseTheHotelsDefault)
{
    THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_CountryCode, QStringLiteral("0046"), 0);
    struct Case {
        const char* Number;
        const char* Field;
        const char* Country;
        const char* Phone;
    };
    const Case cases[] = {
        {"+45 12 34 56 78", "47", "+45", "12345678"}, // the number's own prefix wins
        {"0045 12345678", "", "+45", "12345678"},
        {"12 34 56 78", "45", "+45", "12345678"},
        {"12 34 56 78", "0045", "+45", "12345678"},
        {"12 34 56 78", "DK", "+45", "12345678"},
        {"7700 900123", "UK", "+44", "7700900123"}, // a code of the country list, by its ISO code
        {"532 123 45 67", "tyr", "+90", "5321234567"},
        {"12 34 56 78", "", "+46", "12345678"}, // the hotel's default
        {"12 34 56 78", "XX", "+46", "12345678"},
        {"00999 1", "45", "+", "9991"}, // an unknown code keeps its bare "+"
        {"", "45", "", ""},
    };
    for (const Case& c : cases) {
        QString country, phone;
        SplitPhoneNumber(QString::fromUtf8(c.Number), QString::fromUtf8(c.Field), country, phone);
        EXPECT_EQ(country.toStdString(), c.Country) << c.Number << " / " << c.Field;
        EXPECT_EQ(phone.toStdString(), c.Phone) << c.Number << " / " << c.Field;
    }
}

TEST_F(PhoneNumbersDb, TheHotelsDefaultIsItsSettingElseTheCodeOfItsCountry)
{
    const std::pair<const char*, const char*> settings[] = {{"0045", "+45"}, {"45", "+45"}, {"+45", "+45"}};
    for (const auto& [setting, wanted] : settings) {
        THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_CountryCode, QString::fromUtf8(setting), 0);
        EXPECT_EQ(DefaultCountryCode(0).toStdString(), wanted) << setting;
    }
    THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_CountryCode, QString(), 0);
    THotelSetupTX::SetSettingInt(hsCountryCode, 9, 0);
    EXPECT_EQ(DefaultCountryCode(0).toStdString(), "+90");
    THotelSetupTX::SetSettingInt(hsCountryCode, 0, 0);
    EXPECT_EQ(DefaultCountryCode(0).toStdString(), "");
}

} // namespace vendrix
