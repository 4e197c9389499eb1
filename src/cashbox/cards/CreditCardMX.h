#pragma once
// The till's manager of card payments through the card terminal library
// (TCreditCardDLL). It decides when and with which values the library is called,
// keeps the card rows (BillCardInfo) of the current folio or reservation guest and
// turns the results into the folio's payment line. Two kinds of card system:
//   - terminal based: a payment is charged on a terminal at once, gets a global
//     transaction number, is closed right away (CloseCC) and its card row stored
//     with the payment (SaveInfo);
//   - not terminal based: cards are authorised against a reservation or folio and
//     left open under an open transaction number; check-out closes them with the
//     tips (CheckoutCC).
// One manager per folio window; the keyboard-wedge card reader is off during a
// charge so that a terminal's keys are not taken for a swipe.
//
// A charge, refund or check-out whose outcome the terminal could not tell (its
// answer did not come, and asking it afterwards taught nothing) is neither posted
// nor taken for a decline: the cashier reads OutcomeUnknownText, and the next
// charge of the same folio or reservation guest waits for the cashier to confirm
// that the terminal was checked. A close on the terminal that fails cancels its
// charge, so that the cashier's next try is the only charge.
//
// A card system that no longer knows an open transaction blocks the check-out; a
// user with the right to force card closes (or the master login) may close it in
// the till after a question, and every such close is logged with the user's name.

#include "cashbox/cards/BillCardInfoFX.h"
#include "core/Currency.h"
#include "types/CreditCardVO.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

class TDataSet;
class TDbState;
class TRowSet;

// The online payments of reservations (the channel area's link table), as far as
// the card terminal manager reads them; installed by the area that owns them.
class IOnlinePaymentIds {
public:
    virtual ~IOnlinePaymentIds() = default;
    // The number of links of reservations to online payments.
    virtual int Count() = 0;
    // The online payment ids of the reservation guest.
    virtual bool GetOnlinePaymentIDList(int AReferenceNumber, int AGuestNumber, QStringList& AIdList) = 0;
};

// The interface states the main window shows.
enum TCreditCardInterfaceStatus {
    cisNotChecked = 0,
    cisNotRunning = 1,
    cisTerminalNotReachable = 2,
    cisRunning = 3,
    cisUnboundPayments = 4,
    cisTipsNotRelated = 5,
    cisLibraryMissing = 6,
};

// The tips ware of the card system (found once per program run).
struct TSubWareGroup {
    int WareNumber = 0; // 0: not yet found
    int WareGroupNumber = 0;
    int WareGroupSortNumber = 0;
    int SortNumber = 0;
    QString Text;
    TCurrency Price;
    int CountryNumber = 0;
};

class TCreditCardMX {
public:
    // The till function whose right allows closing a card transaction in the till
    // that the card system no longer holds open.
    static constexpr int ForceCloseFunction = 74;

    TCreditCardMX();
    ~TCreditCardMX();

    TDbState* State() const { return FState; }
    void SetState(TDbState* AValue);
    int TransactionNumber() const { return FTransactionNumber; }
    void SetTransactionNumber(int AValue) { FTransactionNumber = AValue; }
    int FolioNumber() const { return FFolioNumber; }
    int ReferenceNumber() const { return FReferenceNumber; }
    int GuestNumber() const { return FGuestNumber; }
    QString TextSetup() const { return FTextSetup; }
    void SetTextSetup(const QString& AValue) { FTextSetup = AValue; }
    TBillCardInfoFX& CCard() { return *FCCard; }
    std::function<void(TCreditCardMX*)> OnErrorEvent;
    CC_Types::TCreditCardError ErrorType() const { return FErrorType; }
    // The last ChargeCC or CloseCC failed with its outcome unknown.
    bool OutcomeUnknown() const { return FOutcomeUnknown; }
    // What the cashier reads then.
    static QString OutcomeUnknownText();
    // The card type text of the current card row.
    QString TypeText();

    // After a login: the interface status and the payment relations check.
    static void Initialize(bool AReset);

    static bool SystemExists(int AHotelCustomerNumber);
    static bool TerminalBased();
    static bool Active(int AHotelCustomerNumber);
    static int ChargedOnlyTransactionCount(int AReference, int AGuest);
    static bool FlushAllTerminals(int AHotelCustomerNumber, int AUserIdNumber);
    static bool CancelUnusedCreditCards(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                        int AUserIdNumber);
    static bool CancelAllIfUnused(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber, int AUserIdNumber);
    static bool PrintPDFOnWiFiTerm(const QString& AFileName);
    bool Cancel(CC_Types::TCreditCardError& AErrorType, int AFolioNumber, int AReferenceNumber, int AGuestNumber,
                int AGuestCustomerNumber, int AGTN, int AHotelCustomerNumber, int AUserIdNumber);

