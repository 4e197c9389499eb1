// The number pad of the folio client controller's payment entry: the payment on
// the entry pad with its transfer, bonus and online refund steps, and the other payment-side events
// (before a payment, the window's payment button, the capture, the change and the
// gift certificates).

#include "cashbox/cards/CreditCardMX.h"
#include "core/Dialog.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "folio/client/FolioCX.h"
#include "folio/client/PaymentEntryServices.h"
#include "folio/manager/XpmsSMX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <exception>
#include <utility>

namespace vendrix {

namespace {

// Takes a payment entry through the number pad and the steps that may follow it: a transfer, bonus
// handling, an online refund, the capture and the change. DoNumberPad finds the window and
// DoPayment loops over EnterPayment, which fills a pad from the entry, lets the host show it and
// writes the answer back, and RefundOnline. The TPaymentData entry is the shared state: each step
// reads what the one before left in it, and PaymentDataResult carries the verdict back.
// FChangeShownFor links the pad to the later change event, so the cashier sees the change once.
// WirePaymentEntryEvents has to run on a folio controller before its entry can reach these
// handlers.
const QString kClassName = QStringLiteral("TFolioCX");

// One slot for the whole program, not one per controller. While it is empty, TransferOnward opens
// the controller's own reservation search instead.
TServicePoint<TFolioCX::TTransferSearch> transferSearch("folio/client: reservation search for a transfer", "search");

// The context is spelled out because a free function has no class context of its own; Qt finds a
// translation only under the same context and the same source text.
QString Translated(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioCX", AText);
}

// A payment or card id as the log may hold it: its last four characters.
QString Masked(const QString& AId)
{
    // An id of four characters or fewer becomes all stars, since its last four would be the whole
    // id: "1234" gives "****", while "12345678" gives "****5678". The length stays the same either
    // way.
    if (AId.size() <= 4)
        return QString(AId.size(), QLatin1Char('*'));
    return QString(AId.size() - 4, QLatin1Char('*')) + AId.right(4);
}

// A provider's message may quote the payment id; the log keeps it masked.
QString WithoutId(QString AText, const QString& AId)
{
    // Every occurrence is replaced, matched with exact case. With an empty id the text goes back
    // unchanged.
    if (!AId.isEmpty())
        AText.replace(AId, Masked(AId));
    return AText;
}

// Values copied from the login at one moment, so callers need no null check of the login. The
// defaults (hotel -1, customer 0, user 0, no terminal) are what callers see when nobody is signed
// in.
struct TLoginPlace {
    bool SignedIn = false;
    int HotelNumber = -1;
    int HotelCustomerNumber = 0;
    int UserNumber = 0;
    QString Terminal;
};

// Read anew on each call, so a step that runs after a dialog sees the login as it is then, not as
// it was when the pad opened.
TLoginPlace LoginPlace()
{
    TLoginPlace place;
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return place;
    place.SignedIn = true;
    place.HotelNumber = login->HotelNumber();
    place.HotelCustomerNumber = login->HotelCustomerNumber();
    place.UserNumber = login->UserIDNumber();
    place.Terminal = login->Terminal();
    return place;
}

// The signed-in test comes first, so the PMS is not asked about the default hotel number -1.
bool ExternalPms(const TLoginPlace& APlace)
{
    return APlace.SignedIn && TXpmsSMX::Singleton().Exists(0, APlace.HotelNumber);
}

// The text a transfer adds to the posting: the room (and owner folio) or the
// reservation, then the guest's name.
QString TransferText(int AFolioDest, int ARoom, int AReference, int AGuest, const QString& AGuestName)
{
    // Each form starts with a space because the result is appended to the posting's text. In
    // English, room 12 with folio 5 gives " to room 12 owner folio 5", room 12 alone gives " to
    // room 12", and a room below 1 gives " to ref. " with the reservation number, even if a folio
    // is set. A guest name follows after a comma.
    QString text;
    if (AFolioDest >= 1 && ARoom >= 1)
        text = FormatText(QStringLiteral(" %s %d %s %d"),
                          {Translated("to room"), ARoom, Translated("owner folio"), AFolioDest});
    else if (ARoom < 1)
        text = FormatText(
            QStringLiteral(" %s %s"),
            {Translated("to ref."), TString::FormatCompleteNumber(AReference, AGuest, false, QLatin1Char('/'))});
    else
        text = FormatText(QStringLiteral(" %s %d"), {Translated("to room"), ARoom});
    if (!AGuestName.isEmpty())
        text = FormatText(QStringLiteral("%s, %s"), {text, AGuestName});
    return text;
}

} // namespace

// The installed function takes the place of FindReservation in TransferOnward for every
// controller, so install it before transfers are entered.
void TFolioCX::InstallTransferSearch(TTransferSearch ASearch)
{
    transferSearch.Install(std::move(ASearch));
}

// ---- The dispatcher ----------------------------------------------------------------

void TFolioCX::DoNumberPad(TPaymentData* ASender)
{
    if (!ASender)
        return;
    // The entry's own form is taken whatever its kind; the active window stands in for it only
    // when it is a folio.
    QObject* window = ASender->FormOfTransaction;
    if (!window && Host().KindOf(Host().ActiveMdiChild()) == IFolioClientHost::ckFolio)
        window = Host().ActiveMdiChild();
    // With no window to work on there is no pad and no refund step: the entry is finished with the
    // pieces, price and text it already has, and PaymentDataResult is not set here.
    if (window)
        DoPayment(*ASender, window);
    else
        ASender->FinalPrepare(TCurrency::FromInt(ASender->Pieces()), ASender->Price(), ASender->Text);
}

// ---- The payment entry -------------------------------------------------------------

void TFolioCX::WirePaymentEntryEvents(TFolioXX& AController)
{
    // The entry's events outlive a clear of the entry; a folio window may outlive
    // this controller, and then they do nothing.
    const std::weak_ptr<TFolioCX*> self = FSelf;
    TPaymentData& entry = AController.FolioMX().PaymentDataFolio();
    entry.OnNumberPad = [self](TPaymentData* sender) {
        if (const auto client = self.lock())
            (*client)->DoNumberPad(sender);
    };
    entry.OnRedeamGiftCert = [self](TPaymentData* sender) {
        if (const auto client = self.lock())
            (*client)->DoRedeemGiftCertificate(sender);
    };
    entry.OnChange = [self](TPaymentData* sender) {
        if (const auto client = self.lock())
            (*client)->DoPaymentChange(sender);
    };
}

// Runs the pad and then, for an entry with RefundTmp, the online refund. A second round comes only
// when RefundOnline returns true, which it does only with the pad on and a changed Total, so the
// loop cannot turn without the user answering a pad.
void TFolioCX::DoPayment(TPaymentData& AEntry, QObject* AFolioWindow)
{
    // A refused online refund may be entered again with what is still refundable.
    for (;;) {
        // With the pad off, PaymentDataResult keeps the value it came with, and RefundOnline goes
        // by that value.
        if (AEntry.NumberPadOn)
            AEntry.PaymentDataResult = EnterPayment(AEntry, AFolioWindow);
        if (!AEntry.RefundTmp || !RefundOnline(AEntry))
            return;
    }
}

// Works in a fixed order: fill the pad, show it, refuse what is not allowed, copy the target into
// the entry, finish the entry, split off change, then bonus and transfer. The later steps read
// price, pieces and text from the entry, so they depend on FinalPrepare having run. Returns true
// only when the payment may go ahead as entered; a transfer handed on to a search or to the
// address step returns false.
bool TFolioCX::EnterPayment(TPaymentData& AEntry, QObject* AFolioWindow)
{
    AEntry.PaymentDataResult = false;
    // A mark left by an earlier payment whose change event never came would otherwise suppress the
    // change of this one.
    FChangeShownFor = nullptr;
    // An entry form that is not a folio is passed over for the active window, and the window
    // handed in is the last resort.
    QObject* window = Host().KindOf(AEntry.FormOfTransaction) == IFolioClientHost::ckFolio ? AEntry.FormOfTransaction
                                                                                           : Host().ActiveMdiChild();
    if (!window)
        window = AFolioWindow;
    const TLoginPlace place = LoginPlace();
    // When Credit is zero or below there is nothing to enter: the price is set to zero, the pieces
    // stay, and the pad is not shown.
    if (AEntry.Credit <= TCurrency()) {
        AEntry.QualifyPriceAndPieces(TCurrency(), TCurrency::FromInt(AEntry.Pieces()));
        return false;
    }
    // Fixed before the pad runs. Later checks use this type or the pad's own PaymentType; the two
    // start out equal, so take care which one a new check should follow.
    const TPaymentType wareType = AEntry.Ware.PaymentType;
    const bool xpms = ExternalPms(place);
    const bool cardActive = TCreditCardMX::Active(place.HotelCustomerNumber);

    TPaymentPad pad;
    pad.SenderForm = window;
    pad.Ware = AEntry.Ware;
    pad.FolioNumber = AEntry.FolioNumberSource;
    pad.MaxAmount = AEntry.Credit;
    // Charge card shares the transfer fields of the pad, but the search field appears only where
    // an external PMS is there to resolve what is typed.
    pad.Transfer = wareType == ptTransfer || wareType == ptChargeCard;
    pad.ShowSearch = pad.Transfer && xpms;
    pad.PaymentType = wareType;
    pad.WareText = AEntry.Ware.Text;
    // The pad starts an expense as money out.
    pad.Pieces = wareType == ptExpenses ? -1 : 1;

    // Stays zero for issued gift certificates and expenses, which set no amount here and start
    // with pieces -1.
    TCurrency amount;
    switch (wareType) {
    case ptReceivedDeposit:
        amount = AEntry.Price() * pad.Pieces;
        break;
    // Minimum, maximum and amount are all the ware's price, so a certificate cannot be redeemed
    // for part of it on the pad.
    case ptGiftCertificateRedeem:
        amount = AEntry.Ware.Price;
        pad.MinAmount = amount;
        pad.MaxAmount = amount;
        break;
    case ptGiftCertificateIssue:
        pad.Pieces = -1;
        break;
    case ptExpenses:
        break;
    default:
        amount = AEntry.Total;
        break;
    }
    if (amount >= TCurrency()) {
        // With card payment active a tip starts at zero instead of the entry's total.
        if (wareType == ptTips && cardActive)
            amount = TCurrency();
        else
            amount = amount * pad.Pieces;
    } else {
        // Money back: the pad shows the amount and carries the sign in the pieces.
        amount = -amount * pad.Pieces;
        // Flipped only after the amount was worked out with the old sign. A total of -50 with
        // pieces 1 gives amount 50, then pieces -1, so amount times pieces is still -50.
        pad.Pieces = -pad.Pieces;
    }
    pad.Amount = amount;
    // Only cash for a positive total has an amount due for the pad to count change against.
    if (wareType == ptCash && AEntry.Total > TCurrency() && pad.Pieces > 0)
        pad.Due = amount;
    // Foreign money: the pad shows what the amount is in that currency.
    if (wareType == ptCurrency)
        if (TFolioXX* owner = Host().FolioXXOf(window)) {
            // Needs the window's folio controller, since its manager supplies the rate; without
            // one the pad keeps its default rate and currency code.
            pad.Rate = owner->FolioMX().CurrencyPaymentRate();
            pad.CurrencyCode = TCountryFX::GetCurrencyCodeById(AEntry.Ware.CountryNumber).trimmed();
        }
    // The starting values are taken after all defaults are in place and just before the pad, so
    // that a difference afterwards means the pad changed something.
    const QString initialText = pad.WareText;
    const int initialPieces = pad.Pieces;
    const TCurrency initialAmount = pad.Amount;

    // A charge card entry still goes through ShowPaymentPad, with Show off and the entry's room
    // filled in, so its answer is read back by the same code. The entry's PaymentType decides
    // here, not the ware's.
    pad.Show = AEntry.PaymentType != ptChargeCard;
    if (!pad.Show && AEntry.RoomNumber > 0)
        pad.RoomText = QString::number(AEntry.RoomNumber);
    Host().ShowPaymentPad(pad);
    // At this point only an escape counts as a refusal; the checks below can still turn a
    // confirmed pad down.
    bool result = !pad.Escaped;

    const bool edited = pad.WareText != initialText || pad.Pieces != initialPieces || pad.Amount != initialAmount;
    if (edited)
        Log().Add(letInfo, kClassName + QStringLiteral(".DoNumberPad._DoPayment initial values"), QString(),
                  QStringLiteral("Folio;Text;Pieces;Price;Total;PaymentType;AllowZeroPrice"),
                  TConstArray{AEntry.FolioNumberSource, initialText, initialPieces, initialAmount, AEntry.Total,
                              int(wareType), AEntry.Ware.AllowZeroPrice},
                  ppsBasic);
    // Logged also when a transfer target, a swiped card or a refund is involved, even if text,
    // pieces and amount are unchanged. Result here is the pad's own answer, before the checks that
    // follow.
    if (edited || pad.TransferToReferenceNumber > 0 || !pad.RoomText.trimmed().isEmpty() || pad.CardSwiped
        || AEntry.RefundTmp)
        Log().Add(letInfo, kClassName + QStringLiteral(".DoNumberPad._DoPayment by user edited values"), QString(),
                  QStringLiteral("Result;Text;Pieces;Price;TransferRef;TransferGuest;TransferRoom;CardSwiped"),
                  TConstArray{result, pad.WareText, pad.Pieces, pad.Amount, pad.TransferToReferenceNumber,
                              pad.TransferToGuestNumber, pad.TransferToRoomNumber, pad.CardSwiped},
                  ppsBasic);

    TFolioXX* controller = Host().FolioXXOf(window);
    // Money back to a credit card, such as 50 with pieces -1, is refused while card payment is
    // active unless the hotel's setting allows it. The status code tells the folio why, if the
    // window has a controller to take it.
    if (result && pad.Amount * pad.Pieces < TCurrency() && pad.PaymentType == ptCreditCard && cardActive
        && !THotelSetupTX::SettingBool(hsDebitCreditCard, place.HotelCustomerNumber)) {
        result = false;
        if (controller)
            controller->FolioMX().SetStatusCode(rcfPaymentCCIDebitRestricted);
    }

    // A refused pad keeps the entry's old text; the pad's text is used only for an accepted one.
    QString text = AEntry.Text;
    if (result) {
        text = pad.WareText;
        // A transfer has a target when a reservation was picked, when the room owner's folio was
        // picked, or, with an external PMS, when a room or search text was typed. Without a target
        // the entry's numbers are left alone, and TransferOnward decides whether a search is
        // needed.
        const bool target = pad.PaymentType == ptTransfer
                            && (pad.TransferToReferenceNumber > 0
                                || (pad.RoomOwnerDown && pad.TransferToFolioNumber > 0)
                                || (xpms
                                    && (!pad.RoomText.trimmed().isEmpty() || !pad.SearchText.trimmed().isEmpty())));
        bool guestFound = true;
        if (target) {
            AEntry.CardSwiped = pad.CardSwiped;
            if (xpms) {
                // Text that is not a whole number becomes 0, so "12A" in the room field counts as
                // no room.
                AEntry.ReferenceNumber = pad.SearchText.trimmed().toInt();
                AEntry.RoomNumber = pad.RoomText.trimmed().toInt();
                TTerminalFX& terminals = TTerminalFX::Shared();
                // FindName comes first because Current is read for the terminal it looked up; an
                // unknown terminal is passed on as 0.
                const int terminal = terminals.FindName(place.Terminal) && terminals.Current()
                                         ? terminals.Current()->TerminalNumber
                                         : 0;
                TXpmsSMX& pms = TXpmsSMX::Singleton();
                // The lookup has to come before GuestXpmsInfo and GetMsgByErrorCode are read. A
                // guest not found turns the whole payment down further on.
                guestFound = pms.GetGuest(0, AEntry.ReferenceNumber, AEntry.RoomNumber, AEntry.FolioNumberDest,
                                          terminal, place.UserNumber, place.HotelNumber);
                // Folio 0 is passed on purpose of the text form: it gives the room or the
                // reservation, never an owner folio.
                if (guestFound)
                    text += TransferText(0, AEntry.RoomNumber, AEntry.ReferenceNumber, pms.GuestXpmsInfo().GuestNumber,
                                         pms.GuestXpmsInfo().GuestName);
                else
                    TDialog::MessageDLGCenter(window, pms.GetMsgByErrorCode(), mtInformation, TMsgDlgButtons{mbOK});
            } else {
                AEntry.ReferenceNumber = pad.TransferToReferenceNumber;
                AEntry.GuestNumber = pad.TransferToGuestNumber;
                AEntry.RoomNumber = pad.TransferToRoomNumber;
                AEntry.FolioNumberDest = pad.TransferToFolioNumber;
                text += TransferText(AEntry.FolioNumberDest, AEntry.RoomNumber, AEntry.ReferenceNumber,
                                     AEntry.GuestNumber, pad.TransferToGuestName);
            }
            // A destination folio counts only when the room's owner was chosen. Zero is what
            // TransferOnward reads as no folio.
            if (!pad.RoomOwnerDown)
                AEntry.FolioNumberDest = 0;
        } else {
            // Clears a swipe left in the entry by an earlier target.
            AEntry.CardSwiped = false;
        }
        // A guest the external PMS could not find has nobody to take the amount.
        if (!guestFound)
            result = false;
        else if (pad.Amount != TCurrency() && pad.Pieces != 0)
            result = true;
    }

    // Where cards are active but not terminal based, a text that still equals the ware's own,
    // apart from case and outer spaces, is dropped; a text the cashier changed is kept.
    if (result && pad.PaymentType == ptCreditCard && cardActive && !TCreditCardMX::TerminalBased()
        && text.trimmed().compare(AEntry.Ware.Text.trimmed(), Qt::CaseInsensitive) == 0)
        text.clear();
    // Without a card terminal nothing charged the card, and the terminal charges
    // no card ware that no card type takes: the cashier says whether a terminal of
    // its own did before it is posted as paid, by hand.
    if (result && wareType == ptCreditCard && pad.Amount != TCurrency()
        && (!cardActive || AEntry.UnchargeableCreditCard()))
        result = TDialog::MessageDLGCenter(
                     window,
                     !cardActive ? QCoreApplication::translate(
                         "vendrix::TFolioCX", "No card terminal is installed here, so the card was not charged."
                                              " Was it charged on a card terminal of its own? Yes posts it as a"
                                              " manual card payment.")
                                 : QCoreApplication::translate(
                                       "vendrix::TFolioCX",
                                       "The card terminal does not charge %1: the payment is bound to no card type,"
                                       " so the card was not charged. Was it charged on a card terminal of its own?"
                                       " Yes posts it as a manual card payment.")
                                       .arg(AEntry.Ware.Text),
                     mtConfirmation, TMsgDlgButtons{mbYes, mbNo})
                 == mrYes;
    // Runs after a cancelled pad too, then with the entry's old text. It has to come before the
    // change, bonus and transfer steps, which read the entry and not the pad.
    AEntry.FinalPrepare(TCurrency::FromInt(pad.Pieces), pad.Amount, text);
    // Cash handed over above what is due is not the folio's: the folio takes what
    // it owes and the rest is the change, as with a note ware's price. Posted
    // whole, the folio was left in credit and the bill never came.
    if (result && wareType == ptCash && AEntry.Total > TCurrency() && AEntry.Pieces() > 0
        && AEntry.Price() > AEntry.Total) {
        // Worked out before the next line replaces the price. For a total of 80 and 100 handed
        // over as one piece, Change becomes 20 and the price 80.
        AEntry.Change = AEntry.Price() - AEntry.Total;
        AEntry.QualifyPriceAndPieces(AEntry.Total, TCurrency::FromInt(AEntry.Pieces()));
        // The cashier counts the change out now, not after the bill and the
        // drawer, which may take their time or stop at a printer's question.
        DoPaymentChange(&AEntry);
        // Set after the call, because DoPaymentChange clears the mark itself. The next change
        // event for this entry then finds it and shows nothing.
        FChangeShownFor = &AEntry;
    }

    // The test for ware number 0 keeps an entry without a ware from matching a bonus payment id
    // that is 0 as well.
    if (result && AEntry.Ware.WareNumber != 0
        && (AEntry.Ware.WareNumber == TWareFX::GetBonusSystemPaymentId() || wareType == ptBonus))
        result = ConfirmBonus(AEntry, window);
    // Stored before TransferOnward, which may hand the entry to a search. DoPayment then
    // overwrites it with the value returned here, so a transfer that was handed on ends as false.
    AEntry.PaymentDataResult = result;
    if (result && wareType == ptTransfer)
        result = TransferOnward(AEntry, window);
    return result;
}

// Returns false only when the customer step was needed and failed, or when there was no controller
// to run it. A card on an entry with a customer, or an email without a card, passes straight
// through.
bool TFolioCX::ConfirmBonus(TPaymentData& AEntry, QObject* AFolioWindow)
{
    TFolioXX* controller = Host().FolioXXOf(AFolioWindow);
    const bool card = !AEntry.PaymentId.isEmpty();
    // Answering No leaves this true: the payment goes on and the card is not added to the
    // customer.
    bool result = true;
    if (card && AEntry.CustomerNumber == 0) {
        if (TDialog::MessageDLGCenter(AFolioWindow, Translated("Add bonuscard to the customer?"), mtConfirmation,
                                      TMsgDlgButtons{mbYes, mbNo})
            == mrYes)
            result = controller && controller->CustomerBonusSystemHandle();
    } else if (!card && AEntry.Email.isEmpty()) {
        // With neither card nor email nothing says whose bonus it is, so the customer step is
        // required and not offered as a question.
        result = controller && controller->CustomerBonusSystemHandle();
    }
    // The card is drawn on as the payment posts (the charge facade's loyalty update).
    return result;
}

// True lets the transfer go ahead with the destination in the entry; false means a search or the
// address step has been given the work, or that there was no controller for it. With an external
// PMS the guest was already looked up in EnterPayment, so nothing more is asked.
bool TFolioCX::TransferOnward(TPaymentData& AEntry, QObject* AFolioWindow)
{
    const TLoginPlace place = LoginPlace();
    if (ExternalPms(place))
        return true;
    // All three settings have to be on. Together they let a transfer go to a folio that has no
    // room.
    const bool bonusWithDiscount = THotelSetupTX::SettingBool(hsBonusSystemEnabled, place.HotelCustomerNumber)
                                   && THotelSetupTX::SettingBool(hsUseBonusCardSystem, place.HotelCustomerNumber)
                                   && THotelSetupTX::SettingBool(hsBonusWihtDiscount, place.HotelCustomerNumber);
    // A reservation always avoids the search; without one, a folio and normally a room are needed.
    // Reference 0, folio 7 and room 0 opens the search, but with bonusWithDiscount the same
    // numbers reach the final return and are accepted.
    if (AEntry.ReferenceNumber < 1 && (AEntry.FolioNumberDest == 0 || (AEntry.RoomNumber == 0 && !bonusWithDiscount))) {
        AEntry.FinalPrepare(TCurrency::FromInt(AEntry.Pieces()), AEntry.Price(), AEntry.Text);
        TTransferSearchRequest request;
        request.FunctionName = QStringLiteral(" - Transfer from folio ") + QString::number(AEntry.FolioNumberSource);
        // A pointer to this very entry, not a copy: DoSearchResult writes the chosen guest into
        // it, so the entry has to live as long as the search can answer.
        request.Source = &AEntry;
        request.Statuses = QStringLiteral("I");
        request.Hotel = -1;
        if (const TTransferSearch search = transferSearch.Get())
            search(request);
        else
            FindReservation(ffTransfer, request.FunctionName, request.Hotel, false, false, request.Statuses, false,
                            request.Source);
        // The search answers later, through its own result event, so this round of the payment
        // ends unaccepted.
        return false;
    }
    // A known reservation goes on to the address step, which takes over from here. The answer is
    // false even without a controller, so nothing is posted from this path.
    if (AEntry.ReferenceNumber >= 1) {
        if (TFolioXX* controller = Host().FolioXXOf(AFolioWindow))
            OpenAddressType(AFolioWindow, controller, 0, AEntry.ReferenceNumber, AEntry.GuestNumber, ptTransfer);
        return false;
    }
    return true;
}

// Returns true only to ask for another pad round. Success, a final refusal and a payment that was
// not online all return false, and PaymentDataResult tells them apart.
bool TFolioCX::RefundOnline(TPaymentData& AEntry)
{
    QString paymentId;
    // Fills paymentId as well as answering. The lookup is logged before the next test, so refunds
    // that stop there leave a trace too.
    const bool online = TTransactionFX::IsOnlinePayment(paymentId, AEntry.TransactionNumber);
    Log().Add(letInfo, kClassName + QStringLiteral(".DoNumberPad._DoPayment Refund 1"), QString(),
              QStringLiteral("Folio;IsOnlinePayment;PaymentId;Amount;Total"),
              TConstArray{AEntry.FolioNumberSource, online, Masked(paymentId), AEntry.Price(), AEntry.Total}, ppsBasic);
    // The provider is called only for a refund the pad accepted and only when the original
    // transaction was an online payment.
    if (!AEntry.PaymentDataResult || !online)
        return false;
    Log().Add(letInfo, QStringLiteral("TOnlinePaymentModule.DoCallExternal Refund Input"), QString(),
              QStringLiteral("Folio;PaymentId;Amount"),
              TConstArray{AEntry.FolioNumberSource, Masked(paymentId), AEntry.Price()}, ppsBasic);
    bool again = false;
    try {
        const TCurrency asked = AEntry.Price();
        const TOnlinePaymentInfo info = TOnlinePaymentService::Get()->Refund(paymentId, asked);
        // A code other than 0 is a refusal: the entry is marked as failed before the message is
        // shown.
        if (info.ResultCode != 0) {
            AEntry.PaymentDataResult = false;
            TDialog::MessageDLGCenter(
                AEntry.FormOfTransaction,
                FormatText(Translated("Your requested amount %g. Available amount for refund: %g. Total "
                                      "refunded amount: %g.\r%s"),
                           {asked.ToDouble(), info.AvailableAmountForRefunding.ToDouble(),
                            info.TotalRefundedAmount.ToDouble(), info.ResultText}),
                mtInformation, TMsgDlgButtons{mbOK});
            // Entered again only with a different amount, so the same refusal does not repeat.
            if (AEntry.NumberPadOn && info.AvailableAmountForRefunding > TCurrency()
                && info.AvailableAmountForRefunding != asked) {
                // The refund keeps the sign the entry's total had.
                AEntry.Total = AEntry.Total < TCurrency() ? -info.AvailableAmountForRefunding
                                                          : info.AvailableAmountForRefunding;
                // With 100 asked, 60 available and a Total of -100, Total becomes -60 and the next
                // pad opens at 60 with pieces -1. If 100 were still reported as available, or
                // nothing at all, the refusal would stand.
                again = true;
            }
        } else {
            // The entry takes the amount the provider reports as refunded, which need not be the
            // amount asked.
            AEntry.SetPrice(info.RefundedAmount);
        }
        Log().Add(letInfo, QStringLiteral("TOnlinePaymentModule.DoCallExternal Refund Output"), QString(),
                  QStringLiteral("Folio;Amount;Available;Total;Code;Text"),
                  TConstArray{AEntry.FolioNumberSource, info.RefundedAmount, info.AvailableAmountForRefunding,
                              info.TotalRefundedAmount, info.ResultCode, WithoutId(info.ResultText, paymentId)},
                  ppsBasic);
    } catch (const std::exception& e) {
        // An exception ends the refund as failed, and since again is still false the pad is not
        // offered a second time.
        AEntry.PaymentDataResult = false;
        Log().Add(letError, kClassName + QStringLiteral(".Refund Exception"),
                  WithoutId(QString::fromUtf8(e.what()), paymentId));
    }
    return again;
}

// ---- Before a payment, the payment button and the capture --------------------------

void TFolioCX::DoBeforePayment(TFolioMX* ASender)
{
    if (!ASender)
        return;
    // An optional hook that runs before the entry is read, so that consumption can be charged
    // ahead of the payment.
    if (ChargeConsumptionBeforePayment)
        ChargeConsumptionBeforePayment();
    TPaymentData& entry = ASender->PaymentDataFolio();
    const TLoginPlace place = LoginPlace();
    // Written on every call, true or false, so a flag from an earlier payment does not stay on.
    entry.XPMSTransfer = entry.PaymentType == ptTransfer && ExternalPms(place);
    if (entry.PaymentType != ptCreditCard)
        return;
    // Only the manager is known here, so the controller is found by comparing manager addresses
    // across the open windows. A folio without a window starts no card payment.
    for (QObject* child : Host().MdiChildren())
        if (TFolioXX* controller = Host().FolioXXOf(child); controller && &controller->FolioMX() == ASender) {
            controller->CCI_InitBegin();
            return;
        }
}

// Asks the provider about the entry's payment id and reports through PaymentDataResult. On success
// the price becomes the amount still available for capture; a refusal or an exception leaves the
// old price in place.
void TFolioCX::DoFormPayment(TPaymentData* ASender)
{
    if (!ASender)
        return;
    Log().Add(letInfo, QStringLiteral("TOnlinePaymentModule.GetPaymentInformation Input"), QString(),
              QStringLiteral("PaymentId"), TConstArray{Masked(ASender->PaymentId)}, ppsBasic);
    try {
        const TOnlinePaymentInfo info = TOnlinePaymentService::Get()->PaymentInformation(ASender->PaymentId);
        ASender->PaymentDataResult = info.ResultCode == 0;
        if (ASender->PaymentDataResult)
            ASender->SetPrice(info.AvailableAmountForCapture);
        Log().Add(letInfo, QStringLiteral("TOnlinePaymentModule.GetPaymentInformation Output"), QString(),
                  QStringLiteral("Amount;Total;Code;Text"),
                  TConstArray{ASender->Price(), info.AvailableAmountForCapture, info.ResultCode,
                              WithoutId(info.ResultText, ASender->PaymentId)},
                  ppsBasic);
    } catch (const std::exception& e) {
        ASender->PaymentDataResult = false;
        Log().Add(letError, QStringLiteral("TOnlinePaymentModule.GetPaymentInformation Exception"),
                  WithoutId(QString::fromUtf8(e.what()), ASender->PaymentId));
    }
}

// Captures the entry's amount and reports through ABoolValue, which is set to false first so that
// every early way out means not captured.
void TFolioCX::DoOnlinePaymentAuth(TFolioXX* ASender, bool& ABoolValue)
{
    ABoolValue = false;
    if (!ASender)
        return;
    TFolioMX& manager = ASender->FolioMX();
    const TPaymentData& entry = manager.PaymentDataFolio();
    TCaptureRequest request;
    // Everything the capture needs is copied into the request before the lock is released, so the
    // later comparison and log use the amount as it was asked.
    request.ReferenceNumber = manager.LoadedReferenceNumber();
    request.GuestNumber = manager.LoadedGuestNumber();
    request.Amount = entry.Price();
    request.PaymentId = entry.PaymentId;
    // The window gives up its lock for the duration of the capture. Any way out added between here
    // and the relock would leave the open folio without it.
    ASender->LockReservation(false);
    Log().Add(letInfo, kClassName + QStringLiteral(".DoOnlinePaymentAuth Pre"), QString(),
              QStringLiteral("Reference;Guest;PaymentId;AmountIn"),
              TConstArray{request.ReferenceNumber, request.GuestNumber, Masked(request.PaymentId), request.Amount},
              ppsBasic);
    TCaptureResult result;
    try {
        result = TCheckinSendCapture::Get()->Execute(request);
    } catch (const std::exception& e) {
        // The exception is turned into an ordinary failed result, so that control goes on to the
        // relock and the shared error message.
        result = TCaptureResult();
        result.ErrorMessage = WithoutId(QString::fromUtf8(e.what()), request.PaymentId);
        result.ErrorCode = QStringLiteral("ecException");
    }
    // Taken again on every path: the folio window holds the reservation while it is open.
    ASender->LockReservation(true);
    ABoolValue = result.Captured;
    if (result.Captured) {
        Log().Add(letInfo, kClassName + QStringLiteral(".DoOnlinePaymentAuth Post"), QString(),
                  QStringLiteral("PaymentId;AmountOut"), TConstArray{Masked(request.PaymentId), result.CapturedAmount},
                  ppsBasic);
        // The folio is loaded again before the message box, so it already reflects the capture
        // while the user reads.
        ASender->RefreshData();
        // A partial capture still counts as success: 80 captured of 100 leaves ABoolValue true and
        // tells the user the amount.
        if (result.CapturedAmount != request.Amount)
            TDialog::MessageDLGCenter(
                nullptr, FormatText(Translated("Captured availible amount %f"), {result.CapturedAmount.ToDouble()}),
                mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    Log().Add(
        letError, kClassName + QStringLiteral(".DoOnlinePaymentAuth Post"), QString(),
        QStringLiteral("PaymentId;ErrorMsg;ErrorCode"),
        TConstArray{Masked(request.PaymentId), WithoutId(result.ErrorMessage, request.PaymentId), result.ErrorCode},
        ppsBasic);
    TDialog::MessageDLGCenter(
        nullptr, FormatText(Translated("Capture failed\r(%s - %s)"), {result.ErrorMessage, result.ErrorCode}),
        mtInformation, TMsgDlgButtons{mbOK});
}

// ---- The change and the gift certificates ------------------------------------------

void TFolioCX::DoPaymentChange(TPaymentData* ASender)
{
    if (!ASender)
        return;
    // Shown as the pad closed: the bill's own event shows it once only.
    if (std::exchange(FChangeShownFor, nullptr) == ASender)
        return;
    // Adds the change back to what the folio took, giving the cash handed over: 80 times 1 plus 20
    // is 100.
    const TCurrency given = ASender->Price() * ASender->Pieces() + ASender->Change;
    Host().ShowChange(ASender->FolioNumberSource, given, ASender->Change);
}

void TFolioCX::DoRedeemGiftCertificate(TPaymentData* ASender)
{
    if (!ASender)
        return;
    const std::shared_ptr<IGiftTokens> tokens = TGiftTokens::Get();
    // Any other ware type gets -1 without asking the token service.
    const int type = ASender->Ware.PaymentType == ptGiftCertificateRedeem
                         ? tokens->GiftTokenTypeOf(ASender->Ware.WareNumber)
                         : -1;
    // Type -1 needs no token and is accepted as it is. Any other negative type skips the redeem
    // below and stays refused.
    bool result = type == -1;
    if (type >= 0) {
        TGiftRedeemRequest request;
        const TLoginPlace place = LoginPlace();
        // The setting is tested first, so hotels without the global system never see the question.
        // Answering No leaves GlobalHotelId at its default.
        if (THotelSetupTX::SettingBool(hsGiftCertificateGlobalEnable, place.HotelCustomerNumber)
            && TDialog::MessageDLGCenter(nullptr, Translated("Use global gift certificate system?"), mtConfirmation,
                                         TMsgDlgButtons{mbYes, mbNo})
                   == mrYes) {
            // With one hotel it is taken without asking, with none the id is 0, and only two or
            // more open the chooser.
            const QList<int> hotels = tokens->GlobalGiftTokenHotels();
            request.GlobalHotelId = hotels.size() < 2 ? hotels.value(0, 0) : SelectGlobalGiftCertificateHotel();
        }
        request.GiftTokenTypeId = type;
        request.Token = ASender->GiftCertToken;
        request.SwipeCard = ASender->GiftCertSwipeCard;
        // Redeem also fills the request: the amount becomes the price of a single piece and the
        // redeemed token the note. After a failed redeem, price and note stay as they were.
        if (tokens->Redeem(Host().MainWindow(), request)) {
            ASender->QualifyPriceAndPieces(request.Amount, TCurrency::FromInt(1));
            ASender->Note = request.RedeemedToken;
            result = true;
        }
    }
    ASender->PaymentDataResult = result;
}

// Wait cursor and drawing lock are set in pairs and have to be undone on every path, in reverse
// order.
int TFolioCX::SelectGlobalGiftCertificateHotel()
{
    Host().SetWaitCursor(true);
    Host().LockDrawing(true);
    int hotel = 0;
    try {
        hotel = TGiftTokens::Get()->ChooseGlobalHotel(Host().MainWindow());
    } catch (...) {
        // Undone here for any exception, which then travels on to the caller; without this the
        // main window would stay locked with a wait cursor.
        Host().LockDrawing(false);
        Host().SetWaitCursor(false);
        throw;
    }
    Host().LockDrawing(false);
    Host().SetWaitCursor(false);
    return hotel;
}

} // namespace vendrix
