/*
 * Builds the bonus points report window and keeps its controls in step with the report controller,
 * reached through XX(). FormCreate makes the controls without captions and ApplyLanguage names
 * them, so the constructor runs them in that order and a language change repeats only the second.
 * The card list lives in the controller's Cards: typing, swiping, removing and clearing change
 * Cards first, and ShowCards then redraws the list box from it. ControlsToController carries the
 * other choices over to the controller, and ShowControls goes the other way.
 */
#include "reports/ui/BonusSystemReportForm.h"

#include "controls/ui/FlowLayout.h"
#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRadioButton>

namespace vendrix {

namespace {

// Object names and captions are matched by position, and the position is also the TBonusReportSort
// value, so the two arrays and the enum must keep one order.
const char* const kSortNames[] = {"rbCustomerNumber", "rbDate", "rbBonusPoints"};
// QT_TRANSLATE_NOOP only marks the texts for translation. ApplyLanguage passes them through tr()
// at run time, so the context given here has to stay the class name.
const char* const kSortTexts[] = {QT_TRANSLATE_NOOP("vendrix::TBonusSystemReportForm", "Customer Number"),
                                  QT_TRANSLATE_NOOP("vendrix::TBonusSystemReportForm", "Date"),
                                  QT_TRANSLATE_NOOP("vendrix::TBonusSystemReportForm", "Bonus points")};

// The button gets no caption here; ApplyLanguage sets it. AParent owns the button, and ALayout
// must be the layout of AParent.
QPushButton* Button(QWidget* AParent, QLayout* ALayout, const char* AName)
{
    auto* button = new QPushButton(AParent);
    button->setObjectName(QLatin1String(AName));
    ALayout->addWidget(button);
    return button;
}

} // namespace

TBonusSystemReportForm::TBonusSystemReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TBonusSystemReportXX>())
{
    FormCreate();
    ApplyLanguage();
    // Subscribed last, when the controls exist, because NotifyHandler writes to the card list. The
    // destructor takes the subscription back, so no card event reaches a destroyed window.
    GetNotificationSMX()->Add(this, {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError});
}

TBonusSystemReportForm::~TBonusSystemReportForm()
{
    GetNotificationSMX()->Remove(this);
}

