/*
 * Runs the file log from end to end: entries go in through TLog, a writer thread puts them into a
 * file, and the tests read that file back and compare its bytes. The fixture gives each test a
 * temporary folder, a data folder below it for the fallback file, and a clock that stands still,
 * so stamps and file names can be spelled out in the expectations. A log is destroyed before its
 * file is read, because the writer works behind the caller and may still have entries waiting.
 * Clock, retry interval, environment and global log are shared by the whole process, so they are
 * set up or put back around each test.
 */
#include "core/FileCL.h"
#include "core/LogFile.h"
#include "core/OrvantaException.h"

#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <sys/file.h>

namespace vendrix {

namespace {

// Atomic, because a test may move the time on while a log asks for it from another thread.
std::atomic<qint64> Now{0};
qint64 TestClock()
{
    return Now.load();
}

// Takes local time, as QDateTime does without a zone. The moment set for 10:15:02.347 is therefore
// expected as that same text in whatever time zone the tests run.
qint64 At(int AY, int AMo, int AD, int AH, int AMi, int AS, int AMs)
{
    return QDateTime(QDate(AY, AMo, AD), QTime(AH, AMi, AS, AMs)).toMSecsSinceEpoch();
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a failed comparison
// tells a missing file from an empty one.
QByteArray ReadAll(const QString& APath)
{
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The fallback file of a log that cannot write its own lives in the data folder.
        qputenv("ORVANTA_HOME", QFile::encodeName(FDir.path() + QStringLiteral("/home")));
        Now = At(2026, 5, 17, 10, 15, 2, 347);
        // Installed anew for each test, since the test with many threads takes the fixed clock
        // away.
        SetLogClock(&TestClock);
    }
    // The global log goes first, while its folder and the data folder setting are still there. The
    // interval is put back to 30 seconds because one test sets it to zero.
    void TearDown() override
    {
        FreeGlobalLog();
        TLogThread::SetRetryInterval(std::chrono::seconds(30));
        qunsetenv("ORVANTA_HOME");
    }

    QString Folder() const { return FDir.path() + QStringLiteral("/logs"); }
    // The file of a log named "till" with its own folder.
    QString TillFile(const char* ADate) const
    {
        return Folder() + QStringLiteral("/till/") + QString::fromLatin1(ADate) + QStringLiteral(".till.log");
    }
    // User number 17 and the date-only name format explain the "17:" and the "20260517.till.log"
    // in the expectations. The caller owns the log and has to let go of it before reading the
    // file.
    std::unique_ptr<TLog> TillLog(const QString& AGuid = QString(), bool AAppend = true) const
    {
        return std::make_unique<TLog>(nullptr, AGuid, 17, TFileNameFormat{fnsDate}, QStringLiteral("till"), AAppend,
                                      true, Folder());
    }

    // Removed with its contents when the fixture is destroyed, which is after TearDown.
    QTemporaryDir FDir;
};

} // namespace

TEST_F(LogFileTest, EntriesAreWrittenInTheLineFormat)
{
    auto log = TillLog();
    EXPECT_EQ(log->GetFilePath(), Folder() + QStringLiteral("/till/"));
    // The label "Warn.:" has no blank at its end, so the method name follows it directly in the
    // expected line.
    log->Add(letWarning, QStringLiteral("TFoo.Bar"), QStringLiteral("abc"));
    // Text of more than one line starts below the prefix and is closed by an empty line, while
    // one-line text stays beside the prefix.
    log->Add(letInfo, QStringLiteral("TFoo.Bar"), QStringLiteral("l1\nl2"));
    log->AddSeparator(QLatin1Char('-'), 5);
    // The two value styles are laid out differently: ppsBasic2 puts names and values on a line of
    // their own with an empty line after it, ppsBasic joins the bare values to the text, as in
    // "x(1; 2);". No method is passed, so both entries show N/A.
    log->Add(letInfo, QStringLiteral("TFormMain.AfterLanguageChangeUpdate App Start"), QStringLiteral("PID;User"),
             {42, "ann"}, ppsBasic2);
    log->Add(letDebug, QStringLiteral("x"), QStringLiteral("a;b"), {1, 2}, ppsBasic);
    // Applies from the next entry on. The entries added before keep 17, even if the writer has not
    // reached them yet.
    log->SetUserNumber(18);
    // Placeholders are filled in the prefix only; braces in an entry's own text must come through
    // unchanged.
    log->Add(letError, QStringLiteral("{user} stays as written"));
    log.reset();

    EXPECT_EQ(ReadAll(TillFile("20260517")), QByteArray("10:15:02.347 :: 17: Warn.:TFoo.Bar: abc\n"
                                                        "10:15:02.347 :: 17: Info.: TFoo.Bar: \n"
                                                        "l1\n"
                                                        "l2\n"
                                                        "\n"
                                                        "10:15:02.347 :: 17: N/A: -----\n"
                                                        "10:15:02.347 :: 17: Info.: N/A: "
                                                        "TFormMain.AfterLanguageChangeUpdate App Start\n"
                                                        " (PID=42; User=\"ann\");\n"
                                                        "\n"
                                                        "10:15:02.347 :: 17: Debug: N/A: x(1; 2);\n"
                                                        "10:15:02.347 :: 18: Error: N/A: {user} stays as written\n"));
}

TEST_F(LogFileTest, TheSessionShowsUnlessItIsAllZeros)
{
    auto session = TillLog(QStringLiteral("S1"));
    session->Add(letInfo, QStringLiteral("a"));
    session.reset();
    // Appends to the day file left by the first log, as TillLog does by default, so both lines end
    // up in one file.
    auto zeros = TillLog(QStringLiteral("00000000000000000000000000000000"));
    EXPECT_EQ(zeros->Guid(), QString());
    zeros->Add(letInfo, QStringLiteral("b"));
    zeros.reset();
    // With a session the prefix reads ":S1: 17:". Without one the session's place still yields a
    // colon and a blank, which gives ":: 17:".
    EXPECT_EQ(ReadAll(TillFile("20260517")),
              QByteArray("10:15:02.347 :S1: 17: Info.: N/A: a\n10:15:02.347 :: 17: Info.: N/A: b\n"));
}

TEST_F(LogFileTest, TheFirstEntryAfterMidnightStartsTheNextDaysFile)
{
    auto log = TillLog();
    // The two entries are 200 ms apart and go through the same open log. The file is chosen by the
    // time of the entry, not by the time the log was made.
    Now = At(2026, 5, 17, 23, 59, 59, 900);
    log->Add(letInfo, QStringLiteral("before"));
    Now = At(2026, 5, 18, 0, 0, 0, 100);
    log->Add(letInfo, QStringLiteral("after"));
    log.reset();
    EXPECT_EQ(ReadAll(TillFile("20260517")), QByteArray("23:59:59.900 :: 17: Info.: N/A: before\n"));
    EXPECT_EQ(ReadAll(TillFile("20260518")), QByteArray("00:00:00.100 :: 17: Info.: N/A: after\n"));
}

TEST_F(LogFileTest, WithoutAppendTheFirstEntryReplacesAnExistingFile)
{
    const QByteArray entries("10:15:02.347 :: 17: Info.: N/A: one\n10:15:02.347 :: 17: Info.: N/A: two\n");
    for (const bool append : {false, true}) {
        // No log has made the folder yet in the first round, and the old file must be in place
        // before the log is created.
        QDir().mkpath(Folder() + QStringLiteral("/till"));
        TFileCL::SaveBytesToFile("old\n", TillFile("20260517"));
        auto log = TillLog(QString(), append);
        log->Add(letInfo, QStringLiteral("one"));
        log->Add(letInfo, QStringLiteral("two"));
        log.reset();
        // Without append the note takes the place of "old" once. The second entry must not replace
        // the file again, so "one" and "two" both follow the note.
        EXPECT_EQ(ReadAll(TillFile("20260517")),
                  (append ? QByteArray("old\n") : QByteArray("(Existing file was overwritten...)\n")) + entries);
    }
}

TEST_F(LogFileTest, FileNamesFollowTheFormat)
{
    const qint64 t = Now.load();
    struct Case {
        TFileNameFormat format;
        const char* fileName;
        const char* expected;
    };
    // The fourth case shows how a given path is cut up: "/x/till.exe.txt" loses its folder,
    // "till.exe" stays as the name and "txt" replaces the usual "log" ending. In these cases
    // session G shows in the date-only name per user, but not in the one with date and time.
    const Case cases[] = {
        {{fnsDate}, "till", "20260517.till.log"},
        {{fnsDateTime}, "till", "20260517 101502.till.log"},
        {{fnsDate, fnsPerUser}, "till", "20260517.till.17.G.log"},
        {{fnsDateTime, fnsPerUser}, "/x/till.exe.txt", "20260517 101502.till.exe.17.txt"},
        {{}, "till", "till.log"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLogThread::FileNameGenerate(QStringLiteral("G"), 17, c.format, QString::fromUtf8(c.fileName), t),
                  QString::fromUtf8(c.expected))
            << c.expected;
    // An empty file name falls back to the name of the running program, which is worked out here
    // because it depends on how the test binary is called.
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(TLogThread::FileNameGenerate(QString(), 0, {fnsDate}, QString(), t),
              QStringLiteral("20260517.") + own + QStringLiteral(".log"));

    // The line prefix adds what the file name lacks: with a date-only name the lines carry the
    // time and the user, while in a file per user the user is left out.
    EXPECT_EQ(TLog::PrefixTemplate({fnsDate}), QStringLiteral("{hms+} :{session:}{user:}{type:}{mn:}"));
    EXPECT_EQ(TLog::PrefixTemplate({fnsDateTime, fnsPerUser}), QStringLiteral("{now+} :{session:}{type:}{mn:}"));
    // ParsePre fills in the time and ParsePost the rest. The method name is empty here, so {mn}
    // and {mn:} both vanish, the second without leaving a colon; hence the three bars in a row.
    EXPECT_EQ(TParser::ParsePost(TParser::ParsePre(QStringLiteral("{now+}|{mn}|{mn:}|{user}|{session:}|{type:}"), t),
                                 letError, QString(), 5, QStringLiteral("S")),
              QStringLiteral("20260517 10:15:02.347|||5|S: |Error: "));
}

TEST_F(LogFileTest, PerUserFilesNeedAUserNumber)
{
    try {
        // User number 0 counts as none. The error comes from the constructor itself, so the log
        // does not come into being and the next line is reached only if nothing was thrown.
        TLog log(nullptr, QString(), 0, {fnsDate, fnsPerUser}, QStringLiteral("till"), true, true, Folder());
        FAIL() << "created";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TLogThread.FileNameGenerate: No UserNumber supplied which is required "
                                              "when fnsPerUser is included in FileFormat!"));
    }
}

