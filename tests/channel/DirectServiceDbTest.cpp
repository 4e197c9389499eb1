// The direct-service client against vendrix-channelsim over https on both
// engines: every operation's request equals its golden envelope and carries its
// own SOAP action and the endpoint of the account's address; the send switches
// and the sync rule; ping, open and close; the service's error text kept; each
// fault of the script ending in a clear error and never a hang; an answer
// without the operation's result a failure of every operation; a repeated echo
// token answered as success and not applied again; and the submit
// log, two rows a call, without a secret in them, the answers of the profile
// and civil-registry look-ups by their element names only; the service reached
// over https only, plain http only to a loopback host.

#include "ChannelFixture.h"
#include "ChannelSimulator.h"
#include "channel/link/DKStatSubmitLogFX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "core/net/SoapClient.h"
#include "support/GoldenFile.h"

#include <QSqlQuery>
#include <functional>

namespace vendrix {

namespace {

// Given to the simulator at its start and used again to build the SOAP action each request must
// carry.
const QString kNamespace = QStringLiteral("http://vendrix-chain.net/channel");
// Fixed moments and not the current time, as the request bodies are compared whole with stored
// files.
const QDateTime kFrom(QDate(2024, 5, 1), QTime(12, 0));
const QDateTime kTo(QDate(2024, 5, 3), QTime(0, 0));
// The client passes this JSON on as one text argument, and the journal must give it back
// unchanged.
const QString kDeltas = QStringLiteral("[{\"From\":\"2024-05-01\",\"To\":\"2024-05-03\"}]");

// Each test has a simulator of its own, an account that points to it and all send switches on.
// Journal counts therefore start at zero in every test, and a test that needs other switches or
// another address saves the account again through SetAccount before it makes its client.
class DirectService : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        // Short time-outs: the silent service must be given up soon.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceConnectTimeOut, 2000, 0));
        // This limit, in milliseconds, is what ends a call to the silent service, so it also
        // decides how long the tests of faults take.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceReceiveTimeout, 1500, 0));
        SetAccount([](TCustomerOTAKeys& AKeys) { SwitchAll(AKeys, true); });
    }

    // Sets the sync permission along with the send switches, so a caller that wants the two to
    // differ must set AllowSyncMessage after this call. A switch missing from the list would keep
    // the value the Odense keys give it, and the cases with everything off would no longer mean
    // that.
    static void SwitchAll(TCustomerOTAKeys& AKeys, bool AOn)
    {
        for (bool* s : {&AKeys.HotelResNotifSend, &AKeys.HotelBookingRuleSend, &AKeys.HotelInvAdjustSend,
                        &AKeys.HotelInvCountNotifSend, &AKeys.HotelRateAmountNotifSend, &AKeys.HotelAvailNotifSend,
                        &AKeys.HotelGetMsgSend, &AKeys.AllowSyncMessage, &AKeys.ProfileModifyNotifSend,
                        &AKeys.ProfileCreateNotifSend, &AKeys.ProfileReadNotifSend, &AKeys.PullReservationSend,
                        &AKeys.SummerHousePortalSend, &AKeys.PurchaseItemSend, &AKeys.StatsNotifSend})
            *s = AOn;
    }

    // Starts from fresh Odense keys in each call, so changes do not add up from one call to the
    // next. The simulator's address is put in before AChange runs, which lets a test replace or
    // clear it.
    void SetAccount(const std::function<void(TCustomerOTAKeys&)>& AChange)
    {
        TCustomerOTAKeys k = Odense();
        k.OrvantaDirectServiceURL = Sim.BaseAddress();
        AChange(k);
        TXStateGuard work(QStringLiteral("DirectService.Account"));
        TCustomerOTAFX::Save(work.State(), k);
        work.Commit();
    }

    // The simulator's certificate is made for the run and known to no system store. Without it as
    // an authority the client would refuse each https connection.
    std::unique_ptr<TOTAOrvantaDirectWS> Client()
    {
        auto client = std::make_unique<TOTAOrvantaDirectWS>(QStringLiteral("DK-ODE"), true);
        client->SetCertificateAuthorities(Sim.CaFile());
        return client;
    }

    // Built with the fixture, before SetUp runs, so its address is ready when the account is
    // saved. It gets no database and so composes no documents, and no opening balance, so it gives
    // its fixed loyalty answer, which the redemption case below relies on.
    TChannelSimulator Sim{kNamespace};
};

