#include "core/platform/SessionFiles.h"

#include "core/FileLocks.h"
#include "core/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

const QString NotAvailable = QStringLiteral("N/A");

QByteArray ReadAll(int AFd)
{
    QByteArray content;
    char buffer[4096];
    for (ssize_t n; (n = ::read(AFd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        content.append(buffer, n);
    }
    return content;
}

bool WriteAll(int AFd, const QByteArray& ABytes)
{
    const char* p = ABytes.constData();
    qsizetype left = ABytes.size();
    while (left > 0) {
        const ssize_t n = ::write(AFd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

bool SameFile(const struct stat& AA, const struct stat& AB)
{
    return AA.st_dev == AB.st_dev && AA.st_ino == AB.st_ino;
}

QByteArray Encoded(const QString& APath)
{
    return QFile::encodeName(APath);
}

} // namespace

namespace TSessionFiles {

QString Folder()
{
    // One folder for every user of the workstation, so that each sees the others'
    // sessions: $ORVANTA_SESSIONS, the Sessions folder of a data folder the
    // installation names ($ORVANTA_HOME), else one beside the other programs'
    // shared temporary files.
    const QString named = qEnvironmentVariable("ORVANTA_SESSIONS");
    if (!named.isEmpty())
        return QDir::cleanPath(named);
    if (!qEnvironmentVariableIsEmpty("ORVANTA_HOME"))
        return VendrixDataFolder() + QStringLiteral("/Sessions");
    return QStringLiteral("/var/tmp/vendrix-sessions");
}

bool MakeFolder()
{
    // Like /tmp: everybody writes, only a file's owner removes it (sticky). A
    // folder of another user that anybody could empty is not used.
    const QString folder = Folder();
    const QByteArray path = Encoded(folder);
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
        if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != 01777)
            ::chmod(path.constData(), 01777);
        else if (st.st_uid != ::geteuid() && st.st_uid != 0 && (st.st_mode & S_IWOTH) && !(st.st_mode & S_ISVTX))
            return false;
        return true;
    }
    // A folder whose parents are missing (a data folder not made yet).
    return QDir().mkpath(folder) && ::chmod(path.constData(), 01777) == 0;
}

bool LockedInKernel(const struct stat& AFile)
{
    // A file this process may not open (another user's, 0600) tells through the
    // kernel's lock table whether its program holds it.
    const std::optional<QByteArray> table = TFileLocks::Table();
    if (!table)
        return true; // unknown: taken as alive, never removed
    const QString device = TFileLocks::DeviceAndInode(AFile.st_dev, AFile.st_ino);
    for (const QByteArray& line : table->split('\n')) {
        const QStringList f = QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
        if (f.size() >= 6 && f[1] == QLatin1String("FLOCK") && f[5] == device)
            return true;
    }
    return false;
}

QString NewGuid()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(16).toUpper();
}

QString UserInFileName(const QString& AUser)
{
    QString user = AUser;
    for (QChar& c : user)
        if (c == u'/' || c == u'#' || c.unicode() < 32)
            c = u'_';
    return user;
}

QString FileNameOf(const TSessionInfo& AInfo)
{
    return QStringLiteral("%1-%2+%3#%4.session")
        .arg(AInfo.ProgramPart)
        .arg(UserInFileName(AInfo.WindowsUser))
        .arg(AInfo.PID)
        .arg(AInfo.GUID);
}

TSessionFileName ParseFileName(const QString& AFileName)
{
    TSessionFileName name;
    static const QString suffix = QStringLiteral(".session");
    if (!AFileName.endsWith(suffix, Qt::CaseInsensitive))
        return name;
    const QString base = AFileName.left(AFileName.size() - suffix.size());
    const qsizetype hash = base.indexOf(u'#');
    const qsizetype dash = base.indexOf(u'-');
    const qsizetype plus = hash < 0 ? -1 : base.lastIndexOf(u'+', hash);
    if (hash < 0 || dash < 1 || plus <= dash)
        return name;
    bool partOk = false, pidOk = false;
    name.ProgramPart = base.left(dash).toInt(&partOk);
    name.PID = base.mid(plus + 1, hash - plus - 1).toLongLong(&pidOk);
    name.WindowsUser = base.mid(dash + 1, plus - dash - 1);
    name.GUID = base.mid(hash + 1);
    name.Valid = partOk && pidOk;
    return name;
}

QByteArray Render(const TSessionInfo& AInfo)
{
    QByteArray out = "[session]\n";
    auto line = [&out](const char* key, const QString& value) {
        QString clean = value;
        clean.replace(u'\n', u' ').replace(u'\r', u' ');
        out += QByteArray(key) + '=' + clean.toUtf8() + '\n';
    };
    line("ProgramPart", QString::number(AInfo.ProgramPart));
    line("TerminalName", AInfo.TerminalName);
    line("ApplicationName", AInfo.ApplicationName);
    line("UserID", AInfo.UserID);
    line("WindowsUser", AInfo.WindowsUser);
    line("GUID", AInfo.GUID);
    line("PID", QString::number(AInfo.PID));
    line("Started", AInfo.Started.toString(Qt::ISODate));
    line("TerminalServerName", AInfo.TerminalServerName);
    line("Database", AInfo.Database);
    return out;
}

TSessionInfo ReadFile(const QString& APath)
{
    TSessionInfo info;
    info.TerminalName = info.ApplicationName = info.UserID = info.WindowsUser = info.GUID = info.TerminalServerName =
        NotAvailable;
    info.FileName = APath;
    const int fd = ::open(Encoded(APath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Another user's session (its file is its owner's only): what its name says.
        if (const TSessionFileName name = ParseFileName(QFileInfo(APath).fileName()); name.Valid) {
            info.ProgramPart = name.ProgramPart;
            info.WindowsUser = name.WindowsUser;
            info.PID = name.PID;
            info.GUID = name.GUID;
        }
        return info;
    }
    const QByteArray content = ReadAll(fd);
    ::close(fd);
    bool inSession = false;
    for (const QByteArray& raw : content.split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.startsWith(u'[')) {
            inSession = text.compare(QLatin1String("[session]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = text.indexOf(u'=');
        if (!inSession || eq < 1)
            continue;
        const QString key = text.left(eq).trimmed().toLower();
        const QString value = text.mid(eq + 1).trimmed();
        if (key == QLatin1String("programpart"))
            info.ProgramPart = value.toInt();
        else if (key == QLatin1String("terminalname"))
            info.TerminalName = value;
        else if (key == QLatin1String("applicationname"))
            info.ApplicationName = value;
        else if (key == QLatin1String("userid"))
            info.UserID = value;
        else if (key == QLatin1String("windowsuser"))
            info.WindowsUser = value;
        else if (key == QLatin1String("guid"))
            info.GUID = value;
        else if (key == QLatin1String("pid"))
            info.PID = value.toLongLong();
        else if (key == QLatin1String("started"))
            info.Started = QDateTime::fromString(value, Qt::ISODate);
        else if (key == QLatin1String("terminalservername"))
            info.TerminalServerName = value;
        else if (key == QLatin1String("database"))
            info.Database = value;
    }
    return info;
}

QStringList Paths()
{
    QStringList paths;
    const QDir folder(Folder());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.session")}, QDir::Files | QDir::Hidden,
                                                     QDir::Unsorted);
    for (const QFileInfo& file : files)
        paths << file.absoluteFilePath();
    // A session being written is renamed within moments; one still there a minute
    // later was left by a program killed while writing it.
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("*.session.new")}, QDir::Files | QDir::Hidden, QDir::Unsorted))
        if (file.lastModified() < stale)
            RemoveIfOrphaned(file.absoluteFilePath());
    return paths;
}

