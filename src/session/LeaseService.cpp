#include "session/LeaseService.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/platform/SessionFiles.h"
#include "data/sets/DbProcess.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "session/ObjectLockFX.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vendrix {

struct TLease::TEntry {
    QString Kind;
    QString Key;
    QString Token;
    TLeaseWork OnRelease;
    std::atomic<bool> Lost{false};
};

namespace {

constexpr char kClass[] = "TLeaseService";

std::mutex timesLock;
TLeaseService::TTimes times;

// Whether a process of that number runs on this machine (a zombie has ended).
bool ProcessRunning(qint64 APid)
{
    if (APid <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(APid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // "pid (name) S ...": the name may hold blanks and parentheses.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return false;
    const char state = line.at(close + 2);
    return state != 'Z' && state != 'X';
}

bool RenewedHere(const QString& AToken);

// A holder of this machine counts as alive while its session file is held or its
// process still runs: a program of another user whose data folder (and so session
// folder) differs from ours is not robbed of its lease.
bool HolderGone(const TObjectLockRow& ARow, TDbState* AState)
{
    if (ARow.Expired)
        return true;
    const TObjectLockHolder& holder = ARow.Holder;
    if (holder.HostName.compare(TLeaseService::ThisHost(), Qt::CaseInsensitive) == 0) {
        // This process holds the row while one of its leases renews it: a row
        // whose release failed (the server went away as the folio was closed)
        // is let go at once, not when it expires.
        if (holder.ProcessId == QCoreApplication::applicationPid())
            return !RenewedHere(holder.Token);
        return !TSessionFiles::Find(holder.ProcessId) && !ProcessRunning(holder.ProcessId);
    }
    if (AState->Dialect().Provider() == TDbProvider::PostgreSQL)
        return !TObjectLockFX(AState).HolderConnected(holder.ProcessId, holder.HostName);
    return false;
}

TLeaseHolder HolderOf(const TObjectLockRow& ARow)
{
    TLeaseHolder holder;
    holder.Held = true;
    holder.UserIDNumber = ARow.Holder.UserIDNumber;
    holder.UserName = ARow.Holder.UserName;
    holder.TerminalName = ARow.Holder.TerminalName;
    holder.HostName = ARow.Holder.HostName;
    holder.ProcessId = ARow.Holder.ProcessId;
    holder.Since = ARow.Taken.toLocalTime();
    return holder;
}

// A unit of work of its own would wait for the thread's own writer.
void RefuseInsideOwnWriter(const QString& AMethod)
{
    TStateCollection* pool = GetStateCollection();
    TDbState* writer = pool ? pool->ThreadWriterInTransaction() : nullptr;
    if (writer && writer->Dialect().InProcess())
        throw EOrvantaException(QLatin1String(kClass), AMethod,
                                QStringLiteral("A lease is taken in a unit of work of its own, not inside the "
                                               "thread's open unit of work."));
}

// Renews the leases this process holds, on a thread of its own that runs while
// there is a lease to renew.
class TLeaseKeeper {
public:
    static TLeaseKeeper& Instance()
    {
        static TLeaseKeeper keeper;
        return keeper;
    }
    ~TLeaseKeeper() { Stop(std::unique_lock(FMutex)); }

    // Whether a lease of this process renews the row of that token.
    bool Holds(const QString& AToken)
    {
        std::lock_guard lock(FMutex);
        return FTaking.contains(AToken) || std::any_of(FEntries.begin(), FEntries.end(), [&AToken](const auto& entry) {
                   return entry->Token == AToken && !entry->Lost.load();
               });
    }
    // A token of a take under way, held until its lease is added or the take failed.
    void Taking(const QString& AToken, bool AOn)
    {
        std::lock_guard lock(FMutex);
        if (AOn)
            FTaking.insert(AToken);
        else
            FTaking.remove(AToken);
    }

    void Add(std::shared_ptr<TLease::TEntry> AEntry)
    {
        std::lock_guard lock(FMutex);
        FEntries.push_back(std::move(AEntry));
        if (!FWorker) {
            FWorker = std::make_shared<TWorker>();
            FWorker->Thread = std::thread([this, worker = FWorker] { Run(*worker); });
        }
    }
    // No renewal of the lease is under way once this returns. The renewing
    // thread stays for the next lease (a card or folio opened and closed again
    // would start and join a thread each time), holding no connection while it
    // has nothing to renew; it ends with the process.
    void Remove(const TLease::TEntry* AEntry)
    {
        std::unique_lock lock(FMutex);
        FEntries.erase(std::remove_if(FEntries.begin(), FEntries.end(),
                                      [AEntry](const auto& entry) { return entry.get() == AEntry; }),
                       FEntries.end());
        FRenewed.wait(lock, [this] { return !FRenewing; });
        if (FEntries.empty() && FWorkerConnected)
            FWake.notify_all();
    }

private:
    struct TWorker {
        std::thread Thread;
        bool Stopping = false;
    };

    void Stop(std::unique_lock<std::mutex> ALock)
    {
        std::shared_ptr<TWorker> worker = std::move(FWorker);
        if (!worker)
            return;
        worker->Stopping = true;
        ALock.unlock();
        FWake.notify_all();
        if (worker->Thread.joinable())
            worker->Thread.join();
    }

    void Run(TWorker& AWorker)
    {
        for (;;) {
            std::vector<std::shared_ptr<TLease::TEntry>> entries;
            {
                std::unique_lock lock(FMutex);
                FWake.wait_for(lock, TLeaseService::Times().Renew,
                               [this, &AWorker] { return AWorker.Stopping || (FEntries.empty() && FWorkerConnected); });
                if (AWorker.Stopping)
                    return;
                if (FEntries.empty() && FWorkerConnected) {
                    // Idle: the connection the renewals used goes until the next one.
                    FWorkerConnected = false;
                    lock.unlock();
                    ReleaseThisThreadsConnections();
                    continue;
                }
                entries = FEntries;
                FRenewing = !entries.empty();
                FWorkerConnected = FWorkerConnected || FRenewing;
            }
            for (const auto& entry : entries)
                RenewOne(*entry);
            {
                std::lock_guard lock(FMutex);
                FRenewing = false;
            }
            FRenewed.notify_all();
        }
    }

    static void RenewOne(TLease::TEntry& AEntry)
    {
        if (AEntry.Lost.load())
            return;
        try {
            if (!TLeaseService::Renew(AEntry.Kind, AEntry.Key, AEntry.Token)) {
                AEntry.Lost.store(true);
                Log().Add(letWarning, QStringLiteral("%1.Renew").arg(QLatin1String(kClass)),
                          QStringLiteral("The lease %1 %2 was taken over.").arg(AEntry.Kind, AEntry.Key));
            }
        } catch (const std::exception& e) {
            // Tried again at the next turn; the lease lasts several turns.
            Log().Add(letError, QStringLiteral("%1.Renew").arg(QLatin1String(kClass)), QString::fromUtf8(e.what()));
        }
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    // A round of renewals under way, and its end.
    bool FRenewing = false;
    std::condition_variable FRenewed;
    // The renewing thread has connections open from its renewals.
    bool FWorkerConnected = false;
    std::vector<std::shared_ptr<TLease::TEntry>> FEntries;
    QSet<QString> FTaking;
    std::shared_ptr<TWorker> FWorker;
};

bool RenewedHere(const QString& AToken)
{
    return TLeaseKeeper::Instance().Holds(AToken);
}

} // namespace

TLeaseOwner TLeaseOwner::Current()
{
    TLeaseOwner owner;
    TLoginSMX* login = GetLoginSMX();
    if (login) {
        owner.TerminalName = login->Terminal();
        if (login->SignedIn()) {
            owner.UserIDNumber = login->UserIDNumber();
            owner.UserName = login->UserName();
        }
    }
    if (owner.TerminalName.isEmpty())
        owner.TerminalName = QSysInfo::machineHostName();
    return owner;
}

TLeaseService::TTimes TLeaseService::Times()
{
    std::lock_guard lock(timesLock);
    return times;
}

void TLeaseService::SetTimes(const TTimes& ATimes)
{
    std::lock_guard lock(timesLock);
    times = ATimes;
}

QString TLeaseService::ThisHost()
{
    return PostgresApplicationName().section(QLatin1Char(';'), 2);
}

namespace {

// A holder of this process for AOwner, with a token of its own.
TObjectLockHolder NewHolder(const TLeaseOwner& AOwner)
{
    TObjectLockHolder me;
    me.Token = QUuid::createUuid().toString(QUuid::Id128);
    me.UserIDNumber = AOwner.UserIDNumber;
    me.UserName = AOwner.UserName;
    me.TerminalName = AOwner.TerminalName;
    me.HostName = TLeaseService::ThisHost();
    me.ProcessId = QCoreApplication::applicationPid();
    return me;
}

} // namespace

TLeaseTake TLeaseService::Take(const QString& AKind, const QString& AKey, const TLeaseOwner& AOwner,
                               const TLeaseWork& AWithin)
{
    RefuseInsideOwnWriter(QStringLiteral("Take"));
    const qint64 freeAfter = Times().FreeAfter.count();
    const TObjectLockHolder me = NewHolder(AOwner);

    // Until the lease renews it, the row of this take counts as held by this process.
    TLeaseKeeper::Instance().Taking(me.Token, true);
    struct TTaking {
        const QString& Token;
        bool Keep = false;
        ~TTaking()
        {
            if (!Keep)
                TLeaseKeeper::Instance().Taking(Token, false);
        }
    } taking{me.Token};
    TLeaseTake result;
    TXStateGuard work(QStringLiteral("TLeaseService.Take"), false, false);
    TObjectLockFX locks(work.State());
    // Mostly nobody holds the row: on a server its insert alone is the take,
    // one round trip. Else, and where work goes with the take, a unit of work
    // reads the holder and may take the row over.
    const bool triedAlone = !AWithin && !work.State()->Dialect().InProcess();
    if (triedAlone)
        result.Taken = locks.Insert(AKind, AKey, me, freeAfter);
    if (!result.Taken)
        work.State()->StartTransaction(QStringLiteral("TLeaseService.Take"));
    // A row that goes between two statements (its holder released it) is tried
    // again; a few turns are plenty.
    for (int turn = 0; turn < 5 && !result.Taken && !result.Holder.Held; ++turn) {
        if ((turn > 0 || !triedAlone) && locks.Insert(AKind, AKey, me, freeAfter)) {
            result.Taken = true;
            break;
        }
        std::optional<TObjectLockRow> row = locks.SelectLease(AKind, AKey);
        if (!row)
            continue;
        if (HolderGone(*row, work.State())) {
            if (locks.TakeOver(AKind, AKey, me, row->Holder.Token, freeAfter)) {
                result.Taken = true;
                break;
            }
            // Another taker was first: it is the holder now.
            row = locks.SelectLease(AKind, AKey);
            if (!row)
                continue;
        }
        result.Holder = HolderOf(*row);
    }
    if (result.Taken && AWithin)
        AWithin(work.State());
    work.Commit();
    if (result.Taken) {
        result.Token = me.Token;
        taking.Keep = true;
    }
    return result;
}

QString TLeaseService::TakeIn(TDbState* AState, const QString& AKind, const QString& AKey, const TLeaseOwner& AOwner)
{
    if (!AState || AState->Dialect().InProcess() || !AState->InTransaction())
        return {};
    const TObjectLockHolder me = NewHolder(AOwner);
    return TObjectLockFX(AState).Insert(AKind, AKey, me, Times().FreeAfter.count()) ? me.Token : QString();
}

bool TLeaseService::Renew(const QString& AKind, const QString& AKey, const QString& AToken)
{
    // On a server the statement is a unit of its own (TObjectLockFX).
    TXStateGuard work(QStringLiteral("TLeaseService.Renew"), false, false);
    if (work.State()->Dialect().InProcess())
        work.State()->StartTransaction(QStringLiteral("TLeaseService.Renew"));
    const bool held = TObjectLockFX(work.State()).Renew(AKind, AKey, AToken, Times().FreeAfter.count());
    work.Commit();
    return held;
}

void TLeaseService::Release(const QString& AKind, const QString& AKey, const QString& AToken, const TLeaseWork& AWithin)
{
    // Inside the thread's own unit of work on SQLite the row goes when that ends.
    TXState::WhenThreadWriterFree([AKind, AKey, AToken, AWithin] {
        // On a server a release without work of its own is its delete alone
        // (TObjectLockFX).
        TXStateGuard work(QStringLiteral("TLeaseService.Release"), false, false);
        if (AWithin || work.State()->Dialect().InProcess())
            work.State()->StartTransaction(QStringLiteral("TLeaseService.Release"));
        ReleaseIn(work.State(), AKind, AKey, AToken, AWithin);
        work.Commit();
    });
}

void TLeaseService::ReleaseIn(TDbState* AState, const QString& AKind, const QString& AKey, const QString& AToken,
                              const TLeaseWork& AWithin)
{
    if (TObjectLockFX(AState).Delete(AKind, AKey, AToken) && AWithin)
        AWithin(AState);
}

TLeaseHolder TLeaseService::Holder(const QString& AKind, const QString& AKey, TDbState* AState)
{
    const std::optional<TObjectLockRow> row = TObjectLockFX(AState).SelectLease(AKind, AKey);
    if (!row || HolderGone(*row, AState))
        return {};
    return HolderOf(*row);
}

TLease::TLease(const QString& AKind, const QString& AKey) : FKind(AKind), FKey(AKey) {}

TLease::~TLease()
{
    try {
        Release();
    } catch (const std::exception& e) {
        // The row goes with its liveness check at the latest.
        Log().Add(letError, QStringLiteral("TLease.Release"), QString::fromUtf8(e.what()));
    }
}

bool TLease::Take(const TLeaseOwner& AOwner, const TLeaseWork& AOnTake, const TLeaseWork& AOnRelease)
{
    if (Held())
        return true;
    Release();
    const TLeaseTake take = TLeaseService::Take(FKind, FKey, AOwner, AOnTake);
    if (!take.Taken) {
        FHolder = take.Holder;
        return false;
    }
    FHolder = {};
    FEntry = std::make_shared<TEntry>();
    FEntry->Kind = FKind;
    FEntry->Key = FKey;
    FEntry->Token = take.Token;
    FEntry->OnRelease = AOnRelease;
    TLeaseKeeper::Instance().Add(FEntry);
    TLeaseKeeper::Instance().Taking(take.Token, false);
    return true;
}

bool TLease::TakeIn(TDbState* AState, const TLeaseOwner& AOwner)
{
    if (Held())
        return true;
    if (FEntry)
        return false; // lost: a take of its own finds out who has it
    const QString token = TLeaseService::TakeIn(AState, FKind, FKey, AOwner);
    if (token.isEmpty())
        return false;
    FHolder = {};
    FEntry = std::make_shared<TEntry>();
    FEntry->Kind = FKind;
    FEntry->Key = FKey;
    FEntry->Token = token;
    TLeaseKeeper::Instance().Add(FEntry);
    return true;
}

void TLease::Release()
{
    if (!FEntry)
        return;
    // Inside the thread's own unit of work on SQLite the renewing thread may be
    // waiting for that very writer: it is stopped, and the row deleted, when the
    // unit of work ends.
    TXState::WhenThreadWriterFree([entry = std::shared_ptr<TEntry>(std::move(FEntry))] {
        TLeaseKeeper::Instance().Remove(entry.get());
        TLeaseService::Release(entry->Kind, entry->Key, entry->Token, entry->OnRelease);
    });
}

bool TLease::ReleaseIn(TDbState* AState)
{
    if (!FEntry || !AState || AState->Dialect().InProcess() || !AState->InTransaction())
        return false;
    std::shared_ptr<TEntry> entry = std::move(FEntry);
    TLeaseKeeper::Instance().Remove(entry.get());
    try {
        TLeaseService::ReleaseIn(AState, entry->Kind, entry->Key, entry->Token, entry->OnRelease);
    } catch (...) {
        TLeaseKeeper::Instance().Add(entry);
        FEntry = std::move(entry);
        throw;
    }
    return true;
}

bool TLease::Held() const
{
    return FEntry && !FEntry->Lost.load();
}

} // namespace vendrix
