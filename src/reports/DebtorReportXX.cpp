/*
 * Turns window toggles into query choices and prints the rows those choices select. The public
 * toggle arrays are the shared state: click methods rewrite them, the set-building methods read
 * them, and OpenDebtorQuery copies the outcome into one reused query object. PrepareNew drives a
 * run: base preparation, a check of the payment choice, hotel ticks, the query, then Bind, which
 * attaches rows, texts and print hooks to a fresh report. A caller sets a toggle's new state first
 * and calls its click method afterwards, because the presets decide from the state they find.
 */
#include "reports/DebtorReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSet.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The context string must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses
// and Qt hands back the untranslated source text.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TDebtorReportForm", AText);
}

// Indexed by TDebtorStatusToggle, so the order must match that enum and kStatusCaptions. A missing
// entry would still compile and leave a zero value at the end, so change the enum, the count and
// both tables together.
constexpr TReservationStatus kStatuses[kDebtorStatusCount] = {rsTentative,  rsProvisional, rsConfirmed,
                                                              rsGuaranteed, rsInhouse,     rsOutOfHouse,
                                                              rsCancelled,  rsNoShow,      rsWaitinglist};
// Indexed by TDebtorKindToggle, in step with kKindCaptions: dktInvoices is 3 and picks ftInvoice
// here and "Invoices" there.
constexpr TFolioType kKinds[kDebtorKindCount] = {ftMain, ftSales, ftHall, ftInvoice, ftRoom, ftTable};

// The captions the criteria lines print, in the window's order.
const char* const kStatusCaptions[kDebtorStatusCount] = {
    QT_TRANSLATE_NOOP("TDebtorReportForm", "Tentativ"),    QT_TRANSLATE_NOOP("TDebtorReportForm", "Provisional"),
    QT_TRANSLATE_NOOP("TDebtorReportForm", "Confirmed"),   QT_TRANSLATE_NOOP("TDebtorReportForm", "Guaranteed"),
    QT_TRANSLATE_NOOP("TDebtorReportForm", "In-House"),    QT_TRANSLATE_NOOP("TDebtorReportForm", "Out of House"),
    QT_TRANSLATE_NOOP("TDebtorReportForm", "X-Cancelled"), QT_TRANSLATE_NOOP("TDebtorReportForm", "No-Show"),
    QT_TRANSLATE_NOOP("TDebtorReportForm", "Waiting list")};
const char* const kKindCaptions[kDebtorKindCount] = {QT_TRANSLATE_NOOP("TDebtorReportForm", "Main Reservations"),
                                                     QT_TRANSLATE_NOOP("TDebtorReportForm", "Sales"),
                                                     QT_TRANSLATE_NOOP("TDebtorReportForm", "Halls"),
                                                     QT_TRANSLATE_NOOP("TDebtorReportForm", "Invoices"),
                                                     QT_TRANSLATE_NOOP("TDebtorReportForm", "Rooms"),
                                                     QT_TRANSLATE_NOOP("TDebtorReportForm", "Tables")};

// The payment kinds of the payments toggle.
constexpr TPaymentType kPaymentKinds[] = {ptLedger,
                                          ptVoucher,
                                          ptCash,
                                          ptCreditCard,
                                          ptTransfer,
                                          ptCurrency,
                                          ptOther,
                                          ptSMS,
                                          ptTips,
                                          ptExpenses,
                                          ptCreditor,
                                          ptGiftCertificateRedeem,
                                          ptGiftCertificateCancel,
                                          ptGiftCertificateIssue,
                                          ptBonus};

// The statuses of guests who have not arrived yet.
constexpr TDebtorStatusToggle kNotArrived[] = {dstWaitingList, dstTentative, dstProvisional, dstConfirmed,
                                               dstGuaranteed};

// A 'yyyymmdd' date of the rows as the layouts print it: day, month and year of
// two digits with the user's separator.
QString LayoutDate(const QString& ADate)
{
    // A blank date returns before QualifyDate is asked, so it prints as nothing.
    if (ADate.trimmed().isEmpty())
        return QString();
    // The separator is read on each call, so a changed setting shows at once. With "-" the row
    // value 20240309 prints as 09-03-24.
    const QString sep(TFormatSettings::Current().DateSeparator);
    return TString::QualifyDate(THotelSetupTX::SystemDateGet(), ADate.trimmed(),
                                QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yy"));
}

} // namespace

