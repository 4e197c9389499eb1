// The folio's card payments through its card terminal manager: charging and
// closing a payment on the terminal, storing its card record, capturing the open
// card payments at check-out, cancelling unused cards, and the refund of card and
// online payments before their lines are deleted.
//
// A refund is a payment of its own, committed as soon as it is posted: the money
// has left on the terminal or with the online payment service, whatever the
// deletion does after it.

#include "folio/controller/FolioXX.h"

#include "cashbox/cards/CreditCardMX.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "customers/AddressML.h"
#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/SelectedProperties.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The online payment service's refund; the channel area answers. Until then no
// online refund is made: the refund posting alone would tell the guest's bank
// nothing. Refused in the payment entry's own words, so that the user reads the
// same whichever way the refund went.
TServicePoint<TFolioXX::TOnlineRefund> onlineRefundService(
    "folio/controller: online payment refund", "channel", [](const QString&, const TCurrency&, QString& ARefusal) {
        ARefusal = QCoreApplication::translate("vendrix::TFolioCX", "Online payments are not available");
        return false;
    });

// Yields 0 when the address rows have no client, are closed or are empty. The charge, close and
// check-out calls below pass that 0 on as the customer of a folio without one.
int CustomerLink(TAddressML& AAddress)
{
    TReservationAddressFX& address = AAddress.Address();
    if (address.HasClient() && address.Client().Active() && !address.Client().IsEmpty())
        return address.Client().FieldByName(QStringLiteral("LINK")).toInt();
    return 0;
}

} // namespace

// Replaces the fallback above, which refuses every refund. While the fallback stands, an online
// refund gets as far as its posting, which is then rolled back.
void TFolioXX::InstallOnlineRefund(TOnlineRefund ARefund)
{
    onlineRefundService.Install(std::move(ARefund));
}

void TFolioXX::WireCards()
{
    // Only the process-wide selection of a deletion can lose its refunded lines.
    OnRefund = [this](const TSelectedProperties& selection) {
        // The selections are compared by address, not by content: a copy holding the same lines is
        // ignored, because DoRefund takes refunded lines out of the very list it is given.
        if (&selection == &TFolioMX::Selection())
            DoRefund(TFolioMX::Selection());
    };
}

// Creates the manager on first use and returns null while nobody is signed in or the hotel has no
// card system. Both conditions are tested only as long as the pointer is empty, so an existing
// manager is still returned after a sign-out; callers that need a user test SignedIn themselves.
TCreditCardMX* TFolioXX::CreditCardOnFolio()
{
    TLoginSMX* login = GetLoginSMX();
    if (!FCreditCardOnFolio && login->SignedIn() && TCreditCardMX::SystemExists(login->HotelCustomerNumber())) {
        // The manager's own state (a system that is not terminal based) goes with it.
        FCreditCardOnFolio = std::shared_ptr<TCreditCardMX>(new TCreditCardMX(), [](TCreditCardMX* manager) {
            // The state is read while the manager still exists and dropped only after the delete,
            // so the manager never outlives the state it points to.
            TDbState* state = manager->State();
            delete manager;
            if (state)
                TXState::Drop(state, true);
        });
        // The pointer has to be assigned before this call: CCI_InitBegin reads FCreditCardOnFolio
        // itself and returns at once when it is empty.
        CCI_InitBegin();
    }
    return FCreditCardOnFolio.get();
}

