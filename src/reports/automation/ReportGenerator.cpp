/*
 * Runs one stored automation: it reads the record, checks the user it runs for, works out the
 * period, makes the report or data export and delivers it as a file, mail, upload or print.
 * GenerateTheReport sets the order, since the later steps read FRecord, which
 * LoadTheAutomationSettings fills. A failing step returns false and leaves the reason in FErrMsg;
 * after a delivery FDeliveredFile says what went out. Report forms and data exports both hand a
 * writer to Deliver, which chooses the file's place; prints go to PrintTheReport. Once the record
 * is read, the outcome goes to the run log and, if wanted, into a confirmation mail.
 */
#include "reports/automation/ReportGenerator.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringLists.h"
#include "core/StringTokens.h"
#include "core/net/FTPCL.h"
#include "data/XState.h"
#include "diagnostics/LogOrvantaFX.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "core/platform/PrintSpooler.h"
#include "reports/BookingExports.h"
#include "reports/MISTableFX.h"
#include "reports/TransactionReportFX.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/ReportFormRegistry.h"
#include "reports/automation/DigitalExport.h"
#include "reports/automation/ReportAutomationHooks.h"
#include "reports/automation/ReportAutomationLogFX.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ListFieldDefs.h"
#include "reports/engine/ReportMail.h"
#include "reports/engine/ReportWriters.h"
#include "data/sets/BasicClient.h"
#include "reports/lists/ArrangementReportAsEMS.h"
#include "reservations/ReservationFX.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/PersonelAccessFX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"
#include "uisettings/UISettingStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QRegularExpression>

#include <optional>

namespace vendrix {

namespace {

// The whole range of radtAll: day 0 and day 999999 of the suite's day count.
const QDate kFirstDay(1899, 12, 30);
const QDate kLastDay = kFirstDay.addDays(999999);

// Quarters 1 to 4 start in months 1, 4, 7 and 10. The caller must bring the quarter into that
// range first; quarter 0 would give month -2 and an invalid date.
QDate QuarterStart(int AYear, int AQuarter)
{
    return QDate(AYear, 3 * AQuarter - 2, 1);
}

// The days of the previous-N and next-N rules.
int RuleDays(TReportAutomationDateType ADateType)
{
    switch (ADateType) {
    case radtPre2:
    case radtNext2:
        return 2;
    case radtPre3:
    case radtNext3:
        return 3;
    case radtPre4:
    case radtNext4:
        return 4;
    case radtPre5:
    case radtNext5:
        return 5;
    case radtPre6:
    case radtNext6:
        return 6;
    case radtPre7:
    case radtNext7:
        return 7;
    case radtPre8:
    case radtNext8:
        return 8;
    case radtPre14:
    case radtNext14:
        return 14;
    case radtPre30:
    case radtNext30:
        return 30;
    case radtPre40:
    case radtNext40:
        return 40;
    case radtPre60:
    case radtNext60:
        return 60;
    case radtPre90:
    case radtNext90:
        return 90;
    case radtPre180:
    case radtNext180:
        return 180;
    case radtPre365:
    case radtNext365:
        return 365;
    case radtPre730:
    case radtNext730:
        return 730;
    // With 0 days CalcPeriod would end the period a day before it starts, so a rule added to
    // IsPrevious or IsNext needs its days here as well.
    default:
        return 0;
    }
}

// The range test relies on the order of the enumeration between radtPre2 and radtPre730. The rules
// for 60, 8 and 14 days are named singly, so they count wherever they stand in it.
bool IsPrevious(TReportAutomationDateType ADateType)
{
    return (ADateType >= radtPre2 && ADateType <= radtPre730) || ADateType == radtPre60 || ADateType == radtPre8
           || ADateType == radtPre14;
}

// Depends on the enumeration's order in the same way as IsPrevious.
bool IsNext(TReportAutomationDateType ADateType)
{
    return (ADateType >= radtNext2 && ADateType <= radtNext730) || ADateType == radtNext60 || ADateType == radtNext8
           || ADateType == radtNext14;
}

// A folder named by a drive, a share or from the root stands as it is; any other
// name is a folder of the current one, without the characters a name may not hold.
QString ExportFolder(const QString& AExportName)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const bool rooted = AExportName.startsWith(QLatin1String("\\\\")) || drive.match(AExportName).hasMatch()
                        || QDir::isAbsolutePath(AExportName);
    // Both results end in a separator, because FileTarget puts the file name directly behind the
    // folder.
    if (rooted)
        return AExportName.endsWith(u'/') || AExportName.endsWith(u'\\') ? AExportName : AExportName + QLatin1Char('/');
    // Separators are removed too, so a relative name with parts is joined into one: day/list
    // becomes daylist under the current folder.
    static const QRegularExpression invalid(QStringLiteral("[<>:\"/\\\\|?*\\x00-\\x1f]"));
    return QDir::currentPath() + QLatin1Char('/') + QString(AExportName).remove(invalid) + QLatin1Char('/');
}

// The file kind of a mail type; PDF for the types no writer makes.
TReportFileKind FileKindOfMailType(int AMailType)
{
    switch (AMailType) {
    case ramtHTML:
        return rfkHtml;
    case ramtExcel:
        return rfkXlsx;
    case ramtXLSData:
        return rfkXlsxData;
    case ramtTxt:
        return rfkCsv;
    case ramtXML:
        return rfkXml;
    default:
        return rfkPdf;
    }
}

// A digital export's file kind; none for a mail type the export cannot write.
std::optional<TReportFileKind> ExportKindOfMailType(int AMailType)
{
    // Both spreadsheet types give the plain workbook here, while FileKindOfMailType keeps them
    // apart. An unknown type gives no kind instead of PDF, so that DoDigitalExport can refuse it
    // before a query runs.
    switch (AMailType) {
    case ramtHTML:
        return rfkHtml;
    case ramtExcel:
    case ramtXLSData:
        return rfkXlsx;
    case ramtTxt:
        return rfkCsv;
    case ramtXML:
        return rfkXml;
    default:
        return std::nullopt;
    }
}

// CSV is written straight from the data set, the other kinds from one sheet. The last branch takes
// whatever is left, which holds while ExportKindOfMailType hands out no kinds but CSV, HTML, XML
// and workbook.
void WriteExport(TDataSet& AData, const QString& AFields, const TDigitalExportFormat& AFormat, TReportFileKind AKind,
                 const QString& AFileName)
{
    if (AKind == rfkCsv) {
        WriteDigitalExportCsv(AData, AFields, AFormat, AFileName);
        return;
    }
    const TReportSheet sheet = DigitalExportSheet(AData, AFields, AFormat);
    if (AKind == rfkHtml)
        WriteSheetHtml(sheet, AFileName);
    else if (AKind == rfkXml)
        WriteSheetXml(sheet, AFileName);
    else
        WriteSheetXlsx(sheet, AFileName);
}

} // namespace