// Builds a usable state without Show having run. An empty report name falls back to the settings
// name of the type; the steps below then run the same click rules as the window, so the enabled
// flags agree with the toggles.
TDebtorReportXX::TDebtorReportXX(TDebtorReportType AType, const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName(AType) : AReportName), FType(AType)
{
    Statuses[dstInhouse] = true;
    Kinds.fill(true);
    KindVisible.fill(true);
    Payments.fill(dtsTicked);
    PaymentEnabled.fill(true);
    IncludeFuture = THotelSetupTX::SettingBool(hsDefaultIncludeFutureTransactions, 0);
    IncludeTodayEnabled = !IncludeFuture;
    OwnerFolioVisible = THotelSetupTX::SettingBool(hsOwnerFolioUpdateEnabled, 0);
    for (TDebtorPaymentToggle toggle : {dptDeposit, dptTurnover, dptPayments})
        PaymentClicked(toggle);
    // Comes last because it settles the kinds: ShowOnlyRecDep is still false here, so in-house
    // stays on, the not-arrived statuses go off and every kind is ticked, whatever the payment
    // clicks did before.
    ShowOnlyRecDepClicked();
}

TDebtorReportXX::~TDebtorReportXX() = default;

// Static, because the constructor needs it for the base class before FType has been set.
QString TDebtorReportXX::SettingsName(TDebtorReportType AType)
{
    return AType == drtOwnerBalance ? QStringLiteral("VendrixOwnerBalance") : QStringLiteral("VendrixDebtor");
}

// ---------------------------------------------------------------- the window's rules

void TDebtorReportXX::Show()
{
    // Has to come before OwnerPreset at the end, which narrows the kinds to invoices again.
    // Statuses and payment states are left as they were.
    Kinds.fill(true);
    const bool owner = FType == drtOwnerBalance;
    // Invoices are missing from this list on purpose of the rule: that kind stays visible for both
    // report types, and it is the one OwnerPreset ticks.
    for (TDebtorKindToggle kind : {dktMain, dktSales, dktHalls, dktRooms, dktTables})
        KindVisible[kind] = !owner;
    PaymentsVisible = !owner;
    DepositButtonVisible = !owner;
    // Follows the report type in both directions, so showing the debtor report also clears an
    // owner-folio choice made earlier.
    ShowOnlyOwnerFolio = owner;
    if (owner)
        OwnerPreset();
}

void TDebtorReportXX::StatusAll()
{
    // Out of house is held off while the question is open and goes on only for an explicit Yes;
    // any other result leaves the remaining eight statuses ticked.
    Statuses.fill(true);
    Statuses[dstOutOfHouse] = false;
    const QString question = QLatin1Char('"') + Text("Out of house status") + QLatin1Char('"')
                             + Text(" takes several minutes. Do you want to include Out of House?");
    Statuses[dstOutOfHouse] = TDialog::MessageDLGCenter(nullptr, question, mtWarning, {mbYes, mbNo}) == mrYes;
}

void TDebtorReportXX::StatusDefault()
{
    Statuses.fill(false);
    Statuses[dstInhouse] = true;
}

void TDebtorReportXX::StatusNone()
{
    Statuses.fill(false);
}

void TDebtorReportXX::KindsAll(bool AOn)
{
    Kinds.fill(AOn);
}

// Leaves invoices as the single ticked kind. Callers that tick kinds in bulk have to run this
// afterwards when owner folios are wanted.
void TDebtorReportXX::OwnerPreset()
{
    Kinds.fill(false);
    Kinds[dktInvoices] = true;
}

void TDebtorReportXX::NotArrivedPreset()
{
    Statuses.fill(false);
    for (TDebtorStatusToggle status : kNotArrived)
        Statuses[status] = true;
}

