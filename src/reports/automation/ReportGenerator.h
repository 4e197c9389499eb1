#pragma once
// Runs one report automation for a set of hotels: reads the automation
// (LoadTheAutomationSettings), checks its user as a login checks one (active,
// linked to one of the run's hotels, with the right to the report's module;
// nobody is signed in, the signed-in user stays), works out its report period
// from the hotel's system date (CalcPeriod), and for a report window's type
// (TReportFormRegistry) makes the report with the automation user's settings and
// delivers it as a file in the export folder, by FTP or by mail (GenerateTheReport),
// writing the run log. The booking exports (Xelo, Tarnix in both versions) and
// the arrangement list are written as data files and delivered the same way.
// A report window's report may also go to a printer: the automation's printer
// when installed, else the one its layout names. The digital exports (the MIS
// exports, the order books, stock, guest reviews, loyalty, ware statistics, OTA
// insight, the booking exports and the arrangement list) are written as data
// files in their own formats. A mail goes from the hotel's mail sender by the
// unattended mail server set; an automation with confirmation addresses mails
// them the run's outcome, with the error text of a failed run. Run from the work
// list, a report window's report is printed on a printer the person chooses
// (drtWorkListPrint) or shown as a PDF file (drtWorkListPreview), whatever the
// automation's own output; a digital export is delivered as always.

#include "core/ReportAutomationTexts.h"
#include "core/SystemCL.h"
#include "reports/automation/ReportAutomationFTPSettingFX.h"
#include "reports/automation/ReportAutomationFX.h"

#include <QDate>
#include <functional>
#include <QString>

namespace vendrix {

class TReport;

// How a run delivers a report window's report: by the automation's output, or from
// the work list on a printer chosen in the print dialog or as a PDF file opened.
enum TDigitalReportType { drtNormal, drtWorkListPrint, drtWorkListPreview };

class TReportGenerator {
public:
    // The run of the automation for the hotels (numbers and customer numbers, ","
    // separated, "-" for ranges). The first customer number is the run's hotel: -1
    // when it is not a number, the login's hotel when it is below 1.
    TReportGenerator(int APK_ReportAutomationId, const QString& AHotelNumberCSV,
                     const QString& AHotelCustomerNumberCSV);

    // Reads the automation and its FTP setting; false with the error text when the
    // automation does not exist.
    bool LoadTheAutomationSettings();
    // The period of the automation's rule, unless the caller fixed one (a FromDate
    // that is valid).
    void CalcPeriod();
    // The period of a rule on the system date ASystemDate: both dates null for a
    // rule that gives none.
    static void CalcPeriod(TReportAutomationReportType AType, TReportAutomationDateType ADateType, int ADaysBackward,
                           int ADaysForward, const QDate& ASystemDate, QDate& AFromDate, QDate& AToDate);

    // Loads the automation, works out the period, makes the report and delivers
    // it; writes one run log row (the delivered file's name, or the error text)
    // for the schedule occurrence ARPSId. True when the output was delivered or
    // the report had nothing to show.
    bool GenerateTheReport(int ARPSId = -1);
    // The file the last run delivered (its name on the FTP server, or the path in
    // the export folder); empty when none.
    const QString& DeliveredFile() const { return FDeliveredFile; }

    const QString& ErrMsg() const { return FErrMsg; }
    // Whether the last run's confirmation mail went.
    bool ConfirmationSent() const { return FConfirmationSent; }
    const QString& ReportName() const { return FReportName; }
    int FK_DSLUserIdNumber() const { return FRecord.UserIdNumber; }
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    const TReportAutomationRecord& Automation() const { return FRecord; }
    const TReportAutomationFTPSettingRecord& FTPSetting() const { return FFTP; }
    // The export folder with a trailing separator.
    const QString& ExportNameFile() const { return FExportNameFile; }
    QDate FromDate() const { return FFromDate; }
    QDate ToDate() const { return FToDate; }
    void SetFromDate(const QDate& AValue) { FFromDate = AValue; }
    void SetToDate(const QDate& AValue) { FToDate = AValue; }
    TDigitalReportType DigitalReportType() const { return FDigitalReportType; }
    void SetDigitalReportType(TDigitalReportType AValue) { FDigitalReportType = AValue; }

    // The module whose right a run of the type needs (afExecDummy: none).
    static TSelectorAreaFunctions ModuleOfType(TReportAutomationReportType AType);

private:
    // Whether the automation's user may run it: an active user linked to a
    // department of one of the run's hotels, with the right to the report's
    // module. Nobody is signed in; false with the error text.
    bool CheckRunUser();
    bool DoGenerateReport();
    // A digital export's rows as a data file in the export's formats.
    bool DoDigitalExport(TReportAutomationReportType AType);
    bool PrintTheReport(TReport& AReport);
    // The work list's print (the print dialog, the printer proposed being the
    // report printer of the output rules) or preview (a new PDF file, opened).
    bool WorkListOutput(TReport& AReport);
    // The addresses (";" separated) that may get the automation's mails: the
    // addresses of users who left are dropped, except for the security reports.
    QStringList Recipients(const QString& AAddresses) const;
    // Mails the run's outcome to the confirmation addresses; true when it went.
    bool SendConfirmationMail(bool ASuccess, const QString& AErrMsg);
    void ConfirmTheRun(bool ADone);
    // Writes the output under AFileName (AWrite makes the file it is given) to
    // the export folder or, for FTP, in a private temporary folder removed
    // afterwards, and uploads it.
    bool Deliver(const QString& AFileName, const std::function<void(const QString&)>& AWrite, bool AMayReplace);
    // The file written in the export folder: AFileName there, unless it exists,
    // replacing is not allowed (the automation's AllowOverwriteExisting, or
    // AMayReplace for the exports that always replace theirs) and a new name
    // beside it is taken instead.
    QString FileTarget(const QString& AFileName, bool AMayReplace) const;
    // Mails AFile to the automation's addresses (ExportName, ";" separated) from the
    // hotel's mail sender by the unattended mail server set.
    bool SendTheMail(const QString& AFile);
    void WriteRunLog(int ARPSId, const QString& AText);

    int FPK_ReportAutomationId;
    QString FHotelNumberCSV;
    QString FHotelCustomerNumberCSV;
    int FHotelCustomerNumber = 0;
    QString FErrMsg;
    // What a failing report raised: logged with the run's error text.
    QString FErrorDetail;
    QString FReportName;
    QString FExportNameFile;
    QString FDeliveredFile;
    bool FConfirmationSent = false;
    TReportAutomationRecord FRecord;
    TReportAutomationFTPSettingRecord FFTP;
    QDate FFromDate;
    QDate FToDate;
    TDigitalReportType FDigitalReportType = drtNormal;
};

} // namespace vendrix
