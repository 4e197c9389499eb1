#pragma once
// The card payment as the folio manager, the card terminal manager and the card
// terminal library pass it along: the value object of one payment (TCreditCardVO)
// and the fixed card record the library fills for one card transaction
// (TBillCardInfo), with the table that turns the card kind code a terminal
// interface reports into the system's card kind number.

#include "core/Currency.h"
#include "core/ShortString.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace vendrix {

// The answers of the card terminal library about one transaction.
namespace CC_Types {
enum TCreditCardError { cceNone = 0, cceUnspecified = 1, cceRecNotFound = 2 };
// The outcome of adding a card's data to a reservation.
enum TAddCardError {
    aceNone = 0,
    aceUnknown = 1,
    aceCCSystemDoesNotExist = 2,
    aceDLLnotFound = 3,
    aceFunctionNotFoundInDLL = 4,
    aceErrorInFunction = 5,
    aceCardTypeNotsupported = 6,
    aceUniqueIDAlreadyUsed = 7,
    aceProcessingErrorSeeLog = 8,
    aceCheckSumError = 9
};
} // namespace CC_Types

#pragma pack(push, 1)

// The card record of one card transaction, 256 bytes exchanged with the card
// terminal library as they are. The two last fields are the library's slots for
// the preformatted card receipts; this program never puts an address there: the
// receipts travel in the buffers of the value object (TCreditCardVO).
struct TBillCardInfo {
    TShortString<8> InstallNumber;
    TShortString<30> Card_Number_CustCopy; // as printed on the customer copy
    TShortString<30> Card_Number_HotCopy;  // as printed on the hotel copy
    TShortString<13> CardTypeText;
    TShortString<2> CardTypeNo;
    TShortString<4> ExpiryDate;
    char ContoCredit = '0'; // "0": no account credit
    TShortString<6> ContoCreditText;
    TShortString<10> ResearchNumber; // digits
    char PinOrSign = ' ';
    TShortString<10> AuthorizationCode;
    TShortString<3> AuthorizationStatus; // "NA": not authorised on line
    std::int64_t ConsumedAmount = 0;     // Currency units
    std::int64_t CashBackAmount = 0;     // Currency units
    TShortString<103> PText;
    std::uint32_t PreformattedBill_CustCopy = 0;
    std::uint32_t PreformattedBill_HotCopy = 0;

    TCurrency Consumed() const { return TCurrency::FromUnits(ConsumedAmount); }
    TCurrency CashBack() const { return TCurrency::FromUnits(CashBackAmount); }
};

#pragma pack(pop)

static_assert(sizeof(TBillCardInfo) == 256);
static_assert(offsetof(TBillCardInfo, Card_Number_CustCopy) == 9 && offsetof(TBillCardInfo, Card_Number_HotCopy) == 40
              && offsetof(TBillCardInfo, CardTypeText) == 71 && offsetof(TBillCardInfo, CardTypeNo) == 85
              && offsetof(TBillCardInfo, ExpiryDate) == 88 && offsetof(TBillCardInfo, ContoCredit) == 93
              && offsetof(TBillCardInfo, ContoCreditText) == 94 && offsetof(TBillCardInfo, ResearchNumber) == 101
              && offsetof(TBillCardInfo, PinOrSign) == 112 && offsetof(TBillCardInfo, AuthorizationCode) == 113
              && offsetof(TBillCardInfo, AuthorizationStatus) == 124 && offsetof(TBillCardInfo, ConsumedAmount) == 128
              && offsetof(TBillCardInfo, CashBackAmount) == 136 && offsetof(TBillCardInfo, PText) == 144
              && offsetof(TBillCardInfo, PreformattedBill_CustCopy) == 248
              && offsetof(TBillCardInfo, PreformattedBill_HotCopy) == 252);

// One row of the card kind table: the interface's code and name, the system's
// number and name.
struct TCreditCardKindRecord {
    const char* IKind;
    int Kind;
    const char* IText;
    const char* Text;
};

constexpr int CreditCardKindCount = 22;
extern const TCreditCardKindRecord CreditCardKinds[CreditCardKindCount];

// One card payment on its way from the folio to the card terminal and back.
class TCreditCardVO {
public:
    // The size of each preformatted card receipt buffer.
    static constexpr int PreformattedBillSize = 1200;

    TCreditCardVO() { Clear(); }

    // Everything but the card record back to its start; each receipt buffer
    // becomes 1,200 blanks.
    void Clear();

    // The system's card kind of an interface's code: the last row with that code
    // wins ("99" gives 18); 0 when no row has it.
    static int CardKindConvert(const QString& AIntfKind);

    bool Result = false;
    TCurrency Price; // negative for a refund
    TCurrency FeeCC; // the fee the terminal reported
    TCurrency FeeP;  // the fee the system computed before the charge
    TCurrency Tips;
    QString WareText;
    QString OTN; // the open transaction number of a system that is not terminal based
    TBillCardInfo CardInfo;
    int GTN = 0; // 0 when the card system is not terminal based
    int TransactionNumber = 0;
    int ReferenceNumber = 0; // below 1: no reservation
    int GuestNumber = -1;
    int FolioNumber = 0;
    // The preformatted customer and hotel copies of the card receipt.
    QByteArray PreformattedBillCustCopy;
    QByteArray PreformattedBillHotCopy;
};

} // namespace vendrix
