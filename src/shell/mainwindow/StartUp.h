#pragma once
// The program's start once its database is open: the user logs in (the command
// line, else the login dialog with its Cancel button), the database must answer and
// the till must be switched on; then the application-wide modules and the main
// window are made in a fixed order. While night audit or a web update runs, or
// when every instance slot is taken, no main window is made. The channel outbox's
// sender starts before the main window and is stopped and joined with the start.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace vendrix {

class TDmMaxInstance;
class TMainForm;
class TVendrixGuiModule;

class TStartUp {
public:
    enum TOutcome {
        soCancelled,  // the login dialog was cancelled: nothing was made, nothing said
        soNoDatabase, // the database does not answer: said, nothing made
        soDisabled,   // hsVendrixDisabled: said, nothing made
        soNightAudit, // night audit or a web update runs: said after the instance slot was taken
        soNoSlot,     // every instance slot is taken: no main window
        soRunning     // the main window exists
    };

    // AOwner owns the modules made (the application in the program).
    explicit TStartUp(QObject* AOwner);
    ~TStartUp();

    // The start after the database was opened; AArguments are the program's
    // arguments after its name.
    TOutcome Run(const QStringList& AArguments);

    TMainForm* MainForm() const;
    TDmMaxInstance* InstanceLimit() const;
    // The modules made, in their order (the main window last).
    QList<QObject*> Modules() const;

    // The login dialog with its Cancel button shown: its modal result. The
    // program's login dialog by default (and after an empty one).
    static void SetLoginDialog(std::function<int()> ADialog);
    // Makes the main window; TMainForm by default (and after an empty one).
    static void SetMainFormFactory(std::function<TMainForm*()> AFactory);

    // The master login from the installation's key file; a file that cannot be
    // read leaves no master login and is logged.
    static void ConfigureMasterLogin();

private:
    QObject* FOwner;
    QList<QPointer<QObject>> FModules;
    QPointer<TDmMaxInstance> FInstanceLimit;
    QPointer<TMainForm> FMainForm;
    std::function<void()> FStopSenders;
};

} // namespace vendrix
