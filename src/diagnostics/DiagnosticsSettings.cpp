/*
 * Keeps one shared settings object behind a lock, creates the defaults on first use, and supplies
 * the default rule for combining business date and clock time.
 */
#include "diagnostics/DiagnosticsSettings.h"

#include "data/DbState.h"

#include <mutex>

namespace {
std::mutex SettingsLock;
std::shared_ptr<const IDiagnosticsSettings> Installed;
} // namespace

IDiagnosticsSettings::~IDiagnosticsSettings() = default;

// Without a connection, or when the server gives no valid time, the local clock supplies the time.
QDateTime IDiagnosticsSettings::SystemDateTime(TDbState* AState) const
{
    QTime time = QTime::currentTime();
    if (AState) {
        const QDateTime server = AState->GetServerDateTime();
        if (server.isValid())
            time = server.time();
    }
    return QDateTime(SystemDate(), time);
}

std::shared_ptr<const IDiagnosticsSettings> DiagnosticsSettings()
{
    std::lock_guard lock(SettingsLock);
    if (!Installed)
        Installed = std::make_shared<IDiagnosticsSettings>();
    return Installed;
}

void SetDiagnosticsSettings(std::shared_ptr<const IDiagnosticsSettings> ASettings)
{
    std::lock_guard lock(SettingsLock);
    // Installing null brings the defaults back at the next DiagnosticsSettings call.
    Installed = std::move(ASettings);
}
