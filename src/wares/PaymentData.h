#pragma once
// The payment entry: one payment on its way from a payment button or the folio's
// payment field, through the number pad, to posting. It carries the payment ware,
// the amount and pieces entered, the folios of a transfer, the guest of a swiped
// card, gift-certificate and card data, and whether the entry is complete.
//
// Amounts travel as a non-negative price of at most two decimals with the sign in
// the pieces (1 or -1). No operation raises or shows anything on bad input: an
// entry that cannot be completed keeps PaymentDataResult false, or leaves the
// decision to the number pad through OnNumberPad.

#include "core/Currency.h"
#include "types/AddressType.h"
#include "types/CardType.h"
#include "types/LoyaltyCardResult.h"
#include "types/PaymentType.h"
#include "wares/WareRecord.h"

#include <QString>
#include <functional>

class QObject;

namespace vendrix {

class TPaymentData;

// An event of the entry; the sender is the entry (none for OnCurrency).
using TPaymentDataEvent = std::function<void(TPaymentData* ASender)>;

class TPaymentData {
public:
    TPaymentData() { Clear(); }

    int Pieces() const { return FPieces; }
    TCurrency Price() const { return FPrice; }
    void SetPrice(TCurrency AValue) { FPrice = AValue; }

    int DepositFollowupNumber = 0;
    TPaymentDataEvent OnRedeamGiftCert;
    TPaymentDataEvent OnNumberPad;
    TPaymentDataEvent OnChange;
    TPaymentDataEvent OnCurrency;

    const QString& SwipedCardCode() const { return FCardCode; }
    // An empty code is ignored. Any other is stored and resolved: the reservation
    // guest of the card (ReferenceNumber, GuestNumber and the stay's RoomNumber) or
    // its folio (FolioNumberDest), and the card's type. An unknown card only resets
    // those keys.
    void SetSwipedCardCode(const QString& AValue);

    int FolioNumberSource = 0;
    int GuestNumber = -1;
    int ReferenceNumber = 0;
    int RoomNumber = 0;

    TCardType CardType() const { return FCardType; }
    void SetCardType(TCardType AValue) { FCardType = AValue; }

    int FolioNumberDest = 0;
    TWareRecord Ware;
    TCurrency Total;
    // Above 0: the price is still to be multiplied by the pieces.
    TCurrency Rate;
    TCurrency Fee;
    TCurrency Change;
    TCurrency Credit;
    TPaymentType PaymentType = ptNotDefined;
    QString GiftCertToken;
    QString GiftCertSwipeCard;
    QString Note;
    TAddressType AddressType = atNone;
    QString Text;
    bool CardSwiped = false;
    // The entry is complete and may be posted.
    bool PaymentDataResult = false;
    bool ShowStatusPaymentData = false;
    bool NumberPadOn = false;
    QObject* FormOfTransaction = nullptr;
    QString PaymentId;
    QString Email;
    int CustomerNumber = 0;
    bool XPMSTransfer = false;
    int TransCount = 0;
    bool Batch = false;
    TLoyaltyCardResult LoyaltyCardInfo;
    // An existing payment transaction being changed; 0 for a new payment.
    int TransactionNumber = 0;
    bool RefundTmp = false;

    // Resets the entry for a new payment; CustomerNumber, LoyaltyCardInfo and the
    // events stay.
    void Clear();
    // Takes over another entry's payment: its ware, amounts, folios, guest, texts
    // and flags, its price and pieces qualified with this entry's rate. Not taken:
    // the deposit follow-up, the events, the card data, CustomerNumber,
    // LoyaltyCardInfo, TransactionNumber and RefundTmp.
    void Assign(const TPaymentData& ASource);
    // Decides from the ware's payment type whether the entry is complete or the
    // number pad is wanted, and normalises price and pieces.
    void ProcessUserInput(bool AShowNumberPad);
    // Price := APrice (times APieces while Rate is above 0, which then becomes 0);
    // Pieces := 1 for APieces of 0 or more, else -1; the price made non-negative
    // and rounded to two decimals, half away from zero.
    void QualifyPriceAndPieces(TCurrency APrice, TCurrency APieces);
    // Completes the entry before posting: pieces of 0 count as 1; an empty Text
    // becomes AText, or the ware's text when AText is empty too.
    void FinalPrepare(TCurrency APieces, TCurrency APrice, const QString& AText);
    // Raises OnChange when change is due.
    void FireChangeEvent();
    // Whether a card payment may go to the card terminal: only a credit-card ware
    // that is in the credit-card list (with card integration active), for a new
    // payment. A refused credit-card ware under card integration is logged. Ends a
    // refund in progress.
    bool VerifiedCreditCard(bool ACCI_Active);
    // Whether this is a new credit-card payment whose ware the credit-card list
    // does not hold: under card integration the terminal cannot charge it, and a
    // plain card line for it would show money taken that nothing took.
    bool UnchargeableCreditCard();

private:
    bool ListedCreditCard(bool ACCI_Active);

    int FPieces = 0;
    TCurrency FPrice;
    QString FCardCode;
    TCardType FCardType = ctUnknown;
};

} // namespace vendrix
