#include "numbers/SeriesRowsFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/TableDef.h"
#include "numbers/IdentityType.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>
#include <limits>
#include <utility>

namespace vendrix {

void InTransaction(TDbState& AState, const std::function<void()>& AWork)
{
    const bool own = !AState.InTransaction();
    if (own)
        AState.BeginTrans();
    try {
        AWork();
        if (own)
            AState.Commit();
    } catch (...) {
        if (own)
            AState.RollBack();
        throw;
    }
}

namespace {

const QString className = QStringLiteral("TSeriesRowsFX");
// The rank from which a row of the series cannot serve a draw.
constexpr int noCandidate = 100;

// The posting number the last single draw of the posting series on this thread
// handed out, and whether a posting held it then.
struct TDrawnPostingNumber {
    int Number = 0;
    bool Used = false;
};
thread_local TDrawnPostingNumber drawnPostingNumber;
thread_local bool postingNumberLookedUp = false;
thread_local TSeriesRowsFX::TPostingDrawRider* postingDrawRider = nullptr;
thread_local TSeriesRowsFX::TDrawWrite* drawWrite = nullptr;

} // namespace

TSeriesRowsFX::TSeriesRowsFX(TDbState& AState, const QString& ASeriesName)
    : FName(ASeriesName.trimmed()), FTable(TIdentityTypes::SeriesTable(FName)), FState(AState),
      FHasChangeDate(FTable == QLatin1String("IdentityFields")),
      FDepartmentIsKey(TIdentityTypes::DepartmentIsKey(FName)),
      FPostingSeries(FName.compare(TIdentityTypes::SeriesName(idtGlobalTransaction), Qt::CaseInsensitive) == 0)
{
}

bool TSeriesRowsFX::SingleCandidate(int AHotel, int ADepartment) const
{
    return AHotel == -1 && (ADepartment == -1 || FDepartmentIsKey);
}

bool TSeriesRowsFX::DrawsServingRow(int AHotel, int ADepartment) const
{
    return !SingleCandidate(AHotel, ADepartment);
}

QString TSeriesRowsFX::DrawSQL(int AHotel, int ADepartment) const
{
    return DrawSQL(AHotel, ADepartment, FirstStep(true));
}

TSeriesRowsFX::TDateStep TSeriesRowsFX::FirstStep(bool ADated) const
{
    if (!FHasChangeDate)
        return dsNone;
    if (!FState.Dialect().InProcess())
        return dsAny;
    return ADated ? dsSameDay : dsNone;
}

QString TSeriesRowsFX::DrawSQL(int AHotel, int ADepartment, TDateStep AStep) const
{
    // Made once per table, shape and date step: the state looks a prepared
    // statement up by its text on every draw.
    const QString fields = QStringLiteral("IdentityFields");
    const QString invoices = QStringLiteral("IdentityInvoice");
    static const QString statements[2][4] = {{DrawSQLOf(fields, dsNone), DrawSQLOf(fields, dsAny),
                                              DrawSQLOf(fields, dsSameDay), DrawSQLOf(fields, dsNewDay)},
                                             {DrawSQLOf(invoices, dsNone), {}, {}, {}}};
    // One statement looks the candidate rows up by key, most specific first, and
    // advances the first it finds: less than a statement that ranks the candidates
    // for every row it looks at, and than a read and an update. It is written
    // for the engine (one in process, one server).
    const TSqlDialect& server = TSqlDialect::For(TDbProvider::PostgreSQL);
    const TSqlDialect& inProcess = TSqlDialect::For(TDbProvider::SQLite);
    static const QString servingRowStatements[2][2][4] = {
        {{{}, ServingRowDrawSQL(fields, server, false, dsAny), {}, {}},
         {ServingRowDrawSQL(fields, inProcess, false, dsNone),
          {},
          ServingRowDrawSQL(fields, inProcess, false, dsSameDay),
          ServingRowDrawSQL(fields, inProcess, false, dsNewDay)}},
        // The bill series is one row that every till of a chain draws from: the
        // draw that waited for it mostly finds it replaced, so it is drawn by key.
        {{ServingRowDrawSQL(invoices, server, true, dsNone), {}, {}, {}},
         {ServingRowDrawSQL(invoices, inProcess, false, dsNone), {}, {}, {}}}};
    const int table = FHasChangeDate ? 0 : 1;
    if (DrawsServingRow(AHotel, ADepartment))
        return servingRowStatements[table][FState.Dialect().InProcess() ? 1 : 0][AStep];
    return statements[table][AStep];
}

QString TSeriesRowsFX::DrawByPlaceSQL() const
{
    // In process the first try never loses its row.
    if (FState.Dialect().InProcess())
        return QString();
    static const QString statements[2] = {
        ServingRowDrawSQL(QStringLiteral("IdentityFields"), TSqlDialect::For(TDbProvider::PostgreSQL), true, dsAny),
        ServingRowDrawSQL(QStringLiteral("IdentityInvoice"), TSqlDialect::For(TDbProvider::PostgreSQL), true, dsNone)};
    return statements[FHasChangeDate ? 0 : 1];
}

QString TSeriesRowsFX::DrawSetSQL(TDateStep AStep)
{
    // A row of IdentityFields carries the change date of its last step; a step
    // given no date leaves it.
    const QString counter = QStringLiteral("IdentityField = IdentityField + :pIncrease");
    if (AStep == dsAny)
        return counter + QStringLiteral(", ChangeDate = COALESCE(:pChangeDate, ChangeDate)");
    if (AStep == dsNewDay)
        return counter + QStringLiteral(", ChangeDate = :pChangeDate");
    return counter;
}

QString TSeriesRowsFX::DrawDateSQL(TDateStep AStep)
{
    return AStep == dsSameDay ? QStringLiteral(" AND ChangeDate = :pChangeDate") : QString();
}

QString TSeriesRowsFX::DrawSQLOf(const QString& ATable, TDateStep AStep)
{
    // One statement reads the counter and advances it, so two connections can
    // never read the same one. The last condition keeps a 32-bit counter from
    // running over (the row is then not drawn from).
    return QStringLiteral("/*TSeriesRowsFX.Draw*/UPDATE %1 SET %2\n"
                          "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel\n"
                          "AND FkDepartment = :pDepartment AND IdentityField <= :pHighestStart%3\n"
                          "RETURNING IdentityField")
        .arg(ATable, DrawSetSQL(AStep), DrawDateSQL(AStep));
}

QString TSeriesRowsFX::PostingDrawSQLOf(TDateStep AStep)
{
    // A posting that holds the number drawn makes the poster draw again; asked
    // in the draw's statement, that costs no round trip of its own.
    return DrawSQLOf(QStringLiteral("IdentityFields"), AStep)
           + QStringLiteral(",\nEXISTS (SELECT 1 FROM Transactions T"
                            " WHERE T.GlobalTransactionNumber = IdentityField - 1)");
}

const QString& TSeriesRowsFX::PostingDrawSQL(TDateStep AStep)
{
    static const QString statements[4] = {PostingDrawSQLOf(dsNone), PostingDrawSQLOf(dsAny),
                                          PostingDrawSQLOf(dsSameDay), PostingDrawSQLOf(dsNewDay)};
    return statements[AStep];
}

QString TSeriesRowsFX::PostingDrawSQL(TDateStep AStep, const TPostingDrawRider* ARider)
{
    // The poster's own value rides on the statement as one column more.
    return ARider ? PostingDrawSQL(AStep) + QStringLiteral(",\n(") + ARider->FSelect + QLatin1Char(')')
                  : PostingDrawSQL(AStep);
}

QString TSeriesRowsFX::PostingDrawSQL(const TPostingDrawRider* ARider) const
{
    return PostingDrawSQL(FirstStep(false), ARider);
}

TSeriesRowsFX::TPostingNumberLookUp::TPostingNumberLookUp() : FBefore(std::exchange(postingNumberLookedUp, true)) {}

TSeriesRowsFX::TPostingNumberLookUp::~TPostingNumberLookUp()
{
    postingNumberLookedUp = FBefore;
}

TSeriesRowsFX::TPostingDrawRider::TPostingDrawRider(QString ASelect, QList<std::pair<QString, QVariant>> AParams)
    : FSelect(std::move(ASelect)), FParams(std::move(AParams)), FBefore(std::exchange(postingDrawRider, this))
{
}

TSeriesRowsFX::TPostingDrawRider::~TPostingDrawRider()
{
    postingDrawRider = FBefore;
}

TSeriesRowsFX::TDrawWrite::TDrawWrite(TDbState* AState, QString ASeries, QString AWrite,
                                      QList<std::pair<QString, QVariant>> AParams)
    : FState(AState), FSeries(std::move(ASeries)), FWrite(std::move(AWrite)), FParams(std::move(AParams)),
      FBefore(std::exchange(drawWrite, this))
{
}

TSeriesRowsFX::TDrawWrite::~TDrawWrite()
{
    drawWrite = FBefore;
}

namespace {

// The statement named AOrigin that runs the draw ADraw (ending in RETURNING
// IdentityField) as D and AWrite with its number as W, then selects AColumns.
// The write sees the drawn row through D: no row drawn, nothing written.
QString DrawAndWriteSQL(const char* AOrigin, const QString& ADraw, const QString& AWrite, const char* AColumns)
{
    return QStringLiteral("/*TSeriesRowsFX.%1*/WITH D AS (%2),\nW AS (%3 RETURNING 1)\nSELECT %4")
        .arg(QLatin1String(AOrigin), ADraw, AWrite.arg(QStringLiteral("D.IdentityField - 1"), QStringLiteral("D")),
             QLatin1String(AColumns));
}

} // namespace

QString TSeriesRowsFX::WithDrawWriteSQL(const QString& ADraw, const QString& AWrite)
{
    // The rows the write wrote come back beside the number.
    return DrawAndWriteSQL("DrawAndWrite", ADraw, AWrite, "IdentityField, (SELECT COUNT(*) FROM W) FROM D");
}

QString TSeriesRowsFX::DrawWithCommitSQL(int AHotel, int ADepartment, const QString& AWrite) const
{
    // One row always: the division fails the message, and so its commit, when
    // no number was drawn or the write found no row.
    return DrawAndWriteSQL("DrawWithCommit", DrawSQL(AHotel, ADepartment, dsNone), AWrite,
                           "(SELECT IdentityField FROM D), 1 / (SELECT COUNT(*) FROM W)");
}

bool TSeriesRowsFX::DrawWithCommit(int AHotel, int ADepartment, TDrawWrite& AWrite)
{
    AWrite.FWritten = false;
    if (FHasChangeDate || AWrite.FState != &FState || !FState.CanSendWithCommit()
        || AWrite.FSeries.compare(FName, Qt::CaseInsensitive) != 0)
        return false;
    // A series without a row for them is created by the usual draw.
    if (!Serves(AHotel, ADepartment))
        return false;
    QList<std::pair<QString, QVariant>> params{{QStringLiteral(":pIncrease"), 1},
                                               {QStringLiteral(":pHighestStart"), std::numeric_limits<int>::max() - 1},
                                               {QStringLiteral(":pHotel"), AHotel},
                                               {QStringLiteral(":pDepartment"), ADepartment}};
    if (DrawsServingRow(AHotel, ADepartment)) {
        params.append({QStringLiteral(":pSeriesName"), FName});
        params.append({QStringLiteral(":pSharedDepartment"), FDepartmentIsKey ? ADepartment : -1});
    } else {
        params.append({QStringLiteral(":pTableName"), FName});
    }
    params.append(AWrite.FParams);
    TDbState* state = &FState;
    FState.SendWithCommit(QStringLiteral("the draw of %1").arg(FName),
                          DrawWithCommitSQL(AHotel, ADepartment, AWrite.FWrite), std::move(params),
                          [state, drawn = AWrite.FDrawn](const QVariantList& ARow) {
                              if (drawn)
                                  drawn(ARow.value(0).toInt() - 1);
                              if (SeriesDoubles(ARow.value(0).toInt() - 1, 1) || state->StatisticsBehind())
                                  state->AfterCommit([state] { state->CatchUpStatistics(); });
                          });
    AWrite.FWritten = true;
    return true;
}

TSeriesRowsFX::TDrawWrite* TSeriesRowsFX::DrawWriteOf(int AIncrease) const
{
    if (!drawWrite || drawWrite->FState != &FState || AIncrease != 1 || FState.Dialect().InProcess()
        || drawWrite->FSeries.compare(FName, Qt::CaseInsensitive) != 0)
        return nullptr;
    return drawWrite;
}

std::optional<bool> TSeriesRowsFX::DrawnPostingNumberUsed(int ANumber)
{
    const TDrawnPostingNumber drawn = std::exchange(drawnPostingNumber, {});
    if (ANumber < 1 || drawn.Number != ANumber)
        return std::nullopt;
    return drawn.Used;
}

QString TSeriesRowsFX::ServingRowDrawSQL(const QString& ATable, const TSqlDialect& ADialect, bool AByPlace,
                                         TDateStep AStep)
{
    // The candidates by key, most specific first (hotel and department, hotel,
    // chain and department, chain): the first one found serves.
    const QString probe = QStringLiteral("(SELECT %4 FROM %1 S WHERE S.DBTableName = %5"
                                         " AND S.HotelCustomerNumber = %2 AND S.FkDepartment = %3)")
                              .arg(ATable);
    // SQLite has one writer at a time, so the row number found is still the
    // row's when the update reaches it.
    if (ADialect.InProcess()) {
        const QString rowid = QStringLiteral("S.rowid");
        const QString series = QStringLiteral(":pSeriesName");
        return QStringLiteral("/*TSeriesRowsFX.Draw*/UPDATE %1 SET %6\n"
                              "WHERE rowid = COALESCE(%2, %3, %4, %5)\n"
                              "AND IdentityField <= :pHighestStart%7\n"
                              "RETURNING IdentityField")
            .arg(ATable, probe.arg(QStringLiteral(":pHotel0"), QStringLiteral(":pDepartment0"), rowid, series),
                 probe.arg(QStringLiteral(":pHotel1"), QStringLiteral(":pSharedDepartment1"), rowid, series),
                 probe.arg(QStringLiteral("-1"), QStringLiteral(":pDepartment2"), rowid, series),
                 probe.arg(QStringLiteral("-1"), QStringLiteral(":pSharedDepartment3"), rowid, series),
                 DrawSetSQL(AStep), DrawDateSQL(AStep));
    }
    // A server finds the serving row's place (0 to 3) and advances the row by its
    // key, which a concurrent draw does not change: the update that waited for it
    // then advances the row that draw left. The place is computed once (OFFSET 0
    // keeps the planner from repeating its probes for each key column).
    //
    // The server's driver sends a value for every place a parameter is named at,
    // and the server reads each one: the parameters are named once, in the row P,
    // whose casts give them the columns' types (the series name the caseless text
    // type, so that the key's index serves the probes). The planner puts P's
    // values in place of its columns, so each probe is still a look-up by key.
    TAttribute name;
    name.DataType = ftString;
    const auto p = [](const char* column) { return QStringLiteral("P.") + QLatin1String(column); };
    const QString values =
        QStringLiteral("FROM (SELECT CAST(:pSeriesName AS %1) AS SeriesName, CAST(:pHotel AS INTEGER) AS Hotel,\n"
                       "CAST(:pDepartment AS INTEGER) AS Department,\n"
                       "CAST(:pSharedDepartment AS INTEGER) AS SharedDepartment) P")
            .arg(ADialect.ColumnTypeSQL(name));
    // The probes, each giving what it found: its place, or the row's version.
    const auto probes = [&](const std::function<QString(int)>& AFound) {
        return QStringLiteral("COALESCE(%1, %2, %3, %4)")
            .arg(probe.arg(p("Hotel"), p("Department"), AFound(0), p("SeriesName")),
                 probe.arg(p("Hotel"), p("SharedDepartment"), AFound(1), p("SeriesName")),
                 probe.arg(QStringLiteral("-1"), p("Department"), AFound(2), p("SeriesName")),
                 probe.arg(QStringLiteral("-1"), p("SharedDepartment"), AFound(3), p("SeriesName")));
    };
    if (AByPlace)
        return QStringLiteral("/*TSeriesRowsFX.Draw*/UPDATE %1 SET %4\n"
                              "WHERE (DBTableName, HotelCustomerNumber, FkDepartment) = (\n"
                              "SELECT P.SeriesName, CASE WHEN C.Place < 2 THEN P.Hotel ELSE -1 END,\n"
                              "CASE WHEN C.Place IN (0, 2) THEN P.Department ELSE P.SharedDepartment END\n"
                              "%2\n"
                              "CROSS JOIN LATERAL (SELECT %3 AS Place OFFSET 0) C)\n"
                              "AND IdentityField <= :pHighestStart\n"
                              "RETURNING IdentityField")
            .arg(ATable, values, probes([](int APlace) { return QString::number(APlace); }), DrawSetSQL(AStep));
    // The row version the probes found is advanced where it lies, without looking
    // its key up again; a draw that changed it meanwhile leaves it to the draw by
    // place.
    return QStringLiteral("/*TSeriesRowsFX.Draw*/UPDATE %1 SET %4\n"
                          "WHERE ctid = (SELECT %3 %2)\n"
                          "AND IdentityField <= :pHighestStart\n"
                          "RETURNING IdentityField")
        .arg(ATable, values, probes([](int) { return QStringLiteral("S.ctid"); }), DrawSetSQL(AStep));
}

QString TSeriesRowsFX::CandidatesSQL(const QString& APrefix, const QString& ASuffix)
{
    // Only four rows of a series can serve a draw; naming their keys lets the
    // series index find them, however many hotels and departments the series has.
    return QStringLiteral("%1HotelCustomerNumber IN (:pCandidateHotel%2, -1) "
                          "AND %1FkDepartment IN (:pCandidateDepartment%2, :pCandidateSharedDepartment%2)")
        .arg(APrefix, ASuffix);
}

QString TSeriesRowsFX::RankSQL(const QString& APrefix, const QString& ASuffix)
{
    // Of the candidates the most specific serves: the lowest rank, 0 hotel and
    // department, 1 hotel, 2 chain and department, 3 chain; any other row of the
    // series ranks from 100 up and never serves.
    return QStringLiteral("CASE WHEN %1HotelCustomerNumber = :pHotel%2 THEN 0 "
                          "WHEN %1HotelCustomerNumber = -1 THEN 2 ELSE %3 END + "
                          "CASE WHEN %1FkDepartment = :pDepartment%2 THEN 0 "
                          "WHEN %1FkDepartment = :pSharedDepartment%2 THEN 1 ELSE %3 END")
        .arg(APrefix, ASuffix)
        .arg(noCandidate);
}

QString TSeriesRowsFX::ServingRankSQL(const QString& ATable)
{
    return QStringLiteral(
               "/*TSeriesRowsFX.ServingRow*/SELECT MIN(%2) FROM %1 S WHERE S.DBTableName = :pSeriesName AND %3")
        .arg(ATable, RankSQL(QStringLiteral("S."), QStringLiteral("2")),
             CandidatesSQL(QStringLiteral("S."), QStringLiteral("2")));
}

void TSeriesRowsFX::BindRank(QSqlQuery& AQuery, const QString& ASuffix, int AHotel, int ADepartment) const
{
    AQuery.bindValue(QStringLiteral(":pHotel") + ASuffix, AHotel);
    AQuery.bindValue(QStringLiteral(":pDepartment") + ASuffix, ADepartment);
    AQuery.bindValue(QStringLiteral(":pSharedDepartment") + ASuffix, FDepartmentIsKey ? ADepartment : -1);
    AQuery.bindValue(QStringLiteral(":pCandidateHotel") + ASuffix, AHotel);
    AQuery.bindValue(QStringLiteral(":pCandidateDepartment") + ASuffix, ADepartment);
    AQuery.bindValue(QStringLiteral(":pCandidateSharedDepartment") + ASuffix, FDepartmentIsKey ? ADepartment : -1);
}

void TSeriesRowsFX::BindServing(QSqlQuery& AQuery, int AHotel, int ADepartment) const
{
    AQuery.bindValue(QStringLiteral(":pSeriesName"), FName);
    BindRank(AQuery, QStringLiteral("2"), AHotel, ADepartment);
}

QString TSeriesRowsFX::ServingRowSQL() const
{
    // Looked up by its text on every draw: made once per table.
    static const QString statements[2] = {ServingRankSQL(QStringLiteral("IdentityFields")),
                                          ServingRankSQL(QStringLiteral("IdentityInvoice"))};
    return statements[FHasChangeDate ? 0 : 1];
}

std::optional<int> TSeriesRowsFX::ServingRank(int AHotel, int ADepartment)
{
    const QString& sql = ServingRowSQL();
    QSqlQuery& q = FState.PreparedQuery(sql);
    BindServing(q, AHotel, ADepartment);
    std::optional<int> rank;
    const bool ok = q.exec();
    if (ok && q.next() && !q.value(0).isNull() && q.value(0).toInt() < noCandidate)
        rank = q.value(0).toInt();
    Finish(q, ok, sql);
    return rank;
}

void TSeriesRowsFX::Finish(QSqlQuery& AQuery, bool AExecuted, const QString& ASql)
{
    // Outside a transaction SQLite commits when the statement has run to its end.
    while (AExecuted && AQuery.next()) {
    }
    const QSqlError error = AQuery.lastError();
    AQuery.finish();
    if (AExecuted && !error.isValid())
        return;
    // Prepared again at the next draw: a statement the server lost with its
    // session (restarted under a kept statement) would fail every draw after.
    FState.ForgetPrepared(ASql);
    EDbError raw(error.text(), error.nativeErrorCode());
    int code = TBaseQuery::GetSQLErrorCode(&FState, raw);
    if (code == secNone && error.type() == QSqlError::ConnectionError)
        code = secNetwork;
    const QString text = code == secLockTimeOut ? QStringLiteral("%1.Draw: Lock request time out: %2\r%3")
                                                      .arg(className, error.text(), ASql)
                                                : QStringLiteral("%1.Draw: %2\r%3").arg(className, error.text(), ASql);
    throw EDbError(text, error.nativeErrorCode(), code);
}

std::optional<int> TSeriesRowsFX::Draw(int AIncrease, int AHotel, int ADepartment, const QDate& AChangeDate)
{
    // The day's start as a time of no zone: the local clock's start of the day
    // would look the zone's rules up on every draw.
    FChangeDate = FHasChangeDate && AChangeDate.isValid()
                      ? FState.Dialect().DateTimeParam(QDateTime(AChangeDate, QTime(0, 0), Qt::UTC))
                      : QVariant();
    const TDateStep step = FirstStep(!FChangeDate.isNull());
    if (FPostingSeries)
        drawnPostingNumber = {};
    const bool posting = FPostingSeries && postingNumberLookedUp && AIncrease == 1
                         && SingleCandidate(AHotel, ADepartment);
    TPostingDrawRider* const rider = posting ? postingDrawRider : nullptr;
    TDrawWrite* const write = posting ? nullptr : DrawWriteOf(AIncrease);
    if (write)
        write->FWritten = false;
    const QString sql = posting ? PostingDrawSQL(step, rider) : DrawSQL(AHotel, ADepartment, step);
    std::optional<int> first = RunDraw(write ? WithDrawWriteSQL(sql, write->FWrite) : sql, AIncrease, AHotel,
                                       ADepartment, step, rider, write);
    // In process a row's first draw of the day writes the date: a step that
    // sets it rewrites the table's key, which the day's other steps leave alone.
    // (A server leaves a key it sets unchanged where it lies.)
    if (!first && step == dsSameDay)
        first = RunDraw(posting ? PostingDrawSQL(dsNewDay, rider) : DrawSQL(AHotel, ADepartment, dsNewDay), AIncrease,
                        AHotel, ADepartment, dsNewDay, rider);
    // A server's draw that found the serving row changed by another meanwhile
    // (or none at all) tries once more by the row's key.
    if (!first && DrawsServingRow(AHotel, ADepartment) && !FState.Dialect().InProcess() && sql != DrawByPlaceSQL())
        first = RunDraw(write ? WithDrawWriteSQL(DrawByPlaceSQL(), write->FWrite) : DrawByPlaceSQL(), AIncrease, AHotel,
                        ADepartment, step, nullptr, write);
    // A statement's plan is made once a session, on what the server knows of the
    // tables then. While a store is young it grows faster than the server's own
    // statistics follow (a chain's tills bill thousands a minute), and the tills
    // would keep plans made for nearly empty tables. So each time a series
    // doubles, from 64 to a million, the statistics catch up once the unit has
    // committed; the server then plans the statements again. A table that was
    // skipped then, held by another session, is taken after the next draw.
    if (first && !FState.Dialect().InProcess() && (SeriesDoubles(*first, AIncrease) || FState.StatisticsBehind())) {
        TDbState* state = &FState;
        state->AfterCommit([state] { state->CatchUpStatistics(); });
    }
    return first;
}

bool TSeriesRowsFX::SeriesDoubles(int AFirst, int AIncrease)
{
    constexpr qint64 kFrom = 64;
    constexpr qint64 kTo = 1 << 20;
    const qint64 last = qint64(AFirst) + std::max(AIncrease, 1) - 1;
    for (qint64 mark = kFrom; mark <= kTo; mark *= 2)
        if (mark >= AFirst && mark <= last)
            return true;
    return false;
}

std::optional<int> TSeriesRowsFX::RunDraw(const QString& ASql, int AIncrease, int AHotel, int ADepartment,
                                          TDateStep AStep, TPostingDrawRider* ARider, TDrawWrite* AWrite)
{
    const bool servingRow = DrawsServingRow(AHotel, ADepartment);
    QList<std::pair<QString, QVariant>> binds;
    const auto bind = [&](const QString& AName, const QVariant& AValue) { binds.append({AName, AValue}); };
    bind(QStringLiteral(":pIncrease"), AIncrease);
    bind(QStringLiteral(":pHighestStart"), std::numeric_limits<int>::max() - AIncrease);
    if (AStep != dsNone)
        bind(QStringLiteral(":pChangeDate"), FChangeDate);
    if (servingRow && FState.Dialect().InProcess()) {
        const int shared = FDepartmentIsKey ? ADepartment : -1;
        bind(QStringLiteral(":pSeriesName"), FName);
        for (const char* name : {":pHotel0", ":pHotel1"})
            bind(QLatin1String(name), AHotel);
        for (const char* name : {":pDepartment0", ":pDepartment2"})
            bind(QLatin1String(name), ADepartment);
        for (const char* name : {":pSharedDepartment1", ":pSharedDepartment3"})
            bind(QLatin1String(name), shared);
    } else if (servingRow) {
        // Both of a server's tries name the same parameters.
        bind(QStringLiteral(":pSeriesName"), FName);
        bind(QStringLiteral(":pHotel"), AHotel);
        bind(QStringLiteral(":pDepartment"), ADepartment);
        bind(QStringLiteral(":pSharedDepartment"), FDepartmentIsKey ? ADepartment : -1);
    } else {
        bind(QStringLiteral(":pTableName"), FName);
        bind(QStringLiteral(":pHotel"), AHotel);
        bind(QStringLiteral(":pDepartment"), ADepartment);
    }
    if (ARider)
        binds.append(ARider->FParams);
    if (AWrite)
        binds.append(AWrite->FParams);
    std::optional<int> first;
    // The posting series' draw also says whether a posting holds the number.
    std::optional<bool> used;
    const auto take = [&](const QVariantList& ARow, const auto& AFlag) {
        if (ARow.isEmpty())
            return;
        first = ARow.value(0).toInt() - AIncrease;
        if (AWrite)
            AWrite->FWritten = ARow.value(1).toInt() > 0;
        else if (ARow.size() > 1)
            used = AFlag(ARow.value(1));
        if (ARider)
            ARider->FValue = ARow.value(2);
    };
    // A draw ahead of a unit whose transaction is not begun yet goes in one
    // message with its begin: one round trip less.
    if (FState.CarriesBegin()) {
        QVariantList row;
        try {
            row = FState.ExecCarryingBegin(ASql, binds);
        } catch (const EDbError& e) {
            int code = TBaseQuery::GetSQLErrorCode(&FState, e);
            throw EDbError(code == secLockTimeOut
                               ? QStringLiteral("%1.Draw: Lock request time out: %2").arg(className, e.Message())
                               : QStringLiteral("%1.Draw: %2").arg(className, e.Message()),
                           e.NativeCode(), code);
        }
        // The server's text of a truth value.
        take(row, [](const QVariant& AValue) { return AValue.toString() == QLatin1String("t"); });
    } else {
        QSqlQuery& q = FState.PreparedQuery(ASql);
        for (const auto& [name, value] : binds)
            q.bindValue(name, value);
        const bool ok = q.exec();
        if (ok && q.next()) {
            QVariantList row;
            for (int column = 0; column < q.record().count(); ++column)
                row << q.value(column);
            take(row, [](const QVariant& AValue) { return AValue.toBool(); });
        }
        Finish(q, ok, ASql);
    }
    if (first && used)
        drawnPostingNumber = {*first, *used};
    return first;
}

QString TSeriesRowsFX::LockSeriesSQL() const
{
    const QString lock = FState.Dialect().KeyLockSQL();
    return lock.isEmpty() ? QString() : QStringLiteral("/*TSeriesRowsFX.LockSeries*/") + lock;
}

void TSeriesRowsFX::LockSeries()
{
    if (!FState.InTransaction())
        throw EOrvantaException(className, QStringLiteral("LockSeries"),
                                QStringLiteral("The series %1 can only be locked inside a transaction").arg(FName));
    const QString lock = LockSeriesSQL();
    if (lock.isEmpty())
        return;
    TBaseQuery q(&FState);
    q.SetCommand(lock);
    q.CommandParams().Set(QStringLiteral("pLockKey"), FTable + QLatin1Char(';') + FName);
    q.Open();
}

bool TSeriesRowsFX::Serves(int AHotel, int ADepartment)
{
    return ServingRank(AHotel, ADepartment).has_value();
}

void TSeriesRowsFX::CreateServingRow(int AHotel, int ADepartment)
{
    InTransaction(FState, [&] {
        LockSeries();
        if (Serves(AHotel, ADepartment))
            return;
        // A series that nobody set up is shared by the whole chain, so that two
        // hotels can never hand out the same number from rows of their own.
        if (FDepartmentIsKey)
            Insert(AHotel, ADepartment, 1);
        else
            Insert(-1, -1, 1);
    });
}

QString TSeriesRowsFX::CountHotelSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.CountHotel*/SELECT COUNT(*) FROM %1 "
                          "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel")
        .arg(FTable);
}

