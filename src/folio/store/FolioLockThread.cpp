#include "folio/store/FolioLockThread.h"

#include "core/Log.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"

namespace vendrix {

TFolioLockThread::TFolioLockThread(int AFolioNumber, QObject* AParent) : QThread(AParent), FFolioNumber(AFolioNumber)
{
    qRegisterMetaType<TLeaseHolder>();
    qRegisterMetaType<TYesNo>();
    setObjectName(QStringLiteral("FolioLockThread"));
}

TFolioLockThread::~TFolioLockThread()
{
    wait();
}

void TFolioLockThread::run()
{
    TYesNo locked = ynYes;
    TLeaseHolder holder;
    try {
        // No transaction: on SQLite a writer's transaction would wait for others.
        TDbState* state = TXState::Get(QStringLiteral("FolioLockThread"), nullptr, false);
        try {
            holder = TLeaseService::Holder(TFolioFX::LockKind(), QString::number(FFolioNumber), state);
        } catch (...) {
            TXState::DropAfterFailure(state, QStringLiteral("TFolioLockThread.Execute"));
            throw;
        }
        TXState::Drop(state, false);
        locked = holder.Held ? ynYes : ynNo;
    } catch (const std::exception& e) {
        // An unanswered probe counts as locked: the till then opens the folio read only.
        holder = {};
        Log().Add(letError, QStringLiteral("TFolioLockThread.Execute"), QString::fromUtf8(e.what()));
    }
    QMetaObject::invokeMethod(
        this,
        [this, locked, holder] {
            FLocked = locked;
            FHolder = holder;
            emit Probed(FFolioNumber, locked, holder);
        },
        Qt::QueuedConnection);
}

} // namespace vendrix
