/*
 * Defines three SQL functions, each with a body for SQLite in C++ and a CREATE statement for
 * PostgreSQL. Two test whether a ware or a ware group is sold in the hotels of a comma list; the
 * third joins the departments of a ware group into one text. Both forms are built from the same
 * select text, with ?n markers for SQLite and $n for PostgreSQL, but the decisions around it are
 * written twice, so a change to one form has to be made in the other. The accessors at the end
 * hand out the finished definitions.
 */
#include "wares/procedures/WareHotelLists.h"

#include "wares/procedures/SQLiteRows.h"

#include <QSet>
#include <QStringList>
#include <sqlite3.h>

namespace vendrix {

namespace {

// The hotels (distinct) of the departments that the ware or group is sold at;
// ?1/$1 is the ware or group number.
const char* const kWareHotels =
    "/*IsWareInHotelList.Hotels*/SELECT DISTINCT d.HotelNumber FROM WareDepartmentsXtab x"
    " INNER JOIN Departments d ON d.PK_Department = x.FK_Department"
    " WHERE x.WareNumber = %1 AND x.Type = 1";
// DISTINCT matters for the count in InHotelList: a group sold at two departments of one hotel must
// count that hotel once.
const char* const kWareGroupHotels =
    "/*IsWareGroupInHotelList.Hotels*/SELECT DISTINCT d.HotelNumber FROM WareGroupsDepartmentsXtab x"
    " INNER JOIN Departments d ON d.PK_Department = x.FK_Department"
    " WHERE x.WareGroupNumber = %1 AND x.Type = 1";

QString HotelsSelect(const char* ASelect, const QString& AKey)
{
    // What goes in for %1 is a parameter marker, not a value, so one text serves every ware or
    // group.
    return QString::fromLatin1(ASelect).arg(AKey);
}

// The hotel test of both functions on SQLite.
void InHotelList(sqlite3_context* AContext, sqlite3_value** AArgv, const char* ASelect)
{
    // A NULL key is answered before the list is looked at, as in the first WHEN of the PostgreSQL
    // form; read as an integer it would become number 0.
    if (sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_int(AContext, 0);
        return;
    }
    const QString list = sqlite3_value_type(AArgv[1]) == SQLITE_NULL
                             ? QString()
                             : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(AArgv[1]))).trimmed();
    // A list that stands for every hotel gives 1 whatever the operator, bfNOT included, and
    // without a look at the departments.
    if (list.isEmpty() || list == QLatin1String("-1")) {
        sqlite3_result_int(AContext, 1);
        return;
    }
    // A set, because bfAND compares its size with the number of matches: "1,1,2" must count as two
    // hotels.
    QSet<qint64> wanted;
    for (const QString& item : list.split(QLatin1Char(','))) {
        // Empty items are passed over, so a list of commas alone leaves the set empty: bfAND and
        // bfNOT then give 1 and bfOR gives 0, as the PostgreSQL form does.
        if (item.trimmed().isEmpty())
            continue;
        bool ok = false;
        const qint64 hotel = item.trimmed().toLongLong(&ok);
        if (!ok) {
            // One bad item fails the whole statement instead of being skipped, with the wording
            // PostgreSQL uses for a failed integer cast.
            const QByteArray text = QStringLiteral("invalid input syntax for type integer: \"%1\"").arg(item).toUtf8();
            sqlite3_result_error(AContext, text.constData(), -1);
            return;
        }
        wanted.insert(hotel);
    }
    // Built on the first call and kept, so later rows of a statement do not assemble the text
    // again.
    static QByteArray wareSql = HotelsSelect(kWareHotels, QStringLiteral("?1")).toUtf8();
    static QByteArray groupSql = HotelsSelect(kWareGroupHotels, QStringLiteral("?1")).toUtf8();
    int matched = 0;
    // The select is chosen by comparing pointers, not text: callers have to pass one of the two
    // constants themselves, and anything but kWareHotels runs the group select.
    const bool ok = SQLiteEachRow(AContext, ASelect == kWareHotels ? wareSql : groupSql, {sqlite3_value_int64(AArgv[0])},
                            [&](sqlite3_stmt* row) { matched += wanted.contains(sqlite3_column_int64(row, 0)) ? 1 : 0; });
    // SQLiteEachRow has already set the error on the context; setting a result now would replace
    // it.
    if (!ok)
        return;
    int result = 0;
    // For the list "1,2" and a ware sold in hotels 1 and 3, two hotels are wanted and one matches:
    // bfAND gives 0, bfOR 1 and bfNOT 0. An operator without a case here gives 0.
    switch (sqlite3_value_int(AArgv[2])) {
    case 0: result = matched == wanted.size() ? 1 : 0; break; // bfAND
    case 1: result = matched > 0 ? 1 : 0; break;               // bfOR
    case 3: result = matched == 0 ? 1 : 0; break;              // bfNOT
    default: break;
    }
    sqlite3_result_int(AContext, result);
}

