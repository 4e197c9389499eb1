#pragma once
// The stored report automations ("Digital Reports"): the list the automation
// windows show, the automations of a hotel, the occurrences an outside scheduler
// asks for, and the writes of one automation's row. Every write runs on the
// caller's state inside its unit of work; a failure raises and leaves the caller
// to roll back.

#include "core/ReportAutomationTexts.h"
#include "schema/fx/BaseReportAutomationFX.h"

#include <QDateTime>
#include <QList>

namespace vendrix {

class TDbState;

// The report automation kinds of column ReportAutomationType.
constexpr int kDigitalReport = 0;
constexpr int kDigitalExport = 1;

// One automation's row as the set-up writes it and a run reads it.
struct TReportAutomationRecord {
    int Id = -1;
    QString Name;
    int BasedOnReport = rartDebtor;
    int UserIdNumber = 0;
    int ExportType = raetUnknown;
    QString ExportName;
    int FTPSettingId = -1;
    int MailType = ramtPDF;
    int ScheduleType = -1;
    int RecurringPatternId = -1;
    int DateType = radtToday;
    int DaysBackward = 0;
    int DaysForward = 0;
    int DateType2 = radtToday;
    int DaysBackward2 = 0;
    int DaysForward2 = 0;
    bool Active = false;
    bool AllowOverwriteExisting = false;
    QString ConfirmationMail;
    QString EmailBody;
    bool IsWorkList = false;
    int ReportAutomationType = kDigitalReport;
};

class TReportAutomationFX : public TBaseReportAutomationFX {
public:
    explicit TReportAutomationFX(TDbState* AState = nullptr,
                                 const QString& AClassName = QStringLiteral("TReportAutomationFX"));

    // The list of the automation windows: BasedOnReport as text (the manager puts
    // the display name in its place), an empty HotelCustomerNumberCSV and Selected 0.
    // An empty set lists every type; a hotel above 0 only its automations.
    void SelectForReportAutomationView(const TReportAutomationReportTypeSet& ARepAutSet, int AHotelCustomerNumber,
                                       bool AOnlyWorkList);
    // Every column of the hotel's automations (all for a hotel of 0 or below).
    void SelectForHotel(int AHotelCustomerNumber);
    // Narrows the selection to the active automations.
    void SelectOnlyActive();
    // One automation by id.
    void SelectById(int AReportAutomationId);
    // For a scheduler outside the program: each active automation of the schedule
    // types whose pattern has an occurrence starting from AFromDate to AToDate that
    // is newer than the newest occurrence its log names, with the newest such
    // occurrence (RPSId) and its start.
    void SelectForReportGenerateSchedule(const QList<TReportAutomationRecurringType>& ARecurringTypes,
                                         const QDateTime& AFromDate, const QDateTime& AToDate);

    // The automation read on AState; false when there is none.
    static bool Read(TDbState* AState, int AReportAutomationId, TReportAutomationRecord& ARecord);
    // Inserts a record with an id below 1 (and gives it the new id) or updates the row.
    static void Save(TDbState* AState, TReportAutomationRecord& ARecord);
    // The automation's row alone (TReportAutomationMX::DeleteReportAutomation takes
    // what hangs on it first).
    static void Delete(TDbState* AState, int AReportAutomationId);
    // Points every automation of the old pattern at the new one.
    static void UpdateRecurring(TDbState* AState, int AOldRecurringId, int ANewRecurringId);
    // Moves the automations of the comma-separated id list from the old user to the
    // new one. Raises for an empty list or an entry that is not a whole number.
    static void UpdateUserIdNumber(TDbState* AState, int AOldUserIdNumber, int ANewUserIdNumber,
                                   const QString& AReportAutomationIdCSV);
    // The name of the first automation (by id) that uses the pattern or the FTP
    // setting; empty when none does.
    static QString FirstUsingPattern(TDbState* AState, int ARecurringPatternId);
    static QString FirstUsingFTPSetting(TDbState* AState, int AFTPSettingId);
};

} // namespace vendrix
