/*
 * Turns the report's criteria into a sorted receipt selection and a report job. PrepareNew drives
 * it: OpenReportData checks the number fields, runs either the invoice or the deposit query and
 * indexes the rows, then Bind attaches them to a new report. ListDeposit is the switch that runs
 * through it all, choosing the query, the sort field, the template and the wording. FQuery is kept
 * between runs and shared with the job, so Rows and Bind are of use only after OpenReportData has
 * opened it.
 */
#include "reports/AccountsReceivableReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "reports/ReportNumberFilter.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "wares/WareFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The context has to stay spelled exactly as in the QT_TRANSLATE_NOOP marks below, otherwise the
// lookup misses the translations and the English text shows.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TAcccountsReceivableReport", AText);
}

// Indexed by the enum value in SortCaption, so the order must follow TAccountsReceivableSort:
// arsFolio is 2 and finds "Folio".
const char* const kSortCaptions[kAccountsReceivableSortCount] = {
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Bill"),
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Invoice"),
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Folio"),
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Create date"),
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Due date"),
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Invoice Amount"),
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Paid Amount"),
    QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Balance Amount")};

// The field each sort orders by.
QString SortField(TAccountsReceivableSort ASort, bool AListDeposit)
{
    switch (ASort) {
    case arsBill:
        return QStringLiteral("BillNumber");
    case arsInvoice:
        return QStringLiteral("InvoiceNumber");
    case arsFolio:
        return QStringLiteral("FolioNumber");
    case arsCreateDate:
        // Deposit rows are payments, so this sort goes by the payment's stamp there; SortCaption
        // renames the toggle to match.
        return AListDeposit ? QStringLiteral("DateStamp") : QStringLiteral("CreatedDate");
    case arsDueDate:
        return QStringLiteral("InvoiceDate");
    case arsInvoiceAmount:
        return QStringLiteral("InvoiceAmount");
    case arsPaidAmount:
        return QStringLiteral("PaidAmount");
    case arsBalanceAmount:
        return QStringLiteral("Balance");
    }
    // Reached only by a value outside the enum, which then sorts by bill.
    return QStringLiteral("BillNumber");
}

} // namespace

TAccountsReceivableReportXX::TAccountsReceivableReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
}

TAccountsReceivableReportXX::~TAccountsReceivableReportXX() = default;

// Rebuilds the list from the shared wares, so ticks set earlier are lost. It walks the shared
// client itself and leaves its cursor at the end.
void TAccountsReceivableReportXX::LoadPayments()
{
    Payments.clear();
    TBasicClient& wares = TWareFX::SharedAccountReceivable().Client();
    QList<std::pair<int, TReportCheckItem>> sorted;
    for (wares.First(); !wares.Eof(); wares.Next())
        sorted.push_back({wares.FieldByName(QStringLiteral("SortNumber")).toInt(),
                          {wares.FieldByName(QStringLiteral("WareNumber")).toInt(),
                           wares.FieldByName(QStringLiteral("WareName")).toString().trimmed(), false}});
    // Stable, so wares with the same sort number keep the order they had in the client: 20, 10a,
    // 10b becomes 10a, 10b, 20.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    for (const auto& [sort, item] : sorted)
        Payments.push_back(item);
}

void TAccountsReceivableReportXX::SetListDeposit(bool AValue)
{
    ListDeposit = AValue;
    // SortEnabled reads ListDeposit, so the flag has to be set before this test. Turning the list
    // off leaves the sort alone: a due date sort that became bill does not come back.
    if (ListDeposit && !SortEnabled(Sort))
        Sort = arsBill;
}

bool TAccountsReceivableReportXX::SortEnabled(TAccountsReceivableSort ASort) const
{
    return !ListDeposit || (ASort != arsInvoiceAmount && ASort != arsInvoice && ASort != arsDueDate);
}

QString TAccountsReceivableReportXX::SortCaption(TAccountsReceivableSort ASort, bool AListDeposit)
{
    if (ASort == arsCreateDate && AListDeposit)
        return Text("Payment date");
    return Text(kSortCaptions[ASort]);
}