int TSeriesRowsFX::CountHotel(int AHotel)
{
    TBaseQuery q(&FState);
    q.SetCommand(CountHotelSQL());
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.Open();
    return q.FieldValue(0).toInt();
}

QString TSeriesRowsFX::HotelCounterSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.HotelCounter*/SELECT IdentityField FROM %1 "
                          "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel "
                          "ORDER BY FkDepartment")
        .arg(FTable);
}

std::optional<int> TSeriesRowsFX::HotelCounter(int AHotel)
{
    TBaseQuery q(&FState);
    q.SetCommand(HotelCounterSQL());
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldValue(0).toInt();
}

QString TSeriesRowsFX::InsertSQL() const
{
    if (FHasChangeDate)
        return QStringLiteral("/*TSeriesRowsFX.Insert*/INSERT INTO %1 "
                              "(ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber, IdentityField) "
                              "VALUES (:pChangeDate, :pTableName, :pDepartment, :pHotel, :pStartFrom)")
            .arg(FTable);
    return QStringLiteral("/*TSeriesRowsFX.Insert*/INSERT INTO %1 "
                          "(DBTableName, FkDepartment, HotelCustomerNumber, IdentityField) "
                          "VALUES (:pTableName, :pDepartment, :pHotel, :pStartFrom)")
        .arg(FTable);
}

