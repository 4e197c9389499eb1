#pragma once
// The program's crash handler: what becomes of an error that nobody handled.
//   - An exception that reaches the event loop is caught by the application object
//     (TGuardedApplication) and reported; on the main thread the exception hook may
//     show the exception dialog, other threads report silently. The program goes on.
//   - std::terminate (an exception leaving a thread, a noexcept violation) and the
//     fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) make a silent report
//     and then end the process as the system would have.
// A crashing process may be in no state to reach its database, so a fatal signal
// first writes a crash file with only async-signal-safe calls; when the report is
// stored the file is removed, otherwise the next start stores it
// (StorePendingCrashReports).

#include <QString>
#include <exception>

class QEvent;
class QObject;

namespace vendrix {

namespace TCrashHandler {

// Installs the handlers for fatal signals and std::terminate (once per process).
void Install();
// Where crash files are written: <data folder>/logs/crash.
QString CrashFolder();
// Stores the reports of crash files left by earlier runs and removes each stored
// file. Returns how many were stored.
int StorePendingCrashReports();
// Reports an exception that reached the event loop; never raises.
void ReportUnhandledException(std::exception_ptr AException) noexcept;

} // namespace TCrashHandler

// An application object (QCoreApplication, QApplication) whose event dispatch reports
// exceptions instead of letting them end the program.
template <class TApplication>
class TGuardedApplication : public TApplication {
public:
    using TApplication::TApplication;

    bool notify(QObject* AReceiver, QEvent* AEvent) override
    {
        try {
            return TApplication::notify(AReceiver, AEvent);
        } catch (...) {
            TCrashHandler::ReportUnhandledException(std::current_exception());
            return false;
        }
    }
};

} // namespace vendrix
