// The capture of a guest's online authorisation, on both engines, with a fake
// gateway and a fake posting: amounts of 0 or less are refused before anything is
// sent, a refusal names the gateway's reason, the capture is on record before the
// posting, a posting that fails keeps the record and fails the command, and the
// till's online payment captures through the front desk the program installs.

#include "reservations/MainReservationFixture.h"
#include "session/LeaseTables.h"

#include "core/Dialog.h"
#include "data/sets/StoredProc.h"
#include "folio/client/PaymentEntryServices.h"
#include "frontdesk/RegisterFrontdesk.h"
#include "frontdesk/commands/CheckinSendCaptureNative.h"
#include "session/LeaseService.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace vendrix {

namespace {

// Stands in for the payment provider. Capture logs the request and answers from the fields a test
// sets beforehand. Refund and PaymentInformation return an empty record, and no test here looks at
// either.
class TFakeGateway : public IOnlinePaymentModule {
public:
    TOnlinePaymentInfo Refund(const QString&, TCurrency) override { return {}; }
    TOnlinePaymentInfo PaymentInformation(const QString&) override { return {}; }
    TOnlinePaymentInfo Capture(const QString& APaymentId, TCurrency AAmount) override
    {
        // Logged before the outcome is decided, so a refused capture counts as a call too. An
        // empty list therefore proves that the command stopped before it reached the gateway.
        Calls << QStringLiteral("%1 %2").arg(APaymentId, AAmount.ToString());
        // Runs while the command is still waiting for its answer, which lets a test look at the
        // database at that moment.
        if (WhileCapturing)
            WhileCapturing();
        // Works on a copy, so an amount filled in for one call does not stay in Answer for the
        // next.
        TOnlinePaymentInfo info = Answer;
        // A full capture echoes the requested amount: asked for 500, it answers 500. With Partial
        // set or a non-zero ResultCode, the amount in Answer is returned instead, which is zero
        // unless a test sets it.
        if (info.ResultCode == 0 && !Partial)
            info.CapturedAmount = AAmount;
        return info;
    }

