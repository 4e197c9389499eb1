/*
 * Carries a report from its settings to its output. The public output methods go through Run,
 * which notes the output type, clears the target, lets PrepareNew build the job and hands it to
 * the step that belongs to the output. PrepareNew can change ReportOutputType, and
 * ChooseOutputTarget can fill FTarget before that step, so the step reads both only after the
 * preparation. Printer and file dialogs are reached through TReportFormHooks, and the settings are
 * kept per user as ini text under the report name.
 */
#include "reports/ReportFormXX.h"

#include "core/Dialog.h"
#include "core/DomainCheck.h"
#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/SystemCL.h"
#include "core/platform/PrintSpooler.h"
#include "customers/CustomerFX.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportPreviewer.h"
#include "reports/engine/ReportPrinting.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/UISettingStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTime>
#include <algorithm>

namespace vendrix {

namespace {

// The function of the Vendrix module that grants the report automation.
constexpr int kReportAutomationFunction = 34;

// The English text is also the key of its translation, so rewording a text in this file detaches
// its translations. Without a translation the text itself comes back.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TReportFormXX", AText);
}

// Gives null both when there is no login object and when nobody is signed in, so callers test one
// pointer for both.
TLoginSMX* SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

QString LoginHotelName()
{
    TLoginSMX* login = SignedIn();
    if (!login)
        return {};
    // Read in place: the shared list's cursor stays where its users left it.
    TDataSet& hotels = TCustomerFX::SharedHotels().Client();
    const int number = hotels.FieldIndex(QStringLiteral("CustomerNumber"));
    const int name = hotels.FieldIndex(QStringLiteral("LASTNAME"));
    // A missing column has a negative index and skips the loop; then, as when no row matches, the
    // login's own hotel name is used.
    for (int row = 0; number >= 0 && name >= 0 && row < hotels.RecordCount(); ++row)
        if (hotels.ValueInRow(row, number).toInt() == login->HotelCustomerNumber())
            return hotels.ValueInRow(row, name).toString();
    return login->HotelName();
}

} // namespace

TReportFormXX::TReportFormXX(const QString& AReportName) : FReportName(AReportName)
{
    // Both dates start at the system date, a period of one day. The fields are set directly, so
    // OnChangeDate is not involved.
    FFromDate = FToDate = THotelSetupTX::SystemDateGet();
    FAmountIn1000 = THotelSetupTX::SettingBool(hsShowPricesInThousands, 0);
}

TReportFormXX::~TReportFormXX() = default;

void TReportFormXX::SetFromDate(const QDate& AValue)
{
    // The value is stored before the callback runs, so a handler that reads the dates sees the new
    // one. It is called for an unchanged date as well.
    FFromDate = AValue;
    if (OnChangeDate)
        OnChangeDate();
}

void TReportFormXX::SetToDate(const QDate& AValue)
{
    FToDate = AValue;
    if (OnChangeDate)
        OnChangeDate();
}

void TReportFormXX::SetHotelNumberCSV(const QString& AValue)
{
    FHotelNumberCSV = AValue;
}

double TReportFormXX::VATFactor() const
{
    // The setting is a percentage: 125 gives 1.25. Zero, also the fallback here, means no
    // correction and gives 1.0, so that amounts multiplied by the factor do not vanish.
    const double setting = THotelSetupTX::SettingFloat(hsVATFactor, 0);
    return setting == 0 ? 1.0 : setting / 100.0;
}

bool TReportFormXX::IsExcelFormat() const
{
    if (ReportOutputType == rotExcel)
        return true;
    if (ReportOutputType != rotFile)
        return false;
    // A file output counts as Excel only for the two data devices; without file info the device is
    // empty and matches neither.
    const TFileInfo* info = FileInfo();
    const QString device = info ? info->DeviceType() : QString();
    return device == QLatin1String("XlsxData") || device == QLatin1String("XLSData");
}

QString TReportFormXX::GetHotelNameString(const TReportHotelList* AHotelList)
{
    // A list that is absent or hidden offers no choice, so the report names the hotel of the
    // login.
    if (!AHotelList || !AHotelList->Visible)
        return LoginHotelName();
    qsizetype checked = 0;
    const THotelListEntry* first = nullptr;
    for (const THotelListEntry& entry : AHotelList->Entries)
        if (entry.Checked) {
            ++checked;
            first = first ? first : &entry;
        }
    const qsizetype count = AHotelList->Entries.size();
    if (checked > 1 && checked < count)
        return AHotelList->Kind == hlkSkinned ? Text("Multiple hotels") : Text("Multible hotels");
    // This test has to come before the next one: a single checked entry out of one would also
    // satisfy checked == count and print "All hotels" instead of its name.
    if (count == 1 && checked == 1)
        return AHotelList->Entries.first().Text;
    // An empty list ends here as well, with zero checked.
    if (checked == 0 || checked == count)
        return Text("All hotels");
    // Only one checked entry among several is left at this point, so first is set. With five
    // entries, 2 checked give the text for several hotels, 0 or 5 give "All hotels", and 1 gives
    // its name.
    return first->Text;
}

