#pragma once
// The common base of the till's folio windows (the classic folio window and the
// grid window): it wires the bound folio controller to the window, turns the
// folio's result codes into dialogs, shows "READ ONLY" while the folio cannot be
// posted on, keeps the window inside the main window's document area, shows the
// folio's project in a band at the top, takes dropped folio lines and answers
// whether a folio is already open in a window (TFolioFormId). Everything that
// depends on a window's grid and panels is a virtual the window fills.
//
// No prompt waits inside a unit of work: every question runs between the
// controller's short units of work, and the lock test of a drop only reads the
// folio's lease (it takes none).

#include "core/Currency.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioLineRemoverFX.h"
#include "folio/screens/FolioCardReads.h"
#include "folio/store/SelectedProperties.h"
#include "forms/FormChildBase.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"
#include "types/FolioType.h"
#include "types/ResultCodeFolio.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;

namespace vendrix {

class TFolioCommonForm;
class TFolioMX;
class TDbState;

// The search key of an open folio window; callers fill the shared one just
// before each search and do not hold on to it.
class TFolioFormId : public QObject {
    Q_OBJECT
public:
    TFolioType FolioType = ftNotDefined;
    int Reference = 0;
    int Guest = -1;
    int Folio = 0;
    // Leaves FolioType as it is.
    void Clear();
};

// The process-wide key, made on first use.
TFolioFormId& SharedFolioFormId();

// The status-code handler a folio window gives its controller: not collecting,
// it shows the collected codes through the window (ShowResultCodes).
class TFolioChildStatusCodeHandler : public TFolioStatusCodeHandler {
public:
    TFolioChildStatusCodeHandler(TFolioCommonForm* AOwner, TFolioXX* AController);

protected:
    bool ReportStatusCodes() override;

private:
    TFolioCommonForm* FOwner;
};

// One folio tab: its caption and its folio number.
struct TFolioTab {
    QString Caption;
    int FolioNumber = 0;
};
using TFolioTabList = QList<TFolioTab>;

// The measures of a tile control that TileControlHeight needs.
struct TTileMetrics {
    int Tiles = 0;
    int Groups = 0;
    int ItemWidth = 0;
    int ItemHeight = 0;
    int ItemIndent = 0;
    int IndentHorz = 0;
    int IndentVert = 0;
};

class TFolioCommonForm : public TFormChildBase, public INotifySubscriber {
    Q_OBJECT
public:
    explicit TFolioCommonForm(QWidget* AOwner = nullptr);
    ~TFolioCommonForm() override;
    QString ClassName() const override { return QString::fromLatin1(metaObject()->className()); }

    // The bound controller; none before binding.
    TFolioXX* FolioXX() const;
    // The controller's handler; the window's own one is given to a controller
    // that has none yet. None without a controller.
    TFolioStatusCodeHandler* StatusCodeHandler();

