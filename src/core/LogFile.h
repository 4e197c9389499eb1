#pragma once
// The file log. A caller's Add only stamps the entry and queues it; a writer thread
// of the log's own renders each entry and appends it to one file per program and day
// (by default <data folder>/logs/<program>/yyyymmdd.<program>.log), starts a new file
// after midnight and can clear out old files. Entries queued before the log is
// destroyed are all written before it is gone.
//
// A one-line entry reads "10:15:02.347 :<session>: <user>: Warn.:TFoo.Bar: abc"; an
// entry of several lines has that header alone on its first line, then its lines,
// then one empty line. Files are UTF-8 with "\n" line ends; an entry is written
// whole, so lines from many threads (and from other processes appending to the same
// file) never mix.

#include "core/Log.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <mutex>
#include <thread>
#include <vector>

namespace vendrix {

// Mirrors written entries into a window: Notify runs in Context's thread (queued,
// the writer does not wait for it). Clear it before Context is destroyed.
struct TGUIBinder {
    QObject* Context = nullptr;
    std::function<void(TLogEntryType, const QString&)> Notify;
    explicit operator bool() const { return Context && Notify; }
};

// Fills the placeholders of an entry text, wherever they occur.
namespace TParser {
// "{hms+}" the time "hh:mm:ss.zzz", "{now+}" "yyyyMMdd hh:mm:ss.zzz" (local time of
// AMSecs since the epoch).
QString ParsePre(const QString& AText, qint64 AMSecs);
// "{type:}" the level label, "{mn}" the method, "{mn:}" the method + ": " (nothing
// for none), "{user}" / "{user:}" the user number (+ ": "), "{session:}" the session
// + ": ".
QString ParsePost(const QString& AText, TLogEntryType AEntryType, const QString& AMethodName, int AUserNumber,
                  const QString& ASession);
} // namespace TParser

// The writer of one file log: a queue, a thread and the file it appends to.
class TLogThread {
public:
    // Starts the thread once the file name and folder are known; raises the
    // FileNameGenerate error for fnsPerUser without a user number.
    TLogThread(const QString& AGuid, int AUserNumber, TFileNameFormat AFileFormat, const QString& AFileName,
               bool AAppend, bool ASeperateFolder, const QString& AFilePath, const QString& APrefixTemplate);
    // Writes what is queued, then ends the thread.
    ~TLogThread();
    // Asks the writer to write what is queued and end, and waits at most ALimit for
    // it; false when it has not ended by then (it hangs in the file system), and
    // the thread is left to itself: the object must then never be destroyed.
    bool Finish(std::chrono::milliseconds ALimit);

    static QString FileNameGenerate(const QString& AGuid, int AUserNumber, TFileNameFormat AFileFormat,
                                    const QString& AFileName, qint64 AMSecs);
    static QString GenerateFilePath(const QString& AFileName, bool ASeperateFolder, const QString& AFilePath);

    // Queues one message. With QueueCapacity entries waiting it waits while the
    // writer makes progress; a writer that wrote nothing for StallWait is stalled,
    // and until it takes entries again the oldest entries are dropped without
    // waiting (the writer notes how many). False (and the entry dropped) once the
    // writer has ended.
    bool Post(TLogMessageKind AKind, std::unique_ptr<TLogMessage> AEntry);

    int UserNumber() const { return FUserNumber.load(); }
    void SetUserNumber(int AValue) { FUserNumber.store(AValue); }
    QString Guid() const { return FGuId; }
    TFileNameFormat FileFormat() const { return FFileFormat; }
    QString FileName() const;
    QString FilePath() const;
    void SetFilePath(const QString& AValue);
    TGUIBinder GUIBinder() const;
    void SetGUIBinder(const TGUIBinder& AValue);
    TLogEntries GUIEntries() const;
    void SetGUIEntries(TLogEntries AValue);

    // Why the log's own file is not written (its folder could not be made or written
    // to, the file could not be opened); empty while it is. Meanwhile entries go to
    // FallbackFileName(), or to standard error when that cannot be written either,
    // and the log's own file is tried again every RetryInterval.
    QString EndReason() const;
    // "<data folder>/<program>.fallback.log".
    static QString FallbackFileName();
    static void SetRetryInterval(std::chrono::milliseconds AValue);

