/*
 * Runs the cash box report for one hotel and day, from the checked hotel to a job ready for
 * output. PrepareNew drives it: BuildData fills a fresh set of figures, the date decides between X
 * and Z, and for anything but a preview a number is settled and the pages are drawn and archived
 * before the job is returned. The run's hotel, number, type and keys live in members that the
 * helpers read, so BuildData has to come first and MakeReport has to follow the numbering. Other
 * methods preset and save the filters, name the hotel's country and bring the grand totals up to
 * date.
 */
#include "reports/CashBoxReportXX.h"

#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/AuditLogFX.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "reports/CashBoxEventReport.h"
#include "reports/ReportArchiveFX.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPageList.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Texts are looked up under the form's class name, so a new one has to be translated in that
// context; without a translation the English source text comes back.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TCashBoxReportForm", AText);
}

const QString kPagePerCashBox = QStringLiteral("PagePerCashBox");

} // namespace

TCashBoxReportXX::TCashBoxReportXX(const QString& AReportName)
    : TReportFormXX(AReportName), FCashBoxComponent(std::make_shared<TCashBoxComponent>())
{
    ExcelFormatVisible = false;
    PresetCountry();
}

TCashBoxReportXX::~TCashBoxReportXX() = default;

void TCashBoxReportXX::PresetCountry()
{
    // Norway wins when both settings are on, so the preset never turns on both toggles. The
    // settings are read under number 0, not under the checked hotel.
    Norway = THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
    Sweden = !Norway && THotelSetupTX::SettingBool(hsFiscalPrinterSweden, 0);
}

QString TCashBoxReportXX::Subject() const
{
    // With a system date of 5 May, a report for 5 or 6 May is titled X and one for 4 May Z.
    // PrepareNew picks the report type by the same comparison, so the two have to change together.
    const QString day = GetFromDate().toString(TFormatSettings::Current().ShortDateFormat);
    return (GetFromDate() >= THotelSetupTX::SystemDateGet() ? Text("X daily report for %s")
                                                            : Text("Z daily report for %s"))
        .replace(QStringLiteral("%s"), day);
}

QDate TCashBoxReportXX::GrandTotalsDate()
{
    // The later date wins, and an invalid one gives way to the other. Installed 1 March and last
    // calculated 10 March gives 10 March; with a system date of 8 March that is cut to 8 March.
    // With neither date set, the result is the system date.
    const QDate installed = THotelSetupTX::SettingDateTime(hsFiscalPrinterInstallDate, 0).date();
    const QDate calculated = TCashBoxGrandTotalFX::GetLastCalcDate();
    QDate from = installed.isValid() && (!calculated.isValid() || installed > calculated) ? installed : calculated;
    const QDate today = THotelSetupTX::SystemDateGet();
    if (!from.isValid() || today < from)
        from = today;
    return from;
}

void TCashBoxReportXX::UpdateGrandTotals()
{
    Log().Add(letInfo, QStringLiteral("TCashBoxReportForm.FormCreate"),
              QStringLiteral("TCashBoxReportForm.FormCreate: Updating cash box grand totals"));
    TCashBoxMX::UpdateGrandTotals(GrandTotalsDate());
}

QString TCashBoxReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Cashbox"));
}

bool TCashBoxReportXX::BuildData()
{
    // Cleared first, so that a run that stops early does not keep the hotel of the run before.
    FHotelNumber = -1;
    FHotelCustomerNumber = -1;
    QList<int> checked;
    for (const THotelListEntry& entry : HotelList.Entries)
        if (entry.Checked)
            checked << entry.HotelNumber;
    // None or several checked hotels end the run here, which PrepareNew reports as nothing to
    // show.
    if (checked.size() != 1)
        return false;
    FHotelNumber = checked.first();
    int customer = -1;
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(FHotelNumber, customer))
        customer = -1;
    FHotelCustomerNumber = customer;
    // A new set per run: a preview still open reads the figures it was made with.
    FCashBoxComponent = std::make_shared<TCashBoxComponent>();
    TCashBoxComponent& data = *FCashBoxComponent;
    data.IncludeDeleted = IncludeDeleted;
    data.HotelNumber = FHotelNumber;
    data.SetHotelCustomerNumber(FHotelCustomerNumber);
    data.FromDate = GetFromDate();
    data.Fill();
    return data.AnyData() && data.CashBoxMainFX() && data.CashBoxMainFX()->RecordCount() > 0;
}

