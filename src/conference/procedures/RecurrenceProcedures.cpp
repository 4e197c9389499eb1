/*
 * Works out what is still for sale of wares tied to recurring patterns, and applies the patterns
 * to products and reservations. Occurrences() does the central sum, the number for sale less the
 * pieces sold, for the availability check, the live ware list and the cache update.
 * RecurringPatternGetWareUpdate fills the cache that RecurringPatternGetWare reads when asked to,
 * so cached figures are as old as the last update of their span. The rule value function is built
 * from one SELECT for both databases, run by a callback on SQLite and created as a function on
 * PostgreSQL.
 */
#include "conference/procedures/RecurrenceProcedures.h"

#include "conference/arrangements/ArrangementExtrasFX.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/StoredProc.h"
#include "wares/procedures/SQLiteRows.h"

#include <climits>
#include <sqlite3.h>

namespace vendrix {

const char* const kRecurrenceFunctionsMigration = "RECURRENCE_FUNCTIONS";

namespace {

// The occurrences with a number for sale of the ware's patterns overlapping the span.
const QString kOccurrences = QStringLiteral(
    "/*RecurringPatternWareAvailable.Occurrences*/SELECT S.StartDateTime, S.EndDateTime, R.RuleValue"
    " FROM RecurringPatternSpecified S"
    " INNER JOIN RecurringPatternWareXTab X ON X.FK_RecurringPatternId = S.FK_RecurringPatternId"
    " AND X.FK_WareNumber = :Ware"
    " INNER JOIN RecurringRule R ON R.FK_RecurringPatternId = S.FK_RecurringPatternId AND R.RuleType = 4"
    " WHERE (S.Deleted IS NULL OR S.Deleted = 0) AND S.StartDateTime < :To AND S.EndDateTime > :From"
    " ORDER BY S.StartDateTime, S.Id");
// The pieces of the ware's lines starting inside a window ('yyyymmdd hh:mm' texts).
const QString kSold = QStringLiteral(
    "/*RecurringPatternWareAvailable.Sold*/SELECT COALESCE(SUM(Pieces), 0) FROM ArrangementLines"
    " WHERE WareNumber = :Ware AND ArrangementLineNumber <> :Line AND Date >= :FromDay AND Date <= :ToDay"
    " AND Date || ' ' || COALESCE(Time, '00:00') >= :From AND Date || ' ' || COALESCE(Time, '00:00') < :To");
// The same overlap test as for the occurrences themselves: a row that ends exactly at the start of
// the span, or starts exactly at its end, is not part of it.
const QString kCachedRows = QStringLiteral(
    "/*RecurringPatternGetWare.Cache*/SELECT StartDateTime, EndDateTime, WareNumber, Available"
    " FROM RecurringPatternWareCache WHERE WareNumber = :Ware AND StartDateTime < :To AND EndDateTime > :From"
    " ORDER BY StartDateTime");
// DISTINCT because a ware can be tied to several patterns; without it the cache would get the
// ware's occurrences once per pattern.
const QString kBoundWares = QStringLiteral(
    "/*RecurringPatternGetWareUpdate.Wares*/SELECT DISTINCT FK_WareNumber FROM RecurringPatternWareXTab"
    " ORDER BY FK_WareNumber");
// Uses the same overlap test as the occurrences that are written back, so no row is left to appear
// twice. For a span from 10:00 to 12:00 a cached row from 09:00 to 10:30 goes, and that occurrence
// is written again in full. No ware is named, so rows of wares that have since lost their pattern
// go too.
const QString kClearCache = QStringLiteral(
    "/*RecurringPatternGetWareUpdate.Clear*/DELETE FROM RecurringPatternWareCache"
    " WHERE StartDateTime < :To AND EndDateTime > :From");
// Here :From and :To are the occurrence's own start and end, not the span being updated.
const QString kWriteCache = QStringLiteral(
    "/*RecurringPatternGetWareUpdate.Write*/INSERT INTO RecurringPatternWareCache (WareNumber, StartDateTime,"
    " EndDateTime, Available) VALUES (:Ware, :From, :To, :Available)");

// An occurrence belongs to the span by its start alone, from :From up to but not including :To. A
// pattern with 3 such occurrences and 2 wares gives 6 rows. The subselect takes the smallest rule
// value of type 1 and is NULL when the pattern has none.
const QString kProductWares = QStringLiteral(
    "/*RecurringPatternProductWare.Wares*/SELECT S.StartDateTime, W.WareNumber, W.WareName, W.Note,"
    " (SELECT MIN(R.RuleValue) FROM RecurringRule R WHERE R.FK_RecurringPatternId = S.FK_RecurringPatternId"
    " AND R.RuleType = 1), W.Price FROM ProductRecurringPatternXtab P"
    " INNER JOIN RecurringPatternSpecified S ON S.FK_RecurringPatternId = P.FK_RecurringPatternID"
    " INNER JOIN RecurringPatternWareXTab X ON X.FK_RecurringPatternId = P.FK_RecurringPatternID"
    " INNER JOIN Ware W ON W.WareNumber = X.FK_WareNumber"
    " WHERE P.FK_ProductNumber = :Product AND (S.Deleted IS NULL OR S.Deleted = 0)"
    " AND S.StartDateTime >= :From AND S.StartDateTime < :To ORDER BY S.StartDateTime, W.WareNumber");

// The persons of a reservation on room booking lines with a product, with the stay.
const QString kStays = QStringLiteral(
    "/*RecurringPatternCreateArrangement.Stays*/SELECT X.GuestNumber, L.ProductNumber, L.ArrivalDate, L.ArrivalTime,"
    " L.DepartureDate, L.DepartureTime FROM ReservationRoomLineXTab X"
    " INNER JOIN ReservationRoomline L ON L.LINENUMBER = X.LINENUMBER"
    " WHERE X.ReferenceNumber = :Reference AND L.ProductNumber > 0 ORDER BY X.GuestNumber, L.LINENUMBER");

// Turns a database value into a moment, whether it arrives as a date-time or as text. fromString
// wants the exact format, so the forms with and without milliseconds are tried one after the
// other. If none fits, the result is an invalid QDateTime, which the caller has to test for.
QDateTime Moment(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    const QString text = AValue.toString();
    QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return moment;
}

// ?1 ware, ?2 moment, ?3 rule kind; $1.. on PostgreSQL.
QString RuleValueSelect(const QString& AMark)
{
    // Builds the numbered parameter marks, "?1" on SQLite and "$1" on PostgreSQL. They are
    // numbered because the moment occurs twice in the statement and is bound once.
    const auto p = [&](int AIndex) { return AMark + QString::number(AIndex); };
    // An occurrence holds from its start up to but not including its end. When several hold at the
    // moment, the one that started last wins, then the rule with the lowest Id: at 10:00, an
    // occurrence from 09:30 to 11:00 goes before one from 08:00 to 12:00.
    return QStringLiteral("/*RecurringPatternGetWareRuleValue.Select*/SELECT CAST(R.RuleValue AS VARCHAR)"
                          " FROM RecurringPatternSpecified S INNER JOIN RecurringPatternWareXTab X"
                          " ON X.FK_RecurringPatternId = S.FK_RecurringPatternId AND X.FK_WareNumber = %1"
                          " INNER JOIN RecurringRule R ON R.FK_RecurringPatternId = S.FK_RecurringPatternId"
                          " AND R.RuleType = %3 WHERE (S.Deleted IS NULL OR S.Deleted = 0) AND S.StartDateTime <= %2"
                          " AND S.EndDateTime > %2 ORDER BY S.StartDateTime DESC, R.Id LIMIT 1")
        .arg(p(1), p(2), p(3));
}

void SQLiteRuleValue(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    // Static, so the text is put together on the first call and reused for the later ones.
    static const QByteArray sql = RuleValueSelect(QStringLiteral("?")).toUtf8();
    // The moment in the stored form, whether it came as that text or in ISO form.
    const QDateTime moment = Moment(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(AArgv[1]))).trimmed());
    // An empty, NULL or unreadable moment ends here with NULL, without a query.
    if (!moment.isValid()) {
        sqlite3_result_null(AContext);
        return;
    }
    // SQLite compares these moments as text, character by character, so the bound value needs the
    // stored form. With a 'T' in place of the blank it would sort after the stored moments of the
    // same day.
    const QByteArray at = moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    QByteArray value;
    bool found = false;
    if (!SQLiteEachRowBound(
            AContext, sql,
            [&](sqlite3_stmt* statement) {
                sqlite3_bind_int64(statement, 1, sqlite3_value_int64(AArgv[0]));
                // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the byte
                // array must outlive the statement; it does, as a local declared before the call.
                sqlite3_bind_text(statement, 2, at.constData(), static_cast<int>(at.size()), SQLITE_STATIC);
                sqlite3_bind_int64(statement, 3, sqlite3_value_int64(AArgv[2]));
            },
            [&](sqlite3_stmt* row) {
                // LIMIT 1 means this runs once at most. A rule whose value is NULL is treated as
                // if no rule had been found.
                found = sqlite3_column_type(row, 0) != SQLITE_NULL;
                if (found)
                    value = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            }))
        return;
    // Reached only after a successful read. The value is copied by SQLite because the local array
    // ends with this function.
    if (found)
        sqlite3_result_text(AContext, value.constData(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(AContext);
}

// The PostgreSQL body is the same SELECT with other marks, so a change to the selection reaches
// both databases. There the moment is a TIMESTAMP argument, and the text conversion of the
// callback is not needed.
const TSqlFunction kRuleValue{
    QStringLiteral("RecurringPatternGetWareRuleValue"), 3, &SQLiteRuleValue,
    QStringLiteral("/*RecurringPatternGetWareRuleValue.Create*/CREATE OR REPLACE FUNCTION"
                   " RecurringPatternGetWareRuleValue(AWare INTEGER, AWhen TIMESTAMP, AKind INTEGER) RETURNS VARCHAR"
                   " LANGUAGE sql STABLE AS $body$ %1 $body$")
        .arg(RuleValueSelect(QStringLiteral("$")))};

struct TOccurrence {
    QDateTime Start;
    QDateTime End;
    // Holds the number for sale from the rule at first and the free number once the sold pieces
    // are taken off. Nothing holds it at 0, so it goes negative when more was sold than the rule
    // allows: 10 for sale and 12 sold give -2.
    int Available = 0;
};

// The ware's occurrences overlapping the span with their free pieces.
QList<TOccurrence> Occurrences(TDbState& AState, int AWare, const QDateTime& AFrom, const QDateTime& ATo, int ALine)
{
    // The dialect turns the moments into the form its database compares with.
    const TSqlDialect& dialect = AState.Dialect();
    TBaseQuery q(&AState);
    q.SetCommand(kOccurrences);
    q.CommandParams() = HallParams({{QStringLiteral("Ware"), AWare},
                                    {QStringLiteral("From"), dialect.DateTimeParam(AFrom)},
                                    {QStringLiteral("To"), dialect.DateTimeParam(ATo)}});
    q.Open();
    QList<TOccurrence> out;
    // The rule value may be text with a decimal comma, so "12,0" is read as 12.0 and stored as 12.
    // Decimals are cut off, and text that is no number counts as 0 for sale.
    for (; !q.Eof(); q.Next())
        out << TOccurrence{
            Moment(q.FieldValue(0)), Moment(q.FieldValue(1)),
            int(q.FieldValue(2).toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble())};
    // The rows are all in the list by now, and the query is closed before the loop below runs
    // further statements on the same state.
    q.Close();
    for (TOccurrence& o : out) {
        // A line counts for the occurrence in which it starts, the start included and the end not:
        // for 10:00 to 11:00 a line at 10:00 counts and one at 11:00 does not. A line without a
        // time counts as 00:00. Day and time are compared as 'yyyymmdd hh:mm' text, which sorts in
        // time order. ALine is left out of the sum, so that a line being changed does not use up
        // its own pieces.
        const int sold = RoomScalarInt(
            &AState, kSold,
            HallParams({{QStringLiteral("Ware"), AWare},
                        {QStringLiteral("Line"), ALine},
                        {QStringLiteral("FromDay"), o.Start.toString(QStringLiteral("yyyyMMdd"))},
                        {QStringLiteral("ToDay"), o.End.toString(QStringLiteral("yyyyMMdd"))},
                        {QStringLiteral("From"), o.Start.toString(QStringLiteral("yyyyMMdd HH:mm"))},
                        {QStringLiteral("To"), o.End.toString(QStringLiteral("yyyyMMdd HH:mm"))}}),
            0);
        o.Available -= sold;
    }
    return out;
}

int WareAvailable(TDbState& AState, TProcParams& AParams)
{
    const QList<TOccurrence> occurrences = Occurrences(
        AState, AParams.ParamByName(QStringLiteral("AWareNumber")).AsInteger(),
        AParams.ParamByName(QStringLiteral("AStartDateTime")).Value.toDateTime(),
        AParams.ParamByName(QStringLiteral("AEndDateTime")).Value.toDateTime(),
        AParams.ParamByName(QStringLiteral("AArrangementlineID")).AsInteger());
    // INT_MAX is a starting value for the minimum and may not get out, so a span without
    // occurrences answers 0 directly. Otherwise the tightest occurrence decides: 5 free in one and
    // 2 in the next give 2.
    int least = occurrences.isEmpty() ? 0 : INT_MAX;
    for (const TOccurrence& o : occurrences)
        least = std::min(least, o.Available);
    AParams.ParamByName(QStringLiteral("AAvailable")).Value = least;
    return 0;
}

int GetWare(TDbState& AState, TProcParams& AParams)
{
    const QDateTime from = AParams.ParamByName(QStringLiteral("AStartDate")).Value.toDateTime();
    const QDateTime to = AParams.ParamByName(QStringLiteral("AEndDate")).Value.toDateTime();
    const int line = AParams.ParamByName(QStringLiteral("AArrangementLineNumber")).AsInteger();
    const bool cache = AParams.ParamByName(QStringLiteral("AUseCache")).Value.toBool();
    // The checked list is split with empty parts skipped, so an empty list gives the columns and
    // no rows.
    const QString wares = CheckedNumberList(AParams.ParamByName(QStringLiteral("AWareNumberCSV")).AsString(),
                                            QStringLiteral("RecurringPatternGetWare"), QStringLiteral("Wares"), true);
    auto rows = std::make_shared<TRowSet>(QList<TFieldDef>{{QStringLiteral("StartDatetime"), ftDateTime},
                                                           {QStringLiteral("EndDatetime"), ftDateTime},
                                                           {QStringLiteral("WareNumber"), ftInteger},
                                                           {QStringLiteral("Available"), ftInteger}});
    // Adds one row, with the values set by position in the order of the field list above. Post
    // comes last because it completes the row begun by Append.
    const auto add = [&](const QDateTime& AStart, const QDateTime& AEnd, int AWare, int AAvailable) {
        rows->Append();
        rows->SetFieldValue(0, AStart);
        rows->SetFieldValue(1, AEnd);
        rows->SetFieldValue(2, AWare);
        rows->SetFieldValue(3, AAvailable);
        rows->Post();
    };
    // The rows come ware by ware in the order of the list, and by start within a ware; they are
    // not sorted by time across wares.
    for (const QString& item : wares.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int ware = item.toInt();
        // The cached figures were counted with line number 0, so the line passed in has no
        // influence on this path. A ware without cached rows yields nothing and is not worked out
        // live.
        if (cache) {
            TBaseQuery q(&AState);
            q.SetCommand(kCachedRows);
            q.CommandParams() = HallParams({{QStringLiteral("Ware"), ware},
                                            {QStringLiteral("From"), AState.Dialect().DateTimeParam(from)},
                                            {QStringLiteral("To"), AState.Dialect().DateTimeParam(to)}});
            q.Open();
            for (; !q.Eof(); q.Next())
                add(Moment(q.FieldValue(0)), Moment(q.FieldValue(1)), ware, q.FieldValue(3).toInt());
            continue;
        }
        for (const TOccurrence& o : Occurrences(AState, ware, from, to, line))
            add(o.Start, o.End, ware, o.Available);
    }
    AParams.ResultRows = rows;
    return 0;
}

int GetWareUpdate(TDbState& AState, TProcParams& AParams)
{
    const QDateTime from = AParams.ParamByName(QStringLiteral("AStartDate")).Value.toDateTime();
    const QDateTime to = AParams.ParamByName(QStringLiteral("AEndDate")).Value.toDateTime();
    const TSqlDialect& dialect = AState.Dialect();
    // Clearing has to come before writing, since the new rows lie in the same span and would be
    // deleted with the old ones. No transaction is opened here; whether others can see the gap
    // between the two steps depends on the caller's.
    HallExecute(&AState, kClearCache,
                HallParams({{QStringLiteral("From"), dialect.DateTimeParam(from)},
                            {QStringLiteral("To"), dialect.DateTimeParam(to)}}));
    // The ware numbers are collected first, and the block ends the query before the loop below
    // reads and inserts on the same state.
    QList<int> wares;
    {
        TBaseQuery q(&AState);
        q.SetCommand(kBoundWares);
        q.Open();
        for (; !q.Eof(); q.Next())
            wares << q.FieldValue(0).toInt();
    }
    // Line number 0 is passed because the cache is meant for no line in particular, so no line is
    // to be left out of the sold pieces. A sold-out occurrence is written too, with 0 or less.
    for (int ware : wares)
        for (const TOccurrence& o : Occurrences(AState, ware, from, to, 0))
            HallExecute(&AState, kWriteCache,
                        HallParams({{QStringLiteral("Ware"), ware},
                                    {QStringLiteral("From"), dialect.DateTimeParam(o.Start)},
                                    {QStringLiteral("To"), dialect.DateTimeParam(o.End)},
                                    {QStringLiteral("Available"), o.Available}}));
    return 0;
}

int ProductWare(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(kProductWares);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Product"), AParams.ParamByName(QStringLiteral("AProductNumber")).AsInteger()},
         {QStringLiteral("From"),
          AState.Dialect().DateTimeParam(AParams.ParamByName(QStringLiteral("AStartDateTime")).Value.toDateTime())},
         {QStringLiteral("To"),
          AState.Dialect().DateTimeParam(AParams.ParamByName(QStringLiteral("AEndDateTime")).Value.toDateTime())}});
    q.Open();
    // Price is a text column because its value is either a rule's text or the ware's price turned
    // into text.
    auto rows = std::make_shared<TRowSet>(QList<TFieldDef>{{QStringLiteral("ADatetime"), ftDateTime},
                                                           {QStringLiteral("WareNumber"), ftInteger},
                                                           {QStringLiteral("WareName"), ftString},
                                                           {QStringLiteral("WareNote"), ftString},
                                                           {QStringLiteral("Price"), ftString}});
    for (; !q.Eof(); q.Next()) {
        // Column 4 is the pattern's price rule and column 5 the ware's own price. A rule that is
        // not blank wins, with its comma made a point, so "12,50" becomes "12.50"; a NULL or blank
        // rule falls back to the ware's price.
        const QString rule = q.FieldValue(4).toString().trimmed();
        rows->Append();
        rows->SetFieldValue(0, Moment(q.FieldValue(0)));
        rows->SetFieldValue(1, q.FieldValue(1).toInt());
        rows->SetFieldValue(2, q.FieldValue(2).toString());
        rows->SetFieldValue(3, q.FieldValue(3).toString());
        rows->SetFieldValue(4, rule.isEmpty() ? q.FieldValue(5).toString()
                                              : QString(rule).replace(QLatin1Char(','), QLatin1Char('.')));
        rows->Post();
    }
    AParams.ResultRows = rows;
    return 0;
}

