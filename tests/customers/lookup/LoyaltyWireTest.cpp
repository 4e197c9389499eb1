// The loyalty proxy's services through SOAP 1.2 against the loyalty simulator:
// every request equals its golden envelope (tests/golden/customers/loyalty:
// element order, namespaces, only the optional members that were set) and goes
// to its endpoint file with its action; every answer reads back; the readers'
// edge cases (time-out markers, nil and missing members, enumerations, the
// namespaces results are matched in), the earning preference's writer, refused
// addresses, faults, oversized answers and document types, the masked password
// and a freed answer tree.

#include "core/OrvantaException.h"
#include "customers/lookup/loyalty/LoyaltyMessages.h"
#include "customers/lookup/loyalty/LoyaltyNamespaces.h"
#include "customers/lookup/loyalty/LoyaltyPorts.h"
#include "support/MiniHttpServer.h"
#include "LoyaltySimulator.h"
#include "support/GoldenFile.h"
#include "support/RecordingLog.h"

#include <QXmlStreamWriter>
#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

using namespace loyalty;

// Builds SOAP answers by hand, or fetches them from a loyalty simulator, and checks how the
// loyalty ports write requests and read results. Three routes are used: port calls over HTTP to
// the simulator, whose recorded request is then examined; hand-made envelopes given straight to
// TSoap12Client::ReadAnswer, with no server; and messages written directly to XML. Messages are
// trees whose members are addressed by name, so a test walks them with Child, Item and Text. The
// ports must be registered before one is asked for, which the fixture does in SetUp.
QByteArray Answer(const QString& AOperation, const QByteArray& AResultElement, const QByteArray& AInner,
                  const QByteArray& AAttributes = "Version=\"1.0\"",
                  const QByteArray& ANamespace = "http://www.opentravel.org/OTA/2003/05/betars")
{
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body><"
           + AOperation.toUtf8() + "Response xmlns=\"http://loyalty.vendrix-proxy.net/\"><" + AResultElement + " "
           + AAttributes + " xmlns=\"" + ANamespace + "\">" + AInner + "</" + AResultElement + "></"
           + AOperation.toUtf8() + "Response></soap:Body></soap:Envelope>";
}

// Wraps AInner in the response and result elements that the operation's own definition names and
// reads it back without a server. Tests thus supply only the content of the result, which must be
// well-formed XML because it is inserted as it stands.
std::unique_ptr<TSoapMessage> Read(const TSoapPortDef& APort, const QString& AOperation, const QByteArray& AInner,
                                   const QByteArray& AAttributes = "Version=\"1.0\"")
{
    const TSoapOperation* operation = APort.Find(AOperation);
    EXPECT_NE(operation, nullptr) << AOperation.toStdString();
    return TSoap12Client::ReadAnswer(
        *operation, Answer(operation->RequestName(), operation->ResultElement.toUtf8(), AInner, AAttributes));
}

// ACustomer begins inside the Customer start tag, so the caller gives any attributes and the
// closing ">" itself. For example, Gender="F"> yields a customer with that attribute and no
// content, while a lone > yields one without attributes.
std::unique_ptr<TSoapMessage> Profile(const QByteArray& ACustomer)
{
    return Read(WS_MemberLookupSoapDef(), QStringLiteral("ProfileDetailsGet"),
                "<Success/><Profiles><ProfileInfo><Profile><Customer " + ACustomer
                    + "</Customer></Profile></ProfileInfo></Profiles>");
}

// Walks the single-child path of a ProfileDetailsGet answer and gives null as soon as a step is
// missing. The result points into AAnswer, so the answer must outlive it. A member lookup has
// another shape: there Profiles is a repeated member, reached with Item.
const TSoapMessage* CustomerOf(const TSoapMessage& AAnswer)
{
    const TSoapMessage* profiles = AAnswer.Child(QStringLiteral("Profiles"));
    const TSoapMessage* info = profiles ? profiles->Child(QStringLiteral("ProfileInfo")) : nullptr;
    const TSoapMessage* profile = info ? info->Child(QStringLiteral("Profile")) : nullptr;
    return profile ? profile->Child(QStringLiteral("Customer")) : nullptr;
}

std::unique_ptr<TSoapMessage> EarningRequest()
{
    // The type definition decides which members the message accepts and the order in which they
    // are written.
    return std::make_unique<TSoapMessage>(LoyaltyMessageType(QStringLiteral("BWI_UpdateEarningPrefRQ")));
}

QByteArray Written(const TSoapMessage& AMessage)
{
    // The writer appends to this array, which therefore holds the XML once Write has returned. No
    // document start is written, so the result is only the RQ element.
    QByteArray out;
    QXmlStreamWriter xml(&out);
    AMessage.Write(xml, kOtaRequestNamespace, QStringLiteral("RQ"));
    return out;
}

class LoyaltyWire : public ::testing::Test {
protected:
    void SetUp() override { RegisterLoyaltyPorts(); }
    TGoldenCase Golden{QStringLiteral("customers"), QStringLiteral("loyalty")};
    // Must stay below Golden, whose folder it is constructed with.
    TLoyaltySimulator Simulator{Golden.Folder()};
    // Ports are given a full endpoint, so the base address and the service file are joined here in
    // the same way for each test.
    QString At(const QString& AFile) const { return LoyaltyEndpoint(Simulator.BaseAddress(), AFile); }
};

} // namespace

