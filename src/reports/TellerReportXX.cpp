/*
 * Runs the settlement report and offers the file import that feeds it. PrepareNew turns the form's
 * choices (hotels, terminals, dates, sort order) into a query, opens it and hands the rows to
 * Bind, which ties them to the layout. The rows live in a TData shared by the form and the job.
 * Terminals is rebuilt from the stored cards whenever defaults are set or saved properties are
 * read, so check marks must be applied after LoadTerminals.
 */
#include "reports/TellerReportXX.h"

#include "cashbox/cards/BillCardInfoFX.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "reports/TellerFileImport.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("TTellerReport", AText);
}

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

} // namespace

// Held through shared pointers by FData and by the job, so the rows last as long as either needs
// them.
struct TTellerReportXX::TData {
    std::unique_ptr<TTellerFX> Rows;
};

TTellerReportXX::TTellerReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
}

TTellerReportXX::~TTellerReportXX() = default;

// Rebuilds the list with each terminal checked, discarding earlier marks.
void TTellerReportXX::LoadTerminals()
{
    Terminals.clear();
    TDataSet& cards = TBillCardInfoFX::SharedTerminal();
    for (cards.First(); !cards.Eof(); cards.Next()) {
        const QString number = cards.FieldValue(0).toString().trimmed();
        // At most nine digits, so toInt cannot overflow (999999999 fits an int). Text keeps
        // leading zeros: "007" has key 7 but is filtered as "007".
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
        if (digits.match(number).hasMatch())
            Terminals.push_back({number.toInt(), number, true});
    }
}

QStringList TTellerReportXX::TerminalFilter() const
{
    QStringList checked;
    for (const TReportCheckItem& item : Terminals)
        if (item.Checked)
            checked << item.Text;
    // With all terminals checked the filter is dropped, so rows from terminals missing in this
    // list are reported too. With two of three checked, those two are returned.
    if (checked.size() == Terminals.size())
        return {};
    return checked;
}

QString TTellerReportXX::Subject() const
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    if (GetFromDate() == GetToDate())
        return Text("Teller on %s").replace(QStringLiteral("%s"), GetFromDate().toString(format));
    // The placeholders are replaced by name, not by position, so a translation may put the end
    // date first.
    return Text("Teller on %0:s to %1:s")
        .replace(QStringLiteral("%0:s"), GetFromDate().toString(format))
        .replace(QStringLiteral("%1:s"), GetToDate().toString(format));
}

TTellerReportTexts TTellerReportXX::Texts() const
{
    TTellerReportTexts texts;
    texts.HotelNames = GetHotelNameString(&HotelList);
    texts.SysInfo = GetSystemInfoText();
    // Outside Excel the footer is shown regardless of the setting; for Excel the setting decides.
    texts.ShowFooter = !IsExcelFormat() || THotelSetupTX::SettingBool(hsShowHeaderFooterInExcelExport, 0);
    return texts;
}

// Null until PrepareNew has run a query. The pointer belongs to FData, which the next query
// replaces, so callers should not keep it.
TDataSet* TTellerReportXX::Rows() const
{
    return FData ? FData->Rows.get() : nullptr;
}

QString TTellerReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Teller"));
}

// Works from its arguments alone and reads no form state. The report receives the address of
// ARows, so the rows must outlive it.
void TTellerReportXX::Bind(TReport& AReport, TDataSet& ARows, const TTellerReportTexts& ATexts)
{
    AReport.SetTemplateName(QStringLiteral("ppTellerReport"));
    for (TReportBand& band : AReport.EditLayout().Bands)
        if (band.Kind == TBandKind::PageFooter)
            band.Visible = ATexts.ShowFooter ? QString() : QStringLiteral("1 = 0");
    AReport.DocumentName = Text("Teller report");
    AReport.BindPipeline(QStringLiteral("plTeller"), &ARows);
    AReport.SetVariable(QStringLiteral("Title"), Text("Teller report"));
    AReport.SetVariable(QStringLiteral("HotelNames"), ATexts.HotelNames);
    AReport.SetVariable(QStringLiteral("SysInfo"), ATexts.SysInfo);
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageGetText"), Text("Page %0:s of %1:s"));
}

std::optional<TReportJob> TTellerReportXX::PrepareNew()
{
    // The base class step runs first in either case; for Excel data the method then stops before
    // any query, leaving FData as it was.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    QStringList checked;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            checked << QString::number(hotel.HotelNumber);
    // The check list holds hotel numbers, but SelectForReport limits by hotel customer numbers,
    // hence the conversion.
    const QString hotels = TCustomerFX::GetCustomerNumbersFromHotelNumbers(checked.join(QLatin1Char(',')));
    auto data = std::make_shared<TData>();
    data->Rows = std::make_unique<TTellerFX>();
    data->Rows->SelectForReport(hotels, TerminalFilter(), GetFromDate(), GetToDate(), SortOrder);
    data->Rows->Open();
    // Set before the test for emptiness, so Rows() also answers, with an empty set, when nothing
    // was found.
    FData = data;
    if (data->Rows->IsEmpty()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report, *data->Rows, Texts());
    GetEmailInfo().Subject = Subject();
    TReportJob job;
    job.Report = report;
    // Keeps the rows alive with the job, even if the form prepares another report meanwhile.
    job.Data = data;
    return job;
}

// The inner try handles a repeated file by asking; the outer one covers both DoImport calls, as
// the second runs inside the inner handler. An EOrvantaException, such as for an unreadable field,
// is not caught here and reaches the caller.
bool TTellerReportXX::Import(const QString& AFileName)
{
    TTellerFileImport import;
    import.CSVFileName = AFileName;
    const QString done = Text("Selected file successfully imported");
    try {
        try {
            import.DoImport(false);
        } catch (const TAlreadyImportedException& e) {
            const QString question =
                e.Reason() + QStringLiteral(" \r\n")
                + Text("Would you still import the file? This may result in duplicates in the report?");
            // Any answer but Yes, closing the dialog included, leaves the database unchanged.
            if (TDialog::MessageDLGCenter(nullptr, question, mtConfirmation, {mbYes, mbNo}) != mrYes)
                return false;
            import.DoImport(true);
        }
    } catch (const TUINotFoundException& e) {
        TDialog::MessageDLGCenter(nullptr, e.Message(), mtError, {mbOK});
        return false;
    } catch (const TNothingToImportException&) {
        TDialog::MessageDLGCenter(nullptr, Text("Nothing to import from selected file. \r\nTry another file."),
                                  mtInformation, {mbOK});
        return false;
    }
    TDialog::MessageDLGCenter(nullptr, done, mtInformation, {mbOK});
    return true;
}

void TTellerReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty value leaves the hotels' check marks as they are.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

void TTellerReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    SortOrder = tsoOrvantaDate;
    LoadTerminals();
}

void TTellerReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    // Stores the unchecked terminals: with 11, 12 and 13 listed and 12 unchecked, the text holds
    // 12.
    APSFile.WriteString(AKey, QStringLiteral("Terminal"), KeysCSV(Terminals, false));
}

void TTellerReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    // Terminals not listed as unchecked, those added later among them, come checked.
    LoadTerminals();
    // Must follow LoadTerminals, which checks everything. A missing entry reads as an empty text
    // and unchecks nothing.
    Apply(Terminals, Ids(APSFile.ReadString(AKey, QStringLiteral("Terminal"), QString())), false);
}

} // namespace vendrix