TEST_F(LogFileTest, ManyThreadsLoggingAtOnceLoseNothingAndNeverMixLines)
{
    // Takes the fixed clock away, so the stamps are not known beforehand. That is why the pattern
    // below accepts any digits and the files are listed instead of named.
    SetLogClock(nullptr);
    constexpr int threads = 8;
    constexpr int perThread = 100000;
    auto log = TillLog();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&log, t] {
            // Thread and counter together make each text unique, for example "T3-4711", so every
            // entry can be traced in the file.
            const QString prefix = QStringLiteral("T%1-").arg(t);
            for (int i = 0; i < perThread; ++i)
                log->Add(letInfo, QStringLiteral("TWorker.Run"), prefix + QString::number(i));
        });
    // The workers use the log by reference, so they all have to end before it is destroyed.
    for (auto& w : workers)
        w.join();
    log.reset();

    // Counts each entry separately. In the total alone, one lost entry and one written twice would
    // cancel out.
    std::vector<std::vector<int>> seen(threads, std::vector<int>(perThread, 0));
    // Anchored at both ends, so a line holding pieces of two entries does not match. The thread is
    // captured as a single digit, which is enough for up to ten threads.
    const QRegularExpression line(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d\d\d :: 17: Info\.: TWorker\.Run: T(\d)-(\d+)$)"));
    long lines = 0;
    // A run across midnight spreads the entries over two files.
    for (const QString& name : QDir(Folder() + QStringLiteral("/till")).entryList(QDir::Files)) {
        QFile file(Folder() + QStringLiteral("/till/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        while (!file.atEnd()) {
            const QString text = QString::fromUtf8(file.readLine()).chopped(1);
            const auto m = line.match(text);
            // Stops the test at a bad line, as its captures could not be used as indexes into
            // seen.
            ASSERT_TRUE(m.hasMatch()) << text.toStdString();
            ++seen[m.captured(1).toInt()][m.captured(2).toInt()];
            ++lines;
        }
    }
    EXPECT_EQ(lines, long(threads) * perThread);
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < perThread; ++i)
            ASSERT_EQ(seen[t][i], 1) << "T" << t << "-" << i;
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeSendsEntriesToTheFallbackFile)
{
    auto log = TillLog();
    // A plain file stands where a folder is needed. This blocks the log whatever rights the tests
    // run with, which taking away write permission would not do for root.
    TFileCL::SaveBytesToFile("a file, not a folder", FDir.path() + QStringLiteral("/blocked"));
    log->SetFilePath(FDir.path() + QStringLiteral("/blocked/sub"));
    log->Add(letInfo, QStringLiteral("kept"));
    // The writer fails on its own thread, so its reason is polled for at most 500 times 10 ms,
    // about 5 seconds, and the loop ends as soon as it is there.
    for (int i = 0; i < 500 && log->WriterEndReason().isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(log->WriterEndReason(), QStringLiteral("TLogThread.Execute.LogFileOpen: Could not force directories; ")
                                          + FDir.path() + QStringLiteral("/blocked/sub/"));
    log->Add(letInfo, QStringLiteral("kept too"));
    log.reset();
    const QByteArray fallback = ReadAll(TLogThread::FallbackFileName());
    // Two entries were diverted, but the notice about the file appears once.
    EXPECT_EQ(fallback.count("cannot be written"), 1) << fallback.constData();
    EXPECT_TRUE(fallback.contains(": kept\n")) << fallback.constData();
    EXPECT_TRUE(fallback.contains(": kept too\n")) << fallback.constData();
    // In Qt's permission flags the mask 0x0077 covers reading, writing and executing for group and
    // others. The result 0 means that only the owner has access.
    EXPECT_EQ(QFile::permissions(TLogThread::FallbackFileName()) & 0x0077, 0);
}

TEST_F(LogFileTest, ADayFileThatCannotBeOpenedIsTriedAgainAndWrittenOnceItCan)
{
    // A folder in the day file's place: the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(TillFile("20260517")));
    // With no waiting time the next entry makes the writer try the day file again, so the test
    // need not sit out the usual interval.
    TLogThread::SetRetryInterval(std::chrono::milliseconds(0));
    auto log = TillLog();
    log->Add(letInfo, QStringLiteral("while blocked"));
    for (int i = 0; i < 500 && log->WriterEndReason().isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(log->WriterEndReason().contains(QStringLiteral("Cannot open"))) << log->WriterEndReason().toStdString();
    // The way is cleared only after the writer has reported its failure. Done earlier, "while
    // blocked" could reach the day file and there would be no fallback to check.
    ASSERT_TRUE(QDir(TillFile("20260517")).removeRecursively());
    log->Add(letInfo, QStringLiteral("after"));
    log.reset();
    const QByteArray fallback = ReadAll(TLogThread::FallbackFileName());
    EXPECT_TRUE(fallback.contains("while blocked\n")) << fallback.constData();
    EXPECT_TRUE(fallback.contains("is written again")) << fallback.constData();
    const QByteArray own = ReadAll(TillFile("20260517"));
    // The end of the file is compared, which leaves room for other lines ahead of the entry. What
    // went to the fallback file stays there and is not copied over later.
    EXPECT_TRUE(own.endsWith("after\n")) << own.constData();
    EXPECT_FALSE(own.contains("while blocked")) << own.constData();
    EXPECT_EQ(QFile::permissions(TillFile("20260517")) & 0x0077, 0);
}

TEST_F(LogFileTest, AStalledWriterNeverHoldsUpTheProgramAndCountsWhatItDropped)
{
    // This first log makes the folder and the day file, which must exist for the test to open and
    // lock it.
    auto log = TillLog();
    log->Add(letInfo, QStringLiteral("first"));
    log.reset();
    // Another program holds the day file's lock: the writer waits for it.
    QFile other(TillFile("20260517"));
    ASSERT_TRUE(other.open(QIODevice::Append));
    // flock ties a lock to the opened file, not to the process, so this second handle shuts out
    // the log's writer just as another program would. LOCK_NB makes the call fail instead of
    // hanging if the lock is taken.
    ASSERT_EQ(::flock(other.handle(), LOCK_EX | LOCK_NB), 0);
    log = TillLog();
    // With the writer stuck, 50000 entries more than the queue can hold make sure that some are
    // dropped.
    constexpr int total = int(TLogThread::QueueCapacity) + 50000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < total; ++i)
        log->Add(letInfo, QStringLiteral("n"));
    // Add has to drop an entry when the queue is full; if it waited for room, this loop would
    // stand still until the lock is released.
    EXPECT_LT(timer.elapsed(), 3000);
    ::flock(other.handle(), LOCK_UN);
    // The lock has been released by now, so the writer can work off its queue while the log is
    // destroyed.
    log.reset();
    const QByteArray text = ReadAll(TillFile("20260517"));
    const QRegularExpression note(QStringLiteral("(\\d+) log entries were dropped"));
    // Each stall notes its own count.
    int dropped = 0;
    for (auto it = note.globalMatch(QString::fromUtf8(text)); it.hasNext();)
        dropped += it.next().captured(1).toInt();
    EXPECT_GT(dropped, 0);
    // Each entry is either in the file or in one of the counts. The line "first" from the earlier
    // log does not match ": n" and is not counted.
    EXPECT_EQ(dropped + text.count(": n\n"), total);
}

TEST_F(LogFileTest, OldFilesGoToTheTrashAndTheMirrorShowsWhatItAsksFor)
{
    // The desktop's trash lives in the data home, which a desktop session has.
    QDir().mkpath(FDir.path() + QStringLiteral("/share"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.path() + QStringLiteral("/share")));
    const QString folder = Folder() + QStringLiteral("/till/");
    QDir().mkpath(folder);
    const QDateTime old = QDateTime::fromMSecsSinceEpoch(Now.load()).addDays(-10);
    // The first and the last file are dated ten days back, to 7 May, but only the first is named
    // like a file of this log. "notes.txt" is just as old and must stay, so age alone does not
    // decide.
    for (const char* name : {"20260501.till.log", "20260516.till.log", "notes.txt"}) {
        QFile file(folder + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (QByteArray(name) != "20260516.till.log")
            file.setFileTime(old, QFileDevice::FileModificationTime);
    }

    QObject window;
    QList<QPair<TLogEntryType, QString>> shown;
    auto log = TillLog();
    log->SetGUIBinder({&window, [&shown](TLogEntryType t, const QString& s) { shown.append({t, s}); }});
    // Only errors are mirrored, so "quiet" goes to the file alone. The notice about the deleted
    // file reaches the window all the same.
    log->SetGUIEntries({letError});
    log->SetDaysToKeepLogFiles(3);
    log->Add(letInfo, QStringLiteral("quiet"));
    log->Add(letError, QStringLiteral("TFoo.Bar"), QStringLiteral("loud"));
    log->DeleteOldLogFiles(3);
    // Let the writer finish before the window takes its queued notices.
    for (int i = 0; i < 500 && QFileInfo::exists(folder + QStringLiteral("20260501.till.log")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Runs the calls queued for the window on this thread; without it the list could still lack
    // them.
    QCoreApplication::processEvents();
    log.reset();
    qunsetenv("XDG_DATA_HOME");

    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("20260501.till.log")));
    EXPECT_TRUE(QFileInfo::exists(FDir.path() + QStringLiteral("/share/Trash/files/20260501.till.log")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("20260516.till.log")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("notes.txt")));
    // The two are "loud" and the notice. The test stops here on any other number, because the
    // lines below index into the list.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].first, letError);
    EXPECT_EQ(shown[0].second, QStringLiteral("10:15:02.347 :: 17: Error: TFoo.Bar: loud"));
    EXPECT_EQ(shown[1].second, QStringLiteral("10:15:02.347 :: 17: Old file \"") + folder
                                   + QStringLiteral("20260501.till.log\" deleted to recycle bin."));
    // The notice goes to the window only.
    EXPECT_FALSE(ReadAll(TillFile("20260517")).contains("Old file"));
}

TEST_F(LogFileTest, GetFilelogMakesTheGlobalLogInTheConfiguredFolder)
{
    TGetFilelogCommonParams params;
    EXPECT_EQ(params.AUserIdNumber, -1);
    EXPECT_EQ(params.AFileFormat, (TFileNameFormat{fnsDateTime, fnsPerUser}));
    params.AFileFormat = {fnsDate};
    params.AUserIdNumber = 3;
    // The blanks around the folder must be trimmed, as the expected path has none.
    params.ALogFilePath = QStringLiteral("  ") + FDir.path() + QStringLiteral("  ");
    params.AServerName = QStringLiteral("srv");
    params.ADatabaseName = QStringLiteral("hotel");
    GetFilelog(params);
    ASSERT_NE(GetGlobalLog(), nullptr);
    Log().Add(letInfo, QStringLiteral("TFormMain.Start"), QStringLiteral("started"));
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString file = FDir.path() + QStringLiteral("/srv/hotel/") + own + QStringLiteral("/20260517.") + own
                         + QStringLiteral(".log");
    EXPECT_EQ(Log().GetFileName(), QStringLiteral("20260517.") + own + QStringLiteral(".log"));
    FreeGlobalLog();
    EXPECT_EQ(GetGlobalLog(), nullptr);
    // The folder is built from the setting, server, database and program name. GetFilelog opens
    // the log with a separator of 80 dashes, which is why the file holds a line that the test did
    // not add.
    EXPECT_EQ(ReadAll(file), "10:15:02.347 :: 3: N/A: " + QByteArray(80, '-')
                                 + "\n10:15:02.347 :: 3: Info.: TFormMain.Start: started\n");

    // Without a usable folder setting the log goes to the data folder.
    qputenv("ORVANTA_HOME", QFile::encodeName(FDir.path() + QStringLiteral("/home")));
    // A configured folder that does not exist is not created. The log goes below the data folder
    // instead, and there the path has no server or database part.
    params.ALogFilePath = FDir.path() + QStringLiteral("/missing");
    GetFilelog(params);
    EXPECT_EQ(Log().GetFilePath(), FDir.path() + QStringLiteral("/home/logs/") + own + QStringLiteral("/"));
    FreeGlobalLog();
    qunsetenv("ORVANTA_HOME");
}

} // namespace vendrix
