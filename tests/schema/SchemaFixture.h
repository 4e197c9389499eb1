#pragma once
// A fresh database on the engine under test with the state pool pointed at it,
// and the catalogue tables a test needs created through the schema code.

#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace vendrix {

class TSchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RestartNexusForTests();
        GetStateCollection()->Init(ptNormal, db.ConnectionString());
    }
    void TearDown() override { RestartNexusForTests(); }

    // Creates catalogue tables in one unit of work; with withFunctions also the
    // SQL functions (which read some of them).
    void CreateTables(const QStringList& ATables, bool AWithFunctions = false)
    {
        TXStateGuard work(QStringLiteral("TSchemaTest.CreateTables"));
        TDatabaseSchema::CreateTables(work.State(), ATables);
        if (AWithFunctions)
            TDatabaseSchema::CreateSqlFunctions(work.State());
        work.Commit();
    }

    // A number read with the test's own connection.
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }
    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
    }

    TTestDatabase db;
};

} // namespace vendrix