// Operation is the name on the wire. It also serves as the key for scripted answers, as the
// journal's name for the call and as the name of the golden file, so it must be spelt exactly as
// it is sent.
struct TOperationCase {
    const char* Operation;
    std::function<bool(TOTAOrvantaDirectWS&)> Call;
};

// Every operation the client sends, with fixed arguments; True when its result
// is the one an agreeing service gives.
QList<TOperationCase> Operations()
{
    // Results of different kinds are brought to one Boolean. Operations that return an error text,
    // as PullExecute and OTA_BlockHotel do, have succeeded when the text is empty. Some methods
    // have other names than their operation: OTA_Ping sends OTA_UserPing, ResendXMLOutBound sends
    // OrvantaOutBoundXML. An argument changed here needs its golden file changed too.
    return {
        {"OTA_HotelAvailNotif", [](auto& c) { return c.OTA_HotelAvailNotif(kDeltas, 3, 0, true, "E-1"); }},
        {"OTA_HotelBookingRuleNotif", [](auto& c) { return c.OTA_HotelBookingRuleNotif(kDeltas, true, 0, "E-2"); }},
        {"OTA_HotelRateAmountNotif", [](auto& c) { return c.OTA_HotelRateAmountNotif(kDeltas, false, 4, "E-3"); }},
        {"OTA_HotelRatePlanNotif", [](auto& c) { return c.OTA_HotelRatePlanNotif(kDeltas, false, 0, "E-4"); }},
        {"OTA_HotelInvCountNotif",
         [](auto& c) { return c.OTA_HotelInvCountNotif(kDeltas, 3, 0, false, true, 2, "E-5"); }},
        {"OTA_HotelInvAdjust",
         [](auto& c) { return c.OTA_HotelInvAdjust(kDeltas, true, "Sold out", "SUMMER", true, 1, "E-6"); }},
        {"OTA_HotelResNotif", [](auto& c) { return c.OTA_HotelResNotif(4711, 2, 1, kTo, kFrom, 3, "E-7"); }},
        {"OTA_HotelGetMsg", [](auto& c) { return c.OTA_HotelGetMsg("CRS-1", "L1", "EVO", 2, kFrom, kTo); }},
        {"OTA_SummerHousePortal", [](auto& c) { return c.OTA_SummerHousePortal("E-8", 1, kDeltas); }},
        {"OTA_ProfileModify", [](auto& c) { return c.OTA_ProfileModify(900, "old@example.test", "E-9"); }},
        {"OTA_HotelStatsNotif", [](auto& c) { return c.OTA_HotelStatsNotif(kDeltas, "E-10"); }},
        {"OTA_ResRetrieve", [](auto& c) { return c.OTA_ResRetrieve("E-11", "R-77", "EVO", kFrom); }},
        {"OTA_PurchaseItem", [](auto& c) { return c.OTA_PurchaseItem("E-12", 1, 345, 678, 901); }},
        {"OTA_ProfileCreate",
         [](auto& c) {
             QString info, text;
             // Starts at -1 so that the 0 asked for below can only have come from the answer.
             int code = -1;
             return c.OTA_ProfileCreate(900, true, "E-13", false, true, info, code, text)
                    && info == QStringLiteral("<Profile/>") && code == 0;
         }},
        {"OTA_ProfileRead2",
         [](auto& c) {
             // Fields not set here stay at their defaults, and the golden request shows how those
             // are sent.
             TOTAOrvantaDirectWS::TProfileSearch search;
             search.CustomerNumber = 900;
             search.LastName = QStringLiteral("Hansen");
             search.MailAddress = QStringLiteral("hansen@example.test");
             search.CardNumber = QStringLiteral("4571123412341234");
             QString info, text;
             int code = -1;
             return c.OTA_ProfileRead2(search, "E-14", true, info, code, text) && info == QStringLiteral("<Profile/>");
         }},
        {"OTA_CPRLookup",
         [](auto& c) {
             QString info, text;
             int code = -1;
             return c.OTA_CPRLookup("0101701234", "E-15", info, code, text);
         }},
        {"OTA_LoyaltyCertificateRedemption",
         [](auto& c) {
             // The balance comes as 12.34567 and is kept in units of a ten-thousandth: 123457
             // units are 12.3457, so the fifth decimal is rounded and not cut off, which would
             // give 123456.
             TCurrency balance;
             int code = -1;
             QString text, external;
             const bool done = c.OTA_LoyaltyCertificateRedemption(false, 100, TCurrency::FromString("250.5").value(),
                                                                  "member@example.test", "4571999988887777", "X-1",
                                                                  "E-16", balance, code, text, external);
             // 12.34567 to the currency's four decimals.
             return done && balance == TCurrency::FromUnits(123457) && external == QStringLiteral("EXT-9");
         }},
        {"PullExecute",
         [](auto& c) {
             return c.PullExecute("DK-ODE", "EVO", false, "HotelProduct", "<OTA_HotelProductRQ/>").isEmpty();
         }},
        {"OrvantaOutBoundXML", [](auto& c) { return c.ResendXMLOutBound("<OTA_HotelResNotifRQ/>"); }},
        {"OTA_BlockHotel", [](auto& c) { return c.OTA_BlockHotel("U-1", "Maintenance").isEmpty(); }},
        {"OTA_UserPing", [](auto& c) { return c.OTA_Ping(); }},
        {"OTA_OpenInterfaceFor", [](auto& c) { return c.OTA_OpenInterface(); }},
        {"OTA_CloseInterfaceFor", [](auto& c) { return c.OTA_CloseInterface(); }},
    };
}

} // namespace

