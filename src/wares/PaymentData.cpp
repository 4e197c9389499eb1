/*
 * Holds one payment while it is entered and turns the typed total into a price, a sign and any
 * change. ProcessUserInput picks a path by the ware's payment type and either marks the entry
 * complete in PaymentDataResult or calls a handler for more input. The paths share
 * QualifyPriceAndPieces, which uses up Rate. A swiped card fills in the reservation or folio to
 * charge, and the credit card checks look at the ware and the running transaction.
 */
#include "wares/PaymentData.h"

#include "core/Log.h"
#include "core/StringLists.h"
#include "wares/RoomLookups.h"
#include "wares/SwipeCardManager.h"
#include "wares/WareFX.h"

namespace vendrix {

// The handlers, such as OnNumberPad and OnChange, are not reset, so a cleared object can take the
// next payment without being wired again.
void TPaymentData::Clear()
{
    Fee = Total = Rate = Change = TCurrency();
    Credit = TCurrency();
    GiftCertToken.clear();
    Note.clear();
    Text.clear();
    FCardCode.clear();
    GiftCertSwipeCard.clear();
    PaymentId.clear();
    Email.clear();
    ReferenceNumber = 0;
    GuestNumber = -1;
    RoomNumber = 0;
    AddressType = atNone;
    FolioNumberSource = FolioNumberDest = 0;
    CardSwiped = PaymentDataResult = ShowStatusPaymentData = NumberPadOn = XPMSTransfer = Batch = RefundTmp = false;
    PaymentType = ptNotDefined;
    FPieces = 0;
    FPrice = TCurrency();
    DepositFollowupNumber = 0;
    FCardType = ctUnknown;
    FormOfTransaction = nullptr;
    TransactionNumber = TransCount = 0;
    Ware = TWareRecord{};
}

void TPaymentData::Assign(const TPaymentData& ASource)
{
    if (&ASource == this)
        return;
    Ware = ASource.Ware;
    Fee = ASource.Fee;
    QualifyPriceAndPieces(ASource.FPrice, TCurrency::FromInt(ASource.FPieces));
    GiftCertToken = ASource.GiftCertToken;
    ReferenceNumber = ASource.ReferenceNumber;
    GuestNumber = ASource.GuestNumber;
    RoomNumber = ASource.RoomNumber;
    AddressType = ASource.AddressType;
    Note = ASource.Note;
    Total = ASource.Total;
    Rate = ASource.Rate;
    Change = ASource.Change;
    Credit = ASource.Credit;
    FolioNumberSource = ASource.FolioNumberSource;
    FolioNumberDest = ASource.FolioNumberDest;
    Text = ASource.Text;
    CardSwiped = ASource.CardSwiped;
    PaymentDataResult = ASource.PaymentDataResult;
    ShowStatusPaymentData = ASource.ShowStatusPaymentData;
    NumberPadOn = ASource.NumberPadOn;
    FormOfTransaction = ASource.FormOfTransaction;
    PaymentId = ASource.PaymentId;
    Email = ASource.Email;
    XPMSTransfer = ASource.XPMSTransfer;
    PaymentType = ASource.PaymentType;
    TransCount = ASource.TransCount;
    Batch = ASource.Batch;
}

// Leaves the price without a sign and puts the direction in FPieces, which ends as 1 or -1. With
// no rate, a price of -12.50 and 1 piece give 12.50 and 1; the price's own sign is dropped, so
// callers must pass negative pieces for a refund.
void TPaymentData::QualifyPriceAndPieces(TCurrency APrice, TCurrency APieces)
{
    // While a rate is set, APieces is the factor: 10.00 with 1.5 gives 15.00 and 1 piece. Rate is
    // then zeroed, so a later call takes its price as it stands.
    if (Rate > TCurrency()) {
        FPrice = APrice.Mul(TDecimal::FromParts(APieces.Units(), 4));
        Rate = TCurrency();
    } else {
        FPrice = APrice;
    }
    FPieces = APieces >= TCurrency() ? 1 : -1;
    if (FPrice < TCurrency())
        FPrice = -FPrice;
    FPrice = FPrice.Round(2, rmHalfAwayFromZero);
}

void TPaymentData::ProcessUserInput(bool AShowNumberPad)
{
    const TPaymentType wareType = Ware.PaymentType;
    const TCurrency zero;
    // A transfer turns the pad on even when the caller did not ask for it, but it only opens if a
    // handler is set.
    NumberPadOn = AShowNumberPad || wareType == ptTransfer;
    const bool padWanted = NumberPadOn && OnNumberPad;
    const auto qualify = [this](int APieces) { QualifyPriceAndPieces(Total, TCurrency::FromInt(APieces)); };

    if (!NumberPadOn) {
        // A total of -20.00 with 1 piece becomes price 20.00 and -1 piece; the later
        // qualify(FPieces) keeps that sign.
        if (Total < zero && FPieces >= 1) {
            qualify(-FPieces);
        } else if (Total != zero && wareType == ptCurrency) {
            // The total is taken as the final amount here, so the rate must be gone before qualify
            // or it would multiply.
            Rate = zero;
            qualify(FPieces);
        }
    }

    bool showPad = false;
    if (wareType == ptCurrency) {
        if (OnCurrency)
            OnCurrency(nullptr);
        if (padWanted)
            showPad = true;
        else
            PaymentDataResult = true;
    } else if (wareType == ptCash && Ware.Price != zero && Total <= Ware.Price) {
        // The ware's price is the note handed over: what it leaves over is change,
        // and an exact amount (no change) completes the entry as well.
        qualify(FPieces);
        // A price of 50.00 and a total of 42.50 give 7.50 change. A total above the price does not
        // come here but takes the last branch.
        Change = Ware.Price - Total;
        PaymentDataResult = true;
    } else if (wareType == ptGiftCertificateRedeem) {
        // PaymentDataResult is not set on this path, so completing the entry is left to the
        // handler.
        if (OnRedeamGiftCert)
            OnRedeamGiftCert(this);
    } else if (wareType == ptTransfer && FolioNumberDest > 0) {
        qualify(FPieces);
        PaymentDataResult = true;
    } else {
        qualify(FPieces);
        if (padWanted) {
            showPad = true;
        } else {
            PaymentDataResult = true;
            // Catches negative totals the first block passed over, such as -20.00 with 0 pieces:
            // the call above makes the pieces 1, and this one makes them -1.
            if (Total < zero && wareType != ptNotDefined && FPieces >= 0)
                qualify(-FPieces);
        }
    }

    // A running transaction with a defined PaymentType also opens the pad, even where the branches
    // above did not ask for it.
    if ((showPad || (TransactionNumber > 0 && PaymentType != ptNotDefined)) && OnNumberPad)
        OnNumberPad(this);
    if (Text.isEmpty())
        Text = Ware.Text;
}

void TPaymentData::FinalPrepare(TCurrency APieces, TCurrency APrice, const QString& AText)
{
    // Matters while a rate is set, because 0 pieces would multiply the price down to 0.
    if (APieces == TCurrency())
        APieces = TCurrency::FromInt(1);
    if (Text.isEmpty())
        Text = AText.isEmpty() ? Ware.Text : AText;
    QualifyPriceAndPieces(APrice, APieces);
}

void TPaymentData::FireChangeEvent()
{
    if (Change > TCurrency() && OnChange)
        OnChange(this);
}

void TPaymentData::SetSwipedCardCode(const QString& AValue)
{
    if (AValue.isEmpty())
        return;
    FCardCode = AValue;
    // The previous card's targets are cleared before the lookup, so a code no manager knows cannot
    // charge the earlier guest or folio.
    ReferenceNumber = 0;
    GuestNumber = -1;
    FolioNumberDest = 0;
    const std::shared_ptr<ISwipeCardMX> manager = TSwipeCardManager::Find(AValue);
    if (!manager)
        return;
    switch (manager->MemberOf()) {
    case scmReservation:
        ReferenceNumber = manager->GetPrimaryKey(pkFirst);
        GuestNumber = manager->GetPrimaryKey(pkSecond);
        RoomNumber = TRoomLookups::GuestRoomNumber(ReferenceNumber, GuestNumber);
        break;
    case scmFolio:
        FolioNumberDest = manager->GetPrimaryKey(pkFirst);
        break;
    }
    FCardType = manager->Type();
}

bool TPaymentData::ListedCreditCard(bool ACCI_Active)
{
    if (!ACCI_Active)
        return true;
    TWareFX& cards = TWareFX::SharedCreditCard();
    // Find has to come first: it moves to the ware's row, and the Payment test then reads that
    // row.
    return cards.Find(Ware.WareNumber) && !cards.ActiveDataset().IsNull(QStringLiteral("Payment"));
}

bool TPaymentData::UnchargeableCreditCard()
{
    return Ware.PaymentType == ptCreditCard && TransactionNumber == 0 && !ListedCreditCard(true);
}

bool TPaymentData::VerifiedCreditCard(bool ACCI_Active)
{
    const bool creditCardWare = Ware.PaymentType == ptCreditCard;
    const bool result = creditCardWare && ListedCreditCard(ACCI_Active) && TransactionNumber == 0;
    if (!result && ACCI_Active && creditCardWare && GetGlobalLog())
        Log().Add(letError, QStringLiteral("TPaymentData.VerifiedCreditCard"), QString(),
                  QStringLiteral("Result;FolioId;WareId;WarePaymentType;CciActive"),
                  {false, FolioNumberSource, Ware.WareNumber, PaymentTypeNames().value(Ware.PaymentType), ACCI_Active},
                  ppsBasic);
    // Done after the result is worked out, so a refund still carrying a transaction number gets
    // false now, and the next call starts with number 0.
    if (RefundTmp) {
        TransactionNumber = 0;
        RefundTmp = false;
    }
    return result;
}

} // namespace vendrix
