/*
 * Builds the bill sum report from the period, hotels and payments chosen in the form. PrepareNew
 * reads the receipts twice, once as lines and once by account, copies both results into row sets
 * with a VAT column, binds them to the template and returns report and data as one job. The form
 * keeps a share of the same data, which Lines and Totals give out. The list of payments is filled
 * from the payment wares first and marked from the saved settings afterwards.
 */
#include "reports/ReportBillSumXX.h"

#include "controls/HeaderCL.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSet.h"
#include "receipts/ReceiptFX.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "wares/WareFX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The translation context is fixed and differs from the class name; a text without a translation
// under it comes back as written.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TReportBillSum", AText);
}

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

// The rows of a selection with their VAT: with VAT less without.
std::unique_ptr<TRowSet> WithVat(TDataSet& ARows)
{
    QList<TFieldDef> fields;
    for (int i = 0; i < ARows.FieldCount(); ++i)
        fields << ARows.FieldDefs(i);
    // VAT goes after the copied fields, so those keep their indexes; the values of a row below are
    // appended in the same order.
    fields << TFieldDef{QStringLiteral("VAT"), ftCurrency};
    auto rows = std::make_unique<TRowSet>(fields);
    const int price = ARows.FieldIndex(QStringLiteral("Price"));
    const int inclVat = ARows.FieldIndex(QStringLiteral("PriceInclVAT"));
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        QVariantList values;
        for (int i = 0; i < ARows.FieldCount(); ++i)
            values << ARows.FieldValue(i);
        // Both prices become whole ten-thousandths before the subtraction, which keeps binary
        // fractions out of the result: 10.70 less 10.00 is 107000 - 100000 = 7000, giving 0.7,
        // where subtracting the doubles gives 0.6999999999999993.
        const qint64 net = qRound64(ARows.FieldValue(price).toDouble() * 10000);
        const qint64 gross = qRound64(ARows.FieldValue(inclVat).toDouble() * 10000);
        values << double(gross - net) / 10000;
        rows->LoadRow(values);
    }
    return rows;
}

} // namespace

// Lines and totals are held together, so one shared pointer keeps both alive for the form and for
// the job.
struct TReportBillSumXX::TData {
    std::unique_ptr<TRowSet> Lines, Totals;
};

TReportBillSumXX::TReportBillSumXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
}

TReportBillSumXX::~TReportBillSumXX() = default;

void TReportBillSumXX::LoadPayments()
{
    // Emptied first, as the list is loaded again whenever settings are read and would otherwise
    // hold its entries twice. Entries start checked, with the ware number as key and a text such
    // as "3. Cash".
    Payments.clear();
    auto& wares = TWareFX::SharedPayment().Client();
    for (wares.First(); !wares.Eof(); wares.Next())
        Payments.push_back({wares.FieldByName(QStringLiteral("WareNumber")).toInt(),
                            QStringLiteral("%1. %2")
                                .arg(wares.FieldByName(QStringLiteral("SortNumber")).toInt())
                                .arg(wares.FieldByName(QStringLiteral("WareName")).toString().trimmed()),
                            true});
}

QString TReportBillSumXX::Subject() const
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    // The placeholders in these texts are replaced by name because QString's arg knows neither %s
    // nor %0:s. A period of one day gets the shorter text.
    if (GetFromDate() == GetToDate())
        return Text("Bill sum on %s").replace(QStringLiteral("%s"), GetFromDate().toString(format));
    return Text("Bill sum on %0:s to %1:s")
        .replace(QStringLiteral("%0:s"), GetFromDate().toString(format))
        .replace(QStringLiteral("%1:s"), GetToDate().toString(format));
}

TReportBillSumTexts TReportBillSumXX::Texts() const
{
    TReportBillSumTexts texts;
    texts.HotelNames = GetHotelNameString(&HotelList);
    texts.SysInfo = GetSystemInfoText();
    texts.CostCenterCaption = THeader::GetCostCenterHeader();
    texts.OrderIdCaption = THeader::GetOrderIdHeader();
    texts.ShowCostCenter = ShowCostCenter;
    // The break field has to follow the order PrepareNew asks for; both depend on SortByPayment.
    // Rows sorted by bill but grouped by payment would start a new group at every change of
    // payment.
    texts.GroupField = SortByPayment ? QStringLiteral("PaymentType") : QStringLiteral("BillNumber");
    return texts;
}

