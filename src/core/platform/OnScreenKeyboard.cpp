/*
 * Turns a keyboard setting into the path of a program that may be started, or into an empty string
 * with a reason. The trimmed setting is tried as the Windows default, then as a known name, then
 * as an absolute path directly inside the installation's folder. Each of these routes ends in
 * TrustedFile with the same rule, so a matching name or place alone is not enough. Nothing is
 * started here and no state is kept between calls.
 */
#include "core/platform/OnScreenKeyboard.h"

#include "core/TrustedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vendrix {

namespace {

const QStringList kFolders{QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")};

TTrustedFileRule RootProgram()
{
    return TTrustedFileRule{static_cast<uid_t>(-1), true};
}

// The known program of that name in the fixed folders; empty when none may run.
QString Installed(const QString& AName, QString& AReason)
{
    // Set before the search so that it stands when neither folder holds the name.
    AReason = QStringLiteral("%1 is not installed").arg(AName);
    for (const QString& folder : kFolders) {
        const QString candidate = folder + QLatin1Char('/') + AName;
        if (!QFileInfo::exists(candidate))
            continue;
        // A refused copy in /usr/bin does not end the search; the one in /usr/local/bin still gets
        // its turn.
        const QString program = TrustedFile(candidate, RootProgram(), AReason);
        if (!program.isEmpty())
            return program;
    }
    return {};
}

} // namespace

bool TOnScreenKeyboard::IsWindowsDefault(const QString& ASetting)
{
    const QString setting = ASetting.trimmed();
    // "C:\Windows\System32\osk.exe" and "OSK.EXE" match; "/opt/osk.exe" has no backslash and is
    // treated as a path instead.
    return setting.endsWith(QLatin1String("osk.exe"), Qt::CaseInsensitive)
           && (setting.contains(QLatin1Char('\\'))
               || setting.compare(QLatin1String("osk.exe"), Qt::CaseInsensitive) == 0);
}

bool TOnScreenKeyboard::IsKnown(const QString& ASetting)
{
    return KnownPrograms().contains(ASetting.trimmed(), Qt::CaseInsensitive);
}

QStringList TOnScreenKeyboard::KnownPrograms()
{
    return {QStringLiteral("onboard"), QStringLiteral("florence"), QStringLiteral("matchbox-keyboard"),
            QStringLiteral("squeekboard")};
}

QString TOnScreenKeyboard::InstallationFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString TOnScreenKeyboard::Program(const QString& ASetting, QString& AReason)
{
    return Program(ASetting, InstallationFolder(), AReason);
}

QString TOnScreenKeyboard::Program(const QString& ASetting, const QString& AInstallationFolder, QString& AReason)
{
    AReason.clear();
    const QString setting = ASetting.trimmed();
    if (setting.isEmpty())
        return {};
    if (IsWindowsDefault(setting)) {
        for (const QString& name : KnownPrograms()) {
            const QString program = Installed(name, AReason);
            if (!program.isEmpty())
                return program;
        }
        // Replaces the reason of the last name tried, which would mention that one keyboard only.
        AReason = QStringLiteral("none of %1 is installed").arg(KnownPrograms().join(QStringLiteral(", ")));
        return {};
    }
    // "Onboard" is looked up as "onboard": the listed spelling goes to the file system, which
    // distinguishes case.
    for (const QString& name : KnownPrograms())
        if (setting.compare(name, Qt::CaseInsensitive) == 0)
            return Installed(name, AReason);
    if (!QDir::isAbsolutePath(setting)) {
        AReason = QStringLiteral("\"%1\" is neither a known on-screen keyboard (%2) nor the path of a program")
                      .arg(setting, KnownPrograms().join(QStringLiteral(", ")));
        return {};
    }
    // A path of a program the administrator placed in the installation's folder,
    // written as it lies there: no step through "..", no link leading elsewhere.
    if (QDir::cleanPath(setting) != setting || setting.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        AReason = QStringLiteral("\"%1\" is not a plain path (it holds \"..\", \".\" or \"//\")").arg(setting);
        return {};
    }
    // Both sides are resolved, so an installation folder reached through a link still compares
    // equal. A missing folder resolves to an empty string, and without the isEmpty test two
    // missing folders would match. With /opt/app installed, /opt/app/tools/kbd is refused because
    // its folder differs.
    const QString installation = QFileInfo(AInstallationFolder).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(setting).absolutePath()).canonicalFilePath();
    if (installation.isEmpty() || folder != installation) {
        AReason = QStringLiteral("%1 is not in the installation's folder %2; only the known on-screen keyboards "
                                 "(%3) or a program placed there may be started")
                      .arg(setting, AInstallationFolder, KnownPrograms().join(QStringLiteral(", ")));
        return {};
    }
    // The folder check above leaves the last name unresolved, so a link is followed here. An empty
    // target (no such file, or a dangling link) is left to TrustedFile.
    const QString target = QFileInfo(setting).canonicalFilePath();
    if (!target.isEmpty() && QFileInfo(target).absolutePath() != installation) {
        AReason = QStringLiteral("%1 leads out of the installation's folder %2 (to %3)")
                      .arg(setting, AInstallationFolder, target);
        return {};
    }
    return TrustedFile(setting, RootProgram(), AReason);
}

} // namespace vendrix