TEST_F(DirectService, EveryOperationSendsItsGoldenRequestWithItsOwnAction)
{
    const TGoldenCase golden(QStringLiteral("channel"), QStringLiteral("directservice"));
    // One client makes all calls in turn, so nothing of one operation may leak into the request of
    // the next.
    auto client = Client();
    for (const TOperationCase& c : Operations()) {
        SCOPED_TRACE(c.Operation);
        const QString operation = QString::fromLatin1(c.Operation);
        EXPECT_TRUE(c.Call(*client));
        // The call has returned by now, so the last line of the journal is its request.
        const TChannelSimulator::TRequest request = Sim.LastRequest();
        EXPECT_EQ(request.Operation, operation);
        // The account's address ends in a backslash, and the path shows it turned into a slash
        // before the service name was added.
        EXPECT_EQ(request.Path, QByteArray("/svc/OrvantaDirect"));
        // The quotes are part of the header's value and are compared with it.
        EXPECT_EQ(request.Action, '"' + (kNamespace + QStringLiteral("/IOrvantaDirect/") + operation).toUtf8() + '"');
        EXPECT_TRUE(golden.Matches(request.Body, operation + QStringLiteral(".xml")));
    }
    // One request per operation: none was sent twice and none came in addition.
    EXPECT_EQ(Sim.RequestCount(), Operations().size());
}