void TBonusSystemReportForm::FormCreate()
{
    setMinimumWidth(700);
    const TReportCheckSections::TPeriod dates = TReportCheckSections::AddPeriod(PeriodPanel, XX());
    lblFrom = dates.From;
    lblTo = dates.To;
    bbtnToday = dates.Today;
    bbtnYesterday = dates.Yesterday;

    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    // Qt runs slots in the order they were connected, so the handler added below for None runs
    // after anything tied to that button here and has the last word on the checks.
    FSections.ConnectAllAndNone(this);
    // The hotels' "None" checks the signed-in hotel alone.
    connect(hotels.None, &QPushButton::clicked, this, [this] {
        // The login is asked for at the click, not when the window is built. With nobody signed in
        // the condition is false for every row, and None leaves no hotel checked.
        TLoginSMX* login = GetLoginSMX();
        for (int i = 0; i < rzclHotel->count(); ++i)
            rzclHotel->SetChecked(i, login && login->SignedIn()
                                         && rzclHotel->item(i)->data(Qt::UserRole).toInt() == login->HotelNumber());
    });
    QWidget* filters = PanelContent(FilterPanel);
    lblCardNumber = new QLabel(filters);
    lblCardNumber->setObjectName(QStringLiteral("lblCardNumber"));
    TReportCheckSections::AddToPanel(FilterPanel, lblCardNumber);
    edtCardNumber = new QLineEdit(filters);
    edtCardNumber->setObjectName(QStringLiteral("edtCardNumber"));
    edtCardNumber->setMaxLength(50);
    TReportCheckSections::AddToPanel(FilterPanel, edtCardNumber);
    // Two buttons a row, or one under the other in the narrow panel of a till's screen.
    auto* buttons = new QWidget(filters);
    auto* buttonLayout = new TFlowLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    btnAdd = Button(buttons, buttonLayout, "btnAdd");
    btnRemove = Button(buttons, buttonLayout, "btnRemove");
    TReportCheckSections::AddToPanel(FilterPanel, buttons);
    auto* clearRow = new QWidget(filters);
    auto* clearLayout = new QHBoxLayout(clearRow);
    clearLayout->setContentsMargins(0, 0, 0, 0);
    btnClear = Button(clearRow, clearLayout, "btnClear");
    TReportCheckSections::AddToPanel(FilterPanel, clearRow);
    lbCards = new QListWidget(filters);
    lbCards->setObjectName(QStringLiteral("lbCards"));
    lbCards->setMinimumHeight(80);
    TReportCheckSections::AddToPanel(FilterPanel, lbCards);
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(edtCardNumber, &QLineEdit::returnPressed, this, [this] { AddClick(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] {
        const int row = lbCards->currentRow();
        // A row number serves for both lists because ShowCards fills the box from Cards in order.
        // With nothing selected currentRow() is -1, and Cards stays as it is.
        if (row >= 0 && row < XX().Cards.size())
            XX().Cards.removeAt(row);
        ShowCards();
    });
    connect(btnClear, &QPushButton::clicked, this, [this] {
        XX().Cards.clear();
        ShowCards();
        edtCardNumber->clear();
        edtCardNumber->setFocus();
    });

    QWidget* display = PanelContent(DisplayPanel);
    cbIncludeAll = new QCheckBox(display);
    cbIncludeAll->setObjectName(QStringLiteral("cbIncludeAll"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbIncludeAll);
    cbIncludeExpired = new QCheckBox(display);
    cbIncludeExpired->setObjectName(QStringLiteral("cbIncludeExpired"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbIncludeExpired);
    // Hidden rather than left out, so the other methods can use the box without a null check.
    // ControlsToController reads a hidden box as off.
    cbIncludeExpired->setVisible(THotelSetupTX::SettingBool(hsUseBonusPointsExpired, 0));
    cbManualWares = new QCheckBox(display);
    cbManualWares->setObjectName(QStringLiteral("cbManualWares"));
    TReportCheckSections::AddToPanel(DisplayPanel, cbManualWares);
    for (const char* name : kSortNames) {
        auto* button = new QRadioButton(PanelContent(SortByPanel));
        button->setObjectName(QLatin1String(name));
        TReportCheckSections::AddToPanel(SortByPanel, button);
        SortButtons << button;
    }

    SetHotelList(rzclHotel);
    // Read after SetHotelList has filled the list, so the controller starts with the same hotels
    // as the window shows.
    XX().HotelList = HotelListOf(rzclHotel);
    const bool severalHotels = rzclHotel->count() > 1;
    // With a single hotel there is nothing to choose, so the title, the list and the button row
    // go. Hiding the parent of All takes the button along, and HotelListOf still reads the hidden
    // list.
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    XX().OnChangeDate = [this] { ShowDates(); };
    // The period starts as one day: both ends are the hotel's system date, which need not be the
    // computer's date.
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    ShowControls();
}

void TBonusSystemReportForm::ApplyLanguage()
{
    setWindowTitle(tr("Bonus Points"));
    FSections.Sections()[0].Title->setText(tr("Hotel"));
    FSections.Sections()[0].All->setText(tr("All"));
    FSections.Sections()[0].None->setText(tr("None"));
    lblCardNumber->setText(TBonusSystemReportXX::CardNumberCaption());
    edtCardNumber->setToolTip(tr("n, n, n-m"));
    btnAdd->setText(tr("Add"));
    btnRemove->setText(tr("Remove"));
    btnClear->setText(tr("Clear"));
    cbIncludeAll->setText(tr("Include all trans."));
    cbIncludeAll->setToolTip(tr("Include all transactions (ignore period)"));
    cbIncludeExpired->setText(tr("Incl. expired points"));
    cbIncludeExpired->setToolTip(tr("Include expired bonus points"));
    cbManualWares->setText(tr("Turnover manuel wares"));
    cbManualWares->setToolTip(tr("Show only turnover from manuel Bonuswares"));
    for (int i = 0; i < SortButtons.size(); ++i)
        SortButtons[i]->setText(tr(kSortTexts[i]));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    ShowDates();
}

void TBonusSystemReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // lblFrom is null until FormCreate has made the controls, so a language change that comes
    // earlier is passed over. The constructor calls ApplyLanguage itself.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

void TBonusSystemReportForm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

void TBonusSystemReportForm::AddClick()
{
    // What the text becomes is up to AddCard, so the list is redrawn from Cards and not from the
    // field. Focus goes back to the field, ready for the next number.
    XX().AddCard(edtCardNumber->text());
    ShowCards();
    edtCardNumber->clear();
    edtCardNumber->setFocus();
}

void TBonusSystemReportForm::ShowCards()
{
    lbCards->clear();
    for (const TBonusReportCard& card : XX().Cards)
        lbCards->addItem(card.Number);
}

// Shows the state the controller holds; the period and the hotels are not touched here. Sort is
// used directly as an index, so it must be a position within SortButtons.
void TBonusSystemReportForm::ShowControls()
{
    cbIncludeAll->setChecked(XX().IncludeAll);
    cbIncludeExpired->setChecked(XX().IncludeExpired);
    cbManualWares->setChecked(XX().ManualWaresOnly);
    // Radio buttons with a common parent exclude each other, so checking this one clears the one
    // checked before.
    SortButtons[XX().Sort]->setChecked(true);
    ShowCards();
}

void TBonusSystemReportForm::NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    // Follow sees each card event first, as it drives the wait cursor. Only when it returns true
    // is ACustomData taken to be the card's code.
    if (!FCardReadCursor.Follow(ANotifyEvent))
        return;
    const auto* code = static_cast<const QString*>(ACustomData);
    // AStop tells whether this window took the card: it is true only if there is a code and
    // CardRead accepted it. The list is redrawn in that case alone.
    AStop = code && XX().CardRead(*code);
    if (AStop)
        ShowCards();
}

void TBonusSystemReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    // A number still in the field is listed before the report runs.
    if (!edtCardNumber->text().trimmed().isEmpty())
        AddClick();
    XX().HotelList = HotelListOf(rzclHotel);
    XX().IncludeAll = cbIncludeAll->isChecked();
    // isHidden() tells whether the box itself was hidden by the setting. isVisible() would also be
    // false while a parent or the whole window is not shown, and would then drop a box the user
    // has checked.
    XX().IncludeExpired = !cbIncludeExpired->isHidden() && cbIncludeExpired->isChecked();
    XX().ManualWaresOnly = cbManualWares->isChecked();
    // The position of the checked button is the sort, so the second button gives
    // TBonusReportSort(1). If none were checked, Sort would keep its value.
    for (int i = 0; i < SortButtons.size(); ++i)
        if (SortButtons[i]->isChecked())
            XX().Sort = TBonusReportSort(i);
}

void TBonusSystemReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    // Emptied so that a number left in the field is not added by the next ControlsToController.
    edtCardNumber->clear();
    ShowControls();
}

} // namespace vendrix
