// The guest profiles the channel keeps, looked up through "customers: channel
// profiles" as the program's registration fills it, on both engines against
// vendrix-channelsim answering with OTA_ProfileReadRS documents: a civil-registry
// look-up fills the card's fields, and its text is repaired only when it really is
// double-encoded; profiles are read from the OTA namespace alone, any other
// answer refused; no account, two accounts and a failed call give 98, 99 and 97.
// A customer's profile changes go through "customers card: profile changes" as
// outbox postings of the save's unit, and only what the customer's consents
// allow: the simulator's OTA_ProfileModifyRQ / OTA_ProfileCreateRQ show it and
// pass the OpenTravel 2011B schemas.

#include "ChannelSimulator.h"
#include "OtaSchema.h"
#include "OutboxFixture.h"
#include "channel/RegisterChannel.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAInventoryUpdate.h"
#include "channel/link/OTAProfileLookup.h"
#include "channel/link/OTAProfileUpdate.h"
#include "customers/GDPRApproveCustomerXTabFX.h"
#include "customers/card/CustomerCardXX.h"
#include "session/LoginSMX.h"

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

// A guest customer (700) and the two approvals that guard the profile: the
// newsletter (1) and the hostel organisation's CRM (2), each to be consented
// before data is sent.
class ChannelProfileChanges : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("ChannelProfileChanges.SetUp"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {"GDPRApprove", "GDPRApproveCustomerXTab", "UniversalLog",
                                           "PersonelDepartmentsXtab", "PersonelAccess", "Departments", "Terminals"});
            work.Commit();
        }
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'B', 'Bar', 1, 1, 0, 1)");
        // The accounts of the signed-in hotel hear of its customers' profiles.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup, "
                "UserTypeNumber,"
                " ActivePerson, MarkAsDeleted) VALUES (310, 'DESK', 'Desk', 'Clerk', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (310, 21)");
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(310, 1), erNone);
        ASSERT_EQ(GetLoginSMX()->HotelCustomerNumber(), 10);
        OdenseAt(Sim);
        RegisterChannel();
        db.Exec("UPDATE CustomerOTA SET ProfileModifyNotifSend = 1, ProfileCreateNotifSend = 1"
                " WHERE HotelCode = 'DK-ODE'");
        TCustomerOTAFX::InvalidateSharedKeys();
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, FIRSTNAME, LASTNAME, ADDRESS1, CustomerTypeNumber)"
                " VALUES (700, 0, 'Kari', 'Nordmann', 'Storgata 1', 1)");
        db.Exec(QStringLiteral("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable,"
                               " EnableForSendDataCheck, IncludedInCommonTerms) VALUES ('News', 'News', %1, 1, 1, 0),"
                               " ('CRM', 'CRM', %2, 1, 1, 0)")
                    .arg(int(TGDPRatNewsLetter))
                    .arg(int(TGDPRatRidizavudCRM)));
    }

    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TOutboxTest::TearDown();
    }

    void Consent(int AApproval, bool AValue)
    {
        TXStateGuard work(QStringLiteral("ChannelProfileChanges.Consent"));
        TGDPRApproveCustomerXTabFX rows(work.State());
        rows.Save(AApproval, 700, AValue, QStringLiteral("Card"));
        work.Commit();
    }

    // The card's save of customer 700, its point called in the save's unit; the
    // documents the simulator composed once the outbox sender delivered them.
    QStringList Save(const QString& AOldMailAddress)
    {
        const int before = Sim.Journal().size();
        TXStateGuard work(QStringLiteral("TKunde.Save"));
        const int first = Count(QStringLiteral("OTAPostMain"));
        TCustomerCardXX::ProfileChanges().Get()(work.State(), {TCardProfileChange{700, AOldMailAddress}});
        work.Commit();
        QList<int> postings;
        for (QSqlQuery q = db.Exec(QStringLiteral("SELECT Id FROM OTAPostMain ORDER BY Id")); q.next();)
            postings << q.value(0).toInt();
        postings = postings.mid(first);
        EXPECT_TRUE(TOTADeltaProducer::WaitForPostings(postings));
        QStringList documents;
        for (const TChannelSimulator::TRequest& call : Sim.Journal().mid(before))
            documents << call.Document;
        return documents;
    }

    TChannelSimulator Sim{QStringLiteral("http://vendrix-chain.net/channel"), db.ConnectionString()};
};

} // namespace

TEST_F(ChannelProfileChanges, AProfileChangeSendsOnlyWhatTheConsentsAllow)
{
    // No consent, no address to remove: nothing leaves.
    EXPECT_TRUE(Save({}).isEmpty());
    EXPECT_EQ(Count(QStringLiteral("OTAPostMain")), 0);

    // No consent: the old address's removal goes alone, with nothing personal.
    QStringList documents = Save(QStringLiteral("kari@old.example"));
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_ProfileModifyRQ"), documents[0]).toStdString(), "");
    EXPECT_TRUE(documents[0].contains(QLatin1String("<Email>kari@old.example</Email>")));
    EXPECT_FALSE(documents[0].contains(QLatin1String("Nordmann"))) << documents[0].toStdString();

    // The newsletter consent lets the profile go: the removal and the modify,
    // each with its own echo token.
    Consent(1, true);
    documents = Save(QStringLiteral("kari@old.example"));
    ASSERT_EQ(documents.size(), 2);
    for (const QString& xml : documents)
        EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_ProfileModifyRQ"), xml).toStdString(), "");
    EXPECT_TRUE(documents[1].contains(QLatin1String("<GivenName>Kari</GivenName><Surname>Nordmann</Surname>")))
        << documents[1].toStdString();
    EXPECT_EQ(Count(QStringLiteral("OTAPostMain"), QStringLiteral("RootType = 89")), 3);
    QSqlQuery tokens = db.Exec(QStringLiteral("SELECT COUNT(DISTINCT EchoToken) FROM OTAPostMain"));
    ASSERT_TRUE(tokens.next());
    EXPECT_EQ(tokens.value(0).toInt(), 3);
}

