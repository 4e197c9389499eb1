// The channel's loyalty calls, as the program's registration fills "folio/client:
// channel loyalty calls", on both engines against vendrix-channelsim's loyalty
// books: a balance, a redemption linked to its payment transaction and its
// cancellation move the books as the test counts them, and the redemption's
// OTA_LoyaltyCertificateRedemptionRQ passes the OpenTravel 2011B schema; a dropped answer followed
// by the retry under the same echo token redeems once; an amount travels as its
// decimals with a point, never as a binary fraction; faults give code 99, the
// account checks 96, 97, 98 and 99.

#include "ChannelSimulator.h"
#include "OtaSchema.h"
#include "OutboxFixture.h"
#include "channel/RegisterChannel.h"
#include "channel/link/OTALoyaltyCardUpdate.h"
#include "channel/link/OTAOrvantaDirectWS.h"

namespace vendrix {

namespace {

const QString kCard = QStringLiteral("4571999988887777");

TCurrency Money(const char* AText)
{
    return TCurrency::FromString(QString::fromLatin1(AText)).value();
}

class ChannelLoyalty : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("ChannelLoyalty.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"ExternalReference", "TransactionExternalRefXTab"});
            work.Commit();
        }
        OdenseAt(Sim);
        db.Exec("UPDATE CustomerOTA SET LoyaltyCertificateRedemptionSend = 1 WHERE HotelCode = 'DK-ODE'");
        RegisterChannel();
        Cards = TOTALoyaltyCardUpdate::Get();
    }

    // The card's balance in the simulator's books after its last call.
    double Books() const { return Sim.LastRequest().Books.value(kCard).toDouble(); }

    TChannelSimulator Sim{QStringLiteral("http://vendrix-chain.net/channel"), {}, QStringLiteral("500")};
    std::shared_ptr<TOTALoyaltyCardUpdate> Cards;
};

} // namespace

TEST_F(ChannelLoyalty, ARedemptionIsLinkedToItsPaymentAndItsCancellationGivesItBack)
{
    auto* channel = dynamic_cast<TChannelLoyaltyCards*>(Cards.get());
    ASSERT_NE(channel, nullptr);
    TLoyaltyCardResult result;
    EXPECT_TRUE(channel->GetSaldo({}, kCard, 10, result));
    EXPECT_EQ(result.AResultCode, 0);
    EXPECT_EQ(result.AAmountSaldo, Money("500"));

    Cards->PostAmount({}, kCard, Money("120.5"), 10, result);
    EXPECT_EQ(result.AResultCode, 0);
    EXPECT_EQ(result.AExternalBonusSystem, 0);
    EXPECT_EQ(result.AAmountSaldo, Money("379.5"));
    EXPECT_DOUBLE_EQ(Books(), 500 - 120.5);
    EXPECT_TRUE(result.AExternalId.startsWith(QLatin1String("EXT-")));
    // The document the service forwards for the redemption.
    const QString xml = Sim.LastRequest().Document;
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_LoyaltyCertificateRedemptionRQ"), xml).toStdString(), "");
    EXPECT_TRUE(xml.contains(QStringLiteral("<RedemptionDetail CertificateNumber=\"%1\"/>").arg(kCard)))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QLatin1String("<HotelStayInfo HotelCode=\"DK-ODE\"/>")));
    // Both calls are in the outbox, committed before they were made.
    EXPECT_EQ(Count(QStringLiteral("OTAPostLoyaltyCertificateRedemption")), 2);

    // The payment's posting links the redemption.
    result.ATransactionNumber = 77;
    {
        TXStateGuard work(QStringLiteral("ChannelLoyalty.Payment"));
        Cards->FinalPost(work.State(), result);
        work.Commit();
    }
    TLoyaltyCardResult cancel;
    Cards->Cancel(10, 77, {}, cancel);
    EXPECT_EQ(cancel.AResultCode, 0);
    EXPECT_EQ(Sim.LastRequest().Arguments.value("externalId").toString(), result.AExternalId);
    EXPECT_DOUBLE_EQ(Books(), 500);

    // A payment never linked cannot be cancelled.
    Cards->Cancel(10, 78, {}, cancel);
    EXPECT_EQ(cancel.AResultCode, 96);
    EXPECT_EQ(cancel.AResultText, QStringLiteral("Cancel payment not allowed. No external id."));
}