    static constexpr size_t QueueCapacity = 100000;
    static constexpr std::chrono::milliseconds StallWait{1000};

private:
    struct Item {
        TLogMessageKind Kind;
        std::unique_ptr<TLogMessage> Entry;
    };
    void Execute();
    void WriteBatch(std::deque<Item>& ABatch);
    void RenderEntry(const TLogMessage& AEntry, QString& AOut) const;
    void RenderPrefix(const TLogMessage& AEntry, QString& AOut) const;
    void AppendToFile(const QString& AFileName, const QByteArray& ABytes);
    // The log's own file opened for appending and locked, or -1 with the reason
    // (empty when the log is finishing and gave up waiting for another writer's lock).
    int OpenOwnFile(const QString& AFileName, QString& AReason);
    void UseFallback(const QString& AFileName, const QString& AReason);
    // False when the fallback file cannot be written (the bytes went to standard error).
    bool WriteFallback(const QByteArray& ABytes);
    QByteArray Notice(TLogEntryType AType, const QString& AText) const;
    void RemoveOldFiles(int ADaysOld, const TGUIBinder& ABinder);
    static void Mirror(const TGUIBinder& ABinder, TLogEntryType AType, const QString& AText);

    const QString FPrefixTemplate;
    // The template cut into literal texts (placeholder -1) and placeholders, so the
    // writer fills it without searching.
    std::vector<std::pair<QString, int>> FPrefixParts;
    const QString FGuId;
    const TFileNameFormat FFileFormat;
    const QString FFileName;
    const bool FAppend;
    std::atomic<int> FUserNumber;

    // FCriticalSection guards what callers may read or change while the writer runs.
    mutable std::mutex FCriticalSection;
    QString FFilePath;
    QString FGeneratedFileName;
    TGUIBinder FGUIBinder;
    TLogEntries FGUIEntries;
    QString FEndReason;

    // Writer-only state.
    int FLastPostDay = 0;
    bool FFirstOpen = true;
    bool FWriteAccess = false;
    bool FOnFallback = false;
    std::chrono::steady_clock::time_point FNextRetry;
    bool FTerminateSignaled = false;
    std::atomic<bool> FStopping{false};

    std::mutex FQueueLock;
    std::condition_variable FQueued;
    std::condition_variable FRoom;
    std::deque<Item> FQueue;
    bool FStalled = false;
    std::atomic<quint64> FProgress{0}; // entries the writer has taken in hand
    size_t FDropped = 0; // entries dropped from a full queue, not yet noted
    bool FWriterAsleep = false;
    bool FEnded = false;

    std::thread FThread;
};

class TLog : public TLogBase {
    Q_OBJECT
public:
    TLog(QObject* AOwner, const QString& AGuid, int AUserNumber, TFileNameFormat AFileFormat,
         const QString& AFileName, bool AAppend, bool ASeperateFolder, const QString& AFilePath);
    // Removes files older than DaysToKeepLogFiles days, writes every queued entry and
    // waits for the writer to end.
    ~TLog() override;

    // "{hms+} :{session:}{user:}{type:}{mn:}" and its variants for the file format.
    static QString PrefixTemplate(TFileNameFormat AFileFormat);

    TFileNameFormat FileFormat() const { return FFileFormat; }
    // At the program's end the writer is waited for at most this long (a writer
    // that hangs in the file system is then left running); otherwise until it
    // wrote every queued entry.
    void LimitWriterWaitAtEnd(std::chrono::milliseconds ALimit) { FWriterWaitAtEnd = ALimit; }
    QString Guid() const;
    int DaysToKeepLogFiles() const { return FDaysToKeepLogFiles; }
    void SetDaysToKeepLogFiles(int AValue) { FDaysToKeepLogFiles = AValue; }
    TGUIBinder GUIBinder() const;
    void SetGUIBinder(const TGUIBinder& AValue);
    TLogEntries GUIEntries() const;
    void SetGUIEntries(TLogEntries AValue);
    QString WriterEndReason() const;

    int GetUserNumber() const override;
    void SetUserNumber(int AValue) override;
    QString GetFileName() const override;
    QString GetFilePath() const override;
    void SetFilePath(const QString& AValue) override;
    void DeleteOldLogFiles(int ADaysOld) override;

protected:
    void PostLogMessage(TLogEntryType AEntryType, TLogMessageKind AMessageType,
                        std::unique_ptr<TLogMessage> AEntry) override;

private:
    const TFileNameFormat FFileFormat;
    int FDaysToKeepLogFiles = 0;
    std::optional<std::chrono::milliseconds> FWriterWaitAtEnd;
    std::unique_ptr<TLogThread> FThread;
};

} // namespace vendrix