// A room booking line's day ('yyyymmdd') and time ('hh:mm', none: AMissing).
QDateTime StayMoment(const QVariant& ADay, const QVariant& ATime, const QTime& AMissing)
{
    const QDate day = QDate::fromString(ADay.toString().trimmed(), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(ATime.toString().trimmed(), QStringLiteral("HH:mm"));
    // A missing or unreadable time is replaced, but a day that cannot be read makes the whole
    // moment invalid, and CreateArrangement skips such stays.
    return QDateTime(day, time.isValid() ? time : AMissing);
}

int CreateArrangement(TDbState& AState, TProcParams& AParams)
{
    const int reference = AParams.ParamByName(QStringLiteral("AReferenceNumber")).AsInteger();
    // One guest on one room line with its product; a guest on two room lines has two entries.
    struct TStay {
        int Guest = 0;
        int Product = 0;
        QDateTime Arrival;
        QDateTime Departure;
    };
    // Filled completely before anything is added, with the query ended by its block, so the extras
    // are not written while the stays are still being read.
    QList<TStay> stays;
    {
        TBaseQuery q(&AState);
        q.SetCommand(kStays);
        q.CommandParams() = HallParams({{QStringLiteral("Reference"), reference}});
        q.Open();
        for (; !q.Eof(); q.Next())
            stays << TStay{q.FieldValue(0).toInt(), q.FieldValue(1).toInt(),
                           StayMoment(q.FieldValue(2), q.FieldValue(3), QTime(0, 0)),
                           StayMoment(q.FieldValue(4), q.FieldValue(5), QTime(0, 0))};
    }
    // A stay counts only when both moments could be read. Lines without a product were already
    // left out by the statement. A missing time was set to 00:00 at both ends, so a departure
    // without a time stands for the beginning of that day.
    for (const TStay& stay : stays)
        if (stay.Arrival.isValid() && stay.Departure.isValid())
            TArrangementExtras::AddArrangementExtrasForProductByRule(&AState, reference, stay.Guest, stay.Product,
                                                                     stay.Arrival, stay.Departure, true);
    return 0;
}

} // namespace