// Connects the card manager with the folio manager. The charge handler depends on the system being
// active, the close handler on it being terminal based; the two tests are independent, so one
// handler can be set without the other.
void TFolioXX::CCI_InitBegin()
{
    TLoginSMX* login = GetLoginSMX();
    TCreditCardMX* cards = FCreditCardOnFolio.get();
    if (!cards || !login->SignedIn() || !TCreditCardMX::SystemExists(login->HotelCustomerNumber()))
        return;
    TFolioMX& manager = *FFolioMX;
    const int hotel = login->HotelCustomerNumber();
    cards->OnErrorEvent = [this](TCreditCardMX*) {
        if (OnCardErrorEvent)
            OnCardErrorEvent(this);
    };
    if (TCreditCardMX::Active(hotel)) {
        cards->SetTextSetup(THotelSetupTX::Setting(hsCCITransactionTextSetup, hotel));
        manager.OnCreditCardCharge = [this](TFolioMX*) { DoCreditCardCharge(); };
    }
    if (TCreditCardMX::TerminalBased()) {
        manager.OnCreditCardClose = [this](TFolioMX*) { DoCreditCardClose(); };
    } else {
        // Without a terminal there is no payment to close on it, so the handler is cleared. The
        // manager then works on a state of its own, fetched once and kept when this method runs
        // again.
        manager.OnCreditCardClose = nullptr;
        if (!cards->State())
            cards->SetState(TXState::Get(QStringLiteral("CreditCard"), nullptr, false));
    }
    const TSubWareGroup tips = TCreditCardMX::TipsWare();
    // Assigning an empty record first gives the fields not copied below their defaults instead of
    // values left by an earlier call.
    manager.CardTipsWare = TWareRecord();
    manager.CardTipsWare.WareNumber = tips.WareNumber;
    manager.CardTipsWare.Text = tips.Text;
    manager.CardTipsWare.WareGroupNumber = tips.WareGroupNumber;
    manager.CardTipsWare.WareGroupSortNumber = tips.WareGroupSortNumber;
    manager.CardTipsWare.WareSortNumber = tips.SortNumber;
    manager.CardTipsWare.CountryNumber = tips.CountryNumber;
    manager.CardTipsWare.PaymentType = ptTips;
    // Start-up comes last, when the handlers, the state and the tips ware are in place.
    cards->StartUp(manager.FolioId());
}

// Fills only what the payment entry left open and then charges. Open means 0 for the reservation
// and the folio but -1 for the guest, so a guest number of 0 counts as given and is kept. The
// outcome goes into vo.Result, which DoCreditCardSaveInfo reads afterwards.
void TFolioXX::DoCreditCardCharge()
{
    TFolioMX& manager = *FFolioMX;
    TCreditCardVO& vo = manager.CreditCardVO;
    if (vo.ReferenceNumber == 0)
        vo.ReferenceNumber = manager.LoadedReferenceNumber();
    if (vo.GuestNumber == -1)
        vo.GuestNumber = manager.LoadedGuestNumber();
    if (vo.FolioNumber == 0)
        vo.FolioNumber = manager.FolioId();
    TLoginSMX* login = GetLoginSMX();
    TCreditCardMX* cards = CreditCardOnFolio();
    // The chain stops at the first false term: without a signed-in user or a card manager the
    // result is false and the terminal is not called.
    vo.Result = login->SignedIn() && cards
                && cards->ChargeCC(CustomerLink(*FAddressML), login->HotelCustomerNumber(), login->UserIDNumber(), vo);
    TellUnknownCardOutcome(cards);
}

// Turns an unknown terminal outcome into a general payment error with its own text. With no
// manager or a known outcome it changes nothing, so both terminal calls can end with it
// unconditionally.
void TFolioXX::TellUnknownCardOutcome(const TCreditCardMX* ACards)
{
    if (!ACards || !ACards->OutcomeUnknown())
        return;
    // Neither a decline nor a payment: the cashier checks the terminal first.
    TFolioMX& manager = *FFolioMX;
    manager.FolioCharge().ResultCode = rcfPaymentGeneral;
    manager.PaymentDataFolio().ShowStatusPaymentData = true;
    ErrorMessage = TCreditCardMX::OutcomeUnknownText();
}

void TFolioXX::DoCreditCardClose()
{
    TFolioMX& manager = *FFolioMX;
    TCreditCardVO& vo = manager.CreditCardVO;
    TLoginSMX* login = GetLoginSMX();
    TCreditCardMX* cards = CreditCardOnFolio();
    // A close needs the GTN of a payment; with 0 or less it fails here, before the open numbers
    // are filled in and before the terminal is called.
    if (!login->SignedIn() || !cards || vo.GTN <= 0) {
        vo.Result = false;
        return;
    }
    if (vo.ReferenceNumber == 0)
        vo.ReferenceNumber = manager.LoadedReferenceNumber();
    if (vo.GuestNumber == -1)
        vo.GuestNumber = manager.LoadedGuestNumber();
    if (vo.FolioNumber == 0)
        vo.FolioNumber = manager.FolioId();
    cards->CloseCC(vo.CardInfo, vo, CustomerLink(*FAddressML), TCurrency(), login->HotelCustomerNumber(),
                   login->UserIDNumber());
    TellUnknownCardOutcome(cards);
}

