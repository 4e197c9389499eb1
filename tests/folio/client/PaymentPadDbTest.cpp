// The payment entry of the folio client controller over a main window without
// widgets: the pad is set up from the payment ware and the amount due, the user's
// answers come from a script, and the outcome is read from the payment entry the
// folio manager would post (PaymentDataResult false: nothing is posted).

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "cashbox/FakeCardTerminal.h"
#include "folio/client/FolioCX.h"
#include "folio/client/PaymentEntryServices.h"
#include "folio/manager/ExternalPmsLibrary.h"
#include "folio/manager/XpmsSMX.h"
#include "session/LoginSMX.h"
#include "core/Dialog.h"
#include "core/StringFormat.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <stdexcept>

namespace vendrix {

namespace {

TCurrency Money(int AValue)
{
    return TCurrency::FromInt(AValue);
}

// Shows the pad by recording its set-up and answering with the test's script
// (unset: the preset values are accepted as they are).
class TPadHost : public TFakeFolioClientHost {
public:
    void ShowPaymentPad(TPaymentPad& APad) override
    {
        // The pad is copied before the script runs, so Pads holds the set-up as the controller
        // made it. What the script types shows up only in the payment entry afterwards.
        Pads.push_back(APad);
        // Clearing Escaped stands for closing the pad with OK. It happens before the script, so a
        // script could still set it again to play a cancelled pad.
        APad.Escaped = false;
        if (Script)
            Script(APad);
    }
    // Accepts without touching the controller it is handed, and notes just the window that asked.
    bool ShowAddressType(QObject* ASender, TFolioXX&, std::unique_ptr<TFolioXX>&) override
    {
        AddressTypeFor << ASender;
        return true;
    }
    void ShowChange(int AFolioNumber, TCurrency AGiven, TCurrency AChange) override
    {
        // Changes and Given grow together, so the same index in both belongs to one showing of the
        // change.
        Changes.push_back({AFolioNumber, AChange});
        Given.push_back(AGiven);
    }

    std::function<void(TPaymentPad&)> Script;
    std::vector<TPaymentPad> Pads;
    QList<QObject*> AddressTypeFor;
    std::vector<std::pair<int, TCurrency>> Changes;
    std::vector<TCurrency> Given;
};

// Plays a payment provider with a fixed amount left to refund. With Refundable at 60, a request
// for 100 is turned down with 60 reported as available, and a request for 60 goes through. The
// total of 40 already refunded is a constant and does not follow the calls.
class TFakeOnlinePayments : public IOnlinePaymentModule {
public:
    TOnlinePaymentInfo Refund(const QString& APaymentId, TCurrency AAmount) override
    {
        // Recorded ahead of the throw, so a call that raises is counted too.
        Refunds.push_back({APaymentId, AAmount});
        // The exception text carries the payment id on purpose: it gives the masking check on the
        // log something to find.
        if (Throws)
            throw std::runtime_error(("provider down for " + APaymentId).toStdString());
        TOnlinePaymentInfo info;
        if (AAmount > Refundable) {
            info.ResultCode = 7;
            info.ResultText = QStringLiteral("too much");
            info.AvailableAmountForRefunding = Refundable;
            info.TotalRefundedAmount = Money(40);
        } else {
            info.RefundedAmount = AAmount;
        }
        return info;
    }
    TOnlinePaymentInfo PaymentInformation(const QString&) override { return {}; }
    TOnlinePaymentInfo Capture(const QString&, TCurrency) override { return {}; }

