/*
 * Lays out the electronic journal and writes it as a PDF. Bind connects the four data sets, the
 * texts and the text hooks to a report; the hooks run later, while rows are printed, and read the
 * current row through the run context. WritePdf binds, renders page by page into the file and then
 * appends archived page lists. The data sets must be open before binding and live until rendering
 * ends.
 */
#include "reports/JournalReportLayout.h"

#include "reports/ReportFormXX.h"

#include "cashbox/CashBoxFX.h"
#include "core/FormatSettings.h"
#include "reports/JournalDatasets.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportPageList.h"
#include "session/Hotels.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("TJournalReportFrm", AText);
}

// AFormat with each "%s" in turn replaced by the next value.
QString FormatS(QString AFormat, const QStringList& AValues)
{
    // The search resumes behind each inserted value, so a "%s" inside a value is not filled:
    // "MfcId: %s -- CtrlC: %s" with "A%s" and "B" gives "MfcId: A%s -- CtrlC: B".
    qsizetype at = 0;
    for (const QString& value : AValues) {
        at = AFormat.indexOf(QLatin1String("%s"), at);
        // Surplus values are dropped; surplus placeholders stay in the text.
        if (at < 0)
            break;
        AFormat.replace(at, 2, value);
        at += value.size();
    }
    return AFormat;
}

// Reads the field from the row being printed. Outside a run there is no context and the result is
// empty.
QString FieldText(TReport& AReport, const QString& APipeline, const QString& AField)
{
    IReportContext* context = AReport.RunContext();
    return context ? context->FieldValue(APipeline, AField).toString().trimmed() : QString();
}

} // namespace

QString TJournalReportLayout::Subject(const QDate& AFrom, const QDate& ATo)
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    if (AFrom == ATo)
        return Text("Electronic journal on %s").replace(QStringLiteral("%s"), AFrom.toString(format));
    return Text("Electronic journal on %0:s to %1:s")
        .replace(QStringLiteral("%0:s"), AFrom.toString(format))
        .replace(QStringLiteral("%1:s"), ATo.toString(format));
}

// Joins name, address, place and organisation number, for example "Inn -- Main St 1 -- NO-0150
// Oslo -- Org.No: 123". If the customer number belongs to no hotel, the given names stand alone.
QString TJournalReportLayout::HotelLine(const QString& AHotelNames, int AHotelCustomerNumber)
{
    const int hotel = THotelSMX::HotelNumberByCustomerNumber(AHotelCustomerNumber);
    QStringList parts{AHotelNames.trimmed()};
    if (hotel >= 0) {
        parts << THotelSMX::Address(hotel).trimmed();
        // "<country code>-<zip> <city>", as a customer's place is written.
        const QString place = QStringList{THotelSMX::ZipCode(hotel).trimmed(), THotelSMX::City(hotel).trimmed()}
                                  .join(QLatin1Char(' '))
                                  .trimmed();
        const QString country = THotelSMX::CountryCode(hotel).trimmed();
        // The country code is a prefix only: without a place it is not written, and without a code
        // the place stands alone.
        parts << (place.isEmpty() || country.isEmpty() ? place : country + QLatin1Char('-') + place);
        const QString company = THotelSMX::CVRNumber(hotel).trimmed();
        if (!company.isEmpty())
            parts << FormatS(Text("Org.No: %s"), {company});
    }
    // Empty parts go before joining, otherwise two separators would follow each other.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" -- "));
}

void TJournalReportLayout::Bind(TReport& AReport, TJournalDatasets& AData, const TJournalReportTexts& ATexts)
{
    Bind(AReport, AData.Journal(), AData.Receipts(), AData.Payments(), AData.Wares(), ATexts);
}

