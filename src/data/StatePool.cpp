#include "data/StatePool.h"

#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/Nexus.h"
#include "data/Observer.h"
#include "data/Pool.h"
#include "data/PoolMetaFactory.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>

namespace vendrix {

namespace {

const QString kReadOnlyState = QStringLiteral("ReadOnlyState");
std::atomic<int> threadCounter{0};
// Bumped whenever a pool goes, so threads drop their cached default state.
std::atomic<quint64> poolGeneration{1};

QString ProviderName(TDbAccessProviderType AProvider)
{
    return AProvider == daptAdo ? QStringLiteral("Ado") : QStringLiteral("Dbx");
}

QStringList ConnectionParams(const QString& AServer, const QString& ADatabase, const QString& AUser,
                             const QString& APassword)
{
    return {QStringLiteral("HostName=") + AServer, QStringLiteral("Database=") + ADatabase,
            QStringLiteral("User_Name=") + AUser, QStringLiteral("Password=") + APassword};
}

void ReleaseThreadNo(int AThreadNo)
{
    WithLiveNexus([AThreadNo] {
        if (poolGeneration.load() != 0)
            if (TStateCollection* pool = GetStateCollection())
                pool->ReleaseThread(AThreadNo);
    });
}

// Each thread's cached default state, and the clean-up of its connections when the
// thread ends.
struct TThreadStates {
    TDbState* DefaultState = nullptr;
    quint64 Generation = 0;
    int ThreadNo = ++threadCounter;
    // Set once the thread's connections are closed: its cached state is gone.
    std::shared_ptr<std::atomic<bool>> Released = std::make_shared<std::atomic<bool>>(false);
    TThreadStates()
    {
        // A worker's wait() returns before the worker's thread_local objects go, and the
        // program may be ending by then, its connection list with it: a worker closes
        // its connections as it finishes, while whoever waits for it still waits.
        QThread* thread = QThread::currentThread();
        if (!thread || (QCoreApplication::instance() && thread == QCoreApplication::instance()->thread()))
            return;
        QObject::connect(
            thread, &QThread::finished, thread,
            [threadNo = ThreadNo, released = Released] {
                released->store(true);
                ReleaseThreadNo(threadNo);
            },
            Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    }
    ~TThreadStates() { ReleaseThreadNo(ThreadNo); }
};

TThreadStates& ThreadStates()
{
    thread_local TThreadStates states;
    return states;
}

} // namespace

int CurrentThreadNo()
{
    return ThreadStates().ThreadNo;
}

void ReleaseThisThreadsConnections()
{
    TThreadStates& states = ThreadStates();
    states.DefaultState = nullptr;
    ReleaseThreadNo(states.ThreadNo);
}

TStateCollection* GetStateCollection()
{
    if (NexusDestroyed())
        return nullptr;
    return &GetPoolSingleton().GetCollection<TStateCollection>();
}

TStateItem::TStateItem(std::unique_ptr<TDbState> AState) : FState(std::move(AState)) {}

TStateItem::~TStateItem() = default;

TStateCollection::TStateCollection() : TPoolableCollection(Capacity) {}

TStateCollection::~TStateCollection()
{
    ++poolGeneration;
    if (BroadcasterAvailable())
        if (TOrvantaBroadcaster* b = GetBroadcaster())
            b->Notify(bmStatePoolDestroyed, this);
}

TDbUserCollection& TStateCollection::DBUserList()
{
    if (!FDBUserList)
        FDBUserList = std::make_unique<TDbUserCollection>();
    return *FDBUserList;
}

void TStateCollection::Init()
{
    if (DBUserList().Count() == 0)
        DBUserList().ReadSettingsFile(QString(), QString(), ptNormal);
}

void TStateCollection::Init(TPoolType APoolType, const QString& AConnectionString)
{
    Q_UNUSED(APoolType)
    std::lock_guard lock(FLock);
    DBUserList().Sync(AConnectionString.split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

void TStateCollection::AssignDbUserParams(TPoolMeta& AMeta, TDbAccessProviderType AProvider)
{
    TDbUser* current = DBUserList().CurrentDbUser();
    if (!current)
        return;
    if (ParamValue(AMeta.Params, QStringLiteral("Database")).isEmpty())
        AMeta.Params = current->Params;
    SetParamValue(AMeta.Params, QStringLiteral("DbAccessProvider"), ProviderName(AProvider));
    // Connections are bound to their thread: keys of different threads never match.
    SetParamValue(AMeta.Params, QStringLiteral("Thread"), QString::number(CurrentThreadNo()));
}

bool TStateCollection::CountsAgainstCapacity(const TPoolMeta& AMeta) const
{
    return !AMeta.IsSharedSingleton();
}

bool TStateCollection::Ready(const TPoolableItem& AItem) const
{
    // A thread's second writer closes its connection as it goes back while the
    // first one stays (Return); were the closed one taken first, every later unit
    // of the thread would connect anew and close again as it went back.
    const TDbState* state = static_cast<const TStateItem&>(AItem).DbState();
    return state && state->Connected();
}

TStateItem& TStateCollection::CreateItem(std::unique_ptr<TPoolMeta> AKey)
{
    TDbUser* current = DBUserList().CurrentDbUser();
    const QString host = ParamValue(AKey->Params, QStringLiteral("HostName"));
    const QString database = ParamValue(AKey->Params, QStringLiteral("Database"));
    if (current && !database.isEmpty()
        && (host != current->Value(QStringLiteral("HostName"))
            || database != current->Value(QStringLiteral("Database"))))
        throw EOrvantaException(
            QStringLiteral("TStateItem"), QStringLiteral("Create"),
            QStringLiteral("DbUser at current index does not mach metadata (Meta: Host=%1; Db=%2; "
                           "DbUser: Index=%3; Host=%4; Db=%5)")
                .arg(host, database)
                .arg(DBUserList().Index())
                .arg(current->Value(QStringLiteral("HostName")), current->Value(QStringLiteral("Database"))));
    if (ParamValue(AKey->Params, QStringLiteral("DbAccessProvider")) != QLatin1String("Dbx"))
        throw EOrvantaException(QStringLiteral("TStateItem"), QStringLiteral("Create"),
                                QStringLiteral("No connection state exists for the provider '%1'")
                                    .arg(ParamValue(AKey->Params, QStringLiteral("DbAccessProvider"))));
    const bool readOnly = AKey->InstanceName() == kReadOnlyState;
    QStringList params = AKey->Params;
    params.erase(std::remove_if(params.begin(), params.end(),
                                [](const QString& line) {
                                    return line.startsWith(QLatin1String("DbAccessProvider="))
                                           || line.startsWith(QLatin1String("Thread="));
                                }),
                 params.end());
    auto state = CreateDbState(ParamValue(params, QStringLiteral("Provider")));
    state->DbUser = current;
    TDbState* raw = state.get();
    auto& item = static_cast<TStateItem&>(
        TPoolableCollection::Create(std::make_unique<TStateItem>(std::move(state)), std::move(AKey)));
    raw->PoolStateItem = &item;
    raw->SetupConnection(QString::number(item.ID()), params, readOnly);
    return item;
}

void TStateCollection::PrepareState(TDbState* AState)
{
    if (AState->Connected() && AState->TransactionCount() < 0)
        AState->SetConnected(false);
    const bool connecting = !AState->Connected();
    if (connecting)
        AState->SetConnected(true);
    // A connect (or a lock time-out changed by the last user) brings the session
    // back to its defaults; a state handed out as it was sends nothing. A reserved
    // state only ever serves its own name, so it keeps what its user set.
    const bool reserved = AState->PoolStateItem && AState->PoolStateItem->PoolMeta().IsSingleton();
    if (connecting || (!reserved && (AState->LockTimeOut() != DefaultLockTimeOut || AState->LockTimeOutChosen())))
        AState->SetExplicitDefaults(true);
}

TDbState* TStateCollection::Get(TDbAccessProviderType AProvider, bool AWithPut)
{
    TThreadStates& cache = ThreadStates();
    if (cache.DefaultState && cache.Generation == poolGeneration.load() && !cache.Released->load())
        return cache.DefaultState;

    std::lock_guard lock(FLock);
    Init();
    const QString name = SingleUserMode
                             ? QStringLiteral("SingleUserMode_") + DBUserList().CurrentDbUser()->DatabaseName()
                             : kReadOnlyState;
    std::unique_ptr<TPoolMeta> key = TPoolMetaFactory::Singleton(name, true);
    AssignDbUserParams(*key, AProvider);
    TDbState* state = nullptr;
    bool found = false;
    if (TPoolableItem* item = TPoolableCollection::Get(key)) {
        state = static_cast<TStateItem*>(item)->DbState();
        found = true;
    } else if (AWithPut) {
        state = CreateItem(std::move(key)).DbState();
    }
    if (state && !state->Connected()) {
        state->SetConnected(true);
        if (found)
            state->SetExplicitDefaults(true);
        if (OnDefaultStateConnect)
            OnDefaultStateConnect(state);
    }
    if (state) {
        cache.DefaultState = state;
        cache.Generation = poolGeneration.load();
    }
    return state;
}

TStateItem* TStateCollection::IdleLendable(const TPoolMeta& AKey)
{
    for (int i = 0; i < Count(); ++i) {
        auto& item = static_cast<TStateItem&>(Items(i));
        const TDbState* state = item.DbState();
        if (item.Lendable && item.Loans == 0 && item.PoolMeta().InUse() && item.PoolMeta().Params == AKey.Params
            && state->Writeable() && state->Connected() && !state->InTransaction()
            && (item.LoanChangedSession || (state->LockTimeOut() == DefaultLockTimeOut && !state->LockTimeOutChosen())))
            return &item;
    }
    return nullptr;
}

bool TStateCollection::OtherWriterServes(const TStateItem& AItem)
{
    // A writer its holder keeps for itself (not lent) serves no other unit: the
    // thread's next unit would connect anew every time.
    for (int i = 0; i < Count(); ++i) {
        const auto& item = static_cast<const TStateItem&>(Items(i));
        if (&item != &AItem && item.PoolMeta().IsRange() && item.PoolMeta().Params == AItem.PoolMeta().Params
            && item.DbState()->Writeable() && item.DbState()->Connected()
            && (item.Lendable || !item.PoolMeta().InUse()))
            return true;
    }
    return false;
}

void TStateCollection::LendWhileIdle(TDbState* AState)
{
    std::lock_guard lock(FLock);
    if (AState && AState->PoolStateItem && AState->PoolStateItem->PoolMeta().IsRange())
        static_cast<TStateItem*>(AState->PoolStateItem)->Lendable = true;
}

TDbState* TStateCollection::GetLocked(std::unique_ptr<TPoolMeta> AKey, const QString& AName, bool ANotify, bool ALoan)
{
    // An idle state held for long serves before a free one: the free one may have
    // been disconnected as it went back.
    if (TStateItem* lent = ALoan ? IdleLendable(*AKey) : nullptr) {
        TDbState* state = lent->DbState();
        if (lent->LoanChangedSession) {
            state->SetExplicitDefaults(true);
            lent->LoanChangedSession = false;
        }
        ++lent->Loans;
        state->LastIdentity = 0;
        state->LastRowCount = 0;
        return state;
    }
    const int countBefore = Count();
    TPoolableItem* pooled = TPoolableCollection::Get(AKey);
    TPoolableItem* item = pooled ? pooled : &CreateItem(std::move(AKey));
    TDbState* state = static_cast<TStateItem*>(item)->DbState();
    try {
        PrepareState(state);
    } catch (...) {
        // The caller never receives a state that cannot connect (the server is
        // away): it goes back free, or every later request for it would be
        // refused as in use long after the server returned.
        TPoolableCollection::Return(item);
        throw;
    }
    if (pooled) {
        static_cast<TStateItem*>(pooled)->Lendable = false;
        // A new unit of work sees no identity of the one before it.
        state->LastIdentity = 0;
        state->LastRowCount = 0;
        return state;
    }
    if (ANotify && state->Connected() && Count() > countBefore
        && DBUserList().CurrentDbUser()->DatabaseName().toUpper() != QLatin1String("MSDB")
        && AName != QLatin1String("SingleUserMode") && BroadcasterAvailable())
        if (TOrvantaBroadcaster* b = GetBroadcaster())
            b->Notify(bmStateTaken, state);
    return state;
}

TDbState* TStateCollection::Get(const QString& AName, bool AReserved, TDbAccessProviderType AProvider)
{
    std::lock_guard lock(FLock);
    Init();
    if (SingleUserMode)
        return Get(AProvider, true);
    std::unique_ptr<TPoolMeta> key;
    if (AReserved)
        key = TPoolMetaFactory::Singleton(AName, false);
    else
        key = TPoolMetaFactory::Range(AName, 0, true, 30, 60);
    AssignDbUserParams(*key, AProvider);
    return GetLocked(std::move(key), AName, true, !AReserved);
}

TDbState* TStateCollection::Get(std::unique_ptr<TPoolMeta> AItemMeta, TDbAccessProviderType AProvider, bool ANotify)
{
    std::lock_guard lock(FLock);
    Init();
    QStringList connection = AItemMeta->Params;
    DBUserList().Sync(connection);
    SetParamValue(AItemMeta->Params, QStringLiteral("DbAccessProvider"), ProviderName(AProvider));
    SetParamValue(AItemMeta->Params, QStringLiteral("Thread"), QString::number(CurrentThreadNo()));
    const QString name = AItemMeta->InstanceName();
    return GetLocked(std::move(AItemMeta), name, ANotify);
}

void TStateCollection::Return(TDbState* AState)
{
    if (!AState)
        return;
    if (AState->InTransaction() && AState->TransactionCount() > 0)
        throw EOrvantaException(
            QStringLiteral("TStateCollection"), QStringLiteral("Return"),
            QStringLiteral("You cannot drop a state (%1) which is in a transaction!").arg(AState->Title()));
    std::lock_guard lock(FLock);
    auto* item = static_cast<TStateItem*>(AState->PoolStateItem);
    if (!item)
        return;
    if (item->Loans > 0) {
        --item->Loans;
        if (AState->LockTimeOut() != DefaultLockTimeOut || AState->LockTimeOutChosen())
            item->LoanChangedSession = true;
        return;
    }
    // A free state keeps its connection: the next unit of work of this thread takes
    // it without connecting again. A broken one is opened anew at hand-out. Of a
    // thread's writable server connections one stays when they go idle: a second
    // one was opened only for a unit that ran inside another's, or while the
    // state lent to the thread's units was busy. A writer held by its holder for
    // itself serves none of them, so beside it the returned one stays.
    TPoolableCollection::Return(item);
    if (item->PoolMeta().IsRange() && AState->Writeable() && AState->Connected() && !AState->Dialect().InProcess()
        && OtherWriterServes(*item))
        AState->SetConnected(false);
    item->Lendable = false;
    item->LoanChangedSession = false;
}

void TStateCollection::UpdateSystemUser(const QString& AUserName)
{
    if (AUserName.isEmpty() || Count() > 2)
        return;
    TDbUser* current = DBUserList().CurrentDbUser();
    if (!current || current->Value(QStringLiteral("User_Name")) == AUserName)
        return;
    if (current->Provider() == QLatin1String("sqlite"))
        return; // an embedded database has no logins
    current->SetValue(QStringLiteral("User_Name"), AUserName);
    // The server authenticates the user's own login (password file, peer,
    // certificate); no password is shared between users.
    current->SetValue(QStringLiteral("Password"), QString());
    for (int i = 0; i < Count(); ++i) {
        auto& item = static_cast<TStateItem&>(Items(i));
        TDbState* state = item.DbState();
        state->SetConnected(false);
        item.PoolMeta().Params = current->Params;
        state->SetParams(current->Params);
        state->SetConnected(true);
    }
}

std::unique_ptr<TPoolMeta> TStateCollection::Read(const QString& AServerName, const QString& ADatabaseName,
                                                  const QString& AUser_Name, const QString& APassword)
{
    auto key = TPoolMetaFactory::Singleton(QStringLiteral("ReadOnly"), true);
    key->Params = ConnectionParams(AServerName, ADatabaseName, AUser_Name, APassword);
    return key;
}

std::unique_ptr<TPoolMeta> TStateCollection::Reserve(const QString& AInstanceName, const QString& AServerName,
                                                     const QString& ADatabaseName, const QString& AUser_Name,
                                                     const QString& APassword)
{
    auto key = TPoolMetaFactory::Singleton(AInstanceName, false);
    key->Params = ConnectionParams(AServerName, ADatabaseName, AUser_Name, APassword);
    return key;
}

std::unique_ptr<TPoolMeta> TStateCollection::Write(const QString& AUsedByName, const QString& AServerName,
                                                   const QString& ADatabaseName, const QString& AUser_Name,
                                                   const QString& APassword)
{
    auto key = TPoolMetaFactory::Range(AUsedByName, 0, false, 0, 0);
    key->Params = ConnectionParams(AServerName, ADatabaseName, AUser_Name, APassword);
    return key;
}

TDbState* TStateCollection::ThreadWriterInTransaction()
{
    std::lock_guard lock(FLock);
    const QString thread = QStringLiteral("Thread=") + QString::number(CurrentThreadNo());
    for (int i = 0; i < Count(); ++i) {
        if (!Items(i).PoolMeta().InUse() || !Items(i).PoolMeta().Params.contains(thread))
            continue;
        TDbState* state = static_cast<TStateItem&>(Items(i)).DbState();
        if (state->Writeable() && state->InTransaction())
            return state;
    }
    return nullptr;
}

void TStateCollection::ReleaseThread(int AThreadNo)
{
    std::lock_guard lock(FLock);
    const QString thread = QStringLiteral("Thread=") + QString::number(AThreadNo);
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i).PoolMeta().Params.contains(thread))
            Remove(&Items(i));
}

} // namespace vendrix
