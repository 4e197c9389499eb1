#include "messaging/procedures/MailLogCleanup.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kDelete = QStringLiteral(
    "/*MailLogCleanup.Delete*/DELETE FROM Maillog WHERE DateStamp < :Before OR DateStamp IS NULL");

int MailLogCleanup(TDbState& AState, TProcParams& AParams)
{
    Q_UNUSED(AParams);
    const int days = THotelSetupTX::SettingInt(hsMailLogCleanupDays, 0);
    if (days <= 0)
        return 0;
    TBaseQuery remove(&AState);
    remove.SetCommand(kDelete);
    remove.CommandParams().Set(QStringLiteral("Before"),
                               AState.Dialect().DateTimeParam(QDateTime::currentDateTime().addDays(-days)));
    remove.ExecSQL();
    return 0;
}

} // namespace

void RegisterMailLogCleanup()
{
    TStoredProcRegistry::Register(QStringLiteral("MailLogCleanup"), {}, &MailLogCleanup, true);
}

} // namespace vendrix
