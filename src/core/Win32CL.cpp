/*
 * Answers each question from the operating system itself: files under /proc, environment
 * variables, the account database, Qt, or the loginctl program. The functions share no state, and
 * most can be called in any order; RaiseLastOSError alone depends on what ran just before it,
 * since it reads errno. A failed lookup mostly comes back as an empty, zero or invalid value
 * instead of an exception. GetTerminal tries its sources from the most specific to the host name,
 * and GetRemoteSession asks an outside program only when the environment has not settled the
 * matter.
 */
#include "core/Win32CL.h"

#include "core/CmdParamList.h"
#include "core/FileCL.h"
#include "core/OrvantaException.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QUuid>
#include <cerrno>
#include <ctime>
#include <pwd.h>
#include <unistd.h>

namespace vendrix {

#ifndef VENDRIX_VERSION
#error "VENDRIX_VERSION must name the program's version"
#endif

namespace {

// An unreadable file gives an empty text, so callers find no match in it and need no error path of
// their own.
QString ReadProcFile(const QString& APath)
{
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// A terminal name as the suite keys it: trimmed, upper case, never "LOCALHOST".
QString TerminalName(const QString& ACandidate)
{
    const QString name = ACandidate.trimmed().toUpper();
    // Compared after trimming and upper-casing, so " localhost" is caught too; the empty result
    // sends GetTerminal on to its next source.
    return name == QLatin1String("LOCALHOST") ? QString() : name;
}

} // namespace

namespace TWin32CL {

QString GetModuleName()
{
    return TFileCL::ModuleFileName();
}

QDateTime GetApplicationStartTime(qint64 AProcessId)
{
    const QString pid = AProcessId > 0 ? QString::number(AProcessId) : QStringLiteral("self");
    const QString stat = ReadProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The program name in parentheses may hold blanks; the fields follow its end.
    const qsizetype close = stat.lastIndexOf(QLatin1Char(')'));
    if (close < 0)
        return {};
    // Skipping two characters passes ") ", so index 0 is field 3, the process state, and index 19
    // is field 22. A short line yields an empty text there, which fails the number conversion
    // below.
    const QStringList fields = stat.mid(close + 2).split(QLatin1Char(' '));
    // Field 22 of the line ("starttime") is the 20th after the name.
    bool ok = false;
    const qint64 ticks = fields.value(19).toLongLong(&ok);
    if (!ok)
        return {};
    static const QRegularExpression btime(QStringLiteral("^btime (\\d+)$"), QRegularExpression::MultilineOption);
    const auto boot = btime.match(ReadProcFile(QStringLiteral("/proc/stat")));
    if (!boot.hasMatch())
        return {};
    const qint64 bootMSecs = boot.captured(1).toLongLong() * 1000;
    // The start is counted in clock ticks since boot, and btime is the boot in seconds since 1970.
    // With 100 ticks a second, 250 ticks add 2500 ms; multiplying before dividing keeps the
    // fraction of a second.
    return QDateTime::fromMSecsSinceEpoch(bootMSecs + ticks * 1000 / sysconf(_SC_CLK_TCK));
}

QString GetSystemUptime()
{
    timespec now{};
    // CLOCK_BOOTTIME also counts the time the machine was suspended, which CLOCK_MONOTONIC leaves
    // out on Linux.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return GetSystemUptime(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
}

QString GetSystemUptime(qint64 AUptimeMSecs)
{
    // Each remainder drops the larger units before the division: 93784000 ms is 1 day with 7384000
    // left, then 2 hours, 3 minutes and 4 seconds.
    const qint64 days = AUptimeMSecs / 86400000;
    const qint64 hours = AUptimeMSecs % 86400000 / 3600000;
    const qint64 minutes = AUptimeMSecs % 3600000 / 60000;
    const qint64 seconds = AUptimeMSecs % 60000 / 1000;
    return QStringLiteral("%1 Days %2 Hours %3 Minutes %4 Seconds").arg(days).arg(hours).arg(minutes).arg(seconds);
}

QString GetUser()
{
    // The effective user counts, so a program started under another account's rights reports that
    // account. $USER serves only when the id has no account entry.
    if (const passwd* pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString GetRemoteSession(const QHash<QString, QString>& AEnvironment,
                         const std::function<QString(const QString& ASessionId)>& ALoginManager)
{
    const auto value = [&](const char* AName) {
        return AEnvironment.isEmpty() ? qEnvironmentVariable(AName) : AEnvironment.value(QLatin1String(AName));
    };
    // "client-address client-port server-address server-port"
    const QString ssh = value("SSH_CONNECTION").section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!ssh.isEmpty())
        return QStringLiteral("SSH ") + ssh;
    if (!value("SSH_CLIENT").isEmpty())
        return QStringLiteral("SSH ") + value("SSH_CLIENT").section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!value("XRDP_SESSION").isEmpty() || !value("XRDP_SOCKET_PATH").isEmpty())
        return QStringLiteral("xrdp");
    const QString session = value("XDG_SESSION_ID");
    if (session.isEmpty())
        return QString();
    // The lambda is called on the spot, and only when no ALoginManager was passed. A loginctl that
    // is absent or takes over a second gives an empty text, which ends as "not remote".
    const QString properties = ALoginManager ? ALoginManager(session) : [&session] {
        QProcess loginctl;
        loginctl.start(QStringLiteral("loginctl"),
                       {QStringLiteral("show-session"), session, QStringLiteral("-p"), QStringLiteral("Remote"),
                        QStringLiteral("-p"), QStringLiteral("RemoteHost")});
        if (!loginctl.waitForFinished(1000)) {
            loginctl.kill();
            loginctl.waitForFinished(100);
            return QString();
        }
        return QString::fromLocal8Bit(loginctl.readAllStandardOutput());
    }();
    QString remote;
    QString host;
    for (const QString& line : properties.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The "=" belongs to the prefix, otherwise a "RemoteHost=" line would match here as well.
        // The lines may come in either order, so both are collected before the decision.
        if (line.startsWith(QLatin1String("Remote=")))
            remote = line.mid(7).trimmed();
        else if (line.startsWith(QLatin1String("RemoteHost=")))
            host = line.mid(11).trimmed();
    }
    if (remote != QLatin1String("yes"))
        return QString();
    return host.isEmpty() ? QStringLiteral("remote") : QStringLiteral("remote ") + host;
}

QString GetCompName()
{
    return QSysInfo::machineHostName();
}

int GetColorDepth()
{
    // The cast also fails when no application object exists, so the screen is asked for only under
    // a running GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

bool HasWriteAccess(const QString& APath)
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull())
        return false;
    // Only the part up to the last slash is tested: "/data/x" and "/data/" both probe "/data/",
    // while "/data" probes "/". Without a slash the folder is empty and the probe lands in the
    // current directory.
    const QString folder = APath.left(APath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString probe = folder + QString::number(guid.data1) + QStringLiteral(".tmp");
    QFile file(probe);
    // NewOnly refuses a name that already exists, so the probe can neither overwrite nor
    // afterwards delete somebody's file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = file.write("x", 1) == 1 && file.flush();
    file.close();
    // The removal stands first in the condition so that it runs even when the write failed; the
    // other way round, a full disk would leave the probe behind.
    return QFile::remove(probe) && written;
}

bool IsDebuggerAttached()
{
    static const QRegularExpression tracer(QStringLiteral("^TracerPid:\\s*(\\d+)"),
                                           QRegularExpression::MultilineOption);
    // The kernel reports 0 here when no process is tracing this one. An unreadable status file
    // counts as no debugger.
    const auto match = tracer.match(ReadProcFile(QStringLiteral("/proc/self/status")));
    return match.hasMatch() && match.captured(1) != QLatin1String("0");
}

// ALoginTerminal is returned untouched, neither trimmed nor upper-cased; every other source passes
// through TerminalName. The command-line option comes before the environment variable, and a blank
// or "LOCALHOST" candidate falls through to the next.
QString GetTerminal(const QString& ALoginTerminal, bool ALocalTerminalName)
{
    if (!ALoginTerminal.isEmpty())
        return ALoginTerminal;
    if (ALocalTerminalName) {
        TCmdParamList options;
        options.Init();
        for (const QString& candidate :
             {options.Values(QStringLiteral("Terminal")), qEnvironmentVariable("ORVANTA_TERMINAL")}) {
            const QString name = TerminalName(candidate);
            if (!name.isEmpty())
                return name;
        }
    }
    const QString host = TerminalName(GetCompName());
    return host.isEmpty() ? QStringLiteral("DEFAULT") : host;
}

// Copies the text between the references and replaces each one in a single pass, so a value that
// itself contains $NAME is not expanded again. With HOME=/root, "x$HOME/y" gives "x", "/root" and
// the rest "/y".
QString ExpandEnvironmentVars(const QString& AStr)
{
    static const QRegularExpression reference(
        QStringLiteral("\\$\\{([A-Za-z_][A-Za-z0-9_]*)\\}|\\$([A-Za-z_][A-Za-z0-9_]*)|%([A-Za-z_][A-Za-z0-9_()]*)%"));
    QString out;
    qsizetype last = 0;
    for (auto it = reference.globalMatch(AStr); it.hasNext();) {
        const auto m = it.next();
        // One alternative of the pattern matches at a time, so just one of the three groups holds
        // the name.
        QString name = m.captured(1);
        if (name.isEmpty())
            name = m.captured(2);
        if (name.isEmpty())
            name = m.captured(3);
        out += AStr.mid(last, m.capturedStart() - last);
        const QByteArray key = name.toLocal8Bit();
        // Asking whether the variable is set separates an empty one, which is replaced by nothing,
        // from an unknown one, which stays as written.
        out += qEnvironmentVariableIsSet(key.constData()) ? qEnvironmentVariable(key.constData()) : m.captured();
        last = m.capturedEnd();
    }
    return out + AStr.mid(last);
}

TVersionNumber GetFileVersion(const QString& AFileName)
{
    TVersionNumber version;
    const QString own = QFileInfo(TFileCL::ModuleFileName()).canonicalFilePath();
    // Canonical paths resolve links, so the program is recognised through a symbolic link too.
    // They are empty for files that don't exist, hence the check on own: two empty paths would
    // otherwise compare equal.
    if (own.isEmpty() || QFileInfo(AFileName).canonicalFilePath() != own)
        return version;
    const QStringList parts = QStringLiteral(VENDRIX_VERSION).split(QLatin1Char('.'));
    // Absent or non-numeric parts become 0, as do parts above 65535: "2.5" reads as 2, 5, 0, 0.
    version.V1 = parts.value(0).toUShort();
    version.V2 = parts.value(1).toUShort();
    version.V3 = parts.value(2).toUShort();
    version.V4 = parts.value(3).toUShort();
    return version;
}

QString GetGlobalUniqueIdentifier()
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull())
        return {};
    // Id128 writes 32 digits without braces or dashes, so the cut at 16 keeps half of the GUID's
    // bits.
    return QString::fromLatin1(guid.toByteArray(QUuid::Id128)).left(16).toUpper();
}

void RaiseLastOSError(const QString& AClass, const QString& AProcedure, const QString& ADescription,
                      const QString& AMethod, const QString& ALib)
{
    // errno is read before anything else here, since later library calls may overwrite it. For the
    // same reason callers must come here straight after the failed call.
    const QString error = qt_error_string(errno);
    // Naming either one selects the long form; the other then appears as an empty text.
    if (!ALib.isEmpty() || !AMethod.isEmpty())
        throw EOrvantaException::CreateFmt(AClass, AProcedure, QStringLiteral("%s: %s\rmethod %s in %s library."),
                                           {ADescription, error, AMethod, ALib});
    throw EOrvantaException::CreateFmt(AClass, AProcedure, QStringLiteral("%s: %s"), {ADescription, error});
}

} // namespace TWin32CL

} // namespace vendrix
