// The chain's gift-token service on both engines, against a loopback fake whose
// every request must pass our own XSD: a local type calls nothing; a chain-wide
// issue is completed with the chain's number; an empty answer, a refusal or a
// dropped connection reverses the line and leaves no certificate row (result
// code 94); the redeem check reads "." decimals whatever the locale; the service
// is https only but for a loopback server; one helper per process.

#include "GiftFixture.h"
#include "support/MiniHttpServer.h"

#include "folio/manager/TransactionTX.h"
#include "gift/GiftTokenHelper.h"
#include "gift/GiftTokenService.h"
#include "types/ResultCodeFolio.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// The verdict of GiftTokenService.xsd on the operation element of a request; empty
// when it is valid.
QString SchemaErrors(const QByteArray& ARequest)
{
    const QByteArray body = BodyOf(ARequest);
    const qsizetype from = body.indexOf("<soap:Body>");
    const qsizetype to = body.lastIndexOf("</soap:Body>");
    // A missing closing tag gives -1 for its position, which is below any found start, so the
    // second test covers that case too.
    if (from < 0 || to < from)
        return QStringLiteral("no SOAP body: ") + QString::fromUtf8(body);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("request.xml")));
    // 11 is the length of "<soap:Body>". The schema describes the operation element, so the
    // envelope around it has to go.
    const QByteArray operation = body.mid(from + 11, to - from - 11);
    if (!file.open(QIODevice::WriteOnly) || file.write(operation) != operation.size())
        return QStringLiteral("the request could not be written");
    // Closing flushes the buffered bytes; without it xmllint could read an incomplete file.
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--schema"),
                QStringLiteral(VENDRIX_PROJECT_DIR "/src/gift/GiftTokenService.xsd"), file.fileName()});
    // This is also false when xmllint cannot be started, so a machine without it fails the test
    // instead of passing every request.
    if (!lint.waitForFinished(60000))
        return QStringLiteral("xmllint did not run");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}

// Builds the reply by the naming rule of the operation: "IssueGiftToken" gives
// IssueGiftTokenResponse around IssueGiftTokenResult. AResult goes in unescaped, so it must
// already be valid XML content.
QByteArray Answer(const char* AOperation, const QByteArray& AResult)
{
    const QByteArray op(AOperation);
    return Envelope("<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op + "Result>" + AResult + "</" + op
                    + "Result></" + op + "Response>");
}

class GiftTokenService : public TGiftTest {
protected:
    void TearDown() override
    {
        // The helper outlives the test, and a handler set by a test may hold references to its
        // locals. It must be gone before the next test can trigger it.
        TGiftTokenHelper::GetGiftTokenHelper().OnMessage = nullptr;
        TGiftTest::TearDown();
    }

    // The ASSERT leaves only this function, so a test whose address could not be stored runs on
    // with a failure recorded.
    void UseService(const QString& AAddress)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsGiftTokenServiceAddress, AAddress, 0));
    }

    // A gift line through the charge facade, on a unit of its own.
    void Charge(TCharge& ACharge, int AWare, TPaymentType APayment, double AAmount, const QString& ANote)
    {
        Sale(ACharge, 1, APayment == ptGiftCertificateIssue ? -1 : 1, AAmount, AWare);
        ACharge.Payment = APayment;
        ACharge.Note = ANote;
        // True is expected even when the service refuses; callers learn of the failure from
        // ACharge.ResultCode.
        EXPECT_TRUE(TTransactionTX::Charge(1, ACharge, nullptr, false));
    }

    // Counts only lines not marked as moved or deleted, so a line that is posted and then reversed
    // leaves the number as it was.
    int LiveLines() { return Count(QStringLiteral("MovedDeleted = 0")); }
};

