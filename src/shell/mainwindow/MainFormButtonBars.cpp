// The main window's bars: the buttons of the folio action bar and the right-hand
// bar bound to their actions, which of them a user sees (ButtonBarRules.h applied
// to the actions found by object name), their heights, and the layout refresh after
// a resize, a user change or a change of the till GUI options.

#include "folio/client/FolioCX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "reports/TimeIntervalFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/ButtonBarRules.h"
#include "shell/mainwindow/MainForm.h"
#include "wares/WareFX.h"

#include "core/ui/FormRegistry.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QToolButton>
#include <functional>

namespace vendrix {

namespace {

// Turns tables of button and action names into the tool buttons of two bars, and keeps their
// visibility and heights in step with the signed-in user and the window size. Widgets and actions
// are looked up by object name, and a lookup that finds nothing is skipped. RefreshLayout leads:
// it asks TButtonBarRules what changed, runs ApplyUserBars on a user change, then sizes the
// right-hand bar, the action bar and the folio windows. FBtnCountInActionBar is shared between
// these steps: ActionPanelResize stores the count it last sized for, and 0 makes it size again.
struct TBarButton {
    const char* Button;
    const char* Action;
};

// The folio action bar's groups, top to bottom: caption, then its large buttons.
const TBarButton kFolioGroup[] = {
    {"dxBarLargeButtonCustomer", "aliFolioCustomer"}, {"dxBarLargeButtonOpenRes", "aliFolioOpenRes"},
    {"dxBarLargeButtonEarlyPay", "aliEarlyPay"},      {"dxBarLargeButtonZoom", "aliFolioZoom"},
    {"dxBarLargeButtonNewFolio", "aliFolioNew"},      {"dxBarLargeButtonFolioSplit", "aliFolioSplit"},
};
// The dxBarLargeButton prefix matters: ApplyUserBars picks the buttons to put back to the idle
// height by it, and a button named otherwise would keep its old height. Table order is also the
// order in which buttons join the layout.
const TBarButton kTransactionGroup[] = {
    {"dxBarLargeButtonMarkWares", "aliFolioTransMarkWares"},
    {"dxBarLargeButtonMarkAll", "aliFolioTransMarkAll"},
    {"dxBarLargeButtonChargeHeat", "aliFolioChargeHeat"},
    {"dxBarLargeButtonChargeProduct", "aliFolioChargeProduct"},
    {"dxBarLargeButtonChargePower", "aliFolioChargePower"},
    {"dxBarLargeButtonCancelCards", "aliFolioCancelCards"},
    {"dxBarLargeButtonEnviromentFee", "aliFolioEnviromentFee"},
    {"dxBarLargeButtonDiscount", "aliFolioDiscount"},
    {"dxBarLargeButtonServiceCharge", "aliFolioChargeService"},
    {"dxBarLargeButtonDeleteTrans", "aliTransactionDelete"},
    {"dxBarLargeButtonMultiply", "aliFolioMultiply"},
    {"dxBarLargeButtonMove", "aliMove2Room"},
    {"dxBarLargeButtonCreditCityTax", "aliCreditCityTax"},
};
const TBarButton kReceiptGroup[] = {
    {"dxBarLargeButtonNote", "aliFolioNote"},      {"dxBarLargeButtonInvoiceSpec", "aliInvoiceSpecified"},
    {"dxBarLargeButtonReprint", "aliBillReprint"}, {"dxBarLargeButtonCopy", "aliBillCopy"},
    {"dxBarLargeButtonState", "aliStatement"},     {"dxBarLargeButtonPrebill", "aliBillPre"},
    {"dxBarLargeButtonCancel", "aliBillCancel"},   {"dxBarLargeButtonAddImage", "aliFolioAddImage"},
};
// The right-hand bar's groups (the report group waits for the report windows).
const TBarButton kOtherGroup[] = {
    {"csChangeProject", "aliProject"}, {"tsKeyboard", "aliKeyboard"},  {"tsEnterButton", "aliEnter"},
    {"tsCashBox", "aliCashbox"},       {"PanelToplist", "aliToplist"},
};
const TBarButton kReportGroup[] = {
    {"tsBonusSystem", "aliBonusPoints"},
    {"tsDebtor", "aliInHouseSaldo"},
    {"tsFiscalPrinterReport", "aliFiscalPrinter"},
};
const TBarButton kSystemGroup[] = {
    {"bbRefresh", "aliRefresh"}, {"bbPreview", "aliPreview"},  {"bbPrint", "aliPrint"}, {"bbFile", "aliFile"},
    {"bbEmail", "aliMail"},      {"bbClose", "aliCloseChild"}, {"bbExcel", "aliExcel"},
};
// The base window's header style of the right-hand groups.
const QColor kHeaderColor(165, 5, 107);

// Captions and buttons both go through here, so they land in one layout in the order they were
// added. A group may come with no layout or with a box layout, but not with another kind, because
// a widget holds only one.
QBoxLayout* GroupLayout(QWidget* AGroup)
{
    if (auto* layout = qobject_cast<QBoxLayout*>(AGroup->layout()))
        return layout;
    auto* layout = new QVBoxLayout(AGroup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return layout;
}

// A caption that answers a left click (the folio group's starts a sale).
class TCaptionClick : public QObject {
public:
    TCaptionClick(QLabel* ACaption, std::function<void()> AClick) : QObject(ACaption), FClick(std::move(AClick))
    {
        ACaption->installEventFilter(this);
        ACaption->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(AEvent);
            auto* caption = static_cast<QWidget*>(AWatched);
            // A release outside the label does not count, so a press can be called off by dragging
            // away. On a label 100 wide, a release at x = 40 runs the click and one at x = 120
            // does not.
            if (mouse->button() == Qt::LeftButton && caption->rect().contains(mouse->position().toPoint())) {
                FClick();
                return true;
            }
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    std::function<void()> FClick;
};

// A caption over a group of buttons, in the header style.
QLabel* GroupCaption(QWidget* AGroup, const char* AName, const QString& AText, bool AHeaderStyle)
{
    auto* caption = new QLabel(AText, AGroup);
    caption->setObjectName(QString::fromLatin1(AName));
    caption->setAlignment(Qt::AlignCenter);
    if (AHeaderStyle) {
        // Without this a child label paints no background of its own and the header colour below
        // would not show.
        caption->setAutoFillBackground(true);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::Window, kHeaderColor);
        palette.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(palette);
    }
    GroupLayout(AGroup)->addWidget(caption);
    return caption;
}

// A button of an action found by name (none when the action is not made yet); it
// shows exactly while its action is visible.
QToolButton* BoundButton(QObject* AWindow, QWidget* AGroup, const TBarButton& AEntry)
{
    auto* action = AWindow->findChild<QAction*>(QString::fromLatin1(AEntry.Action));
    // An existing button of that name is left as it is. A later binding therefore adds only the
    // buttons still lacking, below those already there.
    if (!action || AGroup->findChild<QToolButton*>(QString::fromLatin1(AEntry.Button)))
        return nullptr;
    auto* button = new QToolButton(AGroup);
    button->setObjectName(QString::fromLatin1(AEntry.Button));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    button->setFocusPolicy(Qt::StrongFocus);
    // A tool button does not follow its default action's visibility by itself: the first state is
    // copied here, later ones by the connection below, which ends when the button is destroyed.
    button->setVisible(action->isVisible());
    QObject::connect(action, &QAction::visibleChanged, button, [button, action] {
        // Equal values mean disagreement: hidden true and visible true calls for showing, false
        // and false for hiding. isHidden is used because isVisible is also false whenever a parent
        // is hidden, and would report a difference that is not there.
        if (button->isHidden() == action->isVisible())
            button->setVisible(action->isVisible());
    });
    GroupLayout(AGroup)->addWidget(button);
    return button;
}

// An action bar button whose caption is longer than the bar's usual ones shows it
// on two lines, broken at its last space, so that the bar keeps its width and the
// folio window beside it its room. The button takes its text from the action again
// whenever the action changes; the break follows that.
void WrapLongCaption(QToolButton* AButton)
{
    QAction* action = AButton->defaultAction();
    if (!action)
        return;
    // Works from the action's text, not the button's, so each run starts from the unbroken caption
    // and the action itself keeps its text on one line.
    const auto wrap = [AButton, action] {
        QString text = action->text();
        constexpr int kLongCaption = 13;
        // The limit is exclusive: 13 characters stay whole, while "Mark all wares" with 14 becomes
        // "Mark all" over "wares". A long caption without a space is left alone.
        if (text.size() > kLongCaption && text.contains(QLatin1Char(' ')))
            text[text.lastIndexOf(QLatin1Char(' '))] = QLatin1Char('\n');
        if (AButton->text() != text)
            AButton->setText(text);
    };
    wrap();
    // Queued, so the break is made after the button has taken the action's plain text; a direct
    // call would depend on which of the two the action tells first.
    QObject::connect(action, &QAction::changed, AButton, wrap, Qt::QueuedConnection);
}

template <std::size_t N>
void BindGroup(QObject* AWindow, QWidget* AGroup, const TBarButton (&AEntries)[N])
{
    if (!AGroup)
        return;
    for (const TBarButton& entry : AEntries)
        BoundButton(AWindow, AGroup, entry);
}

// A resize of the window runs FormResize.
class TResizeWatch : public QObject {
public:
    TResizeWatch(TMainForm* AForm) : QObject(AForm), FForm(AForm) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AWatched == FForm && AEvent->type() == QEvent::Resize)
            FForm->FormResize();
        return false;
    }

private:
    TMainForm* FForm;
};

// Tests each value from 0 to ACount - 1, so ACount must be one more than the last value in use.
// With ACount 5 and a set holding the values 0 and 3 the result is 2; a member numbered 5 or
// higher would not be counted.
template <typename Enum>
int Members(TEnumSet<Enum> ASet, int ACount)
{
    int members = 0;
    for (int i = 0; i < ACount; ++i)
        members += ASet.Contains(Enum(i)) ? 1 : 0;
    return members;
}

} // namespace

