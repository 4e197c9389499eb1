#pragma once
// The controller of one open folio window. It owns the folio manager and the
// folio's address manager; every line the manager posts passes through its hooks
// (DoBeforeTransaction checks and posts it through the charge facade,
// DoAfterTransaction forwards an external-PMS transfer and keeps the payment
// state).
//
// No transaction waits on the user: a save applies the changes in one short
// unit of work, and the lock decision after it takes (or renews) the folio's
// lease or starts the background probe. The lease is renewed in the background
// while held and let go by CloseFinally and by the destructor.
//
// The payment state holds no transaction either: fiscal and external-PMS
// payments are committed at once, and the payment state remembers the postings
// made since the last bill, so that dropping it with roll-back reverses them by
// correction postings in one unit of work.

#include "core/Currency.h"
#include "core/SystemCL.h"
#include "data/framework/BaseXX.h"
#include "folio/controller/CheckoutFlowStep.h"
#include "folio/controller/FolioNotes.h"
#include "folio/controller/ReservationLock.h"
#include "folio/store/FolioItem.h"
#include "types/AddressType.h"
#include "types/FolioAction.h"
#include "types/PaymentType.h"
#include "types/ReservationStatus.h"
#include "types/ResultCodeFolio.h"
#include "types/YesNo.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

class TAddressML;
class TCharge;
class TCreditCardMX;
class TDbState;
class TFolioFX;
class TFolioMX;
class TPaymentData;
class TReceiptMX;
class TCreditCardVO;
class TPaymentTransaction;
class TFolioXX;
class TKitchenOrder;
class TWareML;
class TSelectedProperties;
struct TWareRecord;

// The postings of fiscal and external-PMS payments made since the last bill.
class TFolioPaymentState {
public:
    TFolioPaymentState();
    ~TFolioPaymentState();
    // A copy of the posted request, its new line in TransNrShowOnBillOnAdd.
    void Add(const TCharge& APosted);
    int Count() const { return static_cast<int>(FPostings.size()); }
    const std::vector<std::unique_ptr<TPaymentTransaction>>& Postings() const { return FPostings; }

private:
    std::vector<std::unique_ptr<TPaymentTransaction>> FPostings;
};

// The controller's status-code handler: it keeps the codes the folio manager
// reports during one user action. Not collecting, a report of its own only
// keeps the one code; the window's handler derives from it and shows the set.
class TFolioStatusCodeHandler : public TStatusCodeHandler {
public:
    explicit TFolioStatusCodeHandler(TFolioXX* AController, QObject* AOwner = nullptr);
    TResultCodeFolioSet ResultCodeSet;
    // Called after each code; true when it was shown to the user.
    std::function<bool(TFolioStatusCodeHandler* Sender)> OnReport;

protected:
    void Clear() override { ResultCodeSet = {}; }
    bool HandleStatusCode(QObject* ASender) override;
    virtual bool ReportStatusCodes();

private:
    TFolioXX* FController;
};

// The checks that only enable or disable buttons: while it lasts the window shows
// none of their status codes, and afterwards the folio holds the code it held
// before, so the next action of the user does not report a refusal of a check.
class TQuietFolioChecks {
public:
    TQuietFolioChecks(TFolioMX& AManager, TStatusCodeHandler* AHandler);
    ~TQuietFolioChecks();
    TQuietFolioChecks(const TQuietFolioChecks&) = delete;
    TQuietFolioChecks& operator=(const TQuietFolioChecks&) = delete;

private:
    TFolioMX& FManager;
    TStatusCodeHandler* FHandler;
    bool FWasEnabled;
    TResultCodeFolio FStatusCode;
    QString FStatusMethodName;
};

class TFolioXX : public TBaseXX {
public:
    TFolioXX();
    // Lets the folio go; the payment state is dropped with roll-back.
    ~TFolioXX() override;
    QString ClassName() const override { return QStringLiteral("TFolioXX"); }

    // A controller for the folio item, or none when the item is refused twice.
    static std::unique_ptr<TFolioXX> CreateNew(TFolioItem AFolioItem);

    TFolioMX& FolioMX() { return *FFolioMX; }
    TAddressML& AddressML() { return *FAddressML; }