TEST_F(GiftTokenService, ALocalTypeCallsNothingAndAChainWideIssueIsCompletedWithTheChainsNumber)
{
    // The server is up and its address stored before the local issue, so an empty request list
    // means that the type kept the call away, not a missing address.
    TMiniHttpServer server(200, Answer("IssueGiftToken", "G-777"));
    UseService(server.Address());
    TCharge local;
    Charge(local, kIssue, ptGiftCertificateIssue, 100, QStringLiteral("L1"));
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'L1' AND Status = 1")), 1);

    TCharge charge;
    Charge(charge, kGlobalIssue, ptGiftCertificateIssue, 20.5, QStringLiteral("C1"));
    EXPECT_EQ(charge.ResultCode, rcfNone);
    ASSERT_EQ(server.Requests().size(), 1);
    const QByteArray request = server.Request();
    EXPECT_EQ(SchemaErrors(request), QString());
    EXPECT_TRUE(request.contains("SOAPAction: \"http://tempuri.org/IGiftTokenService/IssueGiftToken\""));
    // The amount goes out with four decimals and a point, so 20.5 becomes 20.5000.
    EXPECT_TRUE(request.contains("<a:Amount>20.5000</a:Amount>")) << request.toStdString();
    EXPECT_TRUE(request.contains("<a:GlobalHotelNumber>77</a:GlobalHotelNumber>"));
    EXPECT_TRUE(request.contains("<a:LocalGiftTokenNumber>C1</a:LocalGiftTokenNumber>"));
    // The chain's number takes the place of the local one, which moves to GiftTokenNumber2, and
    // the status becomes issued.
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'G-777' AND GiftTokenNumber2 = 'C1' AND Status = 1")), 1);
}

TEST_F(GiftTokenService, AFailureOfTheServiceReversesTheLineAndLeavesNoCertificateRow)
{
    struct Case {
        const char* Why;
        int Ware;
        TPaymentType Payment;
        QList<TMiniHttpServer::TAnswer> Answers; // none: nobody listens
        int StatusCode;
    };
    // StatusCode tells which operation failed, not why: all three issue failures give 1, a redeem
    // gives 2 and a cancel 3.
    const std::vector<Case> cases = {
        {"an empty number", kGlobalIssue, ptGiftCertificateIssue, {{200, Answer("IssueGiftToken", "")}}, 1},
        {"a SOAP fault",
         kGlobalIssue,
         ptGiftCertificateIssue,
         {{500, Envelope("<soap:Fault><faultcode>s:Server</faultcode><faultstring>down</faultstring></soap:Fault>")}},
         1},
        {"a dropped connection", kGlobalIssue, ptGiftCertificateIssue, {}, 1},
        {"a refused redeem", kGlobalRedeem, ptGiftCertificateRedeem, {{200, Answer("RedeemGiftToken", "false")}}, 2},
        {"a refused cancel", kGlobalCancel, ptGiftCertificateCancel, {{200, Answer("CancelGiftToken", "false")}}, 3},
    };
    int told = 0;
    TGiftTokenHelper::GetGiftTokenHelper().OnMessage = [&](TGiftTokenHelper& AHelper) { told = AHelper.StatusCode; };
    for (const Case& c : cases) {
        // Lives until the end of the round, so its requests can still be read after the charge. It
        // stays null for the case where nobody answers.
        std::unique_ptr<TMiniHttpServer> server;
        if (!c.Answers.isEmpty()) {
            server = std::make_unique<TMiniHttpServer>(c.Answers);
            UseService(server->Address());
        } else {
            // A port that was just free: nobody answers there.
            const QString address = TMiniHttpServer(200, QByteArray()).Address();
            UseService(address);
        }
        // Several cases in a row expect the same code, so a value left from the last one would
        // hide a message that never came.
        told = 0;
        // Both counts are taken just before the charge because the cases share one database.
        const int rows = GiftRows();
        const int live = LiveLines();
        TCharge charge;
        // The three issue cases all use CHAIN-1.
        Charge(charge, c.Ware, c.Payment, 15, QStringLiteral("CHAIN-%1").arg(c.StatusCode));
        EXPECT_EQ(charge.ResultCode, rcfGlobalGiftCertificate) << c.Why;
        EXPECT_EQ(told, c.StatusCode) << c.Why;
        EXPECT_EQ(GiftRows(), rows) << c.Why;
        EXPECT_EQ(LiveLines(), live) << c.Why;
        if (server) {
            // A request the service turns down must still fit the schema, so that the failure
            // comes from the answer.
            for (const QByteArray& request : server->Requests())
                EXPECT_EQ(SchemaErrors(request), QString()) << c.Why;
        }
    }
}