// Runs the operations of the table one after another against one simulator. For each it checks the
// answer, the action, the content type and the body against a golden file, so a change of argument
// values here needs the golden envelopes changed with it.
TEST_F(LoyaltyWire, EveryRequestIsItsGoldenEnvelopeAndEveryAnswerReadsBack)
{
    Simulator.AddMember({{QStringLiteral("MemberShipID"), QStringLiteral("100200300")},
                         {QStringLiteral("GivenName"), QStringLiteral("Anna")},
                         {QStringLiteral("SurName"), QStringLiteral("Hansen")},
                         {QStringLiteral("EmailAddress"), QStringLiteral("anna@example.org")},
                         {QStringLiteral("LoyalLevel"), QStringLiteral("GOLD")},
                         {QStringLiteral("CityName"), QStringLiteral("Aarhus")},
                         {QStringLiteral("BirthDate"), QStringLiteral("04/30/1980")}});
    Simulator.AddAccount(
        {QStringLiteral("C-77"), QStringLiteral("Nordic Foods"), QStringLiteral("NFD"), QStringLiteral("12.5")});
    // The token is "TOKEN-" followed by the member's number. It is fixed in advance because
    // several requests send it; the MemberSSOGet case confirms that the simulator really issues
    // it.
    const QString token = QStringLiteral("TOKEN-100200300");
    auto rq = EarningRequest();
    // Set returns the message it was called on, and MakeChild returns the new child, so the chain
    // ends at EarningPref and pref refers to a node inside rq.
    auto& pref = rq->Set(QStringLiteral("Version"), QStringLiteral("1.0"))
                     .MakeChild(QStringLiteral("PrefCollections"))
                     .MakeChild(QStringLiteral("EarningPref"));
    pref.Set(QStringLiteral("AwardPreference"), QStringLiteral("M"));
    // Here Set applies to the added vendor and not to the preference, because AddItem returns the
    // new item.
    pref.AddItem(QStringLiteral("AirlineVendor"))
        .Set(QStringLiteral("Code"), QStringLiteral("SK"))
        .Set(QStringLiteral("FreqFlyerNumber"), QStringLiteral("EB123456"));
    TProfileSetParams enrol;
    enrol.PropertyID = QStringLiteral("DK001");
    enrol.GivenName = QStringLiteral("Bo");
    // The ampersand, the "ø" and the angle brackets in the password make the golden comparison
    // cover XML escaping and UTF-8 as well.
    enrol.SurName = QStringLiteral("Berg & Søn");
    enrol.EmailType = QStringLiteral("1");
    enrol.EmailAddress = QStringLiteral("bo@example.org");
    enrol.Password = QStringLiteral("s3cret<pw>");
    enrol.CountryName_Code = QStringLiteral("DK");
    enrol.CityName = QStringLiteral("Odense");
    enrol.HotelCode = QStringLiteral("DK001");
    enrol.SequenceNmbr = 5;
    TCommunicationPrefParams prefs;
    prefs.PropertyID = QStringLiteral("DK001");
    prefs.SeqNo = 6;
    prefs.SessionToken = token;
    prefs.Language = QStringLiteral("da");
    // Three flags are "N" and the twelve below are "Y", so a flag of one group written in the
    // place of one from the other group changes the envelope.
    for (QString* flag : {&prefs.Do_NOT_BWR_EMAIL, &prefs.Do_NOT_BWR_MAIL, &prefs.StatementOnly})
        *flag = QStringLiteral("N");
    for (QString* flag :
         {&prefs.Do_NOT_MKT_EMAIL, &prefs.Do_NOT_MKT_MAIL, &prefs.Do_NOT_CALL, &prefs.Do_NOT_STMT_MAIL,
          &prefs.Do_NOT_STMT_EMAIL, &prefs.Do_NOT_BWI_EMAIL, &prefs.Do_NOT_BWI_MAIL, &prefs.Do_NOT_BWR_TXT,
          &prefs.Do_NOT_MKT_TXT, &prefs.Do_NOT_BWI_TXT, &prefs.Do_NOT_STMT_TXT, &prefs.NoMembershipCard})
        *flag = QStringLiteral("Y");

    const struct {
        const char* Operation;
        const char* Action;
        // The lambdas capture by reference, so token, rq, enrol and prefs have to live until the
        // loop below has finished.
        std::function<TSoapAnswerPtr()> Call;
        // Returns void, as the ASSERT macros require. A failed ASSERT ends only this check, and
        // the loop still goes on to compare the request.
        std::function<void(const TSoapMessage&)> Check;
    } cases[] = {
        {"MemberLookupFromID", "MemberLookupFromID",
         [&] {
             return GetWS_MemberLookupSoap(false, At(files::kMemberLookup))
                 ->MemberLookupFromID("DK001", "100200300", 6, 1);
         },
         [](const TSoapMessage& A) {
             // The answer repeats the request's sequence number, which is the last argument of the
             // call; the 6 before it is the time-out.
             EXPECT_EQ(A.Text(QStringLiteral("SequenceNmbr")), QStringLiteral("1"));
             ASSERT_EQ(A.Count(QStringLiteral("Profiles")), 1);
             const TSoapMessage* customer = A.Item(QStringLiteral("Profiles"), 0)
                                                ->Child(QStringLiteral("Profile"))
                                                ->Child(QStringLiteral("Customer"));
             EXPECT_EQ(customer->Child(QStringLiteral("PersonName"))->Text(QStringLiteral("GivenName")), "Anna");
             EXPECT_EQ(customer->Child(QStringLiteral("CustLoyalty"))->Text(QStringLiteral("LoyalLevel")), "GOLD");
             // The member was added without a company, and a missing text member reads as empty
             // text.
             EXPECT_EQ(customer->Child(QStringLiteral("Address"))->Text(QStringLiteral("CompanyName")), QString());
             EXPECT_EQ(customer->Child(QStringLiteral("Address"))->Text(QStringLiteral("CityName")), "Aarhus");
             EXPECT_NE(A.Child(QStringLiteral("Success")), nullptr);
         }},
        {"MemberLookupFromEmail", "MemberLookupFromEmail",
         [&] {
             // The member was added with the address in lower case, so finding one profile shows
             // that the simulator ignores case here.
             return GetWS_MemberLookupSoap(false, At(files::kMemberLookup))
                 ->MemberLookupFromEmail("DK001", "ANNA@example.org", 6, 2);
         },
         [](const TSoapMessage& A) { EXPECT_EQ(A.Count(QStringLiteral("Profiles")), 1); }},
        {"MemberLookupFromName", "MemberLookupFromName",
         [&] {
             // The blank arguments are passed as empty strings; the golden envelope fixes how they
             // appear in the request.
             return GetWS_MemberLookupSoap(false, At(files::kMemberLookup))
                 ->MemberLookupFromName("DK001", "Anna", "Hansen", "Aarhus", "", "8000", "DK", "", true, 6, 3);
         },
         [](const TSoapMessage& A) { EXPECT_EQ(A.Count(QStringLiteral("Profiles")), 1); }},
        {"MemberSSOGet", "MemberSSOGet",
         [&] { return GetWS_MemberLookupSoap(false, At(files::kMemberLookup))->MemberSSOGet("DK001", "100200300", 4); },
         [&](const TSoapMessage& A) {
             EXPECT_EQ(A.Text(QStringLiteral("SessionToken")), token);
             EXPECT_EQ(A.Text(QStringLiteral("SequenceNmbr")), QStringLiteral("4"));
         }},
        {"ProfileDetailsGet", "ProfileDetailsGet",
         [&] {
             return GetWS_MemberLookupSoap(false, At(files::kMemberLookup))
                 ->ProfileDetailsGet("DK001", "100200300", token, 5);
         },
         [](const TSoapMessage& A) {
             // Profiles is a single child in this answer, so CustomerOf fits; the lookups above
             // need Item instead.
             const TSoapMessage* customer = CustomerOf(A);
             ASSERT_NE(customer, nullptr);
             EXPECT_EQ(customer->Text(QStringLiteral("BirthDate")), "04/30/1980");
             EXPECT_EQ(customer->Text(QStringLiteral("Gender")), "F");
             // Int and Long convert the element's text to a number; Text would give the same
             // member as written.
             EXPECT_EQ(customer->Child(QStringLiteral("CustLoyalty"))->Int(QStringLiteral("PointsBalance")), 1250);
             EXPECT_EQ(customer->Text(QStringLiteral("TestAccountFlag")), "Y");
             EXPECT_EQ(customer->Long(QStringLiteral("ClubNextTierPointsReqd")), 5000);
             EXPECT_EQ(customer->Child(QStringLiteral("Email"))->Int(QStringLiteral("EmailID")), 77);
             ASSERT_EQ(A.Count(QStringLiteral("Warnings")), 1);
             EXPECT_EQ(A.Item(QStringLiteral("Warnings"), 0)->Text(QStringLiteral("ShortText")), "Address unconfirmed");
             EXPECT_EQ(A.Item(QStringLiteral("Warnings"), 0)->Text(QStringLiteral("Text")), "Address unconfirmed");
         }},
        {"ProfileSet", "ProfileSet",
         [&] { return GetProfileSetSoap(false, At(files::kProfileSet))->ProfileSet(enrol); },
         [](const TSoapMessage& A) {
             const TSoapMessage* loyalty = A.Child(QStringLiteral("Customer"))->Child(QStringLiteral("CustLoyalty"));
             EXPECT_EQ(loyalty->Text(QStringLiteral("MemberShipID")), "600000001");
             EXPECT_EQ(loyalty->Text(QStringLiteral("LoyalLevel")), "BLUE");
         }},
        {"ProfileCommunicationPrefSet", "ProfileCommunicationPrefSet",
         [&] {
             return GetBwrProfileCommunicationPrefSoap(false, At(files::kCommunicationPref))
                 ->ProfileCommunicationPrefSet(prefs);
         },
         [](const TSoapMessage& A) { EXPECT_NE(A.Child(QStringLiteral("Success")), nullptr); }},
        {"ProfileEarningPrefSet", "ProfileEarningPrefSet",
         [&] {
             // The port gets a plain pointer, and rq keeps the message.
             return GetBWI_ProfileEarningPrefSetSoap(false, At(files::kEarningPref))
                 ->ProfileEarningPrefSet("DK001", token, rq.get(), 7);
         },
         [](const TSoapMessage& A) { EXPECT_NE(A.Child(QStringLiteral("Success")), nullptr); }},
        {"BWIViewSpecialOffers", "BWIViewSpecialOffers",
         [&] {
             return GetBwrProfileSpecialOfferListGetSoap(false, At(files::kSpecialOfferList))
                 ->BWIViewSpecialOffers("DK001", 8, token, "N", "N", "Y", "N");
         },
         [](const TSoapMessage& A) {
             ASSERT_EQ(A.Count(QStringLiteral("Promos")), 2);
             const TSoapMessage* first = A.Item(QStringLiteral("Promos"), 0);
             EXPECT_EQ(first->Child(QStringLiteral("PromoID"))->Long(QStringLiteral("ID")), 4711);
             EXPECT_EQ(first->Text(QStringLiteral("RegistrationRequired")), "N");
             // An offer without an identifier, and its registration flag missing.
             EXPECT_EQ(A.Item(QStringLiteral("Promos"), 1)->Child(QStringLiteral("PromoID")), nullptr);
             // A missing flag reads as "Y" and not as empty text. Code that must tell it from a
             // "Y" that was sent has to ask Specified.
             EXPECT_EQ(A.Item(QStringLiteral("Promos"), 1)->Text(QStringLiteral("RegistrationRequired")), "Y");
         }},
        {"BwrProfileSpecialOfferRegistration", "BwrProfileSpecialOfferRegistration",
         [&] {
             return GetBwrProfileSpecialOfferRegistrationSetSoap(false, At(files::kSpecialOfferRegistration))
                 ->BwrProfileSpecialOfferRegistrationSet("DK001", 9, token, "4711", "Y");
         },
         [](const TSoapMessage& A) { EXPECT_NE(A.Child(QStringLiteral("Success")), nullptr); }},
        {"CorpLookup", "CorpLookup",
         [&] {
             return GetWSCorporateLookupSoap(false, At(files::kCorporateLookup))
                 ->CorpLookup("DK001", 10, "C-77", "", "", "30");
         },
         [](const TSoapMessage& A) {
             // Profiles and ProfileInfo are single here while Profile repeats, one item for each
             // account, so the account is reached with Item.
             const TSoapMessage* info = A.Child(QStringLiteral("Profiles"))->Child(QStringLiteral("ProfileInfo"));
             ASSERT_EQ(info->Count(QStringLiteral("Profile")), 1);
             // The discount is compared as text, in the form it had when the account was added,
             // which avoids any rounding.
             EXPECT_EQ(info->Item(QStringLiteral("Profile"), 0)->Text(QStringLiteral("Discount")), "12.5");
         }},
        {"BWR_CheckConversionGet", "BWR_CheckConversionGet",
         [&] {
             return GetCheckConversionGetSoap(false, At(files::kCheckConversion))
                 ->BWR_CheckConversionGet("DK001", "Y", 11);
         },
         [](const TSoapMessage& A) {
             const TSoapMessage* property = A.Child(QStringLiteral("Property_"));
             ASSERT_NE(property, nullptr);
             EXPECT_EQ(property->Text(QStringLiteral("PropertyID")), "DK001");
             ASSERT_EQ(property->Count(QStringLiteral("RateHeaders")), 2);
             // "NA" is a value of its own beside the "Y" that the status flag has below, so these
             // members cannot be treated as plain yes or no.
             EXPECT_EQ(property->Item(QStringLiteral("RateHeaders"), 0)->Text(QStringLiteral("SendRateToCRS")), "NA");
             EXPECT_EQ(property->Item(QStringLiteral("RateHeaders"), 1)->Text(QStringLiteral("SendRateToCRS")), "NA");
             EXPECT_EQ(property->Item(QStringLiteral("RateHeaders"), 1)->Text(QStringLiteral("SendStatusToCRS")), "Y");
             // Counting a repeated member that has no items gives 0, so no check for its presence
             // is needed first.
             EXPECT_EQ(property->Count(QStringLiteral("RatePlanRoomTypeCombos")), 0);
         }},
    };
    for (const auto& c : cases) {
        // Adds the operation's name to any failure inside the loop, which otherwise could not be
        // told from the other rows.
        SCOPED_TRACE(c.Operation);
        const auto answer = c.Call();
        ASSERT_NE(answer, nullptr);
        c.Check(*answer);
        // Must be read after the call and before the next one, since only the latest request is
        // returned.
        const auto request = Simulator.LastRequest();
        // The full action is the proxy namespace followed directly by the operation's name, with
        // nothing added between them.
        EXPECT_EQ(request.Action, kProxyNamespace + QString::fromLatin1(c.Action));
        // SOAP 1.2 carries the action as a parameter of the content type, where SOAP 1.1 used a
        // header of its own.
        EXPECT_TRUE(request.ContentType.startsWith("application/soap+xml; charset=utf-8; action=\""));
        // The golden file is named after the operation, for example CorpLookup.request.xml.
        EXPECT_TRUE(Golden.Matches(request.Body, QString::fromLatin1(c.Operation) + QStringLiteral(".request.xml")));
    }
    EXPECT_TRUE(Simulator.Complaints().isEmpty()) << Simulator.Complaints().join(u'\n').toStdString();
}

