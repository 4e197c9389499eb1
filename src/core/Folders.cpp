#include "core/Folders.h"

#include "core/OrvantaException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool MakePrivateFolder(const QString& Path)
{
    const QString path = QDir::cleanPath(QDir(Path).absolutePath());
    if (QFileInfo(path).isDir())
        return true;
    if (!MakePrivateFolder(QFileInfo(path).path()))
        return false;
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(path).isDir());
}

bool MakePrivateFile(const QString& FileName)
{
    if (!MakePrivateFolder(QFileInfo(FileName).absolutePath()))
        return false;
    const int fd = ::open(QFile::encodeName(FileName).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
