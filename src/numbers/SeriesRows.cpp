/*
 * Hands out numbers from series whose counters are table rows, each kept under a series name, a
 * hotel and a department, where hotel -1 stands for the whole chain. A counter holds the next
 * number to give out, so Draw moves it forward and returns the value it had before. Draw creates
 * no row itself: it comes back empty when none can serve, and CreateServingRow adds one under the
 * lock that LockSeries takes. The remaining methods count, raise, merge or replace counters for
 * one series, and they leave transactions to the caller.
 */
#include "numbers/SeriesRows.h"

#include "core/OrvantaException.h"
#include "data/BaseQuery.h"
#include "numbers/IdentityType.h"

#include <QSqlError>
#include <QSqlQuery>
#include <limits>

namespace {

const QString className = QStringLiteral("TSeriesRows");

// The same candidates as in DrawSQLOf, and the two must stay in step, or Serves would vouch for a
// row that Draw passes over. For hotel 5 and department 3 they are (5, 3), (5, -1), (-1, 3) and
// (-1, -1). When the department is part of the key, :pSharedDepartment is bound to 3 as well,
// which leaves (5, 3) and (-1, 3).
const QString servingRows = QStringLiteral("DBTableName = :pTableName "
                                           "AND (HotelCustomerNumber = :pHotel OR HotelCustomerNumber = -1) "
                                           "AND (FkDepartment = :pDepartment OR FkDepartment = :pSharedDepartment)");

} // namespace

// Members are initialised in the order the class declares them, not the order written here: FName
// has to be declared before FTable and FDepartmentIsKey, and FTable before FHasChangeDate, since
// each is computed from the earlier one.
TSeriesRows::TSeriesRows(TDbState& AState, const QString& ASeriesName)
    : FName(ASeriesName.trimmed()),
      FTable(TIdentityTypes::SeriesTable(FName)),
      FState(AState),
      FHasChangeDate(FTable == QLatin1String("IdentityFields")),
      FDepartmentIsKey(TIdentityTypes::DepartmentIsKey(FName))
{
}

// True when the hotel and the department alternatives both collapse into one value, so that a
// single key is left to look up. Chain and department 4 has one candidate if the department is a
// key, but two, (-1, 4) and (-1, -1), if it is not.
bool TSeriesRows::SingleCandidate(int AHotel, int ADepartment) const
{
    return AHotel == -1 && (ADepartment == -1 || FDepartmentIsKey);
}

QString TSeriesRows::DrawSQL(int AHotel, int ADepartment) const
{
    // Built once and shared by all objects, so the table names are spelled out: text made from
    // FTable would keep the table of whichever object called first.
    static const QString statements[2][2] = {
        {DrawSQLOf(QStringLiteral("IdentityFields"), false), DrawSQLOf(QStringLiteral("IdentityFields"), true)},
        {DrawSQLOf(QStringLiteral("IdentityInvoice"), false), DrawSQLOf(QStringLiteral("IdentityInvoice"), true)}};
    return statements[FHasChangeDate ? 0 : 1][SingleCandidate(AHotel, ADepartment) ? 1 : 0];
}

