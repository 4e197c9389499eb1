/*
 * Gives the instructor roles of a reservation's guest as one text, from a single SELECT used by
 * both database engines. RolesSelect takes the parameter marks as arguments: SQLite gets ?1 and ?2
 * and runs the query in a C++ callback, PostgreSQL gets $1 and $2 inside a created plpgsql
 * function. Sorting and joining are done separately for each engine, so a change to order,
 * separator or the empty result has to be made in both.
 */
#include "conference/procedures/CourseFunctions.h"

#include "wares/procedures/SQLiteRows.h"

#include <QStringList>
#include <sqlite3.h>

namespace vendrix {

namespace {

// %1 the reservation, %2 the guest.
QString RolesSelect(const QString& AReference, const QString& AGuest)
{
    // Each mark appears more than once, and arg replaces all its places; as the marks are
    // numbered, one value per number is enough. DISTINCT works on the text, so two categories with
    // the same text give one role.
    return QStringLiteral("/*GetGuestInstructorRoles.Select*/SELECT DISTINCT C.Text FROM ReservationAddressXTab RAX"
                          " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                          " INNER JOIN CustomerProductCatGroupXtab X ON X.FK_CustomerNumber = RA.LINK"
                          " INNER JOIN Category C ON C.CategoryNumber = X.FK_CategoryNumber"
                          " AND COALESCE(C.MarkAsDeleted, 0) = 0"
                          " INNER JOIN CategoryGroup G ON G.GroupNumber = X.FK_CategoryGroupNumber AND G.Type = 4"
                          " AND COALESCE(G.MarkAsDeleted, 0) = 0"
                          " WHERE RAX.REFERENCENUMBER = %1 AND RAX.GUESTNUMBER = %2 AND RAX.AddressTypeNumber = 1"
                          " AND X.FK_ProductNumber IN (SELECT L.ProductNumber FROM ReservationMeetingXTab M"
                          " INNER JOIN ReservationConferenceLine L"
                          " ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
                          " WHERE M.ReferenceNumber = %1 AND M.GuestNumber = %2)")
        .arg(AReference, AGuest);
}

void SQLiteGetGuestInstructorRoles(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // Built at the first call and kept for later ones. ORDER BY is added here because PostgreSQL
    // sorts inside string_agg.
    static const QByteArray sql =
        (RolesSelect(QStringLiteral("?1"), QStringLiteral("?2")) + QStringLiteral(" ORDER BY C.Text")).toUtf8();
    const sqlite3_int64 reference = sqlite3_value_int64(AArgv[0]);
    const sqlite3_int64 guest = sqlite3_value_int64(AArgv[1]);
    QStringList roles;
    if (!SQLiteEachRowBound(
            AContext, sql,
            [&](sqlite3_stmt* statement) {
                sqlite3_bind_int64(statement, 1, reference);
                sqlite3_bind_int64(statement, 2, guest);
            },
            [&](sqlite3_stmt* row) {
                // NULL texts are skipped, as string_agg does.
                if (sqlite3_column_type(row, 0) != SQLITE_NULL)
                    roles << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            }))
        return;
    // No roles give an empty text, like the COALESCE on PostgreSQL. SQLITE_TRANSIENT makes SQLite
    // take its own copy, needed because this buffer ends with the function.
    const QByteArray text = roles.join(QLatin1Char(';')).toUtf8();
    sqlite3_result_text(AContext, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The 2 is the argument count, and the callback reads exactly two values. Roles "Trainer" and
// "Assistant" come back as "Assistant;Trainer".
const TSqlFunction kGetGuestInstructorRoles{
    QStringLiteral("GetGuestInstructorRoles"), 2, &SQLiteGetGuestInstructorRoles,
    QStringLiteral("/*GetGuestInstructorRoles.Create*/CREATE OR REPLACE FUNCTION GetGuestInstructorRoles("
                   "AReferenceNumber INTEGER, AGuestNumber INTEGER) RETURNS VARCHAR LANGUAGE plpgsql STABLE AS"
                   " $body$ BEGIN RETURN (SELECT COALESCE(string_agg(r.Text, ';' ORDER BY r.Text), '') FROM (%1) r);"
                   " END $body$")
        .arg(RolesSelect(QStringLiteral("$1"), QStringLiteral("$2")))};

} // namespace

const TSqlFunction& GetGuestInstructorRolesFunction()
{
    return kGetGuestInstructorRoles;
}

} // namespace vendrix
