/*
 * Runs the dialog in which a user edits the settings kept by TVendrixGuiModule, together with the
 * options of the terminal itself. Build creates the controls, Load copies the module into them and
 * Save copies them back; TUIsetting triggers this through three callbacks. Toggles reach the
 * module only in Save, whereas the sliders and font buttons write to it at once. A number in the
 * Tag property ties a toggle to its enum value or constant, so the order in which Build adds the
 * bar toggles matters. Closing the dialog announces the result through OnGUIChange.
 */
#include "folio/screens/VendrixGuiOptionsForm.h"

#include "core/ui/ScreenFit.h"
#include "controls/ui/SlideToggle.h"
#include "data/XState.h"
#include "folio/screens/VendrixGuiModule.h"
#include "forms/UIsetting.h"
#include "session/LoginSMX.h"
#include "session/TerminalFX.h"

#include <QCloseEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The tags of the terminal, table and column-order toggles.
enum { kTablet = 0, kPayments = 1, kCalendar = 2, kPending = 1, kGroupByType = 2, kColumnOrder = 1 };

// Turns the tags of the switched-on toggles into enum values. With tags 0 and 2 on and 1 off, the
// set holds the enum values 0 and 2.
template <typename Enum>
TEnumSet<Enum> Checked(const QList<TSlideToggle*>& AToggles)
{
    TEnumSet<Enum> set;
    for (const TSlideToggle* toggle : AToggles)
        if (toggle->Checked())
            set.Include(Enum(toggle->property("Tag").toInt()));
    return set;
}

// The counterpart of Checked. It sets each toggle on or off, so no state from an earlier load
// remains.
template <typename Enum>
void Show(const QList<TSlideToggle*>& AToggles, TEnumSet<Enum> ASet)
{
    for (TSlideToggle* toggle : AToggles)
        toggle->SetChecked(ASet.Contains(Enum(toggle->property("Tag").toInt())));
}

QString Terminal()
{
    // Load and Save treat an empty name as no known terminal. A name that is not empty also proves
    // that the login object exists, which Load relies on.
    return GetLoginSMX() ? GetLoginSMX()->Terminal() : QString();
}

} // namespace

TFormGuiOptionsVendrix::TFormGuiOptionsVendrix(QWidget* AOwner, TVendrixGuiModule* AModule)
    : TFormOrvanta_LW10(AOwner), FModule(AModule ? AModule : TVendrixGuiModule::Instance())
{
    setObjectName(QStringLiteral("FormGuiOptionsVendrix"));
    setWindowTitle(tr("Vendrix Gui Options"));
    // Used when no module was passed and none exists yet. The new module is a child of the form
    // and is destroyed with it; until then its constructor has made it the one that Instance
    // answers.
    if (!FModule)
        FModule = new TVendrixGuiModule(this);
    // The controls must exist before LoadUserSetting below, because the callbacks read and set
    // them.
    Build();
    TUIsetting::TEvents events;
    // Resetting alone would change only the module; Load then brings the toggles and sliders in
    // line with the defaults.
    events.OnSetFormComponents = [this] {
        FModule->ResetGuiProps();
        Load();
    };
    // The module takes in the stored values first, and only then are they shown.
    events.OnPropSaveMain1ReadProperties = [this](TIniText& file, const QString& key) {
        FModule->DslReadProperties(file, key);
        Load();
    };
    events.OnPropSaveMain1SaveProperties = [this](TIniText& file, const QString& key) {
        // The order matters: Save moves the toggles into the module, and DslSaveProperties writes
        // what the module holds. The other way round, the previous choices would be stored.
        Save();
        FModule->DslSaveProperties(file, key);
    };
    FSetting = new TUIsetting(this, QString::fromLatin1(TVendrixGuiModule::SettingName), true, false, events);
    FSetting->UseCustomName = true;
    FSetting->LoadUserSetting();
    // Fills the controls from the module even if loading called none of the callbacks. After a
    // callback it merely shows the same values again.
    Load();
    // The minimum size below takes the smaller value for each side separately: a work area of 1024
    // x 768 gives 1024 x 590.
    resize(1064, 590);
    // Never smaller than the design, unless the screen is: then its pages scroll.
    setMinimumSize(QSize(1064, 590).boundedTo(TScreenFit::WorkArea(this).size()));
    // Page 0 shows all four main groups, so this has to come after Build.
    PageOperation(0);
    ApplyModuleColors();
}