    // Zero until a test sets it, which turns down any positive refund.
    TCurrency Refundable;
    bool Throws = false;
    std::vector<std::pair<QString, TCurrency>> Refunds;
};

// Fails in one of two ways, by an error result or by an exception, so that both paths back through
// DoOnlinePaymentAuth can be compared.
class TFailingCapture : public ICheckinSendCapture {
public:
    TCaptureResult Execute(const TCaptureRequest& ARequest) override
    {
        Requests.push_back(ARequest);
        // The lock has to be sampled inside the call, because it is held again by the time
        // DoOnlinePaymentAuth returns. Without a Controller this records false.
        HeldDuringCapture << (Controller && Controller->ReservationLockHeld());
        if (Throws)
            throw std::runtime_error("front desk unreachable");
        TCaptureResult result;
        result.ErrorMessage = QStringLiteral("declined");
        result.ErrorCode = QStringLiteral("ecPaymentDeclined");
        return result;
    }
    TFolioXX* Controller = nullptr;
    bool Throws = false;
    std::vector<TCaptureRequest> Requests;
    QList<bool> HeldDuringCapture;
};

class TRecordingGiftTokens : public TNoGiftTokens {
public:
    bool Redeem(QObject*, TGiftRedeemRequest&) override
    {
        ++Redeems;
        return true;
    }
    // Redeem reports success, so a test has to look at this count to tell a redeemed token from a
    // payment passed without one.
    int Redeems = 0;
};

// An external PMS that serves every hotel and finds no guest.
class TGuestlessPms : public IExternalPmsLibrary {
public:
    bool Exists(TWindowToken, int, bool& ARefNoSupp, QString& AName) override
    {
        ARefNoSupp = true;
        AName = QStringLiteral("PMS");
        return true;
    }
    bool GetGuest(TWindowToken, TXpmsGuestInfo& ARecord) override
    {
        ARecord.ErrorCode = 2;
        return false;
    }
    bool Post(TWindowToken, TXpmsGuestInfo&) override { return false; }
};

class PaymentPad : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // The singleton outlives a single test, so its hotels are forgotten here and again in
        // TearDown. Otherwise a test with an external PMS installed could affect the next one.
        TXpmsSMX::Singleton().ForgetHotels();
        Host = std::make_shared<TPadHost>();
        Client = std::make_unique<TFolioCX>(Host);
        // Reservation 5, guest 1, folio 6: these numbers come back in the expectations on the
        // capture request and on the change.
        Window = Host->Add(IFolioClientHost::ckFolio, Loaded(Item(ftRoom, 5, 1, 6)));
        Controller = Host->FolioXXOf(Window);
        // A fatal failure in SetUp keeps the test body from running, so the tests use Controller
        // without checking it again.
        ASSERT_TRUE(Controller);
    }

    void TearDown() override
    {
        // The client goes before the host it works on, and both go before the base fixture takes
        // down what it set up.
        Client.reset();
        Host.reset();
        // Null takes out the card terminal and the PMS library that a test may have installed.
        // Both installs are static and would otherwise reach into the next test.
        TCreditCardDLL::Install(nullptr);
        TExternalPmsLibrary::Install(nullptr);
        TXpmsSMX::Singleton().ForgetHotels();
        TFolioManagerTest::TearDown();
    }

    static std::unique_ptr<TFolioXX> Loaded(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        // The ASSERT macros need a void function, so a missing controller is reported here and
        // handed back as null.
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        // The lock probes are waited for by running the event loop in slices of up to 20 ms. After
        // 15 seconds the wait ends without a failure, and the controller is returned with its
        // probes still pending.
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return controller;
    }

    // A payment of folio 6 to be entered on the pad.
    TPaymentData Entry(TPaymentType AWareType, TCurrency ATotal)
    {
        // The defaults describe a payment made in the fixture's window. The ware's type and the
        // entry's own type start out equal; a test that needs to tell them apart overwrites one of
        // them afterwards.
        TPaymentData entry;
        entry.FormOfTransaction = Window;
        entry.NumberPadOn = true;
        // Far above the amounts used here, so the credit does not get in the way. It is also what
        // the pad gets as MaxAmount, and with zero credit no pad comes up at all.
        entry.Credit = Money(99999999);
        entry.FolioNumberSource = 6;
        entry.Ware.WareNumber = 900;
        entry.Ware.Text = QStringLiteral("Payment");
        entry.Ware.PaymentType = AWareType;
        entry.PaymentType = AWareType;
        entry.Total = ATotal;
        return entry;
    }

    // Passing false still installs a fake terminal, just an inactive one, which the controller is
    // expected to treat like having no terminal.
    void CardInterface(bool AActive)
    {
        auto state = std::make_shared<TFakeCardTerminalState>();
        state->Active = AActive;
        state->TerminalBased = false;
        TCreditCardDLL::Install(std::make_shared<TFakeCardTerminal>(state));
    }

