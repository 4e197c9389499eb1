#pragma once
// The till's folio client controller: the one object between the main window and
// its folio windows. Everything that opens a folio window, looks for one or
// arranges them goes through it, and it answers the dialog-shaped events of the
// folio controllers and managers it opened. It holds no widget: windows and
// dialogs go through the host (FolioClientHost.h), messages through TDialog.
//
// A folio window that cannot be made, or whose folio does not load, leaves
// nothing behind: its controller is freed and the cursor and the drawing of the
// MDI area are given back on every path, exceptions included.

#include "folio/client/FolioClientHost.h"
#include "folio/client/WareEntryPad.h"
#include "folio/client/TicketService.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/FolioItem.h"
#include "session/output/OutputKinds.h"
#include "types/PaymentType.h"
#include "types/ResultCodeFolio.h"
#include "types/FolioType.h"
#include "types/ReservationStatus.h"

#include <QChar>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QObject;

namespace vendrix {

class TAddressML;
class TBarcodeReader;
class TCharge;
class TDbState;
class TFolioNotes;
class TOutputRuleBaseMX;
class TPaymentData;
class TPaymentTransaction;
class TPreCharge;
class TReceiptMX;
class TSelectedProperties;
class TTransactionMX;
class TWareFX;
class TWareTransaction;

// What the total-on-reservation window is opened with.
struct TTotalOnReservationRequest {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelCustomerNumber = 0;
    bool OverwriteTotal = false;
    TReservationStatus Status = rsNone;
};

// A checked-out folio as the lists that show it (reservation and invoice searches,
// the tables window, the invoice view, the multi-purpose list) are told of it.
struct TCheckedOutFolio {
    TFolioType FolioType = ftNotDefined;
    int FolioNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    bool MainInGroupReservation = false;
    TReservationStatus Status = rsNone;
};

class TFolioCX {
public:
    // The controller of the main window AOwner; its host comes from the installed
    // host maker (none installed: a host with no windows).
    explicit TFolioCX(QObject* AOwner);
    explicit TFolioCX(std::shared_ptr<IFolioClientHost> AHost);
    ~TFolioCX();
    TFolioCX(const TFolioCX&) = delete;
    TFolioCX& operator=(const TFolioCX&) = delete;

    IFolioClientHost& Host() { return *FHost; }

    // ---- State ----------------------------------------------------------------
    int CachedFolioCount() const { return FCachedFolioCount; }
    // The main window sets 0 whenever MDI windows open or close, so the next
    // arrangement tiles again.
    void SetCachedFolioCount(int AValue) { FCachedFolioCount = AValue; }
    int CachedFolioChildCount() const { return FCachedFolioChildCount; }
    // The continue toggle of the table/room open dialog.
    bool TableRoomContinue() const { return FTableRoomContinue; }
    void SetTableRoomContinue(bool AValue) { FTableRoomContinue = AValue; }
    // A reservation whose folio the main window opens once the active folio window
    // has closed (0: none), with its guest and folio type.
    int StoredReferenceNumber = 0;
    int StoredGuestNumber = 0;
    TFolioType StoredFolioType = ftNotDefined;
    // Not 0: the MDI child count when a table/room folio opened with the continue
    // toggle down was checked out; the table/room dialog opens again once fewer are open.
    int OpenTableRoomOnFolioClose = 0;

    // ---- Events the owner sets -----------------------------------------------------
    // Given to every folio manager opened here as its AfterTransactionBatch.
    TFolioMX::TNotifyEvent AfterTransactionEvent;
    // Kept for the owner; the controller never raises it.
    std::function<void(TFolioCX*)> OnPaymentCurrency;
    std::function<void(TFolioXX*)> OnFolioEnvmt;
    // Raised at the start of every OpenFolioParam.
    std::function<void(TFolioCX*)> BeforeOpenFolio;
    // Given to every folio controller as its OnReceiptWrite.
    std::function<void(TFolioXX*, bool&)> OnReceiptWrite;
    // Raised for every folio controller as it is wired, before its folio loads:
    // the owner's steps around its payments are in place before the first
    // payment, however soon that comes.
    std::function<void(TFolioXX&)> OnWireFolio;
    // A complete barcode typed into a folio window (its window and the code).
    std::function<void(QObject* AFolioWindow, const QString& ACode)> OnBarCodeRead;
    // The table/room open dialog (the tables and rooms commands).
    std::function<void(TFolioCX*)> OnTableRoomExecute;