QString TSeriesRows::DrawSQLOf(const QString& ATable, bool ASingleCandidate)
{
    // One statement picks the serving row and advances it, so two connections can
    // never read the same counter. The last condition keeps a 32-bit counter from
    // running over (the row is then not drawn from).
    if (ASingleCandidate)
        return QStringLiteral("/*GetNextNumber.Draw*/UPDATE %1 SET IdentityField = IdentityField + :pIncrease\n"
                              "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel\n"
                              "AND FkDepartment = :pDepartment AND IdentityField <= :pHighestStart\n"
                              "RETURNING IdentityField")
            .arg(ATable);
    // Of the candidates the most specific serves: the lowest rank, 0 hotel and
    // department, 1 hotel, 2 chain and department, 3 chain.
    static const QString rank = QStringLiteral("CASE WHEN %1HotelCustomerNumber = -1 THEN 2 ELSE 0 END + "
                                               "CASE WHEN %1FkDepartment = -1 THEN 1 ELSE 0 END");
    // A row moves only if its own rank equals the lowest among the candidates. With rows (5, -1)
    // and (-1, -1), a draw for hotel 5 and department 3 compares ranks 1 and 3 and advances the
    // hotel's row alone. The limit on the counter stands outside the subquery, so a specific row
    // that has run full yields no number instead of passing the draw on to a more general one.
    return QStringLiteral("/*GetNextNumber.Draw*/UPDATE %1 SET IdentityField = IdentityField + :pIncrease\n"
                          "WHERE DBTableName = :pTableName\n"
                          "AND (HotelCustomerNumber = :pHotel OR HotelCustomerNumber = -1)\n"
                          "AND (FkDepartment = :pDepartment OR FkDepartment = :pSharedDepartment)\n"
                          "AND %2 = (SELECT MIN(%3) FROM %1 S WHERE S.DBTableName = :pSeriesName\n"
                          "  AND (S.HotelCustomerNumber = :pHotel2 OR S.HotelCustomerNumber = -1)\n"
                          "  AND (S.FkDepartment = :pDepartment2 OR S.FkDepartment = :pSharedDepartment2))\n"
                          "AND IdentityField <= :pHighestStart\n"
                          "RETURNING IdentityField")
        .arg(ATable, rank.arg(QString()), rank.arg(QStringLiteral("S.")));
}

// Reserves AIncrease consecutive numbers and returns the first. A counter at 10 drawn with 3 is
// stored as 13 and gives 10, so the caller holds 10 to 12. The result is empty both when no row
// serves and when the counter is too close to the limit; a database error is thrown as EDbError.
std::optional<int> TSeriesRows::Draw(int AIncrease, int AHotel, int ADepartment)
{
    const QString sql = DrawSQL(AHotel, ADepartment);
    QSqlQuery& q = FState.PreparedQuery(sql);
    q.bindValue(QStringLiteral(":pIncrease"), AIncrease);
    q.bindValue(QStringLiteral(":pTableName"), FName);
    q.bindValue(QStringLiteral(":pHotel"), AHotel);
    q.bindValue(QStringLiteral(":pDepartment"), ADepartment);
    // For an increase of 1 this is 2147483646: a counter there can still step to 2147483647, and
    // from then on the row gives nothing.
    q.bindValue(QStringLiteral(":pHighestStart"), std::numeric_limits<int>::max() - AIncrease);
    // These placeholders exist only in the ranked statement, so the test must be the one DrawSQL
    // chose the text by.
    if (!SingleCandidate(AHotel, ADepartment)) {
        const int shared = FDepartmentIsKey ? ADepartment : -1;
        q.bindValue(QStringLiteral(":pSharedDepartment"), shared);
        q.bindValue(QStringLiteral(":pSeriesName"), FName);
        q.bindValue(QStringLiteral(":pHotel2"), AHotel);
        q.bindValue(QStringLiteral(":pDepartment2"), ADepartment);
        q.bindValue(QStringLiteral(":pSharedDepartment2"), shared);
    }
    std::optional<int> first;
    bool ok = q.exec();
    if (ok && q.next())
        first = q.value(0).toInt() - AIncrease;
    // Outside a transaction SQLite commits when the statement has run to its end.
    while (ok && q.next()) {
    }
    // next() returns false at the end of the rows and on failure alike, so the error is checked
    // even after a successful exec().
    if (!ok || q.lastError().isValid()) {
        // Copied before finish(), which can reset the error held by the query.
        const QSqlError error = q.lastError();
        q.finish();
        EDbError raw(error.text(), error.nativeErrorCode());
        // If the error code lookup finds nothing, the driver's own error type still lets a lost
        // connection be reported as secNetwork.
        int code = TBaseQuery::GetSQLErrorCode(&FState, raw);
        if (code == secNone && error.type() == QSqlError::ConnectionError)
            code = secNetwork;
        const QString text = code == secLockTimeOut
                                 ? QStringLiteral("%1.Draw: Lock request time out: %2\r%3").arg(className, error.text(), sql)
                                 : QStringLiteral("%1.Draw: %2\r%3").arg(className, error.text(), sql);
        throw EDbError(text, error.nativeErrorCode(), code);
    }
    q.finish();
    return first;
}

