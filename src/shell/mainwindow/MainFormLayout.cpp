// The sale screen's panels around the document area and the top bar's till buttons.

#include "controls/ui/HolidayCalendar.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "folio/client/FolioCX.h"
#include "forms/TForm.h"
#include "receipts/ui/InvoiceCX.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "session/LoginSMX.h"
#include "shell/CalendarPanel.h"
#include "shell/TopBar.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

QWidget* MakePanel(QWidget* AParent, const char* AName)
{
    // A plain child widget paints no background of its own and would show its parent's. The fill
    // makes the panel paint its own palette colour.
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QString::fromLatin1(AName));
    panel->setAutoFillBackground(true);
    return panel;
}

// A column whose members stack from the top.
QVBoxLayout* Column(QWidget* APanel)
{
    // Passing the panel to the constructor installs the layout on it, and a widget holds only one,
    // so call this once for each panel. The panel owns the layout, which is why callers may drop
    // the returned pointer.
    auto* layout = new QVBoxLayout(APanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

TDataSpeedButtonPanel* MakeButtonColumn(QWidget* AParent, const char* AName)
{
    auto* panel = new TDataSpeedButtonPanel(AParent);
    panel->setObjectName(QString::fromLatin1(AName));
    panel->UseActiveButton = true;
    panel->SetArrangeMode(arBtnSize);
    panel->SetButtonHeight(44);
    return panel;
}

} // namespace

// Moves the existing document area out of the central widget's column into a new row and builds
// the side panels around it, then the top bar's buttons. The central widget's layout has to be a
// QVBoxLayout holding the document area directly. Runs once for a window, since each call would
// build another set of panels and buttons.
void TMainForm::BuildSaleScreen()
{
    QWidget* client = Frame()->centralWidget();
    auto* clientLayout = qobject_cast<QVBoxLayout*>(client->layout());
    // One row under the top bar: the left panel, the document area, then the
    // folio action bar, the payment column and the button bar at the right edge.
    auto* row = new QWidget(client);
    row->setObjectName(QStringLiteral("PanelSale"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    // The place is read before the removal, because indexOf gives -1 for a widget no longer in the
    // layout and insertWidget(-1, ...) appends at the end. With the document area at index 1, the
    // row goes in at index 1 and whatever followed it still does. Stretch 1 gives the row the
    // spare height.
    const int mdiIndex = clientLayout->indexOf(MdiArea());
    clientLayout->removeWidget(MdiArea());
    clientLayout->insertWidget(mdiIndex, row, 1);

    PanelLeft = MakePanel(row, "PanelLeft");
    auto* left = new QHBoxLayout(PanelLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    pnlCalendar = new TCalendarPanel(PanelLeft);
    pnlCalendar->setObjectName(QStringLiteral("pnlCalendar"));
    // Aligned to the top, the calendar keeps its own height instead of being stretched down the
    // whole panel.
    left->addWidget(pnlCalendar, 0, Qt::AlignTop);
    PanelWGContainer = MakePanel(PanelLeft, "PanelWGContainer");
    DSBPanelWareGroups = MakeButtonColumn(PanelWGContainer, "DSBPanelWareGroups");
    Column(PanelWGContainer)->addWidget(DSBPanelWareGroups, 1);
    left->addWidget(PanelWGContainer);
    PanelWContainer = MakePanel(PanelLeft, "PanelWContainer");
    DSBPanelWares = MakeButtonColumn(PanelWContainer, "DSBPanelWares");
    PanelWarePlan = new QPushButton(PanelWContainer);
    PanelWarePlan->setObjectName(QStringLiteral("PanelWarePlan"));
    PanelWarePlan->setMinimumHeight(40);
    QVBoxLayout* wares = Column(PanelWContainer);
    // The ware buttons have the only stretch in this column, so they take all spare height and the
    // plan button stays at the bottom edge.
    wares->addWidget(DSBPanelWares, 1);
    wares->addWidget(PanelWarePlan);
    left->addWidget(PanelWContainer);
    rowLayout->addWidget(PanelLeft);

    // removeWidget only took the area out of the old layout; it was still a child of the central
    // widget. In the row it is the one item with a stretch factor, so it absorbs a change of the
    // window's width while the columns beside it keep theirs.
    MdiArea()->setParent(row);
    rowLayout->addWidget(MdiArea(), 1);

    ActionPanel = MakePanel(row, "ActionPanel");
    QVBoxLayout* actions = Column(ActionPanel);
    ActionPanelFolio = MakePanel(ActionPanel, "ActionPanelFolio");
    ActionPanelTransaction = MakePanel(ActionPanel, "ActionPanelTransaction");
    ActionPanelReceipt = MakePanel(ActionPanel, "ActionPanelReceipt");
    for (QWidget* group : {ActionPanelFolio, ActionPanelTransaction, ActionPanelReceipt}) {
        Column(group);
        actions->addWidget(group);
    }
    // The closing stretch takes the space left over, which holds the groups together at the top.
    actions->addStretch(1);
    // An explicit hide outlasts the showing of the parent: the panel stays out of the row until it
    // is shown itself. The same goes for PanelPContainerMain below.
    ActionPanel->hide();
    rowLayout->addWidget(ActionPanel);

    PanelPContainerMain = MakePanel(row, "PanelPContainerMain");
    PanelPContainer = MakePanel(PanelPContainerMain, "PanelPContainer");
    Column(PanelPContainer);
    Column(PanelPContainerMain)->addWidget(PanelPContainer, 1);
    PanelPContainerMain->hide();
    rowLayout->addWidget(PanelPContainerMain);

    pnlButtonBar = MakePanel(row, "pnlButtonBar");
    QVBoxLayout* bar = Column(pnlButtonBar);
    pnlReportOwner = MakePanel(pnlButtonBar, "pnlReportOwner");
    pnlOtherOwner = MakePanel(pnlButtonBar, "pnlOtherOwner");
    pnlSystemOwner = MakePanel(pnlButtonBar, "pnlSystemOwner");
    for (QWidget* group : {pnlReportOwner, pnlOtherOwner, pnlSystemOwner}) {
        Column(group);
        bar->addWidget(group);
    }
    bar->addStretch(1);
    rowLayout->addWidget(pnlButtonBar);

    // The columns share the calendar's width until a login gives them theirs.
    const int width = pnlCalendar->sizeHint().width();
    // The second column takes the remainder, not another half, so that an odd width loses no
    // pixel: 301 gives 150 and 151, together again the calendar's 301.
    PanelWGContainer->setFixedWidth(width / 2);
    PanelWContainer->setFixedWidth(width - width / 2);
    PanelPContainerMain->setFixedWidth(width / 2);

    BuildTopBarActions();
    WireSalesDrop();
}

// Walks a table of the bar's actions, giving each a button that follows its visibility, and then
// connects the click handlers. The table holds the addresses of the action members, so a row can
// fill in a member that is still null. The handlers are lambdas, which Qt cannot recognise as
// duplicates: a second call would run each of them twice for one click.
void TMainForm::BuildTopBarActions()
{
    const struct {
        QAction** Action;
        const char* Name;
        const char* ButtonName;
        const char* Caption;
        const char* Hint;
        bool Shown;
    } items[] = {
        {&ActionSales, "ActionSales", "ButtonSales", QT_TR_NOOP("Sales"), QT_TR_NOOP("New Sales"), true},
        {&ActionInvoices, "ActionInvoices", "ButtonInvoices", QT_TR_NOOP("Invoices"), QT_TR_NOOP("Invoice plan"), true},
        {&ActionInvoice, "ActionInvoice", "ButtonInvoice", QT_TR_NOOP("Invoice"), QT_TR_NOOP("Find folio/bill"), true},
        {&ActionRooms, "ActionRooms", "ButtonRooms", QT_TR_NOOP("Rooms"), QT_TR_NOOP("Deparature plan"), false},
        {&ActionReservation, "ActionReservation", "ButtonReservation", QT_TR_NOOP("Res"),
         QT_TR_NOOP("Find reservation"), false},
        {&ActionTables, "ActionTables", "ButtonTables", QT_TR_NOOP("Tables"), nullptr, false},
        {&ActionTableRoom, "ActionTableRoom", "ButtonTableRoom", QT_TR_NOOP("Tab-Rm"),
         QT_TR_NOOP("Find table/chair reservation"), false},
        {&ActionBill, "ActionBill", "ButtonBill", QT_TR_NOOP("Bill"), QT_TR_NOOP("Make Bill"), true},
        {&ActionCheckout, "ActionCheckout", "ButtonCheckOut", QT_TR_NOOP("Checkout"), nullptr, true},
        {&ActionKitchen, "ActionKitchen", "ButtonKitchen", QT_TR_NOOP("Kitchen"), nullptr, false},
        {&ActionExchange, "ActionExchange", "ButtonExchange", QT_TR_NOOP("Exchange"), nullptr, true},
        {&ActionPreCharge, "ActionPreCharge", "ButtonPreCharge", QT_TR_NOOP("PreCharge"), nullptr, false},
        {&ActionTodo, "ActionTodo", "ButtonTodo", QT_TR_NOOP("Todo"), nullptr, false},
        {&ActionChangeUser, "ActionChangeUser", "ButtonChangeUser", QT_TR_NOOP("User"), nullptr, true},
        {&ActionOpenTray, "ActionOpenTray", "ButtonOpenTray", nullptr, QT_TR_NOOP("Open Tray"), true},
    };
    // Stays locked until all buttons are added and themed. Each lock needs its unlock, so a return
    // added in between must unlock first.
    LockUpdateTopBar();
    for (const auto& item : items) {
        QAction*& action = *item.Action;
        // An action that exists already keeps its caption, name and visibility; only the category,
        // the tooltip and the button are set for it below.
        if (!action) {
            action = FollowLanguage(new QAction(this), "vendrix::TMainForm", item.Caption);
            // BuildSaleKeys finds its actions by this name among the window's children, for
            // instance "ActionSales" for F8. A name changed only here loses its key without any
            // error, and the keys can be set only after the actions exist.
            action->setObjectName(QString::fromLatin1(item.Name));
            action->setVisible(item.Shown);
        }
        action->setProperty("Category", QStringLiteral("Main"));
        // Without a hint the tooltip is left unset, and QAction then offers its text instead.
        if (item.Hint)
            action->setToolTip(tr(item.Hint));
        auto* button = new TTopBarButton(TopBar()->Strip());
        button->setObjectName(QString::fromLatin1(item.ButtonName));
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::StrongFocus);
        // A button's place in the bar shows exactly while its action is visible.
        connect(action, &QAction::changed, button, [this, button, action] {
            // The signal also comes for changes of text, tooltip or enabled state, and those stop
            // here without a bar update. isVisibleTo asks about the button relative to the strip;
            // isVisible would be false for every button while the window itself is not shown.
            if (button->isVisibleTo(TopBar()->Strip()) == action->isVisible())
                return;
            button->setVisible(action->isVisible());
            RequestTopBarUpdate();
        });
        TopBar()->AddButton(button);
        // The connection above reports later changes only, so the starting state is applied by
        // hand: ActionRooms, for example, begins with its button hidden.
        button->setVisible(action->isVisible());
        FTopBarButtons << button;
    }
    ApplyTopBarTheme();
    RequestTopBarUpdate();
    UnlockUpdateTopBar();

    connect(ActionSales, &QAction::triggered, this, [this] { tbSalesClick(); });
    connect(ActionInvoice, &QAction::triggered, this, [this] { tbInvoiceClick(); });
    connect(ActionInvoices, &QAction::triggered, this, [this] { tbInvoicesClick(); });
    connect(ActionRooms, &QAction::triggered, this, [this] { tbRoomsClick(); });
    connect(ActionReservation, &QAction::triggered, this, [this] { tbResClick(); });
    connect(ActionTables, &QAction::triggered, this, [this] { tbTablesClick(); });
    connect(ActionTableRoom, &QAction::triggered, this, [this] { tbTableRoomClick(); });
    connect(ActionPreCharge, &QAction::triggered, this, [this] { tbPreChargeClick(); });
    connect(ActionKitchen, &QAction::triggered, this, [this] { tbKitchenClick(); });
    connect(ActionTodo, &QAction::triggered, this, [this] { OpenTodoList(); });
    connect(ActionChangeUser, &QAction::triggered, this, [this] { ToolButtonChangeUserClick(); });
}

// Finds the button by the action it carries, in the list BuildTopBarActions fills. The result is
// null if no button has that action, so callers must check it.
TTopBarButton* TMainForm::TopBarButton(const QAction* AAction) const
{
    for (TTopBarButton* button : FTopBarButtons)
        if (button->defaultAction() == AAction)
            return button;
    return nullptr;
}

// ---------------------------------------------------------------- top bar handlers

void TMainForm::tbSalesClick()
{
    // Judging by the call in tbInvoicesClick, the numbers after the type are reference, guest and
    // folio: a new cash sale has reference 0, guest -1 and folio 0. The environment changes only
    // if the folio opened; otherwise the screen stays as it was.
    if (FolioCX().OpenFolioParam(QStringLiteral("CashSaleClick"), ftSales, 0, -1, 0, 0, 0, false, false))
        SetEnviroment(ccftFolio);
}

void TMainForm::tbInvoiceClick()
{
    TLoginSMX* login = GetLoginSMX();
    // Logout is called with nobody signed in because it may leave a user signed in, which is why
    // SignedIn is asked again afterwards. If there is still no user, the click ends without
    // effect. tbResClick and tbInvoicesClick begin the same way.
    if (!login->SignedIn())
        login->Logout(false, true);
    if (!login->SignedIn())
        return;
    TInvoiceCX::Shared().Show(nullptr);
}

// The reservation search for opening a guest's room folio, in-house guests first.
void TMainForm::tbResClick()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        login->Logout(false, true);
    if (!login->SignedIn())
        return;
    FolioCX().FindReservation(ffChange, QStringLiteral("Change"), -1, false, false, QStringLiteral("I"), false,
                              nullptr);
}

void TMainForm::tbTableRoomClick()
{
    FolioCX().TableRoomExecute();
}

// Shows the invoice plan, at most one at a time: a plan already open is brought forward, otherwise
// a new one is opened, given its double-click action and maximized.
void TMainForm::tbInvoicesClick()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        login->Logout(false, true);
    if (!login->SignedIn())
        return;
    // The plan shows a period: the calendar selects ranges, also for a plan open already.
    pnlCalendar->MonthCalendar1->SetMultiSelect(true);
    pnlCalendar->MonthCalendar2->SetMultiSelect(true);
    // Returns even when the open plan has no MDI subwindow to bring forward, so a second plan is
    // never made here.
    if (QWidget* open = LocateSingleInstance(TInvoiceViewForm::staticMetaObject)) {
        // In front of the sale worked on, which hid it.
        if (QMdiSubWindow* sub = TTForm::MdiSubWindow(open))
            BringForward(sub);
        return;
    }
    SetEnviroment(ccftTransactions);
    QWidget* form = OpenForm(QStringLiteral("TInvoiceViewForm"));
    if (!form)
        return;
    // A row opens its folio: a sale or an invoice by its folio, a reservation's
    // by its reference and guest.
    if (auto* list = qobject_cast<TInvoiceViewForm*>(form))
        // The list calls it for its own row, so it is there while this runs.
        list->DblClickProcedure = [this, list] {
            // The selection is read when the row is double-clicked, not when the lambda is set, so
            // it is the row current at that moment. The line's type is first translated to the
            // folio type that OpenFolioParam expects.
            FolioCX().OpenFolioParam(QStringLiteral("LoadInvoice"),
                                     TFolioMX::InvoiceLine2FolioType(list->SelectedLineType),
                                     list->SeledtedReferencenumber, list->SeledtedGuestnumber,
                                     list->SelectedFolioNumber, 0, 0, false, false);
        };
    // Reached only by a newly opened plan; one that was open already has returned above.
    Maximize(form);
}

} // namespace vendrix
