// The SMS gateways against a local gateway (tests/support/sms_gateway_sim.py, TLS
// with a certificate made for the run) on a database of both engines: per gateway
// the request it got (path, decoded parameters, JSON body, authentication), the
// parsed answer and the SMS log rows; a password with "&" and '"' never reaches a
// log; a receiver that is not digits is refused before any request; a transport
// failure is a failed send, an answer that never came an unknown outcome, and their
// rows name neither address nor password; plain HTTP only where the hotel allows
// it. The frame: the provider by its name, the parts count, the number rules, a
// list where one message fails, and a list sent on a worker thread. Each gateway
// against the replies of a failing server (a status other than 2xx, a page where
// the gateway's answer should be), and the two time-outs: the connection's, then
// the answer's.

#include "support/SmsGatewaySim.h"
#include "core/TextCipher.h"
#include "messaging/RegisterMessaging.h"
#include "messaging/SMSGroupSend.h"
#include "messaging/SMSLogFX.h"
#include "messaging/SMSProviders.h"
#include "numbers/IdentityFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>

namespace vendrix {

namespace {

// Sends messages through the gateway providers to a simulator and compares three views of the same
// send: the request the simulator recorded, the TSMSServiceResult and the rows in SMSLog. The
// fixture stores account, password and address as settings; SendOne then chooses the provider,
// makes a TSMSServiceFactory for a single send and lets it go. That leaves three rows (connected,
// the send, disconnected), so once the factory is gone the send is the last row but one. The first
// word of a text picks the simulator's reply. SmsGatewaysTimeOut adds a second, slower simulator
// to tell a connection that never stood from an answer that never came.
const QString kPassword = QStringLiteral("p&ss\"w0rd");
// The space makes the name need encoding in a query. ExpectNoSecret looks for this same name as a
// literal, so change both together.
const QString kGatewayUser = QStringLiteral("front desk");

using TParams = QList<std::pair<QString, QString>>;
// Builds an expected query in the order given. The order counts, because the list is compared as a
// whole with the parameters of the request.
TParams Pairs(std::initializer_list<std::pair<const char*, QString>> APairs)
{
    TParams pairs;
    for (const auto& [name, value] : APairs)
        pairs.append({QString::fromLatin1(name), value});
    return pairs;
}

// Filled by position in Rows(), so the fields have to stay in the order of the columns selected
// there.
struct TLogRow {
    int State = 0;
    QString CountryCode, PhoneNumber, Text, MessageID, Message;
    // Read from NumberOfSMSSend, the count of parts a text was sent in.
    int Parts = 0;
};

class SmsGateways : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("SmsGateways.SetUp"));
        // This fixture makes just the tables it needs on top of the base fixture's, and commits
        // them before a service writes its log.
        TDatabaseSchema::CreateTables(work.State(), {"SMSLog", "IdentityFields"});
        work.Commit();
        RegisterMessaging();
        ASSERT_TRUE(FSim.Started()) << FSim.Error().toStdString();
        // The simulator's certificate is made for the run; without its authority the TLS handshake
        // would not be accepted.
        SMSHttp::SetCertificateAuthorities(FSim.CAFile());
        Set(hsInterface_ShortMessageServices_UserName, kGatewayUser);
        // Goes through StoreSMSPassword rather than Set(), because the setting has to hold the
        // enciphered form.
        ASSERT_TRUE(StoreSMSPassword(kPassword, 0));
        // The letter outside ASCII shows that the sender's name survives both the encoding of a
        // query and the JSON body.
        Set(hsInterface_ShortMessageServices_Identification, QStringLiteral("Hotel Ø"));
        Set(hsInterface_ShortMessageServices_RemoteHost, FSim.TlsBase());
    }
    // The authorities are process-wide, so they are reset before the base fixture ends and the
    // next test starts.
    void TearDown() override
    {
        SMSHttp::SetCertificateAuthorities(QString());
        TSettingsTest::TearDown();
    }

    // Void because of the ASSERT. The settings go to customer 0, the same number the factories in
    // these tests are made with.
    static void Set(TSetting ASetting, const QString& AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
    }

    // Reads the log anew at each call. Sorted by the primary key, the rows come in the order they
    // were written, which the tests rely on when they index them.
    static QList<TLogRow> Rows()
    {
        QList<TLogRow> rows;
        QSqlQuery q(TXState::GetDefaultState()->Database());
        q.exec(QStringLiteral("SELECT State, CountryCode, PhoneNumber, Text, MessageID, Message, NumberOfSMSSend"
                              " FROM SMSLog ORDER BY PK_SMSLog"));
        while (q.next())
            rows << TLogRow{q.value(0).toInt(),    q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString(), q.value(5).toString(), q.value(6).toInt()};
        return rows;
    }

    // Sends one message through the named provider; the rows it logged (connect,
    // the send, disconnect) and its result.
    bool SendOne(const char* AProvider, const QString& ACountry, const QString& APhone, const QString& AText,
                 TSMSServiceResult& AResult)
    {
        // The provider's name has to be stored first, since the factory picks its service class by
        // it when it is made.
        Set(hsInterface_ShortMessageServices_ProviderName, QString::fromLatin1(AProvider));
        TSMSServiceFactory factory(0);
        const bool sent = factory.Service().Send(ACountry, APhone, AText);
        // The result belongs to the service, which goes with the factory at the end of this
        // method, so it is copied out before. The disconnect row is written at that same point,
        // after the send's row.
        AResult = factory.Service().Result();
        return sent;
    }

    // Built anew for each test, ahead of SetUp, so no requests of another test are counted.
    TSmsGatewaySim FSim{QStringLiteral(VENDRIX_PROJECT_DIR "/tests/messaging/data/sms/gateway_replies.json")};
};

