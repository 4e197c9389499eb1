#pragma once
// The database server's sessions: who blocks a given session (to tell the user who
// holds a lock), and the sessions of the suite's modules or of everybody on a
// database (to disconnect them before maintenance). On PostgreSQL they come from
// pg_stat_activity, where each of our connections names its program, process and
// machine; on the embedded database from the machine's session files and the lock
// table of the kernel.

#include "core/SessionInfo.h"
#include "data/sets/BaseQuery.h"

#include <QList>
#include <functional>

class QThread;

namespace vendrix {

class TDbProcess : public TBaseQuery {
public:
    explicit TDbProcess(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TDbProcess"); }

    int FError = 0;
    // The server process id GetErrorStatus read; -1 after a failure.
    int SPId() const { return FSPId; }
    // A thread the caller may attach; nothing here uses it.
    QThread* Thread = nullptr;

    void SelectErrorStatus();
    // The error number of the last statement on AState (0: the engines keep none
    // past a statement) and its server process id; -1 on any failure. The query's
    // own state is back afterwards in every case.
    int GetErrorStatus(TDbState* AState);
    // The session that blocks session SPId: spid, hpid, Terminal, DatabaseName, Program.
    void SelectProcessInfo(int ASPId);
    // Waits LockTimeout/10 ms, then opens SelectProcessInfo up to 8 times with that
    // pause between; the attempts left (7: found at once, 0: the 8th was made).
    int TraceProcessInfo(int ASPId, int ALockTimeout);
    // The user's message about the blocking session of the open result; "" when closed.
    QString LockInfo() const;
    // Every other session on the database: spid, program_name, name.
    void SelectAllConnections(const QString& ADatabaseName);
    // The sessions of the suite's modules on the database.
    void SelectOrvantaConnections(const QString& ADatabaseName);

    void SetActive(bool AValue) override;

    // The embedded database's sessions: the suite's programs running on this
    // machine, as their session files tell. The files are a platform service above
    // this library, so the session area sets their reading at start; until then no
    // program is known and only the write lock's holder is found.
    using TLocalSessions = std::function<QList<TSessionInfo>()>;
    static void SetLocalSessions(TLocalSessions ASource);

private:
    enum class TSessionList { None, Blocking, All, Orvanta };
    void LoadSessions();

    int FSPId = 0;
    TSessionList FList = TSessionList::None;
    int FListSPId = 0;
    QString FListDatabase;
};

} // namespace vendrix