void SQLiteIsWareInHotelList(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    InHotelList(AContext, AArgv, kWareHotels);
}

void SQLiteIsWareGroupInHotelList(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    InHotelList(AContext, AArgv, kWareGroupHotels);
}

QString PostgreSQLInHotelList(const QString& AName, const QString& AKeyName, const char* ASelect)
{
    // "wanted" plays the part of the set and "matched" that of the counter in InHotelList. The
    // order of the WHEN branches counts: NULL key first, then the list for every hotel, then the
    // operators.
    return QStringLiteral(
               "/*PostgreSQLInHotelList.Create*/CREATE OR REPLACE FUNCTION %1(%2 INTEGER, AHotelNumberCSV VARCHAR, AOperator INTEGER)"
               " RETURNS INTEGER LANGUAGE sql STABLE AS $body$"
               " WITH wanted AS (SELECT DISTINCT TRIM(h)::INTEGER AS HotelNumber"
               " FROM unnest(string_to_array($2, ',')) AS h WHERE TRIM(h) <> ''),"
               " have AS (%3),"
               " matched AS (SELECT COUNT(*) AS n FROM wanted WHERE wanted.HotelNumber IN (SELECT HotelNumber FROM have))"
               " SELECT CASE WHEN $1 IS NULL THEN 0"
               " WHEN TRIM(COALESCE($2, '')) IN ('', '-1') THEN 1"
               " WHEN $3 = 0 THEN CASE WHEN (SELECT n FROM matched) = (SELECT COUNT(*) FROM wanted) THEN 1 ELSE 0 END"
               " WHEN $3 = 1 THEN CASE WHEN (SELECT n FROM matched) > 0 THEN 1 ELSE 0 END"
               " WHEN $3 = 3 THEN CASE WHEN (SELECT n FROM matched) = 0 THEN 1 ELSE 0 END"
               " ELSE 0 END $body$")
        .arg(AName, AKeyName, HotelsSelect(ASelect, QStringLiteral("$1")));
}

// The departments of a group's links of one type, optionally of one hotel.
QString DepartmentsSelect(const QString& AGroup, const QString& AType, const QString& AHotel)
{
    // A hotel of -1 switches the hotel filter off. %3 occurs twice but becomes the same numbered
    // marker, so the value is bound once. The key as second sort column fixes the order of
    // departments that share a number.
    return QStringLiteral(
               "/*GetWareGroupDepartmentString.Departments*/SELECT d.DepartmentNumber, d.PK_Department FROM WareGroupsDepartmentsXtab x"
               " INNER JOIN Departments d ON d.PK_Department = x.FK_Department"
               " WHERE x.WareGroupNumber = %1 AND x.Type = %2 AND (%3 = -1 OR d.HotelNumber = %3)"
               " ORDER BY d.DepartmentNumber, d.PK_Department")
        .arg(AGroup, AType, AHotel);
}