void TSeriesRows::LockSeries()
{
    // Checked before the dialect is asked, so a call outside a transaction fails even where there
    // is no lock statement to run.
    if (!FState.InTransaction())
        throw EOrvantaException(className, QStringLiteral("LockSeries"),
                                QStringLiteral("The series %1 can only be locked inside a transaction").arg(FName));
    const QString lock = FState.Dialect().KeyLockSQL();
    if (lock.isEmpty())
        return;
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.LockSeries*/") + lock);
    // The lock is on a name rather than a row, because the row may not exist yet. Connections
    // exclude each other only if they build this key identically.
    q.CommandParams().Set(QStringLiteral("pLockKey"), FTable + QLatin1Char(';') + FName);
    q.Open();
}

// Looks only at whether a candidate row exists, not at its counter: a row that has run full still
// counts, and CreateServingRow then adds nothing beside it.
bool TSeriesRows::Serves(int AHotel, int ADepartment)
{
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.Serves*/SELECT COUNT(*) FROM %1 WHERE ").arg(FTable) + servingRows);
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.CommandParams().Set(QStringLiteral("pDepartment"), ADepartment);
    q.CommandParams().Set(QStringLiteral("pSharedDepartment"), FDepartmentIsKey ? ADepartment : -1);
    q.Open();
    return q.FieldValue(0).toInt() > 0;
}

void TSeriesRows::CreateServingRow(int AHotel, int ADepartment)
{
    // Inside a caller's transaction the new row is committed or rolled back with the caller's
    // work; otherwise this method begins and ends its own.
    const bool own = !FState.InTransaction();
    if (own)
        FState.BeginTrans();
    try {
        // The lock must come before the check. The other way round, two connections could both
        // find no row and both insert one.
        LockSeries();
        if (!Serves(AHotel, ADepartment)) {
            // A series that nobody set up is shared by the whole chain, so that two
            // hotels can never hand out the same number from rows of their own.
            if (FDepartmentIsKey)
                Insert(AHotel, ADepartment, 1);
            else
                Insert(-1, -1, 1);
        }
        if (own)
            FState.Commit();
    } catch (...) {
        if (own)
            FState.RollBack();
        throw;
    }
}

int TSeriesRows::CountHotel(int AHotel)
{
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.CountHotel*/SELECT COUNT(*) FROM %1 "
                                "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel")
                     .arg(FTable));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.Open();
    return q.FieldValue(0).toInt();
}

// Reads the counter without advancing it. If the hotel has several rows, the one with the lowest
// department is taken, so a row for department -1 comes first.
std::optional<int> TSeriesRows::HotelCounter(int AHotel)
{
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.HotelCounter*/SELECT IdentityField FROM %1 "
                                "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel "
                                "ORDER BY FkDepartment")
                     .arg(FTable));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldValue(0).toInt();
}

// AStartFrom is the first number a later Draw returns from this row, not the last one used.
void TSeriesRows::Insert(int AHotel, int ADepartment, int AStartFrom)
{
    TBaseQuery q(&FState);
    if (FHasChangeDate) {
        q.SetCommand(QStringLiteral("/*TSeriesRows.Insert*/INSERT INTO %1 "
                                    "(ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber, IdentityField) "
                                    "VALUES (:pChangeDate, :pTableName, :pDepartment, :pHotel, :pStartFrom)")
                         .arg(FTable));
        q.CommandParams().Set(QStringLiteral("pChangeDate"),
                              FState.Dialect().DateTimeParam(QDateTime::currentDateTime()));
    } else {
        q.SetCommand(QStringLiteral("/*TSeriesRows.Insert*/INSERT INTO %1 "
                                    "(DBTableName, FkDepartment, HotelCustomerNumber, IdentityField) "
                                    "VALUES (:pTableName, :pDepartment, :pHotel, :pStartFrom)")
                         .arg(FTable));
    }
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pDepartment"), ADepartment);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.CommandParams().Set(QStringLiteral("pStartFrom"), AStartFrom);
    q.ExecSQL();
}