    bool CanCheckout();
    void ChangeProject(int AProjectID);
    void CreateDiscountCustom();
    void CustomerEdit();
    void DisableFolioTabs() { DoDisableFolioTabs(); }
    void EnableFolioTabs() { DoEnableFolioTabs(); }
    // The height kept free below the window for the main window's big ware grid:
    // none when the grid fits below the window.
    void BigWareGridAreaHack(int ABigWareGridHeight);
    int BigWareGridHeight() const { return FBigWareGridHeight; }
    bool SelectedBill(int& AFkInvoice, QDate& ABillDate) { return GetSelectedBill(AFkInvoice, ABillDate); }
    // Whether another program holds the folio's lease; a folio shown in a
    // window of AClass (or a descendant) here is never locked by another. Only
    // reads the lease: nothing is taken. AResultCode: rcfFolioLocked when true.
    static bool IsLockedByOther(const QMetaObject& AClass, int AFolioNumber, TResultCodeFolio& AResultCode);
    // The height a tile control needs to show all its tiles in this window's width.
    int TileControlHeight(const TTileMetrics& ATiles) const;
    static int TileControlHeight(const TTileMetrics& ATiles, int AWidth);
    // Lines dragged from ASource onto this window: moved here unless another
    // program holds this folio; the codes collected meanwhile are shown once.
    void DropSelection(TSelectedProperties& ASelection, TFolioMX& ASource);
    // One tab per folio row of the folio list, the folio number with each.
    void LoadFolioTabs(int ATabIndex, TFolioTabList& ATabs);
    // Shows the codes of one report through AForm; whether the operation may go
    // on (false when nothing ran).
    static bool ShowResultCodes(TFolioCommonForm* AForm, const TResultCodeFolioSet& ACodes);
    // The project band at the top of the window (shown only with the advanced
    // project system); 0 removes the folio's project, -1 repaints the band.
    void UpdateProjectTitle(int AProjectID);
    QString ProjectText() const { return FTmpProjectText; }
    TColor ProjectColor() const { return FTmpProjectColor; }
    // The top-left corner that keeps AFrame inside ALimit (0, 0 at its top left).
    static QPoint ClampedPosition(const QRect& AFrame, const QSize& ALimit);
    // "READ ONLY" repeated across ALabel's height (the label is turned on its side).
    static void FillRepeatedLabelText(const QString& AText, QLabel* ALabel);

    // ---- Properties --------------------------------------------------------
    bool ActiveFolioPrintedBills() { return GetActiveFolioPrintedBills(); }
    TCurrency Balance() { return GetBalance(); }
    QDate BillDateSelected() { return GetBillDateSelected(); }
    int SelectedCount() { return GetSelectedCount(); }
    bool RedStaticTextVisible() { return GetRedStaticTextVisible(); }
    bool SelectAllGridNotes() const { return FSelectAllGridNotes; }
    bool SelectAllExceptPaymentsGridNotes() const { return FSelectAllExceptPaymentsGridNotes; }
    bool LinesDescendingOrder() const { return FLinesDescendingOrder; }
    bool LoadUserSetting() const { return FLoadUserSetting; }
    QObject* FolioTransactionView = nullptr;
    std::function<void(TFolioCommonForm* ASender)> OnFindMakePost;
    std::function<void(TFolioCommonForm* ASender)> OnPayment;

    // ---- INotifySubscriber -------------------------------------------------
    TNotificationSet Notifications() const override { return FNotifications; }
    void SetNotifications(TNotificationSet AValue) override { FNotifications = AValue; }
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;