TEST_F(DirectService, AMessageIsAppliedOncePerEchoTokenAndARepeatIsASuccess)
{
    auto client = Client();
    // The repeated token must look like a success to the caller, who may be sending again because
    // an earlier answer was lost. Only the journal tells the two apart.
    for (const char* token : {"E-R", "E-R", "E-S"})
        EXPECT_TRUE(client->OTA_HotelAvailNotif(kDeltas, 0, 0, false, QString::fromLatin1(token)));
    const QList<TChannelSimulator::TRequest> journal = Sim.Journal();
    ASSERT_EQ(journal.size(), 3);
    // All three requests reached the service. The second was answered without being applied, and
    // the new token was applied again.
    const std::pair<const char*, bool> expected[] = {{"E-R", true}, {"E-R", false}, {"E-S", true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(journal.at(i).EchoToken, QString::fromLatin1(expected[i].first));
        EXPECT_EQ(journal.at(i).Applied, expected[i].second);
        EXPECT_EQ(journal.at(i).Arguments.value(QStringLiteral("ADeltas")).toString(), kDeltas);
        // The hotel code is no argument of the call; it is the one the client was made with.
        EXPECT_EQ(journal.at(i).Arguments.value(QStringLiteral("AHotelCode")).toString(), QStringLiteral("DK-ODE"));
    }
}

TEST_F(DirectService, TheSendSwitchesAndTheSyncRule)
{
    // Sent says whether a request must reach the simulator, Result what the caller gets. The two
    // are separate because a message held back by its switch still returns true: not sending is no
    // failure.
    struct TSwitchCase {
        const char* Name;
        bool AllowSync;
        std::function<bool(TOTAOrvantaDirectWS&)> Call;
        bool Sent;
        bool Result;
    };
    // All send switches are off in these cases. A message with a sync id above 0 goes out
    // nevertheless if the account allows sync messages; with id 0, or without that permission, it
    // stays back. Operations that take no sync id depend on their switch alone.
    const TSwitchCase cases[] = {
        {"availability, sync id 1", true, [](auto& c) { return c.OTA_HotelAvailNotif(kDeltas, 0, 1, false, "S"); },
         true, true},
        {"availability, sync id 0", true, [](auto& c) { return c.OTA_HotelAvailNotif(kDeltas, 0, 0, false, "S"); },
         false, true},
        {"availability, sync not allowed", false,
         [](auto& c) { return c.OTA_HotelAvailNotif(kDeltas, 0, 1, false, "S"); }, false, true},
        {"rate plan, sync id 2", true, [](auto& c) { return c.OTA_HotelRatePlanNotif(kDeltas, false, 2, "S"); }, true,
         true},
        {"inventory counts, sync id 5", true,
         [](auto& c) { return c.OTA_HotelInvCountNotif(kDeltas, 0, 5, false, false, 0, "S"); }, true, true},
        {"inventory adjust has no sync", true,
         [](auto& c) { return c.OTA_HotelInvAdjust(kDeltas, false, "", "", false, 0, "S"); }, false, true},
        {"reservation", true, [](auto& c) { return c.OTA_HotelResNotif(1, 1, 0, kFrom, kFrom, 0, "S"); }, false, true},
        {"statistics", true, [](auto& c) { return c.OTA_HotelStatsNotif(kDeltas, "S"); }, false, true},
        {"profile create", true,
         [](auto& c) {
             // Here the Boolean is turned round: any old value left in the outputs makes it true.
             // The expected false thus says that the call returned false and also emptied both
             // texts and set the code to 0, though nothing was sent.
             QString info = "stale", text = "stale";
             int code = 7;
             const bool result = c.OTA_ProfileCreate(1, false, "S", false, false, info, code, text);
             return result || !info.isEmpty() || !text.isEmpty() || code != 0;
         },
         false, false},
        {"profile read", true,
         [](auto& c) {
             // A read that is not sent has no profile to give, so it is false, unlike the messages
             // above, and the old text must be gone.
             QString info = "stale", text;
             int code = 0;
             return c.OTA_ProfileRead2({}, "S", false, info, code, text) || !info.isEmpty();
         },
         false, false},
        // Not switched: the look-ups always go out.
        {"civil registry look-up", false,
         [](auto& c) {
             QString info, text;
             int code = 0;
             return c.OTA_CPRLookup("0101701234", "S", info, code, text);
         },
         true, true},
    };
    for (const TSwitchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAccount([&](TCustomerOTAKeys& AKeys) {
            // SwitchAll also clears the sync permission, so the value of the case is set after it.
            SwitchAll(AKeys, false);
            AKeys.AllowSyncMessage = c.AllowSync;
        });
        // The journal grows over the cases, so each is judged by the difference. The client is
        // made only after the account has been saved.
        const int before = Sim.RequestCount();
        auto client = Client();
        EXPECT_EQ(c.Call(*client), c.Result);
        EXPECT_EQ(Sim.RequestCount() - before, c.Sent ? 1 : 0);
    }
}

TEST_F(DirectService, PingOpenAndCloseAgreeOnlyWithLowerCaseTrue)
{
    // The answer is compared as it stands: another case, a leading space or an empty text does not
    // count as agreement.
    const std::pair<const char*, bool> answers[] = {{"true", true}, {"True", false},  {"TRUE", false},
                                                    {"", false},    {"false", false}, {" true", false}};
    auto client = Client();
    for (const auto& [answer, agreed] : answers) {
        SCOPED_TRACE(answer);
        // Answers are scripted per operation, so each of the three calls below uses up its own one
        // and none is left for the next pass.
        for (const char* operation : {"OTA_UserPing", "OTA_OpenInterfaceFor", "OTA_CloseInterfaceFor"})
            Sim.Script(QString::fromLatin1(operation), TChannelSimulator::sfText, QString::fromLatin1(answer));
        EXPECT_EQ(client->OTA_Ping(), agreed);
        EXPECT_EQ(client->OTA_OpenInterface(), agreed);
        EXPECT_EQ(client->OTA_CloseInterface(), agreed);
    }
}

TEST_F(DirectService, AnErrorTextIsAFailureWhoseTextIsKept)
{
    auto client = Client();
    // For an operation that answers with text, an empty result means success and any other text is
    // the error. Here the caller gets false and finds the text in LastErrorText; OTA_BlockHotel
    // below returns the text itself.
    Sim.Script(QStringLiteral("OTA_HotelResNotif"), TChannelSimulator::sfText, QStringLiteral("Unknown room type DBL"));
    EXPECT_FALSE(client->OTA_HotelResNotif(4711, 1, 0, kFrom, kFrom, 0, QStringLiteral("E-1")));
    EXPECT_EQ(client->LastErrorText(), QStringLiteral("Unknown room type DBL"));
    Sim.Script(QStringLiteral("OTA_BlockHotel"), TChannelSimulator::sfText, QStringLiteral("Already blocked"));
    EXPECT_EQ(client->OTA_BlockHotel(QStringLiteral("U"), QStringLiteral("R")), QStringLiteral("Already blocked"));
}

TEST_F(DirectService, EachFaultEndsInAClearErrorAndNeverAHang)
{
    // Expected is only a part of the message. A SOAP fault must hand on the service's own text and
    // HTTP 500 its status; for silence and a dropped connection the wording comes from the
    // transport, so just the service name in front is checked.
    struct TFaultCase {
        TChannelSimulator::TFault Fault;
        const char* Text;
        const char* Expected;
    };
    const TFaultCase cases[] = {
        {TChannelSimulator::sfSoapFault, "Hotel DK-ODE is not routed", "SOAP fault: Hotel DK-ODE is not routed"},
        {TChannelSimulator::sfHttp500, "", "answered HTTP 500"},
        {TChannelSimulator::sfSilence, "", "OrvantaDirect: "},
        {TChannelSimulator::sfDropped, "", "OrvantaDirect: "},
    };
    auto client = Client();
    for (const TFaultCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        Sim.Script(QStringLiteral("OTA_HotelAvailNotif"), c.Fault, QString::fromLatin1(c.Text));
        // An exception is the only right end: a return value, true or false, would pass for an
        // answer of the service.
        try {
            client->OTA_HotelAvailNotif(kDeltas, 0, 0, false, QStringLiteral("F"));
            ADD_FAILURE() << "no error";
        } catch (const EOrvantaException& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromLatin1(c.Expected))) << e.what();
            // The operation is named too, so that the message alone tells which call failed.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("OTA_HotelAvailNotif"))) << e.what();
        }
    }
    // The service answers again after its faults.
    EXPECT_TRUE(client->OTA_HotelAvailNotif(kDeltas, 0, 0, false, QStringLiteral("F")));
}