    TOnlinePaymentInfo Answer;
    bool Partial = false; // the answer's CapturedAmount as it stands
    std::function<void()> WhileCapturing;
    QStringList Calls;
};

// Sets up reservation 500, guest 1, with one authorised payment PAY-1, and replaces both the
// gateway and the posting procedure. Tests then run the command and compare what was sent,
// recorded, posted and reported.
class CheckinCaptureCommand : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        TLeaseService::SetTimes({});
        // The two payment tables have to exist before the inserts below.
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("Personel"),
                           QStringLiteral("OnlinePayment"), QStringLiteral("ReservationOnlinePaymentXtab")});
        // The fixture keeps its own share of the installed gateway, so a test can still change the
        // answer or read the calls afterwards.
        gateway = std::make_shared<TFakeGateway>();
        gateway->Answer.TransactionId = QStringLiteral("TX-9");
        gateway->Answer.PaymentProvider = QStringLiteral("Pay");
        TOnlinePaymentService::Install(gateway);
        // The booking's authorisation of guest 1.
        db.Exec("INSERT INTO OnlinePayment (OnlinePaymentId, OnlineTransactionId) VALUES ('PAY-1', '')");
        // Takes the generated Id from the row just inserted. This relies on OnlinePayment holding
        // that single row, since every row in it would be linked to guest 1.
        db.Exec("INSERT INTO ReservationOnlinePaymentXtab (FK_ReferenceNumber, FK_GuestNumber, FK_OnlinePaymentId)"
                " SELECT 500, 1, Id FROM OnlinePayment");
        // Keeps a copy of the registered procedure, taken before the fake is registered under the
        // same name, so that TearDown can put it back.
        if (const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(QStringLiteral("OnlinePostering")))
            before = *entry;
        const auto in = [](const char* AName, TFieldType AType) {
            return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
        };
        TStoredProcRegistry::Register(
            QStringLiteral("OnlinePostering"),
            {in("Referencenumber", ftInteger), in("AGuestNumber", ftInteger), in("WareTextOverwrite", ftString),
             in("TotalPrice", ftBCD), in("ACreditCardFee", ftBCD), in("Note", ftString),
             in("AOverwriteCheckForMultipleTransactions", ftBoolean), in("AUserId", ftInteger),
             in("AOnlinePaymentId", ftString), in("AOnlineTransactionId", ftString),
             TProcParam{QStringLiteral("TransNrShowOnBill"), ftInteger, ptOutput, {}}},
            [this](TDbState&, TProcParams& AParams) {
                // What the posting finds on record, seen from outside its unit.
                RecordedAtPost = Recorded();
                // Thrown after the recorded rows are noted but before Posted grows, so a failed
                // posting leaves RecordedAtPost filled and Posted empty. The text has to come back
                // in the command's error message.
                if (PostFails)
                    throw std::runtime_error("folio closed");
                // Gives one line per posting, such as "500/1 Online Capture - Pay", then the
                // amount, then "PAY-1 TX-9". The four texts go into a single arg call, so a
                // percent sign inside one of them is not taken for a place marker.
                Posted << QStringLiteral("%1/%2 %3 %4 %5 %6")
                              .arg(AParams.ParamByName(QStringLiteral("Referencenumber")).AsInteger())
                              .arg(AParams.ParamByName(QStringLiteral("AGuestNumber")).AsInteger())
                              .arg(AParams.ParamByName(QStringLiteral("WareTextOverwrite")).AsString(),
                                   AParams.ParamByName(QStringLiteral("TotalPrice")).AsCurrency().ToString(),
                                   AParams.ParamByName(QStringLiteral("AOnlinePaymentId")).AsString(),
                                   AParams.ParamByName(QStringLiteral("AOnlineTransactionId")).AsString());
                AParams.ParamByName(QStringLiteral("TransNrShowOnBill")).Value = 77;
                return 0;
            });
        command = TBaseNativeComponent::Create<TCheckinSendCaptureNative>();
        // These two numbers match the link row above. The payment id is not set on the command,
        // which has to find PAY-1 through them.
        command->ReferenceNumber = 500;
        command->GuestNumber = 1;
        command->LockComponent().UserIDNumber = 301;
        command->OnError = [this](TBaseNativeComponent*, int ACode, const QString& AText) {
            Errors << QStringLiteral("%1: %2").arg(ACode).arg(AText);
        };
    }
    void TearDown() override
    {
        // The fake body captures this fixture, so the earlier entry has to be back before the
        // fixture is destroyed.
        if (before)
            TStoredProcRegistry::Register(before->Name, before->Params, before->Body, before->Atomic);
        TOnlinePaymentService::Install(nullptr);
        // Destroyed here because, left to the fixture's destructor, the command would outlive the
        // base class's tear-down.
        command.reset();
        TMainReservationTest::TearDown();
    }
    // The online payment rows: "payment/transaction".
    QStringList Recorded()
    {
        // Ordering by Id puts the authorisation first and a later capture after it: "PAY-1/", then
        // "PAY-1/TX-9".
        QSqlQuery q = db.Exec("SELECT OnlinePaymentId, OnlineTransactionId FROM OnlinePayment ORDER BY Id");
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + u'/' + q.value(1).toString();
        return out;
    }
    static TCurrency Money(int AValue) { return TCurrency::FromInt(AValue); }

    std::shared_ptr<TFakeGateway> gateway;
    std::optional<TStoredProcRegistry::Entry> before;
    std::unique_ptr<TCheckinSendCaptureNative> command;
    QStringList Errors;
    QStringList Posted;
    // Stays empty when the posting procedure is not called.
    QStringList RecordedAtPost;
    bool PostFails = false;
};

} // namespace