TEST_F(LoyaltyWire, TheServicesAreReachedOverHttpsWithTheServersCertificateChecked)
{
    // The second argument makes this simulator serve HTTPS. It is separate from the fixture's one,
    // so the counts below concern only this server.
    TLoyaltySimulator secure(Golden.Folder(), true);
    secure.AddMember(
        {{QStringLiteral("MemberShipID"), QStringLiteral("7")}, {QStringLiteral("SurName"), QStringLiteral("Holm")}});
    const QString address = LoyaltyEndpoint(secure.BaseAddress(), files::kMemberLookup);
    ASSERT_TRUE(address.startsWith(QLatin1String("https://127.0.0.1:")));
    auto client = std::make_shared<TSoap12Client>(address);
    // The certificate authorities belong to this one client, so trusting the simulator's
    // certificate does not extend to clients made elsewhere.
    client->SetCertificateAuthorities(secure.CAFile());
    // The address is left empty because the client passed in already has one.
    const auto found = GetWS_MemberLookupSoap(false, {}, client)->MemberLookupFromID("DK001", "7", 6, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Count(QStringLiteral("Profiles")), 1);
    EXPECT_EQ(secure.LastRequest().Params.value(QStringLiteral("MemberShipID")), QStringLiteral("7"));
    // Without its certificate among the trusted ones the server is not believed
    // and is sent nothing.
    EXPECT_THROW(GetWS_MemberLookupSoap(false, address)->MemberLookupFromID("DK001", "7", 6, 2), EOrvantaException);
    // Still the one request of the trusted client: the second call failed before its message was
    // sent.
    EXPECT_EQ(secure.Requests().size(), 1);
    EXPECT_TRUE(secure.Complaints().isEmpty());
}