// Moves these three kinds together and leaves main reservations, halls and rooms as they are.
void TDebtorReportXX::SalesInvoicesTables(bool AOn)
{
    Kinds[dktSales] = AOn;
    Kinds[dktInvoices] = AOn;
    Kinds[dktTables] = AOn;
}

// Greyed counts as on here, since it still means that the kind is summed.
bool TDebtorReportXX::TurnoverOrPaymentsOn() const
{
    return Payments[dptTurnover] != dtsUnticked || Payments[dptPayments] != dtsUnticked;
}

// Recomputes all three enabled flags from the states. With deposit greyed, turnover and payments
// become disabled while deposit itself stays enabled, so the user can click it out of that state
// again.
void TDebtorReportXX::EnableByGreyed()
{
    // A greyed toggle is the only kind summed: the other two cannot be chosen.
    for (int i = 0; i < 3; ++i) {
        // The toggle's own state is skipped through j != i; otherwise a greyed toggle would
        // disable itself.
        bool otherGreyed = false;
        for (int j = 0; j < 3; ++j)
            otherGreyed = otherGreyed || (j != i && Payments[j] == dtsGreyed);
        PaymentEnabled[i] = !otherGreyed;
    }
}

// Applies the side effects of a payment toggle on kinds and statuses. Turnover and payments share
// one rule, while deposit has a case for each of its three states.
void TDebtorReportXX::PaymentClicked(TDebtorPaymentToggle AToggle)
{
    // With owner folios only, a click on turnover or payments just restores the invoices-only
    // choice and returns before the enabled flags are recomputed.
    if (AToggle != dptDeposit && ShowOnlyOwnerFolio) {
        OwnerPreset();
        return;
    }
    EnableByGreyed();
    if (AToggle != dptDeposit) {
        SalesInvoicesTables(true);
        return;
    }
    switch (Payments[dptDeposit]) {
    // Only deposits: the statuses change to guests not yet arrived, and of the three grouped kinds
    // just tables remains ticked.
    case dtsGreyed:
        NotArrivedPreset();
        Kinds[dktSales] = false;
        Kinds[dktInvoices] = false;
        Kinds[dktTables] = true;
        break;
    case dtsTicked:
        // Deposit is the sole kind chosen, so the statuses move to guests not yet arrived. If
        // turnover or payments is on as well, the user's statuses are kept.
        if (Payments[dptTurnover] == dtsUnticked && Payments[dptPayments] == dtsUnticked)
            NotArrivedPreset();
        if (TurnoverOrPaymentsOn())
            SalesInvoicesTables(true);
        else if (ShowOnlyOwnerFolio)
            OwnerPreset();
        else
            SalesInvoicesTables(false);
        break;
    case dtsUnticked:
        // Without deposit the three kinds follow the other toggles: ticked if turnover or payments
        // is on, cleared if both are off.
        SalesInvoicesTables(TurnoverOrPaymentsOn());
        break;
    }
}

void TDebtorReportXX::OwnerFolioClicked()
{
    OwnerPreset();
}

// Switching on selects the not-arrived statuses and clears sales, invoices and tables. Switching
// off drops those five statuses, turns in-house on and ticks every kind; out of house, cancelled
// and no-show keep their state on that path.
void TDebtorReportXX::ShowOnlyRecDepClicked()
{
    if (ShowOnlyRecDep) {
        NotArrivedPreset();
        SalesInvoicesTables(false);
        return;
    }
    for (TDebtorStatusToggle status : kNotArrived)
        Statuses[status] = false;
    Statuses[dstInhouse] = true;
    Kinds.fill(true);
}

// Changes only whether the "today" choice can be used; the value of IncludeToday itself stays.
void TDebtorReportXX::IncludeFutureClicked()
{
    IncludeTodayEnabled = !IncludeFuture;
}

