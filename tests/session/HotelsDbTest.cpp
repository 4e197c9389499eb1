// A hotel's master data: on a multi-property database (central-office type
// cotMPMS) each hotel's own customer row and settings, otherwise the global
// settings of the one hotel; unknown hotels give empty values.

#include "data/PoolFixture.h"
#include "numbers/CentralOfficeSMX.h"
#include "schema/DatabaseSchema.h"
#include "session/Hotels.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Seeds one chain hotel next to a set of global settings, then reads both through THotelSMX's
// static calls in each of the two modes. The chain hotel is hotel 2, stored as customer 20, and
// its values differ from the global ones, so a value read from the wrong source shows up as a
// mismatch. Each test first picks its mode with MultiProperty, then runs a table of lookups.
// Settings pass through a static cache that outlives a single test, so it is cleared on the way in
// and on the way out.
class Hotels : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO Countries (CountryCode, CurrencyCode, CountryName, CountryGroupNumber) VALUES"
                " ('DK', 'DKK', 'Denmark', 0), ('NO', 'NOK', 'Norway', 0)");
        // The country numbers are read back because the insert leaves them to the database; the
        // customer row, the settings and the expectations all build on them.
        dk = Scalar("SELECT CountryNumber FROM Countries WHERE CountryCode = 'DK'");
        no = Scalar("SELECT CountryNumber FROM Countries WHERE CountryCode = 'NO'");
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME,"
                               " ADDRESS1, ZipCodeOverwrite, CityOverWrite, PHONENUMBER, COMPANYNUMBER, CountryNumber)"
                               " VALUES (20, 7, 2, 'Harbour', 'Quay 5', '8000', 'Aarhus', '+45 1234', 'DK-99', %1)")
                    .arg(dk));
        // The type 0 address goes in second, so a lookup that just took the first row would return
        // the invoice address and fail the "default mail" case.
        db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES"
                " (20, 'invoice@harbour.example', 2), (20, 'desk@harbour.example', 0)");
        // Stored under 0, the global level. The country is held by its number, and the currency of
        // -1 stands for none chosen, which makes Currency() fall back to the country.
        const std::pair<TSetting, QString> global[] = {
            {hsHotelName, "Chain"},      {hsAddress, "Main Street 1"}, {hsZipCode, "0150"},
            {hsCityName, "Oslo"},        {hsTelephone, "+47 55"},      {hsSENo, "NO-1"},
            {hsEMail, "post@chain.example"}, {hsJournalNo, "J-0"},     {hsCountryCode, QString::number(no)},
            {hsNoOfBeds, "80"},          {hsNoOfStars, "4"},           {hsHotelCurrency, "-1"},
        };
        for (const auto& [setting, value] : global)
            THotelSetupTX::SetSetting(setting, value, 0);
        // A hotel's own settings are keyed by its customer number, 20, not by its hotel number, 2.
        // "four" is deliberately not a number, to make the stars lookup fail.
        THotelSetupTX::SetSetting(hsNoOfBeds, "120", 20);
        THotelSetupTX::SetSetting(hsNoOfStars, "four", 20);
        THotelSetupTX::SetSetting(hsJournalNo, "J-20", 20);
        // Comes after the Customer insert, so the tests start from a hotel list reset with hotel 2
        // already stored.
        THotelList::Reset();
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // Switches the mode through the global setting and checks that THotelSMX sees the change
    // before any lookup relies on it.
    void MultiProperty(bool AOn)
    {
        THotelSetupTX::SetSettingInt(hsCentralBookingType, AOn ? cotMPMS : cotNone, 0);
        ASSERT_EQ(THotelSMX::IsMultiProperty(), AOn);
    }
    int dk = 0;
    int no = 0;
};

// Read is a callable, so the lookup runs inside the test's loop, and What names the failing row.
struct TLookup {
    const char* What;
    std::function<QString()> Read;
    QString Expected;
};

// Puts the success flag and the output value into one string: "1 80" is a found 80, while "0 -7"
// means the call failed and left the caller's variable untouched.
QString Figure(bool (*AGet)(int, int&), int AHotel)
{
    int value = -7;
    const bool ok = AGet(AHotel, value);
    return QStringLiteral("%1 %2").arg(ok).arg(value);
}

