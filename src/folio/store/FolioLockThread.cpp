#include "folio/store/FolioLockThread.h"

#include "core/Log.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"

#include <QThreadPool>

#include <future>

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

namespace {

// The probes of the program share one worker thread that stays while folios are
// opened: its connection to the server stays with it, where a thread of each
// probe's own opened (and closed) a server connection for every folio. Idle for
// a minute, the thread ends and its connection is closed.
QThreadPool& ProbeThreads()
{
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        threads->setExpiryTimeout(60000);
        return threads;
    }();
    return *pool;
}

struct TProbeAnswer {
    TYesNo Locked = ynYes;
    TLeaseHolder Holder;
    bool Failed = true;
};

TProbeAnswer ProbeFolio(int AFolioNumber)
{
    TProbeAnswer answer;
    try {
        // No transaction: on SQLite a writer's transaction would wait for others.
        TDbState* state = TXState::Get(QStringLiteral("FolioLockThread"), nullptr, false);
        try {
            answer.Holder = TLeaseService::Holder(TFolioFX::LockKind(), QString::number(AFolioNumber), state);
        } catch (...) {
            TXState::DropAfterFailure(state, QStringLiteral("TFolioLockThread.Execute"));
            throw;
        }
        TXState::Drop(state, false);
        answer.Locked = answer.Holder.Held ? ynYes : ynNo;
        answer.Failed = false;
    } catch (const std::exception& e) {
        // An unanswered probe counts as locked: the till then opens the folio read only.
        answer.Holder = {};
        Log().Add(letError, QStringLiteral("TFolioLockThread.Execute"), QString::fromUtf8(e.what()));
    }
    return answer;
}

} // namespace

void TFolioLockThread::run()
{
    // This thread only waits for the shared prober, so it never connects itself.
    std::promise<TProbeAnswer> promise;
    std::future<TProbeAnswer> future = promise.get_future();
    const int folio = FFolioNumber;
    ProbeThreads().start([&promise, folio] { promise.set_value(ProbeFolio(folio)); });
    const TProbeAnswer answer = future.get();
    QMetaObject::invokeMethod(
        this,
        [this, answer] {
            FLocked = answer.Locked;
            FHolder = answer.Holder;
            FFailed = answer.Failed;
            emit Probed(FFolioNumber, answer.Locked, answer.Holder);
        },
        Qt::QueuedConnection);
}

} // namespace vendrix
