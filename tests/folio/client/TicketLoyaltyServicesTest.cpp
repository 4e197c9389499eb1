// The ticket card and ticket order services over SOAP (the envelopes as the
// golden files tests/golden/folio/soap_*.xml): what the till posts (the
// action, the envelope with every value escaped) and how it reads the answers (a
// result code and text, a Boolean, a fault, an HTTP error, silence); addresses
// that are not http or https URLs are refused before anything is sent.

#include "core/OrvantaException.h"
#include "folio/client/PaymentServerService.h"
#include "core/net/SoapClient.h"
#include "folio/client/TicketService.h"
#include "support/MiniHttpServer.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace vendrix {

// A refused address is tried on the check and on both service getters, which have to throw
// themselves, before any method is called. Accepted addresses are only classified; no service is
// made for them.
TEST(TicketLoyaltyServices, OnlyHttpAndHttpsAddressesAreServiceAddresses)
{
    const struct {
        const char* Address;
        bool Accepted;
    } cases[] = {{"http://tickets.example/api", true},
                 {"https://10.0.0.5:8443/PaymentServer", true},
                 {" HTTPS://host/x ", true},
                 {"file:///etc/passwd", false},
                 {"ftp://host/x", false},
                 {"gopher://host", false},
                 {"host/x", false},
                 {"http://", false},
                 {"", false}};
    for (const auto& c : cases) {
        const QString address = QString::fromLatin1(c.Address);
        EXPECT_EQ(TSoapClient::IsServiceAddress(address), c.Accepted) << c.Address;
        if (!c.Accepted) {
            EXPECT_THROW(GetPaymentServerService(address), EOrvantaException) << c.Address;
            EXPECT_THROW(GetITicketService(address), EOrvantaException) << c.Address;
        }
    }
}

TEST(TicketLoyaltyServices, SellBilletPostsItsActionAndEscapedValuesAndReadsTheResult)
{
    // The wrapper element carries the prefix ns here, while the CancelBillet answer further down
    // has none. Both have to be read, so the reader may not depend on the prefix.
    TMiniHttpServer server(
        200, Envelope("<ns:SellBilletResponse xmlns:ns=\"urn:PaymentServerService\"><return><Res>7</Res>"
                      "<Message>Card &lt;blocked&gt; &amp; kept</Message></return></ns:SellBilletResponse>"));
    const ResultStruct result = GetPaymentServerService(server.Address())
                                    ->SellBillet(12, QStringLiteral("A<&>\"1"), 345);
    EXPECT_EQ(result.Res, 7);
    // The entities of the answer arrive decoded: &lt;blocked&gt; &amp; kept becomes <blocked> &
    // kept.
    EXPECT_EQ(result.Message_, QStringLiteral("Card <blocked> & kept"));

    const QByteArray request = server.Request();
    EXPECT_TRUE(request.startsWith("POST /service HTTP/1.1")) << request.left(60).constData();
    EXPECT_TRUE(request.contains("SOAPAction: \"urn:PaymentServerService#SellBillet\""));
    EXPECT_TRUE(request.contains("Content-Type: text/xml; charset=utf-8"));
    // The reader for answers also reads the request, since both are SOAP envelopes. The values
    // below are therefore compared after unescaping.
    const TSoapAnswer sent = TSoapClient::ReadAnswer(BodyOf(request));
    EXPECT_EQ(sent.Value(QStringLiteral("SystemId")), QStringLiteral("12"));
    EXPECT_EQ(sent.Value(QStringLiteral("CardId")), QStringLiteral("A<&>\"1"));
    EXPECT_EQ(sent.Value(QStringLiteral("Billet")), QStringLiteral("345"));
    // The comparison above sees decoded text, so the escaping itself is checked on the raw bytes.
    EXPECT_FALSE(BodyOf(request).contains("A<&>")) << "the card id is escaped in the envelope";
    // The golden file holds the rest of the envelope, such as the order of its elements. It
    // contains the arguments used above, so changing 12, the card id or 345 means changing the
    // file too.
    EXPECT_TRUE(TGoldenCase(QStringLiteral("folio"), QString())
                    .Matches(BodyOf(request), QStringLiteral("soap_SellBillet.xml")));
}

TEST(TicketLoyaltyServices, AnswersThatAreNoResultRaiseWithTheReason)
{
    // The fault comes with status 500, and its text has to be reported rather than the bare
    // status. The 404 has no envelope, so the status is the reason. The three rows with status 200
    // fail on the content: no result code, text that does not parse, and an envelope without a
    // body.
    const struct {
        int Status;
        QByteArray Body;
        const char* Reason;
    } cases[] = {
        {500,
         Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Unknown card</faultstring></soap:Fault>"),
         "Unknown card"},
        {404, "<html>not here</html>", "HTTP 404"},
        {200, Envelope("<CancelBilletResponse><Other>1</Other></CancelBilletResponse>"), "no result code"},
        {200, "<soap:Envelope", "not XML"},
        {200, "<Envelope/>", "no body"},
    };
    for (const auto& c : cases) {
        TMiniHttpServer server(c.Status, c.Body);
        try {
            GetPaymentServerService(server.Address())->CancelBillet(1, QStringLiteral("9"));
            // Reached only when the call returns normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << c.Reason << ": no exception";
        } catch (const EOrvantaException& error) {
            // The reason need only be part of the message, so the wording around it may change
            // without breaking the test.
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String(c.Reason))) << error.what();
        }
    }
}

