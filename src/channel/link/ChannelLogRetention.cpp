#include "channel/link/ChannelLogRetention.h"

#include "core/Log.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

#include <QList>
#include <algorithm>
#include <mutex>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TChannelLogRetention");

// One unit of work: the next log bases without an entry at or after ABefore.
int PurgeOTALogBatch(const QDateTime& ABefore)
{
    TXStateGuard work(QStringLiteral("TChannelLogRetention.OTALog"));
    QList<int> bases;
    {
        TBaseQuery q(work.State());
        q.SetCommand(QStringLiteral("/*TChannelLogRetention.OldOTALogBases*/SELECT OTALogId FROM OTALogBase"
                                    " WHERE NOT EXISTS (SELECT 1 FROM OTALog WHERE OTALog.PK = OTALogBase.OTALogId"
                                    " AND OTALog.Datestamp >= :Before) ORDER BY OTALogId LIMIT :Rows"));
        q.CommandParams().Set(QStringLiteral("Before"), q.StateDialect().DateTimeParam(ABefore));
        q.CommandParams().Set(QStringLiteral("Rows"), TChannelLogRetention::kBatchRows);
        q.Open();
        for (; !q.Eof(); q.Next())
            bases << q.FieldValue(0).toInt();
    }
    for (const int base : bases) {
        TBaseQuery entries(work.State());
        entries.SetCommand(QStringLiteral("/*TChannelLogRetention.DeleteOTALog*/DELETE FROM OTALog WHERE PK = :PK"));
        entries.CommandParams().Set(QStringLiteral("PK"), base);
        entries.ExecSQL();
        TBaseQuery head(work.State());
        head.SetCommand(
            QStringLiteral("/*TChannelLogRetention.DeleteOTALogBase*/DELETE FROM OTALogBase WHERE OTALogId = :PK"));
        head.CommandParams().Set(QStringLiteral("PK"), base);
        head.ExecSQL();
    }
    work.Commit();
    return int(bases.size());
}

// One unit of work: the oldest submit log rows before ABefore.
int PurgeSubmitLogBatch(const QDateTime& ABefore)
{
    TXStateGuard work(QStringLiteral("TChannelLogRetention.DKStatSubmitLog"));
    TBaseQuery q(work.State());
    q.SetCommand(QStringLiteral("/*TChannelLogRetention.DeleteSubmitLog*/DELETE FROM DKStatSubmitLog WHERE Id IN"
                                " (SELECT Id FROM DKStatSubmitLog WHERE DateStamp < :Before ORDER BY Id LIMIT :Rows)"));
    q.CommandParams().Set(QStringLiteral("Before"), q.StateDialect().DateTimeParam(ABefore));
    q.CommandParams().Set(QStringLiteral("Rows"), TChannelLogRetention::kBatchRows);
    const int removed = q.ExecSQL();
    work.Commit();
    return removed;
}

} // namespace

int TChannelLogRetention::Purge(const QDateTime& ABefore)
{
    int removed = 0;
    for (int batch = kBatchRows; batch == kBatchRows;) {
        batch = PurgeOTALogBatch(ABefore);
        removed += batch;
    }
    for (int batch = kBatchRows; batch == kBatchRows;) {
        batch = PurgeSubmitLogBatch(ABefore);
        removed += batch;
    }
    return removed;
}

void TChannelLogRetention::PurgeOnceADay()
{
    static std::mutex lock;
    static QDate last;
    const QDate today = QDate::currentDate();
    {
        std::lock_guard guard(lock);
        if (last == today)
            return;
        last = today;
    }
    try {
        const int keepDays = std::max(THotelSetupTX::SettingInt(hsChannelLogKeepDays, 0), 1);
        Purge(today.addDays(-keepDays).startOfDay());
    } catch (const std::exception& e) {
        Log().Add(letError, kClass + QStringLiteral(".PurgeOnceADay"), QString::fromUtf8(e.what()));
    }
}

} // namespace vendrix
