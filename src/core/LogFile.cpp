/*
 * Takes log entries from the calling threads into a queue and has one writer thread render them
 * and append them to a file. TLog stamps an entry and posts it; Execute swaps the whole queue out,
 * WriteBatch renders it into a buffer, and AppendToFile opens, locks, writes and closes the target
 * file. If that file cannot be opened, entries go to a fallback file or to standard error until a
 * later retry succeeds. FQueueLock guards the queue and its flags, FCriticalSection the names,
 * folder and GUI settings. Shutdown is itself a queued message, so work posted earlier comes
 * before it.
 */
#include "core/LogFile.h"

#include "core/FileCL.h"
#include "core/Folders.h"
#include "core/OrvantaException.h"
#include "core/Win32CL.h"

#include <QDir>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QMetaObject>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

constexpr QLatin1String ClassName("TLogThread");
constexpr QLatin1String ZeroGuid("00000000000000000000000000000000");

// The values start at 0, which leaves -1 free to mark literal text in the parts made by
// CompileTemplate.
enum Placeholder { phHms, phNow, phType, phMn, phMnColon, phUser, phUserColon, phSessionColon };

struct PlaceholderDef {
    QLatin1String Token;
    Placeholder Id;
    bool Pre; // filled by ParsePre (the time), else by ParsePost
};

// Longer tokens first where one is the start of another ("{mn:}" before "{mn}").
const PlaceholderDef Placeholders[] = {
    {QLatin1String("{hms+}"), phHms, true},
    {QLatin1String("{now+}"), phNow, true},
    {QLatin1String("{type:}"), phType, false},
    {QLatin1String("{mn:}"), phMnColon, false},
    {QLatin1String("{mn}"), phMn, false},
    {QLatin1String("{user:}"), phUserColon, false},
    {QLatin1String("{user}"), phUser, false},
    {QLatin1String("{session:}"), phSessionColon, false},
};

struct LocalTime {
    int Year, Month, Day, Hour, Minute, Second, MSec;
    // Packs the date into one number that can be compared directly: 5 March 2024 gives 20240305.
    int DayKey() const { return Year * 10000 + Month * 100 + Day; }
};

// Local time of a stamp; the writer converts many stamps of the same second, so the
// last conversion is kept.
LocalTime ToLocal(qint64 AMsecs)
{
    // One cache per thread, so callers and the writer need no lock here. The starting value cannot
    // equal a real second, because the division by 1000 keeps results far from the minimum.
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local std::tm cached{};
    qint64 second = AMsecs / 1000;
    int msec = int(AMsecs % 1000);
    // Division rounds toward zero, so stamps before 1970 need a correction: -1 gives second 0 and
    // msec -1, which becomes second -1 and msec 999.
    if (msec < 0) {
        msec += 1000;
        --second;
    }
    if (second != cachedSecond) {
        const std::time_t t = static_cast<std::time_t>(second);
        localtime_r(&t, &cached);
        cachedSecond = second;
    }
    return {cached.tm_year + 1900, cached.tm_mon + 1, cached.tm_mday, cached.tm_hour, cached.tm_min, cached.tm_sec,
            msec};
}

// Writes the number with at least AWidth digits, filling the local buffer from its end: 7 with
// width 3 gives "007". The sign is not counted in the width, so -5 with width 2 gives "-05".
void AppendDigits(QString& AOut, qint64 AValue, int AWidth)
{
    char digits[24];
    int n = sizeof(digits);
    const bool negative = AValue < 0;
    // Negating as unsigned keeps the smallest qint64 from overflowing.
    quint64 magnitude = negative ? 0 - quint64(AValue) : quint64(AValue);
    do {
        digits[--n] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 && n > 1);
    // Stopping at n == 1 keeps the first slot free for the minus sign, however large AWidth is.
    while (int(sizeof(digits)) - n < AWidth && n > 1)
        digits[--n] = '0';
    if (negative)
        digits[--n] = '-';
    AOut.append(QLatin1String(digits + n, qsizetype(sizeof(digits)) - n));
}

void AppendTime(QString& AOut, const LocalTime& AT)
{
    AppendDigits(AOut, AT.Hour, 2);
    AOut += QLatin1Char(':');
    AppendDigits(AOut, AT.Minute, 2);
    AOut += QLatin1Char(':');
    AppendDigits(AOut, AT.Second, 2);
    AOut += QLatin1Char('.');
    AppendDigits(AOut, AT.MSec, 3);
}

void AppendDate(QString& AOut, const LocalTime& AT)
{
    AppendDigits(AOut, AT.Year, 4);
    AppendDigits(AOut, AT.Month, 2);
    AppendDigits(AOut, AT.Day, 2);
}