TEST_F(LoyaltyWire, AnEnrolledMemberIsFoundAndATimedOutLookupIsRepeatedWithTheLongerTimeOut)
{
    TProfileSetParams enrol;
    enrol.PropertyID = QStringLiteral("DK001");
    enrol.GivenName = QStringLiteral("Carl");
    enrol.SurName = QStringLiteral("Nielsen");
    enrol.EmailAddress = QStringLiteral("carl@example.org");
    const auto created = GetProfileSetSoap(false, At(files::kProfileSet))->ProfileSet(enrol);
    // The number is taken from the answer and not assumed, so the lookup that follows proves that
    // the enrolment was kept by the simulator.
    const QString number = created->Child(QStringLiteral("Customer"))
                               ->Child(QStringLiteral("CustLoyalty"))
                               ->Text(QStringLiteral("MemberShipID"));
    ASSERT_FALSE(number.isEmpty());
    const auto members = GetWS_MemberLookupSoap(false, At(files::kMemberLookup));
    const auto found = members->MemberLookupFromID("DK001", number, 6, 2);
    ASSERT_EQ(found->Count(QStringLiteral("Profiles")), 1);
    // Names are matched exactly: the answer's member is "Surname", while the request parameter is
    // spelled "SurName".
    EXPECT_EQ(found->Item(QStringLiteral("Profiles"), 0)
                  ->Child(QStringLiteral("Profile"))
                  ->Child(QStringLiteral("Customer"))
                  ->Child(QStringLiteral("PersonName"))
                  ->Text(QStringLiteral("Surname")),
              "Nielsen");
    // An unknown member is an ordinary answer with an error entry and without Success. Nothing is
    // thrown, so a caller has to look at the answer's content.
    const auto missing = members->MemberLookupFromID("DK001", "999", 6, 3);
    EXPECT_EQ(missing->Child(QStringLiteral("Success")), nullptr);
    ASSERT_EQ(missing->Count(QStringLiteral("Errors")), 1);
    EXPECT_EQ(missing->Item(QStringLiteral("Errors"), 0)->Text(QStringLiteral("Code")), "404");

    Simulator.AddMember({{QStringLiteral("MemberShipID"), QStringLiteral("SLOW1")},
                         {QStringLiteral("SurName"), QStringLiteral("Slow")}});
    // With a time-out of 6 the simulator answers this member as timed out. The sign of it is the
    // text after the number, 17 becoming "17;TIMEOUT", together with the missing Success.
    const auto timedOut = members->MemberLookupFromID("DK001", "SLOW1", 6, 17);
    EXPECT_EQ(timedOut->Text(QStringLiteral("SequenceNmbr")), QStringLiteral("17;TIMEOUT"));
    EXPECT_EQ(timedOut->Child(QStringLiteral("Success")), nullptr);
    // The test repeats the call itself, with the same sequence number and a time-out of 30, and
    // now the plain "17" and the profile come back.
    const auto repeated = members->MemberLookupFromID("DK001", "SLOW1", 30, 17);
    EXPECT_EQ(repeated->Text(QStringLiteral("SequenceNmbr")), QStringLiteral("17"));
    EXPECT_EQ(repeated->Count(QStringLiteral("Profiles")), 1);

    // The offers want the session token of the member.
    const auto offers = GetBwrProfileSpecialOfferListGetSoap(false, At(files::kSpecialOfferList))
                            ->BWIViewSpecialOffers("DK001", 4, "TOKEN-nobody", "N", "N", "Y", "N");
    // A wrong token is answered without Success and without offers, and again nothing is thrown.
    EXPECT_EQ(offers->Child(QStringLiteral("Success")), nullptr);
    EXPECT_EQ(offers->Count(QStringLiteral("Promos")), 0);
}

