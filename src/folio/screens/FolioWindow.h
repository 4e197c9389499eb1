#pragma once
// The till's classic folio window: one document window per opened folio group,
// the group's folios as tabs, the selected folio's lines in the grouped line grid
// (FolioLineGrid.h), the balance on a digital display and the red warning text.
// It stays thin over its folio controller: every action goes through TFolioXX and
// the folio manager, and every prompt (FolioWindowPrompts.cpp) runs between their
// short units of work. The line selection, its traversal and the drag and drop of
// lines between windows and onto tabs are in FolioWindowSelection.cpp.
//
// The address panel (FolioAddressPanel.h) and the card tiles (FolioCardTiles.h)
// are widgets of their own; the window's service menu is a placeholder until its
// own work fills it.

#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/FolioLineGrid.h"
#include "types/FolioType.h"

#include <QStringList>
#include <QTabBar>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QFrame;

namespace vendrix {

class TFolioAddressPanel;
class TFolioCardTiles;
class TfTransPcs;
class TRCADigital;
class TRowSet;
class TRowSetModel;
class TMDIfolio;
class TqxObserver;

// The folio tabs; lines dragged onto a tab go to that tab's folio.
class TFolioTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TFolioTabBar(TMDIfolio* AOwner);

protected:
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    TMDIfolio* FOwner;
};

// The folio line grid of a folio window: drags carry the grid, drops go to the window.
class TFolioWindowGrid : public TFolioLineGrid {
    Q_OBJECT
public:
    explicit TFolioWindowGrid(TMDIfolio* AOwner);
    // The grid a drag of folio lines carries; none for other drags.
    static TFolioLineGrid* DraggedGrid(const QMimeData* AData);
    static constexpr const char* MimeType = "application/x-vendrix-folio-lines";

protected:
    void startDrag(Qt::DropActions ASupportedActions) override;
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;

private:
    TMDIfolio* FOwner;
};

class TMDIfolio : public TFolioCommonForm {
    Q_OBJECT
public:
    explicit TMDIfolio(QWidget* AOwner = nullptr);
    ~TMDIfolio() override;

    // ---- Operations ----------------------------------------------------------------
    // Stacks the open folio windows (this class exactly) in the document area.
    static void PlaceForms();
    void SetFormCaption();
    void UpdateTotalAmount(bool AForced);
    bool RemoveTab();
    TFolioType GetFolioType();
    TFolioType FolioType() { return GetFolioType(); }
    bool LedgerVoucherSelected(TFolioLineGrid* ATheGrid);
    bool ReceiveDepositSelected(TFolioLineGrid* ATheGrid);
    // Clears the selection and focuses the newest line; selected unless billed.
    void FocusNewestLine();
    // Shows ALines in the grid with the folio window's columns (those the lines
    // have); AKitchenReadOnly: the kitchen message is read only and hidden.
    void BindLines(TRowSet& ALines, bool AKitchenReadOnly);
    // Rebuilds the tabs from the folio rows and selects the current folio's.
    void ReloadTabs();
    QString FormCaption() const { return FFormCaption; }
    bool TabRemoved() const { return FTabRemoved; }
    // The zoom of the till user's line grid (the till's GUI settings install it);
    // without one the designed 100 percent.
    static void InstallZoomPercentLines(std::function<int()> AZoom);

    // ---- Drag and drop (FolioWindowSelection.cpp) -----------------------------------
    // Whether lines dragged from ASource may be dropped on this window's grid, or
    // on the tab at ATab.
    bool GridDragOver(QObject* ASource);
    bool TabDragOver(QObject* ASource, int ATab);
    // Lines of ASource (a grid of a folio window) dropped on ASender: this
    // window's grid, its tab control (the tab ATab), or a folio manager.
    void GridDragDrop(QObject* ASender, QObject* ASource, int ATab = -1);
    // The window owning a folio line grid; none for other objects.
    static TFolioCommonForm* OwnerOf(QObject* AGrid);

    // ---- Events --------------------------------------------------------------------
    std::function<void(TMDIfolio*)> OnZoomLines;
    std::function<void(TMDIfolio*)> OnOpenAnnex;
    std::function<void(TMDIfolio*)> OnBalanceClick;
    std::function<void(TMDIfolio*, bool& AResult)> OnOnlinePaymentAuth;
    std::function<void(TMDIfolio*, bool& AResult)> OnEarlyCheckout;