TEST_F(ChannelProfileChanges, AProfileCreateNeedsTheHostelCrmConsent)
{
    const auto create = [] {
        TXStateGuard work(QStringLiteral("ChannelProfileChanges.Create"));
        TOTAProfileUpdate update;
        update.CustomerNumber = 700;
        const bool sent = update.PostOTASchemaCreate(work.State());
        const QList<int> postings = update.Postings();
        work.Commit();
        EXPECT_TRUE(TOTADeltaProducer::WaitForPostings(postings));
        return sent;
    };
    // The newsletter consent is not enough for a create.
    Consent(1, true);
    EXPECT_FALSE(create());
    EXPECT_EQ(Count(QStringLiteral("OTAPostMain")), 0);
    EXPECT_TRUE(Sim.Journal().isEmpty());

    Consent(2, true);
    EXPECT_TRUE(create());
    EXPECT_EQ(Count(QStringLiteral("OTAPostProfile"), QStringLiteral("IsCreate = 1 AND CustomerNumber = 700")), 1);
    const QList<TChannelSimulator::TRequest> calls = Sim.Journal();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].Operation, QStringLiteral("OTA_ProfileCreate"));
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_ProfileCreateRQ"), calls[0].Document).toStdString(), "");
    EXPECT_TRUE(calls[0].Document.contains(QLatin1String("<Surname>Nordmann</Surname>")));
}

// The hostel card's profile calls after its save, through the point the
// program fills: each writes its posting in a unit of its own, only as the
// consents allow, and the outbox delivers it.
TEST_F(ChannelProfileChanges, TheHostelCardsProfileCallsPostInAUnitOfTheirOwnAsTheConsentsAllow)
{
    ICardChannelProfiles& channel = *TCardChannelProfiles::Get();
    TProfileUpdate update;
    update.CustomerNumber = 700;
    QString external = QStringLiteral("old");
    int code = -5;
    QString text;
    EXPECT_FALSE(channel.PostCreate(update, external, code, text)) << "no CRM consent, no profile";
    EXPECT_FALSE(channel.PostModify(update));
    EXPECT_EQ(Count(QStringLiteral("OTAPostMain")), 0);

    Consent(2, true);
    EXPECT_TRUE(channel.PostCreate(update, external, code, text));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(external.isEmpty()) << "the channel's number comes with the delivery";
    EXPECT_TRUE(channel.PostModify(update));
    QList<int> postings;
    for (QSqlQuery q = db.Exec(QStringLiteral("SELECT Id FROM OTAPostMain ORDER BY Id")); q.next();)
        postings << q.value(0).toInt();
    ASSERT_EQ(postings.size(), 2);
    ASSERT_TRUE(TOTADeltaProducer::WaitForPostings(postings));
    const QList<TChannelSimulator::TRequest> calls = Sim.Journal();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Operation, QStringLiteral("OTA_ProfileCreate"));
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_ProfileCreateRQ"), calls[0].Document).toStdString(), "");
    EXPECT_EQ(calls[1].Operation, QStringLiteral("OTA_ProfileModify"));
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_ProfileModifyRQ"), calls[1].Document).toStdString(), "");
    EXPECT_TRUE(calls[1].Document.contains(QLatin1String("<Surname>Nordmann</Surname>")));
}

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

TEST_F(ChannelProfiles, ProfilesAreReadFromTheOtaNamespaceAloneAndAnyOtherAnswerIsRefused)
{
    const QString minimal = Example("OTA_ProfileReadRS-minimal.xml");
    const QString ota = QStringLiteral("xmlns=\"http://www.opentravel.org/OTA/2003/05\"");
    QString foreignProfiles = minimal;
    foreignProfiles.replace(QStringLiteral("<Profiles>"), QStringLiteral("<Profiles xmlns=\"urn:other:crm\">"));
    struct TCase {
        const char* Name;
        QString Answer;
        int Profiles; // -1: refused with 97
    };
    const TCase cases[] = {
        {"the OTA document", minimal, 1},
        {"a foreign namespace", QString(minimal).replace(ota, QStringLiteral("xmlns=\"urn:other:crm\"")), -1},
        {"no namespace", QString(minimal).replace(ota, QString()), -1},
        {"another root", QString(minimal).replace(QStringLiteral("OTA_ProfileReadRS"), QStringLiteral("Profiles")), -1},
        {"profiles of a foreign vocabulary in the OTA document", foreignProfiles, 0},
    };
    db.Exec("UPDATE CustomerOTA SET ReadRQCPRSend = 1 WHERE HotelCode = 'DK-ODE'");
    const auto profiles = TCardChannelProfiles::Get();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Sim.Script(QStringLiteral("OTA_CPRLookup"), TChannelSimulator::sfProfile, c.Answer);
        QList<TProfileInfo> found;
        QString text;
        int code = -1;
        const bool done = profiles->LookupCPR({}, QStringLiteral("0101701234"), found, code, text);
        if (c.Profiles < 0) {
            EXPECT_FALSE(done);
            EXPECT_EQ(code, 97);
            EXPECT_TRUE(text.contains(QLatin1String("is no OTA_ProfileReadRS"))) << text.toStdString();
            EXPECT_TRUE(found.isEmpty());
            continue;
        }
        EXPECT_TRUE(done) << text.toStdString();
        EXPECT_EQ(code, 0);
        EXPECT_EQ(found.size(), c.Profiles);
    }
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
