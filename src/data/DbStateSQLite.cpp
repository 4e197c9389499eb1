#include "data/DbState.h"

#include "data/DbStatePrivate.h"
#include "data/EmbeddedDatabase.h"
#include "data/SqlFunctions.h"
#include "data/StatePool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <linux/futex.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// The SQLite connection and the turns between the writers of one file.

namespace vendrix {

namespace {
std::atomic<int> writerWaitLimit{-1};
} // namespace

int WriterWaitLimit()
{
    int limit = writerWaitLimit.load();
    if (limit < 0) {
        bool ok = false;
        const int seconds = qEnvironmentVariableIntValue("ORVANTA_WRITER_WAIT", &ok);
        limit = ok && seconds >= 0 ? seconds * 1000 : 30000;
        writerWaitLimit.store(limit);
    }
    return limit;
}

void SetWriterWaitLimit(int AMilliseconds)
{
    writerWaitLimit.store(AMilliseconds);
}

namespace {

// Turns between the writers of one SQLite file. SQLite's own busy wait lets a
// writer that commits and begins again at once take the lock before a waiting
// one ever sees it free; so a writer that met a busy database announces itself
// (an exclusive lock on "<database>-turns"), and every writer looks for such an
// announcement before it begins (a shared lock, taken and let go), waiting until
// the waiting writer is in. The kernel frees the lock of a writer that died.
//
// A waiting writer does not sleep while the lock is free: the file's first word,
// mapped into every writer, counts the turn events (a writer's transaction ended,
// an announcement withdrawn), and a waiter sleeps on that word (a futex shared
// between processes) until it changes, so it tries again as soon as the holder
// commits. A writer of another program tells nothing, so no wait is longer than
// a short slice.
class TWriterTurns {
public:
    explicit TWriterTurns(const QString& ADatabase)
    {
        if (ADatabase.isEmpty() || ADatabase.startsWith(QLatin1Char(':'))
            || ADatabase.startsWith(QLatin1String("file:")))
            return;
        FFd = ::open(QFile::encodeName(ADatabase + QStringLiteral("-turns")).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                     0600);
        if (FFd < 0)
            return;
        struct stat info {};
        if (::fstat(FFd, &info) == 0 && (info.st_size >= kEventsBytes || ::ftruncate(FFd, kEventsBytes) == 0)) {
            void* mapped = ::mmap(nullptr, kEventsBytes, PROT_READ | PROT_WRITE, MAP_SHARED, FFd, 0);
            if (mapped != MAP_FAILED)
                FEvents = static_cast<std::atomic<std::uint32_t>*>(mapped);
        }
    }
    ~TWriterTurns()
    {
        if (FEvents)
            ::munmap(FEvents, kEventsBytes);
        if (FFd >= 0)
            ::close(FFd);
    }
    TWriterTurns(const TWriterTurns&) = delete;
    TWriterTurns& operator=(const TWriterTurns&) = delete;

    // The longest sleep without a turn event: a writer of another program
    // signals nothing.
    static constexpr int Slice = 20;

    // Lets a writer that announced itself go first (at most ALimit ms).
    void GiveWaitingWriterItsTurn(int ALimit) const { Take(LOCK_SH, ALimit, true); }
    // Announces a waiting writer; false when another waits already after ALimit ms.
    bool Announce(int ALimit) const { return Take(LOCK_EX, ALimit, false); }
    void Withdraw() const
    {
        if (FFd >= 0)
            ::flock(FFd, LOCK_UN);
        Signal();
    }

    // The count of turn events, to wait on; a writer's transaction ended, or an
    // announcement was withdrawn, tells the waiters.
    std::uint32_t Events() const { return FEvents ? FEvents->load(std::memory_order_acquire) : 0; }
    void Signal() const
    {
        if (!FEvents)
            return;
        FEvents->fetch_add(1, std::memory_order_acq_rel);
        ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(FEvents), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
    }
    // Sleeps until the count is no longer AEvents, at most AMs.
    void WaitFor(std::uint32_t AEvents, int AMs) const
    {
        if (AMs <= 0)
            return;
        if (!FEvents) {
            QThread::msleep(1);
            return;
        }
        const timespec slice{AMs / 1000, long(AMs % 1000) * 1000000L};
        ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(FEvents), FUTEX_WAIT, AEvents, &slice, nullptr, 0);
    }

private:
    static constexpr off_t kEventsBytes = 4096;