// The gateway answers as a failing server would: by its status, or with a page.
class SmsGatewaysHttpStatus : public SmsGateways {};

// A gateway slow to shake hands (1.2 s before its TLS answer) on SlowTlsBase().
class SmsGatewaysTimeOut : public SmsGateways {
protected:
    void SetUp() override
    {
        // The base fixture comes first: it makes the tables and trusts its own simulator. The
        // lines below then switch the authority over to the slow one.
        SmsGateways::SetUp();
        ASSERT_TRUE(FSlow.Started()) << FSlow.Error().toStdString();
        SMSHttp::SetCertificateAuthorities(FSlow.CAFile());
        Set(hsInterface_ShortMessageServices_ProviderName, QString::fromLatin1(TCopycatSMSServiceMX::kName));
    }

    // Sends AText to the gateway at ABase; the time it took.
    qint64 SendTo(const QString& ABase, const QString& AText, bool& ASent, TSMSServiceResult& AResult)
    {
        // Stored before the factory is made, so that the service starts with this address.
        Set(hsInterface_ShortMessageServices_RemoteHost, ABase);
        TSMSServiceFactory factory(0);
        QElapsedTimer clock;
        // Started after the factory is made and read before the result is copied, so the time is
        // that of Send() alone.
        clock.start();
        ASent = factory.Service().Send(QStringLiteral("+45"), QStringLiteral("12345678"), AText);
        const qint64 spent = clock.elapsed();
        AResult = factory.Service().Result();
        return spent;
    }

    // The second argument is the delay of the handshake in seconds. It applies to SlowTlsBase();
    // TlsBase() of the same simulator shakes hands at once.
    TSmsGatewaySim FSlow{QStringLiteral(VENDRIX_PROJECT_DIR "/tests/messaging/data/sms/gateway_replies.json"), 1.2};
};

