/*
 * Builds the folio window and keeps its grid, tabs, balance and captions in step with the folio
 * manager reached through FolioXX(). The constructor makes the controls without any lines;
 * ScreenBinder then loads the lines, builds the grid's model and sets the callbacks through which
 * data changes reach the window. A tab change runs the other way: it saves, moves the folio rows
 * and loads the lines of the new folio. FChangingTabs marks tab changes made by the code itself,
 * and LastTabIndex is the tab to go back to when saving is refused.
 */
#include "folio/screens/FolioWindow.h"

#include "controls/ui/RCADigital.h"
#include "core/ServicePoint.h"
#include "data/Observer.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioAddressPanel.h"
#include "folio/screens/FolioCardTiles.h"
#include "folio/screens/FolioSwipeCards.h"
#include "folio/screens/FolioWindowLookups.h"
#include "folio/TransactionXtabFX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "forms/TForm.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The till user's zoom of the line grid, in percent; the till's GUI settings
// install it.
TServicePoint<std::function<int()>> zoomPercentLines("folio/screens: line grid zoom", "folio/screens",
                                                     [] { return 100; });

// NoFocus keeps the keyboard focus where it was, for example in the grid, when such a button is
// clicked.
QPushButton* SpeedButton(QWidget* AParent, const QString& AName, const QString& ACaption, bool ACheckable)
{
    auto* button = new QPushButton(ACaption, AParent);
    button->setObjectName(AName);
    button->setCheckable(ACheckable);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* Label(QWidget* AParent, const QString& AName, const QString& AText = QString())
{
    auto* label = new QLabel(AText, AParent);
    label->setObjectName(AName);
    return label;
}

} // namespace

void TMDIfolio::InstallZoomPercentLines(std::function<int()> AZoom)
{
    zoomPercentLines.Install(std::move(AZoom));
}