TFormGuiOptionsVendrix::~TFormGuiOptionsVendrix() = default;

QSlider* TFormGuiOptionsVendrix::AddTrackBar(QGroupBox* AGroup, const char* AName, const QString& ACaption, int AMin,
                                             int AMax, int ATick, int AValue)
{
    auto* label = new QLabel(ACaption, AGroup);
    auto* slider = new QSlider(Qt::Horizontal, AGroup);
    slider->setObjectName(QLatin1String(AName));
    // The range must be set before the value. A new QSlider runs from 0 to 99 and clamps, so a
    // start value of 100 would become 99.
    slider->setRange(AMin, AMax);
    // The interval only spaces the marks; values between them can still be chosen.
    slider->setTickInterval(ATick);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(AValue);
    AGroup->layout()->addWidget(label);
    AGroup->layout()->addWidget(slider);
    return slider;
}

void TFormGuiOptionsVendrix::Build()
{
    AddNavigationButton(tr("All"), 0);
    AddNavigationButton(tr("Top bar"), 1);
    AddNavigationButton(tr("Side bars"), 2);
    AddNavigationButton(tr("Display"), 3);
    AddNavigationButton(tr("Other"), 4);

    using V = TVendrix;
    lgTopBar = AddGroup(QStringLiteral("lgTopBar"), tr("Top bar"));
    lgSideBar = AddGroup(QStringLiteral("lgSideBar"), tr("Button bars"));
    QGroupBox* action = AddGroup(QStringLiteral("lgActionBar"), QString(), lgSideBar);
    lgActionFolio = AddGroup(QStringLiteral("lgActionFolio"), tr("Folio"), action);
    lgActionReceipt = AddGroup(QStringLiteral("lgActionReceipt"), tr("Receipt"), action);
    lgActionTransaction = AddGroup(QStringLiteral("lgActionTransaction"), tr("Transaction"), action);
    QGroupBox* right = AddGroup(QStringLiteral("lgRightBar"), QString(), lgSideBar);
    lgRightReport = AddGroup(QStringLiteral("lgRightReport"), tr("Report"), right);
    lgRightOther = AddGroup(QStringLiteral("lgRightOther"), tr("Other"), right);
    lgRightSystem = AddGroup(QStringLiteral("lgRightSystem"), tr("System"), right);
    // The position in the caption list becomes the Tag, so captions have to stand in the order of
    // their enum. Swapping two captions would make each toggle control the other's button.
    const auto bar = [this](QGroupBox* AGroup, const QStringList& ACaptions) {
        for (int i = 0; i < ACaptions.size(); ++i)
            AddSlideToggle(AGroup, ACaptions.at(i), true, i);
    };
    bar(lgTopBar, V::TopBarCaptions());
    bar(lgActionFolio, V::ActionFolioBarCaptions());
    bar(lgActionReceipt, V::ActionReceiptBarCaptions());
    bar(lgActionTransaction, V::ActionTransactionBarCaptions());
    bar(lgRightReport, V::RightReportBarCaptions());
    bar(lgRightOther, V::RightOtherBarCaptions());
    bar(lgRightSystem, V::RightSystemBarCaptions());

    lgDisplay = AddGroup(QStringLiteral("lgDisplay"), tr("Display"));
    tbWareHeight = AddTrackBar(lgDisplay, "tbWareHeight", tr("  Ware & Payment button height"), 20, 80, 10, 44);
    tbWareWidth = AddTrackBar(lgDisplay, "tbWareWidth", tr("   Ware grid button width"), 50, 150, 20, 100);
    // Connected only after AddTrackBar has set the start value, so building the form does not
    // overwrite the module's sizes. From here on, each movement goes to the module at once and
    // fires unless HoldFire is set.
    connect(tbWareHeight, &QSlider::valueChanged, this, [this](int value) { FModule->SetWareBtnHeight(value); });
    connect(tbWareWidth, &QSlider::valueChanged, this, [this](int value) { FModule->SetWareBtnWidth(value); });
    lgTerminal = AddGroup(QStringLiteral("lgTerminal"), tr("Terminal options"), lgDisplay);
    // The template toggle is 5 pixels wider only while the three terminal toggles are added. The
    // matching resize below must stay, or the template keeps the extra width.
    TemplateToggle()->resize(TemplateToggle()->width() + 5, TemplateToggle()->height());
    AddSlideToggle(lgTerminal, tr("Device is tablet"), false, kTablet);
    AddSlideToggle(lgTerminal, tr("Show payments"), true, kPayments);
    AddSlideToggle(lgTerminal, tr("Show calendar"), true, kCalendar);
    TemplateToggle()->resize(TemplateToggle()->width() - 5, TemplateToggle()->height());
    lgFont = AddGroup(QStringLiteral("lgFont"), tr("Font options (from Staff)"), lgDisplay);
    const auto fontButton = [this](const char* AName, const QString& AItem) {
        auto* label = new QLabel(AItem, lgFont);
        auto* button = new QPushButton(tr("Edit Font"), lgFont);
        button->setObjectName(QLatin1String(AName));
        lgFont->layout()->addWidget(label);
        lgFont->layout()->addWidget(button);
        return button;
    };
    btnFontBar = fontButton("btnFontBar", tr("Vendrix buttons"));
    btnFontWare = fontButton("btnFontWare", tr("Payment & ware btn"));
    connect(btnFontBar, &QPushButton::clicked, this, [this] { EditFont(false); });
    connect(btnFontWare, &QPushButton::clicked, this, [this] { EditFont(true); });

    lgOther = AddGroup(QStringLiteral("lgOther"), tr("Other"));
    QGroupBox* otherFolio = AddGroup(QStringLiteral("lgOtherFolio"), QString(), lgOther);
    tbFolioContentZoom = AddTrackBar(otherFolio, "tbFolioContentZoom", tr("  Folio grid zoom percent"), 100, 250, 20,
                                     100);
    // Connected after the slider's start value of 100 is set, so that value does not replace the
    // user's zoom.
    connect(tbFolioContentZoom, &QSlider::valueChanged, this,
            [this](int value) { FModule->SetZoomPercentLines(value); });
    lgOtherIn = AddGroup(QStringLiteral("lgOtherIn"), QString(), lgOther);
    lgTable = AddGroup(QStringLiteral("lgTable"), tr("Table booking"), lgOtherIn);
    AddSlideToggle(lgOtherIn, tr("Folio column order"), false, kColumnOrder, true);
    AddSlideToggle(lgTable, tr("Show pending list"), true, kPending);
    AddSlideToggle(lgTable, tr("Group by type"), false, kGroupByType);
    // Load returns early until this is set, because the groups and toggles it dereferences exist
    // only from here on.
    FCreated = true;
}