void TSeriesRowsFX::Insert(int AHotel, int ADepartment, int AStartFrom)
{
    TBaseQuery q(&FState);
    q.SetCommand(InsertSQL());
    if (FHasChangeDate)
        q.CommandParams().Set(QStringLiteral("pChangeDate"),
                              FState.Dialect().DateTimeParam(QDateTime::currentDateTime()));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pDepartment"), ADepartment);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    q.CommandParams().Set(QStringLiteral("pStartFrom"), AStartFrom);
    q.ExecSQL();
}

QString TSeriesRowsFX::RaiseHotelSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.RaiseHotel*/UPDATE %1 SET IdentityField = "
                          "CASE WHEN IdentityField < :pStartFrom THEN :pStartFrom2 ELSE IdentityField END%2 "
                          "WHERE DBTableName = :pTableName AND HotelCustomerNumber = :pHotel")
        .arg(FTable, FHasChangeDate ? QStringLiteral(", ChangeDate = :pChangeDate") : QString());
}

int TSeriesRowsFX::RaiseHotel(int AHotel, int AStartFrom)
{
    TBaseQuery q(&FState);
    q.SetCommand(RaiseHotelSQL());
    q.CommandParams().Set(QStringLiteral("pStartFrom"), AStartFrom);
    q.CommandParams().Set(QStringLiteral("pStartFrom2"), AStartFrom);
    if (FHasChangeDate)
        q.CommandParams().Set(QStringLiteral("pChangeDate"),
                              FState.Dialect().DateTimeParam(QDateTime::currentDateTime()));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotel);
    return q.ExecSQL();
}

