#include "schema/procedures/ReservationExternalReference.h"

#include <sqlite3.h>

namespace vendrix {

namespace {

// The person's trees hang from the roots named in ReservationExternalRefXtab;
// the walk goes down from them. The lowest node id wins, so that the answer does
// not depend on the order the engine happens to return.
#define EXTERNAL_REFERENCE_WALK(reference, guest, qualifier)                                      \
    "WITH RECURSIVE ExtRef(ID, ParentID, Value, Qualifier) AS ("                                  \
    " SELECT E.ID, E.ParentID, E.Value, E.Qualifier FROM ExternalReference E"                     \
    " INNER JOIN ReservationExternalRefXtab X ON X.FK_ExternalRefID = E.ID"                       \
    " WHERE X.FK_ReferenceNumber = " reference " AND X.FK_GuestNumber = " guest                   \
    " UNION ALL"                                                                                   \
    " SELECT E.ID, E.ParentID, E.Value, E.Qualifier FROM ExternalReference E"                     \
    " INNER JOIN ExtRef ER ON E.ParentID = ER.ID)"                                                \
    " SELECT Value FROM ExtRef WHERE Qualifier = " qualifier " ORDER BY ID LIMIT 1"

const char* const kSQLiteWalk = EXTERNAL_REFERENCE_WALK("?1", "?2", "?3");

void GetReservationExternalReferenceSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* walk = nullptr;
    int rc = sqlite3_prepare_v2(db, kSQLiteWalk, -1, &walk, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_value(walk, 1, AArgv[0]);
        sqlite3_bind_value(walk, 2, AArgv[1]);
        sqlite3_bind_value(walk, 3, AArgv[2]);
        rc = sqlite3_step(walk);
    }
    if (rc == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(walk, 0);
        sqlite3_result_text(AContext, value ? reinterpret_cast<const char*>(value) : "", -1, SQLITE_TRANSIENT);
    } else if (rc == SQLITE_DONE) {
        sqlite3_result_text(AContext, "", 0, SQLITE_STATIC);
    } else {
        // The statement that called the function fails with the walk's error.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
    }
    sqlite3_finalize(walk);
}

const char* const kPostgreSQLCreate =
    "/*GetReservationExternalReference.Create*/CREATE OR REPLACE FUNCTION GetReservationExternalReference("
    "AReferenceNumber INTEGER, AGuestNumber INTEGER, AQualifier TEXT) RETURNS TEXT"
    " LANGUAGE sql STABLE AS $$ SELECT COALESCE(("
    EXTERNAL_REFERENCE_WALK("AReferenceNumber", "AGuestNumber", "AQualifier")
    "), '') $$";

#undef EXTERNAL_REFERENCE_WALK

const TSqlFunction kFunction{QStringLiteral("GetReservationExternalReference"), 3,
                             &GetReservationExternalReferenceSQLite, QString::fromLatin1(kPostgreSQLCreate)};


} // namespace

const TSqlFunction& GetReservationExternalReferenceFunction()
{
    return kFunction;
}

} // namespace vendrix