TMDIfolio::TMDIfolio(QWidget* AOwner) : TFolioCommonForm(AOwner)
{
    setObjectName(QStringLiteral("MDIfolio"));
    resize(900, 560);
    PanelBottom->setVisible(false);
    auto* main = new QVBoxLayout();
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(4);
    // A QWidget does not replace a layout it already has, so setLayout would be ignored while the
    // old one exists. Deleting a layout leaves the widgets it arranged alive.
    if (auto* old = PanelMain->layout())
        delete old;
    PanelMain->setLayout(main);

    // The head: the active marker, the room and reservation labels, the status picture.
    auto* head = new QHBoxLayout();
    PanelActiveForm = Label(PanelMain, QStringLiteral("PanelActiveForm"), QStringLiteral("+"));
    PanelActiveForm->setFixedWidth(18);
    PanelActiveForm->setAlignment(Qt::AlignCenter);
    PanelActiveForm->setVisible(false);
    imgStatus = Label(PanelMain, QStringLiteral("imgStatus"));
    imgStatus->setFixedSize(18, 18);
    RoomnumberLabel = Label(PanelMain, QStringLiteral("RoomnumberLabel"));
    QFont roomFont = RoomnumberLabel->font();
    roomFont.setBold(true);
    roomFont.setPointSize(roomFont.pointSize() + 4);
    RoomnumberLabel->setFont(roomFont);
    lblResArr = Label(PanelMain, QStringLiteral("lblResArr"));
    lblResDep = Label(PanelMain, QStringLiteral("lblResDep"));
    lblAltRes = Label(PanelMain, QStringLiteral("lblAltRes"));
    for (QLabel* label : {lblResArr, lblResDep, lblAltRes})
        label->setVisible(false);
    stChargeDayProduct = Label(PanelMain, QStringLiteral("stChargeDayProduct"), tr("Day product not charged"));
    QPalette red = stChargeDayProduct->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    stChargeDayProduct->setPalette(red);
    stChargeDayProduct->setVisible(false);
    cxLabelReadOnlyReservation = Label(PanelMain, QStringLiteral("cxLabelReadOnlyReservation"), tr("READ ONLY"));
    cxLabelReadOnlyReservation->setAutoFillBackground(true);
    cxLabelReadOnlyReservation->setMinimumWidth(260);
    cxLabelReadOnlyReservation->setVisible(false);
    head->addWidget(PanelActiveForm);
    head->addWidget(imgStatus);
    head->addWidget(RoomnumberLabel);
    head->addWidget(lblResArr);
    head->addWidget(lblResDep);
    head->addWidget(lblAltRes);
    head->addWidget(stChargeDayProduct);
    head->addStretch(1);
    head->addWidget(cxLabelReadOnlyReservation);
    // The base form owns this label's creation; here it only moves into the head. Changing the
    // parent also hides a widget, so it stays out of sight until it is shown again.
    cxLabelReadOnlyFolio->setParent(PanelMain);
    cxLabelReadOnlyFolio->setMinimumWidth(260);
    head->addWidget(cxLabelReadOnlyFolio);
    // The filter buttons and the balance.
    Panel2 = new QFrame(PanelMain);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(0, 0, 0, 0);
    SpeedButtonPackage = SpeedButton(Panel2, QStringLiteral("SpeedButtonPackage"), tr("Package"), true);
    SpeedButtonDeleted = SpeedButton(Panel2, QStringLiteral("SpeedButtonDeleted"), tr("Deleted"), true);
    SpeedButtonMoved = SpeedButton(Panel2, QStringLiteral("SpeedButtonMoved"), tr("Moved"), true);
    SwipeCardButton = SpeedButton(Panel2, QStringLiteral("SwipeCardButton"), tr("Swipe Card(s)"), false);
    // Stays off until UpdateSwipeCard has checked the folio's type and the hotel setting.
    SwipeCardButton->setEnabled(false);
    for (QPushButton* button : {SpeedButtonPackage, SpeedButtonDeleted, SpeedButtonMoved, SwipeCardButton})
        buttons->addWidget(button);
    connect(SwipeCardButton, &QPushButton::clicked, this, [this] { SwipeCardButtonClick(); });
    connect(SpeedButtonDeleted, &QPushButton::toggled, this, [this] { RefreshTransactions(); });
    connect(SpeedButtonMoved, &QPushButton::toggled, this, [this] { RefreshTransactions(); });
    lblBalance = Label(PanelMain, QStringLiteral("lblBalance"), tr("Balance"));
    rdBalance = new TRCADigital(PanelMain);
    rdBalance->setObjectName(QStringLiteral("rdBalance"));
    rdBalance->SetDecimals(dTwo);
    constexpr int shownCharacters = 12;
    rdBalance->SetFormatWidth(shownCharacters);
    // Must come before the width below, which takes one glyph's width as Numbers().width() /
    // GlyphCells and reserves 12 of them. Numbers of another size set later would leave the width
    // computed for these.
    rdBalance->SetNumbers(TRCADigital::DefaultNumbers(24));
    // Room for every character of the balance.
    rdBalance->setFixedWidth(rdBalance->Numbers().width() / TRCADigital::GlyphCells * shownCharacters
                             + 2 * rdBalance->Margin() + 4);
    head->addWidget(lblBalance);
    head->addWidget(rdBalance);
    main->addLayout(head);

    // The tabs above the grid, the address panel (a placeholder) beside it.
    auto* body = new QHBoxLayout();
    auto* folioColumn = new QVBoxLayout();
    folioColumn->setSpacing(0);
    TabControl = new TFolioTabBar(this);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    TabControl->setExpanding(false);
    dxDBGrid = new TFolioWindowGrid(this);
    dxDBGrid->setAccessibleName(tr("Folio lines"));
    // The filter buttons beside the tabs, where the head's room number and balance
    // leave them their width.
    auto* tabLine = new QHBoxLayout();
    tabLine->addWidget(TabControl, 1);
    tabLine->addWidget(Panel2);
    folioColumn->addLayout(tabLine);
    folioColumn->addWidget(dxDBGrid, 1);
    body->addLayout(folioColumn, 3);
    FAddressPanel = new TFolioAddressPanel(this, PanelMain);
    FAddressPanel->CardReadersInUse = [] { return CardReadersEnabled(); };
    PanelCustomerInfo = FAddressPanel;
    PanelCustomerInfo->setVisible(false);
    body->addWidget(PanelCustomerInfo, 1);
    main->addLayout(body, 1);
    FCardTiles = new TFolioCardTiles(this, PanelMain);
    tcCreditCard = FCardTiles;
    main->addWidget(tcCreditCard);
    ButtonHideDebug = SpeedButton(PanelMain, QStringLiteral("ButtonHideDebug"), tr("Hide Debug"), false);
    ButtonHideDebug->setVisible(false);
    connect(ButtonHideDebug, &QPushButton::clicked, ButtonHideDebug, &QWidget::hide);

    pmFolio = new QMenu(this);
    pmFolio->setObjectName(QStringLiteral("pmFolio"));
    FullExpandCollapse1 = pmFolio->addAction(tr("Full &Expand/Collapse"));
    FullExpandCollapse1->setObjectName(QStringLiteral("FullExpandCollapse1"));
    pmiAnnex = pmFolio->addAction(tr("Open Annex"));
    pmiAnnex->setObjectName(QStringLiteral("pmiAnnex"));
    connect(FullExpandCollapse1, &QAction::triggered, this, [this] { dxDBGrid->FullExpandCollapse(); });
    connect(pmiAnnex, &QAction::triggered, this, [this] {
        if (OnOpenAnnex)
            OnOpenAnnex(this);
    });
    dxDBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dxDBGrid, &QWidget::customContextMenuRequested, this, &TMDIfolio::GridContextMenu);
    // QTabBar also sends currentChanged when the code adds, removes or selects a tab. Without the
    // guard, refilling the bar in ReloadTabs would start saving and moving the folio rows halfway
    // through.
    connect(TabControl, &QTabBar::currentChanged, this, [this](int) {
        if (!FChangingTabs)
            TabControlChange();
    });
    dxDBGrid->Delegate()->OnPrintedBillDrawn = [this] { FActiveFolioPrintedBills = true; };
    // Asked anew at each check, so a lock that comes or goes while the window is open counts at
    // once. Without a controller nothing is locked.
    dxDBGrid->SelectionLocked = [this] { return FolioXX() && FolioXX()->FolioMX().FolioLocked(); };
}