TEST_F(DirectService, AnAnswerWithoutItsResultIsATransportFailureOfEveryOperationNeverASuccessOrFalse)
{
    auto client = Client();
    for (const TOperationCase& o : Operations()) {
        const QString operation = QString::fromLatin1(o.Operation);
        // Another operation's answer: a text operation's for a Boolean one and the
        // other way round, so neither an empty text nor a "true" can pass.
        const QString other = operation == QLatin1String("OTA_UserPing") ? QStringLiteral("OTA_HotelResNotif")
                                                                         : QStringLiteral("OTA_UserPing");
        const std::pair<TChannelSimulator::TFault, QString> faults[] = {{TChannelSimulator::sfEmptyBody, {}},
                                                                        {TChannelSimulator::sfOtherResponse, other},
                                                                        {TChannelSimulator::sfNoResult, {}}};
        // Each fault is scripted and used up by one call. A script left over would spoil the good
        // call after this loop.
        for (const auto& [fault, text] : faults) {
            SCOPED_TRACE(o.Operation + std::string(" after fault ") + std::to_string(int(fault)));
            Sim.Script(operation, fault, text);
            // The same exception is asked for whatever the operation returns. Without it a missing
            // result would read as empty text, a success for the text operations, or as false, a
            // refusal the service never gave.
            try {
                o.Call(*client);
                ADD_FAILURE() << "read as an answer";
            } catch (const EOrvantaException& e) {
                // arg fills both places of %1, so for OTA_BlockHotel the message starts
                // "TOTAOrvantaDirectWS.OTA_BlockHotel: answer without OTA_BlockHotelResult".
                EXPECT_TRUE(e.Message().startsWith(
                    QStringLiteral("TOTAOrvantaDirectWS.%1: answer without %1Result").arg(operation)))
                    << e.what();
            }
            // The simulator did not carry out the call, which is why it must not be reported as
            // done.
            EXPECT_FALSE(Sim.LastRequest().Applied);
        }
        // The service's own answer still reads.
        EXPECT_TRUE(o.Call(*client)) << o.Operation;
    }
}