// Takes the data sets singly, so that a caller can bind rows that do not come from
// TJournalDatasets. The pipeline names have to match those used in the layout and in the hooks
// below.
void TJournalReportLayout::Bind(TReport& AReport, TDataSet& AJournal, TDataSet& AReceipts, TDataSet& APayments,
                                TDataSet& AWares, const TJournalReportTexts& ATexts)
{
    AReport.SetTemplateName(LayoutName());
    // The group per marking shows, each on a page of its own, only by cash box.
    for (TReportGroup& group : AReport.EditLayout().Groups)
        group.NewPage = ATexts.GroupByCashBox;
    AReport.DocumentName = ATexts.Subject;
    AReport.BindPipeline(QStringLiteral("plJournalMaster"), &AJournal);
    AReport.BindPipeline(QStringLiteral("plJournalBill"), &AReceipts);
    AReport.BindPipeline(QStringLiteral("plJournalPaymentsOnBill"), &APayments);
    AReport.BindPipeline(QStringLiteral("plJournalWaresOnBill"), &AWares);
    AReport.SetVariable(QStringLiteral("Subject"), ATexts.Subject);
    AReport.SetVariable(QStringLiteral("SysInfo"), ATexts.SysInfo);
    AReport.SetVariable(QStringLiteral("GroupByCashBox"), ATexts.GroupByCashBox);
    AReport.SetVariable(QStringLiteral("EventList"), TCashBoxFX::GetCashBoxEventListAbbTextCR_FMT().trimmed());
    TReport* report = &AReport;
    // AText arrives holding the event's field value and leaves as its abbreviation.
    AReport.SetGetTextHook(QStringLiteral("ppDBText1GetText"), [](const TReportComponent&, QString& AText) {
        AText = TCashBoxFX::GetCashBoxEventAbb(AText);
    });
    AReport.SetGetTextHook(QStringLiteral("ppDBText3GetText"), [report](const TReportComponent&, QString& AText) {
        AText = FormatS(Text("MfcId: %s -- CtrlC: %s"),
                        {FieldText(*report, QStringLiteral("plJournalBill"), QStringLiteral("ManufactIdFCU")),
                         FieldText(*report, QStringLiteral("plJournalBill"), QStringLiteral("ExternalNumber"))});
    });
    // A hotel's line is the same on each of its receipts.
    auto lines = std::make_shared<QHash<int, QString>>();
    // The map is shared so that copies of the hook use one cache, and it is new for each Bind
    // because the lines contain that call's hotel names.
    const QString names = ATexts.HotelNames;
    AReport.SetGetTextHook(
        QStringLiteral("ppHotelNameGetText"), [report, lines, names](const TReportComponent&, QString& AText) {
            // A missing or unreadable customer number becomes 0 and is cached under that key like
            // the others.
            const int customer = FieldText(*report, QStringLiteral("plJournalMaster"), QStringLiteral("CustomerNumber"))
                                     .toInt();
            auto it = lines->constFind(customer);
            if (it == lines->constEnd())
                it = lines->insert(customer, HotelLine(names, customer));
            AText = *it;
        });
    AReport.SetGetTextHook(QStringLiteral("ppdbtCasRegisterMarkingGroupGetText"),
                           [](const TReportComponent&, QString& AText) {
                               // A cash box without a marking still forms a group, and this gives
                               // it a visible heading.
                               if (AText.trimmed().isEmpty())
                                   AText = Text("<None>");
                           });
    // The journal's day of a line, in the short date format.
    AReport.SetGetTextHook(QStringLiteral("ppdbtGroupDateGetText"), [](const TReportComponent&, QString& AText) {
        // "20240305" is read as 5 March 2024. Text that is no such date is printed unchanged.
        const QDate day = QDate::fromString(AText.trimmed(), QStringLiteral("yyyyMMdd"));
        if (day.isValid())
            AText = day.toString(TFormatSettings::Current().ShortDateFormat);
    });
    // An empty hook leaves the field's text as it is.
    AReport.SetGetTextHook(QStringLiteral("ppDBTextCRMGetText"), [](const TReportComponent&, QString&) {});
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageOfPageGetText"), Text("Page %0:s of %1:s"));
}

// The report lives only for this call. The count of held pages is read after rendering and only if
// the caller passed a place for it.
void TJournalReportLayout::WritePdf(const QString& AFileName, TJournalDatasets& AData,
                                    const TJournalReportTexts& ATexts, const QList<QByteArray>& AArchivedPageLists,
                                    int* APagesHeld)
{
    TReport report;
    Bind(report, AData, ATexts);
    WritePdf(AFileName, report, AArchivedPageLists);
    if (APagesHeld)
        *APagesHeld = report.PagesHeld();
}

void TJournalReportLayout::WritePdf(const QString& AFileName, TReport& AReport,
                                    const QList<QByteArray>& AArchivedPageLists)
{
    // The file takes its layout and document name from the report, so AReport must be bound before
    // this call.
    TReportPdfFile file(AFileName, AReport.Layout(), AReport.DocumentName);
    // Each page goes to the file as it is rendered, so this code gathers no list of them.
    AReport.RenderAll([&](const TReportPage& APage) { file.Add(APage); });
    // The archived reports follow in the same document, one list at a time.
    for (const QByteArray& blob : AArchivedPageLists) {
        // The decoded list is released before the next blob is read, so only one archived report
        // is unpacked at a time.
        const TReportPageList pages = TReportPageList::FromBlob(blob);
        for (int i = 0; i < pages.Count(); ++i)
            file.Add(pages.Page(i));
    }
    // Must come after the last Add, since it completes the document.
    file.Finish();
}

} // namespace vendrix
