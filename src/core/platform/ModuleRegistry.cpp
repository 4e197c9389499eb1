#include "core/platform/ModuleRegistry.h"

#include "core/Folders.h"

#include <QSettings>
#include <unistd.h>

namespace vendrix {

namespace {

// A key is one group of the ini file; "\" and "/" would open subgroups.
QString Group(const QString& AKey)
{
    QString group = AKey;
    return group.replace(u'\\', u'|').replace(u'/', u'|');
}

} // namespace

namespace TModuleRegistry {

QString FileName(const QString& ATerminal)
{
    // Users that share a data folder (a terminal server) keep apart, as their
    // registry hives did.
    return VendrixDataFolder() + QStringLiteral("/Registry/%1/%2.ini").arg(getuid()).arg(SafeFileName(ATerminal));
}

void Write(const QString& ATerminal, const QString& AKey, const TModuleWindow& AWindow)
{
    // The user's own, whatever the program's umask: made 0600 (in 0700 folders)
    // before the first write, and the ini file keeps that mode when rewritten.
    MakePrivateFile(FileName(ATerminal));
    QSettings ini(FileName(ATerminal), QSettings::IniFormat);
    ini.beginGroup(Group(AKey));
    ini.setValue(QStringLiteral("Pid"), AWindow.Pid);
    ini.setValue(QStringLiteral("Channel"), AWindow.Channel);
    ini.endGroup();
    ini.sync();
}

TModuleWindow Read(const QString& ATerminal, const QString& AKey)
{
    QSettings ini(FileName(ATerminal), QSettings::IniFormat);
    ini.beginGroup(Group(AKey));
    TModuleWindow window;
    window.Pid = ini.value(QStringLiteral("Pid"), 0).toLongLong();
    window.Channel = ini.value(QStringLiteral("Channel")).toString();
    return window;
}

} // namespace TModuleRegistry

} // namespace vendrix
