#include "core/ErrorReport.h"

#include "core/ClassNameKey.h"
#include "core/ErrorReportText.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "core/SystemCL.h"
#include "core/Win32CL.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>
#include <QThread>
#include <QTime>
#include <chrono>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <mutex>
#include <pwd.h>
#include <sys/statvfs.h>
#include <typeinfo>
#include <unistd.h>

namespace vendrix {

namespace {

// The process-wide state of the handler. Never destroyed, so that a crash during the
// program's end still finds it.
struct HandlerState {
    std::recursive_timed_mutex Lock; // making and storing one report
    QStringList ReportLines;
    QStringList DetailLines;
    bool Silently = false;
    bool NoScreenshot = false;
    QByteArray ScreenShot;
    QString LastKey;
};

HandlerState& State()
{
    static HandlerState* state = new HandlerState;
    return *state;
}

// What the program installed: the report store and context, the screen shot and the
// exception dialog. Never destroyed either (a report made during the program's end).
struct THooks {
    TServicePoint<std::shared_ptr<IErrorReportStore>> Store{"core: error report store", "diagnostics"};
    TServicePoint<std::shared_ptr<IErrorReportContext>> Context{"core: error report context", "session"};
    TServicePoint<TScreenShotTaker> Taker{"core: screen shot taker", "core/ui"};
    TServicePoint<TExceptionHook> Hook{"core: exception dialog", "shell, with the main window"};
};

THooks& Hooks()
{
    static THooks* hooks = new THooks;
    return *hooks;
}

// Sets a flag for the duration of a scope and always puts it back.
class FlagScope {
public:
    FlagScope(bool& AFlag, bool AValue) : FFlag(AFlag), FOld(AFlag) { FFlag = AValue; }
    ~FlagScope() { FFlag = FOld; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

const QString Dashes = QString(76, QLatin1Char('-'));
const QString ProgrammingError = QStringLiteral(
    "Programming error. Always remember to pass Exception object to InvokeSilently");

// Lines whose values change from one report to the next even when the error is the
// same; a repeat is recognised without them.
const char* const ClockLabels[] = {"0.4 System date", "1.6 Up Time",   "2.1 Date",
                                   "5.3 Free Memory", "5.5 Free Disk", "5.6 System Up Time"};

QString RepeatKey(const QStringList& ALines)
{
    QString key = QStringLiteral("1-");
    for (const QString& line : ALines) {
        const QString trimmed = line.trimmed();
        bool clock = false;
        for (const char* label : ClockLabels)
            clock = clock || trimmed.startsWith(QLatin1String(label));
        if (!clock)
            key += line + QLatin1Char('\n');
    }
    return key;
}

QString ProcFileValue(const QString& APath, const QString& AKey)
{
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == AKey)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Bytes of a /proc/meminfo entry ("16315596 kB").
QString MemoryBytes(const QString& AKey)
{
    const QString value = ProcFileValue(QStringLiteral("/proc/meminfo"), AKey);
    return QString::number(value.section(QLatin1Char(' '), 0, 0).toLongLong() * 1024);
}

QString OwnerName()
{
    const passwd* pw = getpwuid(geteuid());
    return pw && pw->pw_gecos ? QString::fromLocal8Bit(pw->pw_gecos).section(QLatin1Char(','), 0, 0) : QString();
}

QString VersionText(const TVersionNumber& AV)
{
    return QStringLiteral("%1.%2.%3.%4").arg(AV.V1).arg(AV.V2).arg(AV.V3).arg(AV.V4);
}

QString Demangled(const char* ASymbol)
{
    // "module(mangled+0x1d) [0x55…]"
    QString line = QString::fromLocal8Bit(ASymbol);
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype plus = line.indexOf(QLatin1Char('+'), open);
    if (open < 0 || plus <= open + 1)
        return line;
    const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLocal8Bit();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
    if (status == 0 && name)
        line = line.left(open + 1) + QString::fromLocal8Bit(name) + line.mid(plus);
    std::free(name);
    return line;
}

// The long time format without its time zone: an up-time is a duration.
QString UpTimeFormat(const QLocale& ALocale)
{
    QString format = ALocale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void TakeScreenShot(HandlerState& AS)
{
    AS.ScreenShot = AS.NoScreenshot ? QByteArray() : TMadExceptDebugHandler::GetScreenShot(sstPrimaryMonitor);
}

void AddLines(QStringList& ALines, const QString& AText)
{
    if (!AText.isEmpty())
        ALines << TErrorReportText::Lines(AText);
}

// Stores the last report; true when it is in the log (now or as the last one
// stored). Never raises.
bool StoreLocked(HandlerState& AS, const QString& AMessage)
{
    struct Release {
        HandlerState& s;
        ~Release() { s.ScreenShot.clear(); }
    } release{AS};
    try {
        const QString key = RepeatKey(AS.ReportLines);
        if (key == AS.LastKey)
            return true;
        const std::shared_ptr<IErrorReportStore> store = Hooks().Store.Get();
        if (!store)
            return false;
        const QString note = TMadExceptDebugHandler::GetErrorReportText();
        if (!store->SaveReport(note, AS.ScreenShot, TErrorReportText::MaskSecrets(AMessage).toLocal8Bit()))
            return false;
        AS.LastKey = key;
        return true;
    } catch (...) {
        return false;
    }
}

// The details of an unhandled exception: its own stack-trace text (general kind),
// then the stack of the thread that failed.
QStringList UnhandledDetails(const TExceptionInfo& AInfo, const QStringList& ACallStack)
{
    QStringList details;
    if (AInfo.GeneralKind && AInfo.StackTrace != ACallStack.join(QLatin1Char('\n')))
        AddLines(details, AInfo.StackTrace);
    details << QString() << ACallStack << QString();
    return details;
}

// "[" + extra + "] " + message, as a silent report marks where it came from.
QString WithExtra(const QString& AExtra, const QString& AMessage)
{
    return AExtra.isEmpty() ? AMessage : QLatin1Char('[') + AExtra + QStringLiteral("] ") + AMessage;
}

// The exception a silent report is about; the caller's own exception takes the mark
// too, none stands for a programming error.
TExceptionInfo SilentInfo(Exception* AException, const QString& AExtra)
{
    Exception general(ProgrammingError);
    Exception* reported = AException ? AException : &general;
    reported->SetMessage(WithExtra(AExtra, reported->Message()));
    return TExceptionInfo::Of(*reported);
}

TExceptionInfo SilentInfo(const std::exception& AException, const QString& AExtra)
{
    TExceptionInfo info = TExceptionInfo::Of(AException);
    info.Message = WithExtra(AExtra, info.Message);
    return info;
}

// A report without a dialog (and with noScreenshot without a picture); never raises.
void ReportSilently(bool ANoScreenshot, const std::function<TExceptionInfo()>& AException)
{
    try {
        HandlerState& s = State();
        std::unique_lock lock(s.Lock);
        FlagScope silent(s.Silently, true);
        FlagScope noShot(s.NoScreenshot, s.NoScreenshot || ANoScreenshot);
        TMadExceptDebugHandler::HandleException(nullptr, AException());
    } catch (...) {
    }
}

} // namespace

IErrorReportStore::~IErrorReportStore() = default;
IErrorReportContext::~IErrorReportContext() = default;

// TExceptionInfo --------------------------------------------------------------------------

TExceptionInfo TExceptionInfo::Of(std::exception_ptr AException)
{
    TExceptionInfo info;
    info.ClassName = QStringLiteral("Exception");
    info.Message = QStringLiteral("Unknown exception");
    if (!AException)
        return info;
    try {
        std::rethrow_exception(AException);
    } catch (const std::exception& e) {
        return Of(e);
    } catch (...) {
    }
    return info;
}

TExceptionInfo TExceptionInfo::Of(const std::exception& AException)
{
    TExceptionInfo info;
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(AException).name(), nullptr, nullptr, &status);
    info.ClassName = ClassNameKey(status == 0 && name ? name : typeid(AException).name());
    std::free(name);
    if (const auto* general = dynamic_cast<const Exception*>(&AException)) {
        info.GeneralKind = true;
        info.Message = general->Message();
        info.StackTrace = general->StackTrace();
        info.DateChanged = dynamic_cast<const EDateChangedException*>(&AException) != nullptr;
    } else {
        info.Message = QString::fromUtf8(AException.what());
    }
    return info;
}

// TMadExceptDebugHandler ------------------------------------------------------------------------

void TMadExceptDebugHandler::SetStore(std::shared_ptr<IErrorReportStore> AStore)
{
    Hooks().Store.Install(std::move(AStore));
}

void TMadExceptDebugHandler::SetContext(std::shared_ptr<IErrorReportContext> AContext)
{
    Hooks().Context.Install(std::move(AContext));
}

std::shared_ptr<IErrorReportContext> TMadExceptDebugHandler::Context()
{
    return Hooks().Context.Get();
}

void TMadExceptDebugHandler::SetScreenShotTaker(TScreenShotTaker ATaker)
{
    Hooks().Taker.Install(std::move(ATaker));
}

void TMadExceptDebugHandler::SetExceptionHook(TExceptionHook AHook)
{
    Hooks().Hook.Install(std::move(AHook));
}

bool TMadExceptDebugHandler::HasExceptionHook()
{
    return bool(Hooks().Hook.Get());
}

QString TMadExceptDebugHandler::HandleException(QObject* ASender, const TExceptionInfo& AException)
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    if (GetGlobalLog())
        Log().Add(letInfo, QStringLiteral("TMadExcept.HandleException: alignment with filelog entries."));
    s.ReportLines.clear();
    s.DetailLines.clear();
    TakeScreenShot(s);
    AddLines(s.DetailLines, AException.StackTrace);
    s.DetailLines << QString();
    BuildMessage(ASender, AException.Message);
    const QString text = GetErrorReportText();
    StoreLocked(s, AException.Message);
    return text;
}

void TMadExceptDebugHandler::InvokeSilently(Exception* AException, const QString& AExtraLogging)
{
    ReportSilently(false, [&] { return SilentInfo(AException, AExtraLogging); });
}

void TMadExceptDebugHandler::InvokeSilently(const std::exception& AException, const QString& AExtraLogging)
{
    ReportSilently(false, [&] { return SilentInfo(AException, AExtraLogging); });
}

void TMadExceptDebugHandler::InvokeSilentlyNS(Exception* AException, const QString& AExtraLogging)
{
    ReportSilently(true, [&] { return SilentInfo(AException, AExtraLogging); });
}

void TMadExceptDebugHandler::InvokeSilentlyNS(const std::exception& AException, const QString& AExtraLogging)
{
    ReportSilently(true, [&] { return SilentInfo(AException, AExtraLogging); });
}

QByteArray TMadExceptDebugHandler::GetScreenShot(TScreenShotType AShotType)
{
    // Windows may only be painted by the thread that owns them.
    if (!OnMainThread())
        return {};
    const TScreenShotTaker taker = Hooks().Taker.Get();
    if (!taker)
        return {};
    try {
        return taker(AShotType);
    } catch (...) {
        return {};
    }
}

QString TMadExceptDebugHandler::GetErrorReportText()
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    QString text;
    for (const QString& line : s.ReportLines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList TMadExceptDebugHandler::ReportLines()
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    return s.ReportLines;
}

void TMadExceptDebugHandler::BuildMessage(QObject* ASender, const QString& AExceptionMessage)
{
    Q_UNUSED(ASender)
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    static const IErrorReportContext nobody;
    const std::shared_ptr<IErrorReportContext> installed = Hooks().Context.Get();
    const IErrorReportContext& context = installed ? *installed : nobody;
    const QLocale locale;
    const QString module = TWin32CL::GetModuleName();
    const QString exeName = QFileInfo(module).fileName();
    const TVersionNumber version = TWin32CL::GetFileVersion(module);
    const QString v = VersionText(version);
    const QString tool = TSystemCL::GetBuildToolVersionString();
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime started = TWin32CL::GetApplicationStartTime();
    const QString computer = TWin32CL::GetCompName();

    QStringList l;
    l << QStringLiteral("Orvanta information:") << Dashes;
    if (context.SignedIn())
        l << QStringLiteral("  0.0 Hotelname          : ") + context.HotelName()
          << QStringLiteral("  0.1 UserIDCode         : ") + context.UserIDCode()
          << QStringLiteral("  0.2 Name               : ") + context.FullName()
          << QStringLiteral("  0.3 Terminal name      : ") + context.TerminalName();
    l << QStringLiteral("  0.4 System date        : ") + locale.toString(context.SystemDateTime(), QLocale::LongFormat)
      << (s.Silently ? QStringLiteral("  0.5 Silently           : TRUE")
                     : QStringLiteral("  0.5 Silently           : False"))
      << QStringLiteral("  0.6 Build by           : ") + version.Comments
      << QStringLiteral("  0.7 Version            : ") + v + QStringLiteral(" - ") + tool
      << QStringLiteral("  0.8 Subversion revision: ") + version.SubVersionRevision
      // The platform the program runs on: its database engine with the engine's
      // version and the schema's, and the Qt it runs with.
      << QStringLiteral("  0.9 Database/Db ver    : %1 / %2")
             .arg(context.DatabaseServerVersion(), context.DatabaseVersionNumber())
      << QStringLiteral("  0.10 Qt version        : %1").arg(QString::fromLatin1(qVersion())) << QString()
      << QStringLiteral("Platform information:") << QString();

    const qint64 upMSecs = started.isValid() ? started.msecsTo(now) : 0;
    l << QStringLiteral("Application:") << Dashes
      << QStringLiteral("  1.1 Start Date      : ") + locale.toString(started.date(), QLocale::ShortFormat)
             + QLatin1Char(' ') + locale.toString(started.time(), QLocale::LongFormat)
      << QStringLiteral("  1.2 Name/Description: ") + exeName << QStringLiteral("  1.3 Version Number  : ") + v
      << QStringLiteral("  1.4 Parameters      : ")
             + TErrorReportText::ParametersText(QCoreApplication::instance() ? QCoreApplication::arguments().mid(1)
                                                                             : QStringList())
      << QStringLiteral("  1.5 Compilation Date: ")
      << QStringLiteral("  1.6 Up Time         : ")
             + QTime(0, 0).addMSecs(int(std::max<qint64>(upMSecs, 0) % 86400000)).toString(UpTimeFormat(locale));

    const QStringList message = TErrorReportText::Lines(AExceptionMessage);
    l << QString() << QStringLiteral("Exception:") << Dashes
      << QStringLiteral("  2.1 Date          : ") + locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
             + now.time().toString(QStringLiteral("hh:mm:ss zzz"))
      << QStringLiteral("  2.2 Address       : ") << QStringLiteral("  2.3 Module Name   : ") + exeName
      << QStringLiteral("  2.4 Module Version: ") + v + QStringLiteral(" - ") + tool
      << QStringLiteral("  2.5 Type          : Exception")
      << QStringLiteral("  2.6 Message       : ") + message.value(0) << message.mid(1);

    l << QString() << QStringLiteral("User:") << Dashes << QStringLiteral("  3.1 ID        : ") + TWin32CL::GetUser()
      << QStringLiteral("  3.2 Name      : ") + computer << QStringLiteral("  3.3 Company   : ")
      << QStringLiteral("  3.4 Owner     : ") + OwnerName();

    l << QString() << QStringLiteral("Computer:") << Dashes << QStringLiteral("  5.1 Name            : ") + computer
      << QStringLiteral("  5.2 Total Memory    : ") + MemoryBytes(QStringLiteral("MemTotal"))
      << QStringLiteral("  5.3 Free Memory     : ") + MemoryBytes(QStringLiteral("MemAvailable"));
    struct statvfs disk {};
    if (statvfs("/", &disk) == 0) {
        const quint64 total = quint64(disk.f_blocks) * disk.f_frsize;
        const quint64 free = quint64(disk.f_bavail) * disk.f_frsize;
        l << QStringLiteral("  5.4 Total Disk      : %1 (%2GB Total)").arg(total).arg(total >> 30)
          << QStringLiteral("  5.5 Free Disk       : %1 (%2GB Total)").arg(free).arg(free >> 30);
    }
    l << QStringLiteral("  5.6 System Up Time  : ") + TWin32CL::GetSystemUptime()
      << QStringLiteral("  5.7 Processor       : ")
             + ProcFileValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name")).left(48);

    l << QString() << QStringLiteral("Operating System:") << QString(47, QLatin1Char('-'))
      << QStringLiteral("  6.1 Type            : ") + QSysInfo::productType() + QLatin1Char(' ')
             + QSysInfo::productVersion();

    l << QString() << QStringLiteral("Call Stack:") << Dashes << s.DetailLines.join(QStringLiteral("\r\n"))
      << QString();

    for (QString& line : l)
        line = TErrorReportText::MaskSecrets(line);
    s.ReportLines = l;
}

void TMadExceptDebugHandler::SaveToDb(const QString& AExceptionMessage)
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    StoreLocked(s, AExceptionMessage);
}

bool TMadExceptDebugHandler::Silently()
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    return s.Silently;
}