void TDebtorReportXX::NightOrDepositClicked()
{
    if (NightDown) {
        // SetFormComponents clears both button flags, so the deposit flag is saved first and both
        // are put back afterwards. Without this the press would undo itself.
        const bool deposit = DepositDown;
        SetFormComponents();
        NightDown = true;
        DepositDown = deposit;
        // A night run covers every status, out of house included and without the question
        // StatusAll asks. Owner folios keep the statuses the reset gave them.
        if (!ShowOnlyOwnerFolio)
            Statuses.fill(true);
    } else {
        // Applies the deposits-only choice first; if both buttons turn out to be released, the
        // reset below replaces it with the defaults.
        Payments[dptDeposit] = dtsGreyed;
        PaymentClicked(dptDeposit);
        if (!DepositDown)
            SetFormComponents();
    }
    if (NightDown || DepositDown) {
        // A closed day has no place for future transactions, and the click method must follow so
        // that the enabled flag agrees with the new value.
        IncludeFuture = false;
        IncludeFutureClicked();
        const QDate system = THotelSetupTX::SystemDateGet();
        // Only a missing date or one not yet closed is moved. With system date 10 March, a from
        // date of 10 March makes both dates 9 March, while 5 March is kept together with its to
        // date.
        if (!GetFromDate().isValid() || GetFromDate() >= system) {
            SetFromDate(system.addDays(-1));
            SetToDate(system.addDays(-1));
        }
    }
    IncludeToday = true;
    IncludeTodayVisible = false;
}

// Returns the window to its defaults. The click methods are called after each change because they
// carry the dependent flags, and several of them overwrite kinds, so the order of the steps
// matters.
void TDebtorReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    IncludeFuture = THotelSetupTX::SettingBool(hsDefaultIncludeFutureTransactions, 0);
    IncludeFutureClicked();
    for (TDebtorPaymentToggle toggle : {dptDeposit, dptTurnover, dptPayments})
        PaymentClicked(toggle);
    ShowOnlyRecDepClicked();
    // ShowOnlyRecDepClicked may just have ticked every kind, so the owner choice has to be
    // restored here.
    if (ShowOnlyOwnerFolio)
        OwnerPreset();
    else
        Kinds.fill(true);
    // Deposit goes first: its click can tick sales and tables, and in owner-folio mode the
    // turnover and payments clicks that follow bring the kinds back to invoices only.
    for (TDebtorPaymentToggle toggle : {dptDeposit, dptTurnover, dptPayments}) {
        Payments[toggle] = dtsTicked;
        PaymentClicked(toggle);
    }
    Sort = dsoName;
    NightDown = false;
    DepositDown = false;
}

// ---------------------------------------------------------------- the query's choices

TSetOfPaymentTypes TDebtorReportXX::PaymentTypeSet() const
{
    TSetOfPaymentTypes set;
    const auto on = [this](TDebtorPaymentToggle AToggle) {
        return PaymentEnabled[AToggle] && Payments[AToggle] != dtsUnticked;
    };
    // Turnover lines travel in the set as ptNotDefined, so that member is a real choice and not an
    // empty marker.
    if (on(dptTurnover))
        set.Include(ptNotDefined);
    if (on(dptDeposit))
        set.Include(ptReceivedDeposit);
    if (on(dptPayments))
        for (TPaymentType kind : kPaymentKinds)
            set.Include(kind);
    return set;
}

TReservationStatusSet TDebtorReportXX::StatusSet() const
{
    TReservationStatusSet set;
    for (int i = 0; i < kDebtorStatusCount; ++i)
        if (Statuses[i])
            set.Include(kStatuses[i]);
    return set;
}

// A kind must be both ticked and visible. After Show for the owner balance only invoices can enter
// the set, even if a hidden kind is still ticked.
TFolioTypeSet TDebtorReportXX::FolioTypeSet() const
{
    TFolioTypeSet set;
    for (int i = 0; i < kDebtorKindCount; ++i)
        if (Kinds[i] && KindVisible[i])
            set.Include(kKinds[i]);
    return set;
}

QString TDebtorReportXX::OrderByStr() const
{
    return TDebtorReport::OrderBySQL(Sort);
}

