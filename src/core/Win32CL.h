#pragma once
// Questions about the machine, the user, the session and the running program: the
// terminal name this workstation is known by, the program file, its version and start
// time, the system's up-time, write access to a folder, and turning the last system
// error into the system's own exception.

#include "core/VersionNumber.h"

#include <QDateTime>
#include <QHash>
#include <functional>
#include <QString>

namespace vendrix {

// The version of a program file: major, minor, release and build, with the comment
// and revision texts it carries.
namespace TWin32CL {

// Full file name of the running program.
QString GetModuleName();
// When the process with that id (0: this one) started, in local time; invalid when
// the system does not tell.
QDateTime GetApplicationStartTime(qint64 AProcessId = 0);
// "1 Days 2 Hours 3 Minutes 4 Seconds" since the system started, or for the given
// number of milliseconds.
QString GetSystemUptime();
QString GetSystemUptime(qint64 AUptimeMSecs);
// The operating-system user the program runs as (the account's name, else $USER).
QString GetUser();
QString GetCompName();
// How the user reaches this machine, as a person names it; empty for a seat at
// the machine itself. From the environment the session was started with: an
// SSH connection ("SSH 10.0.0.5", its client's address), an xrdp session
// ("xrdp"), or a remote session that the login manager records for the
// session XDG_SESSION_ID ("remote HOST"). AEnvironment names the variables to
// read (the process's own when empty); ALoginManager answers the session's
// properties as `loginctl show-session ID -p Remote -p RemoteHost` prints them
// (by default loginctl itself, given a second to answer).
QString GetRemoteSession(const QHash<QString, QString>& AEnvironment = {},
                         const std::function<QString(const QString& ASessionId)>& ALoginManager = {});
// Bits per pixel of the primary display; 0 in a program without a display (no
// GUI application, no screen).
int GetColorDepth();
// A probe file can be written into (and removed from) the folder part of APath.
bool HasWriteAccess(const QString& APath);
bool IsDebuggerAttached();
// The name this workstation is known by to the suite: LoginTerminal when given, as
// given. Otherwise, with ALocalTerminalName, the "Terminal" command-line option
// (/Terminal:NAME) or the environment variable ORVANTA_TERMINAL, which name the seat
// of a shared or remote machine; then the host name. Trimmed and upper-cased,
// "LOCALHOST" skipped; "DEFAULT" when nothing is found.
QString GetTerminal(const QString& ALoginTerminal, bool ALocalTerminalName);
// Str with $NAME, ${NAME} and %NAME% replaced by the environment's values; unknown
// names stay as written.
QString ExpandEnvironmentVars(const QString& AStr);
// The version built into this program for its own file; zeros and empty texts for
// any other file.
TVersionNumber GetFileVersion(const QString& AFileName);
// The first 16 hexadecimal digits (upper case) of a new GUID.
QString GetGlobalUniqueIdentifier();
// Raises EOrvantaException "AClass.AProcedure: ADescription: <system error text>",
// with "\rmethod AMethod in ALib library." when a method or library is named.
[[noreturn]] void RaiseLastOSError(const QString& AClass, const QString& AProcedure, const QString& ADescription,
                                   const QString& AMethod = QString(), const QString& ALib = QString());

} // namespace TWin32CL

} // namespace vendrix
