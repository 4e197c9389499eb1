#pragma once
// The on-screen keyboard a till starts, chosen by a setting that every till of the
// database shares, so the setting only chooses and never commands: it names one of
// the known on-screen keyboards of the Linux desktops (found in /usr/bin or
// /usr/local/bin), or is the full path of a program the administrator placed in
// the installation's own folder (the folder of the program), which root owns and
// nobody else may change. Anything else (a shell, any other program of the system,
// a relative path, a path through "..", a link that leads out of that folder) is
// refused with the reason. The default is "onboard"; a setting stored by the
// till's Windows versions, whose default was "osk.exe", stands for the first known
// keyboard installed. The program runs without a shell and without arguments.

#include <QString>
#include <QStringList>

namespace vendrix {

namespace TOnScreenKeyboard {

// The names the setting may give, in the order the default tries them.
QStringList KnownPrograms();

// Whether ASetting is the Windows default stored by the till's earlier versions.
bool IsWindowsDefault(const QString& ASetting);
// Whether ASetting names one of the known keyboards.
bool IsKnown(const QString& ASetting);

// The program ASetting chooses; empty with the reason in AReason when it chooses
// none that may run (also for an empty setting, whose reason is empty).
QString Program(const QString& ASetting, QString& AReason);
// The same with the installation's folder given (the program's own folder by default).
QString Program(const QString& ASetting, const QString& AInstallationFolder, QString& AReason);

// The installation's own folder: where the running program lies.
QString InstallationFolder();

} // namespace TOnScreenKeyboard

} // namespace vendrix