// A ticked hotel without a customer number is left out. If the ticked hotels have customers 12 and
// 40 and 12 is the local hotel, the result is "-1,12,40"; with nothing ticked it is an empty
// string.
QString TDebtorReportXX::HotelCSV() const
{
    QStringList numbers;
    for (const THotelListEntry& hotel : HotelList.Entries) {
        int customer = 0;
        if (hotel.Checked && TCustomerFX::GetCustomerNumberFromHotelNumber(hotel.HotelNumber, customer))
            numbers << QString::number(customer);
    }
    // The local hotel keeps some balances on hotel customer number -1.
    TBasicClient& hotels = TCustomerFX::SharedHotels().Client();
    // Walks the shared hotel list and so moves its cursor. The search stops at the first match,
    // which keeps -1 from being added twice.
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        if (hotels.FieldByName(QStringLiteral("LocalHotel")).toInt() == 1
            && numbers.contains(hotels.FieldByName(QStringLiteral("CustomerNumber")).toString())) {
            numbers.prepend(QStringLiteral("-1"));
            break;
        }
    return numbers.join(QLatin1Char(','));
}

// Night wins when both buttons are down, giving 1 and not 2.
int TDebtorReportXX::NightAuditType() const
{
    return NightDown ? 1 : DepositDown ? 2 : 0;
}

// The query object is created once and reused, so rows of an earlier run are replaced. The from
// date is the only date handed over.
bool TDebtorReportXX::OpenDebtorQuery()
{
    if (!FQuery)
        FQuery = std::make_shared<TDebtorReport>();
    TDebtorReport& q = *FQuery;
    q.HotelCSV = HotelCSV();
    q.IncludeFutureTransactions = IncludeFuture;
    q.IncludeToday = IncludeToday;
    q.NoZero = NoZero;
    q.IncludeOnlyOwnerFolio = ShowOnlyOwnerFolio;
    q.PaymentTypeSet = PaymentTypeSet();
    q.Date = GetFromDate();
    q.NightAuditType = NightAuditType();
    // The client rows and the query are closed before the new selection is made, and opened in the
    // opposite order: the query first, then the client rows that are tested for emptiness.
    q.Client().Close();
    q.Close();
    q.StatusSet = StatusSet();
    q.FolioTypeSet = FolioTypeSet();
    q.OrderByStr = OrderByStr();
    q.SelectDebtor();
    q.Open();
    q.Client().Open();
    return !q.Client().IsEmpty();
}

// Null until OpenDebtorQuery has run once. The pointer belongs to the query object, so it must not
// outlive it.
TDataSet* TDebtorReportXX::Rows() const
{
    return FQuery ? &FQuery->Client() : nullptr;
}

// ---------------------------------------------------------------- the report

QString TDebtorReportXX::StatusLetter(int AStatus)
{
    static const char* const letters[] = {"C", "P", "G", "W", "T", "I", "O", "X", "N"};
    return AStatus >= 0 && AStatus < 9 ? QLatin1String(letters[AStatus]) : QString();
}

QString TDebtorReportXX::StatusCaption(TDebtorStatusToggle AToggle)
{
    return Text(kStatusCaptions[AToggle]);
}

QString TDebtorReportXX::KindCaption(TDebtorKindToggle AToggle)
{
    return Text(kKindCaptions[AToggle]);
}

// Rows follow TDebtorPaymentToggle and columns TDebtorToggleState, so dptDeposit with dtsGreyed
// reads row 1, column 2: "Only deposit".
QString TDebtorReportXX::PaymentCaption(TDebtorPaymentToggle AToggle, TDebtorToggleState AState)
{
    static const char* const captions[3][3] = {{QT_TRANSLATE_NOOP("TDebtorReportForm", "Excl. turnover"),
                                                QT_TRANSLATE_NOOP("TDebtorReportForm", "Incl. turnover"),
                                                QT_TRANSLATE_NOOP("TDebtorReportForm", "Only turnover")},
                                               {QT_TRANSLATE_NOOP("TDebtorReportForm", "Excl. deposit"),
                                                QT_TRANSLATE_NOOP("TDebtorReportForm", "Incl. deposit"),
                                                QT_TRANSLATE_NOOP("TDebtorReportForm", "Only deposit")},
                                               {QT_TRANSLATE_NOOP("TDebtorReportForm", "Excl. payments"),
                                                QT_TRANSLATE_NOOP("TDebtorReportForm", "Incl. payments"),
                                                QT_TRANSLATE_NOOP("TDebtorReportForm", "Only payments")}};
    return Text(captions[AToggle][AState]);
}