TMDIfolio::~TMDIfolio()
{
    // The grid's model goes before the rows it reads.
    dxDBGrid->setModel(nullptr);
    // These callbacks capture this window. They are cleared so that a controller or manager still
    // in use afterwards cannot call into a destroyed window.
    if (TFolioXX* controller = FolioXX()) {
        controller->OnFolioAfterScroll = nullptr;
        controller->AfterRefreshData = nullptr;
        controller->FolioMX().OnGetTransactionSelection = nullptr;
    }
}

// ---- Binding --------------------------------------------------------------------------------

void TMDIfolio::ScreenBinder()
{
    TFolioXX* controller = FolioXX();
    // Without a controller there is no data to bind, and the base form's part is all that runs.
    if (!controller) {
        TFolioCommonForm::ScreenBinder();
        return;
    }
    TFolioMX& manager = controller->FolioMX();
    // Comes before SetupGrid because BindLines can leave out the columns of absent fields only
    // when the rows are open.
    manager.RefreshTransaction();
    SetupGrid();
    // The tabs follow the folio rows: a posted folio row, a reload.
    if (manager.Folio().HasClient())
        FFolioObserver = manager.Folio().Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int msg, void*) {
                // Other messages are ignored, and so are these three while a checkout runs, so the
                // tabs are not rebuilt under it. The controller is looked up again because the
                // message may arrive when there is none.
                if ((msg == reAfterPost || msg == reAfterRefresh || msg == reAfterOpen) && FolioXX()
                    && FolioXX()->FolioMX().FolioActionOngoing() != faCheckout)
                    ReloadTabs();
            }));
    manager.OnGetTransactionSelection = [this](TFolioMX*) { AssignSelection(); };
    controller->AfterRefreshData = [this](TBaseXX*) {
        // A refresh drops the selection, since the lines read again need not be those selected
        // before. The scroll callback below leaves the selection alone and moves to the newest
        // line instead.
        dxDBGrid->clearSelection();
        ReloadTabs();
        UpdateFolioInfo();
    };
    controller->OnFolioAfterScroll = [this](TFolioXX*) {
        ReloadTabs();
        FocusNewestLine();
        UpdateFolioInfo();
    };
    imgStatus->setPixmap(FolioStatusPicture(manager.Status()));
    // Remembered so that UpdateFolioState changes the picture only when the status differs from
    // the one shown.
    FStatusShown = int(manager.Status());
    UpdateRedStaticText(tr("Day product not charged"));
    UpdateSwipeCard();
    ReloadTabs();
    UpdateFolioInfo();
    FCardTiles->Build();
    TFolioCommonForm::ScreenBinder();
    // Forced because an unforced call returns early when the display already holds the total, as
    // with 0 on an empty folio, and would then skip setting the decimals.
    UpdateTotalAmount(true);
}