// The first number of the customer list becomes the run's hotel, so 12,15 gives 12. An unreadable
// or empty list, or a first number of 0, falls back to the hotel of the signed-in user, if there
// is one. A first entry that does not convert to an int gives -1, which is kept apart from 0 so
// that the run does not slip over to the login's hotel.
TReportGenerator::TReportGenerator(int APK_ReportAutomationId, const QString& AHotelNumberCSV,
                                   const QString& AHotelCustomerNumberCSV)
    : FPK_ReportAutomationId(APK_ReportAutomationId), FHotelNumberCSV(AHotelNumberCSV),
      FHotelCustomerNumberCSV(AHotelCustomerNumberCSV)
{
    const std::optional<QStringList> numbers = TTStrings::GetNumbersStringList(AHotelCustomerNumberCSV);
    bool ok = false;
    const int first = numbers && !numbers->isEmpty() ? numbers->first().toInt(&ok) : 0;
    FHotelCustomerNumber = !numbers || numbers->isEmpty() ? 0 : ok ? first : -1;
    if (FHotelCustomerNumber < 1 && FHotelCustomerNumber != -1) {
        TLoginSMX* login = GetLoginSMX();
        FHotelCustomerNumber = login && login->SignedIn() ? login->HotelCustomerNumber() : FHotelCustomerNumber;
    }
}

bool TReportGenerator::LoadTheAutomationSettings()
{
    if (!TReportAutomationFX::Read(nullptr, FPK_ReportAutomationId, FRecord)) {
        FErrMsg = QStringLiteral("TReportGenerator.LoadTheAutomationSettings: ReportAutomation does not exists.");
        return false;
    }
    // The name also serves as mail subject and opens the run log's text. The price export builds
    // its own from the hotel's code and the computer's date, so that on 5 March 2024 it ends in
    // _20240305_1.csv.
    FReportName = FRecord.BasedOnReport == rartPriceYourRoom
                      ? QStringLiteral("PMS_Auto_%1_%2_1.csv")
                            .arg(THotelSetupTX::Setting(hsPriceYourRoomHotelCode, FHotelCustomerNumber),
                                 QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))
                      : FRecord.Name;
    // ExportName holds a folder, mail addresses or a printer, depending on the export type. The
    // folder form is made for all of them, but only a file export uses it.
    FExportNameFile = ExportFolder(FRecord.ExportName);
    // Cleared first, so that nothing of an earlier load remains when the export type is not FTP.
    FFTP = TReportAutomationFTPSettingRecord();
    if (FRecord.ExportType == raetFTP)
        TReportAutomationFTPSettingFX::Read(nullptr, FRecord.FTPSettingId, FFTP);
    return true;
}