QString TDebtorReportXX::PaymentHint(TDebtorPaymentToggle AToggle, TDebtorToggleState AState)
{
    if (AToggle != dptPayments)
        return QString();
    static const char* const hints[3] = {QT_TRANSLATE_NOOP("TDebtorReportForm", "Excl. payments from transactions"),
                                         QT_TRANSLATE_NOOP("TDebtorReportForm", "Incl. payments from transactions"),
                                         QT_TRANSLATE_NOOP("TDebtorReportForm", "Only payments from transactions")};
    return Text(hints[AState]);
}

TDebtorReportTexts TDebtorReportXX::Texts() const
{
    TDebtorReportTexts texts;
    const QDate system = THotelSetupTX::SystemDateGet();
    const QString date = LayoutDate(GetFromDate().toString(QStringLiteral("yyyyMMdd")));
    // A from date on or after the system date is titled "Now", an earlier one "Nightaudit". With
    // system date 10 March and from date 9 March the title ends in "Nightaudit".
    texts.Title = (FType == drtOwnerBalance ? Text("Owner Balance") : Text("Debtor")) + Text(" at ") + date
                  + (system <= GetFromDate() ? Text(" Now") : Text(" Nightaudit"));
    texts.HotelNames = GetHotelNameString(&HotelList);
    QString criteria = Text("Criteria: ");
    // Uses the same ticked-and-visible test as FolioTypeSet, so the printed criteria match what
    // was queried. Each caption adds a comma and the chop below removes the last one.
    for (int i = 0; i < kDebtorKindCount; ++i)
        if (Kinds[i] && KindVisible[i])
            criteria += Text(kKindCaptions[i]) + QLatin1Char(',');
    criteria.chop(1);
    texts.Criteria = criteria;
    QString statuses = Text("Status:");
    for (int i = 0; i < kDebtorStatusCount; ++i)
        if (Statuses[i])
            statuses += Text(kStatusCaptions[i]) + QLatin1Char(',');
    statuses.chop(1);
    texts.Statuses = statuses;
    texts.SysInfo = GetSystemInfoText();
    texts.Future = IncludeFuture ? Text("Future transaction(s) included") : Text("Future transaction(s) NOT included");
    const bool excelHeaders = THotelSetupTX::SettingBool(hsShowHeaderFooterInExcelExport, 0);
    // Headers and footers are suppressed only for Excel output with the setting off; in that case
    // the page header still appears once, on the first page.
    texts.ShowFooter = excelHeaders || !IsExcelFormat();
    texts.HideLaterHeaders = IsExcelFormat() && !excelHeaders;
    return texts;
}

