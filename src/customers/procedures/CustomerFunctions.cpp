/*
 * Provides two SQL functions, each in two forms: a callback with SQLite's function signature and a
 * CREATE FUNCTION text in the PostgreSQL dialect. A TSqlFunction constant ties the two forms to
 * one name and argument count, and the accessors at the end hand out references to these
 * constants. Both forms are meant to give the same answer, so a change to the rules of one needs
 * the same change in the other.
 */
#include "customers/procedures/CustomerFunctions.h"

#include <QByteArray>
#include <QList>
#include <sqlite3.h>

namespace vendrix {

namespace {

// ------------------------------------------------------------ IsHotelInHotelList

bool ListHolds(const QByteArray& AList, sqlite3_int64 ANumber)
{
    // An empty list splits into one empty piece, which fails to convert, so it needs no test of
    // its own. Whole pieces are compared: in "3, 12" the number 12 is found and the number 1 is
    // not.
    for (const QByteArray& piece : AList.split(',')) {
        bool ok = false;
        const qlonglong entry = piece.trimmed().toLongLong(&ok);
        if (ok && entry == ANumber)
            return true;
    }
    return false;
}

void SQLiteIsHotelInHotelList(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    // A NULL argument gives 0 and not NULL, as the EXISTS in the SQL text does.
    if (AArgc != 2 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL || sqlite3_value_type(AArgv[1]) == SQLITE_NULL) {
        sqlite3_result_int(AContext, 0);
        return;
    }
    // The text call comes first because it may convert the value; the byte count then belongs to
    // the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(AArgv[1]));
    const QByteArray list(text, sqlite3_value_bytes(AArgv[1]));
    sqlite3_result_int(AContext, ListHolds(list, sqlite3_value_int64(AArgv[0])) ? 1 : 0);
}

// The entries are trimmed and compared as numbers; a piece that is no number
// matches nothing.
const TSqlFunction kIsHotelInHotelList{
    QStringLiteral("IsHotelInHotelList"), 2, &SQLiteIsHotelInHotelList,
    QStringLiteral("/*IsHotelInHotelList.Create*/CREATE OR REPLACE FUNCTION IsHotelInHotelList(AHotelNumber INTEGER, AList VARCHAR)"
                   " RETURNS INTEGER LANGUAGE sql IMMUTABLE AS $body$"
                   " SELECT CASE WHEN EXISTS (SELECT 1 FROM unnest(string_to_array(COALESCE(AList, ''), ',')) AS e"
                   " WHERE btrim(e) ~ '^[-+]?[0-9]+$' AND btrim(e)::BIGINT = AHotelNumber) THEN 1 ELSE 0 END"
                   " $body$")};

// ------------------------------------------------------------ CustomerGeographics

const char* const kGeographicNames = "/*CustomerGeographics.Select*/SELECT G.Text FROM CustomerGeographic C"
                                     " JOIN Geographic G ON G.GeographicNumber = C.GeographicNumber"
                                     " WHERE C.CustomerNumber = ?1 AND G.Text IS NOT NULL"
                                     " ORDER BY G.GeographicNumber";

void SQLiteCustomerGeographics(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    if (AArgc != 1 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_text(AContext, "", 0, SQLITE_STATIC);
        return;
    }
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, kGeographicNames, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        // The message goes first: sqlite3_result_error() sets a general error code, which the next
        // call replaces with the real one.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
        return;
    }
    sqlite3_bind_int64(statement, 1, sqlite3_value_int64(AArgv[0]));
    QByteArray names;
    // The loop leaves the last step result in rc: SQLITE_DONE after a full read, anything else
    // after a failure, in which case the names gathered so far are dropped.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!names.isEmpty())
            names += ',';
        names += QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                            sqlite3_column_bytes(statement, 0));
    }
    if (rc != SQLITE_DONE) {
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
    } else {
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because names is destroyed on
        // return.
        sqlite3_result_text(AContext, names.constData(), int(names.size()), SQLITE_TRANSIENT);
    }
    sqlite3_finalize(statement);
}

const TSqlFunction kCustomerGeographics{
    QStringLiteral("CustomerGeographics"), 1, &SQLiteCustomerGeographics,
    QStringLiteral("/*CustomerGeographics.Create*/CREATE OR REPLACE FUNCTION CustomerGeographics(ACustomerNumber INTEGER)"
                   " RETURNS VARCHAR LANGUAGE sql STABLE AS $body$"
                   " SELECT COALESCE(string_agg(G.Text, ',' ORDER BY G.GeographicNumber), '')"
                   " FROM CustomerGeographic C JOIN Geographic G ON G.GeographicNumber = C.GeographicNumber"
                   " WHERE C.CustomerNumber = ACustomerNumber AND G.Text IS NOT NULL"
                   " $body$")};

} // namespace

const TSqlFunction& IsHotelInHotelListFunction()
{
    return kIsHotelInHotelList;
}

const TSqlFunction& CustomerGeographicsFunction()
{
    return kCustomerGeographics;
}

} // namespace vendrix