void TReportGenerator::CalcPeriod()
{
    // A period that is already there stays, so a second run of the same object covers the same
    // days. The rules count from SystemDateGet, whereas the dates in file names come from the
    // computer's clock.
    if (FFromDate.isValid())
        return;
    CalcPeriod(TReportAutomationReportType(FRecord.BasedOnReport), TReportAutomationDateType(FRecord.DateType),
               FRecord.DaysBackward, FRecord.DaysForward, THotelSetupTX::SystemDateGet(), FFromDate, FToDate);
}

// Turns a date rule into a first and a last day around ASystemDate. Two report types have periods
// of their own and are handled before the rules. Both dates are cleared at the start, so a rule
// that no branch knows leaves them null. The backward and forward days count for radtCustom alone.
void TReportGenerator::CalcPeriod(TReportAutomationReportType AType, TReportAutomationDateType ADateType,
                                  int ADaysBackward, int ADaysForward, const QDate& ASystemDate, QDate& AFromDate,
                                  QDate& AToDate)
{
    const QDate s = ASystemDate;
    AFromDate = AToDate = QDate();
    // Whatever the rule, other than radtAll, the period runs from a week back to a year ahead: on
    // 10 March 2024 that is 3 March 2024 to 10 March 2025.
    if (AType == rartXeloBookings) {
        if (ADateType == radtAll) {
            AFromDate = kFirstDay;
            AToDate = kLastDay;
        } else {
            AFromDate = s.addDays(-7);
            AToDate = s.addYears(1);
        }
        return;
    }
    // The date rule has no effect here. A year after 29 February is 28 February, as addYears takes
    // the last valid day of the month.
    if (AType == rartPriceYourRoom) {
        AFromDate = s.addDays(-2);
        AToDate = s.addYears(1);
        return;
    }
    // Qt numbers the days from Monday as 1 to Sunday as 7, so a Wednesday goes back two days and a
    // Sunday six: weeks start on Monday.
    const QDate monday = s.addDays(1 - s.dayOfWeek());
    const QDate month(s.year(), s.month(), 1);
    const int quarter = (s.month() - 1) / 3 + 1;
    // Carries the quarter over a year's end. In February 2024 the quarter is 1; a shift of -1
    // gives 0, which becomes quarter 4 of 2023, so 1 October to 31 December. One carry is enough
    // for the shifts of -1, 0 and 1 used below.
    const auto quarterOf = [&](int AShift) {
        int year = s.year();
        int q = quarter + AShift;
        if (q < 1) {
            q = 4;
            --year;
        } else if (q > 4) {
            q = 1;
            ++year;
        }
        AFromDate = QuarterStart(year, q);
        AToDate = AFromDate.addMonths(3).addDays(-1);
    };
    switch (ADateType) {
    case radtAll:
        AFromDate = kFirstDay;
        AToDate = kLastDay;
        return;
    case radtToday:
        AFromDate = AToDate = s;
        return;
    case radtYesterDay:
        AFromDate = AToDate = s.addDays(-1);
        return;
    case radtTomorrow:
        AFromDate = AToDate = s.addDays(1);
        return;
    case radtThisWeek:
    case radtLastWeek:
    case radtNextWeek: {
        const int shift = ADateType == radtLastWeek ? -7 : ADateType == radtNextWeek ? 7 : 0;
        AFromDate = monday.addDays(shift);
        AToDate = AFromDate.addDays(6);
        return;
    }
    case radtThisMonth:
    case radtLastMonth:
    case radtNextMonth: {
        const int shift = ADateType == radtLastMonth ? -1 : ADateType == radtNextMonth ? 1 : 0;
        // Counting from the first of the month keeps addMonths from cutting a day such as the
        // 31st. A month on and a day back then finds the month's length: last month, seen from 15
        // March 2024, is 1 to 29 February.
        AFromDate = month.addMonths(shift);
        AToDate = AFromDate.addMonths(1).addDays(-1);
        return;
    }
    case radtThisYear:
    case radtLastYear:
    case radtNextYear: {
        const int year = s.year() + (ADateType == radtLastYear ? -1 : ADateType == radtNextYear ? 1 : 0);
        AFromDate = QDate(year, 1, 1);
        AToDate = QDate(year, 12, 31);
        return;
    }
    case radtThisQuater:
        quarterOf(0);
        return;
    case radtLastQuater:
        quarterOf(-1);
        return;
    case radtNextQuater:
        quarterOf(1);
        return;
    case radtCustom:
        // The system date belongs to this period when both counts are 0 or more: 3 back and 2
        // ahead on 10 March gives 7 to 12 March, and 0 and 0 gives that day alone.
        AFromDate = s.addDays(-ADaysBackward);
        AToDate = s.addDays(ADaysForward);
        return;
    default:
        break;
    }
    // These rules leave the system date out: on 10 March the previous 7 days are 3 to 9 March and
    // the next 7 days are 11 to 17 March.
    if (IsPrevious(ADateType)) {
        AFromDate = s.addDays(-RuleDays(ADateType));
        AToDate = s.addDays(-1);
    } else if (IsNext(ADateType)) {
        AFromDate = s.addDays(1);
        AToDate = s.addDays(RuleDays(ADateType));
    }
}