TEST_F(GiftTokenService, TheRedeemCheckReadsPointDecimalsWhateverTheLocale)
{
    // A default-constructed QLocale holds the current default, which is put back at the end.
    const QLocale before;
    // Norwegian writes the decimal sign as a comma, so reading "12.5" by the default locale would
    // not give 12.5.
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    struct Case {
        QByteArray Answer;
        TGiftCertificateStatus Status;
        double Amount;
    };
    // The answer carries both status and amount: a negative number means redeemed, while zero and
    // above mean issued. The number itself is handed on unchanged, so -2 arrives as -2.
    for (const Case& c : std::vector<Case>{{"-2", gcsRedeem, -2}, {"0", gcsIssue, 0}, {"12.5", gcsIssue, 12.5}}) {
        TMiniHttpServer server(200, Answer("CanRedeemGiftToken", c.Answer));
        UseService(server.Address());
        TCurrency amount;
        EXPECT_EQ(TGiftTokenHelper::GetGiftTokenStatus(77, 3, QStringLiteral("G-1"), amount), c.Status)
            << c.Answer.data();
        EXPECT_EQ(amount, TCurrency::FromDouble(c.Amount)) << c.Answer.data();
        EXPECT_EQ(SchemaErrors(server.Request()), QString());
        // The status check sends no amount.
        EXPECT_FALSE(server.Request().contains("Amount"));
    }
    TMiniHttpServer server(200, Answer("ProlongGiftToken", "true"));
    UseService(server.Address());
    EXPECT_TRUE(TGiftTokenHelper::ProlongGiftToken(6, 77, QStringLiteral("G-1")));
    // The first argument, 6, travels in the Amount element with the same four decimals as money.
    EXPECT_TRUE(server.Request().contains("<a:Amount>6.0000</a:Amount>"));
    EXPECT_FALSE(server.Request().contains("LocalHotelNumber"));
    EXPECT_EQ(SchemaErrors(server.Request()), QString());
    QLocale::setDefault(before);
}

// Both rules are enforced by constructors, so no request is needed to see them.
TEST_F(GiftTokenService, TheServiceIsHttpsOnlyButForALoopbackServerAndTheHelperIsOne)
{
    EXPECT_THROW(vendrix::TGiftTokenService(QStringLiteral("http://gift.example.com:8085/GiftToken/basic"), QString()),
                 EOrvantaException);
    EXPECT_THROW(vendrix::TGiftTokenService(QString(), QString()), EOrvantaException);
    EXPECT_NO_THROW(vendrix::TGiftTokenService(QStringLiteral("https://gift.example.com:8085/GiftToken/basic"),
                                               QStringLiteral("/etc/vendrix/till.pem")));
    // Same scheme, port and path as the first address, which was refused; only the host differs.
    EXPECT_NO_THROW(vendrix::TGiftTokenService(QStringLiteral("http://127.0.0.1:8085/GiftToken/basic"), QString()));

    // Makes sure the one instance exists, so the test also works when it runs alone.
    TGiftTokenHelper::GetGiftTokenHelper();
    try {
        TGiftTokenHelper second;
        // Reached only if the constructor did not throw; FAIL() records the failure and leaves the
        // test.
        FAIL() << "a second helper was made";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("TGiftTokenHelper implementation is singleton. Only one instance allowed.")));
    }
}

} // namespace

} // namespace vendrix
