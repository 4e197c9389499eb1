/*
 * Deletes old mail log rows as a registered procedure and provides the age-based delete that a log
 * clean-up runs with its own statement and setting.
 */
#include "messaging/procedures/MailLogCleanup.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// A missing date compares as neither older nor newer, so such rows need a condition of their own
// to go.
const QString kDelete = QStringLiteral(
    "/*MailLogCleanup.Delete*/DELETE FROM Maillog WHERE DateStamp < :Before OR DateStamp IS NULL");

int MailLogCleanup(TDbState& AState, TProcParams& AParams)
{
    Q_UNUSED(AParams);
    DeleteLogRowsBefore(AState, kDelete, hsMailLogCleanupDays);
    return 0;
}

} // namespace

void DeleteLogRowsBefore(TDbState& AState, const QString& ADelete, TSetting ADaysSetting)
{
    const int days = THotelSetupTX::SettingInt(ADaysSetting, 0);
    if (days <= 0)
        return;
    TBaseQuery remove(&AState);
    remove.SetCommand(ADelete);
    // With 30 days, a run on 31 March at 10:00 deletes what is dated before 1 March 10:00.
    remove.CommandParams().Set(QStringLiteral("Before"),
                               AState.Dialect().DateTimeParam(QDateTime::currentDateTime().addDays(-days)));
    remove.ExecSQL();
}

void RegisterMailLogCleanup()
{
    TStoredProcRegistry::Register(QStringLiteral("MailLogCleanup"), {}, &MailLogCleanup, true);
}

} // namespace vendrix