    // ---- TFolioCommonForm ------------------------------------------------------------
    void DoDisableFolioTabs() override;
    void DoEnableFolioTabs() override;
    void SetRedStaticTextVisible(bool AValue) override;
    void AssignSelection() override;
    void RefreshTransactions() override;
    void SetSelectAllExceptPaymentsGridNotes(bool AValue) override;
    void SetSelectAllGridNotes(bool AValue) override;
    void SetActiveFormMarker(bool AValue) override;
    void UpdateFolioInfo() override;
    bool GetActiveFolioPrintedBills() override;
    TCurrency GetBalance() override;
    QDate GetBillDateSelected() override;
    bool GetRedStaticTextVisible() override;
    QString GetCustomerName() override;
    bool GetSelectedBill(int& AFkInvoice, QDate& ABillDate) override;
    int GetSelectedCount() override;
    bool ProcessResultCode(TResultCodeFolioSet& ANewCodes, bool& AHandled, TResultCodeFolio ACode) override;
    void AddSaldoWithoutCreditCardFeeToCaption() override;
    void DoZoomLines(QObject* ASender) override;
    void TraverseSelection(QObject* ASourceGrid, TTraverseModeTransaction ATraverseMode,
                           TSelectedProperties& ATransactionInfo, TFolioMX* ASenderFolioMX,
                           int ASenderFolioNumber) override;
    void TraverseSelection(QObject* ASource, TSelectedProperties& ATransactionInfo) override;
    void UpdateFolioState() override;
    void UpdateRedStaticText(const QString& AValue) override;
    TSelectedProperties& GetSelectedProperties(QObject* ASource, TTraverseModeTransaction ATraverseMode) override;

    // ---- Result-code prompts (FolioWindowPrompts.cpp) --------------------------------
    // AText + "\r(code: <the code's name>)".
    static QString FormatResultCodeMessage(const QString& AText, TResultCodeFolio ACode);
    // Code 86: the unprinted ledger payment question and its roll-back.
    bool ProcessInvoicePaymentValidation();
    // The invoice-not-printed question (TfrmInvoiceNotPrinted by default): the
    // button pressed for the folio. Tests answer it.
    std::function<int(TMDIfolio*, int AFolioNumber)> AskInvoiceNotPrinted;

    // ---- Controls --------------------------------------------------------------------
    TFolioTabBar* TabControl;
    TFolioWindowGrid* dxDBGrid;
    QLabel* PanelActiveForm;
    TRCADigital* rdBalance;
    QLabel* lblBalance;
    QFrame* Panel2;
    QPushButton* SpeedButtonPackage;
    QPushButton* SpeedButtonDeleted;
    QPushButton* SpeedButtonMoved;
    QPushButton* SwipeCardButton;
    QLabel* stChargeDayProduct;
    QFrame* PanelCustomerInfo;
    QLabel* cxLabelReadOnlyReservation;
    QLabel* imgStatus;
    QLabel* RoomnumberLabel;
    QLabel* lblResArr;
    QLabel* lblResDep;
    QLabel* lblAltRes;
    QFrame* tcCreditCard;
    QPushButton* ButtonHideDebug;
    QMenu* pmFolio;
    QAction* FullExpandCollapse1;
    QAction* pmiAnnex;

    QStringList TranNoList;

    // ---- Address panel and card tiles (FolioAddressPanel.h, FolioCardTiles.h) ----------
    TFolioAddressPanel* AddressPanel() const { return FAddressPanel; }
    TFolioCardTiles* CardTiles() const { return FCardTiles; }
    void Prepare4Validate() override;
    // "Swipe Card(s)": the swipe-card manager of the folio's owner (FolioWindowSwipeCards.cpp).
    void SwipeCardButtonClick();
    // "Early-Pay/Out": the stay charged now through OnEarlyCheckout, the folio
    // reloaded when it was (FolioWindowActions.cpp).
    void EarlyCheckOut();
    // "Post missing Transaction" for a master login: the missing counter-lines of
    // the postings of the selected lines (else of the focused line), in one unit
    // of work (FolioWindowActions.cpp).
    void DoPostMissingTransaction() override;

    // ---- Service charge and bonus discount lines (FolioWindowServiceCharge.cpp) --------
    // "Service Charge": the fee ware with sort number 7 on the entry pad, its amount
    // proposed (a percentage of the selected lines, else of the folio's sales), one
    // line posted unless the pad is left with Escape or with no pieces.
    void CreateServiceCharge();
    // The bonus card's discount on every ware as discount lines, with
    // hsBonusWihtDiscount and a card on the folio.
    void BonuscardAsWare();
    // Runs the service charge's entry pad until it closes (shown modally unless
    // set); tests answer it.
    std::function<void(TfTransPcs& APad)> RunServiceChargePad;

protected:
    void ScreenBinder() override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void SetupGrid();
    void TabControlChange();
    bool TabControlChanging();
    // The node walk of the select and question operations.
    bool WalkNode(const QModelIndex& ANode, TTraverseModeTransaction AMode);
    bool WalkSelected(TFolioLineGrid* AGrid, TTraverseModeTransaction AMode);
    TFolioLineGrid* GridOf(QObject* ASource);
    void GridContextMenu(const QPoint& APos);
    void ArrangeBalance();
    void UpdateSwipeCard();

    std::unique_ptr<TRowSetModel> FLineSource;
    TFolioLineGroupModel* FLineModel = nullptr;
    std::unique_ptr<TqxObserver> FFolioObserver;
    QString FFormCaption;
    bool FTabRemoved = false;
    bool FChangingTabs = false;
    int FSenderFolioNumber = 0;
    int LastTabIndex = -1;
    int FStatusShown = -1;
    QDateTime FolioOpenDate;
    TFolioAddressPanel* FAddressPanel = nullptr;
    TFolioCardTiles* FCardTiles = nullptr;
};

} // namespace vendrix
