/*
 * Builds the bill journal in one of three layouts: plain bill lines, the Expedia list, or the
 * specified journal with payments and wares under each bill. PrepareNew runs the chain: Record
 * gathers the filters, one to three selections go into a TData block, Texts collects what is
 * printed around the rows, and Bind adapts the layout and sets the text hooks. The toggles depend
 * on one another, so they are changed through setters that keep the combinations valid. The data
 * block is shared between the form and the job, which lets Bills, PaymentLines and WareLines show
 * the last selection.
 */
#include "reports/BillReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "data/sets/DataSet.h"
#include "numbers/CentralOfficeSMX.h"
#include "reports/BillReportFilter.h"
#include "reports/ReportNumberFilter.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/ReportFormat.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Texts are looked up in the context TBillReportForm; without a translation the English source
// text is shown.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TBillReportForm", AText);
}

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

// The pipeline names tie three places together: Bind registers the data sets under them, the hooks
// read fields through them, and the layout refers to them.
const QString kBills = QStringLiteral("plBill");
// Page header heights (mm) and the cash register's row on a bill line.
constexpr double kHeader = 26.194;
constexpr double kHeaderTall = 30.163;
constexpr double kExpediaHeaderTall = 45.773;
constexpr double kCashRegisterRow = 4;
const QString kPayments = QStringLiteral("plPaymentsOnBill");
const QString kWares = QStringLiteral("plWaresOnBill");

// Yields an empty QVariant when the report is not running, which the hooks then turn into an empty
// text or 0.
QVariant Field(const TReport& AReport, const QString& APipeline, const QString& AField)
{
    IReportContext* context = AReport.RunContext();
    return context ? context->FieldValue(APipeline, AField) : QVariant();
}

int PageVariable(const TReport& AReport, const char* AName)
{
    QVariant value;
    IReportContext* context = AReport.RunContext();
    return context && context->Variable(QLatin1String(AName), value) ? value.toInt() : 0;
}

} // namespace

// The selections of one run; the bills may be a copy without the unpaid ones.
struct TBillReportXX::TData {
    // Payments and Wares stay null unless the specified journal is selected, and PaidBills stays
    // null unless bills had to be left out.
    std::unique_ptr<TReceiptFX> Bills, Payments, Wares;
    std::unique_ptr<TRowSet> PaidBills;
};

TBillReportXX::TBillReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
}

TBillReportXX::~TBillReportXX() = default;

// The default branch serves the plain bill lines, and also any layout value added later without a
// case of its own.
QString TBillReportXX::LayoutName(TBillReportLayout ALayout)
{
    switch (ALayout) {
    case brlJournal:
        return QStringLiteral("pprBillJournal");
    case brlExpedia:
        return QStringLiteral("ppReportExpedia");
    default:
        return QStringLiteral("pprBillPayments");
    }
}

// Turning the journal on forces a fixed state: approved bills without the cancelled ones, in bill
// order, Expedia off. Turning it off restores nothing, so the former toggles and order are lost.
void TBillReportXX::SetSpecified(bool AValue)
{
    FSpecified = AValue;
    if (!AValue)
        return;
    FAproved = true;
    FCancelled = false;
    Order = brobBill;
    FExpedia = false;
}

// The counterpart of SetSpecified: whichever of the two is turned on last switches the other off.
// Both may be off, which gives the plain lines.
void TBillReportXX::SetExpedia(bool AValue)
{
    FExpedia = AValue;
    if (AValue)
        FSpecified = false;
}

// Together with SetCancelled this keeps at least one of the two on. If only "Out of house" is on
// and it is turned off, "Cancelled" comes on in its place, so the selection is not left without a
// bill state.
void TBillReportXX::SetAproved(bool AValue)
{
    FAproved = AValue;
    if (!AValue)
        FCancelled = true;
}

void TBillReportXX::SetCancelled(bool AValue)
{
    FCancelled = AValue;
    if (!AValue)
        FAproved = true;
}

// Turning the reference on brings in the approved bills and leaves FCancelled alone; turning it
// off changes nothing else.
void TBillReportXX::SetReference(bool AValue)
{
    FReferences.On = AValue;
    if (AValue)
        FAproved = true;
}