    static int HotelCustomer() { return GetLoginSMX()->HotelCustomerNumber(); }

    // As a member, the recorder is in place before SetUp and stays until after TearDown, so boxes
    // raised in either are recorded too.
    TMessageRecorder Prompter;
    std::shared_ptr<TPadHost> Host;
    std::unique_ptr<TFolioCX> Client;
    // Neither pointer owns anything: the host took the controller over in SetUp. Once a test
    // closes the window, as the transfer test does, neither may be used.
    QObject* Window = nullptr;
    TFolioXX* Controller = nullptr;
};

} // namespace

TEST_F(PaymentPad, PaymentEntryPresetsThePadByThePaymentWare)
{
    struct TCase {
        const char* Name;
        TPaymentType WareType;
        TCurrency Total;
        bool CardActive;
        TCurrency PadAmount;
        int PadPieces;
        bool Transfer;
    };
    // The pad shows amounts without a sign and keeps the direction in Pieces. A total of -50
    // becomes 50 with pieces -1, while an expense of 30 opens as 0 with pieces -1, because its
    // direction comes from the ware and not from the total.
    const TCase cases[] = {
        {"money back opens with the amount and the sign in the pieces", ptCash, Money(-50), false, Money(50), -1,
         false},
        {"the amount due is preset", ptCash, Money(80), false, Money(80), 1, false},
        {"a tip with an active card interface opens with 0", ptTips, Money(30), true, TCurrency(), 1, false},
        {"a tip without one opens with the amount due", ptTips, Money(30), false, Money(30), 1, false},
        {"an expense opens with 0 as money out", ptExpenses, Money(30), false, TCurrency(), -1, false},
        {"a gift certificate issue opens with 0 as money out", ptGiftCertificateIssue, Money(30), false, TCurrency(),
         -1, false},
        {"a charge card is a transfer", ptChargeCard, Money(30), false, Money(30), 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CardInterface(c.CardActive);
        Host->Pads.clear();
        TPaymentData entry = Entry(c.WareType, c.Total);
        // The entry's own type is set to cash for all rows, so the differences between them can
        // come only from Ware.PaymentType.
        entry.PaymentType = ptCash;
        Client->DoNumberPad(&entry);
        ASSERT_EQ(Host->Pads.size(), 1u);
        const TPaymentPad& pad = Host->Pads.front();
        EXPECT_EQ(pad.Amount, c.PadAmount);
        EXPECT_EQ(pad.Pieces, c.PadPieces);
        EXPECT_EQ(pad.Transfer, c.Transfer);
        EXPECT_EQ(pad.MaxAmount, entry.Credit);
        EXPECT_TRUE(pad.Show);
        EXPECT_EQ(pad.SenderForm, Window);
    }
    // Accepted as preset, money back is posted as a positive price with pieces -1.
    TPaymentData refund = Entry(ptCash, Money(-50));
    Client->DoNumberPad(&refund);
    EXPECT_TRUE(refund.PaymentDataResult);
    // Price times pieces gives the signed total back: 50 times -1 is -50.
    EXPECT_EQ(refund.Price(), Money(50));
    EXPECT_EQ(refund.Pieces(), -1);
}

TEST_F(PaymentPad, PaymentEntryWithoutPadOrCreditPostsNothingOrTakesTheRoom)
{
    // No credit: no pad, no dialog, not posted.
    TPaymentData broke = Entry(ptCash, Money(20));
    broke.Credit = TCurrency();
    Client->DoNumberPad(&broke);
    EXPECT_FALSE(broke.PaymentDataResult);
    EXPECT_TRUE(Host->Pads.empty());
    EXPECT_TRUE(Prompter.Messages.isEmpty());

    // A charge card goes to the room without showing the pad.
    TPaymentData charge = Entry(ptChargeCard, Money(20));
    charge.PaymentType = ptChargeCard;
    charge.RoomNumber = 12;
    Client->DoNumberPad(&charge);
    ASSERT_EQ(Host->Pads.size(), 1u);
    // The host is still called for a room charge, with Show false and the room already filled in
    // as text, so room 12 arrives as "12".
    EXPECT_FALSE(Host->Pads.front().Show);
    EXPECT_EQ(Host->Pads.front().RoomText, QStringLiteral("12"));

    // No pad in the main window: the entry stays escaped.
    auto bare = std::make_shared<TFakeFolioClientHost>();
    // A second client over the plain fake host, which lacks the ShowPaymentPad override that
    // clears Escaped.
    TFolioCX client(bare);
    QObject* window = bare->Add(IFolioClientHost::ckFolio);
    TPaymentData unanswered = Entry(ptCash, Money(20));
    unanswered.FormOfTransaction = window;
    client.DoNumberPad(&unanswered);
    EXPECT_FALSE(unanswered.PaymentDataResult);
}

TEST_F(PaymentPad, NumberPadWithoutFolioWindowFinishesTheEntryWithItsOwnValues)
{
    TPaymentData entry = Entry(ptCash, Money(20));
    entry.FormOfTransaction = nullptr;
    entry.QualifyPriceAndPieces(Money(20), TCurrency::FromInt(1));
    // Both ways to a folio window are closed: the entry names none and none is active. The entry
    // then keeps the price qualified above and takes its text from the ware.
    Host->Active = nullptr;
    Client->DoNumberPad(&entry);
    EXPECT_TRUE(Host->Pads.empty());
    EXPECT_EQ(entry.Text, QStringLiteral("Payment"));
    EXPECT_EQ(entry.Price(), Money(20));
}

TEST_F(PaymentPad, PaymentEntryDebitOnACardNeedsItsSetting)
{
    CardInterface(true);
    // Ware 900 is bound to no card type: the cashier says a terminal of its own
    // took the refund, once the setting lets it through.
    Prompter.Answer = mrYes;
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "debit allowed" : "debit restricted");
        Prompter.Messages.clear();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDebitCreditCard, allowed, HotelCustomer()));
        // Reset in each round, or the restricted status from the first round would still be there
        // when the second expects rcfNone.
        Controller->FolioMX().SetStatusCode(rcfNone);
        // A negative total on a card ware is the debit. While restricted it stops before the
        // question, so the prepared mrYes is not used; once allowed, that answer posts it.
        TPaymentData entry = Entry(ptCreditCard, Money(-100));
        Client->DoNumberPad(&entry);
        EXPECT_EQ(entry.PaymentDataResult, allowed);
        EXPECT_EQ(Controller->FolioMX().StatusCode(), allowed ? rcfNone : rcfPaymentCCIDebitRestricted);
        EXPECT_EQ(Prompter.Messages.size(), allowed ? 1 : 0) << "a restricted debit asks nothing";
    }
}