// Static, so everything it prints arrives through the arguments. The report gets only a pointer to
// the rows, which means the caller must keep them alive until printing ends.
void TDebtorReportXX::Bind(TReport& AReport, TDataSet& ARows, const TDebtorReportTexts& ATexts, bool ALandscape)
{
    AReport.SetTemplateName(ALandscape ? QStringLiteral("ppDebtorLandscape") : QStringLiteral("ppDebtorPortrait"));
    for (TReportBand& band : AReport.EditLayout().Bands) {
        // An empty condition leaves the band to print, while "1 = 0" can never hold and so hides
        // it.
        if (band.Kind == TBandKind::PageFooter || band.Kind == TBandKind::Summary)
            band.Visible = ATexts.ShowFooter ? QString() : QStringLiteral("1 = 0");
        if (band.Kind == TBandKind::PageHeader && ATexts.HideLaterHeaders)
            band.Visible = QStringLiteral("Page = 1");
    }
    AReport.DocumentName = ATexts.Title;
    AReport.BindPipeline(QStringLiteral("plDebtor"), &ARows);
    // The landscape layout prints a fixed heading; the dated title is still used as the document
    // name.
    AReport.SetVariable(QStringLiteral("Title"), ALandscape ? Text(" DEBTOR") : ATexts.Title);
    AReport.SetVariable(QStringLiteral("HotelNames"), ATexts.HotelNames);
    AReport.SetVariable(QStringLiteral("Criteria"), ATexts.Criteria);
    AReport.SetVariable(QStringLiteral("Statuses"), ATexts.Statuses);
    AReport.SetVariable(QStringLiteral("SysInfo"), ATexts.SysInfo);
    AReport.SetVariable(QStringLiteral("Future"), ATexts.Future);
    SetPageOfPagesHook(AReport, QStringLiteral("pplblPageGetText"), Text("Page %0:s of %1:s"));
    // The row the layout prints, not the data set's cursor.
    const TReport* report = &AReport;
    // Outside a run there is no context, and the empty variant returned then makes the hooks print
    // blank or zero-like values instead of failing.
    const auto field = [report](const char* AName) {
        IReportContext* context = report->RunContext();
        return context ? context->FieldValue(QStringLiteral("plDebtor"), QLatin1String(AName)) : QVariant();
    };
    AReport.SetGetTextHook(QStringLiteral("ppArrivalGetText"), [field](const TReportComponent&, QString& AText) {
        AText = LayoutDate(field("ArrivalDate").toString());
    });
    AReport.SetGetTextHook(QStringLiteral("ppDepartureGetText"), [field](const TReportComponent&, QString& AText) {
        AText = LayoutDate(field("DepartureDate").toString());
    });
    AReport.SetGetTextHook(QStringLiteral("ppCompanyGetText"), [field](const TReportComponent&, QString& AText) {
        // The agency takes precedence; the company is printed only when the trimmed agency name is
        // empty.
        const QString agency = field("AgencyName").toString().trimmed();
        AText = agency.isEmpty() ? field("CompanyName").toString().trimmed() : agency;
    });
    AReport.SetGetTextHook(QStringLiteral("ppStatusGetText"), [field](const TReportComponent&, QString& AText) {
        // Null is tested first because toInt would turn it into 0, which StatusLetter prints as C.
        const QVariant status = field("Status");
        AText = status.isNull() ? QString() : StatusLetter(status.toInt());
    });
    AReport.SetGetTextHook(QStringLiteral("ppReferenceGetText"), [field](const TReportComponent&, QString& AText) {
        const int reference = field("Reference").toInt();
        if (reference <= 0) {
            // A folio of no reservation: no number (null on one engine, 0 on the other).
            AText = reference == 0 ? QString() : field("Reference").toString();
            return;
        }
        // Without a guest number the plain reference is printed, so 1234 stays "1234"; otherwise
        // both numbers are joined with a slash.
        const QVariant guest = field("Guest");
        AText = guest.isNull() ? QString::number(reference)
                               : TString::FormatCompleteNumber(reference, guest.toInt(), false, QLatin1Char('/'));
    });
}

QString TDebtorReportXX::SplashCaption() const
{
    return Text("Building debtor report...") + QLatin1Char('\n')
           + Text("Please note, opening the report can take up to 2 minutes!");
}

std::optional<TReportJob> TDebtorReportXX::PrepareNew()
{
    // The base call is made for its effects and its result is dropped. For plain Excel data no
    // report job is built here.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    // With none of the three kinds every kind would be summed, which is what
    // nobody asked for.
    if (FType == drtDebtor && PaymentsVisible && PaymentTypeSet().IsEmpty()) {
        TDialog::MessageDLGCenter(nullptr, Text("Choose turnover, deposit or payments to include."), mtInformation,
                                  {mbOK});
        return std::nullopt;
    }
    // Must precede the query, because HotelCSV and the printed hotel names both read the ticks in
    // HotelList.
    if (!HotelNumberCSV().isEmpty())
        CheckHotels(HotelList, HotelNumberCSV());
    if (!OpenDebtorQuery()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report, FQuery->Client(), Texts(), Landscape);
    GetEmailInfo().Subject = Text("Debtor report");
    TReportJob job;
    job.Report = report;
    // The job shares ownership of the query, since the report itself holds just a pointer to its
    // rows.
    job.Data = FQuery;
    return job;
}

// An empty list leaves the present hotel ticks untouched instead of clearing them.
void TDebtorReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

} // namespace vendrix
