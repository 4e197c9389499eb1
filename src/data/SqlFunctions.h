#pragma once
// Scalar SQL functions that statements call by name. Each is written twice, side
// by side in the file of the area that owns it: a C function that every SQLite
// connection registers when it opens, and the CREATE FUNCTION text that the
// schema maintenance runs on PostgreSQL. The owning area registers its functions
// in its Register<Area>() (see docs/architecture.md), before connections open.

#include <QSqlDatabase>
#include <QString>
#include <vector>

struct sqlite3_context;
struct sqlite3_value;

namespace vendrix {

using TSQLiteFunctionBody = void (*)(sqlite3_context* context, int argc, sqlite3_value** argv);

struct TSqlFunction {
    QString Name;
    int ArgumentCount = 0;
    TSQLiteFunctionBody SQLiteBody = nullptr;
    QString PostgreSQLCreate; // CREATE OR REPLACE FUNCTION ..., safe to run again
};

class TSqlFunctionRegistry {
public:
    // Registers (or replaces, by name without regard to case) a function.
    static void Register(const TSqlFunction& AFunction);
    static std::vector<TSqlFunction> All();
    // Registers every function on an open SQLite connection; raises when the
    // driver gives no SQLite handle or SQLite refuses a function.
    static void InstallOnSQLite(QSqlDatabase& ADb);
};

} // namespace vendrix