// Even with AOn false "Out of house" stays on, as one bill state must remain. In the specified
// journal the cancelled toggle is not touched, because SetSpecified has fixed it. Settled returns
// to undefined either way, since it is a three-way choice and not a type to add.
void TBillReportXX::SetAllTypes(bool AOn)
{
    SetAproved(true);
    if (!FSpecified)
        SetCancelled(AOn);
    SetReference(AOn);
    InvoiceNumber = AOn;
    Settled = ynUndefined;
}

void TBillReportXX::LoadUsers(bool ASelectLoginUser)
{
    Users = BillReportFilter::Users(IncludeDeletedUsers, ASelectLoginUser);
}

// Reads IncludeDeletedPayments at the time of the call, so the list must be loaded again after
// that flag changes. Loading also checks every entry anew.
void TBillReportXX::LoadPayments()
{
    Payments = BillReportFilter::Payments(Text("No payment"), IncludeDeletedPayments);
}

// An empty result means that the customer number was refused and the user has been told; the
// caller just stops.
std::optional<TBillReportRec> TBillReportXX::Record() const
{
    const std::optional<int> customer = ReportNumberFilter::OneNumber(CustomerNumber);
    if (!customer) {
        TDialog::MessageDLGCenter(nullptr, ReportNumberFilter::RefusalText(Text("Customer number"), true), mtWarning,
                                  {mbOK});
        return std::nullopt;
    }
    TBillReportRec rec;
    rec.UserCSV = BillReportFilter::CheckedOrNone(Users);
    rec.PaymentCsv = BillReportFilter::CheckedOrNone(Payments);
    rec.HotelCsv = BillReportFilter::HotelCsv(HotelList);
    rec.OrderBy = Order;
    rec.StartDate = GetFromDate().startOfDay();
    // The day after the To date at its start: 1 to 31 January ends at 1 February 00:00, so bills
    // made late on the 31st lie before the end.
    rec.EndDate = GetToDate().addDays(1).startOfDay();
    rec.Rozude = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
    rec.Specified = FSpecified;
    rec.Aproved = FAproved;
    rec.Cancelled = FCancelled;
    FReferences.Fill(rec);
    rec.TodayPaymentsOnly = TodayPayments;
    // True when the "No payment" entry is checked. The key is tested as well as the position, so a
    // list that starts with a real ware does not count. PrepareNew uses the same value to decide
    // whether bills without payments stay in the journal.
    rec.TransferAsWare = !Payments.isEmpty() && Payments.first().Id == 0 && Payments.first().Checked;
    rec.UseContactName = UseContactName;
    rec.Correction = Corrections;
    rec.CustomerNumber = *customer;
    rec.OwnerSelect = ShowOwnerRoomInfo;
    return rec;
}

// FSpecified is tested first and would win if both flags were on.
TBillReportLayout TBillReportXX::Layout() const
{
    return FSpecified ? brlJournal : FExpedia ? brlExpedia : brlLines;
}