void SQLiteGetWareGroupDepartmentString(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    static const QByteArray sql = DepartmentsSelect(QStringLiteral("?1"), QStringLiteral("?2"), QStringLiteral("?3")).toUtf8();
    const bool keys = sqlite3_value_int(AArgv[2]) != 0;
    const bool separated = sqlite3_value_int(AArgv[3]) != 0;
    QStringList items;
    // Arguments 0, 1 and 4 become ?1, ?2 and ?3, so their order in this list is fixed; arguments 2
    // and 3 only shape the text.
    const bool ok = SQLiteEachRow(AContext, sql,
                            {sqlite3_value_int64(AArgv[0]), sqlite3_value_int64(AArgv[1]), sqlite3_value_int64(AArgv[4])},
                            [&](sqlite3_stmt* row) {
                                const int column = keys ? 1 : 0;
                                // NULL values are left out, as string_agg does, so they add no
                                // stray separator.
                                if (sqlite3_column_type(row, column) != SQLITE_NULL)
                                    items << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
                            });
    if (!ok)
        return;
    // Departments 3 and 12 give "3,12" with the separator and "312" without. A group without
    // departments gives an empty text, not NULL, which COALESCE does in the PostgreSQL form.
    const QByteArray text = items.join(separated ? QStringLiteral(",") : QString()).toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the local text is
    // gone once this function returns.
    sqlite3_result_text(AContext, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The argument count has to agree with what the body reads, AArgv[0] to AArgv[2], and with the
// parameter list of the CREATE statement.
const TSqlFunction kIsWareInHotelList{QStringLiteral("IsWareInHotelList"), 3, &SQLiteIsWareInHotelList,
                                      PostgreSQLInHotelList(QStringLiteral("IsWareInHotelList"),
                                                            QStringLiteral("AWareNumber"), kWareHotels)};
const TSqlFunction kIsWareGroupInHotelList{QStringLiteral("IsWareGroupInHotelList"), 3, &SQLiteIsWareGroupInHotelList,
                                           PostgreSQLInHotelList(QStringLiteral("IsWareGroupInHotelList"),
                                                                 QStringLiteral("AWareGroupNumber"), kWareGroupHotels)};
// The sort order is repeated inside string_agg because the order of a subquery's rows does not
// bind an aggregate over them.
const TSqlFunction kGetWareGroupDepartmentString{
    QStringLiteral("GetWareGroupDepartmentString"), 5, &SQLiteGetWareGroupDepartmentString,
    QStringLiteral("/*GetWareGroupDepartmentString.Create*/CREATE OR REPLACE FUNCTION GetWareGroupDepartmentString(AWareGroupNumber INTEGER, ALinkType INTEGER,"
                   " AKeys INTEGER, ASeparated INTEGER, AHotelNumber INTEGER)"
                   " RETURNS VARCHAR LANGUAGE sql STABLE AS $body$"
                   " SELECT COALESCE(string_agg(CASE WHEN $3 <> 0 THEN l.PK_Department::VARCHAR ELSE l.DepartmentNumber::VARCHAR END,"
                   " CASE WHEN $4 <> 0 THEN ',' ELSE '' END ORDER BY l.DepartmentNumber, l.PK_Department), '')"
                   " FROM (%1) l $body$")
        .arg(DepartmentsSelect(QStringLiteral("$1"), QStringLiteral("$2"), QStringLiteral("$5")))};

} // namespace

// The definitions are built during static initialisation, so the accessors must not be called from
// another source file's static initialisers, whose order is not fixed.
const TSqlFunction& IsWareInHotelListFunction()
{
    return kIsWareInHotelList;
}

const TSqlFunction& IsWareGroupInHotelListFunction()
{
    return kIsWareGroupInHotelList;
}

const TSqlFunction& GetWareGroupDepartmentStringFunction()
{
    return kGetWareGroupDepartmentString;
}

} // namespace vendrix