bool TMadExceptDebugHandler::NoScreenshot()
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    return s.NoScreenshot;
}

void TMadExceptDebugHandler::UnhandledException(const TExceptionInfo& AException, bool AMayShowDialog)
{
    HandlerState& s = State();
    const QStringList callStack = CurrentCallStack(1);
    TExceptionInfo reported = AException;
    if (reported.StackTrace.isEmpty())
        reported.StackTrace = callStack.join(QLatin1Char('\n'));
    const TExceptionHook hook = AMayShowDialog ? Hooks().Hook.Get() : TExceptionHook();
    if (hook) {
        QByteArray shot;
        QStringList details;
        QStringList lines;
        {
            std::unique_lock lock(s.Lock);
            s.ReportLines.clear();
            s.DetailLines = UnhandledDetails(AException, callStack);
            TakeScreenShot(s);
            shot = s.ScreenShot;
            details = s.DetailLines;
            lines = s.ReportLines;
        }
        // The hook shows a dialog; other threads' reports must not wait for the user.
        hook(nullptr, reported, shot, details, lines);
        return;
    }
    try {
        std::unique_lock lock(s.Lock);
        // A thread other than the main one reports without a dialog.
        FlagScope silent(s.Silently, s.Silently || !AMayShowDialog);
        s.ReportLines.clear();
        s.DetailLines = UnhandledDetails(AException, callStack);
        TakeScreenShot(s);
        BuildMessage(nullptr, AException.Message);
        StoreLocked(s, AException.Message);
    } catch (...) {
    }
}

bool TMadExceptDebugHandler::ReportFatal(const QString& AMessage, const QStringList& ACallStack)
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock, std::defer_lock);
    if (!lock.try_lock_for(std::chrono::seconds(3)))
        return false;
    try {
        FlagScope silent(s.Silently, true);
        FlagScope noShot(s.NoScreenshot, true);
        s.ReportLines.clear();
        s.DetailLines = ACallStack;
        s.DetailLines << QString();
        s.ScreenShot.clear();
        BuildMessage(nullptr, AMessage);
        return StoreLocked(s, AMessage);
    } catch (...) {
        return false;
    }
}

QStringList TMadExceptDebugHandler::CurrentCallStack(int ASkipFrames)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    QStringList lines;
    for (int i = ASkipFrames + 1; i < count; ++i)
        lines << (symbols ? Demangled(symbols[i]) : QStringLiteral("[%1]").arg(quintptr(frames[i]), 0, 16));
    std::free(symbols);
    return lines;
}

void TMadExceptDebugHandler::Clear()
{
    HandlerState& s = State();
    std::unique_lock lock(s.Lock);
    s.ReportLines.clear();
    s.DetailLines.clear();
    s.ScreenShot.clear();
    s.LastKey.clear();
}

} // namespace vendrix