TEST_F(ChannelLoyalty, ADroppedAnswerIsAskedAgainUnderItsEchoTokenAndRedeemsOnce)
{
    Sim.Script(QStringLiteral("OTA_LoyaltyCertificateRedemption"), TChannelSimulator::sfDropped);
    TLoyaltyCardResult result;
    Cards->PostAmount({}, kCard, Money("100"), 10, result);
    EXPECT_EQ(result.AResultCode, 0);
    EXPECT_EQ(result.AAmountSaldo, Money("400"));
    const QList<TChannelSimulator::TRequest> calls = Sim.Journal();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].EchoToken, calls[1].EchoToken);
    EXPECT_TRUE(calls[0].Applied);
    EXPECT_FALSE(calls[1].Applied);
    EXPECT_DOUBLE_EQ(Books(), 400);
}

TEST_F(ChannelLoyalty, AnAmountTravelsAsItsDecimalsWithAPointAndIsKeptAsMoney)
{
    const std::pair<const char*, int> amounts[] = {{"0.1", 0}, {"19.99", 0}, {"1234.56", 1}}; // the last beyond 500
    TCurrency redeemed;
    for (const auto& [text, code] : amounts) {
        SCOPED_TRACE(text);
        TLoyaltyCardResult result;
        Cards->PostAmount({}, kCard, Money(text), 10, result);
        EXPECT_EQ(result.AResultCode, code) << result.AResultText.toStdString();
        EXPECT_EQ(Sim.LastRequest().Arguments.value("amount").toString().toStdString(), std::string(text));
        if (code == 0)
            redeemed += Money(text);
    }
    // The outbox keeps each amount as the money it was.
    QSqlQuery kept = db.Exec("SELECT Amount FROM OTAPostLoyaltyCertificateRedemption ORDER BY FK_OTAPostMainId");
    for (const auto& amount : amounts) {
        ASSERT_TRUE(kept.next());
        EXPECT_EQ(TCurrency::VarToCurrencyDef(kept.value(0), TCurrency()), Money(amount.first));
    }
    EXPECT_EQ(TCurrency::FromDouble(Books()), Money("500") - redeemed);
}

TEST_F(ChannelLoyalty, FaultsAndAccountChecksGiveTheirCodes)
{
    auto* channel = dynamic_cast<TChannelLoyaltyCards*>(Cards.get());
    ASSERT_NE(channel, nullptr);
    TLoyaltyCardResult result;
    for (int i = 0; i < 3; ++i)
        Sim.Script(QStringLiteral("OTA_LoyaltyCertificateRedemption"), TChannelSimulator::sfHttp500);
    EXPECT_FALSE(channel->GetSaldo({}, kCard, 10, result));
    EXPECT_EQ(result.AResultCode, 99);
    EXPECT_TRUE(result.AResultText.startsWith(QLatin1String("Exception: "))) << result.AResultText.toStdString();
    for (int i = 0; i < 3; ++i)
        Sim.Script(QStringLiteral("OTA_LoyaltyCertificateRedemption"), TChannelSimulator::sfSoapFault,
                   QStringLiteral("Card blocked"));
    Cards->PostAmount({}, kCard, Money("10"), 10, result);
    EXPECT_EQ(result.AResultCode, 99);
    EXPECT_EQ(result.AExternalBonusSystem, 0); // the channel's failure, not the folio's own bonus
    EXPECT_DOUBLE_EQ(Sim.LastRequest().Books.value(kCard).toDouble(), 0); // nothing moved

    const int calls = Sim.RequestCount();
    db.Exec("UPDATE CustomerOTA SET LoyaltyCertificateRedemptionNoNegativ = 1 WHERE HotelCode = 'DK-ODE'");
    Cards->PostAmount({}, kCard, Money("-5"), 10, result);
    EXPECT_EQ(result.AResultCode, 97);
    Cards->PostAmount({}, kCard, Money("5"), 20, result);
    EXPECT_EQ(result.AResultCode, 98);
    EXPECT_EQ(result.AExternalBonusSystem, -1);
    db.Exec("UPDATE CustomerOTA SET LoyaltyCertificateRedemptionSend = 1");
    db.Exec("UPDATE CustomerOTA SET CustomerNumber = 10 WHERE HotelCode = 'DK-CPH'");
    Cards->PostAmount({}, kCard, Money("5"), 10, result);
    EXPECT_EQ(result.AResultCode, 99);
    EXPECT_EQ(result.AResultText, QStringLiteral("Multiple OTA channels defined. Only one is allowed."));
    EXPECT_EQ(Sim.RequestCount(), calls);
}

} // namespace vendrix
