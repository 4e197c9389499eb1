/*
 * Builds a report job that lists bill amounts and pieces per customer for a period. PrepareNew
 * drives it: Record turns the filters and toggles into a selection record, the receipt store runs
 * the selection into FBillMaster, and Bind connects those rows and the header texts to the layout.
 * The criteria lines and the title are made from the same fields as the record, so the printed
 * header describes the selection it stands above. FBillMaster is shared with the returned job and
 * stays readable through Rows until a later run replaces it.
 */
#include "reports/BillPerCustomerReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "data/sets/DataSet.h"
#include "numbers/CentralOfficeSMX.h"
#include "reports/BillReportFilter.h"
#include "reports/ReportNumberFilter.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Looks texts up under the name that ClassName() returns; an untranslated text comes back
// unchanged.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TBillPerCustomerReportForm", AText);
}

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

// Bind registers the rows under this pipeline name and Field reads them back by it, so the layout
// has to use the same name.
const QString kRows = QStringLiteral("plJournalMaster");

// Outside a running report there is no context, and the result is an empty QVariant that converts
// to an empty string.
QVariant Field(const TReport& AReport, const QString& AField)
{
    IReportContext* context = AReport.RunContext();
    return context ? context->FieldValue(kRows, AField) : QVariant();
}

// Gives 0 both when no report is running and when the context does not know the variable.
int PageVariable(const TReport& AReport, const char* AName)
{
    QVariant value;
    IReportContext* context = AReport.RunContext();
    return context && context->Variable(QLatin1String(AName), value) ? value.toInt() : 0;
}

} // namespace

TBillPerCustomerReportXX::TBillPerCustomerReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
}

TBillPerCustomerReportXX::~TBillPerCustomerReportXX() = default;

// Works one way only: turning the reference off leaves Aproved as it is, so a user who had it off
// before does not get that state back.
void TBillPerCustomerReportXX::SetReference(bool AValue)
{
    FReferences.On = AValue;
    if (AValue)
        Aproved = true;
}

void TBillPerCustomerReportXX::LoadUsers(bool ASelectLoginUser)
{
    Users = BillReportFilter::Users(IncludeDeletedUsers, ASelectLoginUser);
}

void TBillPerCustomerReportXX::LoadPayments()
{
    Payments = BillReportFilter::Payments(Text("No payment"));
}

std::optional<TBillReportRec> TBillPerCustomerReportXX::Record() const
{
    // Checked before the rest of the record is built, so a refused number costs no further work.
    // An empty optional means refused, which is different from a blank field that stands for every
    // customer.
    const std::optional<int> customer = ReportNumberFilter::OneNumber(CustomerNumber);
    if (!customer) {
        TDialog::MessageDLGCenter(nullptr, ReportNumberFilter::RefusalText(Text("Customer number"), true), mtWarning,
                                  {mbOK});
        return std::nullopt;
    }
    TBillReportRec rec;
    rec.Rozude = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
    rec.HotelCsv = BillReportFilter::HotelCsv(HotelList);
    // An empty key list is replaced by "-1" here, so unlike a blank customer number, no checked
    // entry does not mean no restriction.
    rec.PaymentCsv = BillReportFilter::CheckedOrNone(Payments);
    rec.UserCSV = BillReportFilter::CheckedOrNone(Users);
    rec.CustomerNumber = *customer;
    rec.DepartmentCsv = DepartmentCSV;
    rec.Aproved = Aproved;
    FReferences.Fill(rec);
    rec.Correction = Corrections;
    rec.StartDate = GetFromDate().startOfDay();
    // Start of the day after the To date, so a report for 5 May alone runs from 5 May 00:00 to 6
    // May 00:00 and covers the whole day.
    rec.EndDate = GetToDate().addDays(1).startOfDay();
    // Any order outside these three falls back to brobBill, so a value set for another bill report
    // cannot reach this selection.
    rec.OrderBy = Order == brobAmount || Order == brobPieces || Order == brobCustomer ? Order : brobBill;
    return rec;
}

// Follows the toggles in a fixed sequence: with Aproved and the reference on it gives "Types
// criteria: Out of house, Reference Number.", and with nothing on the list between colon and full
// stop is empty.
QString TBillPerCustomerReportXX::TypesLine() const
{
    QStringList types;
    if (Corrections == ynYes)
        types << Text("Corrections");
    if (Aproved)
        types << Text("Out of house");
    if (FReferences.On)
        types << Text("Reference Number");
    if (InvoiceNumber)
        types << Text("Invoice Number");
    return Text("Types criteria: ") + types.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString TBillPerCustomerReportXX::DetailLine() const
{
    const QString all = Text("All");
    const QString several = Text("Several");
    return Text("Detail criteria: ") + Text("Staff") + QStringLiteral(": ")
           + ReportCheckList::Summary(Users, all, several) + QStringLiteral("; ") + Text("Payment")
           + QStringLiteral(": ") + ReportCheckList::Summary(Payments, all, several) + QLatin1Char('.');
}

QString TBillPerCustomerReportXX::Title() const
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    // The dates replace the first "%s" still left, one after the other, so the From date takes the
    // first place and the To date the second. A translation must keep that order; one with a
    // single "%s" simply shows the From date alone.
    QString text = Text("Bill per Customer on %s to %s");
    for (const QDate& date : {GetFromDate(), GetToDate()})
        if (const qsizetype at = text.indexOf(QLatin1String("%s")); at >= 0)
            text.replace(at, 2, date.toString(format));
    return text;
}