std::shared_ptr<TReport> TCashBoxReportXX::MakeReport() const
{
    auto report = std::make_shared<TReport>();
    TCashBoxReportTexts texts;
    texts.Subject = Subject();
    texts.HotelName = GetHotelNameString(&HotelList);
    // The organisation number alone: the layout puts its caption before it. Where
    // the settings hold none, the hotel's own, as the cash register file names it.
    texts.CVR = THotelSMX::CVRNumber(FHotelNumber).trimmed();
    if (texts.CVR.isEmpty() && FHotelCustomerNumber > 0)
        texts.CVR = TCashBoxEventReport::Company(FHotelCustomerNumber).Ident;
    texts.CVRCaption = OrganisationNumberCaption(HotelCountry());
    texts.SysInfo = GetSystemInfoText();
    // A preview still has -1 here and prints no serial number.
    if (FPrintIden >= 0)
        texts.Criteria = Text("Print serial number: ") + QString::number(FPrintIden);
    // Taken from the figures, not from the Norway toggle, which decides in PrepareNew whether
    // event reports are stored.
    texts.Norway = FCashBoxComponent->Norwegian();
    texts.PagePerCashBox = PagePerCashBox;
    TCashBoxReportLayout::Bind(*report, *FCashBoxComponent, texts);
    report->DocumentName = texts.Subject;
    return report;
}

QString TCashBoxReportXX::HotelCountry() const
{
    // The country of the hotel's own customer row, where it names one.
    const THotelRow hotel = THotelList::ByCustomerNumber(FHotelCustomerNumber);
    // A code that is not two characters long counts as missing: " no " becomes "NO" and is used,
    // while an empty one falls through to the settings below.
    if (hotel.CountryNumber > 0)
        if (const QString iso = TCountryFX::ISO2FromCountryNumber(hotel.CountryNumber).trimmed().toUpper();
            iso.size() == 2)
            return iso;
    // Else the country whose fiscal rules the hotel's tills keep, and without
    // any the country of the hotel's e-invoices (Denmark unless set).
    const int settings = std::max(FHotelCustomerNumber, 0);
    if (THotelSetupTX::SettingBool(hsFiscalPrinterNorway, settings))
        return QStringLiteral("NO");
    if (THotelSetupTX::SettingBool(hsFiscalPrinterSweden, settings))
        return QStringLiteral("SE");
    switch (THotelSetupTX::GetEInvoiceCountry()) {
    case 1:
        return QStringLiteral("NO");
    case 2:
        return QStringLiteral("SE");
    default:
        return QStringLiteral("DK");
    }
}

QString TCashBoxReportXX::OrganisationNumberCaption(const QString& ACountry)
{
    // Denmark's register is the CVR; elsewhere the number is the organisation's.
    return ACountry.compare(QLatin1String("DK"), Qt::CaseInsensitive) == 0 ? Text("CVR: ") : Text("Org. no.: ");
}

// The chain's counter is the row under -1. If it stands at 120 when a hotel first draws, the
// hotel's own row is created with 120; a counter below 1 makes it start at 1. The number is taken
// on AState, so it is undone together with the caller's unit of work.
int TCashBoxReportXX::Draw(TIdentityType ASeries, TDbState* AState) const
{
    // The hotel's own row: its prints are told apart from another hotel's by it.
    // A new row goes on from the chain's counter, so no number comes twice.
    if (!TIdentityFX::IdentityExists(ASeries, FHotelCustomerNumber))
        TIdentityFX::CreateIdentity(ASeries, FHotelCustomerNumber,
                                    std::max(1, TIdentityFX::GetIdentity(ASeries, -1, AState)), AState);
    return TIdentityFX::GetNext(ASeries, 1, FHotelCustomerNumber, -1, QDateTime(GetFromDate(), QTime()), AState);
}

bool TCashBoxReportXX::AskReprint()
{
    // No logged print means this is the first one, so the Z type set by PrepareNew stands and a
    // number will be drawn.
    TAuditLogFX prints;
    prints.SelectForCashBoxReport(GetFromDate(), FHotelCustomerNumber);
    prints.Open();
    if (prints.IsEmpty())
        return true;
    // From here on the run is a reprint under the number read from the log, so PrepareNew draws
    // none from the Z series.
    FReportPrintType = cbrtZReportReprint;
    FPrintIden = prints.FieldByName(QStringLiteral("VAL_IdentityField")).toInt();
    FOriginalKey = prints.FieldByName(QStringLiteral("Audit_Log_Transaction_Id")).toInt();
    const TFormatSettings& format = TFormatSettings::Current();
    const QDateTime printed = prints.FieldByName(QStringLiteral("Modified_Date")).toDateTime();
    QString text = Text("Report has already been printed by %s on %s\r\nDo you want to reprint the report?");
    // Each value fills the first %s still left, so their order has to follow the text: user code,
    // then time of printing.
    for (const QString& value : {prints.FieldByName(QStringLiteral("UserIdCode")).toString().trimmed(),
                                 printed.toString(format.ShortDateFormat + QLatin1Char(' ') + format.LongTimeFormat)})
        if (const int at = int(text.indexOf(QStringLiteral("%s"))); at >= 0)
            text.replace(at, 2, value);
    // Asked before the unit of work: nothing is held while the user thinks.
    if (TDialog::MessageDLGCenter(nullptr, text, mtConfirmation, {mbYes, mbNo}) == mrYes)
        return true;
    FPrintIden = -1;
    return false;
}

void TCashBoxReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    if (AValue.isEmpty())
        return;
    CheckHotels(HotelList, AValue);
}

std::optional<TReportJob> TCashBoxReportXX::PrepareNew()
{
    TReportFormXX::PrepareNew();
    // Reset before the first exit, so that a run that ends early does not show the number or keys
    // of an earlier one.
    FPrintIden = -1;
    FOriginalKey = 0;
    FNewKey = 0;
    if (!BuildData()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    // Set for a preview too, which therefore ends with a type but without a number.
    FReportPrintType = GetFromDate() >= THotelSetupTX::SystemDateGet() ? cbrtXReport : cbrtZReport;
    std::shared_ptr<TReport> report;
    if (ReportOutputType == rotPreview) {
        report = MakeReport();
    } else {
        if (FReportPrintType == cbrtZReport && !AskReprint())
            return std::nullopt;
        // Where it goes is asked before the number is drawn: a cancel uses none.
        if (!ChooseOutputTarget(Subject()))
            return std::nullopt;
        // The number, the archived pages and the eventReports in one unit of work:
        // a failure rolls all of it back, the number included.
        TXStateGuard work(QStringLiteral("TCashBoxReportForm.Prepare2"));
        TDbState* state = work.State();
        switch (FReportPrintType) {
        case cbrtXReport:
            FPrintIden = Draw(idtCashBoxXReportPrint, state);
            break;
        case cbrtZReport:
            FPrintIden = Draw(idtCashBoxReportPrint, state);
            break;
        // Logs a copy of the day's Z report instead of drawing a number; the keys that come back
        // tie the copy to the first print.
        case cbrtZReportReprint: {
            const TCashBoxMX::TZReportCopy copy = TCashBoxMX::LogZReportCopy(FHotelCustomerNumber, FPrintIden,
                                                                             GetFromDate(), state);
            FOriginalKey = copy.OriginalKey;
            FNewKey = copy.CopyKey;
            break;
        }
        }
        // Drawn once: the archive keeps these pages (the electronic journal
        // replays them), and the output sends the same pages, not a second
        // drawing of the figures.
        report = MakeReport();
        // ToBlob has to read the pages before they are moved into the report after the commit.
        TReportPageList pages = report->PageList();
        TReportArchiveFX::Insert(state, THotelSetupTX::SystemDateTimeGet(), 0, FPrintIden, pages.ToBlob(),
                                 FHotelCustomerNumber);
        if (Norway) {
            // The event time is the report's day with the present clock time: a report for 4 May
            // output at 09:30 on 5 May is stamped 4 May 09:30. A false result becomes an
            // exception, which leaves before the commit and so undoes the number and the archive
            // row.
            QString error;
            if (!TCashBoxEventReport::Store(*FCashBoxComponent, state, FPrintIden,
                                            QDateTime(GetFromDate(), QTime::currentTime()), FReportPrintType, error))
                throw Exception(error);
        }
        work.Commit();
        report->KeepPages(std::move(pages));
    }
    GetEmailInfo().Subject = Subject();
    TReportJob job;
    // The figures travel with the report, which reads them by pointer; the job keeps them alive
    // when the next run replaces the member.
    job.Report = report;
    job.Data = FCashBoxComponent;
    return job;
}

void TCashBoxReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    PagePerCashBox = false;
}

void TCashBoxReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    APSFile.WriteBool(AKey, kPagePerCashBox, PagePerCashBox);
}

void TCashBoxReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    // Without a saved section the present value stands; with one, it is the default passed for the
    // key.
    if (APSFile.SectionExists(AKey))
        PagePerCashBox = APSFile.ReadBool(AKey, kPagePerCashBox, PagePerCashBox);
}

} // namespace vendrix
