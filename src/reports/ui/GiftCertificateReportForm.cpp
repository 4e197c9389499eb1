/*
 * Builds the gift certificate window and moves its state to and from a TGiftCertificateReportXX.
 * FormCreate makes the controls, fills the controller with hotels, dates, types and staff, and
 * ends in ShowControls; ControlsToController is the way back. The state toggles depend on one
 * another, so a click goes through ToggleClicked to the controller, whose answer is then shown.
 * Toggles and sort buttons are handled by index, which ties the name and text tables here to the
 * controller's arrays.
 */
#include "reports/ui/GiftCertificateReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace vendrix {

namespace {

// One index serves kToggleNames, kToggleTexts, ToggleBoxes, the controller's Toggles and the cast
// to TGiftReportToggle. Index 1, for example, is "cbAll" with the text "All". An entry added or
// moved in one place has to be added or moved in the others, and kGiftReportToggleCount must not
// exceed the length of these tables.
const char* const kToggleNames[] = {"cbIssued",  "cbAll",      "cbRedeemed",       "cbPartlyRedeemed",
                                    "cbExpired", "cbCanceled", "cbGlobalRedeemed", "cbProlonged"};
// Translated in the window's own context, where they are shown.
const char* const kToggleTexts[] = {QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Issued"),
                                    QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "All"),
                                    QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Redeemed"),
                                    QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Partly Redeemed"),
                                    QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Expired"),
                                    QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Canceled"),
                                    QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Global Redeemed"),
                                    QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Prolonged")};
// Shares its index with kSortTexts, SortButtons and the controller's Sorts. FormCreate makes one
// button per name, so this table sets their number.
const char* const kSortNames[] = {"rbStaff",     "rbIssueDate",  "rbRedeemDate", "rbExpireDate",
                                  "rbTypeIssue", "rbTypeRedeem", "rbNumber",     "rbProlongDate"};
// The macro marks the texts for translation and leaves them as they are; ApplyLanguage looks them
// up with tr(), so a language change can translate them anew.
const char* const kSortTexts[] = {QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Staff"),
                                  QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Issue date"),
                                  QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Redeem date"),
                                  QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Expire date"),
                                  QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Gift Cert. Type issue"),
                                  QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Gift Cert Type redeem"),
                                  QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Gift Cert. Number"),
                                  QT_TRANSLATE_NOOP("vendrix::TGiftCertificateReportForm", "Prolong date")};

} // namespace

// XX() casts the base's controller to the type created here, so the two must stay the same. The
// texts come second because ApplyLanguage needs the finished controls.
TGiftCertificateReportForm::TGiftCertificateReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TGiftCertificateReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TGiftCertificateReportForm::~TGiftCertificateReportForm() = default;