void TMDIfolio::SetupGrid()
{
    // The kitchen columns are read-only only when the setting is on and the folio has neither
    // table nor chair. With the setting on, table 5 keeps them editable, while table 0 with chair
    // 0 does not; with the setting off they are editable everywhere. Active is tested first, so
    // the numbers are read only from open folio rows.
    TFolioMX& manager = FolioXX()->FolioMX();
    const bool seated = manager.Folio().ActiveDataset().Active()
                        && (manager.Folio().TableNumber() > 0 || manager.Folio().ChairNumber() > 0);
    BindLines(manager.Transaction().Client(), THotelSetupTX::SettingBool(hsKitchenPrintTables, 0) && !seated);
}

void TMDIfolio::BindLines(TRowSet& ALines, bool AKitchenReadOnly)
{
    TRowSet* rows = &ALines;
    const bool kitchenReadOnly = AKitchenReadOnly;
    // The values are field, caption, width, read-only and summed. The last two default to true and
    // false, so a column with three values is read-only and not summed; Pieces and TotalPrice name
    // read-only merely to reach the summed flag.
    QList<TFolioLineColumn> columns{
        {QStringLiteral("Mark"), tr("Mark"), 20},
        {QStringLiteral("TransDate"), tr("Date"), 70},
        {QStringLiteral("TransPrinted"), tr("Printed"), 25},
        {QStringLiteral("TransText"), tr("Text"), 150},
        {QStringLiteral("Note"), tr("Note"), 35},
        {QStringLiteral("Amount"), tr("Amount"), 60},
        {QStringLiteral("Pieces"), tr("Pcs"), 35, true, true},
        {QStringLiteral("TotalPrice"), tr("Total price"), 70, true, true},
        {QStringLiteral("WareSortNumber"), tr("No"), 30},
        {QStringLiteral("WaregroupSortNumber"), tr("Grp"), 20},
        {QStringLiteral("Receipt"), tr("Receipt"), 65},
        {QStringLiteral("FkInvoice"), QStringLiteral("FkInvoice"), -1},
        {QStringLiteral("NoteText"), tr("Kitchen Message"), kitchenReadOnly ? 0 : 255, kitchenReadOnly},
    };
    // In the read-only case this column is missing altogether, whereas NoteText stays in the list
    // with width 0.
    if (!kitchenReadOnly)
        columns.append({QStringLiteral("KitchenStatementNumber"), tr("KSM"), 30, false});
    columns.append({QStringLiteral("TransactionNumber"), QStringLiteral("TransNo"), 0});
    columns.append({QStringLiteral("MovedFromText"), tr("Moved From Text"), 150});
    columns.append({QStringLiteral("OriginalDate"), tr("Original Date"), 70});
    columns.append({QStringLiteral("UserName"), tr("User"), 80});
    columns.append({QStringLiteral("RealDate"), QStringLiteral("RealDate"), -1});
    // Fields the lines lack get no column.
    QList<TFolioLineColumn> present;
    // Closed rows keep every column; the filter applies only to open rows. The order of the list
    // is kept.
    for (const TFolioLineColumn& column : columns)
        if (!rows->Active() || rows->FieldExists(column.Field))
            present << column;
    // The order matters: the view lets go of the model, the grouping model is deleted, and only
    // then is the source under it replaced. Otherwise the view or the grouping model would hold a
    // pointer to a destroyed object. Deleting the model also ends its connections, so the ones
    // made below are not doubled when the lines are bound again.
    dxDBGrid->setModel(nullptr);
    delete FLineModel;
    FLineSource = std::make_unique<TRowSetModel>(rows);
    FLineModel = new TFolioLineGroupModel(FLineSource.get(), this);
    FLineModel->SetPriceDecimals(TFolioMX::Settings().NumberOfDecimalsInPrices);
    FLineModel->SetColumns(present);
    dxDBGrid->SetLineModel(FLineModel);
    dxDBGrid->setEditTriggers(kitchenReadOnly ? QAbstractItemView::NoEditTriggers
                                              : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The total follows every change of the lines: a posted line arrives as a row
    // of its own, not as a new model.
    connect(FLineModel, &QAbstractItemModel::modelReset, this, [this] { UpdateTotalAmount(false); });
    connect(FLineModel, &QAbstractItemModel::rowsInserted, this, [this] { UpdateTotalAmount(false); });
    connect(FLineModel, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateTotalAmount(false); });
    connect(FLineModel, &QAbstractItemModel::dataChanged, this, [this] { UpdateTotalAmount(false); });
}

