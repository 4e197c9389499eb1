#pragma once
// Error reports. When an exception is not handled, or background code wants a fault
// on record without bothering the user, a report is made: a fixed block of
// "label : value" lines about the installation, the user, the program, the exception,
// the computer and the call stack, and a picture of the program's windows; both are
// stored as one row of the error log, where the viewer and support staff find them.
//
// This library knows neither the database nor the screen. The program installs the
// store (the error-log table), the screenshot taker (the widgets library), the
// context (the signed-in user, the hotel's system date, the database's versions) and
// the exception hook (the main window, which shows the exception dialog).
//
// Guarantees: making and storing a report is serialised by one process-wide lock;
// no failure of storing reaches the code that reported, and a silent report never
// raises; the block never holds a secret value (ErrorReportText.h); the same report
// twice in a row (apart from its clock and memory lines) is stored once.

#include "core/OrvantaException.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace vendrix {

enum TScreenShotType { sstActiveWindow = 0, sstActiveClientArea = 1, sstPrimaryMonitor = 2, sstDesktop = 3 };

// What a report knows of an exception.
struct TExceptionInfo {
    QString ClassName;
    QString Message;
    // The exception's own stack-trace text (the general kind may carry one), or the
    // call stack where the exception was caught.
    QString StackTrace;
    bool GeneralKind = false; // derives from Exception
    bool DateChanged = false; // EDateChangedException: the module must end

    // The exception behind AException (none gives "Unknown exception").
    static TExceptionInfo Of(std::exception_ptr AException);
    static TExceptionInfo Of(const std::exception& AException);
};

// Where reports are stored (the error-log table). SaveReport gives true when the row
// was written; it may raise.
class IErrorReportStore {
public:
    virtual ~IErrorReportStore();
    // ANote: the report block, lines ending in CR LF; AScreenDump: JPEG data or empty;
    // ALogFile: the exception's message in the system's 8-bit encoding.
    virtual bool SaveReport(const QString& ANote, const QByteArray& AScreenDump, const QByteArray& ALogFile) = 0;
};

// What the report tells of the session; the defaults describe a program where nobody
// is signed in.
class IErrorReportContext {
public:
    virtual ~IErrorReportContext();
    virtual bool SignedIn() const { return false; }
    virtual QString HotelName() const { return {}; }
    virtual QString UserIDCode() const { return {}; }
    virtual QString FullName() const { return {}; }
    virtual QString TerminalName() const { return {}; }
    // The hotel's system date with the current time of day.
    virtual QDateTime SystemDateTime() const { return QDateTime::currentDateTime(); }
    // The database engine and its version ("SQLite 3.40.1", "PostgreSQL 15.4").
    virtual QString DatabaseServerVersion() const { return {}; }
    // The setting hsDatabaseVersionNumber.
    virtual QString DatabaseVersionNumber() const { return {}; }
};

// The main window's hook: receives the exception, the screenshot and the lines made
// so far; it makes the report itself (HandleException) and shows it.
using TExceptionHook =
    std::function<void(QObject* Sender, const TExceptionInfo& AException, const QByteArray& AScreenShot,
                       const QStringList& ADetailLines, const QStringList& AReportLines)>;
// Takes a picture as JPEG data (empty when there is nothing to take).
using TScreenShotTaker = std::function<QByteArray(TScreenShotType)>;

class TMadExceptDebugHandler {
public:
    static void SetStore(std::shared_ptr<IErrorReportStore> AStore);
    static void SetContext(std::shared_ptr<IErrorReportContext> AContext);
    // The installed context; none before the session installs one.
    static std::shared_ptr<IErrorReportContext> Context();
    static void SetScreenShotTaker(TScreenShotTaker ATaker);
    static void SetExceptionHook(TExceptionHook AHook);
    static bool HasExceptionHook();

    // Makes and stores a report of AException and gives its text. Failures of making
    // the block pass to the caller; failures of storing do not.
    static QString HandleException(QObject* ASender, const TExceptionInfo& AException);
    // Reports without any dialog, for code that catches an exception and carries on;
    // never raises. With AExtraLogging the exception's message becomes
    // "[" + AExtraLogging + "] " + the old message (the caller sees the change). No
    // exception reports "Programming error. Always remember to pass Exception object
    // to InvokeSilently".
    static void InvokeSilently(Exception* AException, const QString& AExtraLogging = QString());
    static void InvokeSilently(const std::exception& AException, const QString& AExtraLogging = QString());
    // The same without a screenshot.
    static void InvokeSilentlyNS(Exception* AException, const QString& AExtraLogging = QString());
    static void InvokeSilentlyNS(const std::exception& AException, const QString& AExtraLogging = QString());

    // A picture from the installed taker; empty off the program's main thread.
    static QByteArray GetScreenShot(TScreenShotType AShotType);
    // The report lines of the last report as one text, lines ending in CR LF.
    static QString GetErrorReportText();
    static QStringList ReportLines();
    // Fills the report lines from the handler's state and the context.
    static void BuildMessage(QObject* ASender, const QString& AExceptionMessage);
    // Stores the last report unless it repeats the last one stored.
    static void SaveToDb(const QString& AExceptionMessage);
    static bool Silently();
    static bool NoScreenshot();

    // An exception nobody caught. With AMayShowDialog (the main thread) and a hook,
    // the hook decides; otherwise the report is made silently.
    static void UnhandledException(const TExceptionInfo& AException, bool AMayShowDialog);
    // A crash (a fatal signal, std::terminate, or one found in the crash file of an
    // earlier run): a silent report without screenshot, with the stack of the failing
    // thread as detail. True when it is stored. Waits at most a few seconds for the
    // report lock, since the failing thread may have died holding it.
    static bool ReportFatal(const QString& AMessage, const QStringList& ACallStack);

    // The call stack of the calling thread, one frame a line, names demangled.
    static QStringList CurrentCallStack(int ASkipFrames = 0);

    // Forgets the last report and its key (the program's end; tests).
    static void Clear();
};

} // namespace vendrix
