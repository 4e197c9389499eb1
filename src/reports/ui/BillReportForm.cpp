/*
 * Builds the bill journal window and keeps its many options in step with a TBillReportXX, the
 * controller held by the base class. Clicking a type or format box first stores the whole window
 * through ControlsToController, then calls the controller's setter, and ShowTypes redraws the
 * boxes from the result, since one setter may change several options. Sorts pairs the radio
 * buttons with their orders for laying out, reading, showing and enabling them. FShowing stops the
 * redrawing from being taken for clicks, and SetFormComponents and ReadProperties bring the
 * controller's values back to the screen.
 */
#include "reports/ui/BillReportForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/FormatSettings.h"
#include "settings/HotelSetupTX.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace vendrix {

namespace {

template <typename TWidget>
TWidget* Make(QWidget* AParent, const char* AName)
{
    auto* widget = new TWidget(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

} // namespace

// FormCreate must come first: ApplyLanguage writes to the controls it makes and reads the dates it
// sets. XX() relies on the controller handed to the base class here being a TBillReportXX.
TBillReportForm::TBillReportForm(QWidget* AOwner)
    : TStandardReportModulForm_W10(AOwner, std::make_unique<TBillReportXX>())
{
    FormCreate();
    ApplyLanguage();
}

TBillReportForm::~TBillReportForm() = default;

// The pairs are built from the current member pointers at each call, so the buttons must exist
// before the first call. The order of the entries is also the order in which the buttons are
// placed in the panel. A new sort needs its button, an entry here and a caption in ApplyLanguage.
QList<QPair<QRadioButton*, TBillReportOrderBy>> TBillReportForm::Sorts() const
{
    return {{rbBill, brobBill},
            {rbReference, brobReference},
            {rbUser, brobUser},
            {rbPayment, brobPayment},
            {rbDate, brobDate},
            {rbDueDate, brobDueDate},
            {rbOwnerHouseNumber, brobOwnerHouseNumber},
            {rbOwnerHouseType, brobOwnerHouseType}};
}

void TBillReportForm::FormCreate()
{
    SetReportAutomationType(rartBillJournal);
    pnlExcelFormat->setVisible(false);
    setMinimumWidth(700);

    const TReportCheckSections::TPeriod dates = TReportCheckSections::AddPeriod(PeriodPanel, XX());
    lblFrom = dates.From;
    lblTo = dates.To;
    bbtnToday = dates.Today;
    bbtnYesterday = dates.Yesterday;

    // The toggle is made before the section because Add takes it as an extra button of that
    // section.
    spedIncludeDeletedUser = TReportCheckSections::ToggleButton(this, "spedIncludeDeletedUser");
    rzclUser = FSections.Add(FilterPanel, "rzclUser", {spedIncludeDeletedUser}).List;
    spedIncludeDeletedPayment = TReportCheckSections::ToggleButton(this, "spedIncludeDeletedPayment");
    rzclPayment = FSections.Add(FilterPanel, "rzclPayment", {spedIncludeDeletedPayment}).List;
    // The whole section is kept, not just its list, because its title and button row are hidden
    // further down when there is one hotel.
    const TReportCheckSections::TSection hotels = FSections.Add(FilterPanel, "rzclHotel");
    rzclHotel = hotels.List;
    // Comes after the last Add, when the staff, payment and hotel sections are all in place.
    FSections.ConnectAllAndNone(this);
    // The ticks are read first, since ShowLists redraws the payments too and would otherwise put
    // back their state from before the user's last clicks.
    connect(spedIncludeDeletedUser, &QToolButton::toggled, this, [this] {
        ReadLists();
        XX().IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
        // Staff "Del" leaves the signed-in user alone checked.
        XX().LoadUsers(true);
        ShowLists();
    });
    connect(spedIncludeDeletedPayment, &QToolButton::toggled, this, [this] {
        XX().IncludeDeletedPayments = spedIncludeDeletedPayment->isChecked();
        XX().LoadPayments();
        ShowLists();
    });
    QWidget* filters = PanelContent(FilterPanel);
    lblCustomerNumber = Make<QLabel>(filters, "lblCustomerNumber");
    eCustomerNumber = Make<QLineEdit>(filters, "eCustomerNumber");
    bbCustomerNumberClear = Make<QPushButton>(filters, "bbCustomerNumberClear");
    // Digits, commas, minus signs, spaces and the decimal separator may be typed, in any order:
    // "7, 9, 12-15" passes and "7a" doesn't. An empty field passes as well. The check says nothing
    // about whether the ranges make sense.
    eCustomerNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,\\- ")
                           + QRegularExpression::escape(TFormatSettings::Current().DecimalSeparator)
                           + QStringLiteral("]*")),
        eCustomerNumber));
    TReportCheckSections::AddToPanel(FilterPanel, lblCustomerNumber);
    TReportCheckSections::AddToPanel(FilterPanel, eCustomerNumber);
    TReportCheckSections::AddToPanel(FilterPanel, bbCustomerNumberClear);
    connect(bbCustomerNumberClear, &QPushButton::clicked, this, [this] {
        eCustomerNumber->clear();
        eCustomerNumber->setFocus();
    });

    sbSpecified = TReportCheckSections::ToggleButton(this, "sbSpecified");
    sbPagePrDay = TReportCheckSections::ToggleButton(this, "sbPagePrDay");
    sbTodayPayments = TReportCheckSections::ToggleButton(this, "sbTodayPayments");
    QWidget* display = PanelContent(DisplayPanel);
    cbAproved = Make<QCheckBox>(display, "cbAproved");
    cbCancelled = Make<QCheckBox>(display, "cbCancelled");
    cbCorrections = Make<QCheckBox>(display, "cbCorrections");
    cbCorrections->setTristate(true);
    cbRefNo = Make<QCheckBox>(display, "cbRefNo");
    cbRefMain = Make<QCheckBox>(display, "cbRefMain");
    cbRefGuests = Make<QCheckBox>(display, "cbRefGuests");
    cbInvoiceNo = Make<QCheckBox>(display, "cbInvoiceNo");
    cbSettled = Make<QCheckBox>(display, "cbSettled");
    // The partly checked state stands for "don't filter by settlement" and is stored as
    // ynUndefined.
    cbSettled->setTristate(true);
    btAll = Make<QPushButton>(display, "btAll");
    btNone = Make<QPushButton>(display, "btNone");
    cbShowHotelName = Make<QCheckBox>(display, "cbShowHotelName");
    cbShowDueDate = Make<QCheckBox>(display, "cbShowDueDate");
    cbShowOwnerRoomInfo = Make<QCheckBox>(display, "cbShowOwnerRoomInfo");
    cbShowAltResNo = Make<QCheckBox>(display, "cbShowAltResNo");
    cbShowContactName = Make<QCheckBox>(display, "cbShowContactName");
    cbExpedia = Make<QCheckBox>(display, "cbExpedia");
    lblExternalEntityId = Make<QLabel>(display, "lblExternalEntityId");
    eExternalEntityId = Make<QLineEdit>(display, "eExternalEntityId");
    for (QWidget* widget : std::initializer_list<QWidget*>{
             sbSpecified, sbPagePrDay,         sbTodayPayments,  cbAproved,           cbCancelled,    cbCorrections,
             cbRefNo,     cbRefMain,           cbRefGuests,      cbInvoiceNo,         cbSettled,      btAll,
             btNone,      cbShowHotelName,     cbShowDueDate,    cbShowOwnerRoomInfo, cbShowAltResNo, cbShowContactName,
             cbExpedia,   lblExternalEntityId, eExternalEntityId})
        TReportCheckSections::AddToPanel(DisplayPanel, widget);
    // The toggles' rules are the controller's; the boxes show them.
    const auto rule = [this](QAbstractButton* AButton, void (TBillReportXX::*ASetter)(bool)) {
        // ASetter is captured by value because the handler outlives this lambda's call. The type
        // QAbstractButton lets tool buttons and check boxes share the same rule.
        connect(AButton, &QAbstractButton::toggled, this, [this, ASetter](bool AOn) {
            if (FShowing)
                return;
            // ShowTypes will redraw the sort buttons and the settled box from the controller, so
            // their present state must be stored first. If the user picks Staff and then ticks
            // Reference Number, brobUser is saved here and the Staff button stays checked; without
            // this step the selection would jump back to the order stored before.
            ControlsToController();
            (XX().*ASetter)(AOn);
            ShowTypes();
        });
    };
    rule(sbSpecified, &TBillReportXX::SetSpecified);
    rule(cbExpedia, &TBillReportXX::SetExpedia);
    rule(cbAproved, &TBillReportXX::SetAproved);
    rule(cbCancelled, &TBillReportXX::SetCancelled);
    rule(cbRefNo, &TBillReportXX::SetReference);
    rule(cbRefMain, &TBillReportXX::SetReferenceMain);
    rule(cbRefGuests, &TBillReportXX::SetReferenceGuests);
    // The caption names the state, so it has to be written anew when the state changes.
    // ControlsToController picks up the value itself later.
    connect(cbCorrections, &QCheckBox::stateChanged, this, [this] { ApplyLanguage(); });
    // The explicit setVisible matters beyond this box: ShowTypes asks isHidden about it to decide
    // whether the settled box may appear.
    cbInvoiceNo->setVisible(THotelSetupTX::Setting(hsUseInvoiceNumber, 0) == QLatin1String("1"));
    connect(cbInvoiceNo, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FShowing)
            return;
        ControlsToController();
        XX().InvoiceNumber = AOn;
        // Needed because the settled box comes and goes with the invoice number option.
        ShowTypes();
    });
    connect(cbShowContactName, &QCheckBox::toggled, this, [this] { ApplyLanguage(); });
    for (auto [button, on] : {std::pair{btAll, true}, std::pair{btNone, false}})
        connect(button, &QPushButton::clicked, this, [this, on = on] {
            // Stores the other choices before the types are switched together, for ShowTypes
            // redraws more than the types.
            ControlsToController();
            XX().SetAllTypes(on);
            ShowTypes();
        });

    QWidget* sort = PanelContent(SortByPanel);
    rbBill = Make<QRadioButton>(sort, "rbBill");
    rbReference = Make<QRadioButton>(sort, "rbReference");
    rbUser = Make<QRadioButton>(sort, "rbUser");
    rbPayment = Make<QRadioButton>(sort, "rbPayment");
    rbDate = Make<QRadioButton>(sort, "rbDate");
    rbDueDate = Make<QRadioButton>(sort, "rbDueDate");
    rbOwnerHouseNumber = Make<QRadioButton>(sort, "rbOwnerHouseNumber");
    rbOwnerHouseType = Make<QRadioButton>(sort, "rbOwnerHouseType");
    for (const auto& [button, order] : Sorts())
        TReportCheckSections::AddToPanel(SortByPanel, button);
    // The owner sorts and columns come with the owner folios.
    const bool owners = THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{rbOwnerHouseNumber, rbOwnerHouseType, cbShowOwnerRoomInfo})
        widget->setEnabled(owners);
    // Choosing an owner sort ticks the owner room column and leaving it unticks the column. Both
    // buttons are read at each signal, so going from house number to house type ends with the box
    // ticked, while going on to Date clears it. As toggled fires on a change alone, a tick the
    // user sets by hand stays until an owner sort is entered or left. FShowing isn't tested, so an
    // order shown by ShowTypes has the same effect.
    for (QRadioButton* owner : {rbOwnerHouseNumber, rbOwnerHouseType})
        connect(owner, &QRadioButton::toggled, this, [this] {
            cbShowOwnerRoomInfo->setChecked(rbOwnerHouseNumber->isChecked() || rbOwnerHouseType->isChecked());
        });

    SetHotelList(rzclHotel);
    XX().HotelList = HotelListOf(rzclHotel);
    // With one hotel the title, list and button row disappear, but the list keeps its entry and
    // HotelListOf goes on reading it.
    const bool severalHotels = rzclHotel->count() > 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{hotels.Title, rzclHotel, hotels.All->parentWidget()})
        widget->setVisible(severalHotels);
    XX().OnChangeDate = [this] { ShowDates(); };
    const QDate today = THotelSetupTX::SystemDateGet();
    XX().SetFromDate(today);
    XX().SetToDate(today);
    XX().LoadUsers(true);
    XX().LoadPayments();
    spedIncludeDeletedUser->setChecked(XX().IncludeDeletedUsers);
    // Emits stateChanged and thus runs ApplyLanguage, so the controls that method writes to must
    // all have been made above this line.
    cbCorrections->setCheckState(Qt::PartiallyChecked);
    ShowTypes();
    ShowLists();
}