TEST_F(PaymentPad, PaymentEntryTransfersWaitForTheirTargetDialogs)
{
    QList<TFolioCX::TTransferSearchRequest> searches;
    TFolioCX::InstallTransferSearch([&](const TFolioCX::TTransferSearchRequest& request) { searches << request; });

    // No target: the reservation search is opened for the transfer.
    TPaymentData open = Entry(ptTransfer, Money(25));
    Client->DoNumberPad(&open);
    // The transfer has merely been handed on to the search, so there is nothing to post yet. The
    // same holds below for the address type dialog.
    EXPECT_FALSE(open.PaymentDataResult);
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches.front().FunctionName, QStringLiteral(" - Transfer from folio 6"));
    // The request points at the caller's entry and does not copy it, so the entry has to live for
    // as long as the request is used.
    EXPECT_EQ(searches.front().Source, &open);
    EXPECT_EQ(searches.front().Statuses, QStringLiteral("I"));
    EXPECT_TRUE(Host->AddressTypeFor.isEmpty());

    // A target reservation: the address type dialog takes it on.
    Host->Script = [](TPaymentPad& pad) {
        // The script plays a user who picks the target on the pad itself. These values have to
        // reach the entry before it is decided which dialog comes next.
        pad.TransferToReferenceNumber = 5;
        pad.TransferToGuestNumber = 1;
        pad.TransferToGuestName = QStringLiteral("Lund, Bo");
    };
    // Paid from a sale, with the reservation's folio in no window.
    Host->Close(Window);
    QObject* sale = Host->Add(IFolioClientHost::ckFolio, Loaded(Item(ftSales, 0, -1, 1)));
    TPaymentData target = Entry(ptTransfer, Money(25));
    target.FormOfTransaction = sale;
    Client->DoNumberPad(&target);
    EXPECT_FALSE(target.PaymentDataResult);
    EXPECT_EQ(Host->AddressTypeFor, QList<QObject*>{sale}) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // Still the one search from the first transfer: with a target set, no second search is opened.
    EXPECT_EQ(searches.size(), 1);
    EXPECT_EQ(target.ReferenceNumber, 5);
    EXPECT_EQ(target.GuestNumber, 1);
    EXPECT_TRUE(target.Text.startsWith(QStringLiteral("Payment to ref. ") + TString::FormatCompleteNumber(5, 1, false)))
        << target.Text.toStdString();
    // The start and the end of the text are checked separately, which leaves open what stands
    // between the reservation number and the guest's name.
    EXPECT_TRUE(target.Text.endsWith(QStringLiteral(", Lund, Bo"))) << target.Text.toStdString();
}