bool RemoveIfOrphaned(const QString& APath)
{
    const QByteArray path = Encoded(APath);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == EACCES) {
        // Another user's file: alive while its lock is held. An ended one stays
        // until its owner (or the administrator) removes it, but is no session.
        struct stat there {};
        return ::lstat(path.constData(), &there) != 0 || !LockedInKernel(there);
    }
    if (fd < 0)
        return errno == ENOENT;
    // A separate open file description: even this process's own lock shows as held.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    struct stat opened {
    }, there{};
    bool ended = true;
    if (::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &there) == 0) {
        if (SameFile(opened, there))
            ::unlink(path.constData());
        else
            ended = false; // its program wrote it again in the meantime
    }
    ::close(fd);
    return ended;
}

QList<TSessionInfo> LiveSessions()
{
    QList<TSessionInfo> sessions;
    for (const QString& path : Paths())
        if (!RemoveIfOrphaned(path))
            sessions << ReadFile(path);
    return sessions;
}

std::optional<TSessionInfo> Find(qint64 APid)
{
    for (const QString& path : Paths()) {
        const TSessionFileName name = ParseFileName(QFileInfo(path).fileName());
        if (name.Valid && name.PID == APid && !RemoveIfOrphaned(path))
            return ReadFile(path);
    }
    return std::nullopt;
}

} // namespace TSessionFiles

TSessionFile::~TSessionFile()
{
    Release();
}

bool TSessionFile::Create(const TSessionInfo& AInfo, bool ALock)
{
    Release();
    FInfo = AInfo;
    FInfo.FileName.clear();
    FPath = TSessionFiles::Folder() + u'/' + TSessionFiles::FileNameOf(FInfo);
    if (ALock)
        return WriteLocked();
    if (!TSessionFiles::MakeFolder())
        return false;
    const int fd = ::open(Encoded(FPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);
    const bool written = WriteAll(fd, TSessionFiles::Render(FInfo));
    return ::close(fd) == 0 && written;
}

bool TSessionFile::Lock()
{
    if (FPath.isEmpty())
        return false;
    if (FFd >= 0 && HoldsFileAtPath())
        return true;
    return WriteLocked();
}

void TSessionFile::Release()
{
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
}

void TSessionFile::Remove()
{
    // Deleted while still locked, so no scan finds it unlocked in between.
    if (!FPath.isEmpty() && (FFd < 0 || HoldsFileAtPath()))
        ::unlink(Encoded(FPath).constData());
    Release();
}

bool TSessionFile::WriteLocked()
{
    if (!TSessionFiles::MakeFolder())
        return false;
    // Written beside, under a name no scan looks at, and renamed once locked: the
    // session file is never there without its lock. Its owner's alone, whatever
    // the program's umask.
    const QByteArray fresh = Encoded(FPath + QStringLiteral(".new"));
    const int fd = ::open(fresh.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fchmod(fd, 0600) != 0 || !WriteAll(fd, TSessionFiles::Render(FInfo))
        || ::rename(fresh.constData(), Encoded(FPath).constData()) != 0) {
        ::unlink(fresh.constData());
        ::close(fd);
        return false;
    }
    Release();
    FFd = fd;
    return true;
}

bool TSessionFile::HoldsFileAtPath() const
{
    struct stat held {
    }, there{};
    return ::fstat(FFd, &held) == 0 && ::lstat(Encoded(FPath).constData(), &there) == 0 && SameFile(held, there);
}

} // namespace vendrix
