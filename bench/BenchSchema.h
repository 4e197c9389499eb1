#pragma once
// Tables of a benchmark made as the schema code makes them: the catalogue's
// definition, the catalogue's indexes of the table, and the indexes a named
// migration adds (only those of the tables the benchmark has).

#include "data/DbState.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"

#include <QSet>
#include <initializer_list>

namespace vendrix {

// Drops and creates the tables with their catalogue indexes.
inline void CreateBenchTables(TDbState* AState, std::initializer_list<const TTableDef*> ADefs)
{
    if (!AState->Dialect().TextTypeSetupSQL().isEmpty())
        AState->Execute(AState->Dialect().TextTypeSetupSQL());
    for (const TTableDef* def : ADefs) {
        AState->Execute(QStringLiteral("DROP TABLE IF EXISTS ") + def->TableName);
        AState->Execute(AState->Dialect().CreateTableSQL(*def));
        for (const TSchemaIndex& index : TDatabaseSchema::CatalogueIndexes())
            if (index.TableName.compare(def->TableName, Qt::CaseInsensitive) == 0)
                TMSSQLRDBFX::CreateIndex(AState, index.Name, index.TableName, index.Columns);
    }
}

// Runs the migration of that name; every table it touches must exist.
inline void RunBenchMigration(TDbState* AState, const QString& AName)
{
    for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
        if (migration.Name == AName)
            migration.Run(*AState, {});
}

} // namespace vendrix