// Holds references to the method and session strings, so it must not outlive them; it is built
// just for the length of one call.
struct Context {
    qint64 MSecs;
    TLogEntryType Type;
    const QString& Method;
    int User;
    const QString& Session;
};

// Takes an int rather than a Placeholder because compiled template parts store ids as int. A new
// placeholder needs a case here as well as a row in the table, otherwise it renders as nothing.
void AppendValue(QString& AOut, int AId, const Context& AC)
{
    switch (AId) {
    case phHms:
        AppendTime(AOut, ToLocal(AC.MSecs));
        break;
    case phNow: {
        // Converted once, so that date and time come from the same LocalTime.
        const LocalTime t = ToLocal(AC.MSecs);
        AppendDate(AOut, t);
        AOut += QLatin1Char(' ');
        AppendTime(AOut, t);
        break;
    }
    case phType:
        AOut += LogEntryLabel(AC.Type);
        break;
    case phMn:
        AOut += AC.Method;
        break;
    case phMnColon:
        // Without a method name the colon is left out too; the user and session forms below write
        // theirs in every case.
        if (!AC.Method.isEmpty()) {
            AOut += AC.Method;
            AOut += QLatin1String(": ");
        }
        break;
    case phUser:
        AppendDigits(AOut, AC.User, 1);
        break;
    case phUserColon:
        AppendDigits(AOut, AC.User, 1);
        AOut += QLatin1String(": ");
        break;
    case phSessionColon:
        AOut += AC.Session;
        AOut += QLatin1String(": ");
        break;
    }
}

// Replaces the tokens of one phase, time (APre) or the rest, and leaves those of the other phase
// in the text for a second call. A value is only formatted when its token occurs.
QString Fill(const QString& AText, bool APre, const Context& AC)
{
    QString out = AText;
    for (const PlaceholderDef& p : Placeholders) {
        if (p.Pre != APre || !out.contains(p.Token))
            continue;
        QString value;
        AppendValue(value, p.Id, AC);
        out.replace(p.Token, value);
    }
    return out;
}

// Splits a template once, so that rendering an entry needs no search. Literal text gets id -1, a
// placeholder an empty string and its id: "{hms+} :{user:}" becomes ("", phHms), (" :", -1), ("",
// phUserColon). Braces that match no token stay literal.
std::vector<std::pair<QString, int>> CompileTemplate(const QString& AText)
{
    std::vector<std::pair<QString, int>> parts;
    QString literal;
    for (qsizetype i = 0; i < AText.size();) {
        const PlaceholderDef* found = nullptr;
        for (const PlaceholderDef& p : Placeholders)
            if (QStringView(AText).mid(i).startsWith(p.Token)) {
                found = &p;
                break;
            }
        if (!found) {
            literal += AText[i++];
            continue;
        }
        // Pending literal text must go in before the placeholder to keep the order; the exchange
        // also empties it for the next run.
        if (!literal.isEmpty())
            parts.emplace_back(std::exchange(literal, QString()), -1);
        parts.emplace_back(QString(), found->Id);
        i += found->Token.size();
    }
    if (!literal.isEmpty())
        parts.emplace_back(literal, -1);
    return parts;
}

QString WithDelimiter(const QString& AFolder)
{
    return AFolder.endsWith(QLatin1Char('/')) ? AFolder : AFolder + QLatin1Char('/');
}

QString NamePart(const QString& AFileName)
{
    // Cuts at the last dot only, so "/tmp/a.b.log" gives "a.b". An empty name gives an empty
    // result, which callers replace with the executable's name.
    return QFileInfo(AFileName).completeBaseName();
}

QString ExecutableName()
{
    return NamePart(TFileCL::ModuleFileName());
}

