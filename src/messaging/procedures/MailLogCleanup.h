#pragma once
// MailLogCleanup: removes the mail log's rows older than the setting
// hsMailLogCleanupDays (days; 0 or less keeps every row). No parameters.

#include "settings/SettingNames.h"

#include <QString>

namespace vendrix {

class TDbState;

void RegisterMailLogCleanup();

// Runs ADelete (a statement with the parameter :Before) for the moment ADaysSetting
// days ago; nothing when the setting is 0 or less. The body of the log clean-ups.
void DeleteLogRowsBefore(TDbState& AState, const QString& ADelete, TSetting ADaysSetting);

} // namespace vendrix
