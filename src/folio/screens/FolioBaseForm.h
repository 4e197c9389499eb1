#pragma once
// The grid folio window: the lines of a folio in one line view whose level tabs
// are the folio and its split folios (no tabs until the folio is split), the
// detail views of the current line, the balance in a digital display with a dead
// band, the filters for moved and deleted lines, the split, dragging lines
// between folios and windows, and the side-order tiles after a ware with side
// orders. It builds the selections of the folio actions through
// TFolioGridSelection. TFolioSaleTableForm is the window the folio controller
// opens for sales and table folios.

#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/FolioGridSelection.h"

#include <QDateTime>
#include <QFont>
#include <QSize>

class QTabBar;
class QTabWidget;
class QMimeData;
class QTableView;
class QToolButton;
class QPushButton;

namespace vendrix {

class TRCADigital;
class TRowSetModel;
class TWareML;
class TDataSet;

// What the folio windows take from the till's GUI module (the ware buttons, the
// zoom of the line view, the saved line-view layout); the shell installs its own.
struct TFolioGuiMetrics {
    int WareButtonWidth = 80;
    int WareButtonHeight = 60;
    QFont WareButtonFont;
    int ZoomPercentLines = 100;
    bool Tablet = false;
};

// One side-order tile: the link row it stands for and what it shows.
struct TSideorderTile {
    int Tag = 0; // the link row's record number
    int WareNumber = 0;
    QString Text;
    QString PriceText;
    TCurrency Price;
    bool Access = false; // sold in the login department
};
struct TSideorderGroup {
    int Relation = 0;
    QString Caption;
    int Kind = -1; // FK_NoName; -1 without a group name row
    QList<TSideorderTile> Tiles;
};

class TFolioBaseForm : public TFolioCommonForm {
    Q_OBJECT
public:
    explicit TFolioBaseForm(QWidget* AOwner = nullptr);
    ~TFolioBaseForm() override;

    static void InstallGuiMetrics(std::function<TFolioGuiMetrics()> AMetrics);
    static TFolioGuiMetrics GuiMetrics();

    // ---- Balance -------------------------------------------------------------------
    // A sum strictly between -0.005 and 0.005 is 0.
    static TCurrency BalanceOf(TCurrency ASum);
    TCurrency GetBalance() override;

    // ---- Folio levels ----------------------------------------------------------------
    // One level (no tabs) for an unsplit folio, else one tab per folio of the split list.
    void BuildFolioLevels();
    int LevelCount() const;
    bool LevelTabsVisible() const;
    int LevelTag(int AIndex) const;
    bool LevelVisible(int AIndex) const;
    int ActiveLevelTag() const;
    void ActivateLevel(int AFolioNumber);
    // After the controller moved to another folio: captions refreshed, during a
    // check-out only the open folios' tabs shown, the current folio's level active.
    void DoFolioAfterScroll();
    bool HotelColumnRemoved() const { return FHotelColumnRemoved; }

    // ---- Actions ---------------------------------------------------------------------
    // Splits the folio once; a folio already split is refused with a message.
    bool Split();
    void BonuscardAsWare();
    void sbFoliosOpenClick();
    void sbTranSpecClick();
    void RefreshFolioInfo() { UpdateFolioInfo(); }
    virtual void BindDataSources();

    // ---- Selection (TFolioGridSelection over the line views) ---------------------------
    TFolioGridRows RowsOf(QTableView* AView) const;
    // Writes the row selection of a snapshot back into the view.
    void ApplyRowSelection(QTableView* AView, const TFolioGridRows& ARows);
    QTableView* SelectedGrid() const;
    bool SelectionValid();
    TSelectedProperties& GetSelectedProperties(QObject* ASource, TTraverseModeTransaction ATraverseMode) override;
    void TraverseSelection(QObject* ASource, TSelectedProperties& ATransactionInfo) override;
    void TraverseSelection(QObject* ASourceGrid, TTraverseModeTransaction ATraverseMode,
                           TSelectedProperties& ATransactionInfo, TFolioMX* ASenderFolioMX,
                           int ASenderFolioNumber) override;
    // The physical-delete entries of the last tmRealDelete traversal.
    const std::vector<TRealDeleteEntry>& RealDeleteEntries() const { return FRealDeleteEntries; }
    std::vector<TRealDeleteEntry> RealDeleteEntriesOf(const TSelectedProperties&) override
    {
        return FRealDeleteEntries;
    }
    void AssignSelection() override;
    void SetSelectAllGridNotes(bool AValue) override;
    void SetSelectAllExceptPaymentsGridNotes(bool AValue) override;
    int GetSelectedCount() override;
    bool GetSelectedBill(int& AFkInvoice, QDate& ABillDate) override;
    QDate GetBillDateSelected() override;

