// The sale screen's ware groups and ware buttons, the road of a sale from a ware
// button to the active folio window, and the big ware window beside the columns.

#include "controls/ui/SpeedButtonPanel.h"
#include "core/Log.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/ExtQuery.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/VendrixDataModule.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "shell/StartScreen.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/mainwindow/SaleScreenWareRules.h"
#include "wares/BigWareWindowXX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"
#include "wares/WareML.h"
#include "wares/WareXTabFX.h"
#include "wares/ui/BigWareWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardItemModel>

namespace vendrix {

namespace {

// The wait cursor while the scope runs, given back however it ends.
struct TWaitCursor {
    // Qt stacks override cursors, so one wait inside another is harmless as long as each push has
    // its pop; the destructor also pops when an exception leaves the scope.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

TVendrixGuiModule* Gui()
{
    return TVendrixGuiModule::Instance();
}

} // namespace

// ---------------------------------------------------------------- buttons

void TMainForm::LoadButtons(TDataSpeedButtonPanel* APanel, TExtQuery& ARows, const QString& ACaption,
                            const QString& ATag, const QString& AColor, bool AWithPrice)
{
    // The rows are copied into a model that nothing edits, then the rows are let go.
    TBasicClient& rows = ARows.Client();
    // Rows already open are read as they stand, without a new query. The loop below leaves the row
    // cursor at the end, so a caller must not count on its former position.
    if (!rows.Active())
        rows.Open();
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels({ACaption, ATag, AColor, QStringLiteral("Price")});
    // Filled in the same order as the model's rows, so that hint i belongs to button i once the
    // panel has built its buttons.
    QStringList hints;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString caption = rows.FieldByName(ACaption).toString();
        QList<QStandardItem*> row;
        row << new QStandardItem(caption) << new QStandardItem(QString::number(rows.FieldByName(ATag).toInt()))
            << new QStandardItem(QString::number(rows.FieldByName(AColor).toLongLong()));
        model.appendRow(row);
        // A ware's price in its hint always has two decimals, as on the big ware window.
        hints << (AWithPrice
                      ? tr("%1\nPrice: %2")
                            .arg(caption, QString::number(rows.FieldByName(QStringLiteral("Price")).toDouble(), 'f', 2))
                      : caption);
    }
    APanel->DataSource = &model;
    APanel->CaptionField = ACaption;
    APanel->TagField = ATag;
    APanel->ColorField = AColor;
    // Set back first, so that a signed-out till or an unknown department does not keep the
    // background painting of the login before.
    APanel->ColorBgPaint = false;
    if (TLoginSMX* login = GetLoginSMX(); login->SignedIn()) {
        TDepartmentFX& department = TDepartmentFX::Shared();
        if (department.FindPKDepartmentNumber(login->PK_Department()))
            APanel->ColorBgPaint = department.BarWareColorBg();
    }
    APanel->LoadData();
    // The model lives on this function's stack, so the panel must let go of it before the return;
    // the captions and hints used from here on no longer need it.
    APanel->DataSource = nullptr;
    const QList<TColorSpeedButton*>& buttons = APanel->Buttons();
    for (int i = 0; i < buttons.size() && i < hints.size(); ++i) {
        buttons[i]->setToolTip(hints[i]);
        // Reached by Tab; a click leaves the keyboard with the folio window, so
        // the window is not repainted inactive and active again for each ware.
        buttons[i]->setFocusPolicy(Qt::TabFocus);
    }
}

// The answer tells whether a button with this tag exists, not whether it was pressed. Mode 1
// clicks it in any case, mode 2 clicks it unless it is already active, and any other mode marks it
// active without a click. AFlag leaves an already active button alone: tag 7 in mode 2 with the
// flag set does nothing when 7 is active, yet returns true.
bool TMainForm::SelectButton(TDataSpeedButtonPanel* APanel, int ATag, int AMode, bool AFlag)
{
    // Callers pass 0 when there is nothing to select, as SelectWareGroup does for an empty panel.
    if (ATag < 1)
        return false;
    TColorSpeedButton* button = nullptr;
    for (TColorSpeedButton* candidate : APanel->Buttons())
        if (candidate->Tag == ATag) {
            button = candidate;
            break;
        }
    if (!button)
        return false;
    const bool active = APanel->ActiveButton() == button;
    switch (AMode) {
    case 1:
        button->click();
        break;
    case 2:
        if (!active)
            button->click();
        else if (!AFlag)
            APanel->SetActiveButton(button);
        break;
    default:
        if (!active || !AFlag)
            APanel->SetActiveButton(button);
        break;
    }
    return true;
}

// ---------------------------------------------------------------- ware groups

void TMainForm::GetWaregroups()
{
    LoadWareGroups(0);
    TLoginSMX* login = GetLoginSMX();
    // LoadWareGroups returns early when nothing has changed and then leaves the ware list alone,
    // so the list is set for the department here in either case.
    if (login->SignedIn())
        TVendrixDataModule::Shared().InitWareList(0, login->PK_Department());
}

void TMainForm::LoadWareGroups(int AWareGroup)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return;
    const int department = login->PK_Department();
    const int user = login->UserIDNumber();
    // Compared before the new values are stored below. If user 5 follows user 3 in department 2,
    // this is false, yet the buttons are rebuilt because the user differs, and SelectWareGroup is
    // told that the department stayed the same.
    const bool changed = FWareGroupsDepartment != department;
    if (!changed && FWareGroupsBuilt && user == FWareGroupsUser && !DSBPanelWareGroups->ButtonHeightOrFontChanged)
        return;
    if (TVendrixGuiModule* gui = Gui()) {
        const QFont font = gui->WareBtnFont() ? gui->WareBtnFont()->Font : PanelLeft->font();
        for (TDataSpeedButtonPanel* panel : {DSBPanelWareGroups, DSBPanelWares})
            panel->UpdateBtnHeightAndFont(gui->WareBtnHeight(), font);
    }
    // Left set, the flag would defeat the early return above and rebuild the buttons on each later
    // call.
    DSBPanelWareGroups->ButtonHeightOrFontChanged = false;
    {
        PanelLeft->setUpdatesEnabled(false);
        TWareGroupFX& groups = TWareGroupFX::GetWaregroupByDep(department, login->HotelNumber());
        LoadButtons(DSBPanelWareGroups, groups, QStringLiteral("Text"), QStringLiteral("WareGroupNumber"),
                    QStringLiteral("Color"), false);
        // LoadButtons opens only rows that are not active, so closing them here makes the next
        // load fetch the groups anew.
        groups.Client().Close();
        PanelLeft->setUpdatesEnabled(true);
    }
    // Stored only after the buttons are loaded: if the load throws for a new department or user,
    // the old values still differ and the next call tries again.
    FWareGroupsBuilt = true;
    FWareGroupsDepartment = department;
    FWareGroupsUser = user;
    // The department's list, in which a scan finds its ware, follows the login
    // at once: a shift's first scan may come before any group was pressed.
    TVendrixDataModule::Shared().InitWareList(0, department);
    SelectWareGroup(AWareGroup, !changed);
}

