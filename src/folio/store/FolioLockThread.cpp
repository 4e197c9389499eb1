#include "folio/store/FolioLockThread.h"

#include "core/Log.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"

namespace vendrix {

TFolioLockThread::TFolioLockThread(int AFolioNumber, bool AKnownFree, QObject* AParent)
    : QObject(AParent), FFolioNumber(AFolioNumber), FKnownFree(AKnownFree)
{
    qRegisterMetaType<TLeaseHolder>();
    qRegisterMetaType<TYesNo>();
    setObjectName(QStringLiteral("FolioLockThread"));
}

void TFolioLockThread::start()
{
    QMetaObject::invokeMethod(this, &TFolioLockThread::Probe, Qt::QueuedConnection);
}

void TFolioLockThread::Probe()
{
    TLeaseHolder holder;
    bool failed = true;
    try {
        // Outside any transaction on the thread's read-only state: on SQLite a
        // writer's transaction would wait for others, and a server connection of
        // the probe's own would cost a login for every folio opened.
        if (!FKnownFree)
            holder = TLeaseService::Holder(TFolioFX::LockKind(), QString::number(FFolioNumber),
                                           TXState::GetDefaultState());
        failed = false;
    } catch (const std::exception& e) {
        // An unanswered probe counts as locked: the till then opens the folio read only.
        holder = {};
        Log().Add(letError, QStringLiteral("TFolioLockThread.Execute"), QString::fromUtf8(e.what()));
    }
    FLocked = failed || holder.Held ? ynYes : ynNo;
    FHolder = holder;
    FFailed = failed;
    emit Probed(FFolioNumber, FLocked, FHolder);
}

} // namespace vendrix