// ---- Tabs -----------------------------------------------------------------------------------------

void TMDIfolio::ReloadTabs()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TFolioTabList tabs;
    // Reads the current index before the bar is emptied, as removing the tabs loses it.
    LoadFolioTabs(TabControl->currentIndex(), tabs);
    FChangingTabs = true;
    while (TabControl->count() > 0)
        TabControl->removeTab(0);
    // The current tab is found by folio number, not by its former position, because the new list
    // may be ordered differently. With tabs for folios 101, 102 and 103 and folio 102 current,
    // index 1 is selected. If none matches, the bar keeps the first tab, which QTabBar selects
    // itself when it is added to an empty bar.
    const int current = controller->FolioMX().FolioId();
    for (const TFolioTab& tab : tabs) {
        const int index = TabControl->addTab(tab.Caption);
        TabControl->setTabData(index, tab.FolioNumber);
        if (tab.FolioNumber == current)
            TabControl->setCurrentIndex(index);
    }
    // Taken after the refill, so it fits the new tabs; it is -1 when there are none.
    LastTabIndex = TabControl->currentIndex();
    FChangingTabs = false;
}

bool TMDIfolio::TabControlChanging()
{
    TFolioXX* controller = FolioXX();
    // True means that the tab may be left. With no valid remembered tab there is nothing to save
    // first.
    if (!controller || LastTabIndex < 0 || LastTabIndex >= TabControl->count())
        return true;
    // When the remembered tab is not the manager's folio, the rows have already moved on and the
    // tab has no pending data of its own.
    if (TabControl->tabData(LastTabIndex).toInt() != controller->FolioMX().FolioId())
        return true;
    return controller->SaveData(false);
}

void TMDIfolio::TabControlChange()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    // QTabBar reports the change after it has happened, so a refusal cannot stop it; the bar is
    // set back to the old tab instead. The guard keeps that step from being taken for another
    // change by the user.
    if (!TabControlChanging()) {
        FChangingTabs = true;
        TabControl->setCurrentIndex(LastTabIndex);
        FChangingTabs = false;
        return;
    }
    TFolioMX& manager = controller->FolioMX();
    // The target is the current tab's folio, or the last tab's when none is current. With an empty
    // bar it stays the manager's own folio, so no row is searched for below.
    int target = manager.FolioId();
    if (TabControl->currentIndex() >= 0)
        target = TabControl->tabData(TabControl->currentIndex()).toInt();
    else if (TabControl->count() > 0)
        target = TabControl->tabData(TabControl->count() - 1).toInt();
    bool located = false;
    // Stays false when the folio is already current or its row is not found; the lines are then
    // not read again.
    if (target != manager.FolioId())
        located = manager.Folio().ActiveDataset().Locate(QStringLiteral("FolioNumber"), {target});
    controller->SaveData(true);
    // Moved on only now, because TabControlChanging above needs the index of the tab being left.
    // Going from tab 0 to tab 2, it is 0 during the check and 2 from here on.
    LastTabIndex = TabControl->currentIndex();
    if (located) {
        manager.RefreshTransaction();
        UpdateFolioInfo();
        UpdateProjectTitle(-1);
    }
}

