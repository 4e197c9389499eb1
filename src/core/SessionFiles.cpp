#include "core/SessionFiles.h"

#include "core/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSysInfo>
#include <QTextStream>
#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QMutex sessionLock;
int ownFd = -1;
QString ownPath;

QString FileOf(qint64 pid)
{
    return TSessionFiles::Folder() + QStringLiteral("/%1.session").arg(pid);
}

QByteArray Render(const TSessionInfo& info)
{
    auto line = [](const char* key, const QString& value) {
        QString clean = value;
        clean.replace(u'\n', u' ').replace(u'\r', u' ');
        return QByteArray(key) + '=' + clean.toUtf8() + '\n';
    };
    return line("Pid", QString::number(info.Pid)) + line("Program", info.Program) + line("Terminal", info.Terminal)
           + line("UserName", info.UserName) + line("Database", info.Database)
           + line("Started", info.Started.toString(Qt::ISODate));
}

std::optional<TSessionInfo> Parse(const QByteArray& content)
{
    TSessionInfo info;
    for (const QByteArray& raw : content.split('\n')) {
        const qsizetype eq = raw.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = raw.left(eq);
        const QString value = QString::fromUtf8(raw.mid(eq + 1));
        if (key == "Pid")
            info.Pid = value.toLongLong();
        else if (key == "Program")
            info.Program = value;
        else if (key == "Terminal")
            info.Terminal = value;
        else if (key == "UserName")
            info.UserName = value;
        else if (key == "Database")
            info.Database = value;
        else if (key == "Started")
            info.Started = QDateTime::fromString(value, Qt::ISODate);
    }
    if (info.Pid <= 0)
        return std::nullopt;
    return info;
}

// Reads a session file whose owner still holds its lock; removes the file of an
// ended session. A separate open file description is used, so even this process's
// own lock shows as held.
std::optional<TSessionInfo> ReadLive(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        // Nobody holds it: the session ended.
        ::unlink(QFile::encodeName(path).constData());
        ::flock(fd, LOCK_UN);
        ::close(fd);
        return std::nullopt;
    }
    QByteArray content;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, n);
    ::close(fd);
    return Parse(content);
}

} // namespace

namespace TSessionFiles {

QString Folder()
{
    return VendrixDataFolder() + QStringLiteral("/Sessions");
}

bool Register(const TSessionInfo& AInfo)
{
    QMutexLocker lock(&sessionLock);
    if (ownFd >= 0) {
        ::unlink(QFile::encodeName(ownPath).constData());
        ::close(ownFd);
        ownFd = -1;
    }
    QDir().mkpath(Folder());
    TSessionInfo info = AInfo;
    info.Pid = QCoreApplication::applicationPid();
    if (!info.Started.isValid())
        info.Started = QDateTime::currentDateTime();
    const QString path = FileOf(info.Pid);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    const QByteArray content = Render(info);
    if (::write(fd, content.constData(), static_cast<size_t>(content.size())) != content.size()) {
        ::close(fd);
        return false;
    }
    ownFd = fd;
    ownPath = path;
    return true;
}

void Unregister()
{
    QMutexLocker lock(&sessionLock);
    if (ownFd < 0)
        return;
    ::unlink(QFile::encodeName(ownPath).constData());
    ::close(ownFd);
    ownFd = -1;
}

QList<TSessionInfo> LiveSessions()
{
    QList<TSessionInfo> sessions;
    const QFileInfoList files = QDir(Folder()).entryInfoList({QStringLiteral("*.session")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        if (auto info = ReadLive(file.absoluteFilePath()))
            sessions << *info;
    return sessions;
}

std::optional<TSessionInfo> Find(qint64 APid)
{
    return ReadLive(FileOf(APid));
}

qint64 SQLiteWriterPid(const QString& ADatabaseFile)
{
    // In WAL mode the writer holds an exclusive lock on byte 120 of the "-shm" file
    // (the WAL-index write lock of the SQLite file format). The kernel's lock table
    // names its process; the file is never opened here, since closing a file
    // releases every lock this process holds on it, SQLite's own included.
    struct stat st {};
    if (::stat(QFile::encodeName(ADatabaseFile + QStringLiteral("-shm")).constData(), &st) != 0)
        return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    // The kernel's table reports a size of 0: read until the end, not to the size.
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    QByteArray table;
    char buffer[8192];
    for (qint64 n; (n = locks.read(buffer, sizeof buffer)) > 0;)
        table.append(buffer, n);
    const QString device = QStringLiteral("%1:%2:%3")
                               .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(st.st_ino);
    constexpr qint64 writeLockByte = 120;
    for (const QByteArray& line : table.split('\n')) {
        // "1: POSIX  ADVISORY  WRITE 4711 08:01:123456 120 120"
        const QStringList f = QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
        if (f.size() < 8 || f[1] != QLatin1String("POSIX") || f[3] != QLatin1String("WRITE") || f[5] != device)
            continue;
        const qint64 start = f[6].toLongLong();
        const qint64 end = f[7].trimmed() == QLatin1String("EOF") ? std::numeric_limits<qint64>::max()
                                                                   : f[7].trimmed().toLongLong();
        if (start <= writeLockByte && writeLockByte <= end)
            return f[4].toLongLong();
    }
    return 0;
}

QString ProgramOfProcess(qint64 APid)
{
    // The program's name as started (the kernel's short name is cut at 15 characters).
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(APid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray program = cmdline.readAll().split('\0').value(0);
    return QFileInfo(QFile::decodeName(program)).fileName();
}

} // namespace TSessionFiles