    // ---- Opening and finding folio windows ------------------------------------------
    QObject* OpenFolioParam(const QString& ACallProcName, TFolioType AFolioType, int AReferenceNumber, int AGuestNumber,
                            int AFolioNumber, int ACustomerNumber, int APkInvoice, bool AOpenWithCard,
                            bool AOpendFromReservation);
    // The new folio window; none when a window already showing the folio was
    // brought to front or nothing could be opened.
    QObject* OpenFolioForm(const TFolioItem& AFolioItem, bool AOpenWithCard, bool AOpendFromReservation);
    // The first folio window whose loaded folios hold the folio number; none.
    QObject* GetFolioOpenInApp(int ASearchFolioNumber, bool ABringToFront);
    bool IsFolioOpenOnApp(int ASearchFolioNumber, bool ABringToFront);
    // The folio windows among the MDI children; AChildCount: the children a folio
    // window owns.
    int GetFolioCount(int& AChildCount);

    // ---- Arranging --------------------------------------------------------------------
    // Arranges the folio windows after AForm was opened or activated; true when
    // something changed.
    bool ArrangeFolios(QObject* AForm, bool ATileForced);
    // No folio window: the info panels follow the number of folio windows (and the
    // tile mode) except where the user zoomed; a folio window: its zoom choice turns over.
    bool UpdateFolioInfoVisible(QObject* AFolioForm);
    // The active folio window's lines: the till options window over it, or the
    // user's screen settings when it is the main window's own zoom.
    void ZoomLines(QObject* ASender);

    // ---- Window-level handlers ----------------------------------------------------------
    // A key typed into a folio window or the main window goes to the folio window's
    // barcode buffer; true when it completed a code that went to OnBarCodeRead.
    bool FolioFormKeyPress(QObject* ASender, QChar AKey);
    // The annex folio of the active classic folio window's line.
    void DoOpenFolio();
    void DoTotalOnReservation(QObject* ASender);
    // The folio manager's OnCheckout.
    void DoFolioCheckout(TFolioMX* ASender);
    // The folio manager of a folio window or of a bill approval window's folio window.
    TFolioMX* FolioManagerOf(QObject* AWindow);
    // TFolioXX::OnMessage.
    void DoFolioMessage(TFolioXX* ASender, TFolioXX::TViewMessage AMessage, const QString& AText);
    // TFolioXX::OnRefundMessage: whether an online payment is refunded.
    void DoRefundMessage(TFolioXX* ASender, TPaymentData& AEntry);
    // TFolioXX::OnShowNote.
    void DoShowNote(TFolioXX* ASender, TFolioNotes* ANotes);
    // TReceiptMX::AfterReceipt of the folio's receipt manager.
    void DoAfterReceipt(TReceiptMX* ASender, TFolioXX& AController);
    // The change-project dialog at the mouse; AProjectCodePk: its choice, 0 when none.
    void DoProjectChange(QObject* ASender, bool AValue, int& AProjectCodePk);

    // ---- The main window's idle step ------------------------------------------------
    // Reopens the table/room dialog once a checked-out table/room folio's window
    // closed, and opens a stored reservation's folio (once, even when that fails).
    void MainWindowIdleUpdate(const QString& AMainClassName);