bool TMDIfolio::RemoveTab()
{
    const int index = TabControl->currentIndex();
    if (index < 0)
        return false;
    // The folio's data must be saved before its tab goes; a refused save leaves the tab in place.
    if (!TabControlChanging())
        return false;
    FChangingTabs = true;
    // The left neighbour becomes current: removing tab 2 selects tab 1, and removing tab 0 selects
    // the new tab 0. Under the guard TabControlChange does not run, so the folio rows are not
    // moved here. After the last tab LastTabIndex becomes -1.
    TabControl->removeTab(index);
    if (TabControl->count() > 0)
        TabControl->setCurrentIndex(qMax(0, index - 1));
    LastTabIndex = TabControl->currentIndex();
    FChangingTabs = false;
    FTabRemoved = true;
    return true;
}

void TMDIfolio::DoDisableFolioTabs()
{
    if (TabControl->isEnabled())
        TabControl->setEnabled(false);
}

void TMDIfolio::DoEnableFolioTabs()
{
    if (!TabControl->isEnabled())
        TabControl->setEnabled(true);
}

// ---- Balance, caption and state ------------------------------------------------------------------

TCurrency TMDIfolio::GetBalance()
{
    // Adds up the lines held by the grid's model, while UpdateTotalAmount takes the total cached
    // by the transaction. Without a model or open lines the balance is zero.
    TFolioXX* controller = FolioXX();
    if (!controller || !FLineModel || !controller->FolioMX().HasTransaction()
        || !controller->FolioMX().Transaction().Client().Active())
        return {};
    return FLineModel->Sum(QStringLiteral("TotalPrice"));
}

void TMDIfolio::UpdateTotalAmount(bool AForced)
{
    TFolioXX* controller = FolioXX();
    if (!controller || !controller->FolioMX().HasTransaction())
        return;
    const TCurrency total = controller->FolioMX().Transaction().TotalCached();
    // Compared as currency, so that the display's double does not count as changed through binary
    // rounding. An unchanged total also returns before FocusNewestLine, which leaves the user's
    // place in the grid alone.
    if (!AForced && TCurrency::FromDouble(rdBalance->FloatValue()) == total)
        return;
    // Money shows at least its two decimals (74.50, not 74.5 or 75), whatever the
    // prices' own decimals are.
    const int decimals = TCurrency::VarDec(total, std::max(2, TFolioMX::Settings().NumberOfDecimalsInPrices));
    // The minimum of 2 above keeps the cents when prices are set to 0 decimals, and the bound
    // limits the display to 3 even if a value asks for 4.
    rdBalance->SetDecimals(static_cast<TDecimals>(qBound(0, decimals, 3)));
    rdBalance->SetFloatValue(total.ToDouble());
    FocusNewestLine();
}

void TMDIfolio::SetFormCaption()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    const int room = controller->FolioMX().RoomShownNumber();
    RoomnumberLabel->setText(room < 1 ? QStringLiteral("NA") : QString::number(room));
    RoomnumberLabel->setVisible(room > 0);
    // Writes the whole title anew, so a balance added by AddSaldoWithoutCreditCardFeeToCaption
    // lasts only until the next call. UpdateFolioInfo and UpdateFolioState both end here.
    FFormCaption = controller->FolioMX().GetFormCaption();
    setWindowTitle(FFormCaption);
}