TEST_F(PaymentPad, PaymentEntryFailedExternalPmsLookUpRefusesTheTransfer)
{
    TExternalPmsLibrary::Install(std::make_shared<TGuestlessPms>());
    Host->Script = [](TPaymentPad& pad) { pad.RoomText = QStringLiteral("12"); };
    TPaymentData entry = Entry(ptTransfer, Money(25));
    Client->DoNumberPad(&entry);
    ASSERT_EQ(Host->Pads.size(), 1u);
    EXPECT_TRUE(Host->Pads.front().ShowSearch);
    EXPECT_FALSE(entry.PaymentDataResult) << "nobody was found to take the amount";
    // The expected text is read from the singleton after the call, so it depends on the error that
    // the failed look-up left there.
    EXPECT_EQ(Prompter.Messages, QStringList{TXpmsSMX::Singleton().GetMsgByErrorCode()});
    // The room typed on the pad stays on the entry even though the transfer is refused.
    EXPECT_EQ(entry.RoomNumber, 12);
}

TEST_F(PaymentPad, PaymentEntryBonusCardAsksToJoinTheCustomer)
{
    Prompter.Answer = mrNo;
    TPaymentData entry = Entry(ptBonus, Money(10));
    entry.PaymentId = QStringLiteral("7001");
    entry.CustomerNumber = 0;
    Client->DoNumberPad(&entry);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Add bonuscard to the customer?")});
    EXPECT_TRUE(entry.PaymentDataResult) << "No keeps the payment";

    Prompter.Messages.clear();
    TPaymentData known = Entry(ptBonus, Money(10));
    known.PaymentId = QStringLiteral("7001");
    // A customer number other than 0 means the payment already has its customer, so the question
    // is left out.
    known.CustomerNumber = 40;
    Client->DoNumberPad(&known);
    EXPECT_TRUE(Prompter.Messages.isEmpty());
    EXPECT_TRUE(known.PaymentDataResult);
}

