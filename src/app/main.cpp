// vendrix: the till, point-of-sale and billing module.
//
// Every start opens the database that the connection settings name, on SQLite or
// PostgreSQL, and creates it or brings it up to date. --help, --version and
// --create-database end there and need no display; any other start then logs the
// user in and opens the main window, which needs a graphical display.

#include "app/CompositionRoot.h"
#include "cashbox/fiscal/ReceiptSignature.h"
#include "core/LocalTimeZone.h"
#include "core/MemoryAllocator.h"
#include "core/CmdParamList.h"
#include "core/platform/CrashHandler.h"
#include "core/LogFile.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "core/ServicePoint.h"
#include "core/TextCipher.h"
#include "data/EmbeddedDatabase.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "diagnostics/LogOrvantaFX.h"
#include "folio/store/FolioFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/LoginThrottle.h"
#include "session/PersonnelFX.h"
#include "settings/DatabaseStart.h"
#include "settings/HotelSetupFX.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/mainwindow/StartUp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTextStream>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

// The data check of --check-database: split folios closed while they still
// owed money are opened again, each named.
void ReopenSplitFoliosClosedOwing(QTextStream& AOut)
{
    TXStateGuard unit(QStringLiteral("vendrix.CheckDatabase"));
    const QList<std::pair<int, TCurrency>> reopened = TFolioFX::ReopenSplitFoliosClosedOwing(unit.State());
    unit.Commit();
    for (const auto& [folio, balance] : reopened) {
        AOut << "Split folio " << folio << " was closed owing " << balance.ToString() << ": opened again.\n";
        Log().Add(letWarning, QStringLiteral("vendrix.CheckDatabase"),
                  QStringLiteral("Split folio %1 closed owing %2 opened again").arg(folio).arg(balance.ToString()));
    }
    if (reopened.isEmpty())
        AOut << "No split folio is closed owing money.\n";
    AOut.flush();
}

// Options that end the program after the database step, without any window.
bool HeadlessRequest(int AArgc, char* AArgv[])
{
    for (int i = 1; i < AArgc; ++i) {
        const QByteArray argument(AArgv[i]);
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v", "--create-database"})
            if (argument == option)
                return true;
        if (argument.startsWith("--unlock-login") || argument.startsWith("--export-signing-key"))
            return true;
    }
    return false;
}

// A display the windows can go to: X11, Wayland, or a platform named outright
// (QT_QPA_PLATFORM, offscreen for instance).
bool DisplayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

// Stores the supervisor's password, hashed like every password. A first password
// only, unless AReplace: replacing one is written to the change log with who did it.
void SetSupervisorPassword(const QString& APassword, bool AReplace, QTextStream& AOut)
{
    const QString cls = QStringLiteral("vendrix");
    const QString method = QStringLiteral("SetSupervisorPassword");
    if (APassword.isEmpty())
        throw EOrvantaException(cls, method,
                                QStringLiteral("An empty password never logs in; give one or leave the option out"));
    // Hashed before the unit of work, which then only reads and writes.
    const QString hash = TString::MakePasswordHash(APassword);
    const QString tag = TString::PasswordTag(APassword);
    TXStateGuard work(QStringLiteral("vendrix.SetSupervisorPassword"));
    int userNumber = 0;
    bool hasPassword = false;
    if (!TPersonnelFX::PasswordOfCode(work.State(), TDatabaseSchema::SupervisorLoginCode(), userNumber, hasPassword))
        throw EOrvantaException(
            cls, method, QStringLiteral("There is no supervisor %1").arg(TDatabaseSchema::SupervisorLoginCode()));
    if (hasPassword && !AReplace)
        throw EOrvantaException(
            cls, method,
            QStringLiteral("The supervisor has a password already; --supervisor-password sets a first "
                           "password only, --reset-supervisor-password replaces one"));
    // The password's age counts from the business date, as for any new password.
    if (!TPersonnelFX::ChangePassword(work.State(), userNumber, hash, tag, THotelSetupFX::ReadSystemDate(work.State())))
        throw EOrvantaException(
            cls, method, QStringLiteral("There is no supervisor %1").arg(TDatabaseSchema::SupervisorLoginCode()));
    if (hasPassword) {
        const passwd* account = ::getpwuid(::geteuid());
        const QString who = QStringLiteral("%1 on %2")
                                .arg(account ? QString::fromLocal8Bit(account->pw_name) : QString::number(::geteuid()),
                                     QSysInfo::machineHostName());
        const QString text = QStringLiteral("The supervisor's password was reset from the command line by %1").arg(who);
        TLogOrvantaFX::Log(work.State(), QDateTime::currentDateTime(), userNumber, text);
        Log().Add(letWarning, QStringLiteral("vendrix.SetSupervisorPassword"), text);
    }
    work.Commit();
    // A new password also ends a lockout of the supervisor's name.
    TLoginThrottle::Unlock(TDatabaseSchema::SupervisorLoginCode());
    AOut << (hasPassword ? "The supervisor's password is replaced.\n" : "The supervisor's password is set.\n");
}

