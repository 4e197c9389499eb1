// The guest profiles the channel keeps, looked up through "customers: channel
// profiles" as the program's registration fills it, on both engines against
// vendrix-channelsim answering with OTA_ProfileReadRS documents: a civil-registry
// look-up fills the card's fields, and its text is repaired only when it really is
// double-encoded; no account, two accounts and a failed call give 98, 99 and 97.

#include "ChannelSimulator.h"
#include "OtaSchema.h"
#include "OutboxFixture.h"
#include "channel/RegisterChannel.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAProfileLookup.h"

namespace vendrix {

namespace {

QString Example(const char* AName)
{
    QFile file(SchemaFile(kOtaSchemaFolder, QStringLiteral("handwritten/") + QLatin1String(AName)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ChannelProfiles : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        OdenseAt(Sim);
        RegisterChannel();
    }

    TChannelSimulator Sim{QStringLiteral("http://vendrix-chain.net/channel")};
};

} // namespace

TEST(ChannelProfilesText, OnlyADoubleEncodedTextIsRepaired)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\xC3\x83\xE2\x80\xA0r\xC3\x83\xC2\xB8", "\xC3\x86r\xC3\xB8"}, // "Ã†rÃ¸" is "Ærø"
        {"\xC3\x83\xE2\x80\xA1"
         "a\xC3\x84\xC5\xB8r\xC3\x84\xC2\xB1",
         "\xC3\x87"
         "a\xC4\x9Fr\xC4\xB1"},                     // "Çağrı"
        {"M\xC3\x83\xC2\xBCller", "M\xC3\xBCller"}, // "MÃ¼ller" is "Müller"
        {"\xC3\x82\xC2\xA3"
         "5",
         "\xC2\xA3"
         "5"},                                      // "Â£5" is "£5"
        {"\xC3\x86r\xC3\xB8", "\xC3\x86r\xC3\xB8"}, // "Ærø" stays
        {"\xC3\x87"
         "a\xC4\x9Fr\xC4\xB1",
         "\xC3\x87"
         "a\xC4\x9Fr\xC4\xB1"},           // "Çağrı" stays (ğ has no 1252 byte)
        {"na\xC3\xAFve", "na\xC3\xAFve"}, // "naïve" stays: no UTF-8 reading
        {"Kari Nordmann", "Kari Nordmann"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TOTAProfileLookup::RepairText(QString::fromUtf8(in)).toStdString(), std::string(out)) << in;
}

TEST_F(ChannelProfiles, ACivilRegistryLookUpFillsTheCardsFieldsFromTheProfileDocument)
{
    const QString minimal = Example("OTA_ProfileReadRS-minimal.xml");
    ASSERT_EQ(OtaMessageErrors(QStringLiteral("OTA_ProfileReadRS"), minimal).toStdString(), "");
    db.Exec("UPDATE CustomerOTA SET ReadRQCPRSend = 1 WHERE HotelCode = 'DK-ODE'");
    // Double-encoded on the way, as the service sometimes sends it.
    QString sent = minimal;
    sent.replace(QStringLiteral("Storgata 1"), QString::fromUtf8("T\xC3\x83\xC2\xB8yengata 1"));
    Sim.Script(QStringLiteral("OTA_CPRLookup"), TChannelSimulator::sfProfile, sent);
    const auto profiles = TCardChannelProfiles::Get();
    QString hotelCode, text;
    int code = -1;
    ASSERT_TRUE(profiles->GetHotelCodeCPR(hotelCode, code, text));
    EXPECT_EQ(hotelCode, QStringLiteral("DK-ODE"));
    QList<TProfileInfo> found;
    ASSERT_TRUE(profiles->LookupCPR({}, QStringLiteral("0101701234"), found, code, text)) << text.toStdString();
    EXPECT_EQ(code, 0);
    ASSERT_EQ(found.size(), 1);
    const TProfileInfo& p = found[0];
    const std::pair<QString, const char*> fields[] = {
        {p.FirstName, "Kari"},
        {p.LastName, "Nordmann"},
        {p.Address1, "T\xC3\xB8yengata 1"},
        {p.CityName, "Oslo"},
        {p.ZipCode, "0150"},
        {p.MailAddress, "kari@example.invalid"},
        {p.PhoneNumber, ""},
        {p.ExternalCustomerNumber, ""},
    };
    for (const auto& [value, expected] : fields)
        EXPECT_EQ(value.toStdString(), std::string(expected));
    EXPECT_EQ(Sim.LastRequest().Arguments.value("cprNumber").toString().isEmpty(), false);
}

TEST_F(ChannelProfiles, NoAccountTwoAccountsAndAFailedCallGiveTheirCodes)
{
    const auto profiles = TCardChannelProfiles::Get();
    QString hotelCode, text;
    int code = 0;
    QList<TProfileInfo> found;
    EXPECT_FALSE(profiles->LookupCPR({}, QStringLiteral("0101701234"), found, code, text));
    EXPECT_EQ(code, 98);
    EXPECT_EQ(text, QStringLiteral("No OTA channel defined."));
    db.Exec("UPDATE CustomerOTA SET ReadRQCPRSend = 1");
    EXPECT_FALSE(profiles->GetHotelCodeCPR(hotelCode, code, text));
    EXPECT_EQ(code, 99);
    EXPECT_EQ(text, QStringLiteral("Multiple OTA channels defined. Only one is allowed"));
    Sim.Script(QStringLiteral("OTA_CPRLookup"), TChannelSimulator::sfSoapFault, QStringLiteral("Registry down"));
    EXPECT_FALSE(profiles->LookupCPR(QStringLiteral("DK-ODE"), QStringLiteral("0101701234"), found, code, text));
    EXPECT_EQ(code, 97);
    EXPECT_TRUE(text.contains(QLatin1String("Registry down"))) << text.toStdString();
    EXPECT_TRUE(found.isEmpty());
}

} // namespace vendrix