void TMainForm::SelectWareGroup(int AWareGroup, bool ASameDepartment)
{
    const bool selectFirst = THotelSetupTX::SettingBool(hsSelectFirstWareGroupInVendrix, 0);
    const QList<TColorSpeedButton*>& buttons = DSBPanelWareGroups->Buttons();
    // With no groups this is 0, a tag SelectButton refuses, so an empty panel needs no check of
    // its own further down.
    const int first = buttons.isEmpty() ? 0 : buttons.first()->Tag;
    const int group = TSaleScreenWareRules::RequestedWareGroup(AWareGroup, ASameDepartment, selectFirst, first);
    TLoginSMX* login = GetLoginSMX();
    if (group > 0 && login->SignedIn()) {
        TColorSpeedButton* active = DSBPanelWareGroups->ActiveButton();
        // Mode 2 would not click a group that is already active, so its wares are reloaded
        // directly and the chosen ware is marked again afterwards.
        if (active && active->Tag == group) {
            // Read before the reload, which can replace the ware buttons and with them the active
            // one.
            const int ware = CurrentWareNumber();
            try {
                LoadWares();
            } catch (...) {
                // Mode 0 only marks the button. A click here could sell the ware a second time,
                // merely because the list was refreshed.
                SelectButton(DSBPanelWares, ware, 0, true);
                throw;
            }
            SelectButton(DSBPanelWares, ware, 0, true);
        } else {
            SelectButton(DSBPanelWareGroups, group, 2, true);
        }
    }
    // Reached with no group pressed, either because none was requested or because the requested
    // one has no button in this department.
    if (!DSBPanelWareGroups->ActiveButton() && login->SignedIn()) {
        // The user's last group is looked up only when the setting does not already ask for the
        // first one.
        const int last = selectFirst ? 0 : TPersonnelFX::LastWareGroupUsed(login->UserIDNumber());
        SelectButton(DSBPanelWareGroups, TSaleScreenWareRules::DefaultWareGroup(selectFirst, first, last), 2, true);
    }
}

