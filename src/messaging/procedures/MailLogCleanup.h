#pragma once
// MailLogCleanup: removes the mail log's rows older than the setting
// hsMailLogCleanupDays (days; 0 or less keeps every row). No parameters.

namespace vendrix {

void RegisterMailLogCleanup();

} // namespace vendrix
