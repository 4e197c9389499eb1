#include "settings/DatabaseStart.h"

#include "data/EmbeddedDatabase.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"
#include "settings/HotelSetupFX.h"

namespace vendrix {

int TDatabaseStart::CreateOrUpdate(QTextStream& AOut, bool ACheckFile)
{
    TStateCollection* pool = GetStateCollection();
    // The connection settings file names the database; without one the
    // embedded database of the data folder is used.
    pool->Init();
    const TDbUser* user = pool->DBUserList().CurrentDbUser();
    AOut << "Database: " << user->Provider() << " " << user->DatabaseName();
    if (!user->ServerName().isEmpty())
        AOut << " on " << user->ServerName();
    AOut << "\n";
    AOut.flush();
    // A damaged embedded file is refused before anything opens it (and could
    // write to it).
    if (user->Provider() == QLatin1String("sqlite"))
        CheckEmbeddedDatabaseFile(user->DatabaseName(), ACheckFile, [&AOut](const QString& line) {
            AOut << line << "\n";
            AOut.flush();
        });
    if (TMSSQLRDBFX::CreateDatabaseIfMissing(user->Params))
        AOut << "Created the database " << user->DatabaseName() << "\n";
    AOut << "Server: " << TMSSQLRDBFX::GetMSSQLVersion(TXState::GetDefaultState()) << "\n";
    AOut.flush();
    // A database made now gets the installation's own keys.
    TDatabaseSchema::SetWritesKeyFile(true);
    const QStringList run = TDatabaseSchema::Update([&AOut](const QString& line) {
        AOut << "  " << line << "\n";
        AOut.flush();
    });
    // Columns whose type or NOT NULL rule the catalogue changed since: the safe
    // widenings are made, every other one is named for a person to settle (read
    // only when the catalogue's columns changed since the last check).
    const QList<TSchemaColumnChange> left = TDatabaseSchema::CheckColumnsAtStart([&AOut](const QString& line) {
        AOut << "  " << line << "\n";
        AOut.flush();
    });
    if (!left.isEmpty())
        AOut << left.size() << " columns differ from the catalogue and were not changed.\n";
    TDatabaseSchema::InstallationKeys();
    // The defaults of every hotel setting, for reports and other modules to read.
    THotelSetup_DefaultValuesFX::StoreDefaultValues();
    if (user->Provider() == QLatin1String("sqlite"))
        EmbeddedDatabaseCreated(user->DatabaseName());
    if (run.isEmpty())
        AOut << "The database is up to date.\n";
    else
        AOut << "The database is up to date now (" << run.size() << " migrations run).\n";
    return 0;
}

} // namespace vendrix
