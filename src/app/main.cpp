// vendrix: the till, point-of-sale and billing module.
//
// Until the main window exists, the program only looks after its database: a
// start (or --create-database) opens the database that the connection settings
// name, on SQLite or PostgreSQL, and creates it or brings it up to date.

#include "core/CrashHandler.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "diagnostics/RegisterDiagnostics.h"
#include "numbers/RegisterNumbers.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"
#include "schema/RegisterSchema.h"
#include "schema/defs/PersonelDef.h"
#include "schema/fx/BasePersonelFX.h"
#include "session/RegisterSession.h"
#include "settings/HotelSetupFX.h"
#include "settings/RegisterSettings.h"
#include "shell/forms/RegisterForms.h"
#include "wares/RegisterWares.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

int CreateDatabase(QTextStream& out)
{
    TStateCollection* pool = GetStateCollection();
    // The connection settings file names the database; without one the
    // embedded database of the data folder is used.
    pool->Init();
    const TDbUser* user = pool->DBUserList().CurrentDbUser();
    out << "Database: " << user->Provider() << " " << user->DatabaseName();
    if (!user->ServerName().isEmpty())
        out << " on " << user->ServerName();
    out << "\n";
    out.flush();
    if (TMSSQLRDBFX::CreateDatabaseIfMissing(user->Params))
        out << "Created the database " << user->DatabaseName() << "\n";
    out << "Server: " << TMSSQLRDBFX::GetMSSQLVersion(TXState::GetDefaultState()) << "\n";
    out.flush();
    const QStringList run = TDatabaseSchema::Update([&out](const QString& line) {
        out << "  " << line << "\n";
        out.flush();
    });
    // The defaults of every hotel setting, for reports and other modules to read.
    THotelSetup_DefaultValuesFX::StoreDefaultValues();
    if (run.isEmpty())
        out << "The database is up to date.\n";
    else
        out << "The database is up to date now (" << run.size() << " migrations run).\n";
    return 0;
}

// Stores the supervisor's first password, hashed like every password.
void SetSupervisorPassword(const QString& password, QTextStream& out)
{
    if (password.isEmpty())
        throw EOrvantaException(QStringLiteral("vendrix"), QStringLiteral("SetSupervisorPassword"),
                                QStringLiteral("An empty password never logs in; give one or leave the option out"));
    TXStateGuard work(QStringLiteral("vendrix.SetSupervisorPassword"));
    TBasePersonelFX personel(work.State());
    personel.SetAsString(TPersonelDef::UserIDCode(), TDatabaseSchema::SupervisorLoginCode());
    personel.Edit();
    personel.Properties().SetPasswordHash(TString::MakePasswordHash(password));
    if (personel.ExecSQL() != 1)
        throw EOrvantaException(QStringLiteral("vendrix"), QStringLiteral("SetSupervisorPassword"),
                                QStringLiteral("There is no supervisor %1").arg(TDatabaseSchema::SupervisorLoginCode()));
    work.Commit();
    out << "The supervisor's password is set.\n";
}

} // namespace

int main(int argc, char* argv[])
{
    TGuardedApplication<QCoreApplication> app(argc, argv);
    TCrashHandler::Install();
    // The composition root: each area registers its procedures, SQL functions and
    // hooks, lowest rank first.
    RegisterSchema();
    RegisterSettings();
    RegisterNumbers();
    RegisterDiagnostics();
    RegisterSession();
    RegisterWares();
    // Messages are shown as message boxes where there are windows, else logged.
    RegisterForms();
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
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Until the main window exists, a start opens the database, creating it or
    // bringing it up to date when needed, and says which database it is.
    int result = 1;
    try {
        result = CreateDatabase(out);
        TCrashHandler::StorePendingCrashReports();
        if (result == 0 && parser.isSet(passwordOption)) {
            QString password = parser.value(passwordOption);
            if (password == QLatin1String("-"))
                password = QTextStream(stdin).readLine();
            SetSupervisorPassword(password, out);
        }
    } catch (const std::exception& e) {
        out.flush();
        err << "The database could not be created: " << QString::fromUtf8(e.what()) << "\n";
        result = 1;
    }
    // Connections close before the application object goes.
    DoneNexus();
    return result;
}
