#include "core/Folders.h"

#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

QString VendrixDataFolder()
{
    const QString home = qEnvironmentVariable("ORVANTA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/vendrix");
}

QString VendrixRuntimeFolder()
{
    const uid_t uid = getuid();
    auto privateFolder = [uid](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid
               && (st.st_mode & 077) == 0;
    };
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && privateFolder(xdg))
        return xdg + QStringLiteral("/vendrix");
    const QString own = QDir::tempPath() + QStringLiteral("/vendrix-%1").arg(uid);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (privateFolder(own))
        return own;
    Log().Add(letError, QStringLiteral("VendrixRuntimeFolder"),
              QStringLiteral("The folder %1 belongs to another user or is open to others; modules cannot meet")
                  .arg(own));
    return {};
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