// Looks for the password as it is and percent-encoded ("&" becomes %26), for the user's name and
// for the gateway's address. The part before the quotation mark is enough, so an escaped quotation
// mark cannot hide a match.
void ExpectNoSecret(const TLogRow& ARow)
{
    for (const QString& text : {ARow.Text, ARow.Message, ARow.MessageID}) {
        EXPECT_FALSE(text.contains(QStringLiteral("p&ss"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("p%26ss"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("front desk"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("127.0.0.1"))) << text.toStdString();
    }
}

} // namespace

TEST_F(SmsGateways, EachGatewayGetsItsRequestAndItsAnswerIsLogged)
{
    // These settings are used by different gateways: this one is SMSTeknik's "id", the callback id
    // ends up as Copycat's "returndata" and Link Mobility's "refId", and the last three go into
    // the JSON body.
    Set(hsInterface_ShortMessageServices_ID, QStringLiteral("ACC 9"));
    // The address has a query of its own. Its "&" has to be encoded, or "b=2" would turn up as a
    // separate parameter of the gateway's request.
    Set(hsInterface_ShortMessageServices_StatusURL, QStringLiteral("https://hotel.test/status?a=1&b=2"));
    Set(hsInterface_ShortMessageServices_CallbackId, QStringLiteral("cb 1"));
    Set(hsInterface_ShortMessageServices_PlatformId, QStringLiteral("PLAT"));
    Set(hsInterface_ShortMessageServices_PartnerId, QStringLiteral("PART"));
    Set(hsInterface_ShortMessageServices_GateId, QStringLiteral("GATE1"));

    struct TCase {
        const char* Provider;
        QString Text;
        QString Path;
        // Left empty where the query is not compared: for the failing texts, and for Link
        // Mobility, whose data is in the body.
        TParams Params; // the decoded query, in order
        bool Sent;
        QString Message, MessageID;
        int Parts;
    };
    // The "&" and the quotation marks have meaning in a query and in JSON, so the text arrives
    // unchanged only when it is encoded for each.
    const QString ok = QStringLiteral("ok, your room is ready & \"welcome\"");
    // The receiver is made of "+45" and "12 34 56 78": Copycat gets 4512345678, without plus sign
    // or spaces.
    const TParams copycat = Pairs({{"username", kGatewayUser},
                                   {"password", kPassword},
                                   {"to", "4512345678"},
                                   {"from", "Hotel Ø"},
                                   {"message", ok},
                                   {"resulttype", "urlencoded"},
                                   {"lang", "en"},
                                   {"status", "on"},
                                   {"statusurl", "https://hotel.test/status?a=1&b=2"},
                                   {"returndata", "cb 1"}});
    // CoolSMS takes the first seven parameters, "username" to "lang". The three about status
    // reports are left out even though the settings for them are stored.
    TParams cool = copycat.mid(0, 7);
    // SMSTeknik has its own parameter names and, unlike the two above, keeps the plus sign before
    // the country code.
    const TParams teknik = Pairs({{"id", "ACC 9"},
                                  {"user", kGatewayUser},
                                  {"pass", kPassword},
                                  {"nr", "+4512345678"},
                                  {"sender", "Hotel Ø"},
                                  {"msg", ok},
                                  {"multisms", "1"},
                                  {"multismscount", "6"}});
    // The text is far below 140 characters and would count as one part, yet Link Mobility's first
    // case expects 2. The parts logged there are therefore not those of the length rule.
    const QList<TCase> cases = {
        {TCopycatSMSServiceMX::kName, ok, "/linkdk/", copycat, true, "Message sent", "123", 1},
        {TCopycatSMSServiceMX::kName, "fail " + ok, "/linkdk/", {}, false, "Invalid receiver", "", 1},
        {TCoolSMSServiceMX::kName, ok, "/", cool, true, "Sent to gateway", "77", 1},
        {TCoolSMSServiceMX::kName, "fail " + ok, "/", {}, false, "No status given", "", 1},
        {TSMSTeknikServiceMX::kName, ok, "/send/", teknik, true, "Success", "4711", 1},
        {TSMSTeknikServiceMX::kName, "fail " + ok, "/send/", {}, false, "Wrong password", "0", 1},
        {TLinkMobilitySMSServiceMX::kName, ok, "/sms/send", {}, true, "1005/Queued", "LM-77", 2},
        {TLinkMobilitySMSServiceMX::kName, "parts " + ok, "/sms/send", {}, true, "1005/Queued", "LM-78", 1},
        {TLinkMobilitySMSServiceMX::kName,
         "fail " + ok,
         "/sms/send",
         {},
         false,
         "401: Unauthorized/Bad credentials",
         "",
         1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Provider) + " / " + c.Text.toStdString());
        // Database and simulator are shared by all the cases, so each one is judged by what it
        // adds to these two counts.
        const qsizetype before = FSim.Requests().size();
        const qsizetype rowsBefore = Rows().size();
        TSMSServiceResult result;
        EXPECT_EQ(SendOne(c.Provider, QStringLiteral("+45"), QStringLiteral("12 34 56 78"), c.Text, result), c.Sent);

        const QList<TGatewayRequest> requests = FSim.Requests();
        // Exactly one more request, for failing texts too: a refused message is not tried again by
        // itself. It also makes sure that last() is the request of this case.
        ASSERT_EQ(requests.size(), before + 1);
        const TGatewayRequest& request = requests.last();
        EXPECT_EQ(request.Port, QStringLiteral("tls"));
        EXPECT_EQ(request.Path, c.Path);
        if (!c.Params.isEmpty()) {
            EXPECT_EQ(request.Params, c.Params);
        }
        // Link Mobility is told by its path: a POST with the data as JSON and the account in the
        // authentication, where the others put all of it in the query of a GET.
        if (c.Path == QLatin1String("/sms/send")) {
            EXPECT_EQ(request.Method, QStringLiteral("POST"));
            // The simulator gives the decoded user and password, joined with a colon.
            EXPECT_EQ(request.Auth, kGatewayUser + QLatin1Char(':') + kPassword);
            // A body that is no valid JSON gives an empty object, so the checks below would then
            // fail one by one.
            const QJsonObject body = QJsonDocument::fromJson(request.Body.toUtf8()).object();
            EXPECT_EQ(body.value("source").toString(), QStringLiteral("Hotel Ø"));
            EXPECT_EQ(body.value("destination").toString(), QStringLiteral("+4512345678"));
            EXPECT_EQ(body.value("userData").toString(), c.Text);
            EXPECT_EQ(body.value("platformId").toString(), QStringLiteral("PLAT"));
            EXPECT_EQ(body.value("platformPartnerId").toString(), QStringLiteral("PART"));
            EXPECT_TRUE(body.value("useDeliveryReport").toBool());
            // An array even for a single gate.
            EXPECT_EQ(body.value("deliveryReportGates").toArray(), QJsonArray{QStringLiteral("GATE1")});
            EXPECT_EQ(body.value("refId").toString(), QStringLiteral("cb 1"));
            // The value is the string "true", not a JSON boolean.
            EXPECT_EQ(body.value("customParameters").toObject().value("replySmsCount").toString(),
                      QStringLiteral("true"));
        } else {
            EXPECT_EQ(request.Method, QStringLiteral("GET"));
            // Nothing of the guest's text or the password breaks out of its parameter.
            EXPECT_FALSE(request.Query.contains(QLatin1Char('"')));
        }
        // Compared by its start, as a provider may put more of the reply after it.
        EXPECT_TRUE(result.Message.startsWith(c.Message)) << result.Message.toStdString();
        EXPECT_EQ(result.MessageID, c.MessageID);

        const QList<TLogRow> rows = Rows();
        // Three rows per send: connected, the message, disconnected. The indexes below depend on
        // that order.
        ASSERT_EQ(rows.size(), rowsBefore + 3);
        EXPECT_EQ(rows[rowsBefore].State, int(slsConnected));
        EXPECT_EQ(rows[rowsBefore + 2].State, int(slsDisconnected));
        const TLogRow& send = rows[rowsBefore + 1];
        EXPECT_EQ(send.State, c.Sent ? int(slsSent) : int(slsSendFailed));
        // The guest's text is logged as it was given, for a refused message as well.
        EXPECT_EQ(send.Text, c.Text);
        EXPECT_TRUE(send.Message.startsWith(c.Message)) << send.Message.toStdString();
        EXPECT_EQ(send.MessageID, c.MessageID);
        // For a failed send this is 1, the count by the text's length.
        EXPECT_EQ(send.Parts, c.Parts);
        // The log keeps the number apart from the country code and without the spaces it was given
        // with.
        EXPECT_EQ(send.PhoneNumber, QStringLiteral("12345678"));
        ExpectNoSecret(send);
    }
}

TEST_F(SmsGateways, TheLineBreakOfATextReachesLinkMobilityAsOneLineFeedWithoutDeliveryReports)
{
    TSMSServiceResult result;
    ASSERT_TRUE(SendOne(TLinkMobilitySMSServiceMX::kName, QStringLiteral("+45"), QStringLiteral("12345678"),
                        QStringLiteral("ok line one\r\nline two"), result));
    const QJsonObject body = QJsonDocument::fromJson(FSim.Requests().last().Body.toUtf8()).object();
    // The pair of carriage return and line feed arrives as a single line feed.
    EXPECT_EQ(body.value("userData").toString(), QStringLiteral("ok line one\nline two"));
    // This test stores no status address, gate or callback id, so no report is asked for and the
    // fields that belong to one are left out rather than sent empty.
    EXPECT_FALSE(body.value("useDeliveryReport").toBool());
    EXPECT_FALSE(body.contains("deliveryReportGates"));
    EXPECT_FALSE(body.contains("refId"));
    // Without a status address Copycat asks for no status.
    ASSERT_TRUE(SendOne(TCopycatSMSServiceMX::kName, QStringLiteral("+45"), QStringLiteral("12345678"),
                        QStringLiteral("ok"), result));
    // Param() gives an empty string for a parameter that is not in the request.
    EXPECT_TRUE(FSim.Requests().last().Param("status").isEmpty());
}

TEST_F(SmsGateways, FailuresAreLoggedWithoutAddressOrPassword)
{
    struct TCase {
        const char* Name;
        const char* Provider;
        QString Host; // empty: the simulator
        QString Country;
        QString Text;
        // Whether the simulator gets to see the request. It parts the failures before sending from
        // the one where the gateway has the message.
        bool Requested;
        QString Message;
        // All the cases but the time-out keep this default. There the request went out, so the
        // outcome is unknown rather than failed.
        int State = slsSendFailed;
    };
    // In the first case the country code "+45 12 34&x" and the phone number 5678 make
    // "451234&x5678": the plus sign and spaces are dropped, other characters stay and have the
    // number refused. The refused connection uses a port where the test starts no server.
    const QList<TCase> cases = {
        {"a receiver that is not digits",
         TCopycatSMSServiceMX::kName,
         {},
         QStringLiteral("+45 12 34&x"),
         QStringLiteral("ok"),
         false,
         QStringLiteral("The receiver's number \"451234&x5678\"")},
        {"a receiver that is not digits (JSON)",
         TLinkMobilitySMSServiceMX::kName,
         {},
         QStringLiteral("+45\",\"a"),
         QStringLiteral("ok"),
         false,
         QStringLiteral("The receiver's number")},
        {"a refused connection", TSMSTeknikServiceMX::kName, QStringLiteral("https://127.0.0.1:9"),
         QStringLiteral("+45"), QStringLiteral("ok"), false, QStringLiteral("The SMS gateway could not be reached")},
        {"a time-out",
         TCopycatSMSServiceMX::kName,
         {},
         QStringLiteral("+45"),
         QStringLiteral("slow"),
         true,
         QStringLiteral("The SMS gateway gave no answer"),
         slsOutcomeUnknown},
        {"plain HTTP", TSMSTeknikServiceMX::kName, FSim.PlainBase(), QStringLiteral("+45"), QStringLiteral("ok"), false,
         QStringLiteral("The SMS gateway is refused: plain HTTP")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set anew for each case, because the one before may have stored another address.
        Set(hsInterface_ShortMessageServices_RemoteHost, c.Host.isEmpty() ? FSim.TlsBase() : c.Host);
        const qsizetype before = FSim.Requests().size();
        TSMSServiceResult result;
        EXPECT_FALSE(SendOne(c.Provider, c.Country, QStringLiteral("5678"), c.Text, result));
        EXPECT_EQ(FSim.Requests().size(), before + (c.Requested ? 1 : 0));
        // SendOne has let its factory go, so the last row is the disconnect and the send is the
        // one before it.
        const TLogRow send = Rows().at(Rows().size() - 2);
        EXPECT_EQ(send.State, c.State);
        EXPECT_TRUE(send.Message.startsWith(c.Message)) << send.Message.toStdString();
        // The text is logged even when no request was made, so the log shows which message did not
        // go.
        EXPECT_EQ(send.Text, c.Text);
        ExpectNoSecret(send);
    }
}

TEST_F(SmsGateways, PlainHttpGoesOnlyWhereTheHotelAllowsItWithoutSsl)
{
    Set(hsInterface_ShortMessageServices_RemoteHost, FSim.PlainBase());
    struct TCase {
        bool SSL, Allow, Sent;
    };
    // Three combinations are tried: not allowed is refused, allowed but with SSL on is refused
    // too, and only allowed with SSL off is sent. The SSL setting thus wins over the permission.
    for (const TCase c : {TCase{false, false, false}, TCase{true, true, false}, TCase{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "ssl " << c.SSL << " allow " << c.Allow);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInterface_ShortMessageServices_SSL, c.SSL, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInterface_ShortMessageServices_AllowPlainHTTP, c.Allow, 0));
        const qsizetype before = FSim.Requests().size();
        TSMSServiceResult result;
        EXPECT_EQ(SendOne(TCoolSMSServiceMX::kName, QStringLiteral("+45"), QStringLiteral("12345678"),
                          QStringLiteral("ok"), result),
                  c.Sent);
        // A refusal means that no request reached the simulator, not just that the result was
        // false.
        EXPECT_EQ(FSim.Requests().size(), before + (c.Sent ? 1 : 0));
        if (c.Sent) {
            // Tells which of the simulator's listeners took the request, so a silent change to TLS
            // would show.
            EXPECT_EQ(FSim.Requests().last().Port, QStringLiteral("plain"));
        }
    }
}

TEST_F(SmsGateways, ThePasswordIsStoredEncipheredAndUsedDeciphered)
{
    // Read straight from the settings, this is the stored form, not the password a gateway gets.
    const QString stored = THotelSetupTX::Setting(hsInterface_ShortMessageServices_Password, 0);
    EXPECT_NE(stored, kPassword);
    EXPECT_TRUE(IsEncryptedText(stored));
    TSMSServiceResult result;
    // The password is deciphered on reading, here by a result that belongs to no service.
    EXPECT_EQ(result.Password(), kPassword);
    // Both forms are masked, the plain one and the percent-encoded one, where "&" is %26 and the
    // quotation mark %22. The second is needed because a query carries the password in that form.
    EXPECT_EQ(result.Masked(QStringLiteral("pw=") + kPassword + QStringLiteral(" as=p%26ss%22w0rd")),
              QStringLiteral("pw=*** as=***"));
}

TEST_F(SmsGateways, TheProviderIsFoundByItsNameWhateverTheLetterCase)
{
    Set(hsInterface_ShortMessageServices_ProviderName, QStringLiteral("link mobility REST api"));
    // An ASSERT, because the result is empty when no provider has the name and is used as a
    // pointer right below.
    ASSERT_TRUE(FindServiceClass(0));
    EXPECT_EQ(FindServiceClass(0)->ProviderName, QString::fromLatin1(TLinkMobilitySMSServiceMX::kName));
    // The comparison includes the order, so registering a provider at another place changes this
    // list as well.
    const QStringList expected{TSmsLibraryProvider::kName,  TLinkMobilitySMSServiceMX::kName,
                               TCopycatSMSServiceMX::kName, TCoolSMSServiceMX::kName,
                               TSMSTeknikServiceMX::kName,  TDummySMSServiceMX::kName};
    QStringList registered;
    for (const TSMSServiceClass& one : GetSMSServiceClasses())
        registered << one.ProviderName;
    EXPECT_EQ(registered, expected);

    Set(hsInterface_ShortMessageServices_ProviderName, QStringLiteral("Nobody's gateway"));
    EXPECT_FALSE(FindServiceClass(0));
    try {
        // Without a provider the constructor throws, so a caller never holds a factory that has no
        // service.
        TSMSServiceFactory factory(0);
        FAIL() << "a factory without a provider";
    } catch (const ESMSServiceError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No SMS Service class found"));
    }
    // The exception came before anything was logged: there is not even a row for the connection.
    EXPECT_TRUE(Rows().isEmpty());
}

TEST_F(SmsGateways, TheFrameCountsPartsNormalisesNumbersAndLogsEveryStep)
{
    TSMSServiceResult result;
    // Up to 140 characters make one part. The longer cases fit parts of 138: 141 needs two, 276 is
    // exactly two, and 277 needs a third. An empty text counts as none.
    for (const auto& [length, parts] : QList<std::pair<int, int>>{{0, 0}, {140, 1}, {141, 2}, {276, 2}, {277, 3}}) {
        result.Text = QString(length, QLatin1Char('x'));
        EXPECT_EQ(result.NumberOfSMSSend(), parts) << length;
    }
    // A count that was set wins over the one worked out: the text still has 277 characters, which
    // would give 3.
    result.SetNumberOfSMSSend(5);
    EXPECT_EQ(result.NumberOfSMSSend(), 5);

    Set(hsInterface_ShortMessageServices_ProviderName, QString::fromLatin1(TDummySMSServiceMX::kName));
    {
        // Made and freed without a send: connected, disconnected.
        TSMSServiceFactory factory(0);
    }
    // Making and freeing a factory is enough to write both rows, without any message between them.
    ASSERT_EQ(Rows().size(), 2);
    EXPECT_EQ(Rows()[0].State, int(slsConnected));
    EXPECT_EQ(Rows()[1].State, int(slsDisconnected));
    EXPECT_TRUE(Rows()[0].PhoneNumber.isEmpty());

    struct TNumber {
        QString Country, Phone, SentCountry, SentPhone;
    };
    // This factory lives to the end of the test. Its disconnect row is not written yet, so below
    // the last row is that of the latest send.
    TSMSServiceFactory factory(0);
    // "070-123 45 67" loses its separators and its leading zero and becomes 701234567; "0012345"
    // stays as it is. A country code written "00 46" keeps its zeros and loses only the space.
    for (const TNumber& n : {TNumber{"+46", "070-123 45 67", "+46", "701234567"},
                             TNumber{"+45", "0012345", "+45", "0012345"}, TNumber{"00 46", "0701", "0046", "701"}}) {
        ASSERT_TRUE(factory.Service().Send(n.Country, n.Phone, QStringLiteral("hello")));
        EXPECT_EQ(factory.Service().Result().CountryCode, n.SentCountry);
        EXPECT_EQ(factory.Service().Result().PhoneNumber, n.SentPhone);
    }
    // Without a number the send fails but is still logged. The notice takes the place of the
    // message's text in the row, and the space at its end belongs to it.
    EXPECT_FALSE(factory.Service().Send(QStringLiteral("+45"), QString(), QStringLiteral("hello")));
    const TLogRow missing = Rows().last();
    EXPECT_EQ(missing.State, int(slsSendFailed));
    EXPECT_EQ(missing.Text, QStringLiteral("Phone number is missing "));

    TCustomSMSTagResolverResults list;
    list.Add(QStringLiteral("+45"), QStringLiteral("11111111"), QStringLiteral("one"), {});
    list.Add(QStringLiteral("+45"), QString(), QStringLiteral("two"), {});
    list.Add(QStringLiteral("+45"), QStringLiteral("33333333"), QStringLiteral("three"), {});
    const qsizetype before = Rows().size();
    // One message that fails does not stop the list: the third is still sent, and the result says
    // that some went wrong.
    EXPECT_EQ(factory.Service().Send(list), smssSomeBad);
    // The outcome is written back into the list, so the caller can tell which message failed.
    EXPECT_FALSE(list.Items(0).States.Contains(strisSendError));
    EXPECT_TRUE(list.Items(1).States.Contains(strisSendError));
    EXPECT_FALSE(list.Items(2).States.Contains(strisSendError));
    // Three rows for three messages, the one without number included. None is added for the
    // connection, as the factory was made before the count was taken.
    EXPECT_EQ(Rows().size(), before + 3);
    TCustomSMSTagResolverResults empty;
    // An empty list counts as all bad, not as all sent, so a caller with nothing to send gets a
    // failure.
    EXPECT_EQ(factory.Service().Send(empty), smssAllBad);
}

TEST_F(SmsGateways, AListSentOnAWorkerThreadReportsEachMessageAndLogsIt)
{
    Set(hsInterface_ShortMessageServices_ProviderName, QString::fromLatin1(TSMSTeknikServiceMX::kName));
    TCustomSMSTagResolverResults list;
    for (const char* text : {"ok one", "fail two", "ok three"})
        list.Add(QStringLiteral("+46"), QStringLiteral("0701234567"), QString::fromLatin1(text), {});
    // The job works on this list from another thread, so the list has to stay alive, and is best
    // left alone, until Finished has come.
    TSMSSendJob job(0, list);
    // The spies are connected before the start so that no signal is missed.
    QSignalSpy progress(&job, &TSMSSendJob::Progress);
    QSignalSpy finished(&job, &TSMSSendJob::Finished);
    job.Start();
    // Runs the event loop while it waits; signals from the worker thread are delivered there.
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(smssSomeBad));
    // The second argument is an error text and stays empty even though a message failed: that
    // shows in the state alone.
    EXPECT_TRUE(finished.at(0).at(1).toString().isEmpty()) << finished.at(0).at(1).toString().toStdString();
    ASSERT_EQ(progress.size(), 3);
    // The first argument is a running count, so the last signal carries the length of the list.
    EXPECT_EQ(progress.last().at(0).toInt(), 3);
    const QList<TLogRow> rows = Rows();
    // The whole list shares one connection: five rows for three messages, not three rows for each.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1].State, int(slsSent));
    EXPECT_EQ(rows[2].State, int(slsSendFailed));
    EXPECT_EQ(rows[3].State, int(slsSent));
    EXPECT_EQ(FSim.Requests().size(), 3);
    // "+46" and "0701234567" are joined without the leading zero, with the plus sign that
    // SMSTeknik gets.
    EXPECT_EQ(FSim.Requests().first().Param("nr"), QStringLiteral("+46701234567"));
}

} // namespace vendrix