TBillPerCustomerTexts TBillPerCustomerReportXX::Texts() const
{
    // Positional initialisation: the order must follow the members of TBillPerCustomerTexts. All
    // five are strings, so a swap would compile and print the wrong text.
    return {Title(), TypesLine(), DetailLine(), GetHotelNameString(&HotelList), GetSystemInfoText()};
}

// Null until a run has made a selection. After a run that found nothing it is the empty set, and
// after a refused customer number it is still the set of the run before.
TDataSet* TBillPerCustomerReportXX::Rows() const
{
    return FBillMaster.get();
}

QString TBillPerCustomerReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Bill per Customer"));
}

// Static and fed through its parameters, so it can bind any row set without a form object. The
// rows are passed on by address and must live as long as the report runs.
void TBillPerCustomerReportXX::Bind(TReport& AReport, TDataSet& ARows, const TBillPerCustomerTexts& ATexts)
{
    AReport.SetTemplateName(LayoutName());
    AReport.DocumentName = ATexts.Title;
    AReport.BindPipeline(kRows, &ARows);
    const std::initializer_list<std::pair<const char*, QString>> variables = {
        {"Title", ATexts.Title},           {"TypesLine", ATexts.TypesLine}, {"DetailLine", ATexts.DetailLine},
        {"HotelNames", ATexts.HotelNames}, {"SysInfo", ATexts.SysInfo},
    };
    for (const auto& [name, value] : variables)
        AReport.SetVariable(QLatin1String(name), value);
    // The hooks keep a plain pointer to the report they are set on. It must therefore stay at the
    // same address while they can run; PrepareNew ensures that by holding it in a shared_ptr.
    const TReport* report = &AReport;
    AReport.SetGetTextHook(QStringLiteral("pplblPOSNameGetText"), [report](const TReportComponent&, QString& AText) {
        // Trimmed first, so a name of spaces also becomes "Unknown".
        const QString name = Field(*report, QStringLiteral("POSName")).toString().trimmed();
        AText = name.isEmpty() ? Text("Unknown") : name;
    });
    AReport.SetGetTextHook(QStringLiteral("pplblPageGetText"), [report](const TReportComponent&, QString& AText) {
        AText = Text("Page ") + QString::number(PageVariable(*report, "Page")) + Text(" of ")
                + QString::number(PageVariable(*report, "PageCount"));
    });
}

std::optional<TReportJob> TBillPerCustomerReportXX::PrepareNew()
{
    // The base step runs in the if's initialiser, before the output type is tested. For
    // rotExcelData no selection is made and no job is returned.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    const std::optional<TBillReportRec> rec = Record();
    if (!rec)
        return std::nullopt;
    FBillMaster = std::make_shared<TReceiptFX>();
    FBillMaster->SelectForBillPerCustomerReport(*rec);
    FBillMaster->Open();
    // Has to follow Open, as the rows are there only then. An empty result is reported to the user
    // and gives no job, so no blank report appears.
    if (FBillMaster->IsEmpty()) {
        TellNothingToShow(Text("Sorry, no items meet the search criteria"), mtWarning);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report, *FBillMaster, Texts());
    GetEmailInfo().Subject = Title();
    TReportJob job;
    job.Report = report;
    // The job shares ownership of the rows, so they outlive this form or a later PrepareNew that
    // replaces FBillMaster.
    job.Data = FBillMaster;
    return job;
}

void TBillPerCustomerReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty value goes to the base class but leaves the hotel checks as they are.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

void TBillPerCustomerReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    Aproved = true;
    FReferences.On = false;
    InvoiceNumber = false;
    // LoadUsers below reads this flag, so it has to be set first.
    IncludeDeletedUsers = true;
    LoadPayments();
    LoadUsers(true);
    Order = brobCustomer;
}

void TBillPerCustomerReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    // The false flag here and the one given to Apply in ReadProperties belong together; changing
    // one alone would turn the stored choice around.
    APSFile.WriteString(AKey, QStringLiteral("Users"), KeysCSV(Users, false));
    APSFile.WriteString(AKey, QStringLiteral("Payment"), KeysCSV(Payments, false));
}

void TBillPerCustomerReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    // Loads the full lists first, then applies the stored keys to them; in the other order the
    // loading would overwrite the restored checks.
    LoadUsers(false);
    LoadPayments();
    Apply(Users, Ids(APSFile.ReadString(AKey, QStringLiteral("Users"), QString())), false);
    Apply(Payments, Ids(APSFile.ReadString(AKey, QStringLiteral("Payment"), QString())), false);
}

} // namespace vendrix
