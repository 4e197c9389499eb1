#include "core/Folders.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/SaveAtomically.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

// Whether APath is a folder of this user that nobody else may enter, not a link.
bool PrivateFolder(const QString& APath)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(APath).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
           && (st.st_mode & 077) == 0;
}

} // namespace

QString VendrixDataFolder()
{
    const QString home = qEnvironmentVariable("ORVANTA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    // Without HOME the folder of the user's account entry is the home: a data folder
    // below "/" would be shared by every user started that way.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (qEnvironmentVariable("HOME").isEmpty() && !QDir::isAbsolutePath(xdg)) {
        const passwd* entry = ::getpwuid(::getuid());
        if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/' || QByteArray(entry->pw_dir) == "/")
            throw EOrvantaException(QStringLiteral("VendrixDataFolder"), QString(),
                                    QStringLiteral("There is no home folder (HOME is not set): set ORVANTA_HOME"));
        return QDir::cleanPath(QFile::decodeName(entry->pw_dir)) + QStringLiteral("/.local/share/vendrix");
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/vendrix");
}

QString VendrixRuntimeFolder()
{
    const uid_t uid = getuid();
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && PrivateFolder(xdg))
        return xdg + QStringLiteral("/vendrix");
    const QString own = QDir::tempPath() + QStringLiteral("/vendrix-%1").arg(uid);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (PrivateFolder(own))
        return own;
    Log().Add(
        letError, QStringLiteral("VendrixRuntimeFolder"),
        QStringLiteral("The folder %1 belongs to another user or is open to others; modules cannot meet").arg(own));
    return {};
}

QString PrivateTemporaryFolder(const QString& APart)
{
    const QString runtime = VendrixRuntimeFolder();
    const QString folder = (runtime.isEmpty() ? VendrixDataFolder() + QStringLiteral("/tmp") : runtime)
                           + QLatin1Char('/') + SafeFileName(APart);
    if (MakePrivateFolder(folder) && PrivateFolder(folder))
        return folder;
    Log().Add(letError, QStringLiteral("PrivateTemporaryFolder"),
              QStringLiteral("The folder %1 is a link, another user's or open to others; it is not used").arg(folder));
    return {};
}

bool WritePrivateFile(const QString& AFileName, const QByteArray& AData, QString& AError)
{
    const QString folder = QFileInfo(AFileName).absolutePath();
    if (!PrivateFolder(folder)) {
        AError = QStringLiteral("%1: the folder is a link, another user's or open to others").arg(AFileName);
        return false;
    }
    // The whole file or none: it takes the name (an earlier copy or a link someone
    // planted is replaced, what a link points to stays untouched) only once written.
    TAtomicFile file(AFileName, 0600);
    if (file.Open() && file.write(AData) == AData.size() && file.Commit())
        return true;
    file.Cancel();
    AError = QStringLiteral("%1: %2").arg(AFileName, file.Cause());
    return false;
}

QString LoginSessionId()
{
    const QString xdg = qEnvironmentVariable("XDG_SESSION_ID").trimmed();
    if (!xdg.isEmpty())
        return SafeFileName(xdg);
    QFile audit(QStringLiteral("/proc/self/sessionid"));
    if (audit.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const quint32 id = audit.readAll().trimmed().toUInt(&ok);
        // 4294967295: the process belongs to no audited login.
        if (ok && id != 0xFFFFFFFFu)
            return QString::number(id);
    }
    return QStringLiteral("0");
}

QString SafeFileName(const QString& AText)
{
    QString out;
    for (const QChar c : AText)
        out += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' || c == u'.' ? c : u'_';
    if (out.isEmpty() || out.startsWith(u'.'))
        out.prepend(u'_');
    return out;
}

bool MakePrivateFolder(const QString& APath)
{
    const QString path = QDir::cleanPath(QDir(APath).absolutePath());
    if (QFileInfo(path).isDir())
        return true;
    if (!MakePrivateFolder(QFileInfo(path).path()))
        return false;
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(path).isDir());
}

bool MakePrivateFile(const QString& AFileName)
{
    if (!MakePrivateFolder(QFileInfo(AFileName).absolutePath()))
        return false;
    const int fd = ::open(QFile::encodeName(AFileName).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace vendrix