void TMDIfolio::AddSaldoWithoutCreditCardFeeToCaption()
{
    QString caption = windowTitle();
    const QString part = tr("(Balance");
    // In "Folio 12 (Balance : 74.50)" the part starts at 9, so left(8) keeps "Folio 12" and the
    // new balance is appended to that. A title without the part gives -1 and is kept whole.
    const int at = int(caption.indexOf(part));
    // Replaced, not appended again: cut before the blank that precedes it.
    if (at >= 2)
        caption = caption.left(at - 1);
    caption += QStringLiteral(" ") + part + QStringLiteral(" : ") + QString::asprintf("%.2f", rdBalance->FloatValue())
               + QStringLiteral(")");
    setWindowTitle(caption);
}

TFolioType TMDIfolio::GetFolioType()
{
    return FolioXX() ? FolioXX()->FolioMX().FolioType() : ftNotDefined;
}

void TMDIfolio::UpdateSwipeCard()
{
    // Without a controller the type is ftNotDefined, which SupportedFolio refuses, so the button
    // stays off.
    const TFolioType type = GetFolioType();
    SwipeCardButton->setEnabled(TSwipeCardXX::SupportedFolio(type)
                                && THotelSetupTX::SettingBool(hsSwipeCardFolioEnabled, 0));
}

void TMDIfolio::SetRedStaticTextVisible(bool AValue)
{
    stChargeDayProduct->setVisible(AValue);
}

bool TMDIfolio::GetRedStaticTextVisible()
{
    // Tells whether the text itself was hidden. isVisible would also be false whenever the window
    // around it is not shown.
    return !stChargeDayProduct->isHidden();
}

void TMDIfolio::UpdateRedStaticText(const QString& AValue)
{
    stChargeDayProduct->setText(AValue);
}

void TMDIfolio::SetActiveFormMarker(bool AValue)
{
    PanelActiveForm->setVisible(AValue);
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    const bool info = controller->InfoVisible();
    // Equal values mean that the panel is not in the wanted state, such as hidden while the info
    // is wanted. The state is updated too, because the reservation's read-only label depends on
    // InfoVisible.
    if (PanelCustomerInfo->isHidden() == info) {
        PanelCustomerInfo->setVisible(info);
        UpdateFolioState();
    }
}

void TMDIfolio::UpdateFolioInfo()
{
    FAddressPanel->UpdateFolioInfo();
    TFolioCommonForm::UpdateFolioInfo();
    SetFormCaption();
}

void TMDIfolio::UpdateFolioState()
{
    TFolioXX* controller = FolioXX();
    if (controller) {
        TFolioMX& manager = controller->FolioMX();
        // A locked reservation is announced only while its information is shown.
        const bool locked = controller->InfoVisible() && manager.ReservationLocked();
        cxLabelReadOnlyReservation->setVisible(locked);
        // The label is filled once: the property is unset at first and reads as 0, then 1 skips
        // the filling on later updates.
        if (locked && cxLabelReadOnlyReservation->property("Tag").toInt() == 0) {
            FillRepeatedLabelText(tr("READ ONLY"), cxLabelReadOnlyReservation);
            cxLabelReadOnlyReservation->setProperty("Tag", 1);
        }
        // The stay's dates while the folio belongs to a reservation; the
        // alternative reservation number is not read by the folio manager.
        const bool reservation = manager.Reservation().Exists && manager.IsLoadedResFolio();
        // An empty or malformed text gives an invalid date and so an empty string, which hides the
        // arrival or departure label below.
        const auto dateText = [](const QString& AYmd) {
            const QDate date = QDate::fromString(AYmd, QStringLiteral("yyyyMMdd"));
            return date.isValid() ? date.toString(QLocale().dateFormat(QLocale::ShortFormat)) : QString();
        };
        const QString arrival = reservation ? dateText(manager.Reservation().ArrivalDate) : QString();
        const QString departure = reservation ? dateText(manager.Reservation().DepartureDate) : QString();
        lblResArr->setText(tr("Arrival") + QStringLiteral(": ") + arrival);
        lblResDep->setText(tr("Departure") + QStringLiteral(": ") + departure);
        lblResArr->setVisible(!arrival.isEmpty());
        lblResDep->setVisible(!departure.isEmpty());
        lblAltRes->setVisible(false);
        if (int(manager.Status()) != FStatusShown) {
            imgStatus->setPixmap(FolioStatusPicture(manager.Status()));
            FStatusShown = int(manager.Status());
        }
        FAddressPanel->UpdateEditingLock();
    }
    TFolioCommonForm::UpdateFolioState();
    SetFormCaption();
}