    // ---- What a window fills -------------------------------------------------
    virtual void DoDisableFolioTabs() {}
    virtual void DoEnableFolioTabs() {}
    virtual void SetRedStaticTextVisible(bool AValue) { Q_UNUSED(AValue) }
    // Copies the keys of the selected lines into the folio manager's Selection.
    virtual void AssignSelection() {}
    // The clipboard card reader is kept listening; the active-window marker.
    virtual void UpdateFolioActions();
    // The selected lines to the hotel the chooser names (FolioCommonFormMenu.cpp).
    virtual void DoMoveTransaction2OtherHotel();
    virtual void DoOnlineResFix() {}
    virtual void DoPostMissingTransaction() {}
    virtual void RefreshTransactions() {}
    virtual void SetSelectAllExceptPaymentsGridNotes(bool AValue) { FSelectAllExceptPaymentsGridNotes = AValue; }
    virtual void SetSelectAllGridNotes(bool AValue) { FSelectAllGridNotes = AValue; }
    virtual void SetActiveFormMarker(bool AValue) { Q_UNUSED(AValue) }
    // The bonus state, the caption and the environment fee; windows call it first.
    virtual void UpdateFolioInfo();
    virtual void ApplyBigWareGridHeight();
    virtual bool GetActiveFolioPrintedBills() { return FActiveFolioPrintedBills; }
    virtual TCurrency GetBalance() = 0;
    virtual QDate GetBillDateSelected() { return {}; }
    virtual bool GetRedStaticTextVisible() { return false; }
    virtual QString GetCustomerName() { return {}; }
    // The bill (FkInvoice) and bill date of the line the window takes for the
    // bill; false when there is none.
    virtual bool GetSelectedBill(int& AFkInvoice, QDate& ABillDate);
    virtual int GetSelectedCount() { return 0; }
    // One code for the window (called by ShowResultCodes): ANewCodes gets the
    // follow-up codes, AHandled says the code needs no general message; whether
    // the operation may go on.
    virtual bool ProcessResultCode(TResultCodeFolioSet& ANewCodes, bool& AHandled, TResultCodeFolio ACode);
    virtual void AddSaldoWithoutCreditCardFeeToCaption() {}
    virtual void DoZoomLines(QObject* ASender);
    virtual void PopulateSideorder() {}
    virtual void Prepare4Validate() {}
    virtual void TraverseSelection(QObject* ASourceGrid, TTraverseModeTransaction ATraverseMode,
                                   TSelectedProperties& ATransactionInfo, TFolioMX* ASenderFolioMX,
                                   int ASenderFolioNumber);
    virtual void TraverseSelection(QObject* ASource, TSelectedProperties& ATransactionInfo);
    // Red text, "READ ONLY" and caption.
    virtual void UpdateFolioState();
    virtual void UpdateRedStaticText(const QString& AValue) { Q_UNUSED(AValue) }
    // The folio manager's shared selection, cleared, with the mode set; windows fill it.
    virtual TSelectedProperties& GetSelectedProperties(QObject* ASource, TTraverseModeTransaction ATraverseMode);

    // ---- The service menu (FolioCommonFormMenu.cpp) ---------------------------
    // Repairs for support staff. Every writing action checks the master login
    // itself (a hidden menu is no check) and says so when refused; each runs in
    // a unit of work of its own, committed only when it succeeds.
    QMenuBar* MainMenuService = nullptr;
    QMenu* sfFolio = nullptr;
    QList<QAction*> alFolio;
    QAction* aOpenclose = nullptr;
    QAction* aReceiptEdit = nullptr;
    QAction* aliPreview_eInvoice = nullptr;
    QAction* aMoveTransToOtherHotel = nullptr;
    QAction* aPostMissingPackage = nullptr;
    QAction* aliPostMissingTransaction = nullptr;
    QAction* aliPostMissingTransactionTotal = nullptr;
    QAction* aliPostDepositDiff = nullptr;
    // The bill editor on the folio's receipts, a window of this one.
    void aReceiptEditExecute();
    void aliPreview_eInvoiceExecute();
    void aMoveTransToOtherHotelExecute() { DoMoveTransaction2OtherHotel(); }
    void aPostMissingPackageExecute();
    void aliPostMissingTransactionExecute() { DoPostMissingTransaction(); }
    void aliPostMissingTransactionTotalExecute();
    void aliPostDepositDiffExecute();
    // Whether a master login is signed in; else the user is told and false.
    bool MasterLoginOrRefuse();
    // Runs AWork in a unit of work of its own named AStateName: committed when it
    // returns, rolled back (and the failure passed on) when it raises.
    static void InOwnUnit(const QString& AStateName, const std::function<void(TDbState*)>& AWork);
    // The hotel customer number a move goes to (0 or less: none chosen); the
    // program installs the session's hotel picker.
    static void InstallHotelChooser(std::function<int(QWidget* AParent)> AChooser);
    // See TFolioHotelMoveFX.
    static bool ReceiptBelongsToHotel(int ABillNumber, int ABillKey, int AHotelCustomerNumber);
    static bool MoveTransactionToOtherHotel(TDbState* AState, int AGlobalTransactionNumber, int ABillNumber,
                                            int ABillKey, int AMoveToHotelCustomerNumber);

