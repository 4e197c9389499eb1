/*
 * Deletes old rows from two logs in turn, the OTA log and then the submit log, with a separate
 * committed unit of work for each batch. A failure in a later batch therefore leaves the earlier
 * deletions in place.
 */
#include "channel/link/ChannelLogRetention.h"

#include "channel/link/DKStatSubmitLogFX.h"
#include "channel/link/OTALogFX.h"
#include "core/Log.h"
#include "data/XState.h"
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
    const QList<int> bases = TOTALogBaseFX::OldBases(work.State(), ABefore, TChannelLogRetention::kBatchRows);
    for (const int base : bases)
        TOTALogBaseFX::DeleteWithEntries(work.State(), base);
    work.Commit();
    return int(bases.size());
}

// One unit of work: the oldest submit log rows before ABefore.
int PurgeSubmitLogBatch(const QDateTime& ABefore)
{
    TXStateGuard work(QStringLiteral("TChannelLogRetention.DKStatSubmitLog"));
    const int removed = TDKStatSubmitLogFX::DeleteOldest(work.State(), ABefore, TChannelLogRetention::kBatchRows);
    work.Commit();
    return removed;
}

} // namespace

int TChannelLogRetention::Purge(const QDateTime& ABefore)
{
    int removed = 0;
    // The start value only lets the first pass run. A batch below kBatchRows means nothing older
    // is left: 450 bases go as 200, 200 and 50, while 400 need a third, empty pass.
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
        // The day is noted before the purge, so other threads return at once and a failed purge
        // waits for the next day.
        last = today;
    }
    try {
        // At least one day is kept: a setting of 0 on 10 May removes what is older than 9 May
        // 00:00.
        const int keepDays = std::max(THotelSetupTX::SettingInt(hsChannelLogKeepDays, 0), 1);
        Purge(today.addDays(-keepDays).startOfDay());
    } catch (const std::exception& e) {
        Log().Add(letError, kClass + QStringLiteral(".PurgeOnceADay"), QString::fromUtf8(e.what()));
    }
}

} // namespace vendrix