// Tags repeat between groups: 1 stands for payments, the pending list and the column order. A
// lookup therefore needs the right group as well as the tag.
TSlideToggle* TFormGuiOptionsVendrix::Toggle(QGroupBox* AGroup, int ATag) const
{
    for (TSlideToggle* toggle : SlideToggles(AGroup))
        if (toggle->property("Tag").toInt() == ATag)
            return toggle;
    // Load and Save use the result without a check, so each tag they ask for must have been added
    // to that group in Build.
    return nullptr;
}

void TFormGuiOptionsVendrix::Load()
{
    if (!FCreated)
        return;
    // Each set must be paired with the group whose tags come from the same enum; the tag numbers
    // alone would not reveal a mix-up.
    Show(SlideToggles(lgTopBar), FModule->TopBarSet());
    Show(SlideToggles(lgActionFolio), FModule->ActionFolioBarSet());
    Show(SlideToggles(lgActionReceipt), FModule->ActionReceiptBarSet());
    Show(SlideToggles(lgActionTransaction), FModule->ActionTransactionBarSet());
    Show(SlideToggles(lgRightReport), FModule->RightReportBarSet());
    Show(SlideToggles(lgRightOther), FModule->RightOtherBarSet());
    Show(SlideToggles(lgRightSystem), FModule->RightSystemBarSet());
    const QString terminal = Terminal();
    const bool known = !terminal.isEmpty();
    // The check of known comes first so that GetLoginSMX() is not dereferenced when there is no
    // login. Without a terminal or a signed-in user, the toggle is off.
    Toggle(lgTerminal, kTablet)->SetChecked(known && GetLoginSMX()->SignedIn() && GetLoginSMX()->TerminalIsTablet());
    // For an unknown terminal, payments and calendar are shown as on, and the shared terminal list
    // is not asked.
    Toggle(lgTerminal, kPayments)->SetChecked(!known || TTerminalFX::Shared().IsPaymentBarVisible(terminal));
    Toggle(lgTerminal, kCalendar)->SetChecked(!known || TTerminalFX::Shared().IsCalendarVisible(terminal));
    Toggle(lgTable, kPending)->SetChecked(FModule->TableGridPendingVisible());
    Toggle(lgTable, kGroupByType)->SetChecked(FModule->GroupByTableType());
    // The toggle only tells whether a layout is saved; the layout text itself stays in the module.
    Toggle(lgOtherIn, kColumnOrder)->SetChecked(!FModule->FolioTransactionView().isEmpty());
    // Blocks valueChanged until the end of the method. Otherwise showing a value would write it
    // back and fire, and a stored height of 90, clamped to the slider's 80, would replace the
    // module's 90.
    const QSignalBlocker height(tbWareHeight), width(tbWareWidth), zoom(tbFolioContentZoom);
    tbFolioContentZoom->setValue(FModule->ZoomPercentLines());
    tbWareHeight->setValue(FModule->WareBtnHeight());
    tbWareWidth->setValue(FModule->WareBtnWidth());
}