// Lifts all of the hotel's rows to at least AStartFrom and never lowers one: with 100, a counter
// at 40 becomes 100 and one at 250 stays. Rows that keep their counter are still matched by the
// update and get a new ChangeDate where the table has one.
int TSeriesRows::RaiseHotel(int AHotel, int AStartFrom)
{
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.RaiseHotel*/UPDATE %1 SET IdentityField = "
                                "CASE WHEN IdentityField < :pStartFrom THEN :pStartFrom2 ELSE IdentityField END%2 "
                                "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel")
                     .arg(FTable, FHasChangeDate ? QStringLiteral(", ChangeDate = :pChangeDate") : QString()));
    q.CommandParams().Set(QStringLiteral("pStartFrom"), AStartFrom);
    q.CommandParams().Set(QStringLiteral("pStartFrom2"), AStartFrom);
    if (FHasChangeDate)
        q.CommandParams().Set(QStringLiteral("pChangeDate"), FState.Dialect().DateTimeParam(QDateTime::currentDateTime()));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    return q.ExecSQL();
}

// Needs an open transaction, since otherwise the row locks end with the update and draws can slip
// in before the read. The result is the next free number: counters of 10 and 25 give 25.
std::optional<int> TSeriesRows::LockAndReadHighestCounter()
{
    // The no-op update waits for every draw under way on these rows and keeps
    // new ones waiting until the transaction ends; the read that follows then
    // sees every number handed out so far.
    TBaseQuery lock(&FState);
    lock.SetCommand(QStringLiteral("/*TSeriesRows.LockRows*/UPDATE %1 SET IdentityField = IdentityField "
                                   "WHERE DBTableName = :pTableName")
                        .arg(FTable));
    lock.CommandParams().Set(QStringLiteral("pTableName"), FName);
    lock.ExecSQL();
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.HighestCounter*/SELECT MAX(IdentityField) FROM %1 "
                                "WHERE DBTableName = :pTableName")
                     .arg(FTable));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.Open();
    // MAX over no rows still returns one row, holding NULL, so the null test is what detects a
    // series without rows.
    if (q.IsEmpty() || q.FieldValue(0).isNull())
        return std::nullopt;
    return q.FieldValue(0).toInt();
}

// Chain rows stay, including those for a single department such as (-1, 3).
int TSeriesRows::DeleteHotelRows()
{
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.DeleteHotelRows*/DELETE FROM %1 "
                                "WHERE DBTableName = :pTableName AND HotelCustomerNumber > -1")
                     .arg(FTable));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    return q.ExecSQL();
}

// Sets the value as given, even if that lowers the counter, unlike RaiseHotel. Only the row (-1,
// -1) is touched, and it is inserted when the update matches nothing. Given the result of
// LockAndReadHighestCounter, the chain row continues where the furthest counter stood.
void TSeriesRows::SetChainCounter(int AValue)
{
    TBaseQuery q(&FState);
    q.SetCommand(QStringLiteral("/*TSeriesRows.SetChainCounter*/UPDATE %1 SET IdentityField = :pValue%2 "
                                "WHERE DBTableName = :pTableName AND HotelCustomerNumber = -1 AND FkDepartment = -1")
                     .arg(FTable, FHasChangeDate ? QStringLiteral(", ChangeDate = :pChangeDate") : QString()));
    q.CommandParams().Set(QStringLiteral("pValue"), AValue);
    if (FHasChangeDate)
        q.CommandParams().Set(QStringLiteral("pChangeDate"), FState.Dialect().DateTimeParam(QDateTime::currentDateTime()));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    if (q.ExecSQL() == 0)
        Insert(-1, -1, AValue);
}