const TSqlFunction& GetRecurringPatternGetWareRuleValueFunction()
{
    return kRuleValue;
}

// Does nothing on other databases, where no CREATE text is run. The text uses CREATE OR REPLACE,
// so running it again replaces the function instead of failing.
void CreateRecurrenceFunctions(TDbState& AState)
{
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL)
        AState.Execute(QStringLiteral("/*CreateRecurrenceFunctions*/") + kRuleValue.PostgreSQLCreate);
}

// The parameter names must equal those the procedures look up with ParamByName. They are not
// uniform: the line to leave out is AArrangementlineID in one procedure and AArrangementLineNumber
// in another.
void RegisterRecurrenceProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("RecurringPatternCreateArrangement"),
                                  {HallProcIn("AReferenceNumber", ftInteger)}, &CreateArrangement);
    TStoredProcRegistry::Register(QStringLiteral("RecurringPatternProductWare"),
                                  {HallProcIn("AStartDateTime", ftDateTime), HallProcIn("AEndDateTime", ftDateTime),
                                   HallProcIn("AProductNumber", ftInteger), HallProcIn("ACountryNumber", ftInteger),
                                   HallProcIn("ARoomTypeNumber", ftInteger)},
                                  &ProductWare);
    // The one procedure here that answers through an output parameter; the two that return lists
    // use ResultRows.
    TStoredProcRegistry::Register(QStringLiteral("RecurringPatternWareAvailable"),
                                  {HallProcIn("AWareNumber", ftInteger), HallProcIn("AStartDateTime", ftDateTime),
                                   HallProcIn("AEndDateTime", ftDateTime), HallProcIn("AArrangementlineID", ftInteger),
                                   HallProcOut("AAvailable")},
                                  &WareAvailable);
    TStoredProcRegistry::Register(QStringLiteral("RecurringPatternGetWare"),
                                  {HallProcIn("AStartDate", ftDateTime), HallProcIn("AEndDate", ftDateTime),
                                   HallProcIn("AWareNumberCSV", ftString),
                                   HallProcIn("AArrangementLineNumber", ftInteger), HallProcIn("AUseCache", ftBoolean)},
                                  &GetWare);
    TStoredProcRegistry::Register(QStringLiteral("RecurringPatternGetWareUpdate"),
                                  {HallProcIn("AStartDate", ftDateTime), HallProcIn("AEndDate", ftDateTime)},
                                  &GetWareUpdate);
}

} // namespace vendrix