namespace vendrix {

// A good HTTP status alone does not make a message sent. Link Mobility's "wrongpw" case comes with
// status 200 and still has to fail, because the answer is not one of the gateway's own.
TEST_F(SmsGatewaysHttpStatus, OnlyAGatewaysOwnAnswerToA2xxReplyIsASentMessage)
{
    struct TCase {
        const char* Provider;
        const char* Reply; // the simulator's case, the text's first word
        bool Sent;
        QString Message; // the start of the message
        QString MessageID;
    };
    // The expected start of the message for an error page: its lines are joined by single spaces.
    const QString page = QStringLiteral("<!DOCTYPE html> <html> <head><title>500 Internal Server Error</title></head>");
    const QString unauthorized = QStringLiteral("{\"status\": \"Unauthorized\", \"description\": \"Bad credentials\"}");
    // Copycat and CoolSMS need a "status=" in the reply. SMSTeknik reads the same reply by its own
    // rule and gives "Wrong password" with the number 0.
    const QString noStatus = QStringLiteral("0:Wrong password (no \"status=\" in the reply)");
    // Four providers, each with the same five replies. The first three put "HTTP" before the
    // status code in their message; Link Mobility gives the bare code.
    const QList<TCase> cases = {
        {TCopycatSMSServiceMX::kName, "ok", true, "Message sent", "123"},
        {TCopycatSMSServiceMX::kName, "wrongpw", false, noStatus, ""},
        {TCopycatSMSServiceMX::kName, "unavailable", false, "HTTP 503: Service Unavailable", ""},
        {TCopycatSMSServiceMX::kName, "htmlerror", false, "HTTP 500: " + page, ""},
        {TCopycatSMSServiceMX::kName, "unauthorized", false, "HTTP 401: " + unauthorized, ""},
        {TCoolSMSServiceMX::kName, "ok", true, "Sent to gateway", "77"},
        {TCoolSMSServiceMX::kName, "wrongpw", false, noStatus, ""},
        {TCoolSMSServiceMX::kName, "unavailable", false, "HTTP 503: Service Unavailable", ""},
        {TCoolSMSServiceMX::kName, "htmlerror", false, "HTTP 500: " + page, ""},
        {TCoolSMSServiceMX::kName, "unauthorized", false, "HTTP 401: " + unauthorized, ""},
        {TSMSTeknikServiceMX::kName, "ok", true, "Success", "4711"},
        {TSMSTeknikServiceMX::kName, "wrongpw", false, "Wrong password", "0"},
        {TSMSTeknikServiceMX::kName, "unavailable", false, "HTTP 503: Service Unavailable", ""},
        {TSMSTeknikServiceMX::kName, "htmlerror", false, "HTTP 500: " + page, ""},
        {TSMSTeknikServiceMX::kName, "unauthorized", false, "HTTP 401: " + unauthorized, ""},
        {TLinkMobilitySMSServiceMX::kName, "ok", true, "1005/Queued", "LM-77"},
        {TLinkMobilitySMSServiceMX::kName, "wrongpw", false, "200: 0:Wrong password: {", ""},
        {TLinkMobilitySMSServiceMX::kName, "unavailable", false, "503: Service Unavailable: {", ""},
        {TLinkMobilitySMSServiceMX::kName, "htmlerror", false, "500: " + page, ""},
        {TLinkMobilitySMSServiceMX::kName, "unauthorized", false, "401: Unauthorized/Bad credentials: {", ""},
    };
    for (const TCase& c : cases) {
        // The reply's name has to be the first word of the text, as this is how the simulator
        // chooses.
        const QString text = QString::fromLatin1(c.Reply) + QStringLiteral(" your room is ready");
        SCOPED_TRACE(std::string(c.Provider) + " / " + c.Reply);
        const qsizetype before = FSim.Requests().size();
        TSMSServiceResult result;
        EXPECT_EQ(SendOne(c.Provider, QStringLiteral("+45"), QStringLiteral("12345678"), text, result), c.Sent);
        // An error status is not followed by a second try, not even a 503.
        EXPECT_EQ(FSim.Requests().size(), before + 1);
        // All these failures are plain ones. The gateway did answer, so none is an unknown
        // outcome.
        EXPECT_EQ(result.LogState, c.Sent ? int(slsSent) : int(slsSendFailed));
        EXPECT_EQ(result.MessageID, c.MessageID);
        EXPECT_TRUE(result.Message.startsWith(c.Message)) << result.Message.toStdString();
        // With a string_view on one side the names are compared by their characters, not by their
        // addresses.
        if (c.Provider != std::string_view(TLinkMobilitySMSServiceMX::kName)) {
            // Nothing but the gateway's text, and never more of a page than its start.
            EXPECT_LE(result.Message.size(), QStringLiteral("HTTP 500: ").size() + 200) << result.Message.toStdString();
        }
        const TLogRow send = Rows().at(Rows().size() - 2);
        EXPECT_EQ(send.State, c.Sent ? int(slsSent) : int(slsSendFailed));
        EXPECT_EQ(send.MessageID, c.MessageID);
        EXPECT_EQ(send.Text, text);
        ExpectNoSecret(send);
        // Only this reply repeats the name of the gateway's user, so here the masking shows in the
        // log's message.
        if (QLatin1String(c.Reply) == QLatin1String("htmlerror")) {
            // The page named the gateway user: the log has it masked.
            EXPECT_TRUE(send.Message.contains(QStringLiteral("The request of *** failed")))
                << send.Message.toStdString();
        }
    }
}

TEST_F(SmsGatewaysTimeOut, TheConnectionAndTheAnswerHaveTheirOwnTime)
{
    // 1.2 s until the TLS handshake is answered, then 1.2 s until the reply: each
    // phase within its bound, so the message went.
    bool sent = false;
    TSMSServiceResult result;
    // The two delays add up to 2.4 seconds, but each phase is measured on its own. "late" picks
    // the reply that still comes in time, "slow" the one that does not.
    SendTo(FSlow.SlowTlsBase(), QStringLiteral("late arrival"), sent, result);
    EXPECT_TRUE(sent) << result.Message.toStdString();
    EXPECT_EQ(result.LogState, int(slsSent));
    EXPECT_EQ(result.MessageID, QStringLiteral("124"));
    // The slow handshake did not lead to a second request, which could have sent the guest the
    // message twice.
    ASSERT_EQ(FSlow.Requests().size(), 1);
    EXPECT_EQ(FSlow.Requests().last().Port, QStringLiteral("slowtls"));
    EXPECT_EQ(Rows().at(Rows().size() - 2).State, int(slsSent));
}

// Runs with a quick and with a slow handshake: the time spent on the connection must not change
// how a missing answer is judged.
TEST_F(SmsGatewaysTimeOut, AnAnswerThatDoesNotComeLeavesTheOutcomeUnknown)
{
    // The request went (the gateway has it) and the reply would come after 4 s: the
    // send gives up before it, and neither books the message as sent nor as failed.
    for (const QString& base : {FSlow.TlsBase(), FSlow.SlowTlsBase()}) {
        SCOPED_TRACE(base.toStdString());
        const qsizetype before = FSlow.Requests().size();
        // Starts as true, so the check below proves that the send set it to false.
        bool sent = true;
        TSMSServiceResult result;
        const qint64 spent = SendTo(base, QStringLiteral("slow arrival"), sent, result);
        EXPECT_FALSE(sent);
        // In milliseconds. With the slow listener the 1.2 seconds of the handshake are part of
        // this time, and it still has to end before the reply at 4 seconds.
        EXPECT_LT(spent, 4000) << "it waited for the late reply";
        EXPECT_EQ(FSlow.Requests().size(), before + 1);
        const TLogRow send = Rows().at(Rows().size() - 2);
        // Neither sent nor failed: the gateway has the request, so sending again could give the
        // guest the text twice.
        EXPECT_EQ(send.State, int(slsOutcomeUnknown));
        EXPECT_TRUE(send.Message.startsWith(QStringLiteral("The SMS gateway gave no answer")))
            << send.Message.toStdString();
        EXPECT_TRUE(send.Message.contains(QStringLiteral("not known"))) << send.Message.toStdString();
        ExpectNoSecret(send);
    }
}

TEST_F(SmsGatewaysTimeOut, AListWithAMessageTheGatewayDidNotAnswerForIsNeitherAllSentNorFailed)
{
    // "slow" is answered after the send gave up: that message may have gone.
    Set(hsInterface_ShortMessageServices_RemoteHost, FSlow.TlsBase());
    // One unanswered message decides the state of the whole list, whether the others were sent or
    // refused. Sent and refused together give smssSomeBad, and only a list refused as a whole
    // gives smssAllBad.
    const struct {
        std::vector<const char*> Texts;
        TSMSMultipleSendState State;
    } cases[] = {{{"ok one", "ok two"}, smssAllOK},
                 {{"ok one", "fail two"}, smssSomeBad},
                 {{"fail one", "fail two"}, smssAllBad},
                 {{"ok one", "slow two"}, smssOutcomeUnknown},
                 {{"fail one", "slow two"}, smssOutcomeUnknown},
                 {{"slow one"}, smssOutcomeUnknown}};
    // One factory serves all the cases, so a list must not be coloured by the outcome of the one
    // before it.
    TSMSServiceFactory factory(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Texts.back());
        TCustomSMSTagResolverResults list;
        for (const char* text : c.Texts)
            list.Add(QStringLiteral("+45"), QStringLiteral("12345678"), QString::fromLatin1(text), {});
        EXPECT_EQ(factory.Service().Send(list), c.State);
        for (int i = 0; i < list.Count(); ++i) {
            // The first word tells which outcome the message must have. The two flags exclude each
            // other: "slow" is unknown but no send error, "fail" is the reverse, and "ok" has
            // neither.
            const QString word = list.Items(i).Text.section(u' ', 0, 0);
            EXPECT_EQ(list.Items(i).States.Contains(strisOutcomeUnknown), word == QStringLiteral("slow"));
            EXPECT_EQ(list.Items(i).States.Contains(strisSendError), word == QStringLiteral("fail"));
        }
    }
    EXPECT_EQ(TSMSGroupSend::StateText(smssOutcomeUnknown),
              QStringLiteral("Whether all of your SMS's were sent is not known: the gateway did not answer for some "
                             "of them."));
}

TEST_F(SmsGatewaysTimeOut, AConnectionThatDoesNotStandIsAFailedSend)
{
    // A server that takes the connection and never shakes hands: the request never
    // went, so the send failed and may be tried again.
    QTcpServer silent;
    // Listening is enough for the system to accept the connection. Nothing here reads from it, so
    // the TLS handshake never gets an answer. The port is chosen by the system and read back
    // below.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    bool sent = true;
    TSMSServiceResult result;
    SendTo(QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()), QStringLiteral("ok"), sent, result);
    EXPECT_FALSE(sent);
    const TLogRow send = Rows().at(Rows().size() - 2);
    // Failed rather than unknown, because no request can have gone before the handshake was done.
    // This is the difference to the unanswered requests above.
    EXPECT_EQ(send.State, int(slsSendFailed));
    EXPECT_TRUE(send.Message.startsWith(QStringLiteral("The SMS gateway could not be reached")))
        << send.Message.toStdString();
    ExpectNoSecret(send);
}

} // namespace vendrix