// Stores the card record of a payment line just posted. It relies on the result and the numbers
// that the charge left in the folio manager's CreditCardVO, so it has to run before that object is
// used for another payment.
void TFolioXX::DoCreditCardSaveInfo(TCharge* ASender)
{
    auto* payment = dynamic_cast<TPaymentTransaction*>(ASender);
    TCreditCardMX* cards = FCreditCardOnFolio.get();
    TCreditCardVO& vo = FFolioMX->CreditCardVO;
    // Only a line the terminal charged has a card to store.
    if (!payment || !cards || !TCreditCardMX::TerminalBased() || payment->Payment != ptCreditCard
        || payment->ResultCode != rcfNone || payment->TransNrShowOnBillOnAdd < 1 || vo.GTN <= 0 || !vo.Result)
        return;
    vo.TransactionNumber = payment->TransNrShowOnBillOnAdd;
    // The card record joins a unit of work lent for the posting; otherwise it is
    // one of its own, as the posting was.
    std::unique_ptr<TXStateGuard> unit;
    if (!FPostingUnit)
        unit = std::make_unique<TXStateGuard>(ClassName() + QStringLiteral(".DoCreditCardSaveInfo"));
    // The state is only lent for SaveInfo and taken back below, before the local unit ends;
    // otherwise the manager would keep a pointer to a finished unit. Since only terminal-based
    // systems get this far, the state of its own that CCI_InitBegin sets for the others is not
    // overwritten.
    cards->SetState(FPostingUnit ? FPostingUnit : unit->State());
    bool saved = false;
    // An exception is logged and goes no further, because the terminal has already charged the
    // card and the posting should not fail over its record. It leaves saved false.
    try {
        saved = cards->SaveInfo(vo.TransactionNumber, vo.FeeCC, vo.CardInfo, vo.OTN);
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".DoCreditCardSaveInfo"), QString::fromUtf8(e.what()));
    }
    cards->SetState(nullptr);
    // Only a unit opened here is committed. A lent one is left to its owner, who decides on
    // posting and card record together.
    if (unit && saved)
        unit->Commit();
}

// Returns true when there is nothing to capture here: nobody signed in, no card manager, or a
// terminal-based system. ADefaultResult is the answer only when the folio cannot be posted to;
// CancelUnusedCC and CanCheckout pass false, so for them a blocked posting counts as failure.
bool TFolioXX::CreditCardCheckout(bool ADefaultResult)
{
    TLoginSMX* login = GetLoginSMX();
    TCreditCardMX* cards = login->SignedIn() ? CreditCardOnFolio() : nullptr;
    if (!cards || TCreditCardMX::TerminalBased())
        return true;
    TFolioMX& manager = *FFolioMX;
    if (!manager.CanPost(login->HotelCustomerNumber(), true))
        return ADefaultResult;
    TCreditCardVO& vo = manager.CreditCardVO;
    // Unlike the charge, this overwrites all three numbers, so that values left from an earlier
    // payment cannot direct the capture to another folio.
    vo.FolioNumber = manager.FolioId();
    vo.ReferenceNumber = manager.LoadedReferenceNumber();
    vo.GuestNumber = manager.LoadedGuestNumber();
    const bool severalFolios = manager.FolioType() == ftRoom || manager.FolioType() == ftHall;
    return cards->CheckoutCC(vo, TCurrency(), CustomerLink(*FAddressML), login->HotelCustomerNumber(),
                             login->UserIDNumber(), severalFolios);
}