    // ---- Drag and drop -----------------------------------------------------------------
    // Lines of ASource's view dragged over a level tab: only onto another folio.
    bool LevelDragOver(int ALevelIndex, const TFolioBaseForm& ASource) const;
    // Lines dragged over a line view: not from the same level (their own view).
    bool ViewDragOver(const TFolioBaseForm& ASource, const QTableView* ASourceView, const QTableView* ATarget) const;
    // Moves the dragged lines to the level's folio (ALevelIndex -1: no tab).
    void LevelDragDrop(int ALevelIndex, TFolioBaseForm& ASource);
    // Moves the dragged lines to the folio this window shows.
    void ViewDragDrop(TFolioBaseForm& ASource);
    // The data a drag of this window's selected lines carries (the caller owns it);
    // this window is the drag's source until a drop takes it.
    QMimeData* LinesDragData();
    // The window whose lines a drag's data carries (a drop elsewhere, such as the
    // main window's Sales button, takes them from it); none for other drags.
    static TFolioBaseForm* LinesDragSource(const QMimeData* AData);

    // ---- Side orders -------------------------------------------------------------------
    static QSize SideorderTileSize(const TFolioGuiMetrics& AMetrics);
    // The groups and tiles of the side-order links (rows in group order), by the
    // group names and the wares of the login department.
    static QList<TSideorderGroup> SideorderPlan(TDataSet& ALinks, TDataSet& AGroups, TDataSet* AWares);
    void PopulateSideorder() override;
    void SideorderTileClick(int ATag);
    bool SideorderOkClick();
    const QList<TSideorderGroup>& SideorderGroups() const { return FSideorderGroups; }
    int FTileControlHeight = 0;

    // ---- The window's other operations --------------------------------------------------
    void DoDisableFolioTabs() override;
    void DoEnableFolioTabs() override;
    void SetRedStaticTextVisible(bool AValue) override;
    bool GetRedStaticTextVisible() override;
    void UpdateRedStaticText(const QString& AValue) override;
    void DoOnlineResFix() override;
    void DoPostMissingTransaction() override;
    void RefreshTransactions() override;
    void SetActiveFormMarker(bool AValue) override;
    void UpdateFolioInfo() override;
    bool GetActiveFolioPrintedBills() override;
    QString GetCustomerName() override { return {}; }
    bool ProcessResultCode(TResultCodeFolioSet& ANewCodes, bool& AHandled, TResultCodeFolio ACode) override;
    void AddSaldoWithoutCreditCardFeeToCaption() override;
    void DoZoomLines(QObject* ASender) override;
    void Prepare4Validate() override {}

    // ---- Controls ------------------------------------------------------------------------
    QWidget* TabControl;
    QTabBar* FolioLevels;
    QTableView* gtvTransaction;
    QTabWidget* DetailLevels;
    QTableView* gtvTransactionSplit;
    QTableView* gtvProductContent;
    QTableView* gtvTransferContent;
    QTableView* gtvMenuContent;
    QTableView* gbtvTransactionInfo;
    QLabel* PanelActiveForm;
    TRCADigital* rdBalance;
    QFrame* PanelSpeedBtn;
    QToolButton* sbDeleted;
    QToolButton* sbMoved;
    QToolButton* SwipeCardButton;
    QToolButton* sbTranSpec;
    QToolButton* sbFoliosOpen;
    QLabel* stChargeDayProduct;
    QFrame* PanelSideorders;
    QLabel* TileCtrlSideorderTitle;
    QWidget* TileCtrlSideorderList;

    int GiftCertificateWareNumber = 0;
    QString GiftTokenNumber;
    QDateTime FolioOpenDate;
    bool NewFolioCreated = false;
    bool ShowTotalWithoutCreditCardFeeInCaption = false;

protected:
    void ScreenBinder() override;

private:
    TFolioMX* Manager() const;
    // The shared hotel list holds one hotel (FolioBaseFormHotels.cpp).
    static bool SingleHotel();
    void UpdateBalanceDisplay();
    void LayOutSideorderTiles();
    QTableView* MakeView(QWidget* AParent, const char* AName);
    // The mouse's drags and drops on the line view and the level tabs (FolioBaseFormDrag.cpp).
    void WireDragAndDrop();
    void ReloadViews();
    // Shows the line view's columns of the layout, in its order, with their
    // captions and widths; every other field of the lines stays hidden.
    void LayOutTransactionColumns();
    TDataSet* SplitRows() const;
    std::unique_ptr<TRowSetModel> FTransactionModel;
    std::vector<std::unique_ptr<TRowSetModel>> FDetailModels;
    QTableView* FSelectedSplitGrid = nullptr;
    std::vector<TRealDeleteEntry> FRealDeleteEntries;
    QList<TSideorderGroup> FSideorderGroups;
    bool FHotelColumnRemoved = false;
    // The grid width its columns were last laid out for, and the lines' font
    // before a narrow window made it smaller.
    int FLaidOutWidth = -1;
    QFont FLinesFont;
    bool FRedTextVisible = false;
    bool FZoomLoaded = false;
};

// The grid folio window of sales and table folios.
class TFolioSaleTableForm : public TFolioBaseForm {
    Q_OBJECT
public:
    explicit TFolioSaleTableForm(QWidget* AOwner = nullptr);
};

} // namespace vendrix