    // ---- TBaseXX -------------------------------------------------------------
    void SetHandleInvalidData(THandleInvalidData AValue) override;
    bool ApplyData() override;
    bool GetModified() override;
    bool RefreshData() override;
    void DiscardData() override;
    bool ValidateData() override;

    void LoadData();
    // Applies pending changes in one unit of work and decides the lock;
    // ContinueTran: the lock is decided even without changes.
    bool SaveData(bool AContinueTran = true) override;
    void HandleMainTransaction(TYesNo ACommit, bool AStart);
    // Runs the asked bill or check-out at idle time; nothing when none is asked.
    void ExecuteFolioAction();
    bool CloseXX(QObject* ASender, TResultCodeFolioSet& AResultCodeSet);
    bool CanCloseFolio(TResultCodeFolio& AResultCode);
    // Closes the folio manager (which lets the lease go).
    void CloseFinally();
    void HandleErrorMessage(QObject* ASender, int AErrorCode, const QString& AErrorMessage);

    // ---- The payment state -----------------------------------------------------
    TFolioPaymentState* GetPaymentState() const { return FPaymentState.get(); }
    void SetPaymentState(std::unique_ptr<TFolioPaymentState> AState) { FPaymentState = std::move(AState); }
    // True when there was a payment state. AValue: forget the postings (they
    // stay); otherwise they are reversed by correction postings, all in one unit
    // of work. LKeep keeps the (emptied) state; ARefresh reloads the lines.
    bool DropPaymentState(const QString& AFunctionName, bool AValue, bool AKeep, bool ARefresh);

    // ---- The posting hooks -------------------------------------------------------
    void DoBeforeTransaction(TCharge* ASender);
    void DoAfterTransaction(TCharge* ASender);
    void DoAfterChargePayment();
    void CreateDeposit(int AWareNumber, TPaymentType APaymentType, int AReferenceNumber, int AGuestNumber);
    bool ValidateTransAction(int ATransactionNumber, TPaymentType APaymentType, bool ACorrection, bool AMove);
    // The user's payment: a fiscal one in the Norwegian fiscal mode may be parked
    // until the drawer answered (TFolioMX::ChargePaymentAfterDrawer).
    bool CreatePaymentXX(QObject* AForm, int AWareNumber, bool ANumberPadOn);
    bool CreatePaymentXX(bool ANumberPadOn);
    bool ChargePaymentCollect(TResultCodeFolioSet& AResultCodeSet, const TPaymentData& APaymentData);
    bool CanPostLedger();
    bool CheckClosedCreditCards();

    // ---- Status codes ------------------------------------------------------------
    // The text of a code in the language in use; empty for codes without one.
    static QString ResultCodeText(TResultCodeFolio ACode);
    // The text of a code with the e-invoice country's EAN lengths filled in.
    static QString ResultCodeMessage(TResultCodeFolio ACode);
    // The message of one code; true when the code has a message of its own.
    bool BuildResultCodeMsg(QString& AMsg, TResultCodeFolio AResultCode);
    // The messages of the set's codes in number order, each with its id mark;
    // always false.
    bool BuildResultCodeSetMsg(QString& AMsgAgg, const TResultCodeFolioSet& AResultCodeSet);
    void LogStatusInfo(bool AResultPrc, const TResultCodeFolioSet& AResultCodeSet, const QString& AMsg);
    TFolioStatusCodeHandler& StatusCodeHandler();
    // An outside handler (the window's); none goes back to the own one.
    void SetStatusCodeHandler(TFolioStatusCodeHandler* AHandler);
    bool StatusCodeHandlerAssigned() const { return FStatusCodeHandlerX != nullptr; }