// For approved and cancelled bills with Settled at ynNo the line reads "Types criteria: Out of
// house, Cancelled, % Settled.", where the percent sign marks the negation.
QString TBillReportXX::TypesLine() const
{
    QStringList types;
    if (Corrections == ynYes)
        types << Text("Corrections");
    for (const auto& [on, caption] :
         {std::pair{FAproved, QT_TRANSLATE_NOOP("TBillReportForm", "Out of house")},
          std::pair{FCancelled, QT_TRANSLATE_NOOP("TBillReportForm", "Cancelled")},
          std::pair{FReferences.On, QT_TRANSLATE_NOOP("TBillReportForm", "Reference Number")},
          std::pair{InvoiceNumber, QT_TRANSLATE_NOOP("TBillReportForm", "Invoice Number")}})
        if (on)
            types << Text(caption);
    if (Settled == ynYes)
        types << Text("Settled");
    else if (Settled == ynNo)
        types << QStringLiteral("% ") + Text("Settled");
    return Text("Types criteria: ") + types.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString TBillReportXX::DetailLine() const
{
    const QString all = Text("All");
    const QString several = Text("Several");
    return Text("Detail criteria: ") + Text("Staff") + QStringLiteral(": ")
           + ReportCheckList::Summary(Users, all, several) + QStringLiteral("; ") + Text("Payment")
           + QStringLiteral(": ") + ReportCheckList::Summary(Payments, all, several) + QLatin1Char('.');
}

// Keeps pattern and dates apart instead of one finished string, so Title can format them with the
// current settings while Bind passes them on to the title's own hook.
TDatedText TBillReportXX::DatedTitle() const
{
    return {Layout() == brlExpedia ? Text("Expedia Journal on %s to %s") : Text("Bill Journal on %s to %s"),
            {GetFromDate(), GetToDate()}};
}

QString TBillReportXX::Title() const
{
    return DatedTitle().Text(TFormatSettings::Current().ShortDateFormat);
}

TBillReportTexts TBillReportXX::Texts() const
{
    TBillReportTexts texts;
    texts.Title = Title();
    texts.DatedTitle = DatedTitle();
    texts.TypesLine = TypesLine();
    texts.DetailLine = DetailLine();
    texts.HotelNames = GetHotelNameString(&HotelList);
    texts.SysInfo = GetSystemInfoText();
    texts.ExternalEntityId = ExternalEntityId;
    texts.TodayPaymentsNote = TodayPayments;
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user the hotel-dependent settings are asked for with -1; the Excel
    // header setting below is read for 0 regardless of the login.
    const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : -1;
    texts.InvoiceNumbers = THotelSetupTX::Setting(hsUseInvoiceNumber, hotel) == QLatin1String("1");
    texts.AltResNo = ShowAltResNo;
    texts.CashRegister = THotelSetupTX::SettingBool(hsFiscalPrinterSweden, hotel);
    const bool excelHeaders = THotelSetupTX::SettingBool(hsShowHeaderFooterInExcelExport, 0);
    // Only Excel output is affected. With the setting off, an Excel export drops the page footer
    // and keeps the header of page 1 alone; with it on, or for any other format, footer and
    // headers stay.
    texts.ShowFooter = excelHeaders || !IsExcelFormat();
    texts.HideLaterHeaders = IsExcelFormat() && !excelHeaders;
    // The layout has a single extra column, so the first of these options that is on takes it:
    // with both hotel name and due date on, the hotel name is shown. The first two read the same
    // field and differ here in the caption only. With none on, ExtraField stays empty and Bind
    // hides the column.
    if (ShowHotelName) {
        texts.ExtraCaption = Text("Hotel name");
        texts.ExtraField = QStringLiteral("HotelName");
    } else if (ShowOwnerRoomInfo) {
        texts.ExtraCaption = Text("Type");
        texts.ExtraField = QStringLiteral("HotelName");
    } else if (ShowDueDate) {
        texts.ExtraCaption = Text("Due date");
        texts.ExtraField = QStringLiteral("InvoiceDueDate");
    }
    return texts;
}

// Gives the rows that were really bound: the reduced copy if there is one, else the selection
// itself. Null before the first run has stored its data.
TDataSet* TBillReportXX::Bills() const
{
    if (!FData)
        return nullptr;
    // The cast gives both branches a common type; TRowSet* and TReceiptFX* could not meet in one
    // conditional expression without it.
    return FData->PaidBills ? static_cast<TDataSet*>(FData->PaidBills.get()) : FData->Bills.get();
}

// Null before a run and also after a run in one of the other layouts, so callers must test it.
TDataSet* TBillReportXX::PaymentLines() const
{
    return FData ? FData->Payments.get() : nullptr;
}

TDataSet* TBillReportXX::WareLines() const
{
    return FData ? FData->Wares.get() : nullptr;
}

QString TBillReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Bill Journal"));
}