// Gives three answers: nullopt when a number field was refused, false when the selection ran but
// found no rows, true when there are rows.
std::optional<bool> TAccountsReceivableReportXX::OpenReportData()
{
    QString customers, bills, invoices;
    const std::initializer_list<std::tuple<const QString&, QString&, const char*>> fields = {
        {CustomerNumbers, customers, QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Customer number")},
        {BillNumbers, bills, QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Bill number")},
        {InvoiceNumbers, invoices, QT_TRANSLATE_NOOP("TAcccountsReceivableReport", "Invoice number")}};
    // The fields are checked before the query is touched, so a refusal leaves the previous result
    // open. The first refused field ends the run, and one message is shown even if several are
    // wrong.
    for (const auto& [text, list, caption] : fields) {
        const std::optional<QString> numbers = ReportNumberFilter::NumberList(text);
        if (!numbers) {
            TDialog::MessageDLGCenter(nullptr, ReportNumberFilter::RefusalText(Text(caption)), mtWarning, {mbOK});
            return std::nullopt;
        }
        // The tuples hold references, so this fills customers, bills or invoices above.
        list = *numbers;
    }
    QStringList checked;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            checked << QString::number(hotel.HotelNumber);
    // With no hotel ticked the lookup is skipped and the selection gets an empty text.
    const QString hotels = checked.isEmpty()
                               ? QString()
                               : TCustomerFX::GetCustomerNumbersFromHotelNumbers(checked.join(QLatin1Char(',')));
    const QString wares = ReportCheckList::KeysCSV(Payments, true);
    if (!FQuery)
        FQuery = std::make_shared<TReceiptFX>();
    TReceiptFX& q = *FQuery;
    q.Client().Close();
    q.Close();
    const QDateTime from = GetFromDate().startOfDay();
    const QDateTime to = GetToDate().startOfDay();
    // Due and AltResNumbers play no part in the deposit list, and dsmDate is passed as
    // dsmNotDefined while the other modes go through unchanged.
    if (ListDeposit)
        // The payments recorded from the from date to the to date.
        q.SelectForAccountReceivableDeposits(from, hotels, DateMode == dsmDate ? dsmNotDefined : DateMode, to, wares,
                                             IncludeDebtCollections, customers, invoices, bills);
    else
        q.SelectForAccountReceivable(from, hotels, Due, DateMode, to, wares, IncludeDebtCollections, customers,
                                     invoices, bills, AltResNumbers);
    TBasicClient& rows = q.Client();
    rows.Open();
    // The client is reused between runs, so an index from an earlier run, perhaps on another
    // field, has to go before the name can be used again.
    if (rows.IndexExists(QStringLiteral("BySort")))
        rows.DeleteIndex(QStringLiteral("BySort"));
    // PkInvoice breaks ties: the folio sort becomes "FolioNumber;PkInvoice", so rows of one folio
    // come in invoice key order.
    rows.AddIndex(QStringLiteral("BySort"), SortField(Sort, ListDeposit) + QStringLiteral(";PkInvoice"));
    rows.SetIndexName(QStringLiteral("BySort"));
    rows.First();
    return !rows.IsEmpty();
}

// Null until the query exists and has its client, so a caller has to check before the first run.
TDataSet* TAccountsReceivableReportXX::Rows() const
{
    return FQuery && FQuery->HasClient() ? &FQuery->Client() : nullptr;
}

QString TAccountsReceivableReportXX::Subject() const
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    if (GetFromDate() == GetToDate())
        return (ListDeposit ? Text("Deposits on %s") : Text("Account Receivable on %s"))
            .replace(QStringLiteral("%s"), GetFromDate().toString(format));
    // The numbered placeholders are replaced by name, so a translation may put the two dates in
    // either order.
    return (ListDeposit ? Text("Deposits on %0:s to %1:s") : Text("Account Receivable on %0:s to %1:s"))
        .replace(QStringLiteral("%0:s"), GetFromDate().toString(format))
        .replace(QStringLiteral("%1:s"), GetToDate().toString(format));
}

void TAccountsReceivableReportXX::Bind(TReport& AReport)
{
    AReport.SetTemplateName(ListDeposit ? QStringLiteral("ppAccReceivableDeposits")
                                        : QStringLiteral("ppAccReceivable"));
    AReport.DocumentName = ListDeposit ? Text("Account receivable deposits report") : Text("Account receivable report");
    AReport.BindPipeline(QStringLiteral("ppDBPipeline1"), Rows());
    AReport.SetVariable(QStringLiteral("HotelNames"), GetHotelNameString(&HotelList));
    AReport.SetVariable(QStringLiteral("SysInfo"), GetSystemInfoText());
    // The folio's note prints under the line only when asked and when there is one.
    AReport.SetBeforePrintHook(QStringLiteral("ppNoteBeforePrint"), [show = ShowFolioNote](TBeforePrintArgs& AArgs) {
        // The flag was copied when the hook was set, so changing ShowFolioNote later does not
        // alter a report already bound. A note of blanks counts as none.
        AArgs.Visible = show
                        && !AArgs.Context->FieldValue(QString(), QStringLiteral("Note")).toString().trimmed().isEmpty();
    });
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageGetText"), Text("Page %0:s of %1:s"));
}

QString TAccountsReceivableReportXX::SplashCaption() const
{
    return Text("Building %s report...")
        .replace(QStringLiteral("%s"), ListDeposit ? Text("List Deposits") : Text("Account Receivable"));
}

std::optional<TReportJob> TAccountsReceivableReportXX::PrepareNew()
{
    // The base preparation runs first whatever the output type; for Excel data no job is made
    // here.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    const std::optional<bool> found = OpenReportData();
    // OpenReportData has already told the user which field was refused, so this leaves without a
    // second message.
    if (!found)
        return std::nullopt;
    if (!*found) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report);
    GetEmailInfo().Subject = Subject();
    TReportJob job;
    job.Report = report;
    // The report's pipeline holds only a plain pointer to the rows; sharing the query keeps them
    // alive for the job even when this object is destroyed first.
    job.Data = FQuery;
    return job;
}

void TAccountsReceivableReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty list leaves the ticks in HotelList as they are, though the base class still
    // receives it.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

void TAccountsReceivableReportXX::SetFormComponents()
{
    // The base version goes first, so the values set below win over whatever it sets.
    TReportFormXX::SetFormComponents();
    Due = true;
    IncludeDebtCollections = false;
    CustomerNumbers.clear();
    BillNumbers.clear();
    InvoiceNumbers.clear();
    DateMode = dsmUntil;
    ShowFolioNote = false;
    SetListDeposit(false);
}

} // namespace vendrix