void TMainForm::WareGroupClick(TColorSpeedButton* ASender)
{
    if (!ASender)
        return;
    // A second press on the group in big-ware-list mode shows or hides the grid.
    if (ASender == DSBPanelWareGroups->PrevActiveButton() && TBigWareWindowXX::GetWareListMode() == bwmBigWareList)
        ToggleWareGrid(!FWareGridActive);
    TWaitCursor wait;
    TLoginSMX* login = GetLoginSMX();
    // The list must hold the new group before LoadWares reads it. Signed out, this is skipped and
    // the wares are drawn from whatever the list holds.
    if (login->SignedIn())
        TVendrixDataModule::Shared().InitWareList(ASender->Tag, login->PK_Department());
    LoadWares();
}

void TMainForm::LoadWares()
{
    // Remembered rather than assumed true, so a panel that was disabled before the reload stays
    // disabled after it. The guard below puts the state back even if the load throws.
    const bool wasEnabled = DSBPanelWares->isEnabled();
    DSBPanelWares->setEnabled(false);
    struct TRestore {
        QWidget* Panel;
        bool Enabled;
        ~TRestore() { Panel->setEnabled(Enabled); }
    } restore{DSBPanelWares, wasEnabled};
    TWareFX& wares = TVendrixDataModule::Shared().MainWareList();
    // WareGridShown can itself change the grid state, so it is asked last, and only in
    // big-ware-list mode with the window already made.
    if (TBigWareWindowXX::GetWareListMode() == bwmBigWareList && FBigWareWindow && WareGridShown())
        FBigWareWindow->RefreshWareGrid(wares, [this](TColorSpeedButton* button) { WareClick(button); });
    else
        LoadButtons(DSBPanelWares, wares, QStringLiteral("WareName"), QStringLiteral("WareNumber"),
                    QStringLiteral("Color"), true);
}

int TMainForm::CurrentWareGroupNumber() const
{
    // The pressed group wins; without one, the department list's current row decides, and a closed
    // list or one at its end gives 0.
    if (TColorSpeedButton* active = DSBPanelWareGroups->ActiveButton())
        return active->Tag;
    TBasicClient& rows = TVendrixDataModule::Shared().DepartmentWareList().Client();
    return rows.Active() && !rows.Eof() ? rows.FieldByName(QStringLiteral("WareGroupNumber")).toInt() : 0;
}

