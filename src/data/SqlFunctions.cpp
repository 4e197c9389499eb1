/*
 * Keeps one process-wide list of SQL functions and installs it on SQLite connections, and supplies
 * the shared body for functions whose answer is itself a statement. Areas add entries through
 * Register; InstallOnSQLite then works through a copy of the list, after the text collation and
 * the audit function. A connection gets only what was registered by the time it was installed, so
 * registration has to come first.
 */
#include "data/SqlFunctions.h"

#include "core/OrvantaException.h"
#include "data/AuditContext.h"
#include "data/CaselessText.h"

#include <QSqlDriver>
#include <QVariant>
#include <mutex>
#include <sqlite3.h>

namespace vendrix {

namespace {

// Guards the list in Functions(). It is not recursive, so code that holds it must not call
// Register or All.
std::mutex registryLock;

// The list is built at the first call, so it exists however early a caller registers. Call this
// only with registryLock held.
std::vector<TSqlFunction>& Functions()
{
    static std::vector<TSqlFunction> functions;
    return functions;
}

} // namespace

void TSqlFunctionRegistry::Register(const TSqlFunction& AFunction)
{
    std::lock_guard lock(registryLock);
    for (TSqlFunction& known : Functions()) {
        // A name has one entry whatever its argument count: registering "Foo" with 1 argument and
        // then "FOO" with 2 leaves only the second, in the first one's place.
        if (known.Name.compare(AFunction.Name, Qt::CaseInsensitive) == 0) {
            known = AFunction;
            return;
        }
    }
    Functions().push_back(AFunction);
}

std::vector<TSqlFunction> TSqlFunctionRegistry::All()
{
    // The copy is made before the lock is released, so callers can walk it while others register.
    std::lock_guard lock(registryLock);
    return Functions();
}

void TSqlFunctionRegistry::InstallOnSQLite(QSqlDatabase& ADb)
{
    const QString cls = QStringLiteral("TSqlFunctionRegistry");
    const QVariant handle = ADb.driver()->handle();
    // The type is checked before the cast below, which reads the variant's storage as a sqlite3
    // pointer and would be undefined for another driver's handle.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw EOrvantaException(cls, QStringLiteral("InstallOnSQLite"),
                                QStringLiteral("The connection %1 is no SQLite connection").arg(ADb.connectionName()));
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    // Text columns compare with this collation: without it no table can be read.
    if (!TCaselessText::InstallOnSQLite(connection))
        throw EOrvantaException(
            cls, QStringLiteral("InstallOnSQLite"),
            QStringLiteral("SQLite refused the collation %1: %2")
                .arg(TCaselessText::CollationName(), QString::fromUtf8(sqlite3_errmsg(connection))));
    // The audit triggers read the unit of work's user, cash box and time: every
    // connection of the program can answer them, whatever areas registered.
    if (sqlite3_create_function_v2(connection, "AuditContextValue", 1, SQLITE_UTF8, nullptr,
                                   &TAuditContext::SQLiteValue, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw EOrvantaException(cls, QStringLiteral("InstallOnSQLite"),
                                QStringLiteral("SQLite refused the function AuditContextValue: %1")
                                    .arg(QString::fromUtf8(sqlite3_errmsg(connection))));
    for (const TSqlFunction& function : All()) {
        // An entry without a C body has nothing to install here; SQLite takes a null body as a
        // request to delete the function.
        if (!function.SQLiteBody)
            continue;
        const QByteArray name = function.Name.toUtf8();
        const int rc = sqlite3_create_function_v2(connection, name.constData(), function.ArgumentCount, SQLITE_UTF8,
                                                  nullptr, function.SQLiteBody, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw EOrvantaException(cls, QStringLiteral("InstallOnSQLite"),
                                    QStringLiteral("SQLite refused the function %1: %2")
                                        .arg(function.Name, QString::fromUtf8(sqlite3_errstr(rc))));
    }
}

namespace {

// Runs AStatement on the calling connection with the arguments bound to ?1, ...
// and answers with its first row's first column (as text or as an integer);
// without a row '' or 0.
void SQLiteAnswerOfStatement(sqlite3_context* AContext, const char* AStatement, int AArgc, sqlite3_value** AArgv,
                             bool AText)
{
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, AStatement, -1, &statement, nullptr);
    // Argument 0 goes to ?1, since SQLite counts parameters from 1. The first failed bind ends the
    // loop and its code reaches the error branch below.
    for (int i = 0; rc == SQLITE_OK && i < AArgc; ++i)
        rc = sqlite3_bind_value(statement, i + 1, AArgv[i]);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && AText) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        // SQLite must copy the text, because it belongs to the statement finalized below.
        sqlite3_result_text(AContext, value ? reinterpret_cast<const char*>(value) : "", -1, SQLITE_TRANSIENT);
    } else if (rc == SQLITE_ROW) {
        sqlite3_result_int64(AContext, sqlite3_column_int64(statement, 0));
    } else if (rc == SQLITE_DONE && AText) {
        sqlite3_result_text(AContext, "", 0, SQLITE_STATIC);
    } else if (rc == SQLITE_DONE) {
        sqlite3_result_int(AContext, 0);
    } else {
        // The statement that called the function fails with this one's error.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        // Set after the message, since sqlite3_result_error resets the code to SQLITE_ERROR.
        sqlite3_result_error_code(AContext, rc);
    }
    // Runs on every path, after the row and error text have been read; a statement that failed to
    // prepare is null, which finalize accepts.
    sqlite3_finalize(statement);
}

} // namespace

void SQLiteTextOfStatement(sqlite3_context* AContext, const char* AStatement, int AArgc, sqlite3_value** AArgv)
{
    SQLiteAnswerOfStatement(AContext, AStatement, AArgc, AArgv, true);
}

void SQLiteIntegerOfStatement(sqlite3_context* AContext, const char* AStatement, int AArgc, sqlite3_value** AArgv)
{
    SQLiteAnswerOfStatement(AContext, AStatement, AArgc, AArgv, false);
}

} // namespace vendrix