// ---------------------------------------------------------------- the folio action bar

void TMainForm::BuildActionPanelButtons()
{
    auto* folio = findChild<QWidget*>(QStringLiteral("ActionPanelFolio"));
    auto* transaction = findChild<QWidget*>(QStringLiteral("ActionPanelTransaction"));
    auto* receipt = findChild<QWidget*>(QStringLiteral("ActionPanelReceipt"));
    // The check by name prevents a second caption. Captions come before BindGroup because the
    // layout stacks things in the order they are added.
    if (folio && !folio->findChild<QLabel*>(QStringLiteral("dxBarStaticFolio")))
        new TCaptionClick(GroupCaption(folio, "dxBarStaticFolio", tr("Folio"), false),
                          [this] { dxBarStaticFolioClick(); });
    if (transaction && !transaction->findChild<QLabel*>(QStringLiteral("dxBarStaticTransaction")))
        GroupCaption(transaction, "dxBarStaticTransaction", tr("Transaction"), false);
    if (receipt && !receipt->findChild<QLabel*>(QStringLiteral("dxBarStaticReceipt")))
        GroupCaption(receipt, "dxBarStaticReceipt", tr("Receipt"), false);
    BindGroup(this, folio, kFolioGroup);
    BindGroup(this, transaction, kTransactionGroup);
    BindGroup(this, receipt, kReceiptGroup);
    for (QWidget* group : {folio, transaction, receipt})
        if (group)
            for (auto* button : group->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
                WrapLongCaption(button);
    installEventFilter(new TResizeWatch(this));
}

void TMainForm::dxBarStaticFolioClick()
{
    // As the top bar's Sales button: nothing while the action is withheld.
    if (ActionSales)
        ActionSales->trigger();
}

// Collects the captions and buttons of the groups that are not hidden, has TButtonBarRules count
// the large buttons and share out the panel's height, and fixes each button at its share. A button
// the rules return no height for keeps the one it has. A caller that changed only the height or
// the font has to set FBtnCountInActionBar to 0 first, as ResizeActionPanelAgain does.
void TMainForm::ActionPanelResize()
{
    // A hidden bar has no height to share: it is sized once it shows.
    auto* panel = findChild<QWidget*>(QStringLiteral("ActionPanel"));
    if (!panel || !panel->isVisible())
        return;
    QList<TButtonBarRules::TActionPanelItem> items;
    QList<QWidget*> widgets;
    for (auto* group : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (group->isHidden())
            continue;
        for (auto* label : group->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            items << TButtonBarRules::TActionPanelItem{label->objectName(), !label->isHidden(), false,
                                                       label->sizeHint().height()};
        for (auto* button : group->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The action decides rather than the button's hidden flag, so the count is right even
            // where the button has not followed its action yet.
            const bool visible = button->defaultAction() ? button->defaultAction()->isVisible() : !button->isHidden();
            items << TButtonBarRules::TActionPanelItem{button->objectName(), visible, true, button->height()};
            widgets << button;
        }
    }
    const int count = TButtonBarRules::LargeButtonCount(items);
    // Zero is left out of the shortcut because it also stands for "not sized": with a stored 8 and
    // 8 buttons again the method ends here, while with a stored 0 it goes on.
    if (count == FBtnCountInActionBar && count > 0)
        return;
    FBtnCountInActionBar = count;
    const QMap<QString, int> heights = TButtonBarRules::LargeButtonHeights(items, panel->height());
    for (QWidget* button : widgets)
        if (heights.contains(button->objectName()))
            button->setFixedHeight(heights.value(button->objectName()));
}

// ---------------------------------------------------------------- who sees what

void TMainForm::ApplyUserBars()
{
    TLoginSMX* login = GetLoginSMX();
    TVendrixGuiModule* gui = GuiModule();
    // Equal ids mean the bars are already set for this user. Hence RefreshLayout calls
    // UpdateLoginInfo only after this method; the other way round the new user would keep the
    // previous user's bars.
    if (!login || !login->SignedIn() || !gui || gui->LoginInfo().UserID == login->UserIDNumber())
        return;
    // The action bar is sized again from the idle height.
    for (auto* button : findChildren<QToolButton*>())
        if (button->objectName().startsWith(QLatin1String("dxBarLargeButton")))
            button->setFixedHeight(TButtonBarRules::kLargeButtonIdleHeight);
    FBtnCountInActionBar = 0;

    const int hotel = login->HotelCustomerNumber();
    TUserBarsInput in;
    in.Access = [login](int fn) { return login->HasAccess(afExecVendrix, fn); };
    in.CachedAccess = [](int fn) { return TFolioMX::TillAccess(fn); };
    in.TopBar = gui->TopBarSet();
    in.FolioBar = gui->ActionFolioBarSet();
    in.TransactionBar = gui->ActionTransactionBarSet();
    in.ReceiptBar = gui->ActionReceiptBarSet();
    in.ReportBar = gui->RightReportBarSet();
    in.OtherBar = gui->RightOtherBarSet();
    in.SystemBar = gui->RightSystemBarSet();
    in.MasterLogin = login->IsMasterLogin();
    in.JournalAvailable = hotel > 0 && FiscalPrinterNorway();
    in.TimeIntervalsAvailable = !TTimeIntervalFX::SharedRows().isEmpty();
    in.NotPostedView = NotPostedViewAvailable();
    in.ShowExchangeBtnInTopbar = THotelSetupTX::SettingBool(hsShowExchangeBtnInTopbar, 0);
    in.ShowTodoBtnInTopbar = THotelSetupTX::SettingBool(hsShowTodoBtnInTopbar, 0);
    in.GiftCertificateEnable = THotelSetupTX::SettingBool(hsGiftCertificateEnable, 0);
    in.EnableAccountsReceivable = THotelSetupTX::SettingBool(hsEnableAccountsReceivable, 0);
    // Power is charged by the energy interface, or read by hand with a power ware.
    in.PowerCharge = THotelSetupTX::SettingBool(hsFlexControlInterface, hotel)
                     || TWareFX::GetNumberOfConsumptionWare(-1, wtPower) > 0;
    in.ProductPosting = TFormRegistry::ClassNames().contains(QStringLiteral("TPostProductForm"));
    in.EnableServiceCharge = THotelSetupTX::SettingBool(hsEnableServiceCharge, 0);
    in.ShowDeleteTransaction = THotelSetupTX::SettingBool(hsShowDeleteTransaction, 0);
    in.OneClickPosting = login->UseOneClickPosting();
    in.CityTaxEnable = THotelSetupTX::SettingBool(hsCityTaxEnable, 0);
    in.BonusSystemEnabled = THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0);
    in.FiscalPrinterSweden = THotelSetupTX::SettingBool(hsFiscalPrinterSweden, 0);
    in.ProjectSystemAdvancedEnabled = THotelSetupTX::SettingBool(hsProjectSystemAdvancedEnabled, 0);
    // A text setting used as a switch: empty or blanks mean off, and any other text, even "0",
    // means on.
    in.OnScreenKeyboard = !THotelSetupTX::Setting(hsOnScreenKeyboard, 0).trimmed().isEmpty();
    const TUserBars bars = TButtonBarRules::UserBars(in);

    // Enabled is optional here: an action without a value keeps its present state, which is not
    // the same as being disabled.
    for (auto it = bars.Actions.cbegin(); it != bars.Actions.cend(); ++it) {
        auto* action = findChild<QAction*>(it.key());
        if (!action)
            continue;
        if (action->isVisible() != it->Visible)
            action->setVisible(it->Visible);
        if (it->Enabled && action->isEnabled() != *it->Enabled)
            action->setEnabled(*it->Enabled);
    }
    for (auto it = bars.Enabled.cbegin(); it != bars.Enabled.cend(); ++it)
        if (auto* action = findChild<QAction*>(it.key()); action && action->isEnabled() != it.value())
            action->setEnabled(it.value());
    for (auto it = bars.Widgets.cbegin(); it != bars.Widgets.cend(); ++it)
        if (auto* widget = findChild<QWidget*>(it.key()); widget && widget->isHidden() == it.value())
            widget->setVisible(it.value());
    // Raised is the opposite of checked, so equal values have to be put right. setChecked does not
    // emit triggered, so handlers of that signal do not run as they would on a click.
    if (aliFolioMultiply->isChecked() == bars.MultiplyRaised)
        aliFolioMultiply->setChecked(!bars.MultiplyRaised);
    if (auto* service = findChild<QMenu*>(QStringLiteral("miMenuService")))
        service->menuAction()->setVisible(bars.ServiceMenuVisible);
    // The bars offer what the user may use; what works on the window in front waits for one.
    UpdateFrontWindowActions();
    // Last, because it judges a group by its actions' visibility, which the steps above have just
    // set. It only hides groups and brings none back.
    HideEmptyButtonGroups();
}

// ---------------------------------------------------------------- the right-hand bar

void TMainForm::SetupButtonBar()
{
    const bool owner = THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0);
    // Without owner folios the owner balance has nothing to list: it leaves the menu.
    if (auto* balance = findChild<QAction*>(QStringLiteral("aliOwnerBalance"))) {
        balance->setVisible(owner);
        balance->setEnabled(owner);
    }
    if (auto* teller = findChild<QAction*>(QStringLiteral("aliTeller")))
        teller->setEnabled(THotelSetupTX::SettingInt(hsCreditCardInterFace, 0) == 1);
    if (auto* toplist = findChild<QAction*>(QStringLiteral("aliToplist"))) {
        // Set before BindGroup runs below: a button made there takes over its action's visibility,
        // and an existing one follows through visibleChanged.
        toplist->setVisible(THotelSetupTX::SettingBool(hsEnableTopList, 0));
        if (auto* panel = findChild<QWidget*>(QStringLiteral("PanelToplist")))
            panel->setVisible(toplist->isVisible());
    }
    auto* bar = findChild<QWidget*>(QStringLiteral("pnlButtonBar"));
    if (!bar)
        return;
    // Painting is held back while headings and buttons are added. There must be no way out before
    // the matching call below, or the bar would stay unpainted.
    bar->setUpdatesEnabled(false);
    const struct {
        const char* Group;
        const char* Header;
        const char* Caption;
    } groups[] = {{"pnlReportOwner", "canpanReport", QT_TR_NOOP("Reports")},
                  {"pnlOtherOwner", "canpanOther", QT_TR_NOOP("Other")},
                  {"pnlSystemOwner", "canpanSystem", QT_TR_NOOP("System")}};
    for (const auto& group : groups)
        if (auto* owner = bar->findChild<QWidget*>(QString::fromLatin1(group.Group));
            owner && !owner->findChild<QLabel*>(QString::fromLatin1(group.Header))) {
            QLabel* header = GroupCaption(owner, group.Header, tr(group.Caption), true);
            // The Reports heading starts the suite's report program, as Program › Reports.
            if (qstrcmp(group.Group, "pnlReportOwner") == 0)
                new TCaptionClick(header, [this] {
                    // Looked up at the click, not when the heading is made, so the menu action may
                    // be created later.
                    if (auto* reports = findChild<QAction*>(QStringLiteral("aliProgramReports")))
                        reports->trigger();
                });
        }
    BindGroup(this, bar->findChild<QWidget*>(QStringLiteral("pnlReportOwner")), kReportGroup);
    BindGroup(this, bar->findChild<QWidget*>(QStringLiteral("pnlOtherOwner")), kOtherGroup);
    BindGroup(this, bar->findChild<QWidget*>(QStringLiteral("pnlSystemOwner")), kSystemGroup);
    bar->setUpdatesEnabled(true);
    // Needs the buttons in place: before the first binding it would find groups without buttons
    // and hide them.
    HideEmptyButtonGroups();
}