int TMainForm::CurrentWareNumber() const
{
    // While WareClick is running, the ware being sold takes precedence over the pressed button and
    // the list's row.
    if (FPostWareId > 0)
        return FPostWareId;
    if (TColorSpeedButton* active = DSBPanelWares->ActiveButton())
        return active->Tag;
    TBasicClient& rows = TVendrixDataModule::Shared().DepartmentWareList().Client();
    return rows.Active() && !rows.Eof() ? rows.FieldByName(QStringLiteral("WareNumber")).toInt() : 0;
}

void TMainForm::SaveLastWareGroupUsed(int AWareGroup, int AUserId)
{
    if (AWareGroup < 1 || AUserId < 1)
        return;
    TDbState* state = TXState::Get(QStringLiteral("TMainForm.SaveLastWareGroupUsed"));
    // The state is given up on success and on failure alike, and the caller still receives the
    // exception.
    try {
        TPersonnelFX::SetLastWareGroupUsed(state, AUserId, AWareGroup);
        TXState::Drop(state, true);
    } catch (...) {
        TXState::DropAfterFailure(state, QStringLiteral("TMainForm.SaveLastWareGroupUsed"));
        throw;
    }
}

// ---------------------------------------------------------------- the road of a sale

QObject* TMainForm::ActiveFolioWindow()
{
    // Null covers both no child window at all and a child of another kind in front, so callers can
    // use the result as a plain test.
    IFolioClientHost& host = FolioCX().Host();
    QObject* active = host.ActiveMdiChild();
    return active && host.KindOf(active) == IFolioClientHost::ckFolio ? active : nullptr;
}

void TMainForm::WareClick(TColorSpeedButton* ASender)
{
    // Held in a member instead of a local, so that code run during the click can read it through
    // CurrentWareNumber or reset it to cancel the sale. The guard below clears it on each way out.
    FPostWareId = ASender ? ASender->Tag : 0;
    struct TClear {
        int& Id;
        ~TClear() { Id = 0; }
    } clear{FPostWareId};
    if (!ActiveFolioWindow() && THotelSetupTX::SettingBool(hsAutoOpenSalesFolioOnWareClick, 0))
        ActionSales->trigger();
    // Asked again, because the action just triggered may have opened a folio, or may have failed
    // to.
    QObject* window = ActiveFolioWindow();
    // The sign-in a posting may ask for can drop the click.
    if (!window || FPostWareId < 1)
        return;
    TFolioXX* controller = FolioCX().Host().FolioXXOf(window);
    if (!controller)
        return;
    // Declared after the early returns, so the multiply button is released only when a controller
    // was found. It also runs when the posting throws, and after the wait cursor declared below it
    // has been given back.
    struct TAfterPost {
        ~TAfterPost()
        {
            // With one-click posting the multiply button pops up after each ware.
            TLoginSMX* login = GetLoginSMX();
            if (login->SignedIn() && login->UseOneClickPosting())
                if (QAction* multiply = Main->aliFolioMultiply; multiply && multiply->isChecked())
                    multiply->setChecked(false);
        }
        TMainForm* Main;
    } afterPost{this};
    TWaitCursor wait;
    TWareFX& wares = TVendrixDataModule::Shared().DepartmentWareList();
    TBasicClient& rows = wares.Client();
    if (!rows.Active())
        rows.Open();
    // The folio's posting finds the ware in the department's list; a folio opened
    // without one is given the till's.
    if (!controller->FolioMX().DepartmentWareList)
        controller->FolioMX().DepartmentWareList = &wares;
    const int ware = FPostWareId;
    // Locate also moves the list to the ware's row, from which the type is read below. A ware
    // missing from the list posts nothing, but the folio still gets the focus at the end.
    if (rows.Locate(QStringLiteral("WareNumber"), {ware}) && controller->FolioMX().CanPost4Sideorder()) {
        // The list the ware was found in carries its type; a list without the
        // column leaves it to the ware's own row.
        const int typeField = rows.FieldIndex(QStringLiteral("Type"));
        const TWareTypeWare type = typeField >= 0 ? WareTypeWareOf(rows.FieldValue(typeField).toInt())
                                                  : TWareFX::GetWareType(ware);
        if (type == wtTransfer) {
            // A transfer is a payment of its own: nothing of an earlier entry stays.
            PostFolioPayment(window, ware, true);
        } else {
            // The multiply button as it is now: the action update that copies it
            // may not have run since the folio opened.
            controller->Multiple = aliFolioMultiply->isChecked();
            controller->FolioMX().CreateWare(ware, controller->Multiple);
            // Only a ware with side orders waits for their choice; any other
            // leaves the folio ready for the next ware.
            const TDataSet& sideorders = controller->WareML().WareXTab()->ActiveDataset();
            if (sideorders.Active() && !sideorders.IsEmpty())
                if (auto* form = qobject_cast<TFolioCommonForm*>(window))
                    form->PopulateSideorder();
        }
    }
    GiveScannerTheFolio(window);
}