    // ---- Address type, customer and output-rule dialogs (FolioCXDialogs.cpp) ----------
    // The address type dialog, owned by ASender: for APublisher's own address types
    // (ptNotDefined) or for the target folio of a transfer (ptTransfer; the folio of
    // the reservation guest when AFolioNumber is 0). A target shown in a folio window
    // is reused and stays that window's; one made here lives with the dialog and is
    // freed when it cannot be used. True when the dialog was opened.
    bool OpenAddressType(QObject* ASender, TFolioXX* APublisher, int AFolioNumber, int AReferenceNumber,
                         int AGuestNumber, TPaymentType APaymentType);
    // TFolioXX::OnAddressTypeClick for a folio's own address type: the new folio.
    void DoAddressTypeClick(TFolioXX* ASender);
    // TFolioXX::OnCustomerEdit and OnCustomerSearch.
    void DoCustomerEdit(TFolioXX* ASender);
    void DoCustomerSearch(TFolioXX* ASender);
    // The customer search's OnNewCustomer.
    void MyOnNewCustomer(const TNewCustomerRequest& ARequest);
    // TAddressML::OnMultipleEAN: the folio address's EAN among its customer's.
    void DoMultipleEan(TAddressML* ASender);
    // The output-rule client manager's OnClientDialog and OnNotifyView.
    void DoOutputRuleClientDialog(TOutputRuleBaseMX* ASender);
    void DoOutputRuleNotifyView(TOutputRuleBaseMX* ASender);
    // Tells why a document has no template or printer; true when it may go on.
    bool ShowOutputRuleProblem(const QString& ATemplateName, const QString& APrinterName,
                               const TResultCodeFolioSet& AResultCodeSet, TDocumentType AOutputKind,
                               const QString& ATableName);

    // ---- Neighbours not built yet (each with a "nothing there" default) ----------------
    static void InstallHostMaker(TFolioClientHostMaker AMaker);
    // The purchase of a billed folio to the channel link (TOTAPurchaseItemUpdate::PostOTASchema).
    using TPurchasePost =
        std::function<void(TFolioType AFolioType, int AFolioNumber, int APkInvoice, int AAddressNumber)>;
    static void InstallPurchasePost(TPurchasePost APost);
    // The reservations' total-on-reservation window.
    using TTotalOnReservation = std::function<void(const TTotalOnReservationRequest& ARequest)>;
    static void InstallTotalOnReservation(TTotalOnReservation AShow);
    // The lists that show a checked-out folio (reservation and invoice searches,
    // tables, invoice view, multi-purpose list) refresh it. Answers what was
    // installed before, which the new one calls on to.
    using TCheckedOutRefresh = std::function<void(const TCheckedOutFolio& AFolio)>;
    static TCheckedOutRefresh InstallCheckedOutRefresh(TCheckedOutRefresh ARefresh);

    // ---- Tickets, card services and loyalty (FolioCXTickets.cpp) --------------------------
    // The ticket card of ware ACharge being entered on folio AFolioNumber with ticket
    // article AArticleNumber (negative: the terminal's own card; positive: a card from
    // the card dialog). False when it is no ticket to a card and the entry goes on as
    // usual; true when handled here, and then Pieces 0 on the request means the card
    // service refused and nothing is posted.
    bool SellTicket(int AFolioNumber, int AArticleNumber, TWareTransaction& ACharge);
    // The transaction manager's AfterTransaction: the cards of moved or deleted lines
    // are cancelled, a posted payment's loyalty redemption is stored with its line.
    void DoAfterTransaction(TCharge* ACharge, TTransactionMX* ASender);
    // Cancels the ticket cards of the lines (a comma list of transaction numbers) and
    // shows the refusals together.
    void DeleteTransactionCard(const QString& ATranNoCSV);
    // The folio manager's OnTicket: the billed folio's ticket lines go to the ticket
    // service as one order on a worker; three failures leave rcfXDevice on the manager
    // once the outcome is back on this thread.
    void DoTicket(TFolioMX* ASender);
    static QList<OrvantaOrderline2> FillTicketOrderLines(TFolioMX& AManager);
    // The ticket orders whose outcome has not come back yet.
    int PendingTicketOrders() const { return *FPendingTicketOrders; }
    // The pause between two tries of a ticket order (run on the worker).
    std::function<void(int AMilliseconds)> TicketPause;
    // A bonus payment draws on or gives back the loyalty balance: the manager's
    // OnLoyaltyCardUpdate (a deleted bonus payment) and the charge facade's (a new
    // one, on its background thread: only the request is touched, so it needs no
    // controller; RegisterClient installs it).
    void DoLoyaltyCardUpdate(TFolioMX* ASender);
    static void DoLoyaltyCardUpdate(TPaymentTransaction* ASender);