TEST_F(DirectService, TheEndpointOfABaseAddress)
{
    // Only a backslash at the end is replaced by the slash. A slash already there is kept and gets
    // the joining one after it, and an empty base leaves just the service name with its slash.
    const std::pair<const char*, const char*> cases[] = {
        {"https://svc.test/direct\\", "https://svc.test/direct/OrvantaDirect"},
        {"https://svc.test/direct/", "https://svc.test/direct//OrvantaDirect"},
        {"https://svc.test/direct", "https://svc.test/direct/OrvantaDirect"},
        {"", "/OrvantaDirect"},
    };
    for (const auto& [base, endpoint] : cases)
        EXPECT_EQ(TOTAOrvantaDirectWS::Endpoint(QString::fromLatin1(base)), QString::fromLatin1(endpoint));
    // AChange runs after the simulator's address was set, so clearing it here leaves the account
    // without one.
    SetAccount([](TCustomerOTAKeys& AKeys) { AKeys.OrvantaDirectServiceURL.clear(); });
    TOTAOrvantaDirectWS client(QStringLiteral("DK-ODE"), false);
    // Without an address there is nothing to call, and that is an exception rather than a ping
    // answered false.
    EXPECT_THROW(client.OTA_Ping(), EOrvantaException);
}

TEST_F(DirectService, WithLoggingOnACallWritesTwoSubmitLogRowsWithoutSecrets)
{
    // Switched on in the test itself, before the client is made.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDirectServiceDoLog, true, 0));
    auto client = Client();
    TCurrency balance;
    int code = 0;
    QString text, external;
    // The mail address and the card number given here are two of the texts that must not turn up
    // in the rows below.
    ASSERT_TRUE(client->OTA_LoyaltyCertificateRedemption(
        false, 10, TCurrency::FromString("99.5").value(), QStringLiteral("member@example.test"),
        QStringLiteral("4571999988887777"), QStringLiteral("X"), QStringLiteral("E-L"), balance, code, text, external));
    QSqlQuery q(db.Db());
    // Sorted by Id to get the rows in the order they were written, which the check of the types
    // needs. COALESCE lets a null description count as an empty one.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT LogType, Year, Month, XML, ResultErrorCode,"
                                      " COALESCE(ResultErrorDescription, '') FROM DKStatSubmitLog ORDER BY Id")));
    QList<int> types;
    while (q.next()) {
        types << q.value(0).toInt();
        EXPECT_EQ(q.value(1).toInt(), -1);
        EXPECT_EQ(q.value(2).toInt(), -1);
        EXPECT_EQ(q.value(4).toInt(), 0);
        EXPECT_TRUE(q.value(5).toString().isEmpty());
        const QString xml = q.value(3).toString();
        // The operation's name must stay readable: a log row from which everything was removed
        // would pass the check for secrets as well.
        EXPECT_TRUE(xml.contains(QStringLiteral("OTA_LoyaltyCertificateRedemption")));
        for (const char* secret : {"member@example.test", "4571999988887777", "S3cret"})
            EXPECT_FALSE(xml.contains(QString::fromLatin1(secret))) << secret;
    }
    // Exactly two rows, the one of type 6 written before that of type 7.
    EXPECT_EQ(types, (QList<int>{6, 7}));

    QString info;
    ASSERT_TRUE(client->OTA_CPRLookup(QStringLiteral("0101701234"), QStringLiteral("E-C"), info, code, text));
    // The redemption left a row of type 6 too, so the newest is taken, which is that of the
    // look-up.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT XML FROM DKStatSubmitLog WHERE LogType = 6 ORDER BY Id DESC"))
                && q.next());
    EXPECT_FALSE(q.value(0).toString().contains(QStringLiteral("0101701234")));
    // The element stays and only its value is replaced, so a reader of the log still sees that a
    // number was sent.
    EXPECT_TRUE(q.value(0).toString().contains(QStringLiteral("<cprNumber>*****</cprNumber>")));
}