QString TSeriesRowsFX::LockRowsSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.LockRows*/UPDATE %1 SET IdentityField = IdentityField "
                          "WHERE DBTableName = :pTableName")
        .arg(FTable);
}

QString TSeriesRowsFX::HighestCounterSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.HighestCounter*/SELECT MAX(IdentityField) FROM %1 "
                          "WHERE DBTableName = :pTableName")
        .arg(FTable);
}

std::optional<int> TSeriesRowsFX::LockAndReadHighestCounter()
{
    // The no-op update waits for every draw under way on these rows and keeps
    // new ones waiting until the transaction ends; the read that follows then
    // sees every number handed out so far.
    TBaseQuery lock(&FState);
    lock.SetCommand(LockRowsSQL());
    lock.CommandParams().Set(QStringLiteral("pTableName"), FName);
    lock.ExecSQL();
    TBaseQuery q(&FState);
    q.SetCommand(HighestCounterSQL());
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    q.Open();
    if (q.IsEmpty() || q.FieldValue(0).isNull())
        return std::nullopt;
    return q.FieldValue(0).toInt();
}

QString TSeriesRowsFX::DeleteHotelRowsSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.DeleteHotelRows*/DELETE FROM %1 "
                          "WHERE DBTableName = :pTableName AND HotelCustomerNumber > -1")
        .arg(FTable);
}