TEST_F(Hotels, OneHotelReadsTheGlobalSettingsWhateverTheHotelNumber)
{
    MultiProperty(false);
    const TLookup cases[] = {
        {"names", [] { return THotelSMX::HotelNames(" / "); }, "Chain"},
        {"address", [] { return THotelSMX::Address(2); }, "Main Street 1"},
        {"zip code", [] { return THotelSMX::ZipCode(99); }, "0150"},
        {"city", [] { return THotelSMX::City(2); }, "Oslo"},
        {"phone", [] { return THotelSMX::PhoneNumber(2); }, "+47 55"},
        {"organisation number", [] { return THotelSMX::CVRNumber(2); }, "NO-1"},
        {"mail", [] { return THotelSMX::EmailAddress(2); }, "post@chain.example"},
        {"journal", [] { return THotelSMX::JournalNumber(2); }, "J-0"},
        {"country code", [] { return THotelSMX::CountryCode(2); }, "NO"},
        {"currency code", [] { return THotelSMX::CurrencyCode(2); }, "NOK"},
        {"beds", [] { return Figure(&THotelSMX::GetNumberOfBeds, 2); }, "1 80"},
        {"stars", [] { return Figure(&THotelSMX::GetNumberOfStars, 99); }, "1 4"},
        {"relaxed name of an unknown hotel", [] { return THotelSMX::HotelName(99, true); }, "Chain"},
    };
    for (const TLookup& c : cases)
        EXPECT_EQ(c.Read(), c.Expected) << c.What;
    EXPECT_EQ(THotelSMX::CountryNumber(2), no);
    EXPECT_EQ(THotelSMX::Currency(), no) << "no currency of its own: the country's";
    // Once a currency is set it wins over the country's: the hotel is still in Norway, yet the
    // result becomes dk.
    THotelSetupTX::SetSettingInt(hsHotelCurrency, dk, 0);
    EXPECT_EQ(THotelSMX::Currency(), dk);
}

// Missing or unreadable values don't fall back to the global ones: hotel 99 gets no beds although
// 80 is set globally. Only the relaxed mail lookup does so, giving hotel 1 the chain's address.
TEST_F(Hotels, ChainHotelsReadTheirOwnRowsAndSettings)
{
    MultiProperty(true);
    const TLookup cases[] = {
        {"names", [] { return THotelSMX::HotelNames(" / "); }, "Hotel / Harbour"},
        {"name", [] { return THotelSMX::HotelName(2); }, "Harbour"},
        {"address", [] { return THotelSMX::Address(2); }, "Quay 5"},
        {"address of an unknown hotel", [] { return THotelSMX::Address(99); }, ""},
        {"zip code", [] { return THotelSMX::ZipCode(2); }, "8000"},
        {"city", [] { return THotelSMX::City(2); }, "Aarhus"},
        {"phone", [] { return THotelSMX::PhoneNumber(2); }, "+45 1234"},
        {"organisation number", [] { return THotelSMX::CVRNumber(2); }, "DK-99"},
        {"default mail", [] { return THotelSMX::EmailAddress(2); }, "desk@harbour.example"},
        {"hotel without mail", [] { return THotelSMX::EmailAddress(1); }, ""},
        {"hotel without mail, relaxed", [] { return THotelSMX::EmailAddress(1, true); }, "post@chain.example"},
        {"journal", [] { return THotelSMX::JournalNumber(2); }, "J-20"},
        {"journal of an unknown hotel", [] { return THotelSMX::JournalNumber(99); }, ""},
        {"country code", [] { return THotelSMX::CountryCode(2); }, "DK"},
        {"currency code", [] { return THotelSMX::CurrencyCode(2); }, "DKK"},
        {"currency code of an unknown hotel", [] { return THotelSMX::CurrencyCode(99); }, ""},
        {"beds", [] { return Figure(&THotelSMX::GetNumberOfBeds, 2); }, "1 120"},
        {"stars that are no number", [] { return Figure(&THotelSMX::GetNumberOfStars, 2); }, "0 -7"},
        {"beds of an unknown hotel", [] { return Figure(&THotelSMX::GetNumberOfBeds, 99); }, "0 -7"},
    };
    for (const TLookup& c : cases)
        EXPECT_EQ(c.Read(), c.Expected) << c.What;
    EXPECT_EQ(THotelSMX::CountryNumber(2), dk);
    EXPECT_EQ(THotelSMX::CountryNumber(99), 0);
    EXPECT_EQ(THotelSMX::NumberOfBeds(2), 120);
    // Unlike GetNumberOfBeds, which reports failure, this form turns an unknown hotel into 0.
    EXPECT_EQ(THotelSMX::NumberOfBeds(99), 0);
}

} // namespace

} // namespace vendrix