void TMDIfolio::RefreshTransactions()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    // Built from both buttons each time, so releasing one takes its lines out again and with
    // neither pressed the set is empty. It is handed over before the refreshes, which read the
    // folio and its lines again.
    TFolioContentTypeSet set;
    if (SpeedButtonMoved->isChecked())
        set.Include(fctMoved);
    if (SpeedButtonDeleted->isChecked())
        set.Include(fctDeleted);
    manager.Transaction().SetMovedDeletedSet(set);
    manager.RefreshFolio();
    manager.RefreshTransaction();
    FocusNewestLine();
}

QString TMDIfolio::GetCustomerName()
{
    return FAddressPanel->GetCustomerName();
}

void TMDIfolio::Prepare4Validate()
{
    FAddressPanel->Prepare4Validate();
}

void TMDIfolio::DoZoomLines(QObject* ASender)
{
    TFolioCommonForm::DoZoomLines(ASender);
    // The first call fetches the installed function and the second asks it for the percentage, so
    // a changed setting counts at the next zoom.
    dxDBGrid->Zoom(zoomPercentLines.Get()());
}

// ---- Placing the windows ---------------------------------------------------------------------------

void TMDIfolio::PlaceForms()
{
    QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow());
    if (!area)
        return;
    QList<QMdiSubWindow*> windows;
    // Comparing the meta object picks windows of exactly this class; a derived class with its own
    // Q_OBJECT is not arranged.
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget() && sub->widget()->metaObject() == &TMDIfolio::staticMetaObject) {
            // Every folio window is shrunk first, so the viewport below is not measured with the
            // windows at their old heights.
            sub->setGeometry(sub->x(), 1, sub->width(), 1);
            windows << sub;
        }
    if (windows.isEmpty())
        return;
    const QRect client = area->viewport()->rect();
    // The empty list has returned above, so this never divides by zero. Three windows in 700
    // pixels get 233 each, at 0, 233 and 466, oldest on top; the one pixel left over stays free.
    const int height = client.height() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i)
        windows.at(i)->setGeometry(client.left(), i * height, client.width(), height);
}

// ---- Keys, mouse and show ------------------------------------------------------------------------------

void TMDIfolio::showEvent(QShowEvent* AEvent)
{
    TFolioCommonForm::showEvent(AEvent);
    dxDBGrid->setFocus();
    // Renewed at every show event, not just at the first.
    FolioOpenDate = THotelSetupTX::SystemDateTimeGet();
}

void TMDIfolio::GridContextMenu(const QPoint& APos)
{
    // APos is in the viewport's coordinates, as indexAt expects, and is mapped from the viewport
    // again for the popup. Below the last row the node is invalid and the menu still opens, with
    // the annex entry disabled.
    const QModelIndex node = dxDBGrid->indexAt(APos);
    if (node.isValid() && FLineModel->IsFooter(node))
        return;
    bool annex = false;
    // Both indexes are taken to column 0, so a click on any cell of the current row counts. On
    // another row, or without a handler for OnOpenAnnex, the annex is not looked up.
    if (node.isValid() && node.siblingAtColumn(0) == dxDBGrid->currentIndex().siblingAtColumn(0) && FolioXX()
        && OnOpenAnnex) {
        // A group row has no value here and gives 0, which the test for a number above 0 keeps
        // from the search.
        const int line = FLineModel->Value(node, QStringLiteral("TransactionNumber")).toInt();
        TFolioMX& manager = FolioXX()->FolioMX();
        annex = line > 0 && manager.TransactionXtab().LocateLinkedFolio(line, manager.FolioId());
    }
    pmiAnnex->setEnabled(annex);
    pmFolio->popup(dxDBGrid->viewport()->mapToGlobal(APos));
}

} // namespace vendrix
