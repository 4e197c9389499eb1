#pragma once
// What the error reports, the logs and their viewers read of the hotel settings, the
// session's access rights and the site's configuration. The program installs an
// object that reads the settings store and the login; until then the defaults below
// apply (no mail server, no right to delete reports, today as the business date).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

class TDbState;

class IDiagnosticsSettings {
public:
    virtual ~IDiagnosticsSettings();

    // The hotel's business date (THotelSetupTX.SystemDateGet).
    virtual QDate SystemDate() const { return QDate::currentDate(); }
    // The business date with the database server's time of day
    // (THotelSetupTX.SystemDateTimeGet); AState is the caller's connection state.
    virtual QDateTime SystemDateTime(TDbState* AState) const;

    // Mail to the maker's support: hsEMail (sender), hsHost, hsAuthentication,
    // hsUserId, hsPassword, the submission port, the support mailbox (a
    // configuration value) and certificates trusted besides the system's.
    virtual QString EMail() const { return {}; }
    virtual QString Host() const { return {}; }
    virtual int Port() const { return 587; }
    virtual bool Authentication() const { return false; }
    virtual QString UserId() const { return {}; }
    virtual QString Password() const { return {}; }
    virtual QString SupportMailbox() const { return {}; }
    virtual QString MailCAFile() const { return {}; }

    // hsLogFilePath: the folder of the program's log files ("" for the default).
    virtual QString LogFilePath() const { return {}; }
    // hsExportFileLocation: the default folder of exported files.
    virtual QString ExportFileLocation() const { return {}; }
    // How many days of the program execution log the clean-up keeps.
    virtual int ExecuterLogKeepDays() const { return 90; }
    // The access right to delete stored error reports.
    virtual bool MayDeleteErrorReports() const { return false; }
};

// The installed settings (the defaults when none is installed).
std::shared_ptr<const IDiagnosticsSettings> DiagnosticsSettings();
void SetDiagnosticsSettings(std::shared_ptr<const IDiagnosticsSettings> ASettings);