// ---------------------------------------------------------------- layout

void TMainForm::RefreshLayout(QObject* ASender)
{
    TLoginSMX* login = GetLoginSMX();
    TVendrixGuiModule* gui = GuiModule();
    const bool signedIn = login && login->SignedIn();
    // The present state is compared with the previous bounds and the gui module's user id, so both
    // are brought up to date only afterwards: the bounds right below, the user id at the end of
    // the user-change work.
    const TButtonBarRules::TLayoutChange change = TButtonBarRules::LayoutChange(
        signedIn, signedIn ? login->UserIDNumber() : 0, gui ? gui->LoginInfo().UserID : 0, geometry(), FPreviousBounds);
    FPreviousBounds = geometry();
    // Read now, because ApplyUserBars resets the count and ActionPanelResize stores a new one
    // before the value is used further down.
    const bool wasSized = FBtnCountInActionBar != 0;
    if (gui && change != TButtonBarRules::lcNone) {
        if (change == TButtonBarRules::lcUserChange) {
            // Unset fonts start from the window's own, without a change event each.
            const auto unset = [](const std::optional<TGuiFont>& AFont) {
                // A size of 0 or less counts as unset too; Qt reports -1 for a font sized in
                // pixels.
                return !AFont || AFont->Font.pointSizeF() <= 0;
            };
            if (unset(gui->BtnFontVendrix()) || unset(gui->WareBtnFont())) {
                gui->HoldFire = true;
                // The guard clears HoldFire even if a setter throws, and it ends with this block,
                // before ZoomLines and ApplyUserBars run.
                const auto release = qScopeGuard([gui] { gui->HoldFire = false; });
                if (unset(gui->BtnFontVendrix()))
                    gui->SetBtnFontVendrix(TGuiFont{font(), 0});
                if (unset(gui->WareBtnFont())) {
                    auto* left = findChild<QWidget*>(QStringLiteral("PanelLeft"));
                    gui->SetWareBtnFont(TGuiFont{left ? left->font() : font(), 0});
                }
            }
            FolioCX().ZoomLines(ASender);
            ApplyUserBars();
            // Set before ActionPanelResize below, whose caption heights come from size hints and
            // so depend on the font.
            if (gui->BtnFontVendrix())
                if (auto* panel = findChild<QWidget*>(QStringLiteral("ActionPanel")))
                    panel->setFont(gui->BtnFontVendrix()->Font);
        }
        if (OnLayoutWarePanels)
            OnLayoutWarePanels(change == TButtonBarRules::lcUserChange);
        SetRightBarHeights();
        if (change == TButtonBarRules::lcUserChange)
            gui->UpdateLoginInfo(login->PK_Department(), login->UserIDNumber());
    }
    if (signedIn) {
        ActionPanelResize();
        if (OnLayoutPaymentPanel)
            OnLayoutPaymentPanel();
    }
    // Folio windows zoom for the sender; the first one met, while a folio window is
    // the active child, has the folio windows arranged again.
    TFolioCommonForm* active = ActiveFolioForm();
    // Starting as true means no window is arranged in this pass. That holds only if nothing
    // changed and the bar had been sized; after FormResize has left the count at 0, the next pass
    // can arrange once even with unchanged bounds.
    bool arranged = change == TButtonBarRules::lcNone && wasSized;
    const QList<QMdiSubWindow*> children = MdiArea()->subWindowList(QMdiArea::CreationOrder);
    // Walks the creation order backwards. With folio windows A and B created in that order, B is
    // met first and is the one handed to ArrangeFolios, while A is only zoomed.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* folio = qobject_cast<TFolioCommonForm*>((*it)->widget());
        if (!folio) {
            // Other windows that follow the till's zoom (the kitchen window) offer DoZoom.
            QWidget* window = (*it)->widget();
            // The signature has to match exactly and DoZoom must be a slot or invokable, or the
            // window is silently left out. The null check covers a subwindow without an inner
            // widget.
            if (window && window->metaObject()->indexOfMethod("DoZoom(QObject*)") >= 0)
                QMetaObject::invokeMethod(window, "DoZoom", Q_ARG(QObject*, ASender));
            continue;
        }
        folio->DoZoomLines(ASender);
        if (!arranged && active) {
            arranged = true;
            SetEnviroment(ccftFolio);
            FolioCX().ArrangeFolios(folio, true);
        }
    }
}