    // ---- Kitchen orders, side orders, bonus cards and the city-tax credit ----------
    // (FolioXXKitchen.cpp) A close or bill of a folio with unsent kitchen lines
    // first prints the kitchen order; the asked action is parked meanwhile and
    // asked again when the order is done. Bonus problems are no exceptions: they
    // leave their text in ErrorMessage and rcfBonusWarning; questions are asked
    // with rcfBonusConfirmation and count as yes when the handler reported them.
    bool IsKitchenEnabled();
    // Made on first read while the folio sends to a kitchen; none otherwise.
    TKitchenOrder* KitchenMX();
    // True when a kitchen order was started (the asked action is then parked).
    bool KitchenBegin();
    void KitchenEnd();
    void KitchenPrint(int AReferenceNumber, int AGuestNumber, int AFolioNumber, int AOrderId);
    // The side orders' ware model, made on first read.
    TWareML& WareML();
    // Ends the side-order entry when every required group has a pick.
    bool CloseSideOrder();
    void BonusRegister(const QString& ACardId, QObject* AFormObject);
    void OnCardReadFinish(const QString& ACardId, const QString& ACardString, QObject* AFormObject);
    void BonusRead();
    void BonusRemove();
    bool CustomerBonusSystemHandle();
    // Completes the folio's payment entry of a customer with its bonus mail and card number.
    void BonusPaymentInfoFill();
    void DoCustomerCloseUpdatePayment(QObject* ASender, quint8 AModalResultCustomerForm);
    // Credits the city tax of the loaded reservation guest, all lines or none.
    bool CityTaxCredit();
    QString CardCode;
    TCurrency TotalSelected;
    std::function<void(TFolioXX*)> OnUpdateBonusState;
    // A kitchen order starts (OnKitchen) and has been printed (OnAfterKitchen);
    // while OnAfterKitchen is set a refresh reloads only the kitchen's lines.
    std::function<void(TFolioXX*)> OnKitchen;
    std::function<void(TFolioXX*)> OnAfterKitchen;
    std::function<void(TFolioXX*)> OnChargeCard;
    std::function<void(TFolioXX*)> OnBonusCardPayment;
    std::function<void(TFolioXX*)> OnBonusPaymentRegister;
    // ---- Gift certificate cards read on the folio window ----------------------------
    // What the payment step takes from a card read: the gift certificate ware it
    // posts and the certificate being redeemed with its swipe card number.
    int GiftCertificateWareNumber = 0;
    QString GiftTokenNumber;
    QString GiftTokenSwipeCardNo;
    // ---- Transfers, moves, deletions and splits (FolioXXMove.cpp) -----------------
    // Whether a line of this folio may go to the destination (its manager, or
    // only its folio number); a refusal sets its code on this folio's manager.
    bool CanMoveTran(int ATransactionNumber, TPaymentType APaymentType, int AHotelCustomerNumber,
                     TFolioMX* ADestFolioMX, int ADestFolioNumber);
    bool CanDeleteTran(int ATransactionNumber, TPaymentType APaymentType);
    // Shrinks the selection to the lines that may go and moves them from ASource
    // to ASender (or splits), or, for a deletion, asks the number pad, which
    // confirms and lets the folio manager delete.
    bool Traverse(TSelectedProperties& ATraverseData, TFolioMX* ASender, TFolioMX& ASource);
    // The folio manager's OnDeleteTransaction: posts the deletion of the selection.
    void DoDeleteTransaction(TFolioMX* ASender);
    // Moves the selected lines of this folio to the sender's (a drag between two
    // windows), or of the sender's folio to this one.
    void DoMove(TFolioXX* ASender);
    void DoMove(TFolioMX* ASender);
    // Makes the folio of the payment entry's address type and guest on this
    // folio's reservation; its number, 0 when none was made.
    int DoNewFolioOnReservation();
    // Posts the payment being entered here as a transfer to the sender's folio.
    bool DoTransfer(TFolioXX* ASender);
    bool DoTransferFinal(TFolioXX* ASender);
    // Splits the selected lines over new folios of this folio, or moves a part
    // of each to the selection's destination; true when lines were processed.
    bool Split(TSelectedProperties& ASelection);
    // The number pad of a selection: pieces or amount of a partial move or
    // deletion, or the number of parts of a split; sets Result when confirmed
    // and may turn a move into a split (tmSplitCalc).
    std::function<void(TSelectedProperties* ASelection)> OnSelectionNumberPad;
    // The refund of card and online payments before a deletion is posted; unset,
    // there is nothing to refund.
    std::function<void(const TSelectedProperties& ASelection)> OnRefund;
    // The split count chosen last.
    int SplitTotal = 0;
    // ---- Card payments and refunds (FolioXXCard.cpp) -----------------------------
    // The folio's card terminal manager: made on first read while signed in when
    // the login hotel has a card system, and started for the folio; none otherwise.
    TCreditCardMX* CreditCardOnFolio();
    void CCI_InitBegin();
    // The folio manager's OnCreditCardCharge and OnCreditCardClose: the result is
    // the card value object's Result.
    void DoCreditCardCharge();
    void DoCreditCardClose();
    // A charge or close whose outcome the terminal could not tell fails the
    // payment with OutcomeUnknownText as its message.
    void TellUnknownCardOutcome(const TCreditCardMX* ACards);
    // Stores the card record of a posted card payment of a terminal-based system.
    void DoCreditCardSaveInfo(TCharge* ASender);
    // Captures the folio's open card payments; ADefaultResult when the folio may
    // not be posted on.
    bool CreditCardCheckout(bool ADefaultResult);
    bool CancelCC(TResultCodeFolio& AStatusCode, bool AForced);
    // Cancels the folio's unused cards once every card is checked out.
    bool CancelUnusedCC(TResultCodeFolio& AResultCode);
    // Before a deletion is posted: card payments of a terminal-based system and
    // online payments (when the user agrees) are refunded, and a refunded line
    // leaves the selection. A failed refund empties the selection: nothing is
    // deleted, and the folio manager's status code says why.
    void DoRefund(TSelectedProperties& ASelection);
    // Asks whether an online payment is to be refunded: the handler sets the
    // entry's TransactionNumber above 0 to refund, 0 to delete the line only,
    // -1 to keep it. Unset, the line is kept.
    std::function<void(TFolioXX* ASender, TPaymentData& AEntry)> OnRefundMessage;
    std::function<void(TFolioXX* ASender)> OnCardErrorEvent;
    // The online payment service's refund of a payment paid online (the channel
    // area installs it); false with ARefusal, the user's reason, when refused,
    // which takes the refund's posting back. Without one every online refund is
    // refused as not available. An empty one removes it.
    using TOnlineRefund = std::function<bool(const QString& APaymentId, const TCurrency& AAmount, QString& ARefusal)>;
    static void InstallOnlineRefund(TOnlineRefund ARefund);
    // ---- Reservation lock, notes and window state (FolioXXView.cpp) ------------
    // What OnMessage asks the window to show.
    enum TViewMessage {
        vmReservationLock, // ReservationLockMsg: somebody else holds the reservation
        vmFolioLock,       // the folio's lock probe answered (FolioMX().FolioLocked())
        vmNoteChanged      // the text: an edited note was not written
    };
    // Takes (true) or lets go (false) the reservation lock of a reservation's
    // folio; a take never waits. Nothing before LoadData and on other folios.
    void LockReservation(bool AValue);
    bool ReservationLockHeld() const { return FReservationLockHeld; }
    // The folio manager's OnLock: on opening the reservation lock is taken; a lock
    // probe's answer is reported and the address panel follows it.
    void DoReservationLockOnOpen(TFolioMX* ASender);
    // Shows the reception note and the folio note once per controller.
    void SetNoteVisible(bool AValue);
    bool NoteVisible() const { return FNoteVisible == ynYes; }
    // Adds the folio note to the notes (or to a list of its own), shows them, and
    // keeps an edited folio note for the next save.
    void ShowNote(TFolioNotes* ANoteOwner);
    // Whether the info panel may be edited; worked out again after InfoEnabledClear.
    bool InfoEnabled();
    void InfoEnabledClear() { FInfoEnabled = ynUndefined; }
    bool InfoVisible() const { return FInfoVisible; }
    // Kept on invoice, room and hall folios only.
    void SetInfoVisible(bool AValue);
    // The folio manager's OnFolioAfterScroll: the address panel follows the folio.
    void DoFolioAfterScroll(TFolioMX* ASender);
    // After the folio manager reloads: the red line while a hall or table folio
    // still needs the day product's departure charge; the info panel.
    void DoAfterRefreshData(TFolioMX& ASender);
    // After the address manager reloads: the customer's payment terms.
    void DoAfterRefreshData(TAddressML& ASender);
    // The products area tells whether a folio still needs the day product's
    // departure charge; without it none does.
    static void InstallDayProductDepartureCharge(std::function<bool(TFolioMX&)> ANeeded);
    // Whether the main window must redraw its payment buttons; APaymentTypeSet
    // becomes the instance's valid payment types (empty without one).
    static bool PaymentEnabledUpdateNeeded(TFolioXX* AInstance, TYesNo AActiveDisabledOrDrawless,
                                           TSetOfPaymentTypes& APaymentTypeSet);
    // Forgets the last payment-button state (tests, a new login).
    static void PaymentButtonStateClear();
    // Whether the payment buttons can be checked; AActiveDisabledOrDrawless: ynNo
    // without a valid cash box, ynUndefined while a Norwegian fiscal folio has no
    // cash-drawer handler, else ynYes.
    static bool IsUpdateCheckPossible(TYesNo& AActiveDisabledOrDrawless, TFolioXX* AFolioXX,
                                      bool ACashDrawerEventAssigned);
    QString ReservationLockMsg;
    bool OpenByBookingModule = false;
    std::function<void(TFolioXX* ASender, TViewMessage AMessage, const QString& AText)> OnMessage;
    // ANotes none: the folio was opened for an invoice whose receipt is not on it.
    std::function<void(TFolioXX* ASender, TFolioNotes* ANotes)> OnShowNote;
    std::function<void(TFolioXX* ASender)> OnFolioAfterScroll;
    // The action of the address type dialog once an address type is chosen (a new
    // folio, a move or a transfer), set by the dialog's opener.
    std::function<void(TFolioXX* ASender)> OnAddressTypeClick;

