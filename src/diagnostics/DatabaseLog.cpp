#include "diagnostics/DatabaseLog.h"

#include "core/ErrorReport.h"
#include "core/FileCL.h"
#include "core/LogFile.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/Observer.h"
#include "data/StatePool.h"
#include "data/XState.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <chrono>
#include <thread>

namespace vendrix {

namespace {

Q_LOGGING_CATEGORY(lcDatabaseLog, "vendrix.databaselog")

const QString StateName = QStringLiteral("TDatabaseLog.Create");
const QString NoMethod = QStringLiteral("N/A"); // how the log base names the absence of a method

// "TFolioMX.Post" gives class and procedure; a name without a full stop is a
// procedure of no class.
void SplitMethod(const QString& AMethod, QString& AClassName, QString& AProcedureName)
{
    AClassName.clear();
    AProcedureName.clear();
    if (AMethod.isEmpty() || AMethod == NoMethod)
        return;
    const QStringList parts = AMethod.split(QLatin1Char('.'));
    if (parts.size() == 1) {
        AProcedureName = AMethod;
    } else {
        AClassName = parts[0];
        AProcedureName = parts[1];
    }
}

bool IsLocked(TDbState* AState, const EDbError& AE)
{
    const int code = TBaseQuery::GetSQLErrorCode(AState, AE);
    return code == secLockTimeOut || code == secDeadlock;
}

// Whether the calling thread's unit of work holds SQLite's only writer: the log
// writer cannot store anything until it ends.
bool ThreadHoldsInProcessWriter()
{
    TStateCollection* pool = GetStateCollection();
    TDbState* writer = pool ? pool->ThreadWriterInTransaction() : nullptr;
    return writer && writer->Dialect().InProcess();
}

} // namespace

TDatabaseLog::TDatabaseLog(QObject* AOwner, int AUserNumber, const QString& AGuid,
                           const TGetFilelogCommonParams& AFileLog)
    : TLogBase(AOwner), FGuid(AGuid), FModuleName(QFileInfo(TFileCL::ModuleFileName()).completeBaseName()),
      FUserNumber(AUserNumber), FFileLogParams(AFileLog)
{
    FQueue.reserve(1024);
    FThread = std::thread([this] { Execute(); });
    if (BroadcasterAvailable())
        if (TOrvantaBroadcaster* broadcaster = GetBroadcaster())
            FPoolObserver = broadcaster->CreateAttached(
                TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void* AData) {
                    if (AMsg == bmStatePoolDestroyed)
                        PoolEnding(static_cast<TStateCollection*>(AData));
                }));
}

TDatabaseLog::~TDatabaseLog()
{
    ForgetGlobal();
    // Detaching waits for a pool's end that is being told to this log.
    FPoolObserver.reset();
    {
        std::lock_guard lock(FQueueLock);
        FStopping = true;
    }
    FQueued.notify_all();
    if (FThread.joinable())
        FThread.join();
}

void TDatabaseLog::Register()
{
    RegisterDatabaseLogFactory([](const TGetFilelogCommonParams& AParams) -> TAbstractLogBase* {
        return new TDatabaseLog(AParams.AOwner, AParams.AUserIdNumber, AParams.AGuid, AParams);
    });
}

void TDatabaseLog::PostLogMessage(TLogEntryType AEntryType, TLogMessageKind AMessageType,
                                  std::unique_ptr<TLogMessage> AEntry)
{
    if (AMessageType != lmkStringListLog && AMessageType != lmkParameterList)
        return;
    AEntry->EntryType = AEntryType;
    AEntry->UserNumber = FUserNumber.load(std::memory_order_relaxed);
    Enqueue(Item{AMessageType, std::move(AEntry), QString()});
}

void TDatabaseLog::LogBinder(TLogEntryType AEntryType, TLogMessageKind AMessageType,
                             std::unique_ptr<TLogMessage> AEntry, const QString& AMethodStack)
{
    if (!AEntry || (AMessageType != lmkStringListLog && AMessageType != lmkParameterList))
        return;
    AEntry->EntryType = AEntryType;
    if (AEntry->UserNumber < 1)
        AEntry->UserNumber = FUserNumber.load();
    if (AEntry->PostedAt == 0)
        AEntry->PostedAt = LogClockNow();
    Enqueue(Item{AMessageType, std::move(AEntry), AMethodStack});
}

