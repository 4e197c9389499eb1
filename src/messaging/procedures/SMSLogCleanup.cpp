/*
 * Deletes old SMS log rows as a registered procedure, handing its own statement and setting to the
 * delete shared with the mail log.
 */
#include "messaging/procedures/SMSLogCleanup.h"

#include "data/sets/StoredProc.h"
#include "messaging/procedures/MailLogCleanup.h"
#include "settings/SettingList.h"

namespace vendrix {

namespace {

// The limit must be called :Before, the name DeleteLogRowsBefore fills.
const QString kDelete = QStringLiteral(
    "/*SMSLogCleanup.Delete*/DELETE FROM SMSLog WHERE DateStamp < :Before OR DateStamp IS NULL");

int SMSLogCleanup(TDbState& AState, TProcParams& AParams)
{
    Q_UNUSED(AParams);
    DeleteLogRowsBefore(AState, kDelete, hsSMSLogCleanupDays);
    return 0;
}

} // namespace

void RegisterSMSLogCleanup()
{
    TStoredProcRegistry::Register(QStringLiteral("SMSLogCleanup"), {}, &SMSLogCleanup, true);
}

} // namespace vendrix