    QString ErrorMessage;
    bool RedStaticTextVisible = false;
    bool Multiple = true;
    bool NewInstance = false;
    // The main window's handle the external PMS is told of.
    quintptr MainWindowHandle = 0;
    std::function<void(TFolioXX*)> AfterChargePayment;
    std::function<void(TFolioXX*)> OnCreateDeposit;

    // ---- Addresses, customers and the folios an address needs (FolioXXAddress.cpp)
    // The folio manager's BeforeOpen: the folios missing for the reservation's
    // addresses (or the empty sales folio) are made; FolioNumberDest names the last.
    void DoBeforeOpen(TFolioMX* ASender);
    // The address types that still need a folio; false when none does.
    bool GetNewAddressTypeSet(TAddressTypeSet& AAddressTypeSet, bool AMainPart, bool ASingleRes);
    // Saves pending changes and locks the address panel for an address change;
    // false (with the refusal's code) when the change is not allowed.
    bool PrepareAddressUpdate(int& AFolioId, int& AReference, TAddressType AAddressType, int ACustomerNumber,
                              int AGuestNumber);
    // The address and its folio, written together or not at all; the folio
    // number, 0 when none could be made (the status code says which step failed).
    int CreateFolioForAddress(int AReference, int AGuestNumber, int AOwnerHouseNumber, TAddressType AAddressType,
                              int ACustomerNumber);
    // Saves and reloads; the panel is unlocked whatever happened.
    void FinishAddressUpdate(int AFolioId, bool AContinueTran);
    TYesNo CanUpdateAddress(int ACustomerNumber, bool ARqReplace);
    void CustomerSearch();
    void CustomerEdit();
    void DoCustomerCloseUpdateAddress(QObject* ASender, quint8 AModalResultCustomerForm);
    void DoUpdateAddressTypeSets(TFolioMX* ASender);
    // The window's customer search: leaves the chosen customer in the payment
    // entry's CustomerNumber (0: none chosen).
    std::function<void(TFolioXX*)> OnCustomerSearch;
    // Opens the customer card of the payment entry's customer.
    std::function<void(TFolioXX*)> OnCustomerEdit;