void TMainForm::GiveScannerTheFolio(QObject* AFolioWindow)
{
    auto* window = qobject_cast<QWidget*>(AFolioWindow);
    if (!window || !THotelSetupTX::SettingBool(hsBarcodeReader, 0))
        return;
    if (!window->isActiveWindow())
        window->activateWindow();
    // Qt remembers which child of the window last had the focus, so a cursor standing in an entry
    // field returns there; the window itself is the fallback.
    QWidget* focus = window->focusWidget();
    (focus ? focus : window)->setFocus();
}

void TMainForm::PanelWareListClick()
{
    // The handler receives the main window for a click and null for the F12 key in FormShortCut,
    // which lets it tell the two apart.
    if (OnFindMakePost)
        OnFindMakePost(this);
    GiveScannerTheFolio(ActiveFolioWindow());
}

bool TMainForm::FormShortCut(int AKey)
{
    // True means the key was used up. F12 counts as used whenever the panel is visible and
    // enabled, even with no handler set.
    if (AKey != Qt::Key_F12 || !PanelWarePlan->isVisible() || !PanelWarePlan->isEnabled())
        return false;
    if (OnFindMakePost)
        OnFindMakePost(nullptr);
    GiveScannerTheFolio(ActiveFolioWindow());
    return true;
}

// ---------------------------------------------------------------- widths

void TMainForm::ApplyWarePanelWidths()
{
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login->SignedIn();
    // These zeros reach the width rules unchanged when nobody is signed in or the department is
    // not found.
    int wareChoice = 0;
    int paymentChoice = 0;
    bool tablet = false;
    if (signedIn) {
        TDepartmentFX& department = TDepartmentFX::Shared();
        if (department.FindPKDepartmentNumber(login->PK_Department())) {
            wareChoice = department.BarWareWidth();
            paymentChoice = department.BarPaymentWidth();
        }
        tablet = login->TerminalIsTablet();
    }
    // The rules first choose a width from the department's setting, then fit it to the window, so
    // this must run again when the window's width changes.
    const int width = TSaleScreenWareRules::FittedColumnWidth(TSaleScreenWareRules::ColumnWidth(signedIn, wareChoice),
                                                              this->width());
    PanelWGContainer->setFixedWidth(width);
    PanelWContainer->setFixedWidth(width);
    PanelWarePlan->setFixedWidth(width);
    PanelPContainerMain->setFixedWidth(TSaleScreenWareRules::FittedColumnWidth(
        TSaleScreenWareRules::PaymentColumnWidth(signedIn, tablet, wareChoice, paymentChoice), this->width()));
    if (QLabel* master = StartScreen() ? StartScreen()->LabelMasterText : nullptr)
        master->move(TSaleScreenWareRules::MasterTextLeft(width), master->y());
}

// ---------------------------------------------------------------- big ware window