// Gives hand-made results to the reader, with no request sent. Together the cases fix the
// difference between a member that is missing, nil or empty and one that has a value, which the
// callers' logic rests on.
TEST_F(LoyaltyWire, AnswersReadAsTheTablesSay)
{
    const auto& members = WS_MemberLookupSoapDef();
    // The time-out marker survives in a decimal attribute.
    EXPECT_EQ(Read(members, QStringLiteral("MemberLookupFromID"), "", "SequenceNmbr=\"17;TIMEOUT\" Version=\"1.0\"")
                  ->Text(QStringLiteral("SequenceNmbr")),
              QStringLiteral("17;TIMEOUT"));
    // Success with absent or empty profiles: no profiles.
    for (const QByteArray& inner : {QByteArray("<Success/>"), QByteArray("<Profiles/><Success/>"),
                                    QByteArray("<Profiles xsi:nil=\"true\"/><Success/>")}) {
        // Success and the number of profiles are independent: an answer can succeed and still hold
        // nobody, so both have to be examined.
        const auto answer = Read(members, QStringLiteral("MemberLookupFromID"), inner);
        EXPECT_NE(answer->Child(QStringLiteral("Success")), nullptr) << inner.constData();
        EXPECT_EQ(answer->Count(QStringLiteral("Profiles")), 0) << inner.constData();
    }
    // Nil and missing members of a profile.
    {
        // The leading ">" closes the Customer start tag that Profile leaves open.
        const auto answer = Profile(
            ">"
            "<ClubNextTierNightsReqd xsi:nil=\"true\"/><ClubNextTierPointsReqd>12</ClubNextTierPointsReqd>"
            "<Email><EmailType>9</EmailType><EmailID>3</EmailID></Email>");
        const TSoapMessage* customer = CustomerOf(*answer);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->Long(QStringLiteral("ClubNextTierNightsReqd")), 0);
        // A nil number reads as 0, the same as a real zero; only Specified tells the two apart.
        EXPECT_FALSE(customer->Specified(QStringLiteral("ClubNextTierNightsReqd")));
        EXPECT_EQ(customer->Long(QStringLiteral("ClubNextTierPointsReqd")), 12);
        EXPECT_EQ(customer->Text(QStringLiteral("VIP_Indicator")), QString());
        const TSoapMessage* email = customer->Child(QStringLiteral("Email"));
        // BadEmail was not sent at all, yet reads as "Y", the same rule as for the registration
        // flag of an offer.
        EXPECT_EQ(email->Text(QStringLiteral("BadEmail")), "Y");
        EXPECT_EQ(email->Text(QStringLiteral("EmailType")), "9");
        // The value sent and its place in the list are different things: "9" stands at index 2.
        // Code that works with positions has to convert through the list.
        EXPECT_EQ(kEmailTypeType.indexOf(email->Text(QStringLiteral("EmailType"))), 2);
    }
    // Gender: the empty value and the two letters; absent reads as the first.
    const struct {
        QByteArray Attribute;
        const char* Gender;
        // Tells an absent attribute from one that was sent. Both the second and the last row read
        // as "F", but only the second was specified; an empty attribute counts as specified.
        bool Specified;
    } genders[] = {
        {"Gender=\"\"", "", true}, {"Gender=\"F\"", "F", true}, {"Gender=\"M\"", "M", true}, {"", "F", false}};
    for (const auto& g : genders) {
        const auto answer = Profile(g.Attribute + ">");
        const TSoapMessage* customer = CustomerOf(*answer);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->Text(QStringLiteral("Gender")), QString::fromLatin1(g.Gender)) << g.Attribute.constData();
        EXPECT_EQ(customer->Specified(QStringLiteral("Gender")), g.Specified) << g.Attribute.constData();
    }
    // The session token's result element is the proxy's; in the response
    // namespace it is not the result.
    const TSoapOperation& sso = *members.Find(QStringLiteral("MemberSSOGet"));
    // The same inner XML is used for both reads below, so the namespace of the result element
    // decides the outcome.
    const QByteArray ssoInner = "<SessionToken>T1</SessionToken>";
    EXPECT_EQ(TSoap12Client::ReadAnswer(sso, Answer(QStringLiteral("MemberSSOGet"), "MemberSSOGetResult", ssoInner, "",
                                                    "http://loyalty.vendrix-proxy.net/"))
                  ->Text(QStringLiteral("SessionToken")),
              "T1");
    // Answer's default namespace applies here. A result element in the wrong namespace gives a
    // null answer and no exception, so a caller must be ready for null.
    EXPECT_EQ(TSoap12Client::ReadAnswer(sso, Answer(QStringLiteral("MemberSSOGet"), "MemberSSOGetResult", ssoInner)),
              nullptr);
    // And a member lookup's result in the proxy namespace is none.
    EXPECT_EQ(TSoap12Client::ReadAnswer(*members.Find(QStringLiteral("MemberLookupFromID")),
                                        Answer(QStringLiteral("MemberLookupFromID"), "MemberLookupFromIDResult",
                                               "<Success/>", "Version=\"1\"", "http://loyalty.vendrix-proxy.net/")),
              nullptr);
    // An enrolment answer with a customer but no loyalty data.
    const auto enrolled = Read(ProfileSetSoapDef(), QStringLiteral("ProfileSet"), "<Customer/><Success/>");
    ASSERT_NE(enrolled->Child(QStringLiteral("Customer")), nullptr);
    // Customer has no content, so its loyalty child is null. Code that reads a new member's number
    // has to check for this before going on.
    EXPECT_EQ(enrolled->Child(QStringLiteral("Customer"))->Child(QStringLiteral("CustLoyalty")), nullptr);
    // Several accounts in one profile; an absent or empty wrapper gives none.
    const auto accounts = Read(WSCorporateLookupSoapDef(), QStringLiteral("CorpLookup"),
                               "<Profiles><ProfileInfo><Profile><CorpRateLookup><CorpNumber>1</CorpNumber>"
                               "</CorpRateLookup><CorpRateLookup><CorpNumber>2</CorpNumber></CorpRateLookup>"
                               "<CorpRateLookup><CorpName>Three</CorpName></CorpRateLookup></Profile></ProfileInfo>"
                               "</Profiles><Success/>");
    const TSoapMessage* info = accounts->Child(QStringLiteral("Profiles"))->Child(QStringLiteral("ProfileInfo"));
    ASSERT_EQ(info->Count(QStringLiteral("Profile")), 3);
    EXPECT_EQ(info->Item(QStringLiteral("Profile"), 1)->Text(QStringLiteral("CorpNumber")), "2");
    EXPECT_EQ(info->Item(QStringLiteral("Profile"), 2)->Text(QStringLiteral("CorpName")), "Three");
    for (const QByteArray& inner : {QByteArray("<Profiles><ProfileInfo/></Profiles><Success/>"),
                                    QByteArray("<Profiles><ProfileInfo><Profile/></ProfileInfo></Profiles><Success/>")})
        EXPECT_EQ(Read(WSCorporateLookupSoapDef(), QStringLiteral("CorpLookup"), inner)
                      ->Child(QStringLiteral("Profiles"))
                      ->Child(QStringLiteral("ProfileInfo"))
                      ->Count(QStringLiteral("Profile")),
                  0);
    // Special offers: success without offers.
    EXPECT_EQ(Read(BwrProfileSpecialOfferListGetSoapDef(), QStringLiteral("BWIViewSpecialOffers"), "<Success/>")
                  ->Count(QStringLiteral("Promos")),
              0);
    // Errors read their code, short text and text.
    const auto failed = Read(members, QStringLiteral("ProfileDetailsGet"),
                             "<Errors><Error xmlns=\"http://www.opentravel.org/OTA/2003/05/betars/ProfileDetailsGet\" "
                             "Code=\"7\" ShortText=\"Bad token\" Type=\"3\">Token expired</Error></Errors>");
    ASSERT_EQ(failed->Count(QStringLiteral("Errors")), 1);
    // The attribute Type is reached as "Type_": the name used in the program can differ from the
    // name in the XML.
    EXPECT_EQ(failed->Item(QStringLiteral("Errors"), 0)->Text(QStringLiteral("Type_")), "3");
    // The element's own content is read under the name "Text", beside its attributes.
    EXPECT_EQ(failed->Item(QStringLiteral("Errors"), 0)->Text(QStringLiteral("Text")), "Token expired");
}