// APayments and AWares are used for the journal only and may be null otherwise. The data sets are
// bound by address and must outlive the report's run. The template is named first, because the
// band changes below apply to the layout it selects.
void TBillReportXX::Bind(TReport& AReport, TBillReportLayout ALayout, TDataSet& ABills, TDataSet* APayments,
                         TDataSet* AWares, const TBillReportTexts& ATexts)
{
    AReport.SetTemplateName(LayoutName(ALayout));
    // The cash register's second row makes the bill header and line taller; the
    // Expedia header keeps its own height without it.
    const double header = ALayout == brlExpedia ? (ATexts.CashRegister ? kExpediaHeaderTall : 0)
                                                : (ATexts.CashRegister ? kHeaderTall : kHeader);
    for (TReportBand& band : AReport.EditLayout().Bands) {
        if (band.Kind == TBandKind::PageHeader) {
            if (header > 0) {
                // The height is set, not added to, and the header line is moved along to 0.5 mm
                // above the band's lower edge: a height of 30.163 puts it at 29.663. Without the
                // move it would cut through the taller header or lie too far down.
                band.Height = header;
                for (TReportComponent& component : band.Components)
                    if (component.Name == QLatin1String("pplnHeader"))
                        component.Top = header - 0.5;
            }
            // Visible holds an expression that the report evaluates, so this shows the header on
            // the first page and suppresses it on the later ones.
            if (ATexts.HideLaterHeaders)
                band.Visible = QStringLiteral("Page = 1");
        } else if (band.Kind == TBandKind::Detail && ATexts.CashRegister && ALayout != brlExpedia) {
            // Added to the layout's own height, so it must happen once per report; a second pass
            // over the same bands would add another 4 mm. PrepareNew makes a new TReport for each
            // run.
            band.Height += kCashRegisterRow;
        } else if (band.Kind == TBandKind::PageFooter && !ATexts.ShowFooter) {
            // A condition that is never true, which hides the footer on each page.
            band.Visible = QStringLiteral("1 = 0");
        }
    }
    AReport.DocumentName = ATexts.Title;
    AReport.BindPipeline(kBills, &ABills);
    if (ALayout == brlJournal) {
        AReport.BindPipeline(kPayments, APayments);
        AReport.BindPipeline(kWares, AWares);
    }
    // Values that stay the same for the whole run go in as variables; whatever changes from row to
    // row is left to the hooks. QVariant lets the texts and the yes/no flags share one list.
    const std::initializer_list<std::pair<const char*, QVariant>> variables = {
        {"Title", ATexts.Title},
        {"TypesLine", ATexts.TypesLine},
        {"DetailLine", ATexts.DetailLine},
        {"HotelNames", ATexts.HotelNames},
        {"SysInfo", ATexts.SysInfo},
        {"ExternalEntityId", ATexts.ExternalEntityId},
        {"ExtraCaption", ATexts.ExtraCaption},
        {"ShowExtra", !ATexts.ExtraField.isEmpty()},
        {"ShowInvoice", ATexts.InvoiceNumbers},
        {"ShowCashRegister", ATexts.CashRegister},
        {"PaymentCaption", ATexts.AltResNo ? Text("Alt. Res. No.") : Text("Payment")},
        {"TodayNote", ATexts.TodayPaymentsNote
                          ? Text("Please note: ")
                                + Text("  The report only shows invoice/bill numbers with payments created at the "
                                       "bill printed day.")
                          : QString()},
    };
    for (const auto& [name, value] : variables)
        AReport.SetVariable(QLatin1String(name), value);
    // With an empty pattern no hook is set, and the title remains the finished text in the Title
    // variable.
    if (!ATexts.DatedTitle.Pattern.isEmpty())
        SetDatedTextHook(AReport, QStringLiteral("pplblTitle"), ATexts.DatedTitle);
    // Each hook captures this plain pointer, so the report must not move or be destroyed while a
    // hook can still run.
    const TReport* report = &AReport;
    // The name: first and last name, or the last name alone.
    AReport.SetGetTextHook(QStringLiteral("ppNameGetText"), [report](const TReportComponent&, QString& AText) {
        const QString first = Field(*report, kBills, QStringLiteral("FirstName")).toString().trimmed();
        const QString last = Field(*report, kBills, QStringLiteral("LastName")).toString().trimmed();
        AText = first.isEmpty() ? last : first + QLatin1Char(' ') + last;
    });
    AReport.SetGetTextHook(QStringLiteral("ppStatusGetText"), [report](const TReportComponent&, QString& AText) {
        // The bill state is read from the date alone: no CancelDate means out of house.
        AText = Field(*report, kBills, QStringLiteral("CancelDate")).isNull() ? Text("Out of house") : Text("Canceled");
    });
    AReport.SetGetTextHook(QStringLiteral("ppCancelledGetText"), [report](const TReportComponent&, QString& AText) {
        AText = Field(*report, kBills, QStringLiteral("CancelDate")).isNull() ? QString() : Text("Cancelled");
    });
    // The complete reservation number: the reference, and "/" with the guest when above 0.
    AReport.SetGetTextHook(QStringLiteral("ppReferenceGetText"), [report](const TReportComponent&, QString& AText) {
        const int reference = Field(*report, kBills, QStringLiteral("ReferenceNumber")).toInt();
        const int guest = Field(*report, kBills, QStringLiteral("GuestNumber")).toInt();
        // Reference 1204 with guest 2 prints "1204/2", and with guest 0 just "1204". Reference 0,
        // which is also what a null field converts to, prints nothing.
        AText = reference == 0
                    ? QString()
                    : QString::number(reference) + (guest > 0 ? QStringLiteral("/%1").arg(guest) : QString());
    });
    // Copied out of ATexts because the hooks run later: PrepareNew passes a temporary from Texts()
    // that is gone once Bind returns. A captured reference would dangle. The same holds for extra
    // below.
    const bool altResNo = ATexts.AltResNo;
    AReport.SetGetTextHook(
        QStringLiteral("ppPaymentTextGetText"), [report, altResNo](const TReportComponent&, QString& AText) {
            // Follows the same flag as PaymentCaption, so the caption and the content of the
            // column change together.
            AText = Field(*report, kBills, altResNo ? QStringLiteral("AltResNo") : QStringLiteral("TextOverwrite"))
                        .toString()
                        .trimmed();
        });
    const QString extra = ATexts.ExtraField;
    AReport.SetGetTextHook(QStringLiteral("ppExtraGetText"), [report, extra](const TReportComponent&, QString& AText) {
        const QVariant value = extra.isEmpty() ? QVariant() : Field(*report, kBills, extra);
        // Just the due date is formatted as a date; a missing or invalid one falls through to the
        // plain text, which is empty for a null field.
        AText = extra == QLatin1String("InvoiceDueDate") && value.toDateTime().isValid()
                    ? value.toDateTime().date().toString(report->FormatSettings().ShortDateFormat)
                    : value.toString().trimmed();
    });
    // A ware's or payment's amount with a leading '-' when its pieces are negative.
    for (const auto& [hook, pipeline, field] : {std::tuple{"ppWareTotalGetText", kWares, "PriceOverwrite"},
                                                std::tuple{"ppPaymentAmountGetText", kPayments, "PriceOverwrite"}})
        AReport.SetGetTextHook(
            QLatin1String(hook), [report, pipeline = pipeline, field = field](const TReportComponent&, QString& AText) {
                // pipeline and field are captured with initialisers because structured bindings
                // cannot be captured by name in C++17; the copies also outlive the loop.
                const double amount = Field(*report, pipeline, QLatin1String(field)).toDouble();
                const bool negative = Field(*report, pipeline, QStringLiteral("Pieces")).toDouble() < 0;
                // The sign comes from Pieces alone and the amount goes in without its own: a price
                // of 12.5 with -1 pieces prints as -12.50, with the decimal separator of the
                // report's settings. Taking both signs would risk a double minus.
                AText = (negative ? QStringLiteral("-") : QString())
                        + FormatReportNumber(QStringLiteral("#0.00"), std::abs(amount), report->FormatSettings());
            });
    AReport.SetGetTextHook(QStringLiteral("ppPageGetText"), [report](const TReportComponent&, QString& AText) {
        AText = Text("Page ") + QString::number(PageVariable(*report, "Page")) + Text(" of ")
                + QString::number(PageVariable(*report, "PageCount"));
    });
}