TEST(TicketLoyaltyServices, CancelBilletPostsItsEnvelope)
{
    // An empty Message and the code 0 are a valid result: only a missing result code raises, as
    // the table above shows.
    TMiniHttpServer server(
        200, Envelope("<CancelBilletResponse><return><Res>0</Res><Message></Message></return></CancelBilletResponse>"));
    const ResultStruct result = GetPaymentServerService(server.Address())->CancelBillet(12, QStringLiteral("77"));
    EXPECT_EQ(result.Res, 0);
    EXPECT_TRUE(server.Request().contains("SOAPAction: \"urn:PaymentServerService#CancelBillet\""));
    EXPECT_TRUE(TGoldenCase(QStringLiteral("folio"), QString())
                    .Matches(BodyOf(server.Request()), QStringLiteral("soap_CancelBillet.xml")));
}

TEST(TicketLoyaltyServices, AServiceThatIsDownRaisesAtOnce)
{
    quint16 port = 0;
    {
        // Port 0 lets the system pick a free port. The number is read while the probe listens, and
        // the end of the block closes the socket, so the address then points at a port nobody
        // serves.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    // The address is well formed, so getting the service succeeds. The exception has to come from
    // the call, which is the first step that needs a connection.
    const auto service = GetPaymentServerService(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_THROW(service->SellBillet(1, QStringLiteral("1"), 1), EOrvantaException);
}

TEST(TicketLoyaltyServices, RegisterOrderSendsEveryLineAndReadsTheBoolean)
{
    const struct {
        QByteArray Answer;
        int Expected; // 1 true, 0 false, -1 raises
    } cases[] = {{"true", 1}, {"false", 0}, {"maybe", -1}};
    for (const auto& c : cases) {
        TMiniHttpServer server(200,
                               Envelope("<RegisterOrderResponse xmlns=\"http://tempuri.org/\"><RegisterOrderResult>"
                                        + c.Answer + "</RegisterOrderResult></RegisterOrderResponse>"));
        OrvantaOrder2 order;
        order.ID = QStringLiteral("4711");
        order.ClientID = QStringLiteral("BAR-1");
        // The third value of each line is what the envelope sends as Country, as the check below
        // shows. The ampersand in the second line makes the escaping matter here as well.
        order.OrderLines = {
            {QStringLiteral("100"), 2, QStringLiteral("Concert"), QStringLiteral("1, 3, Concert, 250.00")},
            {QStringLiteral("101"), 1, QStringLiteral("Cinema & Co"), QStringLiteral("1, 4, Cinema, 90.00")}};
        const auto service = GetITicketService(server.Address());
        if (c.Expected < 0) {
            // Text that is neither true nor false may not be taken for a refusal, so it raises.
            // There is no Boolean to compare then, and the row ends here.
            EXPECT_THROW(service->RegisterOrder(order), EOrvantaException);
            continue;
        }
        EXPECT_EQ(service->RegisterOrder(order), c.Expected == 1);
        const QByteArray request = server.Request();
        EXPECT_TRUE(request.contains("SOAPAction: \"http://tempuri.org/ITicketService/RegisterOrder\""));
        const TSoapAnswer sent = TSoapClient::ReadAnswer(BodyOf(request));
        EXPECT_EQ(sent.Value(QStringLiteral("ID")), QStringLiteral("4711"));
        EXPECT_EQ(sent.Value(QStringLiteral("ClientID")), QStringLiteral("BAR-1"));
        QStringList skus, countries;
        // Sku and Country occur once for each order line, so all elements are walked instead of
        // asking for a single value by name. Collecting them in turn also checks that the lines
        // keep their order.
        for (const auto& [name, text] : sent.Elements) {
            if (name == QLatin1String("Sku"))
                skus << text;
            if (name == QLatin1String("Country"))
                countries << text;
        }
        EXPECT_EQ(skus, QStringList({QStringLiteral("100"), QStringLiteral("101")}));
        EXPECT_EQ(countries, QStringList({QStringLiteral("Concert"), QStringLiteral("Cinema & Co")}));
        EXPECT_TRUE(TGoldenCase(QStringLiteral("folio"), QString())
                        .Matches(BodyOf(request), QStringLiteral("soap_RegisterOrder.xml")));
    }
}

TEST(TicketLoyaltyServices, AnInstalledMakerReplacesTheSoapClient)
{
    // The fake hands the card id back as the message, which proves that the call and its argument
    // reached it.
    struct TFake : PaymentServerService {
        ResultStruct SellBillet(int, const QString& ACardId, int) override { return {0, ACardId}; }
        ResultStruct CancelBillet(int, const QString&) override { return {3, {}}; }
    };
    // The maker ignores the address, so even "anything", which is no URL, gets a service while it
    // is installed.
    TPaymentServerServices::Install([](const QString&) { return std::make_unique<TFake>(); });
    EXPECT_EQ(GetPaymentServerService(QStringLiteral("anything"))->SellBillet(1, QStringLiteral("c"), 1).Message_,
              QStringLiteral("c"));
    // The maker is shared by the whole process, so it has to be taken out again or later tests
    // would get the fake. The refused address below shows that the SOAP client is back.
    TPaymentServerServices::Install({});
    EXPECT_THROW(GetPaymentServerService(QStringLiteral("anything")), EOrvantaException);
}

} // namespace vendrix