// Forgets the failed logins of a name from the command line (whoever may start the
// program with its database may also reset the supervisor's password).
void UnlockLogin(const QString& AName, QTextStream& AOut)
{
    const passwd* account = ::getpwuid(::geteuid());
    const QString who = account ? QString::fromLocal8Bit(account->pw_name) : QString::number(::geteuid());
    if (!TLoginThrottle::Unlock(AName)) {
        AOut << "The name " << AName.trimmed().toUpper() << " had no failed logins.\n";
        return;
    }
    Log().Add(letWarning, QStringLiteral("vendrix.UnlockLogin"),
              QStringLiteral("The failed logins of %1 were forgotten from the command line by %2 on %3")
                  .arg(AName.trimmed().toUpper(), who, QSysInfo::machineHostName()));
    AOut << "The name " << AName.trimmed().toUpper() << " may log in again.\n";
}

// The public half of the key the receipts are signed with (made at first need), as
// PEM, to the file or to standard output for "-"; the tax administration checks
// the receipts' signatures with it.
int ExportSigningKey(const QString& AFile, QTextStream& AOut, QTextStream& AErr)
{
    try {
        const int version = TReceiptSignature::CurrentKeyVersion(nullptr);
        const QByteArray pem = TReceiptSignature::PublicKeyPem(version);
        // The key file went between choosing the version and reading it.
        if (pem.isEmpty()) {
            AErr << "The signing key of version " << version << " is missing from " << TReceiptSignature::KeyFolder()
                 << ".\n";
            return 1;
        }
        QFile file(AFile);
        const bool opened = AFile == QLatin1String("-") ? file.open(stdout, QIODevice::WriteOnly)
                                                        : file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (!opened || file.write(pem) != pem.size() || !file.flush()) {
            AErr << "The public key could not be written to " << AFile << ": " << file.errorString() << "\n";
            return 1;
        }
        if (AFile != QLatin1String("-"))
            AOut << "The public key of signing key version " << version << " is in " << AFile << ".\n";
        return 0;
    } catch (const EOrvantaException& e) {
        AErr << "The signing key could not be read or made: " << e.Message() << "\n";
        return 1;
    }
}