TEST_F(PaymentPad, PaymentEntryOnlineRefundIsRetriedWithTheRefundableAmount)
{
    db.Exec("INSERT INTO OnlinePayment (Id, OnlinePaymentId) VALUES (31, 'pay-123456')");
    // The refund finds its provider id through these rows: transaction 77 leads to online payment
    // 31, whose id is pay-123456. Without the link there would be no id to send.
    db.Exec("INSERT INTO TransactionOnlinePaymentXtab (FK_OnlinePaymentId, FK_TransactionNumber) VALUES (31, 77)");
    auto provider = std::make_shared<TFakeOnlinePayments>();
    TServiceInstall<TOnlinePaymentService, IOnlinePaymentModule> install(provider);
    TLogCapture log;

    provider->Refundable = Money(60);
    TPaymentData entry = Entry(ptCash, Money(-100));
    entry.RefundTmp = true;
    entry.TransactionNumber = 77;
    Client->DoNumberPad(&entry);
    // The first pad opens with 100 and the provider refuses that, reporting 60 as available. One
    // message tells the user, the second pad opens with 60, and that refund is accepted. Hence two
    // pads, two refund calls and a posted price of 60.
    ASSERT_EQ(Host->Pads.size(), 2u);
    EXPECT_EQ(Host->Pads[0].Amount, Money(100));
    EXPECT_EQ(Host->Pads[1].Amount, Money(60));
    EXPECT_EQ(Host->Pads[1].Pieces, -1) << "still money back";
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_TRUE(Prompter.Messages.front().startsWith(
        QStringLiteral("Your requested amount 100. Available amount for refund: 60. Total refunded amount: 40.")))
        << Prompter.Messages.front().toStdString();
    ASSERT_EQ(provider->Refunds.size(), 2u);
    EXPECT_EQ(provider->Refunds[0].first, QStringLiteral("pay-123456"));
    EXPECT_TRUE(entry.PaymentDataResult);
    EXPECT_EQ(entry.Price(), Money(60));

    // Nothing left to refund: refused, nothing posted, not asked again.
    Host->Pads.clear();
    // With nothing available, 100 is refused and there is no smaller amount to offer, so the
    // single pad is the whole exchange.
    provider->Refundable = TCurrency();
    TPaymentData spent = Entry(ptCash, Money(-100));
    spent.RefundTmp = true;
    spent.TransactionNumber = 77;
    Client->DoNumberPad(&spent);
    EXPECT_EQ(Host->Pads.size(), 1u);
    EXPECT_FALSE(spent.PaymentDataResult);

    // A provider that raises refuses the entry; the log keeps the id masked.
    provider->Throws = true;
    TPaymentData broken = Entry(ptCash, Money(-100));
    broken.RefundTmp = true;
    broken.TransactionNumber = 77;
    Client->DoNumberPad(&broken);
    EXPECT_FALSE(broken.PaymentDataResult);
    // The capture has run since the start of the test, so the entries of the accepted, the refused
    // and the raising refund are all searched.
    for (const auto& posted : log.Log.Posted) {
        QString text = posted->MethodName;
        // The text sits in different places depending on the type of log entry: parameter lists
        // carry it in Text and in their values, string lists in their lines. For other types just
        // the method name is searched.
        if (const auto* values = dynamic_cast<const TParameterList*>(posted.get())) {
            text += values->Text;
            values->AppendConstArray(text);
        } else if (const auto* lines = dynamic_cast<const TStringListLog*>(posted.get())) {
            text += lines->StringList.join(QLatin1Char('\n'));
        }
        // The search is for a prefix of the id, so a mask that left its first digits readable
        // would fail as well.
        EXPECT_FALSE(text.contains(QStringLiteral("pay-12"))) << text.toStdString();
    }
}

TEST_F(PaymentPad, PaymentEntryGiftCertificateWithoutTokenTypePassesWithoutDialog)
{
    auto tokens = std::make_shared<TRecordingGiftTokens>();
    TServiceInstall<TGiftTokens, IGiftTokens> install(tokens);
    TPaymentData entry = Entry(ptGiftCertificateRedeem, Money(10));
    entry.OnRedeamGiftCert = [&](TPaymentData* sender) { Client->DoRedeemGiftCertificate(sender); };
    Client->DoRedeemGiftCertificate(&entry);
    EXPECT_TRUE(entry.PaymentDataResult);
    // Redeem would have returned true too, so it is this count and not the result that shows it
    // was not reached.
    EXPECT_EQ(tokens->Redeems, 0);
    EXPECT_TRUE(Prompter.Messages.isEmpty());
}