    // ---- Receipt writing (FolioXXReceipt.cpp) ---------------------------------------
    // The bill is numbered and written in one short unit of work of its own and
    // committed before any output; the window's OnReceiptWrite then puts it out
    // (or starts the approval), and BillWriteFinal finishes it. A failure after
    // the commit cancels the bill's number instead of rolling it back.
    // Made on first read while a user is signed in; none otherwise.
    TReceiptMX* ReceiptMX();
    // Writes the bill of the folio; true also when there was nothing to bill.
    bool ReceiptWriteNew();
    // AResultCode: why the bill was refused or not written (rcfNone otherwise).
    bool ReceiptWriteNew(TResultCodeFolio& AResultCode);
    // Finishes the bill that waits in faBillFinal; true when none waits.
    bool BillWriteFinal(bool AValue);
    // The bill checks: the address for the device, the folio manager's receipt
    // check with the folio's balance and the account balance check.
    bool CanMakeReceiptXX(bool ATranAllPrinted);
    // Whether the receipt AFkInvoice may be printed again.
    bool CanReprint(int AFkInvoice);
    // Bills every folio of the loaded guest unattended, first posting the balance
    // with APaymentData when given; AResultText tells the first folio skipped.
    bool SendReceipt(TResultCodeFolio& AResultCode, QString& AResultText, const TPaymentData* APaymentData);
    // The receipt manager's BeforeGenerateReceipt: the copy and reprint rules of
    // a fiscal receipt, then the output kind by the output rules.
    bool DoBeforeGenerateReceipt(TReceiptMX* ASender);
    // The end of the approval; ASender's Tag 1 with its Approved approves the
    // bill (faBillFinal), anything else refuses it: the bill is cancelled and the
    // payment state rolled back, unless the output made it valid. An approval
    // that comes once the bill's write has returned (the window's Yes) finishes
    // the bill at once, as the refusal does: the bill's action then ends.
    void DoReceiptAprovalEnd(TReceiptMX* ASender);
    // Undoes a bill that was not put out: its number is cancelled and the
    // payment state rolled back. A bill made valid (registered with the unit, or
    // finalised without one) keeps its number and its payments.
    void ReceiptRollback();
    // Captures the card payments of the written bill with its tips.
    bool CreditCardCheckoutReceipt();
    // The window's output of the written bill (print, mail, preview or the
    // approval); it may set AResult to false.
    std::function<void(TFolioXX* ASender, bool& AResult)> OnReceiptWrite;
    // The window stores its edits before the bill checks.
    std::function<void(TFolioXX* ASender)> OnPrepare4Validate;
    // The card terminal manager's capture of the folio's open card payments
    // (CheckoutCC); unset, the folio has no card manager and nothing to capture.
    std::function<bool(TCreditCardVO& AVO, const TCurrency& ATips, int ACustomerNumber, int AHotelCustomerNumber,
                       int AUserNumber, bool ASeveralFolios)>
        OnCardCheckout;