using ChannelTransportSecurity = DirectService;

// The service is reached over https, plain http only on a loopback host: an
// account at another http address fails each call before anything is sent or
// logged, with a clear text; loopback http and https answer.
TEST_F(ChannelTransportSecurity, PlainHttpReachesOnlyALoopbackHost)
{
    // With the log off, the unchanged row count expected for a refused call would prove nothing.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDirectServiceDoLog, true, 0));
    // A second simulator, over plain http, runs beside the fixture's https one, so that both ways
    // that are allowed have something to answer them.
    TChannelSimulator plain(kNamespace, {}, {}, false);
    // If this one came up over https or on another host, the loopback case below would no longer
    // test plain http.
    ASSERT_TRUE(plain.BaseAddress().startsWith(QLatin1String("http://127.0.0.1:")));
    // The second address has its scheme in capitals, a port and a backslash at the end: none of
    // these may get it past the rule.
    const struct {
        const char* What;
        QString Address;
        bool Reached;
    } cases[] = {
        {"http to another host", QStringLiteral("http://192.0.2.10/svc"), false},
        {"http to another host, upper case", QStringLiteral("HTTP://192.0.2.10:80/svc\\"), false},
        {"http to a loopback host", plain.BaseAddress(), true},
        {"https", Sim.BaseAddress(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SetAccount([&](TCustomerOTAKeys& AKeys) { AKeys.OrvantaDirectServiceURL = c.Address; });
        // Plain means refused here: http to a loopback host is not plain in this sense.
        EXPECT_EQ(TOTAOrvantaDirectWS::IsPlainAddress(c.Address), !c.Reached);
        const int rows = Scalar("SELECT COUNT(*) FROM DKStatSubmitLog");
        // Both simulators are counted together, so a request that went to the wrong one would be
        // noticed too.
        const int calls = plain.RequestCount() + Sim.RequestCount();
        auto client = Client();
        if (c.Reached) {
            EXPECT_TRUE(client->OTA_Ping());
            // One ping is one request and two log rows, on either way.
            EXPECT_EQ(plain.RequestCount() + Sim.RequestCount(), calls + 1);
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DKStatSubmitLog"), rows + 2);
            continue;
        }
        // Three calls of different kinds: one with a Boolean answer, a look-up that fills outputs
        // and a message with an echo token. The refusal must come before each of them, so none may
        // rely on a check made only in another.
        for (const auto& call : std::initializer_list<std::function<void()>>{
                 [&] { client->OTA_Ping(); },
                 [&] {
                     QString info, text;
                     int code = 0;
                     client->OTA_CPRLookup(QStringLiteral("0101701234"), QStringLiteral("E-1"), info, code, text);
                 },
                 [&] { client->OTA_HotelAvailNotif(kDeltas, 3, 0, true, QStringLiteral("E-2")); }}) {
            try {
                call();
                ADD_FAILURE() << "a plain address was called";
            } catch (const EOrvantaException& e) {
                // The message quotes the whole endpoint, with the service name added, and not the
                // address as the account has it.
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
                    QStringLiteral("the channel service is reached over https only: '%1'")
                        .arg(TOTAOrvantaDirectWS::Endpoint(c.Address))))
                    << e.what();
            }
        }
        // The rows are compared as well as the requests because a sent call writes to the log on
        // its own; a refusal must come before that first row.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM DKStatSubmitLog"), rows) << "nothing sent, nothing logged";
        EXPECT_EQ(plain.RequestCount() + Sim.RequestCount(), calls);
    }
}

using ChannelSubmitLogMasking = DirectService;

