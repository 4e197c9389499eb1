// vendrix: the till, point-of-sale and billing module.
//
// Until the main window exists, the program only looks after its database:
// --create-database makes (or brings up to date) the database that the
// connection settings name, on SQLite or PostgreSQL.

#include "core/OrvantaException.h"
#include "data/ObjectPool.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"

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
    if (run.isEmpty())
        out << "The database is up to date.\n";
    else
        out << "The database is up to date now (" << run.size() << " migrations run).\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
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
    // TODO: --supervisor-password <text>: the supervisor's first password, stored
    // hashed like every password (until then it is set at the first login).
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.isSet(createOption))
        parser.showHelp(0);
    int result = 1;
    try {
        result = CreateDatabase(out);
    } catch (const std::exception& e) {
        out.flush();
        err << "The database could not be created: " << QString::fromUtf8(e.what()) << "\n";
        result = 1;
    }
    // Connections close before the application object goes.
    DoneNexus();
    return result;
}