TEST_F(CheckinCaptureCommand, AnAmountOfZeroOrLessIsRefusedAndNothingIsSent)
{
    for (const int amount : {-500, 0}) {
        SCOPED_TRACE(amount);
        // Both amounts run on the same command, so clearing here makes the count below mean one
        // error per attempt.
        Errors.clear();
        command->Amount = Money(amount);
        EXPECT_FALSE(command->Execute());
        EXPECT_EQ(command->ErrorCode(), cioecSendCaptureFailed);
        EXPECT_EQ(command->ErrorMessage(),
                  QStringLiteral("Unable to redeem authorization: the amount to capture must be above zero"));
        EXPECT_EQ(Errors.size(), 1);
    }
    EXPECT_TRUE(gateway->Calls.isEmpty());
    EXPECT_TRUE(Posted.isEmpty());
}

TEST_F(CheckinCaptureCommand, ACaptureIsRecordedBeforeItIsPostedOnTheGuestsFolio)
{
    gateway->WhileCapturing = [this] { EXPECT_EQ(Recorded(), QStringList{"PAY-1/"}) << "nothing recorded yet"; };
    command->Amount = Money(500);
    EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(gateway->Calls, QStringList{QStringLiteral("PAY-1 ") + Money(500).ToString()})
        << "the guest's stored payment id";
    EXPECT_EQ(RecordedAtPost, (QStringList{"PAY-1/", "PAY-1/TX-9"})) << "committed before the posting";
    EXPECT_EQ(Posted, QStringList{QStringLiteral("500/1 Online Capture - Pay ") + Money(500).ToString()
                                  + QStringLiteral(" PAY-1 TX-9")});
    EXPECT_EQ(command->CapturedAmount(), Money(500));
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(CheckinCaptureCommand, NothingCapturedPostsNothingAndARefusalNamesItsReason)
{
    struct Case {
        const char* Name;
        int ResultCode;
        QString ResultText;
        bool Result;
        QString Message;
    };
    const Case cases[] = {
        {"captured 0", 0, QString(), true, QString()},
        {"refused", 12, QStringLiteral("Authorization expired"), false,
         QStringLiteral("Unable to redeem authorization: Authorization expired")},
    };
    // With Partial set and no amount in Answer, the first case is a success that captured nothing:
    // the command returns true but has nothing to post.
    gateway->Partial = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        gateway->Answer.ResultCode = c.ResultCode;
        gateway->Answer.ResultText = c.ResultText;
        command->Amount = Money(300);
        EXPECT_EQ(command->Execute(), c.Result);
        EXPECT_EQ(command->ErrorMessage(), c.Message);
        EXPECT_EQ(command->CapturedAmount(), TCurrency());
        EXPECT_EQ(command->ErrorCode(), c.Result ? cioecUnknown : cioecSendCaptureFailed);
    }
    // Both cases reached the gateway, unlike an amount of zero or less, which is refused earlier.
    EXPECT_EQ(gateway->Calls.size(), 2);
    EXPECT_TRUE(Posted.isEmpty());
    EXPECT_EQ(Recorded(), QStringList{"PAY-1/"});
}

TEST_F(CheckinCaptureCommand, APostingThatFailsKeepsTheRecordedCaptureAndFails)
{
    PostFails = true;
    QStringList errorLines;
    command->OnWriteLog = [&](TBaseNativeComponent*, TLogEntryType AType, const QString&, const QString& AText) {
        if (AType == letError)
            errorLines << AText;
    };
    command->Amount = Money(250);
    EXPECT_FALSE(command->Execute());
    // An assertion that ends the test, because first() must not be called on an empty list.
    ASSERT_FALSE(errorLines.isEmpty());
    EXPECT_TRUE(
        errorLines.first().contains(QStringLiteral("payment PAY-1, transaction TX-9, amount ") + Money(250).ToString()))
        << errorLines.first().toStdString();
    EXPECT_EQ(command->ErrorCode(), cioecSendCaptureFailed);
    EXPECT_EQ(command->ErrorMessage(), QStringLiteral("The authorization was redeemed but not posted: folio closed"));
    // Stays zero although the gateway took 250: the amount is reported only once it has been
    // posted.
    EXPECT_EQ(command->CapturedAmount(), TCurrency());
    EXPECT_EQ(Recorded(), (QStringList{"PAY-1/", "PAY-1/TX-9"})) << "kept for reconciliation";
}