    bool Take(int AKind, int ALimit, bool ALetGo) const
    {
        if (FFd < 0)
            return true;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const std::uint32_t events = Events();
            if (::flock(FFd, AKind | LOCK_NB) == 0)
                break;
            if (waited.elapsed() >= ALimit)
                return false;
            WaitFor(events, int(std::min<qint64>(Slice, ALimit - waited.elapsed())));
        }
        if (ALetGo)
            ::flock(FFd, LOCK_UN);
        return true;
    }
    int FFd = -1;
    std::atomic<std::uint32_t>* FEvents = nullptr;
};

class TSQLiteConnection final : public TDbState {
public:
    TSQLiteConnection() : TDbState(TSqlDialect::SQLite()) { ConfigureEmbeddedEngine(); }
    QString ClassName() const override { return QStringLiteral("TSQLiteConnection"); }

protected:
    void ApplySessionSettings() override
    {
        // Waits for other connections from the first statement on: switching a new
        // database to WAL needs it alone, and several programs may open it at once.
        ExecSession(LockTimeOutSQL(DefaultLockTimeOut.load()));
        // WAL lets readers go on while one writer works; FULL sync keeps a
        // committed sale through a power cut.
        // Two connections switching a new database at once may be refused at
        // once (SQLite does not wait where waiting could deadlock): try again.
        for (QElapsedTimer waited;;) {
            if (!waited.isValid())
                waited.start();
            try {
                ExecSession(QStringLiteral("PRAGMA journal_mode=WAL"));
                break;
            } catch (const Exception&) {
                if (waited.elapsed() > DefaultLockTimeOut.load())
                    throw;
                QThread::msleep(20);
            }
        }
        ExecSession(QStringLiteral("PRAGMA synchronous=FULL"));
        // A page cache of up to 64 MB, filled only as pages are read. SQLite's
        // 2 MB holds too few pages for a walk that touches pages all over a big
        // table (a user's to-dos among a million follow-ups), which would then
        // read them from the file again on every call.
        ExecSession(QStringLiteral("PRAGMA cache_size=-65536"));
        if (!Writeable())
            ExecSession(QStringLiteral("PRAGMA query_only=1"));
        // SQLite keeps application functions per connection.
        TSqlFunctionRegistry::InstallOnSQLite(Database());
    }
    QString LockTimeOutSQL(int AMs) const override { return QStringLiteral("PRAGMA busy_timeout = %1").arg(AMs); }
    // A statement that meets the database's write lock waits on the writers' turn
    // events up to the lock time-out, instead of SQLite's own steps of sleep (up
    // to 100 ms each), which slept on while the lock was free again.
    void LockTimeOutApplied() override
    {
        if (!FTurns)
            FTurns = std::make_unique<TWriterTurns>(Database().databaseName());
        if (sqlite3* handle = Handle()) {
            sqlite3_busy_handler(handle, &TSQLiteConnection::WaitOnBusy, this);
            sqlite3_wal_hook(handle, &TSQLiteConnection::Committed, this);
        }
    }
    // Every commit of this connection, a statement's alone included, once the
    // write lock is free again: the waiting writers are told. The hook stands in
    // for SQLite's own, which checkpoints the log at 1000 pages, so it does that.
    static int Committed(void* AConnection, sqlite3* AHandle, const char* ADatabase, int APages)
    {
        if (APages >= 1000)
            sqlite3_wal_checkpoint_v2(AHandle, ADatabase, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        static_cast<TSQLiteConnection*>(AConnection)->FTurns->Signal();
        return SQLITE_OK;
    }
    static int WaitOnBusy(void* AConnection, int ACount)
    {
        return static_cast<TSQLiteConnection*>(AConnection)->WaitForTurn(ACount);
    }
    int WaitForTurn(int ACount)
    {
        if (FNoBusyWait)
            return 0;
        if (ACount == 0) {
            // The first meeting tries again at once, marking the events it knows.
            FBusySince.start();
            FBusyEvents = FTurns->Events();
            return 1;
        }
        const qint64 left = LockTimeOut() - FBusySince.elapsed();
        if (left <= 0)
            return 0;
        // Sleeps only when nothing happened since the last try.
        const std::uint32_t events = FTurns->Events();
        if (events == FBusyEvents)
            FTurns->WaitFor(events, int(std::min<qint64>(TWriterTurns::Slice, left)));
        FBusyEvents = FTurns->Events();
        return 1;
    }
    // A writer takes the database's write lock at once, so two units of work never
    // deadlock upgrading their read locks.
    QString BeginSQL() const override
    {
        return Writeable() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
    }
    // A writer that meets another keeps trying, up to the writer wait limit, and
    // has its turn before the other's next unit of work.
    void SendBegin() override
    {
        // A state whose user chose its own lock time-out waits that long.
        const int limit = LockTimeOutChosen() ? LockTimeOut() : WriterWaitLimit();
        // A writer of this thread holding the lock would only be waited for: that
        // is refused at once, as before.
        TStateCollection* pool = Writeable() ? GetStateCollection() : nullptr;
        if (!pool || pool->ThreadWriterInTransaction()) {
            TDbState::SendBegin();
            return;
        }
        if (!FTurns)
            FTurns = std::make_unique<TWriterTurns>(Database().databaseName());
        FTurns->GiveWaitingWriterItsTurn(limit);
        QElapsedTimer waited;
        waited.start();
        // No try waits inside SQLite: a writer that meets another announces itself
        // at once, so the other lets it in at its next begin, and then waits on
        // the turn events below.
        FNoBusyWait = true;
        const auto restore = qScopeGuard([this] { FNoBusyWait = false; });
        // Whether the begin went through; false when the database was busy.
        const auto begun = [this] {
            try {
                TDbState::SendBegin();
                return true;
            } catch (const EDbError& e) {
                if ((e.NativeCode().toInt() & 0xFF) != SQLITE_BUSY)
                    throw;
                return false;
            }
        };
        if (begun())
            return;
        struct TAnnounced {
            const TWriterTurns& Turns;
            bool Held;
            ~TAnnounced()
            {
                if (Held)
                    Turns.Withdraw();
            }
        } announced{*FTurns, FTurns->Announce(limit)};
        // The count of turn events is read before each try: a holder that ends its
        // transaction between the try and the sleep has changed it, and the sleep
        // returns at once.
        for (;;) {
            const std::uint32_t events = FTurns->Events();
            if (begun())
                return;
            if (!announced.Held)
                announced.Held = FTurns->Announce(0);
            if (waited.elapsed() >= limit)
                throw EDbError(
                    QStringLiteral("%1.BeginTrans: Another workstation held the database for %2 s, so nothing "
                                   "was written. Please try again.")
                        .arg(ClassName())
                        .arg((waited.elapsed() + 500) / 1000),
                    QString::number(SQLITE_BUSY), 1222);
            FTurns->WaitFor(events, int(std::min<qint64>(TWriterTurns::Slice, limit - waited.elapsed())));
        }
    }
    void EngineTransactionEnded() noexcept override
    {
        if (FTurns)
            FTurns->Signal();
    }
    std::unique_ptr<TWriterTurns> FTurns;
    bool FNoBusyWait = false;
    QElapsedTimer FBusySince;
    std::uint32_t FBusyEvents = 0;
    bool ConnectionIsBroken() override { return false; }
    bool FailedCommitEndsTransaction() const override { return false; }
    bool TransactionEndedByEngine() override
    {
        sqlite3* db = Handle();
        return db && sqlite3_get_autocommit(db) != 0;
    }
    sqlite3* Handle()
    {
        const QVariant handle = Database().driver()->handle();
        if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return nullptr;
        return *static_cast<sqlite3* const*>(handle.constData());
    }
    QString ServerDateTimeSQL() const override
    {
        return QStringLiteral("SELECT strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime')");
    }
    int QuerySPID() override { return static_cast<int>(QCoreApplication::applicationPid()); }
};

} // namespace

std::unique_ptr<TDbState> CreateSQLiteConnection()
{
    return std::make_unique<TSQLiteConnection>();
}

} // namespace vendrix