// Writes all of bytes, going on after a partial write.
bool WriteAll(int AFd, const QByteArray& ABytes)
{
    const char* data = ABytes.constData();
    qsizetype left = ABytes.size();
    while (left > 0) {
        const ssize_t written = ::write(AFd, data, size_t(left));
        if (written < 0) {
            // A signal that interrupts the call before anything was written is no failure, so the
            // same bytes are tried again. On a real failure, bytes from earlier rounds are already
            // in the file.
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

// TParser -------------------------------------------------------------------------------------

QString TParser::ParsePre(const QString& AText, qint64 AMSecs)
{
    // Context keeps references, so the empty strings come from a local that lives until Fill has
    // returned.
    const QString none;
    return Fill(AText, true, Context{AMSecs, letNone, none, 0, none});
}

QString TParser::ParsePost(const QString& AText, TLogEntryType AEntryType, const QString& AMethodName,
                           int AUserNumber, const QString& ASession)
{
    return Fill(AText, false, Context{0, AEntryType, AMethodName, AUserNumber, ASession});
}

// TLogThread ---------------------------------------------------------------------------------

TLogThread::TLogThread(const QString& AGuid, int AUserNumber, TFileNameFormat AFileFormat, const QString& AFileName,
                       bool AAppend, bool ASeperateFolder, const QString& AFilePath, const QString& APrefixTemplate)
    : FPrefixTemplate(APrefixTemplate), FPrefixParts(CompileTemplate(APrefixTemplate)),
      FGuId(AGuid == ZeroGuid ? QString() : AGuid), FFileFormat(AFileFormat), FFileName(AFileName),
      FAppend(AAppend), FUserNumber(AUserNumber)
{
    // This throws for a per-user format with user number 0. It runs before the thread exists, so a
    // failed construction leaves no thread behind.
    FGeneratedFileName = FileNameGenerate(FGuId, AUserNumber, AFileFormat, AFileName, LogClockNow());
    FFilePath = GenerateFilePath(AFileName, ASeperateFolder, AFilePath);
    // Must stay the last step: Execute starts at once and uses the fields set above.
    FThread = std::thread([this] { Execute(); });
}

TLogThread::~TLogThread()
{
    // After Finish the thread is either joined or detached, and there is nothing left to wait for.
    // Otherwise the destructor waits without a limit.
    if (!FThread.joinable())
        return;
    // Set before posting, so that the writer cuts short its pause between batches and waits less
    // for a file lock held elsewhere.
    FStopping = true;
    Post(lmkFinish, nullptr);
    FThread.join();
}

// Like the destructor, but gives up after ALimit. On false the detached thread still uses this
// object, so the caller must keep it alive; TLog's destructor releases its pointer for that
// reason.
bool TLogThread::Finish(std::chrono::milliseconds ALimit)
{
    if (!FThread.joinable())
        return true;
    FStopping = true;
    Post(lmkFinish, nullptr);
    {
        std::unique_lock lock(FQueueLock);
        // Execute sets FEnded under this same lock and then notifies FRoom, so the end cannot be
        // missed between the check and the wait.
        if (!FRoom.wait_for(lock, ALimit, [this] { return FEnded; })) {
            FThread.detach();
            return false;
        }
    }
    FThread.join();
    return true;
}

// Builds the name from optional parts joined by dots. For a file name "app.log" on 5 March 2024 at
// 14:07:09, fnsDate gives "20240305.app.log" and fnsDateTime gives "20240305 140709.app.log"; if
// both are set, fnsDateTime wins. Without a file name the executable's name is used, and without
// an extension "log".
QString TLogThread::FileNameGenerate(const QString& AGuid, int AUserNumber, TFileNameFormat AFileFormat,
                                     const QString& AFileName, qint64 AMSecs)
{
    QString name;
    const LocalTime t = ToLocal(AMSecs);
    if (AFileFormat.Contains(fnsDateTime)) {
        AppendDate(name, t);
        name += QLatin1Char(' ');
        AppendDigits(name, t.Hour, 2);
        AppendDigits(name, t.Minute, 2);
        AppendDigits(name, t.Second, 2);
        name += QLatin1Char('.');
    } else if (AFileFormat.Contains(fnsDate)) {
        AppendDate(name, t);
        name += QLatin1Char('.');
    }
    const QString own = NamePart(AFileName);
    name += (own.isEmpty() ? ExecutableName() : own) + QLatin1Char('.');
    if (AFileFormat.Contains(fnsPerUser)) {
        if (AUserNumber == 0)
            throw Exception(QString(ClassName)
                            + QStringLiteral(".FileNameGenerate: No UserNumber supplied which is required when "
                                             "fnsPerUser is included in FileFormat!"));
        name += QString::number(AUserNumber) + QLatin1Char('.');
        // With the time in the name the GUID is left out; otherwise it tells apart the sessions of
        // one user.
        if (!AFileFormat.Contains(fnsDateTime))
            name += AGuid + QLatin1Char('.');
    }
    const QString extension = QFileInfo(AFileName).suffix();
    return name + (extension.isEmpty() ? QStringLiteral("log") : extension);
}

// Returns a folder ending in a slash, since the file name is later joined to it directly. A given
// path that cannot be created is silently replaced by the default folder, which is not created
// here but in OpenOwnFile.
QString TLogThread::GenerateFilePath(const QString& AFileName, bool ASeperateFolder, const QString& AFilePath)
{
    QString folder;
    if (!AFilePath.isEmpty() && QDir().mkpath(AFilePath))
        folder = WithDelimiter(AFilePath);
    else
        folder = VendrixDataFolder() + QStringLiteral("/logs/");
    if (ASeperateFolder) {
        const QString own = NamePart(AFileName);
        folder += (own.isEmpty() ? ExecutableName() : own) + QLatin1Char('/');
    }
    return folder;
}

// Queues an item and returns false once the writer has ended, in which case the entry is
// destroyed. A null AEntry is allowed for lmkFinish only, because the writer dereferences the
// others.
bool TLogThread::Post(TLogMessageKind AKind, std::unique_ptr<TLogMessage> AEntry)
{
    bool wake = false;
    {
        std::unique_lock lock(FQueueLock);
        // A full queue waits for a writer that is writing; a writer that wrote
        // nothing for StallWait is stalled, and until it takes entries again the
        // oldest are dropped (the writer says how many): the log never holds up
        // the program.
        while (FQueue.size() >= QueueCapacity && !FStalled && !FEnded) {
            // Progress is compared over one StallWait round. If the count moved from 10 to 11 the
            // writer is slow but alive, and the caller waits another round; if it stayed at 10 the
            // writer counts as stalled.
            const quint64 before = FProgress.load(std::memory_order_relaxed);
            if (FRoom.wait_for(lock, StallWait, [this] { return FQueue.size() < QueueCapacity || FEnded; }))
                break;
            // Once set, other callers skip the wait as well. Execute clears the flag when it next
            // takes the queue.
            if (FProgress.load(std::memory_order_relaxed) == before)
                FStalled = true;
        }
        if (FEnded)
            return false;
        // A finish message at the front is not dropped, since the writer would then never learn
        // that it has to stop. In that case the queue may grow beyond its capacity.
        while (FQueue.size() >= QueueCapacity && FQueue.front().Kind != lmkFinish) {
            FQueue.pop_front();
            ++FDropped;
        }
        FQueue.push_back(Item{AKind, std::move(AEntry)});
        // Waking the writer is a system call; it is only needed when it sleeps.
        wake = FWriterAsleep || AKind == lmkFinish || FQueue.size() == QueueCapacity / 2;
    }
    // FWriterAsleep was read under the lock, so a writer about to sleep either sees the new item
    // or is seen asleep. The half-full case ends the pause in Execute early.
    if (wake)
        FQueued.notify_one();
    return true;
}

QString TLogThread::FileName() const
{
    std::lock_guard lock(FCriticalSection);
    return FGeneratedFileName;
}

QString TLogThread::FilePath() const
{
    std::lock_guard lock(FCriticalSection);
    return FFilePath;
}

void TLogThread::SetFilePath(const QString& AValue)
{
    std::lock_guard lock(FCriticalSection);
    // The slash is needed because WriteBatch joins folder and name directly. The new folder is
    // picked up at the latest with the next batch, which reads FFilePath for its first entry.
    FFilePath = WithDelimiter(AValue);
}

TGUIBinder TLogThread::GUIBinder() const
{
    std::lock_guard lock(FCriticalSection);
    return FGUIBinder;
}

void TLogThread::SetGUIBinder(const TGUIBinder& AValue)
{
    std::lock_guard lock(FCriticalSection);
    FGUIBinder = AValue;
}

TLogEntries TLogThread::GUIEntries() const
{
    std::lock_guard lock(FCriticalSection);
    return FGUIEntries;
}

void TLogThread::SetGUIEntries(TLogEntries AValue)
{
    std::lock_guard lock(FCriticalSection);
    FGUIEntries = AValue;
}

QString TLogThread::EndReason() const
{
    std::lock_guard lock(FCriticalSection);
    return FEndReason;
}

// Body of the writer thread. Each round takes everything queued, writes it without holding
// FQueueLock, then pauses briefly unless the log is stopping.
void TLogThread::Execute()
{
    std::deque<Item> batch;
    while (!FTerminateSignaled) {
        size_t dropped = 0;
        {
            std::unique_lock lock(FQueueLock);
            if (FQueue.empty()) {
                FWriterAsleep = true;
                // The condition is checked again after each wake, so a spurious wake does not lead
                // to an empty round.
                FQueued.wait(lock, [this] { return !FQueue.empty(); });
                FWriterAsleep = false;
            }
            // The batch is empty at this point, so the swap hands the queue an empty deque and the
            // lock is held only for a moment, whatever the queue's length.
            batch.swap(FQueue);
            dropped = std::exchange(FDropped, 0);
            FStalled = false;
        }
        // All waiting callers are woken, not just one, because the swap freed the entire queue.
        FRoom.notify_all();
        if (dropped > 0) {
            auto note = std::make_unique<TStringListLog>();
            note->PostedAt = LogClockNow();
            note->EntryType = letWarning;
            note->UserNumber = FUserNumber.load();
            note->GUID = FGuId;
            note->StringList << QStringLiteral("%1 log entries were dropped: more than %2 waited to be written.")
                                    .arg(dropped)
                                    .arg(QueueCapacity);
            // The dropped entries were the oldest, so the note about them belongs ahead of those
            // that remain.
            batch.push_front(Item{lmkStringListLog, std::move(note)});
        }
        try {
            WriteBatch(batch);
        } catch (const Exception& e) {
            // Nothing the writer does may stop the program; what it could not
            // write goes to standard error.
            const QByteArray text = Notice(letError, e.Message());
            (void)!::write(STDERR_FILENO, text.constData(), size_t(text.size()));
        }
        // Also needed after an exception: items left here would be swapped back into the queue and
        // written again.
        batch.clear();
        // A short pause lets entries gather, so that a busy program wakes the writer
        // and opens the file a few hundred times a second rather than once per entry.
        if (!FTerminateSignaled && !FStopping) {
            std::unique_lock lock(FQueueLock);
            FQueued.wait_for(lock, std::chrono::milliseconds(5), [this] {
                return FStopping.load() || FQueue.size() >= QueueCapacity / 2;
            });
        }
    }
    {
        std::lock_guard lock(FQueueLock);
        FEnded = true;
        // Items that arrived after the last batch was taken are discarded. Callers waiting for
        // room wake up, see FEnded and return false.
        FQueue.clear();
    }
    FRoom.notify_all();
}

// Gathers entries for the same file in one buffer, so that a batch usually costs a single open and
// write. The buffer is flushed when the file changes, before old files are removed, and at the
// end.
void TLogThread::WriteBatch(std::deque<Item>& ABatch)
{
    QString buffer;
    QString bufferFile;
    auto flush = [&] {
        if (!buffer.isEmpty())
            AppendToFile(bufferFile, buffer.toUtf8());
        buffer.clear();
    };
    TGUIBinder binder;
    TLogEntries mirrored;
    {
        // Copied once per batch, so a change made meanwhile takes effect with the next one and no
        // lock is held while rendering.
        std::lock_guard lock(FCriticalSection);
        binder = FGUIBinder;
        mirrored = FGUIEntries;
    }
    for (Item& item : ABatch) {
        // Counts every item taken up, which is how Post tells a slow writer from a stalled one.
        // Relaxed order is enough because the count guards no other data.
        FProgress.fetch_add(1, std::memory_order_relaxed);
        switch (item.Kind) {
        case lmkStringListLog:
        case lmkParameterList: {
            const TLogMessage& entry = *item.Entry;
            const int day = ToLocal(entry.PostedAt).DayKey();
            // Each day gets its own file; the first entry always names it afresh.
            if (day != FLastPostDay || bufferFile.isEmpty()) {
                QString fileName;
                {
                    std::lock_guard lock(FCriticalSection);
                    // Only fnsDate starts a new file when the day changes. With fnsDateTime alone
                    // the name from the start of the log is kept across midnight.
                    if (FFileFormat.Contains(fnsDate) && day != FLastPostDay)
                        FGeneratedFileName.clear();
                    if (FGeneratedFileName.isEmpty())
                        FGeneratedFileName =
                            FileNameGenerate(FGuId, FUserNumber.load(), FFileFormat, FFileName, entry.PostedAt);
                    fileName = FFilePath + FGeneratedFileName;
                }
                // The test above asks for a different day, not a later one, so an entry stamped
                // just before midnight but queued after a newer one still goes to its own day's
                // file.
                FLastPostDay = day;
                if (fileName != bufferFile) {
                    flush();
                    bufferFile = fileName;
                }
            }
            // Taken after a possible flush, so that it points into the current buffer.
            const qsizetype start = buffer.size();
            RenderEntry(entry, buffer);
            // An empty set of types means that all are mirrored. The text passed on lacks the
            // final line break.
            if (binder && (mirrored.IsEmpty() || mirrored.Contains(entry.EntryType)))
                Mirror(binder, entry.EntryType, buffer.mid(start, buffer.size() - start - 1));
            break;
        }
        case lmkDeleteLog:
            // Entries posted before the request reach the disk first, which also makes the current
            // file's modification time recent.
            flush();
            RemoveOldFiles(static_cast<const TDeleteLog&>(*item.Entry).DaysOld, binder);
            break;
        case lmkFinish:
            // The loop goes on, so items behind the finish message in this batch are still
            // written.
            FTerminateSignaled = true;
            break;
        }
    }
    flush();
}

void TLogThread::RenderPrefix(const TLogMessage& AEntry, QString& AOut) const
{
    const Context c{AEntry.PostedAt, AEntry.EntryType, AEntry.MethodName, AEntry.UserNumber, AEntry.GUID};
    for (const auto& [literal, id] : FPrefixParts) {
        if (id < 0)
            AOut += literal;
        else
            AppendValue(AOut, id, c);
    }
}

// Only the prefix is filled in: a placeholder inside the caller's own text stays as
// written.
void TLogThread::RenderEntry(const TLogMessage& AEntry, QString& AOut) const
{
    const qsizetype start = AOut.size();
    // The static cast in the other branch relies on WriteBatch passing just these two classes.
    if (const auto* lines = dynamic_cast<const TStringListLog*>(&AEntry)) {
        RenderPrefix(AEntry, AOut);
        // An empty list gives a line with just the prefix. Two strings "a" and "b" give the prefix
        // on its own line, then "a", "b" and an empty line.
        if (lines->StringList.size() < 2) {
            AOut += lines->StringList.value(0);
            AOut += QLatin1Char('\n');
            return;
        }
        AOut += QLatin1Char('\n');
        AOut += lines->StringList.join(QLatin1Char('\n'));
    } else {
        const auto& values = static_cast<const TParameterList&>(AEntry);
        RenderPrefix(AEntry, AOut);
        AOut += values.Text;
        if (values.Style != ppsBasic)
            AOut += QLatin1Char('\n');
        values.AppendConstArray(AOut);
        // Looks from start onward only, because AOut already holds earlier entries of the batch.
        // "\r\n" is replaced before "\r", otherwise it would turn into two line breaks.
        if (QStringView(AOut).mid(start).contains(QLatin1Char('\r'))) {
            QString text = AOut.mid(start);
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            AOut.truncate(start);
            AOut += text;
        }
        // Removes one line break at the end, so that the ending added below does not leave an
        // extra empty line.
        if (AOut.endsWith(QLatin1Char('\n')))
            AOut.chop(1);
    }
    // An entry of several lines ends with an empty line.
    AOut += QStringView(AOut).mid(start).contains(QLatin1Char('\n')) ? QLatin1String("\n\n") : QLatin1String("\n");
}

namespace {

// Shared by every log in the process. A new value counts from the next failed open; a retry time
// already set stays.
std::atomic<qint64> RetryIntervalMs{30000};

} // namespace

void TLogThread::SetRetryInterval(std::chrono::milliseconds AValue)
{
    RetryIntervalMs = AValue.count();
}

QString TLogThread::FallbackFileName()
{
    return VendrixDataFolder() + QLatin1Char('/') + ExecutableName() + QStringLiteral(".fallback.log");
}

namespace {

// A log file opened for appending without waiting: a FIFO or device put in its
// place would hold the writer in open() until a reader came. Only a regular
// file is written; -1 with the reason otherwise.
int OpenForAppending(const QByteArray& APath, QString& AReason)
{
    const int fd = ::open(APath.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        AReason = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    // Checked on the open descriptor rather than the path, so the answer is about the very file
    // that will be written.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        AReason = QStringLiteral("it is not a regular file");
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

// Returns a descriptor that the caller must close, which also gives up the lock, or -1 with the
// cause in AReason.
int TLogThread::OpenOwnFile(const QString& AFileName, QString& AReason)
{
    const QString folder = QFileInfo(AFileName).path() + QLatin1Char('/');
    if (!MakePrivateFolder(folder)) {
        AReason = QString(ClassName) + QStringLiteral(".Execute.LogFileOpen: Could not force directories; ") + folder;
        return -1;
    }
    // Tested until it succeeds once, then remembered, which saves the check on later batches.
    if (!FWriteAccess) {
        if (!TWin32CL::HasWriteAccess(folder)) {
            AReason = QString(ClassName) + QStringLiteral(".Create: Unable to write to ") + folder;
            return -1;
        }
        FWriteAccess = true;
    }
    bool replaced = false;
    // FFirstOpen is cleared only after a successful open. An existing file is thus replaced at
    // most for the first file of a run, and files of later days are appended to.
    if (FFirstOpen && !FAppend && QFileInfo::exists(AFileName)) {
        if (!QFile::remove(AFileName)) {
            AReason = QString(ClassName) + QStringLiteral(".Execute.LogFileOpen: Cannot delete log-file; ") + AFileName;
            return -1;
        }
        replaced = true;
    }
    // Another program appending to the same file holds its lock while it writes; wait
    // for it in 2-second steps, at most twice (once when the log is finishing), then
    // write regardless (the lock is advisory).
    const QByteArray path = QFile::encodeName(AFileName);
    int fd = -1;
    for (int attempt = 0;; ++attempt) {
        QString why;
        fd = OpenForAppending(path, why);
        if (fd < 0) {
            AReason = QString(ClassName) + QStringLiteral(".Execute.LogFileOpen: Cannot open ") + AFileName
                     + QStringLiteral("; ") + why;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || attempt >= (FStopping ? 1 : 2))
            break;
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    }
    FFirstOpen = false;
    if (replaced)
        WriteAll(fd, QByteArrayLiteral("(Existing file was overwritten...)\n"));
    return fd;
}

// Renders the writer's own messages through RenderEntry, so they look like ordinary entries in
// whichever place they end up.
QByteArray TLogThread::Notice(TLogEntryType AType, const QString& AText) const
{
    TStringListLog header;
    header.PostedAt = LogClockNow();
    header.EntryType = AType;
    header.UserNumber = FUserNumber.load();
    header.GUID = FGuId;
    header.StringList << AText;
    QString out;
    RenderEntry(header, out);
    return out.toUtf8();
}

void TLogThread::UseFallback(const QString& AFileName, const QString& AReason)
{
    // Moved on with each failed attempt, while the message below is given once until the log file
    // works again. The steady clock keeps changes of the system time from affecting the delay.
    FNextRetry = std::chrono::steady_clock::now() + std::chrono::milliseconds(RetryIntervalMs.load());
    if (FOnFallback)
        return;
    FOnFallback = true;
    {
        std::lock_guard lock(FCriticalSection);
        FEndReason = AReason;
    }
    // Said once, where someone looking for the missing entries finds it; the
    // fallback file is named only when it could be made.
    const QString text = QStringLiteral("The log file %1 cannot be written (%2); entries go to %3 until it can.");
    // Passing all three values in one call matters: they are filled in together, so a "%2" within
    // a file name is not taken for a marker.
    const QByteArray notice = Notice(letError, text.arg(AFileName, AReason, FallbackFileName()));
    if (WriteFallback(notice)) {
        (void)!::write(STDERR_FILENO, notice.constData(), size_t(notice.size()));
        return;
    }
    const QByteArray toStandardError = Notice(letError, text.arg(AFileName, AReason, QStringLiteral("standard error")));
    (void)!::write(STDERR_FILENO, toStandardError.constData(), size_t(toStandardError.size()));
}

// True means that the fallback file could be opened; on false the bytes have gone to standard
// error instead.
bool TLogThread::WriteFallback(const QByteArray& ABytes)
{
    const QString file = FallbackFileName();
    MakePrivateFolder(QFileInfo(file).path());
    QString reason;
    const int fd = OpenForAppending(QFile::encodeName(file), reason);
    if (fd < 0) {
        WriteAll(STDERR_FILENO, ABytes);
        return false;
    }
    ::flock(fd, LOCK_EX);
    WriteAll(fd, ABytes);
    ::close(fd);
    return true;
}

void TLogThread::AppendToFile(const QString& AFileName, const QByteArray& ABytes)
{
    // While the log's own file fails it is tried again now and then, not for every
    // batch.
    if (FOnFallback && std::chrono::steady_clock::now() < FNextRetry) {
        WriteFallback(ABytes);
        return;
    }
    QString reason;
    const int fd = OpenOwnFile(AFileName, reason);
    if (fd < 0) {
        if (reason.isEmpty())
            return;
        UseFallback(AFileName, reason);
        WriteFallback(ABytes);
        return;
    }
    // Reads and clears the flag in one step, so the recovery is reported once. The report goes to
    // the fallback file, where the reader of the diverted entries will see where they stop.
    if (std::exchange(FOnFallback, false)) {
        {
            std::lock_guard lock(FCriticalSection);
            FEndReason.clear();
        }
        WriteFallback(Notice(letInfo, QStringLiteral("The log file %1 is written again.").arg(AFileName)));
    }
    // A failed write loses these entries; the writer goes on with the next ones.
    WriteAll(fd, ABytes);
    ::close(fd);
}

void TLogThread::RemoveOldFiles(int ADaysOld, const TGUIBinder& ABinder)
{
    // Zero or less means that files are kept without limit.
    if (ADaysOld <= 0)
        return;
    QString folder;
    QString current;
    {
        std::lock_guard lock(FCriticalSection);
        folder = FFilePath;
        current = FGeneratedFileName;
    }
    const QString suffix = QFileInfo(current).suffix();
    // Goes by extension alone, so with "app.log" every "*.log" directly in the folder is
    // considered, whatever its name; subfolders are not entered.
    const QStringList filter{current.isEmpty() ? QStringLiteral("*") : QStringLiteral("*.") + suffix};
    const QDateTime limit = QDateTime::fromMSecsSinceEpoch(LogClockNow()).addDays(-ADaysOld);
    QDirIterator it(folder, filter, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // A file changed exactly at the limit is kept. With 7 days, only files last modified more
        // than 7 days ago are removed.
        if (file.lastModified() >= limit)
            continue;
        const bool gone = TFileCL::DeleteFileToRecycleBin(file.filePath());
        TStringListLog header;
        header.PostedAt = LogClockNow();
        header.UserNumber = FUserNumber.load();
        header.GUID = FGuId;
        QString notice;
        RenderPrefix(header, notice);
        notice += QStringLiteral("Old file \"") + file.filePath() + QStringLiteral("\" ")
                  + (gone ? QStringLiteral("deleted to recycle bin.")
                          : QStringLiteral("could not be deleted to recycle bin!?"));
        // These notices go to the GUI only and are not written to the log file.
        if (ABinder)
            Mirror(ABinder, letNone, notice);
    }
}

void TLogThread::Mirror(const TGUIBinder& ABinder, TLogEntryType AType, const QString& AText)
{
    // Queued, so Notify runs in the event loop of the thread that Context lives in and the writer
    // does not wait for it. Function and text are captured by value because the writer's own
    // copies may be gone by then.
    QMetaObject::invokeMethod(
        ABinder.Context, [notify = ABinder.Notify, AType, AText] { notify(AType, AText); }, Qt::QueuedConnection);
}

// TLog ------------------------------------------------------------------------------------------

QString TLog::PrefixTemplate(TFileNameFormat AFileFormat)
{
    // With the date in the file name the time alone is enough.
    QString prefix = AFileFormat.Contains(fnsDate) ? QStringLiteral("{hms+} :") : QStringLiteral("{now+} :");
    prefix += QStringLiteral("{session:}");
    if (!AFileFormat.Contains(fnsPerUser))
        prefix += QStringLiteral("{user:}");
    return prefix + QStringLiteral("{type:}{mn:}");
}

TLog::TLog(QObject* AOwner, const QString& AGuid, int AUserNumber, TFileNameFormat AFileFormat,
           const QString& AFileName, bool AAppend, bool ASeperateFolder, const QString& AFilePath)
    : TLogBase(AOwner), FFileFormat(AFileFormat),
      FThread(std::make_unique<TLogThread>(AGuid, AUserNumber, AFileFormat, AFileName, AAppend, ASeperateFolder,
                                           AFilePath, PrefixTemplate(AFileFormat)))
{
}

TLog::~TLog()
{
    ForgetGlobal();
    // Posted before the finish message, so the writer handles the clean-up before it ends.
    DeleteOldLogFiles(FDaysToKeepLogFiles);
    // Batches started after this are no longer mirrored, including the notices of the clean-up
    // just posted.
    FThread->SetGUIBinder({});
    // The end of the program never waits long for a writer that hangs in the
    // file system (a hung network file): it is left running, and its object with it.
    if (FWriterWaitAtEnd && !FThread->Finish(*FWriterWaitAtEnd))
        (void)FThread.release();
    // Without a wait limit this joins the writer for as long as it takes. After a successful
    // Finish the thread is already joined, and after release the pointer is null.
    FThread.reset();
}

QString TLog::Guid() const
{
    return FThread->Guid();
}

TGUIBinder TLog::GUIBinder() const
{
    return FThread->GUIBinder();
}

void TLog::SetGUIBinder(const TGUIBinder& AValue)
{
    FThread->SetGUIBinder(AValue);
}

TLogEntries TLog::GUIEntries() const
{
    return FThread->GUIEntries();
}

void TLog::SetGUIEntries(TLogEntries AValue)
{
    FThread->SetGUIEntries(AValue);
}

QString TLog::WriterEndReason() const
{
    return FThread->EndReason();
}

int TLog::GetUserNumber() const
{
    return FThread->UserNumber();
}

void TLog::SetUserNumber(int AValue)
{
    FThread->SetUserNumber(AValue);
}

QString TLog::GetFileName() const
{
    return FThread->FileName();
}

QString TLog::GetFilePath() const
{
    return FThread->FilePath();
}

void TLog::SetFilePath(const QString& AValue)
{
    FThread->SetFilePath(AValue);
}

void TLog::DeleteOldLogFiles(int ADaysOld)
{
    // Only queues the request; the files are removed on the writer thread, after the entries ahead
    // of it.
    auto entry = std::make_unique<TDeleteLog>();
    entry->DaysOld = ADaysOld;
    PostLogMessage(letNone, lmkDeleteLog, std::move(entry));
}

// AEntry must not be null, and its class must fit AMessageType, because the writer casts by kind
// without checking.
void TLog::PostLogMessage(TLogEntryType AEntryType, TLogMessageKind AMessageType,
                          std::unique_ptr<TLogMessage> AEntry)
{
    AEntry->EntryType = AEntryType;
    // User and GUID are stored at posting time, so a later change of the user number does not
    // alter entries still waiting in the queue.
    AEntry->UserNumber = FThread->UserNumber();
    AEntry->GUID = FThread->Guid();
    FThread->Post(AMessageType, std::move(AEntry));
}

} // namespace vendrix