// The login, the checks and the main window; then the window's message loop.
int RunWindows(const QStringList& AArguments)
{
    TStartUp::ConfigureMasterLogin();
    TStartUp startUp(QCoreApplication::instance());
    const TStartUp::TOutcome outcome = startUp.Run(AArguments);
    std::unique_ptr<TMainForm> mainForm(startUp.MainForm());
    // Told once the shell has filled its own: what no area fills even then.
    TServicePoints::LogUnfilled();
    int result = 0;
    if (mainForm) {
        mainForm->show();
        result = QApplication::exec();
    }
    mainForm.reset();
    // The modules the start-up made go before the connections close.
    for (QObject* module : startUp.Modules())
        if (module->parent() == QCoreApplication::instance())
            delete module;
    // A till that could not start for a fault says so in its exit status too.
    return outcome == TStartUp::soNoDatabase || outcome == TStartUp::soDisabled ? 1 : result;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    // What the program creates (data folder, database, logs, crash files) is for
    // its user only.
    ::umask(077);
    KeepFreedMemoryForReuse();
    ReadLocalTimeZoneOnce();
    // The kind of application object is chosen before any exists: windows only
    // for a start that shows them and has a display to show them on.
    const bool headlessRequest = HeadlessRequest(argc, argv);
    const bool windows = !headlessRequest && DisplayAvailable();
    std::unique_ptr<QCoreApplication> app;
    if (windows)
        app = std::make_unique<TGuardedApplication<QApplication>>(argc, argv);
    else
        app = std::make_unique<TGuardedApplication<QCoreApplication>>(argc, argv);
    TCrashHandler::Install();
    // The composition root: each area registers its procedures, SQL functions and
    // hooks, then its windows, lowest rank first (message boxes are shown where there
    // are windows, else logged).
    RegisterProgramAreas();
    RegisterProgramForms();
    QCoreApplication::setApplicationName(QStringLiteral("vendrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VENDRIX_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vendrix: till, point of sale and billing for hotels."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption createOption(
        QStringLiteral("create-database"),
        QStringLiteral("Create the database that UserID.sys names (the embedded database when there is none), "
                       "or bring it up to date: tables, keys, indexes, the first hotel and its supervisor."));
    parser.addOption(createOption);
    QCommandLineOption passwordOption(
        QStringLiteral("supervisor-password"),
        QStringLiteral("With --create-database: the supervisor's password, stored hashed. \"-\" reads it from "
                       "standard input, which keeps it out of the process list."),
        QStringLiteral("password"));
    parser.addOption(passwordOption);
    QCommandLineOption resetOption(
        QStringLiteral("reset-supervisor-password"),
        QStringLiteral("Replaces the supervisor's password (\"-\" reads it from standard input); the change log "
                       "records who did it and when."),
        QStringLiteral("password"));
    parser.addOption(resetOption);
    QCommandLineOption unlockOption(
        QStringLiteral("unlock-login"),
        QStringLiteral("Forgets the failed logins of the user name, so that a name locked after too many failed "
                       "attempts may log in again; the log records who did it."),
        QStringLiteral("name"));
    parser.addOption(unlockOption);
    QCommandLineOption exportKeyOption(
        QStringLiteral("export-signing-key"),
        QStringLiteral("Writes the public key the receipts are signed with (PEM; its version is the receipts' "
                       "keyVersion) to the file, \"-\" to standard output; the key is made first when there is none."),
        QStringLiteral("file"));
    parser.addOption(exportKeyOption);
    QCommandLineOption checkOption(
        QStringLiteral("check-database"),
        QStringLiteral("Reads every page of the embedded database file first (SQLite's quick check); a start does "
                       "this by itself at the first start of a day and after a program using the file did not "
                       "end cleanly. Then opens again the split folios closed while they owed money."));
    parser.addOption(checkOption);
    parser.process(*app);
    // Beside the options only "/Name:Value" parameters (/Terminal:NAME) are taken.
    if (const QString wrong = TCmdParamList::FirstForeignArgument(parser.positionalArguments()); !wrong.isEmpty()) {
        QTextStream(stderr) << "Unknown argument: " << wrong << "\n\n" << parser.helpText();
        return 2;
    }

    // A password in the arguments is readable by every user of the computer.
    if (const QString refusal = TLoginSMX::CommandLinePasswordRefusal(parser.positionalArguments());
        !refusal.isEmpty()) {
        QTextStream(stderr) << refusal << "\n";
        return 2;
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The log file of the data folder; what cannot be written there goes to a
    // fallback, never stopping the program.
    TGetFilelogCommonParams logParams;
    logParams.AFileName = QStringLiteral("vendrix");
    logParams.AFileFormat = TFileNameFormat{fnsDate};
    GetFilelog(logParams);
    // Until the main window exists, a start opens the database, creating it or
    // bringing it up to date when needed, and says which database it is.
    int result = 1;
    try {
        result = TDatabaseStart::CreateOrUpdate(out, parser.isSet(checkOption));
        if (result == 0 && parser.isSet(checkOption))
            ReopenSplitFoliosClosedOwing(out);
        TCrashHandler::StorePendingCrashReports();
        for (const QCommandLineOption* option : {&passwordOption, &resetOption}) {
            if (result != 0 || !parser.isSet(*option))
                continue;
            QString password = parser.value(*option);
            if (password == QLatin1String("-"))
                password = QTextStream(stdin).readLine();
            SetSupervisorPassword(password, option == &resetOption, out);
        }
        if (result == 0 && parser.isSet(unlockOption))
            UnlockLogin(parser.value(unlockOption), out);
        if (result == 0 && parser.isSet(exportKeyOption)) {
            out.flush();
            result = ExportSigningKey(parser.value(exportKeyOption), out, err);
        }
    } catch (const EDamagedDatabase& e) {
        out.flush();
        err << e.Message() << "\n";
        Log().Add(letError, QStringLiteral("vendrix.CheckDatabase"), e.Message());
        result = 1;
    } catch (const std::exception& e) {
        out.flush();
        err << "The database could not be created: " << QString::fromUtf8(e.what()) << "\n";
        Log().Add(letError, QStringLiteral("vendrix.CreateDatabase"), QString::fromUtf8(e.what()));
        result = 1;
    }
    // The keys the stored texts are enciphered with once the database step is done:
    // a first start makes the key file there.
    Log().Add(letInfo, QStringLiteral("vendrix.Start"), TCipherKeys::StartNotice());
    const bool showsWindows = result == 0 && !headlessRequest && windows;
    // What no area fills: the windows' own points are filled once the shell has
    // started, and are told then.
    if (!showsWindows)
        TServicePoints::LogUnfilled();
    if (result == 0 && !headlessRequest) {
        if (!windows) {
            err << "Vendrix needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set). "
                   "--create-database works without one.\n";
            result = 1;
        } else {
            result = RunWindows(parser.positionalArguments());
        }
    }
    // Connections close before the application object goes.
    DoneNexus();
    FreeGlobalLog();
    return result;
}