// With the service log on, a civil-registry look-up and a profile read answered
// with a guest's profile leave rows without the guest's mail addresses, phone
// numbers or civil-registration number, in the requests and in the answers (the
// answers of these look-ups by their element names, with the outcome); another
// answer has them masked where they stand, a card number to its first six and
// last four digits.
TEST_F(ChannelSubmitLogMasking, TheLoggedRowsHoldNoneOfTheGuestsMailPhonesOrCivilRegistrationNumber)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDirectServiceDoLog, true, 0));
    // Holds two mail addresses, two phone numbers, one of them without a country code, and a
    // civil-registration number written with a dash, besides name and address. One of each would
    // not show whether the masking stops after its first find.
    const QString profile = QStringLiteral(
        "<OTA_ProfileReadRS xmlns=\"http://www.opentravel.org/OTA/2003/05\" Version=\"1.0\" EchoToken=\"42\">"
        "<Success/><Profiles><ProfileInfo><UniqueID Type=\"1\" ID=\"12345\"/><Profile ProfileType=\"1\"><Customer>"
        "<PersonName><GivenName>Kari</GivenName><Surname>Nordmann</Surname></PersonName>"
        "<Telephone PhoneNumber=\"+4712345678\"/><Telephone PhoneTechType=\"5\" PhoneNumber=\"20304050\"/>"
        "<Email>kari@example.invalid</Email><Email>kari.work@example.invalid</Email>"
        "<Address><AddressLine>Storgata 1</AddressLine><CityName>Oslo</CityName></Address>"
        "<Document DocID=\"010170-1234\" DocType=\"1\"/></Customer></Profile></ProfileInfo></Profiles>"
        "</OTA_ProfileReadRS>");
    auto client = Client();
    QString info, text;
    int code = -1;
    Sim.Script(QStringLiteral("OTA_CPRLookup"), TChannelSimulator::sfProfile, profile);
    ASSERT_TRUE(client->OTA_CPRLookup(QStringLiteral("0101701234"), QStringLiteral("E-C"), info, code, text));
    // Masking concerns the log only; the answer handed to the caller stays as it came.
    EXPECT_EQ(info, profile) << "the caller gets the whole profile";
    Sim.Script(QStringLiteral("OTA_ProfileRead2"), TChannelSimulator::sfProfile, profile);
    // The search has a phone number of its own, written with spaces, so the request row is tested
    // with a form that the answer does not contain.
    TOTAOrvantaDirectWS::TProfileSearch search;
    search.MailAddress = QStringLiteral("kari@example.invalid");
    search.PhoneNumber = QStringLiteral("+47 98 76 54 32");
    search.LastName = QStringLiteral("Nordmann");
    ASSERT_TRUE(client->OTA_ProfileRead2(search, QStringLiteral("E-P"), true, info, code, text));
    // Here the personal data stand inside a sentence, with no elements around them to go by, so
    // they must be recognised by their form. The call's result is not looked at, as only its log
    // rows matter.
    Sim.Script(QStringLiteral("OTA_BlockHotel"), TChannelSimulator::sfText,
               QStringLiteral("Guest kari@example.invalid (+4712345678, 010170-1234) paid with 4571123412341233"));
    client->OTA_BlockHotel(QStringLiteral("U-1"), QStringLiteral("Maintenance"));

    QSqlQuery q(db.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT LogType, XML FROM DKStatSubmitLog ORDER BY Id")));
    QStringList answers;
    int rows = 0;
    while (q.next()) {
        ++rows;
        const QString xml = q.value(1).toString();
        // Each text is looked for in all rows, requests and answers alike. The first phone number
        // is listed with and without its plus sign, and the civil-registration number with and
        // without its dash, so that masking one form only is not enough.
        for (const char* personal :
             {"kari@example.invalid", "kari.work@example.invalid", "+4712345678", "4712345678", "20304050",
              "98 76 54 32", "0101701234", "010170-1234", "Nordmann", "Storgata", "4571123412341233"})
            EXPECT_FALSE(xml.contains(QString::fromLatin1(personal))) << personal << " in " << xml.toStdString();
        if (q.value(0).toInt() == DKsltDirectServiceAfter)
            answers << xml;
    }
    // Three calls with two rows each.
    EXPECT_EQ(rows, 6);
    // The order by Id puts the answers in the order of the calls: first the two look-ups, then
    // OTA_BlockHotel, which the checks by position below count on.
    ASSERT_EQ(answers.size(), 3);
    // A support reader still sees the shape of the answer and its outcome.
    for (const QString& answer : answers.mid(0, 2))
        for (const char* kept : {"Result>true</", "&lt;Email", "&lt;Telephone", "profileInfo", "errorCode>0</"})
            EXPECT_TRUE(answer.contains(QString::fromLatin1(kept))) << kept << " in " << answer.toStdString();
    // Of the sixteen digits the first six, 457112, and the last four, 1233, stay, and six stars
    // stand for the rest. The words before the number are kept, so the text is masked in place and
    // not dropped as a whole.
    EXPECT_TRUE(answers[2].contains(QStringLiteral("paid with 457112******1233"))) << answers[2].toStdString();
}

} // namespace vendrix