void TBillReportForm::ApplyLanguage()
{
    setWindowTitle(tr("Vendrix - Bill journal"));
    // The titles are matched to the sections by position: staff, payment, hotel, as FormCreate
    // adds them. A further section without a title here would make the loop read past the end of
    // the array.
    const char* const titles[] = {QT_TR_NOOP("Staff"), QT_TR_NOOP("Payment"), QT_TR_NOOP("Hotel")};
    for (int i = 0; i < FSections.Sections().size(); ++i) {
        FSections.Sections()[i].Title->setText(tr(titles[i]));
        FSections.Sections()[i].All->setText(tr("All"));
        FSections.Sections()[i].None->setText(tr("None"));
    }
    spedIncludeDeletedUser->setText(tr("Del"));
    spedIncludeDeletedUser->setToolTip(tr("Include deactivated/deleted Staff"));
    spedIncludeDeletedPayment->setText(tr("Del"));
    spedIncludeDeletedPayment->setToolTip(tr("Include deactivated/deleted Payment"));
    lblCustomerNumber->setText(tr("Customer number"));
    eCustomerNumber->setToolTip(tr("n, n, n-m"));
    bbCustomerNumberClear->setText(tr("Clear"));
    sbSpecified->setText(tr("Specified"));
    sbPagePrDay->setText(tr("Page pr Day"));
    sbTodayPayments->setText(tr("Today payments"));
    sbTodayPayments->setToolTip(tr("Today payments only"));
    cbAproved->setText(tr("Out of house"));
    cbCancelled->setText(tr("Cancelled"));
    cbCorrections->setText(cbCorrections->checkState() == Qt::Checked     ? tr("Corrections only")
                           : cbCorrections->checkState() == Qt::Unchecked ? tr("No corrections")
                                                                          : tr("Corrections included"));
    cbRefNo->setText(tr("Reference Number"));
    cbRefMain->setText(tr("Main"));
    cbRefGuests->setText(tr("Guests"));
    cbInvoiceNo->setText(tr("Invoice Number"));
    cbSettled->setText(tr("Settled"));
    btAll->setText(tr("All"));
    btNone->setText(tr("None"));
    cbShowHotelName->setText(tr("Show hotel name"));
    cbShowDueDate->setText(tr("Show Due date"));
    cbShowOwnerRoomInfo->setText(tr("Show owner room info"));
    cbShowAltResNo->setText(tr("Show Alt. Res. No"));
    // Here the box works as a switch between two names, so its caption tells which of them is
    // chosen; the handler on toggled calls this method to renew it.
    cbShowContactName->setText(cbShowContactName->isChecked() ? tr("Show Contact name") : tr("Show Customer name"));
    cbExpedia->setText(tr("Expedia format"));
    lblExternalEntityId->setText(tr("External Entity ID"));
    rbBill->setText(tr("Bill Number"));
    rbReference->setText(tr("Reference Number"));
    rbUser->setText(tr("Staff"));
    rbPayment->setText(tr("Payment"));
    rbDate->setText(tr("Date"));
    rbDueDate->setText(tr("Due date"));
    rbOwnerHouseNumber->setText(tr("Owner house number"));
    rbOwnerHouseType->setText(tr("Owner house type"));
    bbtnToday->setText(tr("Today"));
    bbtnYesterday->setText(tr("Yesterday"));
    ShowDates();
}