// The first set that holds the type decides, so the order matters for a type found in two sets.
// afExecDummy stands for no module; CheckRunUser then looks at the hotel alone.
TSelectorAreaFunctions TReportGenerator::ModuleOfType(TReportAutomationReportType AType)
{
    if (ReportAutomationVendrixReportTypes().Contains(AType))
        return afExecVendrix;
    if (ReportAutomationMarketingReportTypes().Contains(AType))
        return afExecMarketing;
    if (ReportAutomationManagementReportTypes().Contains(AType))
        return afExecManagement;
    if (ReportAutomationReportsReportTypes().Contains(AType))
        return afExecReports;
    return afExecDummy;
}

bool TReportGenerator::CheckRunUser()
{
    // Nobody is signed in for a run: the automation's user is checked as a login
    // checks a user, and the signed-in user stays as it is.
    const std::optional<QStringList> hotels = TTStrings::GetNumbersStringList(FHotelNumberCSV);
    bool allowed = false;
    // One row with a hotel of this run is enough. Rows without a hotel number are passed over, and
    // an unreadable hotel list allows nobody.
    for (const QVariantMap& row : TPersonnelFX::SelectUserForLoginById(FRecord.UserIdNumber)) {
        const QVariant hotel = row.value(QStringLiteral("HotelNumber"));
        if (!hotel.isNull() && hotels && hotels->contains(QString::number(hotel.toInt()))) {
            allowed = true;
            break;
        }
    }
    const TSelectorAreaFunctions module = ModuleOfType(TReportAutomationReportType(FRecord.BasedOnReport));
    // Rights are read only once the hotel has matched, and they can take the permission away but
    // not give it.
    if (allowed && module != afExecDummy) {
        // The user's own rights, read apart from the signed-in user's.
        TPersonelAccessFX access;
        access.LoadAccessForUser(FRecord.UserIdNumber);
        allowed = access.HasAccess(static_cast<int>(module), ppSelector) != alNoAccess;
    }
    if (!allowed)
        FErrMsg = QStringLiteral("TReportGenerator.LoginAsDSLUser: Not able to login as %1").arg(FRecord.UserIdNumber);
    return allowed;
}

// Returns true when the report was delivered or there was nothing to report. ARPSId is merely
// passed on to the run log. The results of an earlier call are cleared first, so the texts left at
// the end belong to this run.
bool TReportGenerator::GenerateTheReport(int ARPSId)
{
    FErrMsg.clear();
    FErrorDetail.clear();
    FDeliveredFile.clear();
    // Without the record there is no user to log under and no confirmation address, so this
    // failure leaves just FErrMsg, with no log row and no mail.
    if (!LoadTheAutomationSettings())
        return false;
    // The login and the reports, guests' data among them, go over plain FTP only
    // where the hotel has allowed it: otherwise nothing is sent, not even the login.
    if (FRecord.ExportType == raetFTP && FFTP.Id > 0 && !FFTP.Encrypted()
        && !TReportAutomationFTPSettingRecord::PlainAllowed(FHotelCustomerNumber)) {
        FErrMsg = TReportAutomationFTPSettingRecord::PlainRefusal(FFTP.Host);
        Log().Add(letWarning, QStringLiteral("TReportGenerator.GenerateTheReport"), FErrMsg);
        WriteRunLog(ARPSId, FErrMsg);
        ConfirmTheRun(false);
        return false;
    }
    if (!CheckRunUser()) {
        WriteRunLog(ARPSId, FErrMsg);
        ConfirmTheRun(false);
        return false;
    }
    CalcPeriod();
    bool done = false;
    // An exception from making or delivering the report becomes an ordinary failure: done is still
    // false, and the log row and the confirmation below follow as usual.
    try {
        done = DoGenerateReport();
    } catch (const std::exception& e) {
        FErrMsg = QString::fromUtf8(e.what());
    }
    // After success the log names the delivered file or printer, or nothing if the report had no
    // output. After a failure the detail follows in brackets; the confirmation mail gets FErrMsg
    // without it. The row comes first, so a run whose mail fails is logged all the same.
    WriteRunLog(ARPSId, done                     ? FDeliveredFile
                        : FErrorDetail.isEmpty() ? FErrMsg
                                                 : FErrMsg + QStringLiteral(" (") + FErrorDetail + u')');
    ConfirmTheRun(done);
    return done;
}

// A blank address list means that no confirmation is wanted. Whether the mail went out is kept in
// FConfirmationSent and logged, but does not change the result of the run.
void TReportGenerator::ConfirmTheRun(bool ADone)
{
    if (FRecord.ConfirmationMail.trimmed().isEmpty())
        return;
    FConfirmationSent = SendConfirmationMail(ADone, ADone ? QString() : FErrMsg);
    Log().Add(letInfo, QStringLiteral("TReportGenerator.GenerateTheReport"),
              FConfirmationSent ? QStringLiteral("Confirmation mail is send")
                                : QStringLiteral("Error sending Confirmation mail"));
}