// The order matters: the controls are made first, then the controller gets its hotels, dates,
// types and staff, and ShowControls comes last because it reads those and writes to nearly all the
// controls.
void TGiftCertificateReportForm::FormCreate()
{
    setMinimumWidth(700);
    // AddPeriod is given the controller too; this window connects nothing to the two day buttons
    // itself.
    const TReportCheckSections::TPeriod dates = TReportCheckSections::AddPeriod(PeriodPanel, XX());
    lblFrom = dates.From;
    lblTo = dates.To;
    bbtnToday = dates.Today;
    bbtnYesterday = dates.Yesterday;

    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    // Made before its section because it is handed to Add as an extra button of the staff list.
    tbtnDeleted = TReportCheckSections::ToggleButton(PanelContent(FilterPanel), "tbtnDeleted");
    rzclStaff = FSections.Add(FilterPanel, "rzclStaff", {tbtnDeleted}).List;
    FNumberTitle = new QLabel(PanelContent(FilterPanel));
    TReportCheckSections::AddToPanel(FilterPanel, FNumberTitle);
    // The number field and "Clear" share one row widget, so that the panel takes them as a single
    // entry between staff and types.
    auto* numberRow = new QWidget(PanelContent(FilterPanel));
    auto* numberLayout = new QHBoxLayout(numberRow);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    edtNumber = new QLineEdit(numberRow);
    edtNumber->setObjectName(QStringLiteral("edtNumber"));
    edtNumber->setMaxLength(50);
    btnClear = new QPushButton(numberRow);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    numberLayout->addWidget(edtNumber, 1);
    numberLayout->addWidget(btnClear);
    TReportCheckSections::AddToPanel(FilterPanel, numberRow);
    connect(btnClear, &QPushButton::clicked, edtNumber, &QLineEdit::clear);
    rzclType = FSections.Add(FilterPanel, "rzclType").List;
    FSections.ConnectAllAndNone(this);
    // The hotels' "None" checks the signed-in hotel alone.
    connect(hotels.None, &QPushButton::clicked, this, [this] {
        // Qt runs slots in the order they were connected, so this one runs after any that
        // ConnectAllAndNone put on the same button and has the last word. With hotels 1, 3 and 5
        // and a login to hotel 3, the second row alone stays checked. Without a signed-in login no
        // hotel does.
        TLoginSMX* login = GetLoginSMX();
        for (int i = 0; i < rzclHotel->count(); ++i)
            rzclHotel->SetChecked(i, login && login->SignedIn()
                                         && rzclHotel->item(i)->data(Qt::UserRole).toInt() == login->HotelNumber());
    });
    // The staff list depends on this button, so it is loaded again at once and not when the report
    // is run. The flag must be set before LoadStaff.
    connect(tbtnDeleted, &QToolButton::toggled, this, [this](bool ADown) {
        XX().IncludeDeletedStaff = ADown;
        XX().LoadStaff();
        FSections.Show(rzclStaff, XX().Staff);
    });

    for (int i = 0; i < kGiftReportToggleCount; ++i) {
        auto* box = new QCheckBox(PanelContent(DisplayPanel));
        box->setObjectName(QLatin1String(kToggleNames[i]));
        TReportCheckSections::AddToPanel(DisplayPanel, box);
        // Uses clicked and not toggled: clicked comes from the user alone, so the setChecked calls
        // in ShowControls do not lead back into ToggleClicked.
        connect(box, &QCheckBox::clicked, this, [this, i](bool AOn) { ToggleClicked(i, AOn); });
        ToggleBoxes << box;
    }
    cbOtherHotel = new QCheckBox(PanelContent(DisplayPanel));
    cbOtherHotel->setObjectName(QStringLiteral("cbOtherHotel"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbOtherHotel);
    cbOnlyWithBalance = new QCheckBox(PanelContent(DisplayPanel));
    cbOnlyWithBalance->setObjectName(QStringLiteral("cbOnlyWithBalance"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbOnlyWithBalance);
    // "Prolonged" comes last, after the filters of the certificates.
    TReportCheckSections::AddToPanel(DisplayPanel, ToggleBoxes[grtProlonged]);
    // The box is hidden and not left out, because removing it would shift the indexes of the boxes
    // after it.
    ToggleBoxes[grtGlobalRedeemed]->setVisible(THotelSetupTX::SettingBool(hsGiftCertificateGlobalEnable, 0));
    for (const char* name : kSortNames) {
        auto* button = new QRadioButton(PanelContent(SortByPanel));
        button->setObjectName(QLatin1String(name));
        TReportCheckSections::AddToPanel(SortByPanel, button);
        SortButtons << button;
    }

    // The list is filled first and then read into the controller, so that both start with the same
    // hotels.
    SetHotelList(rzclHotel);
    XX().HotelList = HotelListOf(rzclHotel);
    // With a single hotel there is nothing to choose and no different hotel to compare with, so
    // the list and cbOtherHotel are both hidden.
    const bool severalHotels = rzclHotel->count() > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    cbOtherHotel->setVisible(severalHotels);
    // Set before the dates, so that the two setters below can already refresh the labels. Both get
    // the hotel's system date, which makes the opening period one day long.
    XX().OnChangeDate = [this] { ShowDates(); };
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    // Types and staff must be loaded before ShowControls, which copies both lists into their check
    // lists.
    XX().LoadTypes();
    XX().LoadStaff();
    ShowControls();
}

void TGiftCertificateReportForm::ApplyLanguage()
{
    setWindowTitle(tr("Gift Certificate Report"));
    // The titles follow the order of the FSections.Add calls in FormCreate: hotel, staff, type. A
    // further section needs its title at the same position, or the loop reads past the end of this
    // array.
    const char* const titles[] = {QT_TR_NOOP("Hotel"), QT_TR_NOOP("Staff"), QT_TR_NOOP("Gift Certificate type")};
    for (int i = 0; i < FSections.Sections().size(); ++i) {
        FSections.Sections()[i].Title->setText(tr(titles[i]));
        FSections.Sections()[i].All->setText(tr("All"));
        FSections.Sections()[i].None->setText(tr("None"));
    }
    tbtnDeleted->setText(tr("Del"));
    tbtnDeleted->setToolTip(tr("Include deactivated/deleted Staff"));
    FNumberTitle->setText(tr("Gift certificate number"));
    btnClear->setText(tr("Clear"));
    for (int i = 0; i < ToggleBoxes.size(); ++i)
        ToggleBoxes[i]->setText(tr(kToggleTexts[i]));
    cbOtherHotel->setText(tr("Only with different hotel"));
    cbOtherHotel->setToolTip(tr("Only show with different hotel"));
    cbOnlyWithBalance->setText(tr("Only with balance"));
    for (int i = 0; i < SortButtons.size(); ++i)
        SortButtons[i]->setText(tr(kSortTexts[i]));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    // The date labels mix translated words with the dates, so they have to be put together again
    // in the new language.
    ShowDates();
}

void TGiftCertificateReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // lblFrom is null until FormCreate has run, and ApplyLanguage would then use controls that do
    // not exist.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

// Runs from the controller's OnChangeDate and from ApplyLanguage. Each label has two lines, the
// caption and below it the date in the short format of the current settings.
void TGiftCertificateReportForm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

void TGiftCertificateReportForm::ToggleClicked(int AToggle, bool AOn)
{
    // The chosen order is saved first because ShowControls sets the sort buttons from Sorts;
    // without this, a choice made since the last read would jump back.
    for (int i = 0; i < SortButtons.size(); ++i)
        XX().Sorts[i] = SortButtons[i]->isChecked();
    // The controller may change other toggles along with this one, so ShowControls shows them all
    // again and not just the box that was clicked.
    XX().SetToggle(TGiftReportToggle(AToggle), AOn);
    ShowControls();
}

void TGiftCertificateReportForm::ShowControls()
{
    FSections.Show(rzclStaff, XX().Staff);
    FSections.Show(rzclType, XX().Types);
    for (int i = 0; i < ToggleBoxes.size(); ++i)
        ToggleBoxes[i]->setChecked(XX().Toggles[i]);
    cbOtherHotel->setChecked(XX().OnlyOtherHotel);
    cbOnlyWithBalance->setChecked(XX().OnlyWithBalance);
    edtNumber->setText(XX().GiftTokenNumber);
    {
        // Without the blocker, setChecked would emit toggled and load the staff again in the
        // middle of showing it.
        const QSignalBlocker blocker(tbtnDeleted);
        tbtnDeleted->setChecked(XX().IncludeDeletedStaff);
    }
    // Whether this order can be chosen is up to the controller, so it is brought up to date after
    // each toggle click too.
    SortButtons[grsProlongDate]->setEnabled(XX().ProlongDateEnabled);
    // The first entry set in Sorts wins. If none is set, the buttons stay as they are.
    for (int i = 0; i < SortButtons.size(); ++i)
        if (XX().Sorts[i]) {
            // There is no button group: radio buttons with the same parent are exclusive by
            // default, so checking one clears the rest.
            SortButtons[i]->setChecked(true);
            break;
        }
}

void TGiftCertificateReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    XX().HotelList = HotelListOf(rzclHotel);
    TReportCheckSections::Read(rzclStaff, XX().Staff);
    TReportCheckSections::Read(rzclType, XX().Types);
    for (int i = 0; i < ToggleBoxes.size(); ++i)
        XX().Toggles[i] = ToggleBoxes[i]->isChecked();
    // With one hotel the box is hidden and counts as off, whatever its check state.
    XX().OnlyOtherHotel = cbOtherHotel->isVisible() && cbOtherHotel->isChecked();
    XX().OnlyWithBalance = cbOnlyWithBalance->isChecked();
    // Blanks around the number are dropped, so a field of nothing but blanks is read as empty.
    XX().GiftTokenNumber = edtNumber->text().trimmed();
    XX().IncludeDeletedStaff = tbtnDeleted->isChecked();
    // A disabled "Prolong date" is read as off even while its button is still checked, and Sorts
    // then has no entry set.
    for (int i = 0; i < SortButtons.size(); ++i)
        XX().Sorts[i] = SortButtons[i]->isChecked() && SortButtons[i]->isEnabled();
}

void TGiftCertificateReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    ShowControls();
}

// The base reads first and ShowControls follows, so the window shows the controller as it is after
// the settings.
void TGiftCertificateReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    ShowControls();
}

} // namespace vendrix