QString TReportFormXX::FormatVATFactor(double AVATFactor)
{
    // Rounds to four decimals, then trims: 1.25 becomes "1.2500" and then "1.25". The decimal
    // point stops the loop, so 10 goes from "10.0000" over "10." to "10" and keeps its own zero.
    QString text = QString::number(AVATFactor, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString TReportFormXX::GetReportVATFactorString(bool AChecked, double AVATFactor)
{
    return AChecked ? Text("Prices corrected with the following VAT factor: %1").arg(FormatVATFactor(AVATFactor))
                    : QString();
}

QString TReportFormXX::GetVatFactorcbString(double AVATFactor)
{
    return Text("Correct w. VAT Factor: %1").arg(FormatVATFactor(AVATFactor));
}

TReportHotelList TReportFormXX::SelectHotelList(THotelListKind AKind)
{
    TReportHotelList list;
    list.Kind = AKind;
    TLoginSMX* login = SignedIn();
    // With nobody signed in the list stays empty but still has its kind.
    if (!login)
        return list;
    TCustomerFX hotels;
    // A sort setting of 1 orders the hotels by name, any other value by number.
    hotels.SelectWithHotelsChecked(QString::number(login->HotelNumber()), login->UserIDNumber(),
                                   THotelSetupTX::SettingInt(hsSortHotelList, 0) == 1 ? hsoName : hsoNumber);
    hotels.Open();
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        list.Entries.push_back({hotels.FieldByName(QStringLiteral("HotelNumber")).toInt(),
                                hotels.FieldByName(QStringLiteral("Name")).toString(),
                                hotels.FieldByName(QStringLiteral("Checked")).toInt() == 1});
    return list;
}

bool TReportFormXX::ReportAutomationAllowed()
{
    TLoginSMX* login = SignedIn();
    if (!login || !THotelSetupTX::SettingBool(hsReportAutomationEnable, 0))
        return false;
    // Read access alone is not enough; a login other than the master needs read and write access
    // to the function.
    return login->IsMasterLogin() || login->HasAccess(afExecVendrix, kReportAutomationFunction) == alReadWrite;
}

void TReportFormXX::CheckHotels(TReportHotelList& AList, const QString& ACSV)
{
    QList<int> hotels;
    for (const QString& number : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        hotels << number.trimmed().toInt();
    // An empty list is replaced as a whole, so its Kind becomes hlkPlain whatever it was before.
    if (AList.Entries.isEmpty())
        AList = SelectHotelList(hlkPlain);
    for (THotelListEntry& entry : AList.Entries)
        entry.Checked = hotels.contains(entry.HotelNumber);
    // Listed hotels that the user's list lacks are added as checked entries, so the selection is
    // kept in full. With entries 1 and 2 and "2,7", entry 1 is unchecked, 2 is checked and 7 is
    // added. The search sees entries added by earlier rounds, so "7,7" adds only one.
    for (const int hotel : hotels)
        if (std::none_of(AList.Entries.cbegin(), AList.Entries.cend(),
                         [hotel](const THotelListEntry& AEntry) { return AEntry.HotelNumber == hotel; }))
            AList.Entries.push_back({hotel, THotelSMX::HotelName(hotel), true});
}

QString TReportFormXX::GetSystemInfoText()
{
    TLoginSMX* login = SignedIn();
    QString name;
    if (login) {
        const TUserType type = login->UserType();
        // The two automatic users appear under the names set for them in the hotel settings. With
        // nobody signed in the name is empty, and the date and time are still printed.
        name = type == utAutoDay     ? THotelSetupTX::Setting(hsReportAutomationUserName2, 0)
               : type == utAutoNight ? THotelSetupTX::Setting(hsReportAutomationUserName1, 0)
                                     : login->UserName();
    }
    const TFormatSettings& format = TFormatSettings::Current();
    // "kl." is the time's word in the Scandinavian languages only: each language
    // says it its own way.
    return Text("%0:s %1:s at %2:s")
        .replace(QStringLiteral("%0:s"), name)
        .replace(QStringLiteral("%1:s"), THotelSetupTX::SystemDateGet().toString(format.ShortDateFormat))
        .replace(QStringLiteral("%2:s"), QTime::currentTime().toString(format.ShortTimeFormat));
}

QString TDatedText::Text(const QString& AFormat) const
{
    QString text = Pattern;
    for (qsizetype i = 0; i < Dates.size(); ++i) {
        const QString day = Dates[i].toString(AFormat);
        // Only the %1 is filled in, which leaves "%0:s" for the first date and "%1:s" for the
        // second.
        const QString numbered = QStringLiteral("%%1:s").arg(i);
        // A numbered placeholder is replaced wherever it occurs, while a plain "%s" takes one date
        // each, from left to right. So "%s - %s" with two dates gets the first and then the
        // second. A date that finds no placeholder is left out.
        if (text.contains(numbered))
            text.replace(numbered, day);
        else if (const qsizetype at = text.indexOf(QLatin1String("%s")); at >= 0)
            text.replace(at, 2, day);
    }
    return text;
}

void TReportFormXX::SetDatedTextHook(TReport& AReport, const QString& AComponent, const TDatedText& AText)
{
    const QString hook = AComponent + QStringLiteral("DatedText");
    for (TReportBand& band : AReport.EditLayout().Bands)
        for (TReportComponent& component : band.Components)
            if (band.Kind == TBandKind::PageHeader && component.Name == AComponent && component.OnGetText.isEmpty())
                component.OnGetText = hook;
    const TReport* report = &AReport;
    // The text is captured by value, so the caller's copy may go. The date format is read when the
    // component asks for its text, so a format set on the report after this call still counts.
    AReport.SetGetTextHook(hook, [report, AText](const TReportComponent&, QString& AOut) {
        AOut = AText.Text(report->FormatSettings().ShortDateFormat);
    });
}

void TReportFormXX::SetPageOfPagesHook(TReport& AReport, const QString& AHookName, const QString& AFormat)
{
    const TReport* report = &AReport;
    AReport.SetGetTextHook(AHookName, [report, AFormat](const TReportComponent&, QString& AText) {
        // Outside a run there is no context, and both numbers print as 0. The format is copied for
        // each call because replace changes the string in place: "%0:s/%1:s" on page 2 of 5 gives
        // "2/5" and stays usable for page 3.
        QVariant page, count;
        if (IReportContext* context = report->RunContext()) {
            context->Variable(QStringLiteral("Page"), page);
            context->Variable(QStringLiteral("PageCount"), count);
        }
        AText = QString(AFormat)
                    .replace(QStringLiteral("%0:s"), QString::number(page.toInt()))
                    .replace(QStringLiteral("%1:s"), QString::number(count.toInt()));
    });
}

std::optional<TReportJob> TReportFormXX::PrepareNew()
{
    // The base builds no job; its one effect is this switch, which Excel looks at after the
    // preparation. IsExcelFormat does not count rotExcelData, so it answers false once the switch
    // is made.
    if (ExcelFormatVisible && IsExcelFormat() && ExcelFormatNew)
        ReportOutputType = rotExcelData;
    return std::nullopt;
}

QString TReportFormXX::SplashCaption() const
{
    return Text("Preparing the report...");
}

template <typename TOutput>
bool TReportFormXX::Run(TReportOutputType AType, TOutput AOutput)
{
    ReportOutputType = AType;
    // Cleared before BeforeOutput and PrepareNew, so a target chosen in either of them lasts until
    // AOutput, while one from an earlier run does not.
    FTarget = {};
    if (BeforeOutput)
        BeforeOutput();
    std::optional<TReportJob> job;
    {
        // The token lives only in this block, so the progress window is released before AOutput
        // opens a preview or a dialog.
        const std::shared_ptr<void> splash = TReportFormHooks::ShowSplash(SplashCaption());
        job = PrepareNew();
    }
    // Without a job or a report the run ends here with false, and AOutput is not called.
    if (!job || !job->Report)
        return false;
    return AOutput(*job);
}

bool TReportFormXX::Preview()
{
    // Started before Run, so the time shown to a master login includes the preparation of the
    // report.
    QElapsedTimer spent;
    spent.start();
    return Run(rotPreview, [&](TReportJob& AJob) {
        TReport& report = *AJob.Report;
        report.ShowPrintDialog = false;
        // The mail subject, when there is one, names the document; the caption below takes its
        // text from there, so this has to come first.
        if (const TEmailInfo* mail = EmailInfo(); mail && !mail->Subject.isEmpty())
            report.DocumentName = mail->Subject;
        TReportPreviewRequest request;
        request.Report = AJob.Report;
        request.Data = AJob.Data;
        request.Caption = report.DocumentName;
        if (TLoginSMX* login = SignedIn(); login && login->IsMasterLogin())
            request.Caption += QStringLiteral(" [") + Text("Time spent: ")
                               + QTime(0, 0).addMSecs(int(spent.elapsed())).toString(QStringLiteral("hh:mm:ss.zzz"))
                               + QLatin1Char(']');
        return TReportPreviewer::Get()->Preview(std::move(request));
    });
}

// True means go on, with two outcomes: a printer name to print on, or an empty name when the user
// agreed to a PDF file. False means cancelled.
bool TReportFormXX::ReportPrinter(const QString& ADocument, QString& APrinter, int& ACopies)
{
    ACopies = 1;
    APrinter.clear();
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    const bool configured = rules && rules->GetReportPrinterName(APrinter);
    const QStringList printers = GetPrintSpooler().Printers();
    // Without any printer the dialog would offer nothing: the user is told, and
    // may have the report as a PDF file instead (an empty printer name says so).
    if (printers.isEmpty()) {
        Log().Add(letWarning, QStringLiteral("TReportFormXX.ReportPrinter"),
                  QStringLiteral("No printer is set up on this computer; \"%1\" was not printed").arg(ADocument));
        APrinter.clear();
        return TDialog::MessageDLGCenter(nullptr,
                                         Text("No printer is set up on this computer.\r\n"
                                              "Save the report as a PDF file instead?"),
                                         mtConfirmation, {mbYes, mbNo})
               == mrYes;
    }
    // The configured printer is used without asking only if this computer has it. Case is ignored
    // in the comparison, and the spooler's spelling is taken over. A configured name that is not
    // found goes to the dialog as the proposal.
    bool known = false;
    if (configured)
        for (const QString& printer : printers)
            if (printer.compare(APrinter, Qt::CaseInsensitive) == 0) {
                APrinter = printer;
                known = true;
            }
    return known || TReportFormHooks::ChoosePrinter(ADocument, APrinter, ACopies);
}

bool TReportFormXX::Print()
{
    return Run(rotPrint, [this](TReportJob& AJob) {
        // The printer list and the report's documents wait one print time-out together.
        const TPrintJobTime job;
        TReport& report = *AJob.Report;
        QString printer = FTarget.Printer;
        int copies = FTarget.Copies;
        // A target chosen during the preparation is used as it is, so the user is not asked a
        // second time.
        if (!FTarget.Chosen && !ReportPrinter(report.DocumentName, printer, copies))
            return false;
        if (printer.isEmpty())
            return SaveAsPdf(report);
        QString error;
        if (PrintReport(report, printer, copies, {}, &error))
            return true;
        TDialog::MessageDLGCenter(nullptr, error, mtError, {mbOK});
        return false;
    });
}

bool TReportFormXX::Save2File()
{
    return Run(rotFile, [this](TReportJob& AJob) {
        AJob.Report->ShowPrintDialog = true;
        return Save2File(*AJob.Report);
    });
}

bool TReportFormXX::Excel()
{
    return Run(rotExcel, [this](TReportJob& AJob) {
        AJob.Report->ShowPrintDialog = false;
        // PrepareNew may have turned rotExcel into rotExcelData, so the type is tested here and
        // not before Run.
        if (ReportOutputType != rotExcelData)
            return Excel(*AJob.Report);
        const QString file = TReportBuilderComponent::ExcelData(*AJob.Report);
        TReportFormHooks::OpenFile(file);
        return true;
    });
}

bool TReportFormXX::Email()
{
    return Run(rotMail, [this](TReportJob& AJob) { return Email(*AJob.Report); });
}

bool TReportFormXX::Save2File(TReport& AReport)
{
    // The dialog appears only if the file info wants it and no file was chosen during the
    // preparation.
    if (GetFileInfo().ShowPrintDialog && !FTarget.Chosen && !ChooseFile(AReport.DocumentName))
        return false;
    const QString file = TReportBuilderComponent::Save2File(AReport);
    TReportFormHooks::OpenFile(file);
    // An empty name means no file came out, which OpenFile ignores and the caller gets as false.
    return !file.isEmpty();
}

bool TReportFormXX::SaveAsPdf(TReport& AReport)
{
    TFileInfo& info = GetFileInfo();
    // The device is set before ChooseFile, which hands it to the dialog as the proposed kind of
    // file.
    info.SetDeviceType(QStringLiteral("PDFFile"));
    info.TextFileName.clear();
    AReport.ShowPrintDialog = true;
    if (!ChooseFile(AReport.DocumentName + QStringLiteral(".pdf")))
        return false;
    const QString file = TReportBuilderComponent::Save2File(AReport);
    TReportFormHooks::OpenFile(file);
    return !file.isEmpty();
}

bool TReportFormXX::ChooseFile(const QString& ADocument)
{
    TFileInfo& info = GetFileInfo();
    QString proposal = info.ExcelFileName();
    // Without a file name in the file info, the proposal is the document's name made valid for a
    // file, in the InitFileName folder or, when that is empty, in the home folder.
    if (proposal.isEmpty())
        proposal = QDir(info.InitFileName.isEmpty() ? QDir::homePath() : info.InitFileName)
                       .filePath(ValidFileName(ADocument));
    const TReportFileChoice choice = TReportFormHooks::ChooseFile(proposal, info.DeviceType());
    // The builder is told the result of a cancelled dialog too, so this call comes before the
    // return and not only after a choice.
    TReportBuilderComponent::OnPrintDialogClose(choice.Accepted ? mrOk : mrCancel, choice.DeviceType, choice.FileName);
    return choice.Accepted;
}

// Lets the user choose the printer or file before the output step runs; Print and Save2File then
// find FTarget.Chosen set and skip their own question. False means the user cancelled.
bool TReportFormXX::ChooseOutputTarget(const QString& ADocument)
{
    FTarget = {};
    if (ReportOutputType == rotPrint)
        FTarget.Chosen = ReportPrinter(ADocument, FTarget.Printer, FTarget.Copies);
    else if (ReportOutputType == rotFile)
        FTarget.Chosen = !GetFileInfo().ShowPrintDialog || ChooseFile(ADocument);
    else
        return true;
    return FTarget.Chosen;
}

bool TReportFormXX::Excel(TReport& AReport)
{
    const QString file = TReportBuilderComponent::Excel(AReport);
    TReportFormHooks::OpenFile(file);
    return !file.isEmpty();
}

bool TReportFormXX::Email(TReport& AReport)
{
    TLoginSMX* login = SignedIn();
    // With nobody signed in, both the user and the hotel customer are passed as 0.
    return TReportBuilderComponent::Email(AReport, login ? login->UserIDNumber() : 0,
                                          login ? login->HotelCustomerNumber() : 0);
}

void TReportFormXX::SetFormComponents()
{
    // LoadSettings and LoadDefaultSetting call this instead of ReadProperties when there are no
    // settings to read, so it has to set the defaults itself.
    ExcelFormatNew = false;
}

void TReportFormXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    APSFile.WriteBool(AKey, QStringLiteral("ExcelFormatNew"), ExcelFormatNew);
}

void TReportFormXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    ExcelFormatNew = APSFile.ReadBool(AKey, QStringLiteral("ExcelFormatNew"), false);
}

bool TReportFormXX::LoadSettings(int AUserId, int ADefaultUserId)
{
    const std::optional<QString> text = TUISettingStore::Load(FReportName, AUserId, ADefaultUserId);
    // False tells the caller that nothing was stored and the defaults were set. The report name
    // serves both as the name in the store and as the section in the text.
    if (!text) {
        SetFormComponents();
        return false;
    }
    ReadProperties(TIniText(*text), FReportName);
    return true;
}

void TReportFormXX::LoadDefaultSetting()
{
    TLoginSMX* login = SignedIn();
    if (!login) {
        SetFormComponents();
        return;
    }
    LoadSettings(login->UserIDNumber(), TUISettingStore::DefaultUserId());
}

bool TReportFormXX::SaveSettings(int AUserId, bool AForce)
{
    TIniText settings;
    // The stored text is loaded first and SaveProperties writes over it, so keys it does not write
    // keep their values.
    if (const std::optional<QString> text = TUISettingStore::Load(FReportName, AUserId, -1))
        settings.SetText(*text);
    SaveProperties(settings, FReportName);
    return TUISettingStore::Save(QStringLiteral("TReportFormXX.SaveSettings"), FReportName, settings.Text(), AForce,
                                 AUserId);
}

void TReportFormXX::TellNothingToShow(const QString& AText, TMsgDlgType AType) const
{
    // An unattended run has nobody to close the message, so it goes on without one.
    if (!Unattended)
        TDialog::MessageDLGCenter(nullptr, AText, AType, {mbOK});
}

} // namespace vendrix
