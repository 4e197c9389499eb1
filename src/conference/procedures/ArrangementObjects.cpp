/*
 * Builds two views over the arrangement lines, the indexes beneath them and four SQL functions
 * that answer the same question on SQLite and PostgreSQL. The select text of a function comes from
 * one builder, which takes the parameter mark of the database, so both databases share one rule.
 * On SQLite a C callback runs that select and sets the result; on PostgreSQL the select is
 * embedded in the body of a plpgsql function. The two CreateArrangement functions at the end run
 * the DDL, and the accessors hand out the function descriptions, which hold both forms.
 */
#include "conference/procedures/ArrangementObjects.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "schema/RDBFX.h"
#include "wares/procedures/SQLiteRows.h"

#include <QStringList>
#include <sqlite3.h>

namespace vendrix {

const char* const kArrangementViewsMigration = "ARRANGEMENT_VIEWS";
const char* const kArrangementLineFunctionsMigration = "ARRANGEMENT_LINE_FUNCTIONS";

namespace {

// APersonRows is the subquery that decides how many rows a line yields, and its inner join drops
// lines that it doesn't list. The left joins keep a line whose ware, group or department is
// missing, with nulls in those columns. APersonColumn follows a column name directly, so it must
// be empty or start with a comma.
QString LinesViewSQL(const QString& AName, const QString& APersonRows, const QString& APersonColumn)
{
    return QStringLiteral("/*CreateArrangementObjects.%1*/CREATE VIEW %1 AS SELECT A.*, X.ReferenceNumber%3,"
                          " D.DepartmentNumber AS ExDepartment, W.WareName AS RealWareName, W.PLUNumber,"
                          " W.SortNumber AS WareSortNumber, G.WareGroupNumber, G.Text AS WareGroupName,"
                          " G.SortNumber AS GroupSortNumber FROM ArrangementLines A"
                          " INNER JOIN (%2) X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
                          " LEFT JOIN Ware W ON W.WareNumber = A.WareNumber"
                          " LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber"
                          " LEFT JOIN Departments D ON D.PK_Department = A.FK_ExDepartment")
        .arg(AName, APersonRows, APersonColumn);
}

// ?1 line, ?2 reservation, ?3 guest; $1.. on PostgreSQL.
QString PaxSelect(const QString& AMark)
{
    // Numbered marks let one parameter appear several times in the select while being bound once:
    // p(2) gives ?2 or $2.
    const auto p = [&](int AIndex) { return AMark + QString::number(AIndex); };
    // The inner COALESCEs keep one null count from making the whole sum null; the outer one gives
    // 0 when the person has no reservation row. On a shared line of 5 pieces, a person with 2
    // adults and null children gets 2, and one with 7 heads gets 5.
    const QString heads = QStringLiteral("COALESCE((SELECT COALESCE(R.Adults, 0) + COALESCE(R.Children1, 0)"
                                         " + COALESCE(R.Children2, 0) FROM Reservations R WHERE R.ReferenceNumber = %1"
                                         " AND R.GuestNumber = %2), 0)")
                              .arg(p(2), p(3));
    // The head (guest 0) and a line of one person count the line's pieces; a
    // person on a shared line its own head count, at most the pieces.
    return QStringLiteral("/*GetArrPax.Select*/SELECT CASE WHEN %2 <= 0 OR (SELECT COUNT(*)"
                          " FROM ArrangementReservationsXtab X WHERE X.ArrangementLineNumber = %1) <= 1"
                          " THEN COALESCE(A.Pieces, 0) WHEN %3 < COALESCE(A.Pieces, 0) THEN %3"
                          " ELSE COALESCE(A.Pieces, 0) END FROM ArrangementLines A WHERE A.ArrangementLineNumber = %1")
        .arg(p(1), p(3), heads);
}

// The arguments come in the order of the marks: line, reservation, guest. The order must match the
// PostgreSQL parameter list, since that body refers to them by position.
void SQLiteGetArrPax(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // The text depends on no argument, so it is built at the first call and reused afterwards.
    static const QByteArray sql = PaxSelect(QStringLiteral("?")).toUtf8();
    // Stays 0 when the line doesn't exist, as the COALESCE around the select does on PostgreSQL.
    sqlite3_int64 pieces = 0;
    if (SQLiteEachRow(AContext, sql,
                      {sqlite3_value_int64(AArgv[0]), sqlite3_value_int64(AArgv[1]), sqlite3_value_int64(AArgv[2])},
                      [&](sqlite3_stmt* row) { pieces = sqlite3_column_int64(row, 0); }))
        sqlite3_result_int64(AContext, pieces);
}

// The column order matters to the SQLite callback, which picks by index: 0 is the department
// number, 1 its key. The key as second sort term keeps the order fixed when two departments share
// a number.
QString DepartmentsSelect(const QString& ALine)
{
    return QStringLiteral("/*GetArrangementLineDepartmentStr.Departments*/SELECT D.DepartmentNumber, D.PK_Department"
                          " FROM ArrangementLineDepartmentXTab L INNER JOIN Departments D"
                          " ON D.PK_Department = L.FK_DepartmentNumber WHERE L.FK_ArrangementLineNumber = %1"
                          " ORDER BY D.DepartmentNumber, D.PK_Department")
        .arg(ALine);
}

// Joins a line's departments into one text. With departments 3 and 7 under keys 12 and 15, the
// arguments keys 0 and separated 1 give "3,7", keys 1 and separated 1 give "12,15", and both 0
// give "37".
void SQLiteGetArrangementLineDepartmentStr(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    static const QByteArray sql = DepartmentsSelect(QStringLiteral("?1")).toUtf8();
    const int column = sqlite3_value_int(AArgv[1]) != 0 ? 1 : 0;
    const bool separated = sqlite3_value_int(AArgv[2]) != 0;
    QStringList items;
    if (!SQLiteEachRow(AContext, sql, {sqlite3_value_int64(AArgv[0])}, [&](sqlite3_stmt* row) {
            // Nulls are skipped because string_agg skips them too; adding them as empty items
            // would leave stray commas. fromUtf8 copies the text, which SQLite keeps valid only
            // until the next step.
            if (sqlite3_column_type(row, column) != SQLITE_NULL)
                items << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
        }))
        return;
    const QByteArray text = items.join(separated ? QStringLiteral(",") : QString()).toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the byte array ends with
    // this function. A line without departments gives an empty text, not null.
    sqlite3_result_text(AContext, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The argument count must agree with the PostgreSQL parameter list beside it. CREATE OR REPLACE
// can't rename a parameter or change the return type on PostgreSQL; such a change needs the old
// function dropped first.
const TSqlFunction kGetArrPax{
    QStringLiteral("GetArrPax"), 4, &SQLiteGetArrPax,
    QStringLiteral("/*GetArrPax.Create*/CREATE OR REPLACE FUNCTION GetArrPax(AArrangementLineNumber INTEGER,"
                   " AReferenceNumber INTEGER, AGuestNumber INTEGER, AKind INTEGER) RETURNS INTEGER LANGUAGE plpgsql"
                   " STABLE AS $body$ BEGIN RETURN COALESCE((%1), 0); END $body$")
        .arg(PaxSelect(QStringLiteral("$")))};

// The order is repeated inside string_agg because an aggregate doesn't promise to keep the order
// of its subquery.
const TSqlFunction kGetArrangementLineDepartmentStr{
    QStringLiteral("GetArrangementLineDepartmentStr"), 3, &SQLiteGetArrangementLineDepartmentStr,
    QStringLiteral(
        "/*GetArrangementLineDepartmentStr.Create*/CREATE OR REPLACE FUNCTION"
        " GetArrangementLineDepartmentStr(AArrangementLineNumber INTEGER, AKeys INTEGER, ASeparated INTEGER)"
        " RETURNS VARCHAR LANGUAGE plpgsql STABLE AS $body$ BEGIN RETURN (SELECT COALESCE(string_agg(CASE WHEN $2 <> 0"
        " THEN l.PK_Department::VARCHAR ELSE l.DepartmentNumber::VARCHAR END, CASE WHEN $3 <> 0 THEN ','"
        " ELSE '' END ORDER BY l.DepartmentNumber, l.PK_Department), '') FROM (%1) l); END $body$")
        .arg(DepartmentsSelect(QStringLiteral("$1")))};

// ?1 reservation, ?2 day ("yyyymmdd"); $1.. on PostgreSQL.
QString WithinPeriodSelect(const QString& AMark)
{
    // Days compare as text, which is right only because yyyymmdd sorts like the calendar. Both
    // ends count: for a stay from the 1st to the 3rd, the 3rd gives 1 and the 4th gives 0. EXISTS
    // keeps the result to one row however many persons the reservation has.
    return QStringLiteral("/*ArrangementLineWithinPeriod.Select*/SELECT CASE WHEN EXISTS (SELECT 1 FROM Reservations R"
                          " WHERE R.ReferenceNumber = %1 AND R.ArrivalDate <= %2 AND R.DepartureDate >= %2)"
                          " THEN 1 ELSE 0 END")
        .arg(AMark + QLatin1Char('1'), AMark + QLatin1Char('2'));
}

void BindText(sqlite3_stmt* AStatement, int AIndex, sqlite3_value* AValue)
{
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(AValue));
    // sqlite3_value_text returns a null pointer for an SQL NULL, which is bound here as an empty
    // text. The copy made by SQLITE_TRANSIENT keeps the bound value independent of the argument's
    // own buffer.
    sqlite3_bind_text(AStatement, AIndex, text ? text : "", -1, SQLITE_TRANSIENT);
}

// Binds by hand through a callback, since the day is text while the reservation is an integer.
void SQLiteArrangementLineWithinPeriod(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    static const QByteArray sql = WithinPeriodSelect(QStringLiteral("?")).toUtf8();
    sqlite3_int64 within = 0;
    if (SQLiteEachRowBound(
            AContext, sql,
            [&](sqlite3_stmt* statement) {
                sqlite3_bind_int64(statement, 1, sqlite3_value_int64(AArgv[0]));
                BindText(statement, 2, AArgv[1]);
            },
            [&](sqlite3_stmt* row) { within = sqlite3_column_int64(row, 0); }))
        sqlite3_result_int64(AContext, within);
}

// ?1 day ("yyyymmdd"), ?2 reservation, ?3 guest: "time ware text" of each line by time.
QString DayLinesSelect(const QString& AMark)
{
    // Time and line number are selected beside the text so that the PostgreSQL aggregate can sort
    // by them; the SQLite callback reads column 0 alone. The COALESCEs matter because || with a
    // null operand would make the whole line null.
    return QStringLiteral("/*GetArrangementLineText.Lines*/SELECT TRIM(COALESCE(A.Time, '')) || ' '"
                          " || TRIM(COALESCE(A.WareText, '')) AS Line, A.Time, A.ArrangementLineNumber"
                          " FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
                          " ON X.ArrangementLineNumber = A.ArrangementLineNumber WHERE A.Date = %1"
                          " AND X.ReferenceNumber = %2 AND X.GuestNumber = %3")
        .arg(AMark + QLatin1Char('1'), AMark + QLatin1Char('2'), AMark + QLatin1Char('3'));
}

void SQLiteGetArrangementLineText(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // The order is added for SQLite only, where the rows are joined as they arrive. Lines at the
    // same time follow their line number.
    static const QByteArray sql =
        (DayLinesSelect(QStringLiteral("?")) + QStringLiteral(" ORDER BY A.Time, A.ArrangementLineNumber")).toUtf8();
    QStringList lines;
    if (!SQLiteEachRowBound(
            AContext, sql,
            [&](sqlite3_stmt* statement) {
                BindText(statement, 1, AArgv[0]);
                sqlite3_bind_int64(statement, 2, sqlite3_value_int64(AArgv[1]));
                sqlite3_bind_int64(statement, 3, sqlite3_value_int64(AArgv[2]));
            },
            [&](sqlite3_stmt* row) {
                lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            }))
        return;
    // The break stands between lines only, so one line has none and a day without lines gives an
    // empty text. It must stay equal to chr(13) || chr(10) in the PostgreSQL form.
    const QByteArray text = lines.join(QStringLiteral("\r\n")).toUtf8();
    sqlite3_result_text(AContext, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

const TSqlFunction kArrangementLineWithinPeriod{
    QStringLiteral("ArrangementLineWithinPeriod"), 2, &SQLiteArrangementLineWithinPeriod,
    QStringLiteral("/*ArrangementLineWithinPeriod.Create*/CREATE OR REPLACE FUNCTION"
                   " ArrangementLineWithinPeriod(AReferenceNumber INTEGER, ADate VARCHAR) RETURNS INTEGER"
                   " LANGUAGE plpgsql STABLE AS $body$ BEGIN RETURN (%1); END $body$")
        .arg(WithinPeriodSelect(QStringLiteral("$")))};

const TSqlFunction kGetArrangementLineText{
    QStringLiteral("GetArrangementLineText"), 3, &SQLiteGetArrangementLineText,
    QStringLiteral("/*GetArrangementLineText.Create*/CREATE OR REPLACE FUNCTION GetArrangementLineText(ADate VARCHAR,"
                   " AReferenceNumber INTEGER, AGuestNumber INTEGER) RETURNS VARCHAR LANGUAGE plpgsql STABLE AS $body$"
                   " BEGIN RETURN (SELECT COALESCE(string_agg(l.Line, chr(13) || chr(10) ORDER BY l.Time,"
                   " l.ArrangementLineNumber), '') FROM (%1) l); END $body$")
        .arg(DayLinesSelect(QStringLiteral("$")))};

} // namespace

// Can run again on a database that already has the views, as they are dropped and rebuilt.
// PostgreSQL fixes the columns of A.* when a view is created, so a column added to
// ArrangementLines shows up there only after a rebuild.
void CreateArrangementObjects(TDbState& AState)
{
    const QString origin = QStringLiteral("/*CreateArrangementObjects*/");
    for (const char* view : {"TArrangementExtraView", "TArrangementLinesView"})
        AState.Execute(origin + QStringLiteral("DROP VIEW IF EXISTS ") + QLatin1String(view));
    // DISTINCT over line and reservation gives a line shared by three persons of one reservation a
    // single row here; the view below gives it three, one for each guest.
    AState.Execute(LinesViewSQL(
        QStringLiteral("TArrangementLinesView"),
        QStringLiteral(
            "/*CreateArrangementObjects.LinesOfReservations*/SELECT DISTINCT ArrangementLineNumber, ReferenceNumber"
            " FROM ArrangementReservationsXtab"),
        QString()));
    AState.Execute(LinesViewSQL(QStringLiteral("TArrangementExtraView"),
                                QStringLiteral("/*CreateArrangementObjects.LinesOfPersons*/SELECT DISTINCT "
                                               "ArrangementLineNumber, ReferenceNumber, GuestNumber"
                                               " FROM ArrangementReservationsXtab"),
                                QStringLiteral(", X.GuestNumber")));
    // Several columns of one index are separated by semicolons. ReferenceNumber leads the guest
    // index, so a search by reservation alone can use it as well.
    const struct {
        const char* Name;
        const char* Table;
        const char* Columns;
    } indexes[] = {
        {"IX_ArrangementLines_Date", "ArrangementLines", "Date"},
        {"IX_ArrangementLines_WareNumber", "ArrangementLines", "WareNumber"},
        {"IX_ArrangementReservationsXtab_Line", "ArrangementReservationsXtab", "ArrangementLineNumber"},
        {"IX_ArrangementReservationsXtab_Guest", "ArrangementReservationsXtab", "ReferenceNumber;GuestNumber"},
        {"IX_ArrangementRoomXtab_Line", "ArrangementRoomXtab", "ArrangementLineNumber"},
        {"IX_ArrangementResConfLineXtab_Line", "ArrangementReservationConferenceLineXtab", "ArrangementLineNumber"},
        {"IX_ArrangementLineDepartmentXTab_Line", "ArrangementLineDepartmentXTab", "FK_ArrangementLineNumber"},
        {"IX_ArrangementLinesDeleted_Reference", "ArrangementLinesDeleted", "ReferenceNumber"},
        {"IX_ArrangementLinesDepDeleted_Reference", "ArrangementLinesDepDeleted", "ReferenceNumber"},
    };
    for (const auto& index : indexes)
        TMSSQLRDBFX::CreateIndex(&AState, QLatin1String(index.Name), QLatin1String(index.Table),
                                 QLatin1String(index.Columns));
    // The functions on PostgreSQL (SQLite connections get them when they open).
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL)
        for (const TSqlFunction* function : {&kGetArrPax, &kGetArrangementLineDepartmentStr})
            AState.Execute(QStringLiteral("/*CreateArrangementObjects.Functions*/") + function->PostgreSQLCreate);
}

// The reference stays valid until the program ends, but the object is built during static
// initialisation, so a static initialiser in another source file must not rely on it.
const TSqlFunction& GetArrPaxFunction()
{
    return kGetArrPax;
}

const TSqlFunction& GetArrangementLineDepartmentStrFunction()
{
    return kGetArrangementLineDepartmentStr;
}

const TSqlFunction& ArrangementLineWithinPeriodFunction()
{
    return kArrangementLineWithinPeriod;
}

const TSqlFunction& GetArrangementLineTextFunction()
{
    return kGetArrangementLineText;
}

// Does nothing on SQLite. The two functions here are created apart from the views and the other
// two, so running CreateArrangementObjects alone leaves PostgreSQL without them.
void CreateArrangementLineFunctions(TDbState& AState)
{
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL)
        for (const TSqlFunction* function : {&kArrangementLineWithinPeriod, &kGetArrangementLineText})
            AState.Execute(QStringLiteral("/*CreateArrangementLineFunctions*/") + function->PostgreSQLCreate);
}

} // namespace vendrix
