#include "data/sets/DbProcess.h"

#include "data/DbState.h"
#include "core/SessionFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSysInfo>
#include <QThread>
#include <cmath>

namespace vendrix {

namespace {

const char* const ModulePatterns[] = {"Reception", "Vendrix", "HotelSetup", "Management", "Marketing", "Reports"};

bool IsPostgres(TDbState* AState)
{
    return AState && AState->Dialect().Provider() == TDbProvider::PostgreSQL;
}

QString SameFile(const QString& APath)
{
    const QFileInfo info(APath);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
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
    FList = TSessionList::None;
    const QString spid = IsPostgres(FState) ? QStringLiteral("pg_backend_pid()")
                                            : QString::number(QCoreApplication::applicationPid());
    SetCommand(QStringLiteral("/*%1.SelectErrorStatus*/SELECT 0 AS Error, %2 AS SPId").arg(ClassName(), spid));
    CommandParams().Clear();
}

int TDbProcess::GetErrorStatus(TDbState* AState)
{
    TDbState* remembered = FState;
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
        SetState(AState);
        SelectErrorStatus();
        Open();
        if (IsEmpty())
            return 0;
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
    const auto pause = static_cast<unsigned long>(std::lround(ALockTimeout / 10.0));
    QThread::msleep(pause);
    SelectProcessInfo(ASPId);
    constexpr int attempts = 8;
    int made = 0;
    while (made < attempts) {
        ++made;
        Open();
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
    CommandParams().Set(QStringLiteral("pOwnSPId"), FState ? FState->SPID() : 0);
}

void TDbProcess::SelectOrvantaConnections(const QString& ADatabaseName)
{
    Close();
    FList = IsPostgres(FState) ? TSessionList::None : TSessionList::Orvanta;
    FListDatabase = ADatabaseName;
    CommandParams().Clear();
    QStringList like;
    for (const char* pattern : ModulePatterns)
        like << QStringLiteral("a.application_name LIKE '%%1%'").arg(QLatin1String(pattern));
    SetCommand(QStringLiteral("/*%1.SelectOrvantaConnections*/SELECT a.pid AS spid, "
                              "a.application_name AS program_name, a.datname AS name "
                              "FROM pg_stat_activity a WHERE a.datname = :pDatabase AND (%2)")
                   .arg(ClassName(), like.join(QStringLiteral(" OR "))));
    CommandParams().Set(QStringLiteral("pDatabase"), ADatabaseName);
}

void TDbProcess::SetActive(bool AValue)
{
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
        if (const qint64 pid = TSessionFiles::SQLiteWriterPid(database)) {
            const auto session = TSessionFiles::Find(pid);
            FResult.LoadRow({pid, QString::number(pid),
                             session && !session->TerminalName.isEmpty() ? session->TerminalName
                                                                         : QSysInfo::machineHostName(),
                             QFileInfo(database).fileName(),
                             session ? session->ApplicationName : TSessionFiles::ProgramOfProcess(pid)});
        }
    } else {
        FResult.SetFields({Field(QStringLiteral("spid"), ftInteger), Field(QStringLiteral("program_name"), ftString),
                           Field(QStringLiteral("name"), ftString)});
        const QString wanted = FListDatabase.isEmpty() ? database : SameFile(FListDatabase);
        const qint64 own = QCoreApplication::applicationPid();
        for (const TSessionInfo& session : TSessionFiles::LiveSessions()) {
            if (SameFile(session.Database) != wanted)
                continue;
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
    FResult.ReadOnly = true;
    FResult.First();
}

} // namespace vendrix