TDataSet* TReportBillSumXX::Lines() const
{
    // Null until a run has read its rows. The set stays owned by the form's data, and a later run
    // replaces it.
    return FData ? FData->Lines.get() : nullptr;
}

TDataSet* TReportBillSumXX::Totals() const
{
    return FData ? FData->Totals.get() : nullptr;
}

QString TReportBillSumXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Bill sum"));
}

void TReportBillSumXX::Bind(TReport& AReport, TDataSet& ALines, TDataSet& ATotals, const TReportBillSumTexts& ATexts)
{
    AReport.SetTemplateName(QStringLiteral("ppReportBillSum"));
    // The template is named first, since the groups changed here belong to the report's layout;
    // BillGroup is the one whose break depends on the sort.
    for (TReportGroup& group : AReport.EditLayout().Groups)
        if (group.Name == QLatin1String("BillGroup"))
            group.BreakField = ATexts.GroupField;
    AReport.DocumentName = Text("Bill sum report");
    AReport.BindPipeline(QStringLiteral("plBillSum"), &ALines);
    AReport.BindPipeline(QStringLiteral("plAccountTotals"), &ATotals);
    const std::initializer_list<std::pair<const char*, QVariant>> variables = {
        {"Title", Text("Bill sum report")},
        {"HotelNames", ATexts.HotelNames},
        {"SysInfo", ATexts.SysInfo},
        {"CostCenterCaption", ATexts.CostCenterCaption},
        {"OrderIdCaption", ATexts.OrderIdCaption},
        {"ShowCostCenter", ATexts.ShowCostCenter},
    };
    for (const auto& [name, value] : variables)
        AReport.SetVariable(QLatin1String(name), value);
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageGetText"), Text("Page %0:s of %1:s"));
}

std::optional<TReportJob> TReportBillSumXX::PrepareNew()
{
    // The base class is called for its effects and its result is dropped. The output type is read
    // after that call, and Excel data ends here without a job.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    // No payment ware checked is no choice; it never stands for every bill.
    const QString wares = KeysCSV(Payments, true);
    if (wares.isEmpty()) {
        TDialog::MessageDLGCenter(nullptr, Text("Check at least one payment."), mtInformation, {mbOK});
        return std::nullopt;
    }
    // The check list knows hotels by hotel number, whereas the selection takes customer numbers,
    // hence the translation.
    QStringList checked;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            checked << QString::number(hotel.HotelNumber);
    const QString hotels = TCustomerFX::GetCustomerNumbersFromHotelNumbers(checked.join(QLatin1Char(',')));
    const TBillReportOrderBy order = SortByPayment ? brobPayment : brobBill;
    auto data = std::make_shared<TData>();
    // The first turn fills the lines and the second the totals, with the same period, hotels and
    // payments. The query lives for one turn, so WithVat copies its rows into a set that outlasts
    // it.
    for (const bool byAccount : {false, true}) {
        TReceiptFX rows;
        rows.SelectForBillSumReport(GetFromDate().startOfDay(), GetToDate().startOfDay(), hotels, order, byAccount,
                                    wares);
        rows.Open();
        (byAccount ? data->Totals : data->Lines) = WithVat(rows);
    }
    // Kept before the test for emptiness: after a run that found nothing, Lines gives the empty
    // set and no longer the rows of the run before.
    FData = data;
    if (data->Lines->IsEmpty()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report, *data->Lines, *data->Totals, Texts());
    GetEmailInfo().Subject = Subject();
    TReportJob job;
    job.Report = report;
    // The report is bound to the row sets by reference, so the job carries their owner as well.
    // Without it, the next run would replace FData and could free the rows while this report is
    // still being printed.
    job.Data = data;
    return job;
}

void TReportBillSumXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty value leaves the hotels checked as they are.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

void TReportBillSumXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    SortByPayment = false;
    ShowCostCenter = true;
    // The defaults are sorting by bill, the cost center shown and every payment checked.
    LoadPayments();
}

void TReportBillSumXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    APSFile.WriteString(AKey, QStringLiteral("Payment"), KeysCSV(Payments, false));
}

void TReportBillSumXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    // The wares are loaded before the saved keys are applied, because the marks need entries to
    // land on.
    LoadPayments();
    Apply(Payments, Ids(APSFile.ReadString(AKey, QStringLiteral("Payment"), QString())), false);
}

} // namespace vendrix
