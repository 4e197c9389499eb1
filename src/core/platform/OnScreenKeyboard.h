#pragma once
// The on-screen keyboard a till starts, chosen by a setting that every till of the
// database shares, so the setting only chooses and never commands: it names one of
// the known on-screen keyboards of the Linux desktops (found in /usr/bin or
// /usr/local/bin), or is the absolute path of a program that root owns and that
// nobody else may change. The default is "onboard"; a setting stored by the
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

} // namespace TOnScreenKeyboard

} // namespace vendrix