    // ---- The folio client controller's window state ----------------------------------
    // The user zoomed the window's info panels: arrangements leave them as they are.
    bool ZoomOverride = false;
    // Opened from the table/room dialog with its continue toggle down: after check-out
    // the dialog opens again.
    bool TableRoomDlgContinue = false;

    // ---- Check-out of folios and reservations (FolioXXCheckout.cpp) --------------
    // No check-out leaves a transaction open: each step that writes is a short
    // unit of work of its own, and a failed step rolls back only itself.
    // Checks the folio out through the folio manager and saves what it changed.
    bool Checkout();
    // The folio manager's OnCheckoutReservation: the reservation part of a
    // check-out (table bookings, balance, unprinted lines, then the front desk
    // through OnCheckoutReservation); its outcome goes to CheckoutReservationDone.
    void DoCheckoutReservation(TFolioMX* ASender);
    // Bills every folio of the reservation guest unattended and, with
    // cfsCheckout, checks the guest out; true when AResultCode is rcfNone. A
    // reservation of another hotel runs there only when the user may log in
    // there (rcfAccess otherwise), and the login before comes back in any case.
    bool CheckoutReservation(TResultCodeFolio& AResultCode, int AReferenceNumber, int AGuestNumber,
                             TCheckoutFlowStepSet AFlowStepSet);
    // Closes the table booking of a restaurant folio on AState, inside its
    // transaction; always true.
    bool CheckoutRestaurantReservation(TDbState* AState);
    // The check-out button's pre-check: the folio manager's and the card capture's.
    bool CanCheckout();
    // What the OnCheckoutReservation handler (the front desk's check-out) left:
    // rcfNone, rcfReservationLinkedOpen and rcfReservationMainOpen are success.
    TResultCodeFolio CheckoutReservationResultCode = rcfNone;
    std::function<void(TFolioXX* ASender)> OnCheckoutReservation;
    // The loaded guest's status as stored now (the folio manager's is read at load).
    TReservationStatus GuestStatusNow();
    // The front desk's check-out when no window answers OnCheckoutReservation.
    void CheckoutAtFrontDesk(int AReferenceNumber, int AGuestNumber);

private:
    enum TLockDecision { ldLeave, ldNow, ldBackground };
    TLockDecision LockDecision(TYesNo ACommit, bool AStart);
    bool FiscalFolio();
    void WireStatusCodeHandler();
    void ReportStatusCode();
    // ---- Addresses (FolioXXAddress.cpp)
    void WireAddressEvents();
    int MakeFoliosOfSet(const TAddressTypeSet& ASet, int AGuestNumber, int AOwnerHouseNumber);
    int WriteFolioForAddress(TFolioType AFolioType, int AReference, int AGuestNumber, int AOwnerHouseNumber,
                             TAddressType AAddressType, int ACustomerNumber);
    int SplitBillOf(int AGuestNumber) const;
    // The folio's lines are on a written bill (printed, invoiced or marked).
    bool LinesBilled();
    bool FAddressUpdateLocked = false;
    // The row of the sale's folio WriteFolioForAddress inserted, as the insert
    // gave it back: the window opens on it without reading it again.
    QList<std::pair<QString, QVariant>> FMadeFolioRow;