    // ---- Check-out, bill cancel and consumption charge (FolioCXCheckout.cpp) ----------
    // Checks out each folio of the selection the user has the right for (ordinary
    // or owner-house), billing it first; one line per folio in one message, which
    // is answered. A refused folio is not touched.
    QString CheckoutBatch(const TFolioItemArray& AFolioItemArray, TPaymentData* APaymentData);
    // TFolioXX::OnCheckoutReservation: the table booking, or the front desk's
    // check-out and the reservation it asks to open next.
    void DoCheckoutReservation(TFolioXX* ASender);
    // TFolioXX::OnCreateDeposit: the reservation status the paid deposit asks for.
    void DoCreateDeposit(TFolioXX* ASender);
    // The folio window's early check-out; false for any other sender.
    void DoEarlyCheckout(QObject* ASender, bool& ABoolValue);
    // The pre-charge, its follow-up and its statistics row, all or nothing.
    bool EarlyCheckOut(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    void DoPrechargeMessage(TPreCharge* ASender);
    // Cancels the bill selected in the folio window: the cancel, its record and the
    // folio's status in one unit of work, or none of them.
    void CancelBill(QObject* AFolioForm);
    // The room's electricity; without ASender silently before a payment, and then
    // only on the departure day.
    void ChargeConsumption(QObject* ASender, TFolioMX* AFolioMX);
    void StoreReservationToOpen(int AReferenceNumber, int AGuestNumber, TFolioType AFolioType);
    // The payment types a bill cancel counters: with the same payment means (less
    // the fiscal ones when the folio holds fiscal payments) or the sale lines only.
    static TSetOfPaymentTypes CancelBillPaymentTypes(bool ACreditNote, bool AFiscalPaymentsExist);

    // ---- Number pad and payment entry (FolioCXPayment.cpp) ------------------------------
    // The payment entry's OnNumberPad: the entry is asked on the pad and answered in
    // the entry (a false PaymentDataResult cancels the posting). An entry without a
    // folio window is finished with its own values. The ware, discount and selection
    // entries are the manager's own events (WireWareEntryEvents, FolioCXWares.cpp).
    void DoNumberPad(TPaymentData* ASender);
    // The folio manager's BeforePaymentCX.
    void DoBeforePayment(TFolioMX* ASender);
    // The room consumption charged silently before a payment (the check-out's
    // ChargeConsumption); unset: nothing is charged.
    std::function<void()> ChargeConsumptionBeforePayment;
    // The folio window's OnPayment for an online payment: the provider's payment
    // information decides the entry and gives the amount to capture.
    void DoFormPayment(TPaymentData* ASender);
    // TMDIfolio's OnOnlinePaymentAuth: the capture at the front desk, the
    // reservation lock given up around it and always taken again.
    void DoOnlinePaymentAuth(TFolioXX* ASender, bool& ABoolValue);
    // TPaymentData::OnChange and OnRedeamGiftCert.
    void DoPaymentChange(TPaymentData* ASender);
    void DoRedeemGiftCertificate(TPaymentData* ASender);
    // The global gift-token hotel chosen in the gift certificate type list; 0 when none.
    int SelectGlobalGiftCertificateHotel();
    // What the transfer's reservation search is opened with (find function ffTransfer).
    struct TTransferSearchRequest {
        QString FunctionName;
        TPaymentData* Source = nullptr;
        QString Statuses;
        int Hotel = -1;
    };
    // The reservations' search for a transfer target; the posting continues from it.
    using TTransferSearch = std::function<void(const TTransferSearchRequest& ARequest)>;
    static void InstallTransferSearch(TTransferSearch ASearch);
    // ---- Ware, discount and selection entry, find-and-post and barcodes (FolioCXWares.cpp)
    // The entry pad of a ware line on the folio window: the price (the folio's total
    // for a transfer ware, the recurring pattern's, else the ware's) less the
    // customer discount, the ticket card, then the pad unless a priced ware was
    // pressed once; a refused bonus ware leaves Pieces 0 and says why. Without a
    // folio window the request keeps its values.
    void DoWareCharge(QObject* AFolioWindow, TWareTransaction& ACharge);
    // The pad of a discount in multiple mode or without a ware; ResultValue: go on.
    void DoDiscountEntry(QObject* AFolioWindow, TFolioDiscount& ADiscount);
    // The selection calculator; deleting a selection it cannot split clears price
    // and pieces and goes on.
    void DoSelectionCalculator(QObject* AFolioWindow, TSelectedProperties& ASelection);
    // The ware search on the pad: from the main window one ware onto the active
    // folio window, from a folio window (or none) until escape; whether anything
    // was posted.
    bool DoFindMakePost(QObject* ASender);
    // A barcode read in a folio window (or a child of one): a GTIN-13 of prefix
    // 20-24 posts its article at its quantity, any other code the ware it names;
    // an unknown code posts nothing and says so.
    void DoBarcodeRead(QObject* ASender, const QString& ARawCode);
    // APrice less ADiscount percent, rounded once to two decimals half away from zero.
    static TCurrency DiscountedPrice(TCurrency APrice, TCurrency ADiscount);
    // The message of a refused bonus ware by the bonus system's error code.
    static QString BonusRefusalText(int AErrorCode);

    // ---- Tables, rooms and the reservation search (FolioCXTables.cpp) ------------------
    // The table overview, its folios opened by DoOpenTableFolio; none without one.
    QObject* OpenTablesForm();
    // The table overview's OnOpenFolio: the selected folio, the folio of the selected
    // line, or the line checked in (committed on its own) and its folio opened.
    void DoOpenTableFolio(QObject* ASender);
    // The table/room dialog: a table and chair, or a room's folio (by the in-house
    // room plan under hsTableRoomEntryField 2, else the reservation search).
    void TableRoomExecute();
    // A walk-in guest at table and chair: the folio of the day's booking line, the
    // line checked in, or a new reservation checked in; every check-in is committed
    // before its folio opens, so a folio that does not open leaves it checked in.
    void CheckinRestaurantReservation(int ATableNumber, int AChairNumber, int AHotelNumber);
    // The folio manager's OnEnterTableGuestCount: the count is asked first and
    // written in a unit of work of its own once the dialog closed.
    void DoEnterTableGuestCount(TFolioMX* ASender);
    // The table booking's question (code 1, Yes sets 0) or message (code 2).
    void DoTableBookingMXStatusCodeChange(int& AStatusCode, const QString& AStatusText);
    void DoTableRoomContinueChange(bool ADown);
    // The reservation search of the find function: the open one is reused (its
    // reservation list freed), else a new one is made; none when there is none.
    QObject* FindReservation(TFindFunction AFindFunction, const QString& AFunctionName, int AHotelNumber,
                             bool AArrivalDateChecked, bool AUsedDefaultStatus, const QString& AStatuses,
                             bool AOnlyGroups, TPaymentData* ASource);
    // The search's result for its find function; ASource is what it was opened with.
    void DoSearchResult(QObject* ASearchWindow, QObject* AGrid, TFindFunction AFindFunction,
                        const QList<TSearchResultRow>* ARows, TPaymentData* ASource);
    // Closes the search window ASender, or stores the active search to be closed at
    // the main window's next idle step.
    void ReservationFindClose(QObject* ASender);
    QObject* SearchToCloseLater() const { return FSearchToClose; }
    // The text of a refused transfer by the allowed amount.
    static QString TransferRefusedText(TCurrency AAllowedAmount);
    // This controller opens the folios the invoice search prepares (its chosen
    // results and new invoices) and makes the new invoice folios of a search
    // started from a folio (FolioCXInvoices.cpp); the main window's controller does.
    void ServeInvoiceSearch();

    // The main window's caption with the folio number between its first parentheses.
    static QString CaptionWithFolio(const QString& ACaption, int AFolioNumber);
    // The access text of a folio item CreateNew refused.
    static QString AccessDeniedText(const TFolioItem& AFolioItem);
    // The text of a folio that failed to load or lacks its project, by its status code.
    static QString OpenFailedText(TResultCodeFolio AStatusCode);

private:
    // The steps of OpenFolioForm after the controller was made; the window or none.
    QObject* OpenController(std::unique_ptr<TFolioXX> AController, const TFolioItem& AFolioItem,
                            bool AOpendFromReservation);
    void WireController(TFolioXX& AController, bool AOpendFromReservation);
    // The folio loaded and has its project when one is required.
    bool LoadFolio(TFolioXX& AController);
    QObject* FindFolioWindow(const TFolioItem& AFolioItem);
    bool ContainsFolio(TFolioXX& AController, int AFolioNumber);
    QObject* KeyTarget(QObject* ASender);

    // Tables and the reservation search (FolioCXTables.cpp).
    void OpenTableFolio(const QString& ACallName, int AReferenceNumber, int AFolioNumber, int ALineNumber,
                        int AChairNumber);
    void CloseStoredSearch();
    QPointer<QObject> FSearchToClose;

    std::shared_ptr<IFolioClientHost> FHost;
    // What the handlers given to folio controllers and managers hold on to.
    std::shared_ptr<TFolioCX*> FSelf = std::make_shared<TFolioCX*>(this);
    // The entry whose change was shown as its pad closed, until its bill's own
    // change event or the next payment.
    const TPaymentData* FChangeShownFor = nullptr;
    int FCachedFolioCount = 0;
    int FCachedFolioChildCount = 0;
    bool FTableRoomContinue = false;
    QPointer<QObject> FLastActiveMdiChild;
    std::map<const QObject*, std::unique_ptr<TBarcodeReader>> FBarcodeReaders;
    // The payment entry (FolioCXPayment.cpp).
    void DoPayment(TPaymentData& AEntry, QObject* AFolioWindow);
    // The folio's payment entry asks its pad, change and gift certificate here.
    void WirePaymentEntryEvents(TFolioXX& AController);
    bool EnterPayment(TPaymentData& AEntry, QObject* AFolioWindow);
    bool ConfirmBonus(TPaymentData& AEntry, QObject* AFolioWindow);
    bool TransferOnward(TPaymentData& AEntry, QObject* AFolioWindow);
    bool RefundOnline(TPaymentData& AEntry);
    // Tickets and loyalty (FolioCXTickets.cpp).
    void WireTicketEvents(TFolioMX* AManager);
    static void LoyaltyCardUpdate(TPaymentData& AEntry, int AFolioNumber, int AHotel, TPaymentTransaction* ARequest,
                                  TFolioMX* AManager);
    bool SellBillet(int AArticleNumber, const QString& ACardId, TWareTransaction& ACharge);
    void TicketOrderDone(TFolioMX* AManager, int AFolioNumber, bool AResult);
    std::shared_ptr<std::atomic<int>> FPendingTicketOrders = std::make_shared<std::atomic<int>>(0);
    // Ware entry (FolioCXWares.cpp).
    void WireWareEntryEvents(TFolioXX& AController);
    QObject* FolioWindowOf(const TFolioXX* AController);
    TCurrency CustomerDiscount(TFolioMX& AManager, TWareFX& AWare);
};

} // namespace vendrix