void TBillReportForm::changeEvent(QEvent* AEvent)
{
    TStandardReportModulForm_W10::changeEvent(AEvent);
    // Guards against a language change that arrives before FormCreate has made the labels, when
    // the pointers are still null.
    if (AEvent->type() == QEvent::LanguageChange && lblFrom)
        ApplyLanguage();
}

// Caption and date share one label, so a new language and a new date both have to rebuild the full
// text.
void TBillReportForm::ShowDates()
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    lblFrom->setText(tr("Selected from date") + QLatin1Char('\n') + XX().GetFromDate().toString(format));
    lblTo->setText(tr("Selected to date") + QLatin1Char('\n') + XX().GetToDate().toString(format));
}

// Shows the controller's options and greys out those that can't be changed at present. Each
// setChecked may emit toggled, and FShowing makes the handlers set up by FormCreate's rule and the
// invoice handler ignore it; otherwise a half-filled window would be stored in the controller.
void TBillReportForm::ShowTypes()
{
    FShowing = true;
    const TBillReportXX& xx = XX();
    const bool specified = xx.Specified();
    sbSpecified->setChecked(specified);
    cbExpedia->setChecked(xx.Expedia());
    cbAproved->setChecked(xx.Aproved());
    cbCancelled->setChecked(xx.Cancelled());
    cbRefNo->setChecked(xx.Reference());
    cbRefMain->setChecked(xx.ReferenceMain());
    cbRefGuests->setChecked(xx.ReferenceGuests());
    cbRefMain->setEnabled(xx.Reference());
    cbRefGuests->setEnabled(xx.Reference());
    cbInvoiceNo->setChecked(xx.InvoiceNumber);
    // The reverse of the mapping in ControlsToController: any value other than ynYes and ynNo
    // shows as partly checked.
    cbSettled->setCheckState(xx.Settled == ynYes  ? Qt::Checked
                             : xx.Settled == ynNo ? Qt::Unchecked
                                                  : Qt::PartiallyChecked);
    // isHidden reports whether the invoice box was itself hidden in FormCreate. isVisible wouldn't
    // do, as it is false for every control until the window is on screen, and this method already
    // runs during construction.
    cbSettled->setVisible(!cbInvoiceNo->isHidden() && xx.InvoiceNumber);
    // Radio buttons under one parent exclude each other, and Qt ignores an attempt to uncheck the
    // one that is checked. Thus it is the matching entry that moves the selection; if no entry
    // matched, the earlier choice would stay.
    for (const auto& [button, order] : Sorts())
        button->setChecked(order == xx.Order);
    // While "Specified" is down its rules hold the controls it sets.
    for (QWidget* widget : std::initializer_list<QWidget*>{cbAproved, cbCancelled, cbShowHotelName, cbShowDueDate,
                                                           cbExpedia, eExternalEntityId})
        widget->setEnabled(!specified);
    // Bill Number stays enabled, so one order remains open while Specified is on. Otherwise an
    // order outside the range from brobOwnerHouseNumber to brobOwnerHouseType is enabled at once,
    // and one inside it needs the owner folio setting as well. With Specified and that setting
    // both off, Staff can be clicked and Owner house type can't. The comparison counts on the two
    // owner orders standing next to each other in the enum.
    for (const auto& [button, order] : Sorts())
        if (order != brobBill)
            button->setEnabled(!specified
                               && (order < brobOwnerHouseNumber || order > brobOwnerHouseType
                                   || THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0)));
    FShowing = false;
}