    // The helpers of FolioXXKitchen.cpp.
    void KitchenReset();
    bool BonusConfirmed(const QString& AQuestion);
    void BonusWarning();
    std::unique_ptr<TKitchenOrder> FKitchenMX;
    std::unique_ptr<TWareML> FWareML;
    // The unit of work the posting hook posts on instead of one of its own.
    TDbState* FPostingUnit = nullptr;
    // Whether this controller still exists, for a bonus payment's background
    // posting that ends after its window closed.
    std::shared_ptr<TFolioXX*> FSelf = std::make_shared<TFolioXX*>(this);

    // ---- Card payments (FolioXXCard.cpp)
    void WireCards();
    std::shared_ptr<TCreditCardMX> FCreditCardOnFolio;

    // ---- Reservation lock, notes and window state (FolioXXView.cpp) ------------
    void WireViewState();
    // LoadData's start: the reservation lock applies from here on.
    void PrepareReservationLock();
    // LoadData's end: a failed load lets the reservation lock go.
    void FinishLoadData(bool ALoaded);
    void ReleaseReservationLock();
    int FolioReferenceNumber();
    void ShowReservationLockMsg(const TReservationLockAnswer& AAnswer);
    bool ShowReceptionNote(int AReferenceNumber);
    QString FolioNote();
    bool FolioNotePopup();
    bool FReservationLockUsed = false;
    bool FReservationLockHeld = false;
    TReservationLockKey FReservationLock;
    TYesNo FNoteVisible = ynUndefined;
    TYesNo FInfoEnabled = ynUndefined;
    bool FInfoVisible = false;
    bool FAddressTransformed = false;
    // The load found the folio's lock still being probed: the folio becomes
    // editable once the probe reports it free and held.
    bool FLockAwaited = false;
    // ---- Receipt writing (FolioXXReceipt.cpp)
    // Cancels the number of the bill this controller wrote last, in one unit of
    // work; a bill its output made valid is never cancelled here.
    void CancelWrittenBill();
    // The bill this controller wrote last was made valid by its output.
    bool WrittenBillValid() const;
    bool ReceiptTraceOn();
    // The receipt manager reads the folio's own row: its folio query, opened anew
    // on the current folio before each bill.
    void OpenReceiptFolio();
    std::unique_ptr<TFolioFX> FReceiptFolio;
    std::unique_ptr<TReceiptMX> FReceiptMX;
    int FWrittenPkInvoice = 0;
    // ReceiptWriteNew runs: an approval given now is finished by the caller's next step.
    bool FWritingReceipt = false;

    std::unique_ptr<TAddressML> FAddressML;
    std::unique_ptr<TFolioMX> FFolioMX;
    std::unique_ptr<TFolioPaymentState> FPaymentState;
    std::unique_ptr<TFolioStatusCodeHandler> FStatusCodeHandler;
    TFolioStatusCodeHandler* FStatusCodeHandlerX = nullptr;
    TFolioStatusCodeHandler* FStatusCodeHandlerUsed = nullptr;
};

} // namespace vendrix
