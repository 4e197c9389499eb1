/*
 * Lists database sessions from two sources behind one query interface. The methods that select a
 * session list store a PostgreSQL statement with its parameters and, for other providers, the kind
 * of list wanted. Opening the query passes through SetActive, which either runs the statement or
 * lets LoadSessions fill the result in memory under the same column names. The in-memory rows
 * combine the kernel's lock table, /proc and a source of session records shared by the whole
 * process. A list has to be selected before the query is opened; GetErrorStatus and
 * TraceProcessInfo do both themselves.
 */
#include "data/sets/DbProcess.h"

#include "core/FileLocks.h"
#include "core/ServicePoint.h"
#include "data/DbState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSysInfo>
#include <QThread>
#include <cmath>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace vendrix {

namespace {

// A session belongs to the suite when its program name contains one of these pieces. The SQL
// filter and the local filter both read this list, so a module added here is found on either kind
// of database.
const char* const ModulePatterns[] = {"Reception", "Vendrix", "HotelSetup", "Management", "Marketing", "Reports"};

bool IsPostgres(TDbState* AState)
{
    return AState && AState->Dialect().Provider() == TDbProvider::PostgreSQL;
}

QString SameFile(const QString& APath)
{
    // The canonical path resolves links, so a database and a link to it compare equal. It is empty
    // for a file that does not exist, hence the absolute path in that case.
    const QFileInfo info(APath);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// Until a source is installed the default function answers with an empty list, so callers need no
// test before they call what Get() returns.
TServicePoint<TDbProcess::TLocalSessions> localSessions("data/sets: local sessions", "session",
                                                        [] { return QList<TSessionInfo>(); });

std::optional<TSessionInfo> LocalSessionOf(qint64 APid)
{
    // Get() gives the source function and the second pair of parentheses runs it, so the source is
    // asked anew on each lookup.
    for (const TSessionInfo& session : localSessions.Get()())
        if (session.PID == APid)
            return session;
    return std::nullopt;
}

// The process that holds the write lock of the SQLite database ADatabaseFile in WAL
// mode (it may be this one), or 0 when nobody writes.
qint64 SQLiteWriterPid(const QString& ADatabaseFile)
{
    // In WAL mode the writer holds an exclusive lock on byte 120 of the "-shm" file
    // (the WAL-index write lock of the SQLite file format). The kernel's lock table
    // names its process; the file is never opened here, since closing a file
    // releases every lock this process holds on it, SQLite's own included.
    struct stat st {};
    // Without a "-shm" file there is no WAL index to lock and so no writer to name. The lock table
    // lists no paths; device and inode are what identify the file in it.
    if (::stat(QFile::encodeName(ADatabaseFile + QStringLiteral("-shm")).constData(), &st) != 0)
        return 0;
    const std::optional<QByteArray> table = TFileLocks::Table();
    if (!table)
        return 0;
    const QString device = TFileLocks::DeviceAndInode(st.st_dev, st.st_ino);
    constexpr qint64 writeLockByte = 120;
    for (const QByteArray& line : table->split('\n')) {
        // "1: POSIX  ADVISORY  WRITE 4711 08:01:123456 120 120"
        const QStringList f = QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
        // The sample line splits into f[1] = POSIX, f[3] = WRITE, f[4] = 4711 (the process), f[5]
        // = the device and inode, f[6] and f[7] = the first and last byte. A process still waiting
        // for a lock has "->" at f[1] and is skipped, so only holders count.
        if (f.size() < 8 || f[1] != QLatin1String("POSIX") || f[3] != QLatin1String("WRITE") || f[5] != device)
            continue;
        const qint64 start = f[6].toLongLong();
        const qint64 end = f[7].trimmed() == QLatin1String("EOF") ? std::numeric_limits<qint64>::max()
                                                                  : f[7].trimmed().toLongLong();
        // The lock may cover more than the one byte: 120 to 120 and 100 to EOF both match, 121 to
        // 127 does not.
        if (start <= writeLockByte && writeLockByte <= end)
            return f[4].toLongLong();
    }
    return 0;
}

// What is known of a process that has no session file: its program's name as
// started (the kernel's short name is cut at 15 characters).
QString ProgramOfProcess(qint64 APid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(APid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    // The arguments are separated by zero bytes and the first is the program as started:
    // "/opt/bin/Reception", then "-x", gives "Reception". A process that has ended meanwhile
    // cannot be opened above and gives "".
    const QByteArray program = cmdline.readAll().split('\0').value(0);
    return QFileInfo(QFile::decodeName(program)).fileName();
}

TFieldDef Field(const QString& AName, TFieldType AType)
{
    TFieldDef def;
    def.Name = AName;
    def.DataType = AType;
    return def;
}

} // namespace

TDbProcess::TDbProcess(TDbState* AState) : TBaseQuery(AState) {}

void TDbProcess::SelectErrorStatus()
{
    // This statement runs on the engine itself with either provider, so a session list selected
    // earlier must not divert the open to LoadSessions. The embedded engine has no server process;
    // the id of this program stands in for it.
    FList = TSessionList::None;
    const QString spid = IsPostgres(FState) ? QStringLiteral("pg_backend_pid()")
                                            : QString::number(QCoreApplication::applicationPid());
    SetCommand(QStringLiteral("/*%1.SelectErrorStatus*/SELECT 0 AS Error, %2 AS SPId").arg(ClassName(), spid));
    CommandParams().Clear();
}

int TDbProcess::GetErrorStatus(TDbState* AState)
{
    TDbState* remembered = FState;
    // The destructor runs on each way out, the exception included. It closes the result before the
    // remembered state returns, so no result of AState stays open under another state.
    struct Restore {
        TDbProcess* self;
        TDbState* state;
        ~Restore()
        {
            self->Close();
            self->SetState(state);
        }
    } restore{this, remembered};
    try {
        // The state is set before the statement is chosen, because SelectErrorStatus asks FState
        // for the provider.
        SetState(AState);
        SelectErrorStatus();
        Open();
        if (IsEmpty())
            return 0;
        // Both values are copied before the guard closes the result. An empty result has already
        // returned 0 and leaves FError and FSPId as they were.
        FError = FieldValue(0).toInt();
        FSPId = FieldValue(1).toInt();
        return FError;
    } catch (...) {
        FSPId = -1;
        return -1;
    }
}

void TDbProcess::SelectProcessInfo(int ASPId)
{
    Close();
    FList = IsPostgres(FState) ? TSessionList::None : TSessionList::Blocking;
    FListSPId = ASPId;
    CommandParams().Clear();
    // The connection's application name carries three parts split by semicolons:
    // "Reception;4711;DESK3" gives Program Reception, hpid 4711 and Terminal DESK3. When the third
    // part is empty the client's address serves as Terminal, and '' when there is no address
    // either.
    SetCommand(QStringLiteral("/*%1.SelectProcessInfo*/SELECT a.pid AS spid, "
                              "NULLIF(split_part(a.application_name, ';', 2), '') AS hpid, "
                              "COALESCE(NULLIF(split_part(a.application_name, ';', 3), ''), "
                              "host(a.client_addr), '') AS Terminal, "
                              "a.datname AS DatabaseName, split_part(a.application_name, ';', 1) AS Program "
                              "FROM pg_stat_activity a "
                              "WHERE a.pid IN (SELECT unnest(pg_blocking_pids(:spid)))")
                   .arg(ClassName()));
    CommandParams().Set(QStringLiteral("spid"), ASPId);
}

int TDbProcess::TraceProcessInfo(int ASPId, int ALockTimeout)
{
    // A lock timeout of 3000 gives a pause of 300 ms; with the first wait and the seven between
    // the attempts that is at most 2400 ms of sleeping.
    const auto pause = static_cast<unsigned long>(std::lround(ALockTimeout / 10.0));
    QThread::msleep(pause);
    SelectProcessInfo(ASPId);
    constexpr int attempts = 8;
    int made = 0;
    while (made < attempts) {
        ++made;
        Open();
        // The result stays open when a blocker is found, so that LockInfo can read it. Found at
        // the third attempt, the method returns 8 - 3 = 5.
        if (!IsEmpty())
            break;
        Close();
        if (made < attempts)
            QThread::msleep(pause);
    }
    return attempts - made;
}

QString TDbProcess::LockInfo() const
{
    // The columns spid and hpid are read below, so the open result has to be the one of
    // SelectProcessInfo.
    if (!Active() || IsEmpty())
        return {};
    return QCoreApplication::translate("TDbProcess", "The folio is locked by another user.") + u'\r'
           + QCoreApplication::translate(
               "TDbProcess",
               "The folio is read only. Transaction operations are not allowed before the lock is removed.")
           + u'\r'
           + QCoreApplication::translate("TDbProcess", "(spid %1; hpid %2)")
                 .arg(FieldByName(QStringLiteral("spid")).toString(), FieldByName(QStringLiteral("hpid")).toString());
}

void TDbProcess::SelectAllConnections(const QString& ADatabaseName)
{
    Close();
    FList = IsPostgres(FState) ? TSessionList::None : TSessionList::All;
    FListDatabase = ADatabaseName;
    CommandParams().Clear();
    SetCommand(QStringLiteral("/*%1.SelectOrvantaConnections*/SELECT a.pid AS spid, "
                              "a.application_name AS program_name, a.datname AS name "
                              "FROM pg_stat_activity a WHERE a.datname = :pDatabase AND a.pid <> :pOwnSPId")
                   .arg(ClassName()));
    CommandParams().Set(QStringLiteral("pDatabase"), ADatabaseName);
    // The own backend is left out by its id; without a state the 0 matches no backend.
    CommandParams().Set(QStringLiteral("pOwnSPId"), FState ? FState->SPID() : 0);
}

void TDbProcess::SelectOrvantaConnections(const QString& ADatabaseName)
{
    Close();
    FList = IsPostgres(FState) ? TSessionList::None : TSessionList::Orvanta;
    FListDatabase = ADatabaseName;
    CommandParams().Clear();
    QStringList like;
    // Only the inner %1 is replaced, so the first piece becomes LIKE '%Reception%'. Unlike
    // SelectAllConnections, this list does not leave out the own session.
    for (const char* pattern : ModulePatterns)
        like << QStringLiteral("a.application_name LIKE '%%1%'").arg(QLatin1String(pattern));
    SetCommand(QStringLiteral("/*%1.SelectOrvantaConnections*/SELECT a.pid AS spid, "
                              "a.application_name AS program_name, a.datname AS name "
                              "FROM pg_stat_activity a WHERE a.datname = :pDatabase AND (%2)")
                   .arg(ClassName(), like.join(QStringLiteral(" OR "))));
    CommandParams().Set(QStringLiteral("pDatabase"), ADatabaseName);
}

void TDbProcess::SetLocalSessions(TLocalSessions ASource)
{
    localSessions.Install(std::move(ASource));
}

void TDbProcess::SetActive(bool AValue)
{
    // Only the opening of a closed query with a local list is handled here. Closing, opening an
    // open query and any statement for the engine stay with the base class.
    if (!AValue || FList == TSessionList::None || Active()) {
        TBaseQuery::SetActive(AValue);
        return;
    }
    LoadSessions();
}

void TDbProcess::LoadSessions()
{
    // The embedded database has no server: its sessions are this machine's
    // processes that registered a session file.
    FResult.Close();
    const QString database = FState ? SameFile(FState->Database().databaseName()) : QString();
    if (FList == TSessionList::Blocking) {
        FResult.SetFields({Field(QStringLiteral("spid"), ftInteger), Field(QStringLiteral("hpid"), ftString),
                           Field(QStringLiteral("Terminal"), ftString), Field(QStringLiteral("DatabaseName"), ftString),
                           Field(QStringLiteral("Program"), ftString)});
        // SQLite lets one connection write at a time, so there is at most one row. A writer
        // without a session record is still reported, with this machine's name as Terminal and the
        // program name taken from /proc.
        if (const qint64 pid = SQLiteWriterPid(database)) {
            const auto session = LocalSessionOf(pid);
            FResult.LoadRow(
                {pid, QString::number(pid),
                 session && !session->TerminalName.isEmpty() ? session->TerminalName : QSysInfo::machineHostName(),
                 QFileInfo(database).fileName(), session ? session->ApplicationName : ProgramOfProcess(pid)});
        }
    } else {
        FResult.SetFields({Field(QStringLiteral("spid"), ftInteger), Field(QStringLiteral("program_name"), ftString),
                           Field(QStringLiteral("name"), ftString)});
        // Both sides of the comparison go through SameFile, since sessions may have recorded the
        // same database under different paths. An empty name means the database of the own
        // connection.
        const QString wanted = FListDatabase.isEmpty() ? database : SameFile(FListDatabase);
        const qint64 own = QCoreApplication::applicationPid();
        for (const TSessionInfo& session : localSessions.Get()()) {
            if (SameFile(session.Database) != wanted)
                continue;
            // The own process is left out of the list of all sessions only, in step with the two
            // SQL statements.
            if (FList == TSessionList::All && session.PID == own)
                continue;
            if (FList == TSessionList::Orvanta
                && std::none_of(std::begin(ModulePatterns), std::end(ModulePatterns), [&](const char* p) {
                       return session.ApplicationName.contains(QLatin1String(p), Qt::CaseInsensitive);
                   }))
                continue;
            FResult.LoadRow({session.PID, session.ApplicationName, QFileInfo(session.Database).fileName()});
        }
    }
    // The rows describe running processes and have no table behind them to write to, so the result
    // is closed to edits once loaded.
    FResult.ReadOnly = true;
    FResult.First();
}

} // namespace vendrix