bool TDatabaseLog::Enqueue(Item AItem)
{
    bool wake = false;
    {
        std::unique_lock lock(FQueueLock);
        // The writer itself may log (a failing statement); it must never wait on itself.
        if (std::this_thread::get_id() == FWriterId) {
            if (FQueue.size() >= QueueCapacity)
                return false;
        } else if (FQueue.size() >= QueueCapacity) {
            // A thread whose unit of work keeps the writer waiting would wait for itself.
            lock.unlock();
            const bool holdsWriter = ThreadHoldsInProcessWriter();
            lock.lock();
            if (!holdsWriter)
                FRoom.wait(lock, [this] { return FQueue.size() < QueueCapacity || FEnded; });
        }
        if (FEnded)
            return false;
        FQueue.push_back(std::move(AItem));
        ++FPosted;
        // Waking the writer is a system call; it is only needed when it sleeps.
        wake = FWriterAsleep;
        FWriterAsleep = false;
    }
    if (wake)
        FQueued.notify_one();
    return true;
}

void TDatabaseLog::Flush()
{
    if (ThreadHoldsInProcessWriter())
        return;
    std::unique_lock lock(FQueueLock);
    const qint64 target = FPosted;
    if (FWriterAsleep && !FQueue.empty()) {
        FWriterAsleep = false;
        FQueued.notify_one();
    }
    FDone.wait(lock, [&] { return FFinished >= target || FEnded; });
}

QString TDatabaseLog::LastError() const
{
    std::lock_guard lock(FQueueLock);
    return FLastError;
}

QString TDatabaseLog::FileLogName() const
{
    std::lock_guard lock(FQueueLock);
    return FFileLogName;
}

bool TDatabaseLog::Stopping() const
{
    std::lock_guard lock(FQueueLock);
    return FStopping || FEndingPool;
}

void TDatabaseLog::PoolEnding(TStateCollection* APool)
{
    if (!APool)
        return;
    std::unique_lock lock(FQueueLock);
    // The writer itself never ends a pool; a pool it ended would wait for it.
    if (FEnded || std::this_thread::get_id() == FWriterId)
        return;
    FEndingPool = APool;
    FWriterAsleep = false;
    FQueued.notify_one();
    FDone.wait(lock, [this] { return !FEndingPool || FEnded; });
}

void TDatabaseLog::ReleaseState()
{
    TStateCollection* pool = nullptr;
    {
        std::lock_guard lock(FQueueLock);
        pool = FEndingPool;
    }
    if (!pool)
        return;
    // The connection closes on the thread that opened it; the pool removes it as it
    // goes in any case.
    try {
        pool->ReleaseThread(CurrentThreadNo());
    } catch (const std::exception& e) {
        qCWarning(lcDatabaseLog).noquote() << "TDatabaseLog: " << e.what();
    }
    FState = nullptr;
    {
        std::lock_guard lock(FQueueLock);
        FEndingPool = nullptr;
    }
    FDone.notify_all();
}

TOrvantaExecuterLogFieldsRec TDatabaseLog::Record(const TLogMessage& AEntry, TLogMessageKind AKind,
                                                  const QString& AMethodStack) const
{
    TOrvantaExecuterLogFieldsRec rec;
    rec.LogType = AEntry.EntryType;
    QString method = AEntry.MethodName;
    if ((method.isEmpty() || method == NoMethod) && !AMethodStack.isEmpty())
        method = AMethodStack.section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('"'));
    SplitMethod(method, rec.ClassName, rec.ProcedureName);
    rec.UserIDNumber = AEntry.UserNumber >= 1 ? AEntry.UserNumber : FUserNumber.load();
    rec.Guid = AEntry.GUID.isEmpty() ? FGuid : AEntry.GUID;
    rec.ModuleName = FModuleName;
    rec.DateStamp = QDateTime::fromMSecsSinceEpoch(AEntry.PostedAt);
    if (AKind == lmkStringListLog) {
        rec.LogText = static_cast<const TStringListLog&>(AEntry).StringList.join(QLatin1Char('\n'));
    } else {
        const auto& values = static_cast<const TParameterList&>(AEntry);
        QString text = values.Text;
        if (values.Style != ppsBasic)
            text += QLatin1Char('\n');
        values.AppendConstArray(text);
        rec.LogText = TParser::ParsePost(text, rec.LogType, method == NoMethod ? QString() : method, rec.UserIDNumber,
                                         QString());
    }
    return rec;
}

void TDatabaseLog::Execute()
{
    {
        std::lock_guard lock(FQueueLock);
        FWriterId = std::this_thread::get_id();
    }
    std::vector<Item> batch;
    for (;;) {
        {
            std::unique_lock lock(FQueueLock);
            while (FQueue.empty() && !FStopping && !FEndingPool) {
                FWriterAsleep = true;
                FQueued.wait(lock);
            }
            FWriterAsleep = false;
            // What is queued is stored before the connection goes with its pool.
            if (FQueue.empty() && FEndingPool) {
                lock.unlock();
                ReleaseState();
                continue;
            }
            if (FQueue.empty() && FStopping)
                break;
            batch.swap(FQueue);
        }
        FRoom.notify_all();
        WriteBatch(batch);
        {
            std::lock_guard lock(FQueueLock);
            FFinished += qint64(batch.size());
        }
        batch.clear();
        FDone.notify_all();
    }
    if (FState) {
        try {
            TXState::Drop(FState, false);
        } catch (const std::exception& e) {
            qCWarning(lcDatabaseLog).noquote() << "TDatabaseLog: " << e.what();
        }
        FState = nullptr;
    }
    ReleaseState();
    {
        std::lock_guard lock(FQueueLock);
        FEnded = true;
    }
    FRoom.notify_all();
    FDone.notify_all();
}