TEST_F(LoyaltyWire, TheEarningPreferenceWritesOnlyWhatWasSet)
{
    auto rq = EarningRequest();
    auto& pref = rq->MakeChild(QStringLiteral("PrefCollections")).MakeChild(QStringLiteral("EarningPref"));
    // The reference leads into rq, so members set through it later appear when rq is written
    // again.
    auto& vendor = pref.AddItem(QStringLiteral("AirlineVendor"));
    vendor.Set(QStringLiteral("Code"), QStringLiteral("SK"));
    const QByteArray unset = Written(*rq);
    // One vendor straight inside the preference, no wrapper, no point partner; the
    // unset award preference as its first value; unset flags not written.
    EXPECT_TRUE(unset.contains("<n1:EarningPref><n1:AwardPreference>P</n1:AwardPreference><n1:AirlineVendor>"
                               "<n1:Code>SK</n1:Code></n1:AirlineVendor></n1:EarningPref>"))
        << unset.constData();
    EXPECT_FALSE(unset.contains("PointPartner"));
    EXPECT_FALSE(unset.contains("DefaultInd"));
    EXPECT_FALSE(unset.contains("SequenceNmbr"));
    // Version was not set here and is still written, as "0", whereas the unset SequenceNmbr is
    // left out.
    EXPECT_TRUE(unset.contains("Version=\"0\""));
    // Setting an empty value is not the same as leaving the member unset: it is written, as an
    // empty element.
    vendor.Set(QStringLiteral("DefaultInd"), QString());
    vendor.Set(QStringLiteral("RemoveFlag"), QStringLiteral("N"));
    const QByteArray set = Written(*rq);
    EXPECT_TRUE(set.contains("<n1:DefaultInd></n1:DefaultInd><n1:RemoveFlag>N</n1:RemoveFlag>")) << set.constData();
    // An enumeration takes its own values only.
    EXPECT_THROW(vendor.Set(QStringLiteral("DefaultInd"), QStringLiteral("X")), EOrvantaException);
    // An unknown member name is refused too, which turns a misspelt name into an exception and not
    // into a silently missing element.
    EXPECT_THROW(vendor.Set(QStringLiteral("NoSuchMember"), QStringLiteral("X")), EOrvantaException);
}

