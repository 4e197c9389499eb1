// The folio manager's payments: the payment entry prepared from its payment ware
// (credit, currency rate, fee, the amount to settle), posted through the folio
// charge with the fee line of ledger, voucher and creditor payments, transfers to
// another folio, and the bonus payment's result from its background thread.

#include "core/Log.h"
#include "customers/geography/CountryFX.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioHooks.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/CurrencyRateFX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <optional>

namespace vendrix {

// Takes one payment from a half-filled entry to posted folio lines. ChargePayment drives it:
// PreparePaymentData completes the entry held by PaymentDataFolio(), then either the card path or
// PostPaymentData posts it, the latter by copying the entry into the charge held by FolioCharge().
// ChargePaymentEnd then gives the folio back the action it had before. Entry, charge and
// FPaymentRate outlive a single payment, so each run resets what it must not inherit. A false from
// the preparation can also mean the payment was parked; ResumeParkedPayment later restores the
// entry and runs ChargePayment again from the start.
TWareFX& TFolioMX::PaymentList()
{
    if (DepartmentPaymentList && DepartmentPaymentList->HasClient() && DepartmentPaymentList->Client().Active())
        return *DepartmentPaymentList;
    TWareFX& shared = TWareFX::SharedPayment();
    // The shared list is opened on first need, so callers can look up a ware without opening it
    // themselves.
    if (!shared.Client().Active())
        shared.Client().Open();
    return shared;
}

// A rate already fixed for this payment wins over a fresh lookup. Zero means there is no rate,
// either because the ware has no country or because none was found.
TCurrency TFolioMX::CurrencyPaymentRate()
{
    if (FPaymentRate > TCurrency())
        return FPaymentRate;
    const int country = PaymentDataFolio().Ware.CountryNumber;
    if (country <= 0)
        return {};
    bool found = false;
    const TCurrency rate = TCurrencyRateFX::GetCurrencyRate(country, QDateTime::currentDateTime(), found, false);
    return found ? rate : TCurrency();
}

// Completes the entry as well as checking it: credit, payment type, rate and deposit fields are
// written here, while objections go into ACodes.
void TFolioMX::PreparePaymentCheck(TPaymentType APaymentType, TResultCodeFolioSet& ACodes)
{
    TPaymentData& entry = PaymentDataFolio();
    entry.FolioNumberSource = FolioId();
    // Every payment gets its credit, the most the pad lets be paid: the credit
    // check itself is only for a transfer from a room or hall folio. Without it
    // the credit stayed 0 and the pad never showed for cash or a card. A credit
    // the caller gave (a bonus card's balance) is kept.
    const bool transferFromStay = APaymentType == ptTransfer && (FFolioType == ftRoom || FFolioType == ftHall);
    if (transferFromStay || entry.Credit <= TCurrency())
        TFolioReservationFX::HasCredit(entry.Credit, transferFromStay && Settings().CheckCreditAtTransfer,
                                       Settings().CreditMaxType, FReservation.CreditMax >= TCurrency::FromInt(1));
    if (entry.Ware.WareType == wtTransfer) {
        entry.PaymentType = ptTransfer;
        entry.Ware.PaymentType = ptTransfer;
    }
    const TCurrency zero;
    if (APaymentType == ptCash) {
        // A credit of zero sets no limit here. With a credit of 100.00, a total of 120.00 adds the
        // limit code and returns before the price test; a total of 80.00 goes on, and the note
        // becomes the line text.
        if (entry.Credit != zero) {
            if (entry.Total > entry.Credit) {
                ACodes.Include(rcfPaymentCreditLimit);
                return;
            }
            if (!entry.Note.isEmpty())
                entry.Ware.Text = entry.Note;
        }
        // The ware's price acts as a ceiling when it is set: price 50.00 and total 60.00 adds the
        // code, while price 0.00 lets any total through.
        if (entry.Ware.Price > zero && entry.Total > entry.Ware.Price)
            ACodes.Include(rcfPaymentPriceLow);
    } else if (APaymentType == ptCurrency) {
        const int country = entry.Ware.CountryNumber;
        // A ware in the reservation's own currency takes the current exchange rate; the others
        // take their country's settlement rate.
        if (country > 0 && country == FReservation.CurrencyCountryNumber) {
            bool found = false;
            FPaymentRate = TCurrencyRateFX::GetCurrencyRate(country, QDateTime::currentDateTime(), found, false);
        } else {
            FPaymentRate = TCountryFX::GetCurrencySettlement(country);
        }
        entry.Rate = FPaymentRate;
    } else if (APaymentType == ptReceivedDeposit) {
        // Zero means the next deposit has not been looked up yet. Only a positive number found
        // then replaces the entry's total and ties it to the reservation and guest.
        if (NextDepositFollowupnumber == 0)
            UpdateNextDepositFollowupInfo(LoadedReferenceNumber(), LoadedGuestNumber());
        if (NextDepositFollowupnumber > 0) {
            entry.Total = NextDepositAmount;
            entry.DepositFollowupNumber = NextDepositFollowupnumber;
            entry.ReferenceNumber = LoadedReferenceNumber();
            entry.GuestNumber = LoadedGuestNumber();
        }
    }
}

bool TFolioMX::PreparePaymentData()
{
    TPaymentData& entry = PaymentDataFolio();
    // An entry already completed is taken as it is, so its amount and fee are not worked out a
    // second time.
    if (entry.PaymentDataResult)
        return true;
    TLoginSMX* login = GetLoginSMX();
    TWareFX& list = PaymentList();
    const int wareNumber = entry.Ware.WareNumber;
    if (wareNumber < 1 || !login->SignedIn() || !CanPost(login->HotelCustomerNumber(), false) || !CanPost4Sideorder())
        return false;
    QString note;
    // The lookup fills a copy, so a ware that is not found leaves the entry's own ware as it was.
    TWareRecord ware = entry.Ware;
    if (!list.GetPaymentInfo(wareNumber, ware, note))
        return false;
    ware.WareType = TWareTypeWare(list.ActiveDataset().FieldByName(QStringLiteral("Type")).toInt());
    // A discount button in the payment list starts a discount instead. The false keeps
    // ChargePayment from posting a payment line for it.
    if (ware.WareType == wtDiscountBtn) {
        TWareDiscountRuleSet rules;
        TCurrency selected;
        ChargeDiscount(rules, selected, 0, wareNumber);
        return false;
    }
    entry.Ware = ware;
    entry.Note = note;
    // A type set by the caller is kept; the ware's type only fills the gap.
    if (entry.PaymentType == ptNotDefined)
        entry.PaymentType = ware.PaymentType;
    if (BeforePaymentCX)
        BeforePaymentCX(this);
    const TCurrency zero;
    // An amount is proposed only when the caller gave neither total nor price: the folio's balance
    // for a transfer, otherwise the total of the open content.
    if (entry.Total == zero && entry.Price() == zero) {
        if (entry.PaymentType == ptTransfer || ware.WareType == wtTransfer)
            TFolioFX::GetBalance(entry.Total, FolioId());
        else if (HasTransaction() && Transaction().Client().Active())
            entry.Total = Transaction().Total({}, false, false);
        // A bonus payment cannot propose more than its credit: total 300.00 with credit 120.00
        // becomes 120.00.
        if (entry.Total > entry.Credit
            && (wareNumber == TWareFX::GetBonusSystemPaymentId() || entry.PaymentType == ptBonus))
            entry.Total = entry.Credit;
    }
    // The ware's price serves as the fee. A ledger total of 200.00 with ware price 15.00 gives a
    // fee of 15.00; a total of -200.00 gives none.
    entry.Fee = entry.Total < zero && (entry.PaymentType == ptLedger || entry.PaymentType == ptVoucher) ? zero
                                                                                                        : ware.Price;
    // The user's fiscal payment waits for the drawer's fresh state, parked.
    if (ParkForDrawer(entry.PaymentType))
        return false;
    if (CanCreatePayment(entry.PaymentType, wareNumber)) {
        // A currency entry's rate multiplies the pieces while the input is taken;
        // the settlement rate goes with the line (FPaymentRate).
        entry.ProcessUserInput(entry.NumberPadOn);
    }
    // The flag was false when the method started, so true here means it was set on the way.
    return entry.PaymentDataResult;
}

bool TFolioMX::ChargePayment()
{
    TPaymentData& entry = PaymentDataFolio();
    // A rate left from an earlier payment would otherwise win in CurrencyPaymentRate and go onto
    // this payment's line.
    FPaymentRate = TCurrency();
    const bool prepared = PreparePaymentData();
    // Leaving here needs no ChargePaymentEnd, because the folio's action has not been changed yet.
    if (!prepared || !GetLoginSMX()->SignedIn() || entry.Ware.WareNumber < 1 || entry.Pieces() == 0
        || entry.Price() == TCurrency())
        return false;
    TPaymentTransaction& charge = FolioCharge();
    charge.ResultCode = rcfNone;
    entry.TransCount = 0;
    // Saved before the action changes. If a payment is already ongoing, faNone is kept instead, or
    // the end would restore faPayment and the folio would never leave it.
    FActionBeforePayment = FFolioActionOngoing == faPayment ? faNone : FFolioActionOngoing;
    SetFolioActionOngoing(faPayment);
    if (BeforePaymentGUI)
        BeforePaymentGUI(this);
    bool result = false;
    // A true means the card path has taken the payment over; its outcome is read from the entry
    // and PostPaymentData is skipped.
    if (ChargeCardPayment()) {
        result = entry.PaymentDataResult;
    } else {
        // The handler gets the entry itself, so it has to run before PostPaymentData reads the
        // fee.
        if ((entry.PaymentType == ptLedger || entry.PaymentType == ptVoucher || entry.PaymentType == ptCreditor)
            && OnUpdateInvoiceFee)
            OnUpdateInvoiceFee(&entry);
        if (entry.PaymentType == ptGiftCertificateRedeem && TFolioHooks::HasFiscalUnit(HotelCustomerNumber()))
            Log().Add(letInfo, ClassName() + QStringLiteral(".ChargePayment GiftCertificateRedeem"),
                      QStringLiteral("ResultCode;FolioId;WareId;WarePaymentType;Price;Note"),
                      TConstArray{int(charge.ResultCode), FolioId(), entry.Ware.WareNumber, int(entry.Ware.PaymentType),
                                  entry.Price().ToDouble(), entry.Note},
                      ppsBasic);
        result = PostPaymentData();
    }
    if (entry.ShowStatusPaymentData && charge.ResultCode != rcfNone) {
        StatusMethodName = ClassName() + QStringLiteral(".ChargePayment");
        SetStatusCode(charge.ResultCode);
    }
    // After a success, an action that has already moved on from faPayment is left alone and the
    // closing events are not raised here.
    if (!result || FFolioActionOngoing == faPayment)
        ChargePaymentEnd();
    return result;
}

bool TFolioMX::PostPaymentData()
{
    TPaymentData& entry = PaymentDataFolio();
    TPaymentTransaction& charge = FolioCharge();
    // The charge object is reused from line to line, so the previous line's values are cleared
    // first.
    charge.Reset();
    charge.WareTextOverwrite = entry.Text.isEmpty() ? entry.Ware.Text : entry.Text;
    charge.Note = entry.Note;
    charge.Price = entry.Price();
    charge.Pieces = entry.Pieces();
    charge.WareNumber = entry.Ware.WareNumber;
    charge.DepositFollowupNumber = entry.DepositFollowupNumber;
    charge.CountryNumber = entry.Ware.CountryNumber;
    charge.Payment = entry.PaymentType;
    charge.XPMSTransfer = entry.XPMSTransfer;
    if (entry.PaymentType != ptNotDefined) {
        if (entry.PaymentType == ptTransfer && !entry.XPMSTransfer) {
            charge.TransferToReferenceNumber = entry.ReferenceNumber;
            charge.TransferToGuestNumber = entry.GuestNumber;
            charge.TransferToAddressTypeNumber = entry.AddressType;
            charge.TransferToFolioNumber = entry.FolioNumberDest;
        }
        // The charge carries its own copy of the entry. The settlement rate is put on that copy
        // alone, and the entry keeps its rate.
        charge.PaymentDataCopy() = entry;
        if (entry.PaymentType == ptCurrency && FPaymentRate > TCurrency())
            charge.PaymentDataCopy().Rate = FPaymentRate;
        // A payment id takes precedence over an e-mail address, and either replaces the entry's
        // note. On a room or hall folio PostFolioCharge then puts the room number there, except
        // for gift certificates.
        if (!entry.PaymentId.isEmpty())
            charge.Note = entry.PaymentId;
        else if (!entry.Email.isEmpty())
            charge.Note = entry.Email;
    }
    bool result = PostFolioCharge(charge, true);
    if (result)
        ++entry.TransCount;
    // The fee is a second line, tried only once the payment itself is posted; TransCount is then 2
    // when both succeed.
    if (result && entry.Fee != TCurrency()
        && (entry.PaymentType == ptLedger || entry.PaymentType == ptVoucher || entry.PaymentType == ptCreditor)) {
        TWareFX fee;
        fee.OpenFee(3);
        // Without a fee ware the payment line stands alone.
        if (fee.FieldByName(QStringLiteral("WareNumber")).toInt() > 0) {
            charge.Reset();
            charge.WareNumber = fee.FieldByName(QStringLiteral("WareNumber")).toInt();
            charge.WareTextOverwrite = fee.FieldByName(QStringLiteral("WareName")).toString();
            charge.Price = entry.Fee;
            // The payment's pieces are used so that the fee line has the same sign as the payment.
            charge.Pieces = entry.Pieces();
            result = PostFolioCharge(charge, true);
            if (result)
                ++entry.TransCount;
        }
    }
    return result;
}

void TFolioMX::ChargePaymentEnd()
{
    if (FFolioActionOngoing == faPayment) {
        TFolioAction action = FActionBeforePayment;
        // With a fiscal unit and a payment state in the transaction, the folio goes on to the bill
        // rather than back to its earlier action.
        if (PaymentStateInTransaction && TFolioHooks::HasFiscalUnit(HotelCustomerNumber()))
            action = faBill;
        SetFolioActionOngoing(action);
    }
    // Tested after the restore above, so the handler sees the folio already out of the payment.
    if (FFolioActionOngoing != faPayment && AfterChargePayment)
        AfterChargePayment(this);
    if (AfterTransactionBatch)
        AfterTransactionBatch(this);
}

void TFolioMX::CreateTransferPayment(int AFolioNumberDest)
{
    if (AFolioNumberDest < 1)
        return;
    // The destination's lease is held while the transfer is posted.
    TFolioFX destination(nullptr, ClassName() + QStringLiteral(".CreateTransferPayment"));
    // A destination that cannot be locked ends the transfer with a status, before the entry is
    // touched.
    if (!destination.Lock(AFolioNumberDest)) {
        StatusMethodName = ClassName() + QStringLiteral(".CreateTransferPayment");
        SetStatusCode(rcfFolioLocked);
        return;
    }
    TPaymentData& entry = PaymentDataFolio();
    // The line text below is built from the ware's name, so a missing name is looked up first.
    if (entry.Ware.Text.isEmpty()) {
        TWareRecord ware;
        QString note;
        if (PaymentList().GetPaymentInfo(entry.Ware.WareNumber, ware, note))
            entry.Ware.Text = ware.Text;
    }
    entry.FolioNumberDest = AFolioNumberDest;
    // The ware text "Transfer" and folio 4711 give "Transfer to folio 4711" when untranslated.
    // PostPaymentData prefers this text to the ware's own.
    entry.Text = QStringLiteral("%1 %2 %3")
                     .arg(entry.Ware.Text, QCoreApplication::translate("TFolioMX", "to folio"))
                     .arg(AFolioNumberDest);
    entry.ShowStatusPaymentData = true;
    ChargePayment();
    destination.Unlock(AFolioNumberDest);
}

void TFolioMX::DoAfterTransaction(TTransaction* ASender)
{
    if (!ASender)
        return;
    auto* payment = dynamic_cast<TPaymentTransaction*>(ASender);
    // Other transactions, and the manager's own charge, have no loyalty answer to weigh here.
    if (!payment || ASender == FFolioCharge.get()) {
        AfterPosting(*ASender);
        return;
    }
    // A bonus payment posted on its own thread: its loyalty balance decides.
    TPaymentData& copy = payment->PaymentDataCopy();
    const TLoyaltyCardResult& loyalty = copy.LoyaltyCardInfo;
    const TCurrency balance = loyalty.AAmountSaldo;
    // With a price of 80.00, a balance of 50.00 is refused and offered back as credit 50.00. A
    // zero balance with result code 0 is also a credit refusal, while a zero balance with another
    // code is a loyalty failure. A balance of 100.00 passes whatever the code.
    if ((loyalty.AResultCode == 0 || balance != TCurrency()) && balance < copy.Price()) {
        payment->ResultCode = rcfPaymentCreditLimit;
        copy.Credit = balance > TCurrency() ? balance : TCurrency();
    } else if (loyalty.AResultCode != 0 && balance == TCurrency()) {
        payment->ResultCode = rcfPaymentLoyalty;
    }
    if (payment->ResultCode != rcfNone) {
        // The refused payment's data goes back into the manager's entry. The method name is set
        // before AfterPosting, which supplies its own only when none is there.
        TPaymentData& entry = PaymentDataFolio();
        entry.Email = copy.Email;
        entry.SetPrice(copy.Price());
        entry.PaymentId = copy.PaymentId;
        entry.LoyaltyCardInfo = copy.LoyaltyCardInfo;
        StatusMethodName = QStringLiteral("DoLoyaltyCardUpdate.PostAmount");
    }
    AfterPosting(*payment);
}

bool TFolioMX::GiftCertificatePosted(int AWareNumber, int& AGiftTokenId)
{
    Q_UNUSED(AWareNumber)
    AGiftTokenId = 0;
    // The answer concerns the line last posted through the shared charge, so it must be asked
    // before another line replaces it.
    const TPaymentTransaction& charge = FolioCharge();
    if (charge.TransNrShowOnBillOnAdd < 1)
        return false;
    AGiftTokenId = TFolioReservationFX::GiftTokenOfPosting(GetGTN(charge.TransNrShowOnBillOnAdd));
    return AGiftTokenId > 0;
}

// A guest pays by the reservation's method, whatever ACustomerPayment holds; other address types
// need a payment of their own. APaymentData is written only when the ware is allowed.
bool TFolioMX::DecoratePayment(TPaymentData& APaymentData, TAddressType AAddressType, int ACustomerPayment)
{
    int ware = ACustomerPayment;
    if (AAddressType == atGuest) {
        ware = FReservation.MethodOfPayment;
    } else if (ACustomerPayment < 1) {
        StatusMethodName = ClassName() + QStringLiteral(".DecoratePayment");
        SetStatusCode(rcfAddressPaymentMissing);
    }
    if (ware < 1 || !IsValidPayment(ware, AAddressType, false))
        return false;
    APaymentData.Ware.WareNumber = ware;
    APaymentData.PaymentType = TWareFX::GetPaymentType(ware);
    return true;
}

bool TFolioMX::IsValidPayment(int AWareNumber, TAddressType AAddressType, bool AMain)
{
    // An address type without a setting leaves the list empty, so no payment is valid for it.
    std::optional<TSetting> setting;
    switch (AAddressType) {
    case atGuest:
        setting = AMain ? hsPaymentSetVeskCheckoutMainGuest : hsPaymentSetVeskCheckoutGuest;
        break;
    case atCompany:
        setting = AMain ? hsPaymentSetVeskCheckoutMainCompany : hsPaymentSetVeskCheckoutCompany;
        break;
    case atAgency:
        setting = AMain ? hsPaymentSetVeskCheckoutMainAgency : hsPaymentSetVeskCheckoutAgency;
        break;
    case atAgent:
        setting = AMain ? hsPaymentSetVeskCheckoutMainAgent : hsPaymentSetVeskCheckoutAgent;
        break;
    default:
        break;
    }
    QStringList allowed;
    // Trimming lets a setting such as "12, 15" match ware 15.
    if (setting)
        for (const QString& item : THotelSetupTX::Setting(*setting, HotelCustomerNumber()).split(QLatin1Char(',')))
            allowed << item.trimmed();
    TWareFX& payments = TWareFX::SharedPayment();
    const bool valid = allowed.contains(QString::number(AWareNumber)) && payments.LookupWare(AWareNumber);
    // A refusal for a guest sets no status; the caller only sees the false.
    if (!valid && AAddressType != atGuest) {
        StatusMethodName = ClassName() + QStringLiteral(".IsValidPayment");
        SetStatusCode(rcfPaymentDenied);
    }
    return valid;
}

// The result is left in the two members, which is where PreparePaymentCheck reads it, not in the
// return value.
bool TFolioMX::UpdateNextDepositFollowupInfo(int AReferenceNumber, int AGuestNumber)
{
    TFolioReservationFX::NextDepositFollowUp(AReferenceNumber, AGuestNumber, NextDepositAmount,
                                             NextDepositFollowupnumber);
    return false;
}

} // namespace vendrix
