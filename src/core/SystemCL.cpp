#include "core/SystemCL.h"

#include "core/Dialog.h"
#include "core/FileCL.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vendrix {

namespace {

// What to run for a desktop operation on a file, or why nothing can be run.
struct ShellCommand {
    int Error = srStarted;
    QString Program;
    QStringList Arguments;
    QString Folder;
};

ShellCommand ResolveShell(const QString& AOp, const QString& AFn, const QStringList& AParams, const QString& ADir)
{
    ShellCommand cmd;
    if (!ADir.isEmpty() && !QFileInfo(ADir).isDir()) {
        cmd.Error = srPathNotFound;
        return cmd;
    }
    cmd.Folder = ADir;
    const bool address =
        AFn.contains(QLatin1String("://")) || AFn.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    const QFileInfo file(QDir(ADir.isEmpty() ? QDir::currentPath() : ADir), AFn);
    if (!address && !file.exists()) {
        cmd.Error = srFileNotFound;
        return cmd;
    }
    const QString verb = AOp.toLower();
    QString handler;
    if (verb == QLatin1String("print")) {
        handler = QStringLiteral("lp");
    } else if (verb.isEmpty() || verb == QLatin1String("open")) {
        if (!address && file.isFile() && file.isExecutable()) {
            cmd.Program = file.absoluteFilePath();
            cmd.Arguments = AParams;
            return cmd;
        }
        handler = QStringLiteral("xdg-open");
    } else {
        cmd.Error = srNoAssociation;
        return cmd;
    }
    cmd.Program = QStandardPaths::findExecutable(handler);
    if (cmd.Program.isEmpty())
        cmd.Error = srNoAssociation;
    cmd.Arguments = {address ? AFn : file.absoluteFilePath()};
    return cmd;
}

bool StartDetached(const ShellCommand& ACmd)
{
    return QProcess::startDetached(ACmd.Program, ACmd.Arguments, ACmd.Folder);
}

QString ShellErrorText(int ACode, const QString& AFileName)
{
    switch (ACode) {
    case srOutOfMemory:
        return QStringLiteral("The operating system is out of memory or resources.\rSolution: Reboot your system!");
    case srFileNotFound:
        return QStringLiteral("The specified path was not found. FileName: ") + AFileName;
    case srPathNotFound:
        return QStringLiteral("The specified path was not found.");
    case srAccessDenied:
        return QStringLiteral("The operating system denied access to the specified file.\r")
               + QCoreApplication::translate("TSystemCL", "Contact your System Administrator");
    case 8:
        return QStringLiteral("There was not enough memory to complete the operation.\rSolution: Reboot your system!");
    case 11:
        return QStringLiteral("The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    case 26:
        return QStringLiteral("A sharing violation occurred.\rSolution: Reboot your system!");
    case 27:
        return QStringLiteral("The filename association is incomplete or invalid.");
    case 28:
        return QStringLiteral("The DDE transaction could not be completed because the request timed out.");
    case 29:
        return QStringLiteral("The DDE transaction failed.");
    case 30:
        return QStringLiteral("The DDE transaction could not be completed because other DDE transactions were "
                              "being processed.");
    case srNoAssociation:
        return QStringLiteral("There is no application associated with the given filename extension.");
    case 32:
        return QStringLiteral("The specified dynamic-link library was not found.");
    default:
        return {};
    }
}

} // namespace

namespace TSystemCL {

int QXExecuteFile(const QString& AFileName, const QStringList& AParams, const QString& ADefaultDir)
{
    ShellCommand cmd = ResolveShell(QString(), AFileName, AParams, ADefaultDir);
    if (cmd.Error == srStarted && !StartDetached(cmd))
        cmd.Error = srAccessDenied;
    if (cmd.Error <= 32) {
        const QString text = ShellErrorText(cmd.Error, AFileName);
        if (!text.isEmpty())
            TDialog::MessageDLGCenter(nullptr, text, mtError, {mbOK});
    }
    return cmd.Error;
}

int ExecuteFile(const QString& AFileName, const QStringList& AParams, const QString& ADefaultDir)
{
    return QXExecuteFile(AFileName, AParams, ADefaultDir);
}

void ExecuteSysNativeFile(const QString& AFileName, const QStringList& AParams)
{
    QXExecuteFile(AFileName, AParams, QFileInfo(AFileName).path());
}

bool QxShellExecuteEx(const QString& APath, const QString& AFileName, const QString& AOperation,
                      const QStringList& AParameters)
{
    const ShellCommand cmd =
        ResolveShell(AOperation, AFileName, AParameters, APath.isEmpty() ? TFileCL::AppPath() : APath);
    return cmd.Error == srStarted && StartDetached(cmd);
}

int ShellExec(const QString& AOp, const QString& AFn, const QStringList& APar, const QString& ADir, bool AWait)
{
    const ShellCommand cmd = ResolveShell(AOp, AFn, APar, ADir);
    if (cmd.Error != srStarted)
        return -1;
    if (!AWait)
        return StartDetached(cmd) ? 0 : -1;
    QProcess process;
    process.setWorkingDirectory(cmd.Folder);
    process.start(cmd.Program, cmd.Arguments);
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool QXFindCmdLineSwitch(const QString& ASwitch, const QString& ASwitchChars)
{
    return QXFindCmdLineSwitch(ASwitch, ASwitchChars,
                               QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
}

bool QXFindCmdLineSwitch(const QString& ASwitch, const QString& ASwitchChars, const QStringList& AArguments)
{
    for (qsizetype i = 1; i < AArguments.size(); ++i) {
        QString argument = AArguments[i];
        if (argument.isEmpty())
            continue;
        if (!ASwitchChars.isEmpty()) {
            if (!ASwitchChars.contains(argument[0]))
                continue;
            argument.remove(0, 1);
        }
        if (argument.compare(ASwitch, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString GetBuildToolVersionString()
{
#if defined(__clang__)
    return QStringLiteral("Clang " __clang_version__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__);
#else
    return QStringLiteral("unknown compiler");
#endif
}

void GetFixedColors(TColor& ABackGroundColor, TColor& ATextColor, TProgramPart AUsedBy)
{
    ATextColor = RGBColor(255, 255, 255);
    switch (AUsedBy) {
    case ppMarketing: ABackGroundColor = RGBColor(177, 70, 194); break;
    case ppVendrix: ABackGroundColor = RGBColor(192, 0, 121); break;
    case ppHotelSetup: ABackGroundColor = RGBColor(255, 185, 0); break;
    case ppManagement: ABackGroundColor = RGBColor(231, 72, 86); break;
    case ppReports: ABackGroundColor = RGBColor(78, 180, 82); break;
    default: ABackGroundColor = RGBColor(0, 120, 215); break;
    }
}

TColor ReturnHallColor(THallColor AValue)
{
    switch (AValue) {
    case HallGreen: return RGBColor(204, 230, 204);
    case HallPink: return RGBColor(255, 204, 204);
    case HallBlue: return RGBColor(204, 204, 255);
    case HallYellow: return RGBColor(255, 255, 204);
    case HallTurkis: return RGBColor(117, 255, 225);
    case HallPistacie: return RGBColor(225, 255, 207);
    case HallViolet: return RGBColor(192, 192, 192);
    case HallYellowSpec: return RGBColor(255, 189, 23);
    case HallOrange: return RGBColor(255, 145, 120);
    default: return 0;
    }
}

TProgramPart SelectedArea2ProgramPart(TSelectorAreaFunctions ASelectorAreaFunction)
{
    switch (ASelectorAreaFunction) {
    case afExecBooking: return ppReception;
    case afExecVendrix: return ppVendrix;
    case afExecMarketing: return ppMarketing;
    case afExecManagement: return ppManagement;
    case afExecHotelSetUp: return ppHotelSetup;
    case afExecReports: return ppReports;
    case afExecNightAudit: return ppNightAudit;
    default: return ppSelector;
    }
}

QString EJournalFormatDate(const QDate& AValue)
{
    return AValue.toString(QStringLiteral("yyyy-MM-dd"));
}

QString EJournalFormatDateAndTime(const QDateTime& AValue)
{
    return AValue.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString EJournalFormatTime(const QTime& AValue)
{
    return AValue.toString(QStringLiteral("HH:mm:ss"));
}

QString EJournalFormatYear(const QDate& AValue)
{
    return AValue.toString(QStringLiteral("yyyy"));
}

QString EJournalFormatMoney(TCurrency AValue)
{
    const qint64 units = AValue.Units();
    const qint64 magnitude = units < 0 ? -units : units;
    const qint64 cents = (magnitude + 50) / 100;
    return (units < 0 && cents > 0 ? QStringLiteral("-") : QString()) + QString::number(cents / 100)
           + QLatin1Char('.') + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace TSystemCL

TStatusCodeHandler::TStatusCodeHandler(QObject* AOwner) : QObject(AOwner) {}

void TStatusCodeHandler::SetEnabled(bool AValue)
{
    FEnabled = AValue;
    Clear();
}

void TStatusCodeHandler::SetCollectMode(bool AValue)
{
    FCollectMode = AValue;
    Clear();
}

void TStatusCodeHandler::DoStatusCode(QObject* ASender)
{
    if (FEnabled)
        FHandled = HandleStatusCode(ASender);
}

void TStatusCodeHandler::DoCollected(bool AValue)
{
    FCollectMode = AValue;
    FHandled = HandleStatusCode(FCollectedSender);
}

} // namespace vendrix
