#pragma once
// The running sessions of this machine's embedded database, as files in the data
// folder's "Sessions": each process that works on the database keeps one file,
// locked for as long as it runs, saying who it is. A file whose lock is gone
// belongs to a session that ended (also by a crash) and is removed by whoever finds
// it. The process holding the embedded database's write lock is read from the
// kernel's lock table, so the user can be told who holds it.

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

struct TSessionInfo {
    qint64 Pid = 0;
    QString Program;
    QString Terminal;
    QString UserName;
    QString Database; // the database file, absolute
    QDateTime Started;
};

namespace TSessionFiles {

QString Folder();
// Registers this process's session (replacing an earlier registration of it).
bool Register(const TSessionInfo& AInfo);
void Unregister();
// The sessions whose process still runs, by process id; files of ended sessions are
// removed on the way.
QList<TSessionInfo> LiveSessions();
std::optional<TSessionInfo> Find(qint64 APid);

// The process that holds the write lock of the SQLite database ADatabaseFile in WAL
// mode (it may be this one), or 0 when nobody writes.
qint64 SQLiteWriterPid(const QString& ADatabaseFile);
// What is known of a process that has no session file: its program's name.
QString ProgramOfProcess(qint64 APid);

} // namespace TSessionFiles