// Gives the path to write to. The plain name is used when it is free, or when the caller or the
// record allows a file to be replaced.
QString TReportGenerator::FileTarget(const QString& AFileName, bool AMayReplace) const
{
    const QString real = FExportNameFile + AFileName;
    if (AMayReplace || FRecord.AllowOverwriteExisting || !QFile::exists(real))
        return real;
    // A file of an earlier run stays: this run's goes to a new name beside it.
    QTemporaryFile next(FExportNameFile + QStringLiteral("uisXXXXXX") + QFileInfo(AFileName).suffix().prepend(u'.'));
    // Opening creates the empty file and so reserves its name: for an existing list.pdf it might
    // be uiskTbWqa.pdf. With automatic removal left on, the file would vanish when next goes out
    // of scope, and the reserved name with it.
    next.setAutoRemove(false);
    if (!next.open())
        throw Exception(QStringLiteral("TReportGenerator: no file can be made in %1").arg(FExportNameFile));
    return next.fileName();
}

// Lets AWrite fill a file and then sends that file on its way. FDeliveredFile is set last, so a
// failed delivery does not fill it; it gets the full path for a file export and the bare name for
// a mail or an upload. AMayReplace matters to file exports alone, as the others write into a new
// folder.
bool TReportGenerator::Deliver(const QString& AFileName, const std::function<void(const QString&)>& AWrite,
                               bool AMayReplace)
{
    if (FRecord.ExportType == raetFile) {
        if (!QDir().mkpath(FExportNameFile)) {
            FErrMsg = QStringLiteral("Cannot create the folder %1").arg(FExportNameFile);
            return false;
        }
        const QString file = FileTarget(AFileName, AMayReplace);
        AWrite(file);
        FDeliveredFile = file;
        return true;
    }
    // The upload's file lives in a private folder removed afterwards, also on failure.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        FErrMsg = folder.errorString();
        return false;
    }
    const QString file = folder.filePath(AFileName);
    AWrite(file);
    // Mail and upload must be finished before this method returns, because the folder and the file
    // in it go away with the local object.
    if (FRecord.ExportType == raetMail) {
        if (!SendTheMail(file))
            return false;
        FDeliveredFile = AFileName;
        return true;
    }
    // Whatever is neither file nor mail is uploaded, so prints and unknown export types must not
    // get this far; DoGenerateReport turns them away.
    if (!TFTPCL::UploadFile(file, FFTP.RemoteDir, FFTP.Host, FFTP.UserName, FFTP.Password, AFileName, FFTP.PortNumber(),
                            FFTP.PassiveMode, FFTP.SSLMode, FFTP.TLSMode, FErrMsg))
        return false;
    FDeliveredFile = AFileName;
    return true;
}

bool TReportGenerator::SendTheMail(const QString& AFile)
{
    TReportMail mail;
    TReportAutomationHooks::MailFrom(FHotelCustomerNumber, mail.FromName, mail.FromAddress);
    const QStringList to = Recipients(FRecord.ExportName);
    // When the filter leaves no address, the run fails with a reason instead of passing for a sent
    // mail.
    if (to.isEmpty()) {
        FErrMsg = QStringLiteral("TReportGenerator.SendTheMail: Error send email. Error message: no recipient");
        return false;
    }
    mail.ToAddress = to.join(QLatin1Char(';'));
    mail.Subject = FReportName;
    mail.Body = FRecord.EmailBody;
    mail.Attachments = TString::NameListText({AFile});
    // The unattended mail server set.
    mail.MailType = mltAutoReport;
    mail.LoginHotelCustomerNumber = FHotelCustomerNumber;
    QString error;
    // An empty error text is replaced, so that the log and the confirmation still give a reason.
    if (!SendReportMail(error, mail)) {
        FErrMsg = error.isEmpty() ? QStringLiteral("TReportGenerator.DoGenerateReport(4): Unknown error send email")
                                  : error;
        return false;
    }
    return true;
}

