#pragma once
// Tills that post (posting_child) against a PostgreSQL cluster of the test's own,
// which the test stops and starts again under them.

#include "OwnCluster.h"
#include "ProgramFixture.h"

namespace vendrix {

class TPostingClusterTest : public Campaign {
protected:
    // Starts ACluster and readies its database ADatabase for the posting tills
    // (schema, ledger, wares, user, folios); the pool of this process uses it.
    // Gives its connection string; empty, with a failure, when it cannot.
    QString PostingDatabase(TOwnCluster& ACluster, const QString& ADatabase)
    {
        QString why;
        if (!ACluster.Start(why)) {
            ADD_FAILURE() << why.toStdString();
            return {};
        }
        const QString connection = ACluster.ConnectionString(ADatabase);
        EXPECT_NO_THROW(TMSSQLRDBFX::CreateDatabaseIfMissing(connection.split(QLatin1Char(';'))));
        GetStateCollection()->Init(ptNormal, connection);
        TDatabaseSchema::Update();
        auto setup = Start(QStringLiteral(POSTING_CHILD), {connection, QStringLiteral("setup")});
        const TRun run = Finish(*setup);
        if (run.ExitCode != 0) {
            ADD_FAILURE() << run.Err.toStdString();
            return {};
        }
        return connection;
    }
};

} // namespace vendrix
