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

// The body of a SQLite text function that answers with its statement: AStatement
// is run on the calling connection with the function's AArgc arguments bound to
// ?1, ?2, ...; the answer is the first column of the first row as text, '' when
// there is no row (or the column is NULL). A failing statement fails the
// statement that called the function with its error.
void SQLiteTextOfStatement(sqlite3_context* AContext, const char* AStatement, int AArgc, sqlite3_value** AArgv);
// The same for an integer function: the first column as an integer (NULL as
// 0), 0 when there is no row.
void SQLiteIntegerOfStatement(sqlite3_context* AContext, const char* AStatement, int AArgc, sqlite3_value** AArgv);

} // namespace vendrix