bool TMainForm::WareGridShown()
{
    if (TBigWareWindowXX::GetWareListMode() == bwmWareButtons)
        return false;
    // Not a pure question: with no child window open, it resets the grid mode and may switch the
    // grid on.
    if (MdiChildCount() == 0) {
        TBigWareWindowXX::ResetGridMode();
        if (!TBigWareWindowXX::ShowWareButtons())
            FWareGridActive = true;
    }
    // Another kind of window in front hides the grid, while no window at all lets it through.
    QObject* active = FolioCX().Host().ActiveMdiChild();
    if (active && !ActiveFolioWindow())
        return false;
    return TBigWareWindowXX::ShowWareButtons() ? FWareGridActive : true;
}

void TMainForm::ToggleWareGrid(bool AShow)
{
    if (!FBigWareWindow)
        return;
    // Without this, WareGridShown would answer true regardless of FWareGridActive, and hiding the
    // grid would not last.
    TBigWareWindowXX::SetShowWareButtons(true);
    FWareGridActive = AShow;
    if (!AShow)
        FBigWareWindow->hide();
    LayoutLeftPanels();
    if (ActiveFolioWindow())
        FolioCX().SetCachedFolioCount(0);
    // Follows the layout, since the placing measures the panels as they now stand.
    PlaceBigWareWindow();
}

void TMainForm::PlaceBigWareWindow()
{
    if (TBigWareWindowXX::GetWareListMode() == bwmWareButtons)
        return;
    TVendrixGuiModule* gui = Gui();
    if (!FBigWareWindow) {
        // Without the font nothing is made, and the next call tries again.
        if (!gui || !gui->WareBtnFont())
            return;
        FBigWareWindow = new TBigWareWindow(this);
        FBigWareWindow->setObjectName(QStringLiteral("BigWareWindow"));
        FBigWareWindow->OnClick = [this](TColorSpeedButton* button) { WareClick(button); };
        FBigWareWindow->OnRowCountChange = [this](TBigWareWindow*) { FolioCX().SetCachedFolioCount(0); };
        FBigWareWindow->ButtonHeight = gui->WareBtnHeight();
        FBigWareWindow->ButtonWidth = gui->WareBtnWidth();
        FBigWareWindow->setFont(gui->WareBtnFont()->Font);
        const int mode = TBigWareWindowXX::GetWareListMode();
        FWareGridActive = mode == bwmTopWareList || !TBigWareWindowXX::ShowWareButtons();
        if (mode == bwmTopWareList)
            FBigWareWindow->FillTopWareList();
    }
    const int used = PanelWGContainer->width() + (PanelWContainer->isVisible() ? PanelWContainer->width() : 0)
                     + (PanelPContainerMain->isVisible() ? PanelPContainerMain->width() : 0)
                     + (ActionPanel->isVisible() ? ActionPanel->width() : 0);
    // For example, a 1000 wide main window with two visible columns of 150 and no other panel
    // leaves 1000 - 300 - 40 = 660.
    FBigWareWindow->ClientAreaMinWidth = width() - used - 40;
    // The right edge is that of the first visible panel in this order: actions, payments, then the
    // button bar.
    const int right = ActionPanel->isVisible()           ? ActionPanel->x() - 6
                      : PanelPContainerMain->isVisible() ? PanelPContainerMain->x()
                                                         : pnlButtonBar->x();
    const int left = PanelLeft->width() + 10;
    // The window sits on the bottom edge: 200 high in a main window of 700, its top is at 500.
    // With left at 210 and right at 800 it is 590 wide, and the floor of 100 covers panels that
    // leave too little or negative room.
    FBigWareWindow->setGeometry(left, height() - FBigWareWindow->height(), std::max(100, right - left),
                                FBigWareWindow->height());
    // The order matters: WareGridShown may switch FWareGridActive on, and the flag must be read
    // after that.
    FBigWareWindow->setVisible(WareGridShown() && FWareGridActive);
}

} // namespace vendrix