    // ---- Repairs of the service menu and the real deletion (FolioCommonFormRepairs.cpp) ----
    // Open/Close: the shown folio (the folio row, or the current split folio)
    // open when closed and closed when open, stored through the controller.
    void aOpencloseExecute();
    void aliOnlineResFixExecute() { DoOnlineResFix(); }
    // The relation manager's guest transfer of an out-of-house reservation, with
    // the hotel's relation manager settings.
    void aliSend2RelationManagerExecute();
    // Receipt copies are audited by the receipts area; nothing is deleted here.
    void aliDeleteReceiptCopyAuditlogExecute() {}
    QAction* aliOnlineResFix = nullptr;
    QAction* aliSend2RelationManager = nullptr;
    QAction* aliDeleteReceiptCopyAuditlog = nullptr;
    // The physical deletion of every line of the folio (the main window's "Real
    // Delete"), only for the user that hsRealDeleteTransactionUserID names and
    // after the user confirms; says so when the deletion fails.
    void RealDeleteSelected();
    // Deletes the chosen lines (the manager asks for pieces and note); a deletion
    // that ran leaves nothing pending, so the folio may be closed or billed next.
    void DeleteLines();
    // The entries a tmRealDelete selection names (the window's own list by default
    // read from its items).
    virtual std::vector<TRealDeleteEntry> RealDeleteEntriesOf(const TSelectedProperties& ASelection);

    // ---- Card reads (FolioCommonFormCardReads.cpp) -------------------------------------
    // A card read on the active window: a gift certificate card issues or redeems
    // its certificate through the payment step (nrProcessed), a bonus card is
    // registered on the folio and a charge card goes to the controller (both
    // nrPassOn, so further subscribers see the card too).
    TNotificationResult DoCardReadFinish(const QString& ACardCode);
    // The payment step posts the gift certificate; its token is then linked to a
    // new card (issue) or to the card's own key (redeem). A failed link is rolled
    // back and leaves the posted line.
    void IssueGiftCertificateCard(const QString& ACardCode);
    void RedeemGiftCertificateCard(int APK_CardTemplate, int AFK_Card);

    QFrame* PanelBigWareGridHack;
    QLabel* cxLabelReadOnlyFolio;
    QLabel* ProjectBand;

protected:
    void ApplyModuleColors() override;
    void ScreenBinder() override;
    bool MatchesCriteria(QObject* ACriteria) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void moveEvent(QMoveEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    // Whether the window may close: the controller's close and its reasons.
    bool FormCloseQuery();
    // The close of a window that may close: the controller closes its folio.
    void DoClose();
    // The number Ctrl copies: the reservation of a room or hall folio, else the folio id.
    QString ClipboardNumber();
    static bool CardReadersEnabled();
    // The colour of the folio's hotel (FolioCommonFormCustomers.cpp).
    static TColor HotelColorOf(int AHotelCustomerNumber);

    bool FActiveFolioPrintedBills = false;
    bool FLinesDescendingOrder = false;
    bool FLoadUserSetting = true;

private:
    void DoCreditCardErrorEvent(TFolioXX* ASender);
    void DoBeforeDeleteTransaction();
    void PaintProjectBand(TColor AColor, int AProjectKey);
    // Keeps the window's frame (its document sub-window) inside the document area.
    void ClampFrame();
    void CreateServiceMenu();

    bool FDrawTitlebarActive = true;
    TNotificationSet FNotifications;
    int FTmpProjectNumberPK = 0;
    QString FTmpProjectText;
    int FBigWareGridHeight = 0;
    bool FSelectAllGridNotes = false;
    bool FSelectAllExceptPaymentsGridNotes = false;
    TColor FTmpProjectColor = 0;
    bool FSubscribed = false;
    bool FClamping = false;
    // The close asks the cashier (and waits in the question's loop) while
    // FClosing; once FClosed the folio is closed and the window only goes.
    bool FClosing = false;
    bool FClosed = false;
    QObject* FWatchedFrame = nullptr;
    std::unique_ptr<TFolioChildStatusCodeHandler> FOwnHandler;
    TCardReadCursor FCardReadCursor;
};

} // namespace vendrix