bool TFormGuiOptionsVendrix::SaveTerminalOptions(const QString& ATerminalName, bool AIsTablet, bool APaymentBarVisible,
                                                 bool ACalendarVisible)
{
    TTerminalFX& terminals = TTerminalFX::Shared();
    // The old values are read before the update, which takes each new value together with its old
    // one.
    const bool tabletOld = terminals.IsTablet(ATerminalName);
    const bool paymentOld = terminals.IsPaymentBarVisible(ATerminalName);
    const bool calendarOld = terminals.IsCalendarVisible(ATerminalName);
    if (APaymentBarVisible == paymentOld && ACalendarVisible == calendarOld)
        return false;
    bool written = false;
    {
        // The inner block ends the guard's life before Refresh runs. If the update throws, neither
        // Commit nor Refresh is reached.
        TXStateGuard work(QStringLiteral("TFormGuiOptionsVendrix.Save"));
        written = TTerminalFX::UpdateTerminalProperties(work.State(), ATerminalName, AIsTablet, tabletOld,
                                                        APaymentBarVisible, paymentOld, ACalendarVisible, calendarOld);
        work.Commit();
    }
    // Comes after the commit so that the shared list, which Load asks for payments and calendar,
    // can pick up what was written.
    terminals.Refresh();
    return written;
}

void TFormGuiOptionsVendrix::Save()
{
    // Without the hold, each changed bar would fire its own redraw. The sliders are not read in
    // this method, since their values are already in the module.
    FModule->HoldFire = true;
    try {
        // The group and the enum type have to match here just as in Load, since a tag is cast to
        // whatever type is named.
        FModule->SetTopBarSet(Checked<TVendrix::TTopBar>(SlideToggles(lgTopBar)));
        FModule->SetActionFolioBarSet(Checked<TVendrix::TActionFolioBar>(SlideToggles(lgActionFolio)));
        FModule->SetActionReceiptBarSet(Checked<TVendrix::TActionReceiptBar>(SlideToggles(lgActionReceipt)));
        FModule->SetActionTransactionBarSet(
            Checked<TVendrix::TActionTransactionBar>(SlideToggles(lgActionTransaction)));
        FModule->SetRightReportBarSet(Checked<TVendrix::TRightReportBar>(SlideToggles(lgRightReport)));
        FModule->SetRightOtherBarSet(Checked<TVendrix::TRightOtherBar>(SlideToggles(lgRightOther)));
        FModule->SetRightSystemBarSet(Checked<TVendrix::TRightSystemBar>(SlideToggles(lgRightSystem)));
        const QString terminal = Terminal();
        // Terminal options belong to the terminal, not to the user's settings, and are written
        // straight away; without a terminal name there is nothing to attach them to.
        if (!terminal.isEmpty())
            SaveTerminalOptions(terminal, Toggle(lgTerminal, kTablet)->Checked(),
                                Toggle(lgTerminal, kPayments)->Checked(), Toggle(lgTerminal, kCalendar)->Checked());
        FModule->SetTableGridPendingVisible(Toggle(lgTable, kPending)->Checked());
        FModule->SetGroupByTableType(Toggle(lgTable, kGroupByType)->Checked());
        // Without a folio grid, or with one that is not a QTableView, the saved layout stays as it
        // is, whatever the toggle says.
        if (auto* view = qobject_cast<QTableView*>(FolioGtvTransaction.data())) {
            // The column order as the grid's header keeps it, in memory.
            FModule->SetFolioTransactionView(
                Toggle(lgOtherIn, kColumnOrder)->Checked()
                    ? QStringLiteral("[Header]\nState=")
                          + QString::fromLatin1(view->horizontalHeader()->saveState().toBase64())
                    : QString());
        }
    } catch (...) {
        // Releases the hold before passing the error on; otherwise the module would ignore later
        // changes, such as those from the sliders.
        FModule->HoldFire = false;
        throw;
    }
    // Clearing the flag fires nothing. The main window learns of the saved values when the dialog
    // closes.
    FModule->HoldFire = false;
}

