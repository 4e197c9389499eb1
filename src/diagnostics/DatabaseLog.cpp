#include "diagnostics/DatabaseLog.h"

#include "core/FileCL.h"
#include "core/LogFile.h"
#include "data/BaseQuery.h"
#include "data/XState.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <chrono>
#include <thread>

namespace {

Q_LOGGING_CATEGORY(lcDatabaseLog, "vendrix.databaselog")

const QString StateName = QStringLiteral("TDatabaseLog.Create");
const QString NoMethod = QStringLiteral("N/A"); // how the log base names the absence of a method

// "TFolioMX.Post" gives class and procedure; a name without a full stop is a
// procedure of no class.
void SplitMethod(const QString& method, QString& className, QString& procedureName)
{
    className.clear();
    procedureName.clear();
    if (method.isEmpty() || method == NoMethod)
        return;
    const QStringList parts = method.split(QLatin1Char('.'));
    if (parts.size() == 1) {
        procedureName = method;
    } else {
        className = parts[0];
        procedureName = parts[1];
    }
}

bool IsLocked(TDbState* state, const EDbError& e)
{
    const int code = TBaseQuery::GetSQLErrorCode(state, e);
    return code == secLockTimeOut || code == secDeadlock;
}

} // namespace

TDatabaseLog::TDatabaseLog(QObject* AOwner, int AUserNumber, const QString& AGuid)
    : TLogBase(AOwner), FGuid(AGuid), FModuleName(QFileInfo(TFileCL::ModuleFileName()).completeBaseName()),
      FUserNumber(AUserNumber)
{
    FQueue.reserve(1024);
    FThread = std::thread([this] { Execute(); });
}

TDatabaseLog::~TDatabaseLog()
{
    ForgetGlobal();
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
        return new TDatabaseLog(AParams.AOwner, AParams.AUserIdNumber, AParams.AGuid);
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

bool TDatabaseLog::Enqueue(Item item)
{
    bool wake = false;
    {
        std::unique_lock lock(FQueueLock);
        // The writer itself may log (a failing statement); it must never wait on itself.
        if (std::this_thread::get_id() == FWriterId) {
            if (FQueue.size() >= QueueCapacity)
                return false;
        } else {
            FRoom.wait(lock, [this] { return FQueue.size() < QueueCapacity || FEnded; });
        }
        if (FEnded)
            return false;
        FQueue.push_back(std::move(item));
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
        rec.LogText = TParser::ParsePost(text, rec.LogType, method == NoMethod ? QString() : method,
                                         rec.UserIDNumber, QString());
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
            while (FQueue.empty() && !FStopping) {
                FWriterAsleep = true;
                FQueued.wait(lock);
            }
            FWriterAsleep = false;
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
    {
        std::lock_guard lock(FQueueLock);
        FEnded = true;
    }
    FRoom.notify_all();
    FDone.notify_all();
}

void TDatabaseLog::WriteBatch(std::vector<Item>& batch)
{
    std::vector<TOrvantaExecuterLogFieldsRec> rows;
    rows.reserve(batch.size());
    for (const Item& item : batch)
        rows.push_back(Record(*item.Entry, item.Kind, item.MethodStack));
    for (int attempt = 1;; ++attempt) {
        bool begun = false;
        try {
            if (!FState)
                FState = TXState::Get(StateName, nullptr, false);
            DailyCleanup();
            TXState::Get(StateName, FState, true);
            begun = true;
            TOrvantaExecuterLogFX::WriteToLog(FState, rows);
            TXState::Drop(FState, true, true);
            FStored += qint64(rows.size());
            return;
        } catch (const std::exception& e) {
            if (begun && FState) {
                try {
                    TXState::Drop(FState, false, true);
                } catch (...) {
                }
            }
            const auto* db = dynamic_cast<const EDbError*>(&e);
            // Nothing of the batch was written: it may be tried again while another
            // writer holds the database.
            if (db && IsLocked(FState, *db) && attempt < LockedRetries)
                continue;
            // The connection may be what failed; the next batch starts on a new one.
            if (FState) {
                try {
                    TXState::Drop(FState, false);
                } catch (...) {
                }
                FState = nullptr;
            }
            Fail(QString::fromUtf8(e.what()), rows.size());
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

void TDatabaseLog::Fail(const QString& message, size_t lost)
{
    FLost += qint64(lost);
    {
        std::lock_guard lock(FQueueLock);
        FLastError = message;
    }
    qCWarning(lcDatabaseLog).noquote() << QStringLiteral("TDatabaseLog: %1 log entries were not stored: %2")
                                              .arg(lost)
                                              .arg(message);
}