TEST_F(CheckinCaptureCommand, OnlyYesCapturesAndAnAnswerForAllHoldsForTheBatch)
{
    StoreGlobal(hsAskForSendCapture, QStringLiteral("1"));
    // The cache is cleared after the setting is stored, so the command reads the new value and
    // asks its question.
    THotelSetupTX::CacheClear(true);
    struct Case {
        const char* Name;
        int Answer;
        QList<bool> Captured; // two guests of a batch
        int Asked;
    };
    // Cancel counts as a no for that guest alone, so the second guest is asked again. Only the two
    // answers for all bring the questions down from 2 to 1.
    const Case cases[] = {
        {"yes", mrYes, {true, true}, 2},
        {"no", mrNo, {false, false}, 2},
        {"cancel", mrCancel, {false, false}, 2},
        {"yes to all", mrYesToAll, {true, true}, 1},
        {"no to all", mrNoToAll, {false, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int asked = 0;
        // Forgets an answer for all given in the previous case. It is not called between the two
        // guests, which is how the second one inherits that answer. Reservation and guest are not
        // set again, so Reset has to leave them alone.
        command->Reset();
        command->OnQuestion = [&](TBaseNativeComponent*, int, const QString& AText, TMsgDlgButtons) {
            ++asked;
            EXPECT_EQ(AText, QStringLiteral("Reservation is not paid, do you wish to redeem authorization?"));
            return c.Answer;
        };
        for (const bool captured : c.Captured) {
            // Cleared per guest, so the count below is 1 or 0 for this guest alone.
            gateway->Calls.clear();
            command->Amount = Money(100);
            EXPECT_EQ(command->Execute(), captured) << "a declined capture fails a mandatory one";
            EXPECT_EQ(gateway->Calls.size(), captured ? 1 : 0);
        }
        EXPECT_EQ(asked, c.Asked);
    }
}

TEST_F(CheckinCaptureCommand, WithoutAPaymentIdAMandatoryCaptureFails)
{
    // Removes only the link. The OnlinePayment row remains, yet the command no longer finds a
    // payment id for the guest.
    db.Exec("DELETE FROM ReservationOnlinePaymentXtab");
    command->Amount = Money(100);
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ(command->ErrorCode(), cioecNoPaymentID);
    EXPECT_EQ(command->ErrorMessage(), QStringLiteral("Payment id not found"));
    // The same missing id is now a success, again without a call to the gateway.
    command->CaptureIsMandatory = false;
    EXPECT_TRUE(command->Execute());
    EXPECT_TRUE(gateway->Calls.isEmpty());
}

TEST_F(CheckinCaptureCommand, TheTillsOnlinePaymentCapturesThroughTheFrontDesk)
{
    // Has to come before Get(), which hands out the capture service used below. The fixture's own
    // command plays no part here, but its gateway and posting procedure do.
    RegisterFrontdesk();
    TCaptureRequest request;
    request.ReferenceNumber = 500;
    request.GuestNumber = 1;
    request.Amount = Money(120);
    request.PaymentId = QStringLiteral("PAY-1");
    const TCaptureResult captured = TCheckinSendCapture::Get()->Execute(request);
    EXPECT_TRUE(captured.Captured) << captured.ErrorMessage.toStdString();
    EXPECT_EQ(captured.CapturedAmount, Money(120));
    EXPECT_EQ(Posted.size(), 1);
    // Reuses the request with a negative amount. The error code comes back as the name of the
    // constant, and the single gateway call counted below is the one from the first request.
    request.Amount = Money(-120);
    const TCaptureResult refused = TCheckinSendCapture::Get()->Execute(request);
    EXPECT_FALSE(refused.Captured);
    EXPECT_EQ(refused.ErrorCode, QStringLiteral("cioecSendCaptureFailed"));
    EXPECT_EQ(gateway->Calls.size(), 1);
}

} // namespace vendrix