void TFormGuiOptionsVendrix::EditFont(bool AWare)
{
    // A reference into the module, not a copy, and empty until a font has been assigned. The
    // dialog then starts from the form's own font.
    const std::optional<TGuiFont>& current = AWare ? FModule->WareBtnFont() : FModule->BtnFontVendrix();
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current ? current->Font : QWidget::font(), this);
    // Cancelling leaves both the module and the button's sample font as they were.
    if (!ok)
        return;
    // The change is shown when the dialog closes.
    FModule->HoldFire = true;
    // The font dialog returns no colour, so the current one is carried over, or 0 when there was
    // none. This is built before the setter runs, since the setter changes what current refers to.
    const TGuiFont chosen{font, current ? current->Color : 0};
    if (AWare)
        FModule->SetWareBtnFont(chosen);
    else
        FModule->SetBtnFontVendrix(chosen);
    // From here on, slider movements fire again; the button itself shows the chosen font as a
    // sample.
    FModule->HoldFire = false;
    (AWare ? btnFontWare : btnFontBar)->setFont(font);
}

void TFormGuiOptionsVendrix::PageOperation(int APage)
{
    // The base class handles the page change first, and the visibility of this form's own groups
    // is set on top of it.
    TFormOrvanta_LW10::PageOperation(APage);
    // Page 0 shows all four groups and pages 1 to 4 one each: page 3 leaves only lgDisplay, with
    // the terminal and font groups inside it. The numbers are those given to AddNavigationButton
    // in Build.
    lgTopBar->setVisible(APage == 0 || APage == 1);
    lgSideBar->setVisible(APage == 0 || APage == 2);
    lgDisplay->setVisible(APage == 0 || APage == 3);
    lgOther->setVisible(APage == 0 || APage == 4);
    const QString bars = tr("Buttonbars options are about visibility of the buttons in various bars in Vendrix.");
    switch (APage) {
    case 1:
        SetInfo(bars, 550);
        break;
    case 2:
        SetInfo(bars, 320);
        break;
    case 3:
        SetInfo(tr("Display options are about Ware and Payment buttons height (helps to hit the correct button) and "
                   "likewise ware grid buttons width (show more text if needed)\nTerminal only related options are "
                   "regarding login options if the terminal is defined as tablet or not, wanted to show payment bar "
                   "and use calendar or not\nLast there are font options only related to the user for payment and "
                   "ware bars and for all other buttons on bars in Vendrix"),
                550);
        break;
    case 4:
        SetInfo(tr("Folio zoom percent size the content of the folio grid down/up. And then there is tablet friendly "
                   "designed column order.")
                    + QLatin1Char('\n')
                    + tr("Tables settings can decide to show or hide the pending list on tables plan, and show table "
                         "list grouped."),
                550);
        break;
    default:
        // Covers page 0 and replaces the text left by the page shown before.
        SetInfo(QString(), 320);
        break;
    }
}

void TFormGuiOptionsVendrix::closeEvent(QCloseEvent* AEvent)
{
    TFormOrvanta_LW10::closeEvent(AEvent);
    // Clears the recorded login before the handler runs, so the handler finds a department of 0,
    // which stands for nothing applied yet.
    FModule->UpdateLoginInfo(0, 0);
    // Runs on closing whether or not anything was saved, because sliders and fonts may already
    // have changed the module. The handler is called directly, with the module as sender and
    // without regard to HoldFire.
    if (FModule->OnGUIChange)
        FModule->OnGUIChange(FModule);
}

} // namespace vendrix