void TBillReportForm::ShowLists()
{
    FSections.Show(rzclUser, XX().Users);
    FSections.Show(rzclPayment, XX().Payments);
}

// Must run before anything that reloads or redraws the lists, since until then the latest ticks
// exist just in the widgets.
void TBillReportForm::ReadLists()
{
    XX().HotelList = HotelListOf(rzclHotel);
    TReportCheckSections::Read(rzclUser, XX().Users);
    TReportCheckSections::Read(rzclPayment, XX().Payments);
}

// Specified, Expedia, approval, cancellation and the reference flags aren't copied here: they go
// through setters that may change other options, and the click handlers have called those already.
// The handlers use this method too, so it must not redraw anything.
void TBillReportForm::ControlsToController()
{
    TStandardReportModulForm_W10::ControlsToController();
    TBillReportXX& xx = XX();
    ReadLists();
    xx.IncludeDeletedUsers = spedIncludeDeletedUser->isChecked();
    xx.IncludeDeletedPayments = spedIncludeDeletedPayment->isChecked();
    xx.CustomerNumber = eCustomerNumber->text();
    xx.TodayPayments = sbTodayPayments->isChecked();
    xx.InvoiceNumber = cbInvoiceNo->isChecked();
    // Read even while the box is hidden, in which case it keeps the state that ShowTypes last gave
    // it.
    xx.Settled = cbSettled->checkState() == Qt::Checked     ? ynYes
                 : cbSettled->checkState() == Qt::Unchecked ? ynNo
                                                            : ynUndefined;
    xx.Corrections = cbCorrections->checkState() == Qt::Checked     ? ynYes
                     : cbCorrections->checkState() == Qt::Unchecked ? ynNo
                                                                    : ynUndefined;
    xx.ShowHotelName = cbShowHotelName->isChecked();
    xx.ShowDueDate = cbShowDueDate->isChecked();
    xx.ShowOwnerRoomInfo = cbShowOwnerRoomInfo->isChecked();
    xx.ShowAltResNo = cbShowAltResNo->isChecked();
    xx.UseContactName = cbShowContactName->isChecked();
    xx.ExternalEntityId = eExternalEntityId->text();
    // If no button is checked, the order already in the controller stays.
    for (const auto& [button, order] : Sorts())
        if (button->isChecked())
            xx.Order = order;
}

void TBillReportForm::SetFormComponents()
{
    TStandardReportModulForm_W10::SetFormComponents();
    // A button whose state changes here emits toggled, and its handler reloads the list in
    // question from the controller; the calls at the end then show the final state.
    spedIncludeDeletedUser->setChecked(XX().IncludeDeletedUsers);
    spedIncludeDeletedPayment->setChecked(XX().IncludeDeletedPayments);
    sbTodayPayments->setChecked(XX().TodayPayments);
    ShowTypes();
    ShowLists();
}

void TBillReportForm::ReadProperties(TIniText& APSFile, const QString& AKey)
{
    TStandardReportModulForm_W10::ReadProperties(APSFile, AKey);
    // This toggle isn't among the controls that ShowTypes sets, so it has to be brought up to date
    // separately.
    sbTodayPayments->setChecked(XX().TodayPayments);
    ShowTypes();
    ShowLists();
}

} // namespace vendrix