// Each case of the switch opens its rows, points data at them and settles fields, format and file
// name; the common end then writes and delivers. A file type that cannot be written is refused
// before anything is queried.
bool TReportGenerator::DoDigitalExport(TReportAutomationReportType AType)
{
    const std::optional<TReportFileKind> kind = ExportKindOfMailType(FRecord.MailType);
    if (!kind) {
        FErrMsg = QStringLiteral("TReportGenerator.DoGenerateReport: the digital export %1 cannot be written as the"
                                 " file type %2.")
                      .arg(FRecord.BasedOnReport)
                      .arg(FRecord.MailType);
        return false;
    }
    // The query that holds the export's rows lives for the export.
    TReservationFX reservations;
    TMISTableFX mis;
    TTransactionReportFX transactions;
    TArrangementLineFX arrangementLines;
    TRowSet rows;
    // Points into one of the objects declared above. They stand outside the switch because the
    // writer still reads the rows through this pointer at the end.
    TDataSet* data = nullptr;
    QString fields;
    QString name = ValidFileName(FReportName);
    bool mayReplace = false;
    TDigitalExportFormat format = DefaultExportFormat();
    // Sets the formats on top of the default; a null pointer leaves that one as it was.
    const auto formats = [&](const char* ADate, const char* ADateTime) {
        if (ADate)
            format.DateFormat = QLatin1String(ADate);
        if (ADateTime)
            format.DateTimeFormat = QLatin1String(ADateTime);
    };
    const auto openMis = [&] {
        mis.Client().Open();
        data = &mis.Client();
    };
    const auto openReservations = [&] {
        reservations.Client().Open();
        data = &reservations.Client();
    };
    // The order books and the stock export carry their own names, made anew by
    // each run.
    const auto stamped = [&](const QString& APrefix, bool AWithHotel) {
        // The clock is read once, so that date and time belong together: for a hotel named Park it
        // gives Comp_Park_20240305_143005. Without the hotel only the day is stamped, so a second
        // stock export to a file on that day replaces the first.
        const QDateTime now = QDateTime::currentDateTime();
        name = AWithHotel ? ValidFileName(APrefix + THotelSetupTX::Setting(hsHotelName2, FHotelCustomerNumber)
                                          + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd_HHmmss")))
                          : APrefix + now.toString(QStringLiteral("yyyyMMdd"));
        mayReplace = true;
    };
    switch (AType) {
    case rartXeloBookings: {
        // The helper object ends with this case, so its field list is taken out here, while the
        // rows stay in reservations. The name gets the day, as in _05032024, and a later run that
        // day may replace the file.
        TXelo xelo;
        xelo.GetXeloDataSet(reservations, FHotelCustomerNumber, FFromDate, FToDate);
        fields = xelo.FieldsListCSV();
        data = &reservations.Client();
        name += QLatin1Char('_') + QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
        mayReplace = true;
        format = BookingExportFormat();
        break;
    }
    case rartTarnix:
    case rartTarnix2: {
        TTarnix tarnix;
        if (AType == rartTarnix)
            tarnix.GetTarnixDataSet(reservations, FHotelCustomerNumber, FFromDate, FToDate);
        else
            tarnix.GetTarnixDataSet2(reservations, FHotelCustomerNumber, FFromDate, FToDate);
        fields = tarnix.FieldsListCSV();
        data = &reservations.Client();
        format = BookingExportFormat();
        break;
    }
    case rartArrangementList: {
        QList<TFieldDef> defs;
        DefineArrangementListFields(defs);
        // The row set needs its columns before the list can fill it.
        rows.SetFields(defs);
        TArrangementReportAsEMS list;
        list.GetArrangementDataSet(rows, FHotelNumberCSV, QDateTime(FFromDate, QTime(0, 0)),
                                   QDateTime(FToDate, QTime(0, 0)), FRecord.UserIdNumber);
        fields = list.FieldsListCSV();
        data = &rows;
        mayReplace = true;
        format = BookingExportFormat();
        break;
    }
    case rartRevenue:
        mis.SelectRevenue(FHotelNumberCSV, FFromDate, FToDate);
        openMis();
        formats("dd-MM-yyyy", "dd-MM-yyyy");
        format.ThousandSeparator = QChar();
        break;
    case rartSoldRooms:
    case rartHQPlus:
        // Both types share one query, and the flag tells it which of them is meant.
        mis.SelectSoldRoom(FHotelNumberCSV, FFromDate, FToDate, AType == rartHQPlus);
        openMis();
        if (AType == rartHQPlus)
            format.ThousandSeparator = QChar();
        break;
    case rartOrderBookCompany:
        // The order books take neither hotels nor period from the run; the hotel appears only in
        // the file name.
        mis.SelectOrderBookCompany();
        openMis();
        stamped(QStringLiteral("Comp_"), true);
        break;
    case rartOrderBookContact:
        mis.SelectOrderBookContact();
        openMis();
        stamped(QStringLiteral("Pers_"), true);
        break;
    case rartOrderBookSale:
        mis.SelectOrderBookSale();
        openMis();
        stamped(QStringLiteral("Sale_"), true);
        break;
    case rartMISPerDay:
        mis.SelectMISPerDay(FHotelCustomerNumberCSV, FFromDate, FToDate);
        openMis();
        formats("dd-MM-yyyy", "dd-MM-yyyy");
        format.ThousandSeparator = QChar();
        break;
    case rartOTAInsight:
        mis.SelectForOTAInsight(FHotelNumberCSV, FHotelCustomerNumberCSV, FFromDate, FToDate);
        openMis();
        formats("yyyy-MM-dd", "yyyy-MM-dd HH:mm");
        format.ThousandSeparator = QChar();
        // Set here so that the decimal point does not depend on the default format.
        format.DecimalSeparator = QLatin1Char('.');
        break;
    case rartStockExport:
        transactions.SelectForStockExport(FHotelCustomerNumberCSV, FFromDate, FToDate);
        transactions.Client().Open();
        data = &transactions.Client();
        formats("yyyyMMdd", "yyyyMMdd");
        stamped(QStringLiteral("LagerReg_"), false);
        break;
    case rartGuestReviewPro:
        reservations.SelectForGuestReviewPro(FHotelNumberCSV, FFromDate, FToDate);
        openReservations();
        formats("yyyy-MM-dd", "yyyy-MM-dd");
        format.Quote = QChar();
        break;
    case rartLoyaltyInsight:
        // The stays that ended by the period's days: both a day later.
        reservations.SelectForLoyaltyInsight(FHotelNumberCSV, FFromDate.addDays(1), FToDate.addDays(1));
        openReservations();
        formats("dd-MM-yyyy", "dd-MM-yyyy HH:mm");
        break;
    case rartWareStat:
        arrangementLines.SelectForWareStatReport(FHotelNumberCSV, QDateTime(FFromDate, QTime(0, 0)),
                                                 QDateTime(FToDate, QTime(0, 0)), rows);
        data = &rows;
        formats("yyyyMMdd", nullptr);
        break;
    default:
        break;
    }
    // A type without a case above ends here, so a type added to the digital exports also needs its
    // case in the switch.
    if (!data) {
        FErrMsg = QStringLiteral("TReportGenerator.DoGenerateReport(a) EMS: Dataset not assigned");
        return false;
    }
    // The writer holds references to local variables, which works because Deliver calls it before
    // returning and does not keep it.
    return Deliver(
        name + ReportFileExtension(*kind),
        [&](const QString& AFile) { WriteExport(*data, fields, format, *kind, AFile); }, mayReplace);
}

bool TReportGenerator::DoGenerateReport()
{
    const auto type = TReportAutomationReportType(FRecord.BasedOnReport);
    const bool export_ = ReportAutomationDigitalExportReportTypes().Contains(type);
    // Digital exports have no form, so the registry is asked for the other types only. The
    // trailing underscore is there because export is a C++ keyword.
    const std::unique_ptr<TReportFormXX> form = export_ ? nullptr : TReportFormRegistry::Create(type);
    if (!form && !export_) {
        FErrMsg = QStringLiteral("ReportChild not assigned");
        return false;
    }
    const bool print = FRecord.ExportType == raetPrint;
    // Checked before any settings are loaded or rows read. Deliver counts on this, since it would
    // treat an unknown export type as an upload.
    if (!print && FRecord.ExportType != raetFile && FRecord.ExportType != raetFTP && FRecord.ExportType != raetMail) {
        FErrMsg = QStringLiteral("TReportGenerator.DoGenerateReport: the report type %1 with the export type %2"
                                 " is not supported.")
                      .arg(FRecord.BasedOnReport)
                      .arg(FRecord.ExportType);
        return false;
    }
    if (export_) {
        if (print) {
            // A data file has no page to print: the set-up refuses the pair.
            FErrMsg = QStringLiteral("TReportGenerator.DoGenerateReport: a digital export cannot be printed.");
            return false;
        }
        return DoDigitalExport(type);
    }
    // The automation's user's settings, not the signed-in user's.
    form->LoadSettings(FRecord.UserIdNumber, TUISettingStore::DefaultUserId());
    // Set after the settings are loaded, so that nothing stored there can replace the period and
    // hotels of this run.
    form->SetFromDate(FFromDate);
    form->SetToDate(FToDate);
    form->SetHotelNumberCSV(FHotelNumberCSV);
    form->ReportOutputType = print ? rotPrint : rotFile;
    form->Unattended = true;
    // Stands outside the try block because the report must live until it is printed or written.
    std::optional<TReportJob> job;
    try {
        job = form->PrepareNew();
    } catch (const std::exception& e) {
        // The message stays general; the exception's own text goes to FErrorDetail, which reaches
        // the run log but not the confirmation mail.
        FErrMsg = QStringLiteral("TReportGenerator.DoGenerateReport(0): Unknown error calling ReportChild.PrepareNew");
        FErrorDetail = QString::fromUtf8(e.what());
        return false;
    }
    if (!job || !job->Report)
        return true; // nothing to report: success without output
    if (print)
        return PrintTheReport(*job->Report);
    const TReportFileKind kind = FileKindOfMailType(FRecord.MailType);
    // With false for AMayReplace, an existing file is overwritten only if the record allows it.
    return Deliver(
        ValidFileName(FReportName) + ReportFileExtension(kind),
        [&](const QString& AFile) { WriteReportFile(*job->Report, kind, AFile); }, false);
}

bool TReportGenerator::PrintTheReport(TReport& AReport)
{
    // The automation's printer when the spooler has it, else the terminal's
    // report printer of the output rules.
    const QString wanted = FRecord.ExportName.trimmed();
    // The name must match exactly, upper and lower case included. A blank name counts as not
    // found.
    const bool found = !wanted.isEmpty() && GetPrintSpooler().Printers().contains(wanted);
    Log().Add(letInfo, QStringLiteral("TReportGenerator.DoGenerateReport"),
              found ? QStringLiteral("raetPrint. Printer found: ") + wanted
                    : QStringLiteral("raetPrint. Printer NOT found: ") + wanted);
    QString printer = wanted;
    if (!found) {
        // Emptied so that a name the spooler does not have cannot pass the check below; without
        // output rules it stays empty and the print fails there.
        printer.clear();
        if (TOutputRuleClientMX* rules = GetOutputRuleClientMX())
            rules->GetReportPrinterName(printer);
    }
    if (printer.isEmpty()) {
        FErrMsg = QStringLiteral("TReportGenerator.DoGenerateReport: the printer %1 is not installed and no report"
                                 " printer is set up.")
                      .arg(wanted);
        return false;
    }
    QString error;
    if (!PrintReport(AReport, printer, 1, {}, &error)) {
        // Both values go into one arg call, which fills the places in a single pass, so a percent
        // sign with a digit in the printer's name is not taken for a place to fill.
        FErrMsg = QStringLiteral("TReportGenerator.DoGenerateReport: printing on %1 failed: %2").arg(printer, error);
        return false;
    }
    // The printer takes the place of a file name, so the run log shows where the pages went.
    FDeliveredFile = printer;
    return true;
}

QStringList TReportGenerator::Recipients(const QString& AAddresses) const
{
    // Mail to a person no longer here goes nowhere, except for the security reports.
    QStringList to;
    // Doubled or trailing semicolons add no entry, and blanks around an address are cut before the
    // lookup.
    for (const QString& address : AAddresses.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = address.trimmed();
        // The schedule type is tested first, so a security report looks nobody up. Otherwise an
        // inactive person's address is left out and logged, and the remaining ones still get the
        // mail.
        if (FRecord.ScheduleType == rarptSecurity || TPersonnelFX::GetPersonelActiveByMail(trimmed))
            to << trimmed;
        else
            Log().Add(letInfo, QStringLiteral("TReportGenerator.SendTheMail"),
                      QStringLiteral("TPersonnelFX.GetPersonelActiveByMail - personel not active. Mail: ") + trimmed);
    }
    return to;
}

bool TReportGenerator::SendConfirmationMail(bool ASuccess, const QString& AErrMsg)
{
    // Confirmation addresses pass the same filter as those of the report. If none is left, nothing
    // is sent and ConfirmTheRun logs the confirmation as failed.
    const QStringList to = Recipients(FRecord.ConfirmationMail);
    if (to.isEmpty())
        return false;
    TReportMail mail;
    TReportAutomationHooks::MailFrom(FHotelCustomerNumber, mail.FromName, mail.FromAddress);
    mail.ToAddress = to.join(QLatin1Char(';'));
    mail.Subject = QStringLiteral("Digital report for %1 has been generated").arg(FReportName);
    QString body = ASuccess ? QStringLiteral("Result: Success.") : QStringLiteral("Result: Error.");
    if (!AErrMsg.isEmpty())
        body += QStringLiteral("\r\n\r\nError message: ") + AErrMsg;
    body += TReportMailHooks::Signature(FRecord.UserIdNumber, mltReport);
    // The wrapping comes last, so that result, error message and signature all lie inside the body
    // element, and the mail's format is switched along with it.
    if (THotelSetupTX::SettingInt(hsMAPIFormat, 0) != 0) {
        body = QStringLiteral("<html><head></head><body>") + body + QStringLiteral("</body></html>");
        mail.BodyFormat = bfHTML;
    }
    mail.Body = body;
    mail.MailType = mltAutoReport;
    mail.LoginHotelCustomerNumber = FHotelCustomerNumber;
    QString error;
    // An exception is logged and turned into false. Otherwise it would leave GenerateTheReport
    // after the run was already logged, and the caller would not get the run's result.
    try {
        if (SendReportMail(error, mail))
            return true;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    Log().Add(letError, QStringLiteral("TReportGenerator.SendConfirmationMail"), error);
    return false;
}

// Writes the log line and the row that ties it to the automation in one unit of work. The second
// row needs the number of the first, and the commit comes after both, so a line is not committed
// without its link.
void TReportGenerator::WriteRunLog(int ARPSId, const QString& AText)
{
    TXStateGuard work(QStringLiteral("TReportGenerator.WriteRunLog"));
    const int logNumber = TLogOrvantaFX::Log(work.State(), QDateTime::currentDateTime(), FRecord.UserIdNumber,
                                             FReportName + QStringLiteral(": ") + AText);
    TReportAutomationLogFX::Insert(work.State(), FPK_ReportAutomationId, logNumber, ARPSId);
    work.Commit();
}

} // namespace vendrix