// AStatusCode is set to rcfNone and not touched again; a failure shows in the return value alone.
bool TFolioXX::CancelCC(TResultCodeFolio& AStatusCode, bool AForced)
{
    AStatusCode = rcfNone;
    TLoginSMX* login = GetLoginSMX();
    TCreditCardMX* cards = login->SignedIn() ? CreditCardOnFolio() : nullptr;
    if (!cards)
        return true;
    TFolioMX& manager = *FFolioMX;
    const bool reservation = manager.LoadedReferenceNumber() > 0;
    // The cards are looked up by reservation and guest, or by the folio number with guest -1 when
    // there is no reservation. Guest 2 of reservation 812 gives 812 and 2; folio 4501 without a
    // reservation gives 4501 and -1.
    const int reference = reservation ? manager.LoadedReferenceNumber() : manager.FolioId();
    const int guest = reservation ? manager.LoadedGuestNumber() : -1;
    if (!TCreditCardMX::CancelAllIfUnused(reference, guest, login->HotelCustomerNumber(), login->UserIDNumber()))
        return false;
    if (!AForced)
        return true;
    // The forced checks follow the cancelling, so a forced call can return false although the
    // unused cards were already cancelled.
    if (!manager.CanPost(login->HotelCustomerNumber(), false))
        return false;
    if (TCreditCardMX::TerminalBased() && TCreditCardMX::Active(login->HotelCustomerNumber()))
        return cards->CanCancel();
    return true;
}

// Captures the open payments first and cancels cards only after that succeeded, as an uncaptured
// card may still be needed.
bool TFolioXX::CancelUnusedCC(TResultCodeFolio& AResultCode)
{
    AResultCode = rcfNone;
    TCreditCardMX* cards = CreditCardOnFolio();
    if (!cards)
        return true;
    bool result = CreditCardCheckout(false);
    if (result) {
        cards->ClearCheckedOutFlag();
        TFolioMX& manager = *FFolioMX;
        // If some payments are not checked out yet, the cancelling is skipped and the result stays
        // true: keeping the cards is no failure.
        if (cards->AllCheckedOut(manager.FolioId(), manager.LoadedReferenceNumber(), manager.LoadedGuestNumber()))
            result = CancelCC(AResultCode, false);
    }
    Log().Add(letInfo, ClassName() + QStringLiteral(".CancelUnusedCC"),
              QStringLiteral("Result = %1").arg(result ? 1 : 0));
    return result;
}

