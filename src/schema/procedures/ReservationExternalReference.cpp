/*
 * Finds a reservation person's external reference value by walking trees of nodes in SQL, on
 * either engine. One query text, held in a macro, is expanded twice: with numbered parameters for
 * the SQLite callback and with argument names for the PostgreSQL function body. Both forms end up
 * in one constant, so a change to the walk reaches both engines.
 */
#include "schema/procedures/ReservationExternalReference.h"

namespace vendrix {

namespace {

// The person's trees hang from the roots named in ReservationExternalRefXtab;
// the walk goes down from them. The lowest node id wins, so that the answer does
// not depend on the order the engine happens to return.
#define EXTERNAL_REFERENCE_WALK(reference, guest, qualifier)                                                           \
    "WITH RECURSIVE ExtRef(ID, ParentID, Value, Qualifier) AS ("                                                       \
    " SELECT E.ID, E.ParentID, E.Value, E.Qualifier FROM ExternalReference E"                                          \
    " INNER JOIN ReservationExternalRefXtab X ON X.FK_ExternalRefID = E.ID"                                            \
    " WHERE X.FK_ReferenceNumber = " reference " AND X.FK_GuestNumber = " guest " UNION ALL"                           \
    " SELECT E.ID, E.ParentID, E.Value, E.Qualifier FROM ExternalReference E"                                          \
    " INNER JOIN ExtRef ER ON E.ParentID = ER.ID)"                                                                     \
    " SELECT Value FROM ExtRef WHERE Qualifier = " qualifier " ORDER BY ID LIMIT 1"

// The numbers follow the SQL function's argument order: reference number, guest number, qualifier.
// The roots belong to the walk, so a root with the wanted qualifier can itself supply the value.
const char* const kSQLiteWalk = EXTERNAL_REFERENCE_WALK("?1", "?2", "?3");

void GetReservationExternalReferenceSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    SQLiteTextOfStatement(AContext, kSQLiteWalk, 3, AArgv);
}

// The arguments must not be named like the columns: in a PostgreSQL SQL function a column wins
// over an argument of the same name. COALESCE turns a walk without a match into ''.
const char* const kPostgreSQLCreate =
    "/*GetReservationExternalReference.Create*/CREATE OR REPLACE FUNCTION GetReservationExternalReference("
    "AReferenceNumber INTEGER, AGuestNumber INTEGER, AQualifier TEXT) RETURNS TEXT"
    " LANGUAGE sql STABLE AS $$ SELECT COALESCE((" EXTERNAL_REFERENCE_WALK("AReferenceNumber", "AGuestNumber",
                                                                           "AQualifier") "), '') $$";

#undef EXTERNAL_REFERENCE_WALK

const TSqlFunction kFunction{QStringLiteral("GetReservationExternalReference"), 3,
                             &GetReservationExternalReferenceSQLite, QString::fromLatin1(kPostgreSQLCreate)};

} // namespace

// The constant lives as long as the program, but is built during static initialisation, so don't
// call this from another file's static initialiser.
const TSqlFunction& GetReservationExternalReferenceFunction()
{
    return kFunction;
}

} // namespace vendrix