TEST_F(LoyaltyWire, TheTimeOutOfTheCorporateLookupTravelsAsText)
{
    // Looks up by name with no account added, so the answer still has its Profiles and ProfileInfo
    // but no accounts.
    const auto answer = GetWSCorporateLookupSoap(false, At(files::kCorporateLookup))
                            ->CorpLookup("DK001", 1, "", "Nordic", "", "30 s");
    ASSERT_NE(answer, nullptr);
    // "30 s" is no number and must arrive unchanged. The parameter is spelled timeOutValue here,
    // but timeoutValue in the member lookup.
    EXPECT_EQ(Simulator.LastRequest().Params.value(QStringLiteral("timeOutValue")), QStringLiteral("30 s"));
    EXPECT_EQ(answer->Child(QStringLiteral("Profiles"))
                  ->Child(QStringLiteral("ProfileInfo"))
                  ->Count(QStringLiteral("Profile")),
              0);
}

TEST_F(LoyaltyWire, ThePasswordTravelsInTheBodyOnlyAndIsMaskedInTheLog)
{
    TProfileSetParams enrol;
    enrol.GivenName = QStringLiteral("Dea");
    enrol.Password = QStringLiteral("Hemmelig42");
    const auto port = GetProfileSetSoap(false, At(files::kProfileSet));
    TRecordingLog log;
    // The global log points to a local object, so it is set only around the call and reset before
    // that object goes out of scope.
    SetGlobalLog(&log);
    port->ProfileSet(enrol);
    SetGlobalLog(nullptr);
    QString logged;
    // The log may hold entries of other kinds; only those that are string lists carry lines of
    // text to search.
    for (const auto& entry : log.Posted)
        if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
            logged += lines->StringList.join(u'\n');
    // This check comes with the next one: finding the masked element proves that the request was
    // logged at all, without which the missing password would prove nothing.
    EXPECT_TRUE(logged.contains(QStringLiteral("<Password>*****</Password>"))) << logged.toStdString();
    EXPECT_FALSE(logged.contains(QStringLiteral("Hemmelig42")));
    const auto request = Simulator.LastRequest();
    // Masking concerns the logged copy only; the server must still receive the real password.
    EXPECT_EQ(request.Params.value(QStringLiteral("Password")), QStringLiteral("Hemmelig42"));
    EXPECT_FALSE(request.Path.contains("Hemmelig42"));
    EXPECT_FALSE(request.ContentType.contains("Hemmelig42"));
    // Masked takes the names of the elements to hide. The given name is checked below to show that
    // other elements stay as they are.
    const QByteArray masked = TSoap12Client::Masked(request.Body, {QStringLiteral("Password")});
    EXPECT_FALSE(masked.contains("Hemmelig42")) << masked.constData();
    EXPECT_TRUE(masked.contains("<Password>*****</Password>")) << masked.constData();
    EXPECT_TRUE(masked.contains("<GivenName>Dea</GivenName>"));
}

