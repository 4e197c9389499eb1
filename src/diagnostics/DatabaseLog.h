#pragma once
// The database log: the global log object when the hotel setting hsLogToDatabase is
// on. Every entry becomes one row of the program execution log (level, class and
// method, user, text, session, module, the time it was made) instead of a line in a
// file. The caller's Add only stamps the entry and queues it; a writer thread with a
// connection state of its own ("TDatabaseLog.Create") writes what is queued in
// batches, one short transaction each, so an entry never costs the caller a round
// trip. Entries queued before the log is destroyed are all written before it is gone.
//
// The database log keeps no method stack: a method reaches a row only through the
// method name given to Add.
//
// A batch that cannot be written is rolled back whole. While the database is locked
// by another writer (on SQLite: a unit of work of this program) the batch is kept and
// tried again, so it is stored as soon as that writer is done; only a log that is
// being destroyed gives up after LockedRetries tries. Any other failure is tried once
// more on a new connection. A batch that still cannot be stored goes to the file log
// the log settings name (counted in LostCount: lost to the database, not to the
// reader), and the first such batch of a run of failures is handed to the silent
// error report, once until a batch is stored again. Once a day the writer removes
// rows older than the settings keep.
//
// The writer's connection belongs to the state pool. When the pool goes (the
// program's end, or a new database), the writer first stores what is queued, then
// closes its connection on its own thread, while the pool waits; an entry after that
// is stored through the next pool, or goes to the file log when there is none.

#include "core/Log.h"
#include "diagnostics/OrvantaExecuterLogFX.h"

#include <QDate>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vendrix {

class TDatabaseLog : public TLogBase {
    Q_OBJECT
public:
    // AFileLog names the file log that takes the batches the database refuses.
    TDatabaseLog(QObject* AOwner, int AUserNumber, const QString& AGuid,
                 const TGetFilelogCommonParams& AFileLog = TGetFilelogCommonParams());
    // Writes what is queued, ends the writer and drops its state.
    ~TDatabaseLog() override;

    // Makes GetFilelog create a database log when asked to log to the database.
    static void Register();

    int GetUserNumber() const override { return FUserNumber.load(); }
    void SetUserNumber(int AValue) override { FUserNumber.store(AValue); }
    QString GetFilePath() const override { return {}; }
    void SetFilePath(const QString&) override {}
    QString GetFileName() const override { return {}; }
    void MethodEnter(const QString&) override {}
    void MethodExit() override {}
    void AddMethodStack(TLogEntryType) override {}
    void AddMethodStack(TLogEntryType, const QString&) override {}
    void DeleteOldLogFiles(int) override {}
    bool WritesToDatabase() const override { return true; }

    // Writes a ready-made entry object (a line list or a value list) as one row;
    // without a method name of its own the entry takes the first method of
    // AMethodStack ("\"TFoo.Bar\";\"TFoo.Baz\"").
    void LogBinder(TLogEntryType AEntryType, TLogMessageKind AMessageType, std::unique_ptr<TLogMessage> AEntry,
                   const QString& AMethodStack);

    // Waits until every entry queued before the call is written or lost. On a thread
    // whose unit of work holds SQLite's only writer it waits for nothing: the entries
    // wait for that unit of work.
    void Flush();

    QString ModuleName() const { return FModuleName; }
    QString SessionId() const { return FGuid; }
    qint64 StoredCount() const { return FStored.load(); }
    qint64 LostCount() const { return FLost.load(); }
    // Tries of a batch that found the database locked, so far.
    qint64 LockedTries() const { return FLockedTries.load(); }
    // The file log of refused batches; empty until a batch was refused.
    QString FileLogName() const;
    // The last failure of the writer; empty while all went well.
    QString LastError() const;

    // The row an entry object becomes (in the writer thread).
    TOrvantaExecuterLogFieldsRec Record(const TLogMessage& AEntry, TLogMessageKind AKind,
                                        const QString& AMethodStack = QString()) const;

    static constexpr size_t QueueCapacity = 100000;
    // Tries of a batch that meets a locked database while the log is destroyed.
    static constexpr int LockedRetries = 10;

protected:
    void PostLogMessage(TLogEntryType AEntryType, TLogMessageKind AMessageType,
                        std::unique_ptr<TLogMessage> AEntry) override;

private:
    struct Item {
        TLogMessageKind Kind;
        std::unique_ptr<TLogMessage> Entry;
        QString MethodStack;
    };
    bool Enqueue(Item AItem);
    void Execute();
    void WriteBatch(std::vector<Item>& ABatch);
    void DailyCleanup();
    void Fail(const QString& AMessage, std::vector<Item>& ABatch);
    bool Stopping() const;
    // The state pool is going: waits until the writer has stored what is queued
    // and closed its connection.
    void PoolEnding(class TStateCollection* APool);
    void ReleaseState();

    const QString FGuid;
    const QString FModuleName;
    std::atomic<int> FUserNumber;
    std::atomic<qint64> FStored{0};
    std::atomic<qint64> FLost{0};
    std::atomic<qint64> FLockedTries{0};
    const TGetFilelogCommonParams FFileLogParams;

    // Writer-only state.
    class TDbState* FState = nullptr;
    QDate FLastCleanup;
    std::unique_ptr<class TLogThread> FFileLog;
    bool FReported = false; // the current run of refused batches was reported

    mutable std::mutex FQueueLock;
    std::condition_variable FQueued;
    std::condition_variable FRoom;
    std::condition_variable FDone;
    std::vector<Item> FQueue;
    qint64 FPosted = 0;   // entries queued so far
    qint64 FFinished = 0; // entries written or lost so far
    bool FWriterAsleep = false;
    bool FStopping = false;
    bool FEnded = false;
    class TStateCollection* FEndingPool = nullptr; // a pool that waits for the writer to let go

    QString FLastError;
    QString FFileLogName;

    std::thread::id FWriterId;
    std::thread FThread;
    std::unique_ptr<class TqxObserver> FPoolObserver;
};

} // namespace vendrix