int TSeriesRowsFX::DeleteHotelRows()
{
    TBaseQuery q(&FState);
    q.SetCommand(DeleteHotelRowsSQL());
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    return q.ExecSQL();
}

QString TSeriesRowsFX::SetChainCounterSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.SetChainCounter*/UPDATE %1 SET IdentityField = :pValue%2 "
                          "WHERE DBTableName = :pTableName AND HotelCustomerNumber = -1 AND FkDepartment = -1")
        .arg(FTable, FHasChangeDate ? QStringLiteral(", ChangeDate = :pChangeDate") : QString());
}

void TSeriesRowsFX::SetChainCounter(int AValue)
{
    TBaseQuery q(&FState);
    q.SetCommand(SetChainCounterSQL());
    q.CommandParams().Set(QStringLiteral("pValue"), AValue);
    if (FHasChangeDate)
        q.CommandParams().Set(QStringLiteral("pChangeDate"),
                              FState.Dialect().DateTimeParam(QDateTime::currentDateTime()));
    q.CommandParams().Set(QStringLiteral("pTableName"), FName);
    if (q.ExecSQL() == 0)
        Insert(-1, -1, AValue);
}

QString TSeriesRowsFX::DeleteChainRowSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.DeleteChainRow*/ DELETE FROM %1 WHERE DBTableName = :pSeries "
                          "AND HotelCustomerNumber = -1 AND FkDepartment = -1")
        .arg(FTable);
}

void TSeriesRowsFX::DeleteChainRow()
{
    TBaseQuery drop(&FState);
    drop.SetCommand(DeleteChainRowSQL());
    drop.CommandParams().Set(QStringLiteral("pSeries"), FName);
    drop.ExecSQL();
}

QString TSeriesRowsFX::SetHotelCounterSQL() const
{
    return QStringLiteral("/*TSeriesRowsFX.SetHotelCounter*/ UPDATE %1 SET IdentityField = :pValue "
                          "WHERE DBTableName = :pSeries AND HotelCustomerNumber = :pKey "
                          "AND FkDepartment = -1")
        .arg(FTable);
}

void TSeriesRowsFX::SetHotelCounter(int AHotel, int AValue)
{
    TBaseQuery write(&FState);
    write.SetCommand(SetHotelCounterSQL());
    write.CommandParams().Set(QStringLiteral("pSeries"), FName);
    write.CommandParams().Set(QStringLiteral("pKey"), AHotel);
    write.CommandParams().Set(QStringLiteral("pValue"), AValue);
    write.ExecSQL();
}

} // namespace vendrix