TEST_F(PaymentPad, PaymentEntryFailedCaptureTakesTheReservationLockAgain)
{
    auto capture = std::make_shared<TFailingCapture>();
    // Lets the fake look at the lock while the capture is under way.
    capture->Controller = Controller;
    TServiceInstall<TCheckinSendCapture, ICheckinSendCapture> install(capture);
    // The capture takes its payment id and amount from the folio's own payment entry, so they are
    // set there and not on a separate entry.
    Controller->FolioMX().PaymentDataFolio().PaymentId = QStringLiteral("pay-987654");
    Controller->FolioMX().PaymentDataFolio().SetPrice(Money(45));
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "the command raises" : "the command refuses");
        capture->Throws = throws;
        Controller->LockReservation(true);
        const bool heldBefore = Controller->ReservationLockHeld();
        ASSERT_TRUE(heldBefore) << "the room folio holds its reservation";
        Prompter.Messages.clear();
        // Starts as true, so that finding false afterwards proves the call wrote it.
        bool captured = true;
        Client->DoOnlinePaymentAuth(Controller, captured);
        EXPECT_FALSE(captured);
        ASSERT_EQ(Prompter.Messages.size(), 1);
        EXPECT_TRUE(Prompter.Messages.front().startsWith(QStringLiteral("Capture failed\r(")))
            << Prompter.Messages.front().toStdString();
        EXPECT_FALSE(capture->HeldDuringCapture.last()) << "the front desk needs the reservation";
        // The lock was given up for the capture and must be back after a refusal and after an
        // exception alike. Otherwise the open folio would go on without holding its reservation.
        EXPECT_EQ(Controller->ReservationLockHeld(), heldBefore);
    }
    ASSERT_FALSE(capture->Requests.empty());
    // Reservation and guest come from the folio in the window, the amount from the price set
    // above.
    EXPECT_EQ(capture->Requests.front().ReferenceNumber, 5);
    EXPECT_EQ(capture->Requests.front().GuestNumber, 1);
    EXPECT_EQ(capture->Requests.front().Amount, Money(45));
}

TEST_F(PaymentPad, PaymentEntryChangeIsShownForTheFolio)
{
    TPaymentData entry = Entry(ptCash, Money(10));
    entry.Change = Money(5);
    Client->DoPaymentChange(&entry);
    ASSERT_EQ(Host->Changes.size(), 1u);
    // Folio 6 is both the window's folio and the entry's FolioNumberSource.
    EXPECT_EQ(Host->Changes.front().first, 6);
    EXPECT_EQ(Host->Changes.front().second, Money(5));
}

// With no card terminal nothing charged the card, nor does a terminal charge a
// card payment bound to no card type (ware 900 is bound to none): it is posted,
// by hand, only when the cashier says a terminal of its own charged it; one
// question each.
TEST_F(PaymentPad, ACardNoTerminalChargedIsPostedOnlyWhenTheCashierSaysItWasChargedByHand)
{
    // The word Payment in the second question is the ware's text as set by Entry, so the two have
    // to change together.
    const struct {
        const char* Why;
        bool Interface;
        QString Question;
    } cases[] = {
        {"no card terminal", false,
         QStringLiteral("No card terminal is installed here, so the card was not charged. Was it charged on a card"
                        " terminal of its own? Yes posts it as a manual card payment.")},
        {"a terminal, but the payment is bound to no card type", true,
         QStringLiteral("The card terminal does not charge Payment: the payment is bound to no card type, so the card"
                        " was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual"
                        " card payment.")},
    };
    for (const auto& c : cases) {
        CardInterface(c.Interface);
        for (const auto& [answer, posted] : {std::pair{int(mrYes), true}, std::pair{int(mrNo), false}}) {
            SCOPED_TRACE(std::string(c.Why) + (posted ? ", charged by hand" : ", not charged"));
            Prompter.Messages.clear();
            Prompter.Answer = answer;
            TPaymentData entry = Entry(ptCreditCard, Money(80));
            Client->DoNumberPad(&entry);
            // The whole list is compared, so a second box fails this as surely as a different
            // wording.
            EXPECT_EQ(Prompter.Messages, QStringList{c.Question});
            EXPECT_EQ(entry.PaymentDataResult, posted);
        }
    }
}