TEST_F(LoyaltyWire, OnlyHttpAddressesAreCalledAndBadAnswersAreRefused)
{
    // These are refused when the port is asked for, before any operation is called. An empty
    // address and a bare file name count as refused too.
    for (const char* address :
         {"file:///etc/passwd", "ftp://127.0.0.1/x.asmx", "BWRLocalWebServices.asmx", "", "\\BWRLocalWebServices.asmx"})
        EXPECT_THROW(GetWS_MemberLookupSoap(false, QString::fromLatin1(address)), EOrvantaException) << address;
    // The address is a good one here, so the refusal comes from the first argument being true.
    EXPECT_THROW(GetWS_MemberLookupSoap(true, At(files::kMemberLookup)), EOrvantaException);
    // Has to stand before the next call, which does send a request to this simulator.
    EXPECT_TRUE(Simulator.Requests().isEmpty());

    // A request to the wrong endpoint file is a fault of the proxy.
    EXPECT_THROW(GetProfileSetSoap(false, At(files::kMemberLookup))->ProfileSet({}), EOrvantaException);

    const TSoapOperation& lookup = *WS_MemberLookupSoapDef().Find(QStringLiteral("MemberLookupFromID"));
    // The document type declares an entity but the body does not use it, so it is the declaration
    // itself that must be refused.
    const QByteArray doctype = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\">]>"
                               "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body/>"
                               "</soap:Envelope>";
    // Differs from a valid empty envelope only by its namespace, that of SOAP 1.1, which must not
    // be accepted as SOAP 1.2.
    const QByteArray soap11 = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body/>"
                              "</soap:Envelope>";
    // Text directly inside Customer, where elements are expected, is tolerated; the answer is read
    // without an exception.
    const QByteArray deep = Answer(QStringLiteral("MemberLookupFromID"), "MemberLookupFromIDResult",
                                   QByteArray("<Profiles><ProfileInfo><Profile><Customer>") + QByteArray(40, 'x')
                                       + "</Customer></Profile></ProfileInfo></Profiles>");
    // Malformed or foreign documents throw, in contrast to a well-formed answer without the
    // expected result element, which gives null.
    for (const QByteArray& bad : {doctype, soap11, QByteArray("not xml"), QByteArray("<a><b></a>")})
        EXPECT_THROW(TSoap12Client::ReadAnswer(lookup, bad), EOrvantaException) << bad.constData();
    EXPECT_NO_THROW(TSoap12Client::ReadAnswer(lookup, deep));

    // The body is 1024 bytes over the limit and consists of blanks.
    TMiniHttpServer big(200, QByteArray(TSoap12Client::MaxAnswerBytes + 1024, ' '));
    try {
        GetWS_MemberLookupSoap(false, big.Address())->MemberLookupFromID("DK001", "1", 6, 1);
        ADD_FAILURE() << "an oversized answer was read";
    } catch (const EOrvantaException& e) {
        // Blanks would also fail as XML, so the message is checked to make sure that the size was
        // the reason.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("too large"))) << e.what();
    }
    // The fault comes with status 500, and its reason must still reach the exception's text. The
    // body therefore has to be read even when the status says failure.
    TMiniHttpServer fault(500, "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                               "<soap:Fault><soap:Reason><soap:Text>Server was unable to process request</soap:Text>"
                               "</soap:Reason></soap:Fault></soap:Body></soap:Envelope>");
    try {
        GetWS_MemberLookupSoap(false, fault.Address())->MemberLookupFromID("DK001", "1", 6, 1);
        ADD_FAILURE() << "a fault was read as an answer";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("unable to process"))) << e.what();
    }
}

// Builds an answer with nested and repeated members and compares the number of live messages
// before, during and after its life. A leaked node would leave the last count too high, and one
// destroyed twice would leave it too low.
TEST_F(LoyaltyWire, AFreedAnswerFreesItsWholeTreeOnce)
{
    // Taken as a starting point because the counter is not tied to this answer; only differences
    // from it mean anything here.
    const qint64 before = TSoapMessage::LiveCount();
    {
        QByteArray inner = "<Profiles>";
        for (int i = 0; i < 3; ++i)
            inner += "<ProfileInfo><Profile StatusCode=\"1\"><Customer><PersonName><Surname>S</Surname></PersonName>"
                     "<CustLoyalty><MemberShipID>1</MemberShipID></CustLoyalty><Address><CompanyName>C</CompanyName>"
                     "<CountryName Code=\"DK\"/><StateProv State=\"x\"/></Address><Telephone/><Email/></Customer>"
                     "</Profile></ProfileInfo>";
        inner += "</Profiles><Errors>";
        // Error and Warning need this namespace on each element, as their lists are otherwise in
        // that of the result.
        const QByteArray ns = " xmlns=\"http://www.opentravel.org/OTA/2003/05/betars/MemberLookup\"";
        for (int i = 0; i < 2; ++i)
            inner += "<Error" + ns + " Code=\"1\">e</Error>";
        inner += "</Errors><Success/><Warnings>";
        for (int i = 0; i < 2; ++i)
            inner += "<Warning" + ns + ">w</Warning>";
        inner += "</Warnings>";
        const auto answer = Read(WS_MemberLookupSoapDef(), QStringLiteral("MemberLookupFromID"), inner);
        EXPECT_EQ(answer->Count(QStringLiteral("Profiles")), 3);
        EXPECT_EQ(answer->Count(QStringLiteral("Errors")), 2);
        EXPECT_EQ(answer->Count(QStringLiteral("Warnings")), 2);
        // The answer, 3 x (info, profile, customer, name, loyalty, address,
        // country, state, telephone, e-mail), 2 errors, success, 2 warnings.
        EXPECT_EQ(TSoapMessage::LiveCount() - before, 1 + 3 * 10 + 2 + 1 + 2);
    }
    // The answer was destroyed at the end of the block above, so the count must be back at its
    // starting value.
    EXPECT_EQ(TSoapMessage::LiveCount(), before);
}

// Checks the type tables themselves, with no message built. A new type is covered as soon as
// LoyaltyMessageTypeNames lists it.
TEST_F(LoyaltyWire, EveryTableNamesItsMembersOnce)
{
    for (const QString& name : LoyaltyMessageTypeNames()) {
        const TSoapTypeDef& type = LoyaltyMessageType(name);
        QStringList seen;
        for (const TSoapField& field : type.Fields) {
            // Program names are compared and not XML names, because Set, Child and Text find a
            // member by its program name; two equal ones could not be told apart.
            EXPECT_FALSE(seen.contains(field.ProgramName()))
                << name.toStdString() << " " << field.XmlName.toStdString();
            seen << field.ProgramName();
            // A member that is itself a message needs a link to its type, since the reader could
            // not descend into it otherwise.
            if (field.Type == TSoapValueType::Message) {
                EXPECT_NE(field.MessageType, nullptr) << name.toStdString() << " " << field.XmlName.toStdString();
            }
            // Occurs is a set of flags, so the bit is tested and the whole value is not compared.
            // A wrapped member needs the name of the items inside its wrapper, as Errors has its
            // Error elements.
            if (field.Occurs & soWrapped) {
                EXPECT_FALSE(field.ItemName.isEmpty()) << name.toStdString();
            }
        }
    }
}

} // namespace vendrix