void TDatabaseLog::WriteBatch(std::vector<Item>& ABatch)
{
    std::vector<TOrvantaExecuterLogFieldsRec> rows;
    rows.reserve(ABatch.size());
    for (const Item& item : ABatch)
        rows.push_back(Record(*item.Entry, item.Kind, item.MethodStack));
    int lockedWhileStopping = 0;
    bool reconnected = false;
    for (;;) {
        bool begun = false;
        try {
            if (!FState) {
                FState = TXState::Get(StateName, nullptr, false);
                // The log retries a batch on its own: each begin waits the plain
                // lock time-out, not a writer's turn.
                FState->SetLockTimeOut(DefaultLockTimeOut);
            }
            DailyCleanup();
            TXState::Get(StateName, FState, true);
            begun = true;
            TOrvantaExecuterLogFX::WriteToLog(FState, rows);
            TXState::Drop(FState, true, true);
            FStored += qint64(rows.size());
            FReported = false;
            return;
        } catch (const std::exception& e) {
            if (begun && FState) {
                try {
                    TXState::Drop(FState, false, true);
                } catch (...) {
                }
            }
            const auto* db = dynamic_cast<const EDbError*>(&e);
            // Nothing of the batch was written: it waits for the writer that holds the
            // database (each try waits up to the lock time-out and goes on as soon as
            // the lock is free). A log being destroyed waits only so long.
            const bool locked = db && FState && IsLocked(FState, *db);
            if (locked) {
                ++FLockedTries;
                if (!Stopping() || ++lockedWhileStopping < LockedRetries)
                    continue;
            }
            // The connection may be what failed: the batch is tried once more, and
            // the next batch starts, on a new one.
            if (FState) {
                try {
                    TXState::Drop(FState, false);
                } catch (...) {
                }
                FState = nullptr;
            }
            if (!locked && !reconnected) {
                reconnected = true;
                continue;
            }
            Fail(QString::fromUtf8(e.what()), ABatch);
            return;
        }
    }
}

void TDatabaseLog::DailyCleanup()
{
    const QDate today = QDate::currentDate();
    if (FLastCleanup == today)
        return;
    FLastCleanup = today;
    try {
        TOrvantaExecuterLogFX::Cleanup(FState);
    } catch (const std::exception& e) {
        qCWarning(lcDatabaseLog).noquote() << "TDatabaseLog.Cleanup: " << e.what();
    }
}

void TDatabaseLog::Fail(const QString& AMessage, std::vector<Item>& ABatch)
{
    FLost += qint64(ABatch.size());
    // The entries are not lost to the reader: the file log the settings name takes them.
    QString fileName;
    try {
        if (!FFileLog) {
            const TGetFilelogCommonParams& p = FFileLogParams;
            FFileLog = std::make_unique<TLogThread>(FGuid, FUserNumber.load(), p.AFileFormat, p.AFileName, p.AAppend,
                                                    p.ASeperateFolder, LogFileFolder(p),
                                                    TLog::PrefixTemplate(p.AFileFormat));
        }
        for (Item& item : ABatch) {
            if (item.Entry->GUID.isEmpty())
                item.Entry->GUID = FGuid;
            FFileLog->Post(item.Kind, std::move(item.Entry));
        }
        fileName = QDir(FFileLog->FilePath()).filePath(FFileLog->FileName());
    } catch (const std::exception& e) {
        qCWarning(lcDatabaseLog).noquote() << "TDatabaseLog: the file log failed too: " << e.what();
    }
    {
        std::lock_guard lock(FQueueLock);
        FLastError = AMessage;
        FFileLogName = fileName;
    }
    const QString text = QStringLiteral("%1 log entries could not be stored in the database%2: %3")
                             .arg(ABatch.size())
                             .arg(fileName.isEmpty() ? QString()
                                                     : QStringLiteral(" and went to the file log ") + fileName)
                             .arg(AMessage);
    qCWarning(lcDatabaseLog).noquote() << QStringLiteral("TDatabaseLog: ") + text;
    // One report for a run of refused batches, not one per batch.
    if (FReported)
        return;
    FReported = true;
    TMadExceptDebugHandler::InvokeSilentlyNS(
        EOrvantaException(QStringLiteral("TDatabaseLog"), QStringLiteral("WriteBatch"), text));
}

} // namespace vendrix