// The change is counted out as the pad closes, before the bill and the drawer,
// and the bill's own change event does not show it a second time. Only cash
// tells the pad what is due.
TEST_F(PaymentPad, CashAboveWhatIsDueShowsTheChangeAsThePadClosesAndOnlyOnce)
{
    // A null Due means the pad is told of no amount due, and the entry's total is then the typed
    // amount. A null Change means no change may be shown.
    const struct {
        const char* Name;
        TPaymentType WareType;
        const char* Typed;
        const char* Due;
        const char* Change;
    } cases[] = {
        {"cash above the due", ptCash, "100", "74.5", "25.5"},
        {"exact cash", ptCash, "262.25", "262.25", nullptr},
        {"a card is not change", ptCreditCard, "262.25", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Host->Pads.clear();
        Host->Changes.clear();
        Host->Given.clear();
        // Parsed from text because Money takes whole numbers only, and these rows need fractions
        // such as 74.5.
        const TCurrency typed = *TCurrency::FromString(QString::fromLatin1(c.Typed));
        Host->Script = [typed](TPaymentPad& APad) { APad.Amount = typed; };
        TPaymentData entry = Entry(c.WareType, c.Due ? *TCurrency::FromString(QString::fromLatin1(c.Due)) : typed);
        // As a folio window's entry is wired: its bill raises the change event.
        entry.OnChange = [this](TPaymentData* ASender) { Client->DoPaymentChange(ASender); };
        Client->DoNumberPad(&entry);
        ASSERT_EQ(Host->Pads.size(), 1u);
        EXPECT_EQ(Host->Pads.front().Due, c.Due ? *TCurrency::FromString(QString::fromLatin1(c.Due)) : TCurrency());
        if (!c.Change) {
            EXPECT_TRUE(Host->Changes.empty());
            continue;
        }
        // For the first row, 100 typed against 74.5 due shows 25.5 as change and 100 as given, and
        // posts 74.5. Posting the typed 100 would count the change as part of the payment.
        ASSERT_EQ(Host->Changes.size(), 1u) << "no change as the pad closed";
        EXPECT_EQ(Host->Changes.front().second, *TCurrency::FromString(QString::fromLatin1(c.Change)));
        EXPECT_EQ(Host->Given.front(), typed);
        EXPECT_EQ(entry.Price(), *TCurrency::FromString(QString::fromLatin1(c.Due))) << "the folio takes what is due";
        // Raises OnChange, which leads back to DoPaymentChange as wired above. The count must stay
        // at 1 because the pad has already shown this change.
        entry.FireChangeEvent();
        EXPECT_EQ(Host->Changes.size(), 1u) << "the bill showed the change again";
    }
    Host->Script = {};
}

TEST_F(PaymentPad, SaleScreenPaymentsEntryOfAFolioOpenedHereAsksItsPadChangeAndGiftCertificateHere)
{
    // Opened through the client and not added to the host directly, because it is this way of
    // opening that has to connect the entry's events.
    QObject* window = Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 1, 0, -1, false, false);
    ASSERT_TRUE(window) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // A reference to the folio's own entry. A copy would not show that the events reach the entry
    // the folio really pays with.
    TPaymentData& entry = Host->FolioXXOf(window)->FolioMX().PaymentDataFolio();
    // A clear before each payment keeps the events.
    entry.Clear();
    ASSERT_TRUE(entry.OnNumberPad && entry.OnChange && entry.OnRedeamGiftCert);
    entry.FormOfTransaction = window;
    entry.NumberPadOn = true;
    entry.Credit = Money(99999999);
    entry.Ware.WareNumber = 900;
    entry.Ware.Text = QStringLiteral("Payment");
    entry.Ware.PaymentType = ptCash;
    entry.PaymentType = ptCash;
    entry.Total = Money(80);
    Host->Pads.clear();
    // The events are called here in place of the client's methods, which proves the connection and
    // not just the handlers.
    entry.OnNumberPad(&entry);
    ASSERT_EQ(Host->Pads.size(), 1u) << "the pad of the folio window";
    EXPECT_EQ(Host->Pads.front().SenderForm, window);
    EXPECT_EQ(Host->Pads.front().Amount, Money(80));
    entry.Change = Money(5);
    entry.OnChange(&entry);
    ASSERT_EQ(Host->Changes.size(), 1u);
    EXPECT_EQ(Host->Changes.front().second, Money(5));
    auto tokens = std::make_shared<TRecordingGiftTokens>();
    TServiceInstall<TGiftTokens, IGiftTokens> install(tokens);
    entry.PaymentType = ptGiftCertificateRedeem;
    // The cash payment above went through the same entry, so the result is reset. A true
    // afterwards can then come only from the gift certificate event.
    entry.PaymentDataResult = false;
    entry.OnRedeamGiftCert(&entry);
    EXPECT_TRUE(entry.PaymentDataResult) << "no token type: passed without dialog";
}

} // namespace vendrix
