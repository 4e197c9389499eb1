/*
 * Keeps a table of small SQL functions over reservations and turns each entry into what both
 * engines need: a callback that runs the statement for SQLite, and a CREATE FUNCTION text for
 * PostgreSQL. The same statement can also be written into a larger query as an expression, with
 * the caller's SQL in place of the parameters. As all forms start from one text, they answer
 * alike, with 0 standing in for no row and for NULL.
 */
#include "reservations/procedures/ReservationFunctions.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QString>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sqlite3.h>

namespace vendrix {

namespace {

// A function that answers with the first column of its statement's first row, 0
// when there is none. The statement is written once with SQLite's numbered
// parameters (?1, ?2, ...); PostgreSQL's function body takes them as $1, $2, ....
struct TScalarFunction {
    const char* Name;
    int ArgumentCount;
    // Named only for the CREATE text; the statements use numbers, so the order here must agree
    // with ?1, ?2 and so on.
    const char* Arguments; // the PostgreSQL argument list
    const char* Statement;
    // A function that answers this number without reading (its statement is
    // "SELECT <number>").
    bool Constant = false;
};

// In GetEarlyCheckoutType the order of the cases counts: a stay that arrives and departs on one
// day gives 2 even with status 5, and 1 is left for status 5 with a departure after the given
// date. IsNamelistNeeded gives 1 as soon as one room line linked to guest 0 has no link to a guest
// above 0 in the same reservation. ReservationFunctions covers the table by its size, so a new
// entry needs no further listing.
constexpr TScalarFunction kScalars[] = {
    {"GetEarlyCheckoutType", 3, "AReferenceNumber INTEGER, AGuestNumber INTEGER, ASystemDate VARCHAR",
     "/*GetEarlyCheckoutType.Select*/SELECT CASE WHEN EC.ArrivalDate = EC.DepartureDate THEN 2"
     " WHEN EC.Status = 5 AND EC.DepartureDate > ?3 THEN 1 ELSE 0 END"
     " FROM Reservations EC WHERE EC.ReferenceNumber = ?1 AND EC.GuestNumber = ?2"},
    {"GetRoomIdFromReservation", 2, "AReferenceNumber INTEGER, AGuestNumber INTEGER",
     // The first line with a room, by its number: a minimum, as an ORDER BY with
     // LIMIT would sort the person's lines in a temporary table on every call.
     "/*GetRoomIdFromReservation.Select*/SELECT GRL.RoomNumber FROM ReservationRoomline GRL"
     " WHERE GRL.LINENUMBER = (SELECT MIN(GRX.LINENUMBER) FROM ReservationRoomLineXTab GRX"
     " INNER JOIN ReservationRoomline G2 ON G2.LINENUMBER = GRX.LINENUMBER"
     " WHERE GRX.ReferenceNumber = ?1 AND GRX.GuestNumber = ?2 AND G2.RoomNumber > 0)"},
    {"IsNamelistNeeded", 1, "AReferenceNumber INTEGER",
     "/*IsNamelistNeeded.Select*/SELECT CASE WHEN EXISTS (SELECT 1 FROM Reservations R"
     " INNER JOIN ReservationMain M ON M.REFERENCENUMBER = R.ReferenceNumber"
     " INNER JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = 0"
     " WHERE R.ReferenceNumber = ?1 AND R.GuestNumber = 0 AND M.ReservationType = 1 AND R.Status IN (0, 1, 2, 4)"
     " AND NOT EXISTS (SELECT 1 FROM ReservationRoomLineXTab P WHERE P.LINENUMBER = X.LINENUMBER"
     " AND P.ReferenceNumber = X.ReferenceNumber AND P.GuestNumber > 0)) THEN 1 ELSE 0 END"},
    // No deposit is asked of a reservation in this system yet.
    {"DepositumDiff", 3, "AReferenceNumber INTEGER, AGuestNumber INTEGER, AKind INTEGER",
     "/*DepositumDiff.Select*/SELECT 0", true},
    {"NeedDayProductDepartureCharge", 3, "AReferenceNumber INTEGER, AGuestNumber INTEGER, ASystemDate VARCHAR",
     "/*NeedDayProductDepartureCharge.Select*/SELECT 0", true},
};

void RunScalar(const TScalarFunction& AFunction, sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    if (AFunction.Constant) {
        // The number is what follows the last space, so "SELECT 0" gives 0; a constant entry must
        // therefore end in its number, with nothing after it.
        const char* number = std::strrchr(AFunction.Statement, ' ');
        sqlite3_result_int(AContext, std::atoi(number ? number + 1 : AFunction.Statement));
        return;
    }
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, AFunction.Statement, -1, &statement, nullptr);
    // Binds no more values than the statement has parameters, since one too many would be a range
    // error. The result code is tested first, as there is no statement to ask when preparing
    // failed.
    for (int i = 0; rc == SQLITE_OK && i < AArgc && i < sqlite3_bind_parameter_count(statement); ++i)
        rc = sqlite3_bind_value(statement, i + 1, AArgv[i]);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    // A NULL in the row falls through to the 0 below, as COALESCE does in the PostgreSQL body.
    if (rc == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        sqlite3_result_value(AContext, sqlite3_column_value(statement, 0));
    else if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        sqlite3_result_int(AContext, 0);
    else {
        // The statement that called the function fails with this one's error.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
    }
    // Comes last because the column value and the error message must be taken before the statement
    // is gone; finalizing a null statement after a failed prepare does nothing.
    sqlite3_finalize(statement);
}

// The callback has a fixed C signature without room for a table entry, so the entry's index is
// made part of the function itself, one instance for each.
template <size_t I>
void SQLiteScalar(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    RunScalar(kScalars[I], AContext, AArgc, AArgv);
}

template <size_t I>
TSqlFunction Function()
{
    const TScalarFunction& f = kScalars[I];
    const QString name = QString::fromLatin1(f.Name);
    // Replaces every question mark, so ?1 becomes $1; a statement must not hold one for any other
    // purpose, not even in a text literal.
    const QString body = QString::fromLatin1(f.Statement).replace(QLatin1Char('?'), QLatin1Char('$'));
    return {name, f.ArgumentCount, &SQLiteScalar<I>,
            QStringLiteral("/*%1.Create*/CREATE OR REPLACE FUNCTION %1(%2) RETURNS INTEGER LANGUAGE sql STABLE AS"
                           " $body$ SELECT COALESCE((%3), 0) $body$")
                .arg(name, QString::fromLatin1(f.Arguments), body)};
}

template <size_t... I>
std::vector<TSqlFunction> Functions(std::index_sequence<I...>)
{
    return {Function<I>()...};
}

} // namespace

// The arguments are pasted in as SQL text, so they must be column names, parameter names or
// literals, not raw values. A column qualified with an alias that the statement uses itself, such
// as R in IsNamelistNeeded, would be taken from the inner table. The name is matched without
// regard to case, and an unknown one gives a null string.
QString ReservationFunctionExpression(const QString& AName, const QStringList& AArguments)
{
    for (const TScalarFunction& f : kScalars) {
        if (AName.compare(QLatin1String(f.Name), Qt::CaseInsensitive) != 0)
            continue;
        QString statement = QString::fromLatin1(f.Statement);
        // From the highest number down, so that ?1 does not take the start of ?10.
        for (int i = int(AArguments.size()); i >= 1; --i)
            statement.replace(QLatin1Char('?') + QString::number(i), AArguments[i - 1]);
        return QStringLiteral("COALESCE((%1), 0)").arg(statement);
    }
    return QString();
}

QString EarlyCheckoutTypeOfRow(const QString& AAlias, const QString& ASystemDate)
{
    // The function's own CASE, so that both answer alike.
    const QString statement = ReservationFunctionExpression(QStringLiteral("GetEarlyCheckoutType"),
                                                            {QStringLiteral("?1"), QStringLiteral("?2"), ASystemDate});
    // Only the CASE is cut out, to be used on a row that the caller's query already has. The
    // parameters for reference and guest were replaced by themselves and fall away with the WHERE.
    // For alias R and date :Today the result starts with "CASE WHEN R.ArrivalDate =
    // R.DepartureDate THEN 2".
    const qsizetype from = statement.indexOf(QLatin1String("CASE WHEN "));
    const qsizetype to = statement.indexOf(QLatin1String(" FROM Reservations EC "));
    // Guards the link to the table's text: if the statement is reworded so that either mark is
    // missing, this throws instead of returning a broken piece of SQL.
    if (from < 0 || to < from)
        throw std::logic_error("GetEarlyCheckoutType is no CASE over its row");
    return statement.mid(from, to - from).replace(QLatin1String("EC."), AAlias + QLatin1Char('.'));
}

const std::vector<TSqlFunction>& ReservationFunctions()
{
    // Built on the first call and kept, so the reference returned stays valid for later callers.
    static const std::vector<TSqlFunction> functions = Functions(
        std::make_index_sequence<sizeof(kScalars) / sizeof(kScalars[0])>());
    return functions;
}

void RegisterDepositumDiffProcedure()
{
    // The same body as the function DepositumDiff, asked for one person.
    TStoredProcRegistry::Register(
        QStringLiteral("GetDepositumDiff"),
        {TProcParam{QStringLiteral("ref"), ftInteger, ptInput, {}},
         TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, {}}},
        [](TDbState& AState, TProcParams& AParams) {
            TBaseQuery q(&AState);
            // The procedure has no parameter for the function's third argument, so a literal 0 is
            // passed for it.
            q.SetCommand(QStringLiteral("/*GetDepositumDiff*/SELECT ")
                         + ReservationFunctionExpression(
                             QStringLiteral("DepositumDiff"),
                             {QStringLiteral(":ref"), QStringLiteral(":GuestNumber"), QStringLiteral("0")}));
            q.CommandParams().Set(QStringLiteral("ref"), AParams.ParamByName(QStringLiteral("ref")).AsInteger());
            q.CommandParams().Set(QStringLiteral("GuestNumber"),
                                  AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger());
            q.Open();
            AParams.ResultRows = std::make_shared<TRowSet>();
            TFieldDef field;
            field.Name = QStringLiteral("DepositumDiff");
            field.DataType = ftCurrency;
            // The field is declared before the row is loaded, so the result has its column even
            // when there is no row.
            AParams.ResultRows->SetFields({field});
            if (!q.IsEmpty())
                AParams.ResultRows->LoadRow({q.FieldValue(0)});
            return 0;
        });
}

} // namespace vendrix