// Gives the rules the number of members in each right-hand set and the bar's present height, then
// fixes the heights that come back. The numbers come from the gui module's sets, not from the
// buttons on show. Button and system heights are optional, and without a value the present height
// stays; the report group's height is written whenever that group exists.
void TMainForm::SetRightBarHeights()
{
    auto* bar = findChild<QWidget*>(QStringLiteral("pnlButtonBar"));
    TVendrixGuiModule* gui = GuiModule();
    TLoginSMX* login = GetLoginSMX();
    if (!bar || !gui)
        return;
    auto* reports = bar->findChild<QWidget*>(QStringLiteral("pnlReportOwner"));
    auto* system = bar->findChild<QWidget*>(QStringLiteral("pnlSystemOwner"));
    auto* header = bar->findChild<QLabel*>(QStringLiteral("canpanReport"));
    const int headerHeight = header ? header->sizeHint().height() : 0;
    const auto heights = TButtonBarRules::RightBarHeights(
        login && login->TerminalIsTablet(), Members(gui->RightReportBarSet(), TVendrix::RightReportBarCount),
        Members(gui->RightOtherBarSet(), TVendrix::RightOtherBarCount),
        Members(gui->RightSystemBarSet(), TVendrix::RightSystemBarCount), bar->height(), headerHeight,
        system ? system->height() : 0);
    if (heights.ButtonHeight)
        for (auto* button : bar->findChildren<QToolButton*>())
            button->setFixedHeight(*heights.ButtonHeight);
    if (reports)
        reports->setFixedHeight(heights.ReportOwnerHeight);
    if (system && heights.SystemOwnerHeight)
        system->setFixedHeight(*heights.SystemOwnerHeight);
}

void TMainForm::FormResize()
{
    if (QCoreApplication::closingDown() || !AppDone())
        return;
    RefreshLayout(this);
    // Drops the count RefreshLayout has just stored, so the next refresh shares out the action
    // bar's height once more, even with the same number of buttons.
    FBtnCountInActionBar = 0;
}

} // namespace vendrix