// Refunds the selected lines and edits the selection in place. What remains in Items afterwards is
// what the deletion still handles: refunded lines are taken out, lines needing no refund stay, and
// a failed refund empties the list.
void TFolioXX::DoRefund(TSelectedProperties& ASelection)
{
    TLoginSMX* login = GetLoginSMX();
    if (ASelection.TraverseMode != tmDelete || !login->SignedIn())
        return;
    TFolioMX& manager = *FFolioMX;
    TPaymentData& entry = manager.PaymentDataFolio();
    const int hotel = login->HotelCustomerNumber();
    const bool refundPossible = THotelSetupTX::SettingBool(hsRefundPossible, hotel);
    // The refund option governs online payments only; a card refund further down depends on the
    // terminal being active, not on this option.
    const bool online = refundPossible && TTransactionFX::OnlinePaymentsExist();
    entry.FolioNumberSource = manager.FolioId();
    Log().Add(letInfo, ClassName() + QStringLiteral(".Refund Pre"), QStringLiteral("Folio;Option;Exist"),
              TConstArray{manager.FolioId(), refundPossible, online}, ppsBasic);
    TCreditCardMX* cards = CreditCardOnFolio();
    if ((!cards && !online) || !manager.HasTransaction())
        return;
    const bool terminalCards = cards && TCreditCardMX::TerminalBased() && TCreditCardMX::Active(hotel);
    const bool debitCard = THotelSetupTX::SettingBool(hsDebitCreditCard, hotel);
    TTransactionFX& lines = manager.Transaction();
    QStringList& items = ASelection.Items;
    bool refunded = false;
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        const int number = items[i].toInt();
        entry.RefundTmp = false;
        entry.TransactionNumber = number;
        const QVariantList data = lines.FindDeleteData(number, manager.XTransactionInfo).toList();
        if (data.size() < 5)
            continue;
        const auto type = TPaymentType(data[0].toInt());
        const int ware = data[2].toInt();
        const int pieces = data[3].toInt();
        const TCurrency amount = TCurrency::VarToCurrencyDef(data[4], TCurrency());
        QString paymentId;
        const bool onlineLine = online && type != ptNotDefined && TTransactionFX::IsOnlinePayment(paymentId, number);
        if (onlineLine) {
            // Unasked, an online payment is neither refunded nor deleted.
            if (OnRefundMessage)
                OnRefundMessage(this, entry);
            else
                entry.TransactionNumber = -1;
            Log().Add(letInfo, ClassName() + QStringLiteral(" Refund after dialog"),
                      QStringLiteral("Folio;Refund;TransactionYNC"),
                      TConstArray{manager.FolioId(), entry.TransactionNumber > 0, entry.TransactionNumber}, ppsBasic);
            // The handler answers through the entry's TransactionNumber: still positive means
            // refund and keep the line, -1 means leave the line alone, and 0 lets it be deleted
            // without a refund.
            if (entry.TransactionNumber == -1) {
                items.removeAt(i);
                continue;
            }
        }
        const bool onlineRefund = onlineLine && entry.TransactionNumber > 0;
        const bool cardRefund = !onlineLine && type == ptCreditCard && terminalCards;
        bool done = false;
        if (onlineRefund || cardRefund) {
            // The refund's sign comes from the pieces, not from the stored amount's sign. An
            // amount of 50 or -50 gives whole 50; with -1 pieces the total is 50, with 1 piece it
            // is -50. A total of zero or less is refunded only with the debit card setting;
            // otherwise the line stays in the selection.
            const TCurrency whole = amount < TCurrency() ? -amount : amount;
            const TCurrency total = pieces < 1 ? whole : -whole;
            if (total > TCurrency() || debitCard) {
                // Clear wipes the entry, so the source folio set before the loop has to be set
                // again for every refund.
                entry.Clear();
                entry.FolioNumberSource = manager.FolioId();
                entry.Ware.WareNumber = ware;
                entry.Total = total;
                entry.PaymentDataResult = false;
                entry.NumberPadOn = Multiple;
                // An online refund is a plain payment; a card refund goes to the terminal.
                entry.TransactionNumber = onlineRefund ? number : 0;
                entry.RefundTmp = onlineRefund;
                manager.FolioCharge().ResultCode = rcfNone;
                if (onlineRefund) {
                    // The refund posting waits for the online payment service's answer.
                    TXStateGuard unit(ClassName() + QStringLiteral(".DoRefund"));
                    // Lends the local unit to the posting. The pointer is reset on the normal path
                    // and in the catch, because it would otherwise point to a unit that no longer
                    // exists.
                    FPostingUnit = unit.State();
                    try {
                        done = manager.ChargePayment();
                    } catch (...) {
                        FPostingUnit = nullptr;
                        throw;
                    }
                    FPostingUnit = nullptr;
                    QString refusal;
                    // The service is asked only after the posting succeeded, and before the
                    // commit, so a refusal can still undo the posting. It gets the unsigned
                    // amount, whatever sign the posting has.
                    if (done && !onlineRefundService.Get()(paymentId, whole, refusal)) {
                        done = false;
                        manager.FolioCharge().ResultCode = rcfPaymentGeneral;
                        ErrorMessage = refusal;
                    }
                    if (done) {
                        unit.Commit();
                    } else {
                        unit.Rollback();
                        manager.RefreshTransaction();
                    }
                } else {
                    done = manager.ChargePayment();
                }
                if (!done) {
                    // Nothing of the deletion happens; the user hears why.
                    const TResultCodeFolio code = manager.FolioCharge().ResultCode;
                    manager.StatusMethodName = ClassName() + QStringLiteral(".DoRefund");
                    // An online refund the payment entry refused has said why there.
                    manager.SetStatusCode(code != rcfNone ? code
                                          : onlineRefund  ? rcfPaymentGeneral
                                                          : rcfPaymentChargeCardFailed);
                    // Emptying the list stops the whole deletion, including lines not yet visited.
                    // Refunds made earlier in this loop stand.
                    items.clear();
                    break;
                }
                refunded = true;
            }
        }
        // A refunded line stays on the folio beside its refund instead of being deleted. The same
        // goes for a line the card manager finds a card record for, even if nothing was refunded.
        if ((onlineRefund && done) || (cardRefund && done) || (cards && cards->CCard().LookupTransaction(number)))
            items.removeAt(i);
    }
    // Without a refund the entry would still carry the number of the last line looked at, which
    // could pass for a chosen transaction.
    if (!refunded)
        entry.TransactionNumber = 0;
}

} // namespace vendrix
