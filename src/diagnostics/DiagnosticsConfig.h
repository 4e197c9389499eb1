#pragma once
// What the error reports and the logs need besides the hotel settings (which they
// read from the settings store): the site's configuration of mail to the maker's
// support, how long the execution log is kept, and whether the user may delete
// stored error reports. Until a program installs its own, the defaults below apply
// (no support mailbox, 90 days, nobody may delete reports).

#include <QString>
#include <memory>

namespace vendrix {

struct TDiagnosticsConfig {
    // The maker's support mailbox and certificates trusted besides the system's.
    QString SupportMailbox;
    QString MailCAFile;
    // How many days of the program execution log the clean-up keeps.
    int ExecuterLogKeepDays = 90;
    // The access right to delete stored error reports.
    bool MayDeleteErrorReports = false;
};

// The installed configuration (the defaults when none is installed).
std::shared_ptr<const TDiagnosticsConfig> DiagnosticsConfig();
void SetDiagnosticsConfig(std::shared_ptr<const TDiagnosticsConfig> AConfig);

} // namespace vendrix
