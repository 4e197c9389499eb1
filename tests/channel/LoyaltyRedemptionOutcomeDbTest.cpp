// A bonus payment drawn on the channel's loyalty card through the program's own
// roads, on both engines: the charge facade's background posting asks the
// channel's loyalty calls ("folio/client: channel loyalty calls", as the
// program's registration fills it) against vendrix-channelsim's loyalty books.
// When every try of the redemption loses its answer, nothing is posted and the
// redemption is listed to be reconciled; the user's retry asks the channel under
// the same echo token, so the books show one redemption and the folio one
// posting of it, and nothing is left to reconcile.

#include "ChannelSimulator.h"
#include "PostingCallFixture.h"
#include "channel/RegisterChannel.h"
#include "channel/accounts/CustomerOTAFX.h"
#include "channel/link/OTALogFX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAOutboxFX.h"
#include "folio/client/RegisterClient.h"
#include "folio/manager/TransactionTX.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QDeadlineTimer>
#include <QThread>

namespace vendrix {

namespace {

constexpr int kBonus = 13;
constexpr int kHotelCustomer = 1;
const QString kCard = QStringLiteral("4571999988887777");

class LoyaltyRedemptionOutcome : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement) VALUES (%1, 2, %2, 3000, 'Bonus', %1, 0)")
                    .arg(kBonus)
                    .arg(int(ptBonus)));
        // The hotel's one loyalty account, at the simulator.
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, CurrencyCode, CurrencyProduct,"
                " MarkAsDeleted) VALUES (45, 1, 'Denmark', 'DKK', 100, 0)");
        db.Exec(
            QStringLiteral("UPDATE Customer SET CurrencyNumber = 45 WHERE CustomerNumber = %1").arg(kHotelCustomer));
        TCustomerOTAKeys k;
        k.HotelCustomerNumber = kHotelCustomer;
        k.HotelCode = QStringLiteral("DK-ODE");
        k.OrvantaDirectServiceURL = Sim.BaseAddress();
        k.LoyaltyCertificateRedemptionSend = true;
        {
            TXStateGuard work(QStringLiteral("LoyaltyRedemptionOutcome.Account"));
            TCustomerOTAFX::Save(work.State(), k);
            work.Commit();
        }
        TCustomerOTAFX::InvalidateSharedKeys();
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceConnectTimeOut, 2000, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceReceiveTimeout, 1500, 0));
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(Sim.CaFile());
        RegisterChannel();
        RegisterClient();
    }

    void TearDown() override
    {
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities({});
        TCustomerOTAFX::InvalidateSharedKeys();
        TPostingCallTest::TearDown();
    }

    struct TCharged {
        TResultCodeFolio Code = rcfNone;
        int Line = -1;
    };
    // A bonus payment of 100 on folio 1 with the card, as the payment entry hands
    // it to the charge facade; its outcome once the background posting reported.
    TCharged PayWithCard()
    {
        TCharged charged;
        bool ended = false;
        TTransactionTX::OnAfterCharge.Install([&](TTransaction* ACharge) {
            ended = true;
            charged.Code = ACharge->ResultCode;
            charged.Line = ACharge->TransNrShowOnBillOnAdd;
        });
        TPaymentTransaction payment;
        Sale(payment, 1, 1, 100, kBonus);
        payment.Payment = ptBonus;
        payment.HotelCustomerNumber = kHotelCustomer;
        payment.PaymentDataCopy().PaymentType = ptBonus;
        payment.PaymentDataCopy().PaymentId = kCard;
        payment.PaymentDataCopy().QualifyPriceAndPieces(TCurrency::FromInt(100), TCurrency::FromInt(1));
        payment.PaymentDataCopy().Rate = TCurrency();
        EXPECT_TRUE(TTransactionTX::Charge(1, payment));
        const QDeadlineTimer deadline(60000);
        while (!ended && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(1);
        }
        EXPECT_TRUE(ended);
        TTransactionTX::OnAfterCharge.Install(nullptr);
        return charged;
    }

    // The bonus lines the folio shows.
    int BonusLines() { return Count(QStringLiteral("WareNumber = %1 AND ShowOnBillFlag = 1").arg(kBonus)); }

    // The echo tokens of the messages to reconcile.
    QStringList ToReconcile()
    {
        TBaseQuery q(TXState::GetDefaultState());
        TOTALogFX::SelectToReconcile(q, QString());
        q.Open();
        QStringList tokens;
        for (; !q.Eof(); q.Next())
            tokens << q.FieldByName(QStringLiteral("EchoToken")).toString();
        return tokens;
    }

    TChannelSimulator Sim{QStringLiteral("http://vendrix-chain.net/channel"), {}, QStringLiteral("500")};
};

} // namespace

TEST_F(LoyaltyRedemptionOutcome, ThreeLostAnswersAndTheUsersRetryRedeemOnceAndPostOnce)
{
    for (int i = 0; i < 3; ++i)
        Sim.Script(QStringLiteral("OTA_LoyaltyCertificateRedemption"), TChannelSimulator::sfDropped);
    const TCharged lost = PayWithCard();
    EXPECT_NE(lost.Code, rcfNone);
    EXPECT_EQ(BonusLines(), 0) << "nothing posted while the outcome is unknown";
    QList<TChannelSimulator::TRequest> calls = Sim.Journal();
    ASSERT_EQ(calls.size(), 3);
    const QString token = calls[0].EchoToken;
    EXPECT_EQ(Sim.LastRequest().Books.value(kCard).toDouble(), 400) << "the channel redeemed the first try";
    EXPECT_EQ(ToReconcile(), QStringList{token});

    // The user tries again: the channel is asked under the same echo token.
    const TCharged retried = PayWithCard();
    EXPECT_EQ(retried.Code, rcfNone);
    EXPECT_GT(retried.Line, 0);
    calls = Sim.Journal();
    ASSERT_EQ(calls.size(), 4);
    int applied = 0;
    for (const TChannelSimulator::TRequest& call : calls) {
        EXPECT_EQ(call.EchoToken, token);
        applied += call.Applied ? 1 : 0;
    }
    EXPECT_EQ(applied, 1) << "one redemption at the channel";
    const double redeemed = 500 - Sim.LastRequest().Books.value(kCard).toDouble();
    EXPECT_EQ(redeemed, 100);
    // The folio holds the one payment the channel's books show.
    EXPECT_EQ(BonusLines(), 1);
    QSqlQuery paid = db.Exec(QStringLiteral("SELECT Pieces, PriceOverwrite FROM Transactions WHERE WareNumber = %1"
                                            " AND ShowOnBillFlag = 1")
                                 .arg(kBonus));
    ASSERT_TRUE(paid.next());
    const TCurrency price = TCurrency::VarToCurrencyDef(paid.value(1), TCurrency());
    EXPECT_EQ((price < TCurrency() ? -price : price) * paid.value(0).toInt(), TCurrency::FromDouble(redeemed));
    EXPECT_TRUE(ToReconcile().isEmpty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OTAPostLoyaltyCertificateRedemption"), 1) << "one outbox row, asked twice";
}

} // namespace vendrix