std::optional<TReportJob> TBillReportXX::PrepareNew()
{
    // The base preparation runs first, inside the if, and only then is the output type looked at.
    // Data export to Excel ends here without a job.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    const std::optional<TBillReportRec> rec = Record();
    if (!rec)
        return std::nullopt;
    // Filled completely before it is stored in FData, so a run that stops at a refused customer
    // number leaves the former data in place.
    auto data = std::make_shared<TData>();
    data->Bills = std::make_unique<TReceiptFX>();
    data->Bills->SelectForBillReport(*rec, FExpedia);
    data->Bills->Open();
    TDataSet* bills = data->Bills.get();
    if (FSpecified) {
        // Without "No payment" a bill without any payment line is left out.
        if (!rec->TransferAsWare) {
            QList<TFieldDef> fields;
            for (int i = 0; i < bills->FieldCount(); ++i)
                fields << bills->FieldDefs(i);
            data->PaidBills = std::make_unique<TRowSet>(fields);
            const int paid = bills->FieldIndex(QStringLiteral("PaymentTotalPrice"));
            for (bills->First(); !bills->Eof(); bills->Next()) {
                if (bills->FieldValue(paid).isNull())
                    continue;
                QVariantList values;
                for (int i = 0; i < bills->FieldCount(); ++i)
                    values << bills->FieldValue(i);
                data->PaidBills->LoadRow(values);
            }
            // From here on the emptiness test and Bind work on the copy, so a journal whose bills
            // all lack payments counts as empty.
            bills = data->PaidBills.get();
        }
        data->Payments = std::make_unique<TReceiptFX>();
        data->Payments->SelectForBillReportPayment(*rec);
        data->Payments->Open();
        data->Wares = std::make_unique<TReceiptFX>();
        data->Wares->SelectForBillReportWare(*rec);
        data->Wares->Open();
    }
    // Stored before the test for emptiness, so that after a run without results Bills() returns
    // the new empty set and not the rows of an earlier run.
    FData = data;
    if (bills->IsEmpty()) {
        TellNothingToShow(Text("Sorry, no items meet the search criteria"), mtWarning);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    // In the plain and Expedia layouts the last two data pointers are null, which Bind accepts
    // because it does not bind them there.
    Bind(*report, Layout(), *bills, data->Payments.get(), data->Wares.get(), Texts());
    GetEmailInfo().Subject = Title();
    TReportJob job;
    job.Report = report;
    // The job holds the whole block, so the bound data sets survive a new run that replaces FData.
    job.Data = data;
    return job;
}

void TBillReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty list of numbers leaves the current hotel checks unchanged.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

void TBillReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    // The two include flags must be set before the load calls that read them.
    IncludeDeletedPayments = false;
    LoadPayments();
    FAproved = true;
    FCancelled = true;
    FReferences.On = false;
    InvoiceNumber = false;
    Settled = ynUndefined;
    IncludeDeletedUsers = true;
    LoadUsers(true);
    TodayPayments = false;
    // Called last and with false, so it only clears the flag; with true it would also switch off
    // the cancelled bills set above.
    SetSpecified(false);
}

void TBillReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    // The flag false has to match the one in the Apply calls of ReadProperties, which read these
    // keys back.
    APSFile.WriteString(AKey, QStringLiteral("Users"), KeysCSV(Users, false));
    APSFile.WriteString(AKey, QStringLiteral("Payment"), KeysCSV(Payments, false));
    APSFile.WriteBool(AKey, QStringLiteral("Specified"), FSpecified);
    APSFile.WriteBool(AKey, QStringLiteral("TodayPayment"), TodayPayments);
}

void TBillReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    // Fresh lists come first, as the stored keys are applied to their entries; a stored key
    // without an entry has nothing to act on.
    LoadUsers(false);
    LoadPayments();
    Apply(Users, Ids(APSFile.ReadString(AKey, QStringLiteral("Users"), QString())), false);
    Apply(Payments, Ids(APSFile.ReadString(AKey, QStringLiteral("Payment"), QString())), false);
    // Goes through the setter, so a stored true also fixes the toggles and the bill order and
    // turns Expedia off. A missing key counts as false and leaves them alone.
    SetSpecified(APSFile.ReadBool(AKey, QStringLiteral("Specified"), false));
    TodayPayments = APSFile.ReadBool(AKey, QStringLiteral("TodayPayment"), false);
}

} // namespace vendrix
