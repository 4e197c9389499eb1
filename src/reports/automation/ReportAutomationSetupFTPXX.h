#pragma once
// What the "Digital Report FTP Setup" dialog decides, without its widgets: the
// setting it loads, the checks on saving and the save in a unit of work of its own.
// The stored password never comes back to the dialog: an unchanged password field
// keeps what is stored.

#include "reports/automation/ReportAutomationFTPSettingFX.h"

#include <optional>

namespace vendrix {

class TReportAutomationSetupFTPXX {
public:
    enum TField { ffNone, ffName, ffHost, ffPort, ffUserName };
    struct TRefusal {
        QString Message;
        TField Focus = ffNone;
    };

    static QString Caption(TField AField);
    // Loads the setting (a new one for an id of 0 or below); false when the id is
    // not stored.
    bool Load(int AId);
    // Whether the loaded setting has a password stored (the dialog shows a mask).
    bool HasStoredPassword() const { return FHasStoredPassword; }

    std::optional<TRefusal> Validate() const;
    // Validates and writes the setting in a unit of work of its own, then reads
    // the shared list again; the refusal when validation fails (nothing written).
    std::optional<TRefusal> Save();

    TReportAutomationFTPSettingRecord Record; // Password: what was typed
    bool PasswordChanged = false;

private:
    bool FHasStoredPassword = false;
};

} // namespace vendrix
