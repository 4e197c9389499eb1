#pragma once
// SMSLogCleanup: removes the SMS log's rows older than the setting
// hsSMSLogCleanupDays (days; 0 or less keeps every row). No parameters.

namespace vendrix {

void RegisterSMSLogCleanup();

} // namespace vendrix