    // Charges or refunds (a negative Price) one card payment. No card system for
    // the hotel: True and the payment is a plain card payment; a system that is
    // not active: False.
    bool ChargeCC(int ACustomerNumber, int AHotelCustomerNumber, int AUserNumber, TCreditCardVO& ACreditCardVO);
    // Closes a terminal transaction; a failure is told through OnErrorEvent.
    void CloseCC(TBillCardInfo& ABillCardInfo, TCreditCardVO& ACreditCardVO, int ACustomerNumber,
                 const TCurrency& ATipsAmount, int AHotelCustomerNumber, int AUserNumber);
    // Closes the open billed card rows of the folio or reservation with the tips
    // (on the first closed row only); False when one stays open.
    bool CheckoutCC(TCreditCardVO& ACreditCardVO, const TCurrency& ATipsAmount, int ACustomerNumber,
                    int AHotelCustomerNumber, int AUserNumber, bool ASeveralFolios);
    bool SaveInfo(int ATransactionNumber, const TCurrency& AFeeAmount, const TBillCardInfo& ACardInfo,
                  const QString& AOTN);
    void SaveTips(const TCurrency& ATipsAmount);
    void UpdateFee(const TCurrency& AAmount);

    void StartUp(int AFolioNumber);
    void StartUp(int AReference, int AGuest);
    bool AllCheckedOut(int AFolio, int AReference, int AGuest);
    bool AllCheckedOut(int AFolioNumber);
    void ClearCheckedOutFlag() { FCCard->ClearCardsCheckedOut(); }
    int FindLastOpenTransaction();
    bool CanCancel();

    // The card texts of a bill's print datasets: each card payment's text, and the
    // tips card number as the customer's copy.
    void UpdateBill(TRowSet& ADsBill, TRowSet& ADsPayment);
    bool FillBillInfo(TRowSet& AAcdsBill, bool& AICCRecExist, int ACustomerNumber, int AFolioNumber, int APkInvoice,
                      bool AGetTipsInfo);

    // The card text of a payment line from the template TextSetup; card numbers
    // appear masked.
    QString MergeInfo(const QString& AText, const TBillCardInfo& ACardInfo) const;
    QString MergeInfoDB(const QString& AText, bool ACustomerCopy);

    bool GetOnlinePaymentIdList(int AReferenceNumber, int AGuestNumber, QStringList& AIdList);
    bool GetAuthorizedCard(int& AIndex, TCurrency& AAmount, int AReference, int AGuest);
    bool GetAuthorizedCard(int& AIndex, TCurrency& AAmount);
    // The row (0 to 21) of the card kind table with that interface name; -1 when none.
    static int GetIndexByName(const QString& ACardKindName);

    // Process-wide state the main window reads.
    static int InterfaceStatus();
    static QString InterfaceStatusText(int AStatus);
    static QString UnboundWareNames();
    static QList<int> UnboundWareNumbers();
    static void SetStatusChanged(std::function<void()> ACallback);
    static TSubWareGroup TipsWare();
    static void SetOnlinePayments(std::shared_ptr<IOnlinePaymentIds> ASource);
    // Forgets the process-wide state (a new login, tests).
    static void ResetProcessState();

private:
    static bool PaymentRelationsCheck();
    // Closes the current card row; the tips go to the first row closed.
    bool CloseRow(TCurrency& ATips, const TCreditCardVO& AVO, int ACustomerNumber, int AHotelCustomerNumber,
                  int AUserNumber);
    bool MayForceClose() const;
    QString Merge(const QStringList& AValues) const;
    // Remembers (or forgets) that a charge of the reservation guest or folio
    // (ref/guest as the terminal has them) may have been made unheard.
    static void SetUnknownOutcome(int ARef, int AGuest, bool AUnknown);
    // Whether a new charge of ref/guest may go to the terminal: asks the cashier
    // after an unknown outcome (never inside a unit of work).
    static bool MayChargeAgain(int ARef, int AGuest);

    TDbState* FState = nullptr;
    int FTransactionNumber = 0;
    int FReferenceNumber = 0;
    int FGuestNumber = 0;
    int FFolioNumber = 0;
    QString FTextSetup;
    std::unique_ptr<TBillCardInfoFX> FCCard;
    CC_Types::TCreditCardError FErrorType = CC_Types::cceNone;
    bool FOutcomeUnknown = false;
};

} // namespace vendrix
