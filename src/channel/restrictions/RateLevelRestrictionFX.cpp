/*
 * Keeps the restrictions that hold on single days for a link between a rate level and a room type,
 * along with those links and the restrictions set up for a channel. Restriction rows name a link
 * by its id, so a caller finds or makes the link first and then adds days to it. Removing
 * restriction rows copies them to a history table, from which GetHistInfo later reads the newest
 * copy. Most methods run a statement of their own, while some only prepare a query for the caller
 * to open. A link without a room type is the level's top-level link; callers ask for it with a
 * room type number of 0 or below.
 */
#include "channel/restrictions/RateLevelRestrictionFX.h"

#include "core/NumberList.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "rooms/roomtypes/ClientRows.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/RateLevelRestrictionDef.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <optional>
#include <QStringList>

namespace vendrix {

namespace {

// Lets the reading methods be called without a state, in which case they use the default one. The
// writing methods do not go through here and work on the state they are given, so that a write
// lands where the caller means it to.
TDbState* ReadState(TDbState* AState)
{
    return AState ? AState : TXState::GetDefaultState();
}

// Binds the day as the range from its midnight to the next.
void BindDay(TBaseQuery& AQuery, const QDate& ADay)
{
    // The statement has to test DateStamp >= :Day AND DateStamp < :NextDay. A range rather than an
    // equality also finds rows whose stamp carries a time within the day.
    AQuery.CommandParams().Set(QStringLiteral("Day"), AQuery.StateDialect().DateParam(ADay));
    AQuery.CommandParams().Set(QStringLiteral("NextDay"), AQuery.StateDialect().DateParam(ADay.addDays(1)));
}

// Deletes the restriction rows AWhere selects (with the parameters ABind sets) after copying those not marked DoNotLog into the history, so that
// a restriction set later "as earlier" finds what the day held before.
void DeleteKeepingHistory(TDbState* AState, const QString& AOrigin, const QString& AWhere,
                          const std::function<void(TBaseQuery&)>& ABind)
{
    // The copy has to run before the delete, since it reads the very rows the delete takes away.
    // Both use the same AWhere, so the rows copied are the rows deleted, less those marked
    // DoNotLog, which vanish without a trace.
    TBaseQuery keep(AState);
    // AWhere becomes part of the statement's text, so callers pass fixed conditions and leave the
    // values to named parameters. It is used in an INSERT ... SELECT and in a DELETE, so it may
    // name only columns of the restriction table, without an alias.
    keep.SetCommand(
        QStringLiteral("/*%1*/INSERT INTO RateLevelRoomTypeRestrictionXTab_Hist (DateStamp,"
                       " FKRateLevelRestrictionId, FKRateLevelRoomTypeXTabId, RestrictionLength,"
                       " RoomsAllocated, RoomsAvailableRoomType, RoomsAvailableTotal, UpdDateTime)"
                       " SELECT DateStamp, FKRateLevelRestrictionId, FKRateLevelRoomTypeXTabId,"
                       " RestrictionLength, RoomsAllocated, RoomsAvailableRoomType, RoomsAvailableTotal,"
                       " :Made FROM RateLevelRoomTypeRestrictionXtab WHERE %2 AND COALESCE(DoNotLog, 0) = 0")
            .arg(AOrigin + QStringLiteral("History"), AWhere));
    // ABind runs once for each query, because each has its own parameters. It must therefore give
    // the same values both times.
    ABind(keep);
    // One time is used for all rows of the call. GetHistInfo sorts by this column to find the
    // newest copy.
    keep.CommandParams().Set(QStringLiteral("Made"), keep.StateDialect().DateTimeParam(QDateTime::currentDateTime()));
    keep.ExecSQL();
    TBaseQuery drop(AState);
    drop.SetCommand(QStringLiteral("/*%1*/DELETE FROM RateLevelRoomTypeRestrictionXtab WHERE %2").arg(AOrigin, AWhere));
    ABind(drop);
    drop.ExecSQL();
}

// Callers pass a number below 0 for "not given", and it is stored as null. 0 stays a value of its
// own: an allocation of 0 means no rooms, while -1 means that no allocation is set.
QVariant NullBelowZero(int AValue)
{
    return AValue >= 0 ? QVariant(AValue) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

TRateLevelRoomTypeRestrictionXTabFX::TRateLevelRoomTypeRestrictionXTabFX(TDbState* AState)
    : TBaseRateLevelRoomTypeRestrictionXtabFX(AState, QStringLiteral("TRateLevelRoomTypeRestrictionXTabFX"))
{
}

// Prepares this object's own select and does not open it. The period includes both AFromDate and
// AToDate, as the upper bound is the midnight after AToDate.
void TRateLevelRoomTypeRestrictionXTabFX::SelectForChannelRows(int ARateChannelId, bool AIncludeForRoomTypes,
                                                               const QDate& AFromDate, const QDate& AToDate)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForChannelRows"),
                    QStringLiteral("SELECT RateLevelRoomTypeRestrictionXtab.* FROM RateLevelRoomTypeRestrictionXtab"
                                   " INNER JOIN RateLevelRoomTypeXtab l"
                                   " ON l.Id = RateLevelRoomTypeRestrictionXtab.FKRateLevelRoomTypeXTabId"
                                   " INNER JOIN RateLevelChannelRateLevelXTab c ON c.FKRateLevelId = l.FKRateLevelId"
                                   " AND c.FKRateLevelChannelId = :Channel"));
    // Conditions are appended, so those of an earlier call have to go first. Otherwise a call
    // without room types would leave its "IS NULL" condition behind for a later call that wants
    // them.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND RateLevelRoomTypeRestrictionXtab.DateStamp >= :Day"
                                  " AND RateLevelRoomTypeRestrictionXtab.DateStamp < :ToNext"));
    // Without the room types, only rows on the levels' top-level links are left.
    if (!AIncludeForRoomTypes)
        WhereSQL().Add(QStringLiteral("AND l.FKRoomTypeNumber IS NULL"));
    SetOrderBySQL(QStringLiteral("ORDER BY RateLevelRoomTypeRestrictionXtab.DateStamp,"
                                 " RateLevelRoomTypeRestrictionXtab.FKRateLevelRoomTypeXTabId,"
                                 " RateLevelRoomTypeRestrictionXtab.FKRateLevelRestrictionId"));
    Params().Set(QStringLiteral("Channel"), ARateChannelId);
    Params().Set(QStringLiteral("Day"), StateDialect().DateParam(AFromDate));
    Params().Set(QStringLiteral("ToNext"), StateDialect().DateParam(AToDate.addDays(1)));
}

TRateLevelRestrictionRateChannelXTabFX::TRateLevelRestrictionRateChannelXTabFX(TDbState* AState)
    : TBaseRateLevelRestrictionRateChannelXtabFX(AState, QStringLiteral("TRateLevelRestrictionRateChannelXTabFX"))
{
}

void TRateLevelRestrictionRateChannelXTabFX::SelectForChannelSetup(bool AChecked)
{
    const QString name = QStringLiteral("Name");
    // Exist gives a number below 0 for a field that is not there. The test keeps a second call on
    // the same object from adding the field again.
    if (TableDef()->Exist(name) < 0)
        TableDef()->Add(OrvantaDef().RateLevelRestriction().GetItem(name), name);
    // The tick is the list's own: it is never written to the table.
    if (TableDef()->Exist(QStringLiteral("Checked")) < 0)
        TableDef()->Items(TableDef()->Add(QStringLiteral("Checked"), ftBoolean, 1, false, true, false, 0, 0)).Original =
            false;
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
    // The tick is a constant in the select, so the rows all start ticked or all unticked, as
    // AChecked says. The second arg fills both places of %2, which puts the same table hint behind
    // each of the two tables.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForChannelSetup"),
        QStringLiteral("SELECT RateLevelRestrictionRateChannelXtab.*, RateLevelRestriction.Name,"
                       " %1 AS Checked FROM RateLevelRestrictionRateChannelXtab%2"
                       " INNER JOIN RateLevelRestriction%2"
                       " ON RateLevelRestriction.Id = RateLevelRestrictionRateChannelXtab.FKRateLevelRestrictionId")
            .arg(AChecked ? 1 : 0)
            .arg(GetTableHintSQL()));
}

void TRateLevelRestrictionRateChannelXTabFX::DeleteUncheckedRows()
{
    // Works on the rows already loaded, so without a client there is nothing to do. A row goes
    // when its tick reads as 0; this is the counterpart of the Checked column that
    // SelectForChannelSetup adds.
    if (HasClient())
        DeleteClientRows(Client(), [](const TBasicClient& ARow) {
            return ARow.FieldByName(QStringLiteral("Checked")).toInt() == 0;
        });
}

// Brings a day column to a QDate whatever form the value arrives in: a date-time, a date or text.
// Text that is no day, the empty one included, gives an invalid QDate and no error.
QDate RestrictionDay(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    if (AValue.typeId() == QMetaType::QDate)
        return AValue.toDate();
    const QString text = AValue.toString().trimmed();
    // Eight characters are taken as yyyyMMdd. Longer text is read by its first ten characters as
    // yyyy-MM-dd, which cuts off a time that follows.
    if (text.size() == 8)
        return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// Answers for one link and day, and tells through ARlrIdCSV which restrictions it holds, in
// ascending order, such as "2,5". The list is overwritten in either case and is empty when the
// result is false.
bool TRateLevelRoomTypeRestrictionXTabFX::Exists(int ARateLevelRoomTypeXtabId, const QDate& ADateStamp,
                                                 QString& ARlrIdCSV, TDbState* AState)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.Exists*/SELECT FKRateLevelRestrictionId"
                                " FROM RateLevelRoomTypeRestrictionXtab WHERE FKRateLevelRoomTypeXTabId = :Link"
                                " AND DateStamp >= :Day AND DateStamp < :NextDay ORDER BY FKRateLevelRestrictionId"));
    q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
    BindDay(q, ADateStamp);
    q.Open();
    QStringList ids;
    for (; !q.Eof(); q.Next())
        ids << q.FieldValue(0).toString();
    ARlrIdCSV = ids.join(QLatin1Char(','));
    return !ids.isEmpty();
}

// The way to add a single day: it looks up what the day holds and leaves the decision to AddKnown.
// On return ARlrIdCSV lists what the day held before the call, not the restriction just added.
void TRateLevelRoomTypeRestrictionXTabFX::Add(TDbState* AState, int ARateLevelRoomTypeXtabId,
                                              int ARateLevelRestrictionId, const QDate& ADateStamp,
                                              int ARestrictionLength, int ARoomsAllocated, bool AAllowEdit,
                                              bool AExclusive, QString& ARlrIdCSV, bool ADoNotLog)
{
    Exists(ARateLevelRoomTypeXtabId, ADateStamp, ARlrIdCSV, AState);
    // Splitting an empty string gives a list with one empty item, which AddKnown would take for a
    // day that already holds something. An empty text therefore has to become an empty list.
    AddKnown(AState, ARateLevelRoomTypeXtabId, ARateLevelRestrictionId, ADateStamp, ARestrictionLength, ARoomsAllocated,
             AAllowEdit, AExclusive, ARlrIdCSV.isEmpty() ? QStringList() : ARlrIdCSV.split(u','), ADoNotLog);
}

// Numbers the parameters by row, so two rows give "(:L0, :R0, ...), (:L1, :R1, ...)", and
// InsertRows has to set exactly these names. ARows must be at least 1, or the statement ends after
// VALUES.
QString TRateLevelRoomTypeRestrictionXTabFX::InsertRowsSQL(int ARows)
{
    QString sql = QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.InsertRows*/INSERT INTO"
                                 " RateLevelRoomTypeRestrictionXtab (FKRateLevelRoomTypeXTabId,"
                                 " FKRateLevelRestrictionId, DateStamp, RestrictionLength, RoomsAllocated, DoNotLog)"
                                 " VALUES ");
    for (int i = 0; i < ARows; ++i)
        sql += QStringLiteral("%1(:L%2, :R%2, :D%2, :N%2, :A%2, :X%2)").arg(i == 0 ? "" : ", ").arg(i);
    return sql;
}

// The bulk way in. Unlike AddKnown it neither looks at what the days hold nor removes or copies
// anything to the history, so the caller has to clear or check the days beforehand. An empty list
// runs no statement.
void TRateLevelRoomTypeRestrictionXTabFX::InsertRows(TDbState* AState, const QList<TRestrictionRow>& ARows)
{
    TBaseQuery q(AState);
    // A day's parameter is made once: a local midnight costs a time-zone look-up.
    QHash<QDate, QVariant> days;
    // Each pass sends up to kRowsPerInsert rows and the last one sends the rest: kRowsPerInsert +
    // 1 rows make two statements, the second with a single row. The text is set anew in each pass
    // because the number of value groups can differ.
    for (qsizetype first = 0; first < ARows.size(); first += kRowsPerInsert) {
        const int count = static_cast<int>(std::min<qsizetype>(kRowsPerInsert, ARows.size() - first));
        q.SetCommand(InsertRowsSQL(count));
        TSqlParams& p = q.CommandParams();
        for (int i = 0; i < count; ++i) {
            const TRestrictionRow& row = ARows.at(first + i);
            const QString n = QString::number(i);
            p.Set(QLatin1Char('L') + n, row.Link);
            p.Set(QLatin1Char('R') + n, row.Restriction);
            // Rows that share a day reuse its converted value, also across batches, as the table
            // lives outside the loop.
            auto day = days.find(row.Day);
            if (day == days.end())
                day = days.insert(row.Day, q.StateDialect().DateParam(row.Day));
            p.Set(QLatin1Char('D') + n, day.value());
            p.Set(QLatin1Char('N') + n, NullBelowZero(row.Length));
            p.Set(QLatin1Char('A') + n, NullBelowZero(row.Allocated));
            p.Set(QLatin1Char('X') + n, row.DoNotLog ? 1 : 0);
        }
        q.ExecSQL();
    }
}

// Does for a span what Exists does for one day, with a single query. Days without a restriction
// have no entry, so a look-up by value gives an empty list for them. The lists have the form
// AddKnown expects in ADayIds, which saves a read per day when many days are filled.
QHash<QDate, QStringList> TRateLevelRoomTypeRestrictionXTabFX::RestrictionsOfDays(TDbState* AState,
                                                                                  int ARateLevelRoomTypeXtabId,
                                                                                  const QDate& AFrom, const QDate& ATo)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.RestrictionsOfDays*/SELECT DateStamp,"
                                " FKRateLevelRestrictionId FROM RateLevelRoomTypeRestrictionXtab"
                                " WHERE FKRateLevelRoomTypeXTabId = :Link AND DateStamp >= :Day"
                                " AND DateStamp < :NextDay ORDER BY DateStamp, FKRateLevelRestrictionId"));
    q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
    q.CommandParams().Set(QStringLiteral("Day"), q.StateDialect().DateParam(AFrom));
    q.CommandParams().Set(QStringLiteral("NextDay"), q.StateDialect().DateParam(ATo.addDays(1)));
    q.Open();
    QHash<QDate, QStringList> days;
    for (; !q.Eof(); q.Next())
        days[RestrictionDay(q.FieldValue(0))] << q.FieldValue(1).toString();
    return days;
}

// Adds a restriction to a day whose present restrictions the caller already knows. ADayIds is
// trusted as it is: if it no longer matches the table, an occupied day is treated as free or the
// other way round. Rows that have to give way go through Remove and so reach the history.
void TRateLevelRoomTypeRestrictionXTabFX::AddKnown(TDbState* AState, int ARateLevelRoomTypeXtabId,
                                                   int ARateLevelRestrictionId, const QDate& ADateStamp,
                                                   int ARestrictionLength, int ARoomsAllocated, bool AAllowEdit,
                                                   bool AExclusive, const QStringList& ADayIds, bool ADoNotLog,
                                                   TBaseQuery* AInsert)
{
    // A free day goes straight to the insert. On an occupied one, without AAllowEdit nothing
    // changes, even if the new restriction is a different one. Take a day that holds 2 and 5:
    // adding 5 replaces only the 5, adding 7 leaves all three side by side, and adding either as
    // exclusive clears the day first.
    if (!ADayIds.isEmpty()) {
        if (!AAllowEdit)
            return;
        if (AExclusive)
            Remove(AState, ARateLevelRoomTypeXtabId, ADateStamp);
        else if (ADayIds.contains(QString::number(ARateLevelRestrictionId)))
            Remove(AState, ARateLevelRoomTypeXtabId, ARateLevelRestrictionId, ADateStamp);
    }
    // A query is made here only when the caller passes none. The optional keeps it alive to the
    // end of the method, so the reference stays valid.
    std::optional<TBaseQuery> own;
    TBaseQuery& q = AInsert ? *AInsert : own.emplace(AState);
    // A query passed in gets its text on the first call and keeps it for the next, which then only
    // changes the parameters. It must come in without a text or with this one, since any other
    // text would be run as it is.
    if (q.Command().isEmpty())
        q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.Add*/INSERT INTO"
                                    " RateLevelRoomTypeRestrictionXtab (FKRateLevelRoomTypeXTabId,"
                                    " FKRateLevelRestrictionId, DateStamp, RestrictionLength, RoomsAllocated, DoNotLog)"
                                    " VALUES (:Link, :Restriction, :Day, :Length, :Allocated, :DoNotLog)"));
    q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
    q.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    q.CommandParams().Set(QStringLiteral("Day"), q.StateDialect().DateParam(ADateStamp));
    q.CommandParams().Set(QStringLiteral("Length"), NullBelowZero(ARestrictionLength));
    q.CommandParams().Set(QStringLiteral("Allocated"), NullBelowZero(ARoomsAllocated));
    // Stored with the row because it matters later: DeleteKeepingHistory leaves marked rows out of
    // the history when they are removed.
    q.CommandParams().Set(QStringLiteral("DoNotLog"), ADoNotLog ? 1 : 0);
    q.ExecSQL();
}

// Clears the day on this link, whichever restrictions it holds. AddKnown uses it for an exclusive
// restriction.
void TRateLevelRoomTypeRestrictionXTabFX::Remove(TDbState* AState, int ARateLevelRoomTypeXtabId,
                                                 const QDate& ADateStamp)
{
    DeleteKeepingHistory(
        AState, QStringLiteral("TRateLevelRoomTypeRestrictionXTabFX.RemoveDay"),
        QStringLiteral("FKRateLevelRoomTypeXTabId = :Link AND DateStamp >= :Day AND DateStamp < :NextDay"),
        [&](TBaseQuery& q) {
            q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
            BindDay(q, ADateStamp);
        });
}

// Takes one restriction off the day and leaves the others in place. AddKnown uses it to replace a
// row rather than have the same restriction twice.
void TRateLevelRoomTypeRestrictionXTabFX::Remove(TDbState* AState, int ARateLevelRoomTypeXtabId,
                                                 int ARateLevelRestrictionId, const QDate& ADateStamp)
{
    DeleteKeepingHistory(AState, QStringLiteral("TRateLevelRoomTypeRestrictionXTabFX.Remove"),
                         QStringLiteral("FKRateLevelRoomTypeXTabId = :Link AND FKRateLevelRestrictionId = :Restriction"
                                        " AND DateStamp >= :Day AND DateStamp < :NextDay"),
                         [&](TBaseQuery& q) {
                             q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
                             q.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
                             BindDay(q, ADateStamp);
                         });
}

// Writes a history row from values the caller holds and leaves the restriction table alone. The
// row gets the current time, so for its link and day it becomes the newest copy that GetHistInfo
// looks for.
void TRateLevelRoomTypeRestrictionXTabFX::KeepInHistory(TDbState* AState, int ARateLevelRoomTypeXtabId,
                                                        int ARateLevelRestrictionId, const QDate& ADateStamp,
                                                        const QVariant& ARestrictionLength,
                                                        const QVariant& ARoomsAllocated,
                                                        const QVariant& ARoomsAvailableRoomType,
                                                        const QVariant& ARoomsAvailableTotal)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.KeepInHistory*/INSERT INTO"
                                " RateLevelRoomTypeRestrictionXTab_Hist (DateStamp, FKRateLevelRestrictionId,"
                                " FKRateLevelRoomTypeXTabId, RestrictionLength, RoomsAllocated, RoomsAvailableRoomType,"
                                " RoomsAvailableTotal, UpdDateTime) VALUES (:Day, :Restriction, :Link, :Length,"
                                " :Allocated, :AvailableRoomType, :AvailableTotal, :Made)"));
    // Keeps a null a null; toInt alone would make it 0, which for an allocation reads as no rooms.
    // Numbers below 0 are stored as they are here, unlike in AddKnown.
    const auto number = [](const QVariant& AValue) {
        return AValue.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(AValue.toInt());
    };
    q.CommandParams().Set(QStringLiteral("Day"), q.StateDialect().DateParam(ADateStamp));
    q.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
    q.CommandParams().Set(QStringLiteral("Length"), number(ARestrictionLength));
    q.CommandParams().Set(QStringLiteral("Allocated"), number(ARoomsAllocated));
    q.CommandParams().Set(QStringLiteral("AvailableRoomType"), number(ARoomsAvailableRoomType));
    q.CommandParams().Set(QStringLiteral("AvailableTotal"), number(ARoomsAvailableTotal));
    q.CommandParams().Set(QStringLiteral("Made"), q.StateDialect().DateTimeParam(QDateTime::currentDateTime()));
    q.ExecSQL();
}

// Removes the link's restrictions on all days, past and future, with the same copy to the history
// as for a single day.
void TRateLevelRoomTypeRestrictionXTabFX::DeleteAll(TDbState* AState, int AFKRateLevelRoomTypeXTabId)
{
    DeleteKeepingHistory(AState, QStringLiteral("TRateLevelRoomTypeRestrictionXTabFX.DeleteAll"),
                         QStringLiteral("FKRateLevelRoomTypeXTabId = :Link"), [&](TBaseQuery& q) {
                             q.CommandParams().Set(QStringLiteral("Link"), AFKRateLevelRoomTypeXTabId);
                         });
}

// Finds the link by level and room type instead of by id. The subquery reads the link table, so
// this has to run before TRateLevelRoomTypeXTabFX::Remove takes the link away; afterwards it would
// match no row.
void TRateLevelRoomTypeRestrictionXTabFX::DeleteAllOfRoomType(TDbState* AState, int ARateLevelId, int ARoomTypeNumber)
{
    DeleteKeepingHistory(AState, QStringLiteral("TRateLevelRoomTypeRestrictionXTabFX.DeleteAllOfRoomType"),
                         QStringLiteral("FKRateLevelRoomTypeXTabId IN (SELECT Id FROM RateLevelRoomTypeXtab"
                                        " WHERE FKRateLevelId = :Level AND COALESCE(FKRoomTypeNumber, 0) = :RoomType)"),
                         [&](TBaseQuery& q) {
                             q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
                             // Top-level links hold null, which no "=" matches. COALESCE makes
                             // that 0 on the column's side, and numbers of 0 and below become 0
                             // here, so the two meet.
                             q.CommandParams().Set(QStringLiteral("RoomType"),
                                                   ARoomTypeNumber > 0 ? ARoomTypeNumber : 0);
                         });
}

// Lists the rows still waiting for the number of available rooms. SetRoomsAvailableRoomType fills
// that column and so takes a row off this list. The inner join with RoomTypes leaves out rows on
// top-level links, which have no room type to count.
void TRateLevelRoomTypeRestrictionXTabFX::SelectForUpdateLog(TBaseQuery& AQuery)
{
    AQuery.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.SelectForUpdateLog*/SELECT DISTINCT"
                                     " r.FKRateLevelRoomTypeXTabId, r.FKRateLevelRestrictionId, r.DateStamp,"
                                     " l.FKRoomTypeNumber, r.RoomsAvailableRoomType"
                                     " FROM RateLevelRoomTypeRestrictionXtab r INNER JOIN RateLevelRoomTypeXtab l"
                                     " ON l.Id = r.FKRateLevelRoomTypeXTabId INNER JOIN RoomTypes t"
                                     " ON t.RoomTypeNumber = l.FKRoomTypeNumber"
                                     " WHERE r.RoomsAvailableRoomType IS NULL"
                                     " ORDER BY r.DateStamp, l.FKRoomTypeNumber, r.FKRateLevelRoomTypeXTabId,"
                                     " r.FKRateLevelRestrictionId"));
}

void TRateLevelRoomTypeRestrictionXTabFX::SelectForGroupInvCount(TBaseQuery& AQuery, const QDate& AFromDate,
                                                                 const QDate& AToDate, const QString& AHotelNumberCSV,
                                                                 int AAllotmentNumber)
{
    // "-1" stands for every hotel and becomes an empty list, which switches the hotel condition
    // off in the statement below. Other input has to pass CheckedNumberList first.
    const QString hotels = AHotelNumberCSV.trimmed() == QLatin1String("-1")
                               ? QString()
                               : CheckedNumberList(AHotelNumberCSV,
                                                   QStringLiteral("TRateLevelRoomTypeRestrictionXTabFX"),
                                                   QStringLiteral("SelectForGroupInvCount"), true);
    // The commas around the list and around the number make whole numbers match: in ",12,3," hotel
    // 3 is found and hotel 2 is not. With a hotel list, lines whose room type is unknown drop out,
    // since their hotel is null; without one the outer join keeps them. Allocated is the initial
    // count plus the changes, so 10 and -3 give 7, and a null counts as 0.
    AQuery.SetCommand(
        QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.SelectForGroupInvCount*/SELECT"
                       " AllotmentLines.DateStamp AS DateStamp,"
                       " COALESCE(AllotmentLines.InitialCount, 0) + COALESCE(AllotmentLines.TotalChange, 0)"
                       " AS Allocated, AllotmentLines.RoomTypeNumber, Allotments.FK_ProductNumber"
                       " FROM AllotmentLines INNER JOIN Allotments"
                       " ON Allotments.AllotmentNumber = AllotmentLines.AllotmentNumber"
                       " LEFT OUTER JOIN RoomTypes ON RoomTypes.RoomTypeNumber = AllotmentLines.RoomTypeNumber"
                       " WHERE AllotmentLines.AllotmentNumber = :Allotment"
                       " AND (:Hotels = '' OR ',' || :Hotels || ',' LIKE '%,'"
                       " || CAST(RoomTypes.HotelNumber AS VARCHAR(12)) || ',%')"
                       " AND AllotmentLines.DateStamp >= :FromDate AND AllotmentLines.DateStamp <= :ToDate"
                       " ORDER BY AllotmentLines.RoomTypeNumber, AllotmentLines.DateStamp"));
    AQuery.CommandParams().Set(QStringLiteral("Allotment"), AAllotmentNumber);
    // Passes an empty string rather than a null QString. Bound as an SQL null, the parameter would
    // make the whole hotel condition null, and no line would come back.
    AQuery.CommandParams().Set(QStringLiteral("Hotels"), hotels.isEmpty() ? QStringLiteral("") : hotels);
    // These days are compared as yyyyMMdd text, in which text order is day order. That is why the
    // upper bound is AToDate itself with "<=", and not the next midnight as for the restriction
    // rows.
    AQuery.CommandParams().Set(QStringLiteral("FromDate"), AFromDate.toString(QStringLiteral("yyyyMMdd")));
    AQuery.CommandParams().Set(QStringLiteral("ToDate"), AToDate.toString(QStringLiteral("yyyyMMdd")));
}

// Prepares the restrictions of a channel's levels together with the prices of the products sold at
// them. A restriction row is repeated for each product that matches: two priced products on the
// level give two rows.
void TRateLevelRoomTypeRestrictionXTabFX::SelectForSetupWithRate(TBaseQuery& AQuery, int ARateChannelId,
                                                                 const QDate& AFromDate, const QDate& AToDate)
{
    // The joins are inner ones, so a product without a price for that room type and day gives no
    // row, and neither does a top-level link. DayTextSQL turns the restriction's stamp into day
    // text to compare it with the price's DateStamp. Products listed as discounted in
    // ProductProductDiscountXTab are left out.
    AQuery.SetCommand(
        QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.SelectForSetupWithRate*/SELECT r.*,"
                       " l.Id AS RateLevelRoomTypeXTabId, rr.Id AS RestrictionId, RateLevel.RateLevelId,"
                       " RateLevel.Name AS LevelName, c.SortNumber, RoomTypes.RoomTypeNumber, RoomTypes.Type,"
                       " Products.ProductName, Products.ProductNumber, ProductPrice.AdultPrice1,"
                       " ProductPrice.AdultPrice2, ProductPrice.AdultPrice3, RoomTypes.SortNumber AS RoomSortNumber"
                       " FROM RateLevelRoomTypeRestrictionXtab r INNER JOIN RateLevelRoomTypeXtab l"
                       " ON l.Id = r.FKRateLevelRoomTypeXTabId INNER JOIN RateLevelRestriction rr"
                       " ON rr.Id = r.FKRateLevelRestrictionId INNER JOIN RateLevel"
                       " ON RateLevel.RateLevelId = l.FKRateLevelId INNER JOIN RateLevelChannelRateLevelXTab c"
                       " ON c.FKRateLevelId = l.FKRateLevelId AND c.FKRateLevelChannelId = :Channel"
                       " INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber = l.FKRoomTypeNumber"
                       " INNER JOIN Products ON Products.FKRateLevelId = l.FKRateLevelId"
                       " INNER JOIN ProductPrice ON ProductPrice.ProductNumber = Products.ProductNumber"
                       " AND ProductPrice.RoomtypeNumber = l.FKRoomTypeNumber AND ProductPrice.DateStamp = ")
        + AQuery.StateDialect().DayTextSQL(QStringLiteral("r.DateStamp"))
        + QStringLiteral(
            " WHERE r.DateStamp >= :Day AND r.DateStamp < :ToNext AND NOT EXISTS (SELECT 1"
            " FROM ProductProductDiscountXTab d WHERE d.FK_ProductNumberDiscounted = Products.ProductNumber)"
            " ORDER BY c.SortNumber, RoomTypes.SortNumber, RoomTypes.RoomTypeNumber, r.DateStamp,"
            " Products.ProductNumber, rr.Id"));
    AQuery.CommandParams().Set(QStringLiteral("Channel"), ARateChannelId);
    AQuery.CommandParams().Set(QStringLiteral("Day"), AQuery.StateDialect().DateParam(AFromDate));
    AQuery.CommandParams().Set(QStringLiteral("ToNext"), AQuery.StateDialect().DateParam(AToDate.addDays(1)));
}

// Stores the number as given, without the change to null that NullBelowZero makes. Any number
// therefore ends the row's wait in SelectForUpdateLog, which looks for nulls only.
void TRateLevelRoomTypeRestrictionXTabFX::SetRoomsAvailableRoomType(TDbState* AState, int ARateLevelRoomTypeXtabId,
                                                                    int ARateLevelRestrictionId,
                                                                    const QDate& ADateStamp, int ARoomsAvailable)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.SetRoomsAvailableRoomType*/UPDATE"
                                " RateLevelRoomTypeRestrictionXtab SET RoomsAvailableRoomType = :Available"
                                " WHERE FKRateLevelRoomTypeXTabId = :Link AND FKRateLevelRestrictionId = :Restriction"
                                " AND DateStamp >= :Day AND DateStamp < :NextDay"));
    q.CommandParams().Set(QStringLiteral("Available"), ARoomsAvailable);
    q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
    q.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    BindDay(q, ADateStamp);
    q.ExecSQL();
}

// Tells which restriction was last moved to the history for this link and day. When there is none
// the result is false and both output arguments keep the values they came with.
bool TRateLevelRoomTypeRestrictionXTab_HistFX::GetHistInfo(int ARateLevelRoomTypeXtabId, const QDate& ADate,
                                                           int& ARestrictionId, int& ARestrictionLength,
                                                           TDbState* AState)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(
        QStringLiteral("/*TRateLevelRoomTypeRestrictionXTab_HistFX.GetHistInfo*/SELECT"
                       " FKRateLevelRestrictionId, RestrictionLength FROM RateLevelRoomTypeRestrictionXTab_Hist"
                       " WHERE FKRateLevelRoomTypeXTabId = :Link AND DateStamp >= :Day AND DateStamp < :NextDay"
                       " ORDER BY UpdDateTime DESC"));
    q.CommandParams().Set(QStringLiteral("Link"), ARateLevelRoomTypeXtabId);
    BindDay(q, ADate);
    q.Open();
    if (q.Eof())
        return false;
    ARestrictionId = q.FieldValue(0).toInt();
    // -1 for a null length is the form in which AddKnown takes "no length", so the result can be
    // passed on as it is.
    ARestrictionLength = q.FieldValue(1).isNull() ? -1 : q.FieldValue(1).toInt();
    return true;
}

// Gives 0 when the level has no such link, so callers test for a number above 0. If there are
// several, the lowest id wins and the answer stays the same from call to call. A room type of 0 or
// below asks for the top-level link.
int TRateLevelRoomTypeXTabFX::LinkId(int ARateLevelId, int ARoomTypeNumber, TDbState* AState)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeXTabFX.LinkId*/SELECT Id FROM RateLevelRoomTypeXtab"
                                " WHERE FKRateLevelId = :Level AND COALESCE(FKRoomTypeNumber, 0) = :RoomType"
                                " ORDER BY Id"));
    q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
    q.CommandParams().Set(QStringLiteral("RoomType"), ARoomTypeNumber > 0 ? ARoomTypeNumber : 0);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

bool TRateLevelRoomTypeXTabFX::Exists(int ARateLevelId, int ARoomTypeNumber)
{
    return LinkId(ARateLevelId, ARoomTypeNumber) > 0;
}

void TRateLevelRoomTypeXTabFX::Add(TDbState* AState, int ARateLevelId, int ARoomTypeNumber)
{
    // Makes adding a link twice harmless. The look-up uses the same state as the insert, so a link
    // added on it a moment ago is found.
    if (LinkId(ARateLevelId, ARoomTypeNumber, AState) > 0)
        return;
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeXTabFX.Add*/INSERT INTO RateLevelRoomTypeXtab"
                                " (FKRateLevelId, FKRoomTypeNumber) VALUES (:Level, :RoomType)"));
    q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
    // NullBelowZero would keep a 0, so 0 is turned into -1 first. The top-level link is thus
    // stored as null, which is what the queries of this table test for.
    q.CommandParams().Set(QStringLiteral("RoomType"), NullBelowZero(ARoomTypeNumber > 0 ? ARoomTypeNumber : -1));
    q.ExecSQL();
}

// Deletes the link row alone. Restriction rows that refer to its id are not touched here and get
// no copy in the history; DeleteAllOfRoomType does that part.
void TRateLevelRoomTypeXTabFX::Remove(TDbState* AState, int ARateLevelId, int ARoomTypeNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeXTabFX.Remove*/DELETE FROM RateLevelRoomTypeXtab"
                                " WHERE FKRateLevelId = :Level AND COALESCE(FKRoomTypeNumber, 0) = :RoomType"));
    q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
    q.CommandParams().Set(QStringLiteral("RoomType"), ARoomTypeNumber > 0 ? ARoomTypeNumber : 0);
    q.ExecSQL();
}

// Takes away the level's top-level link along with those of its room types.
void TRateLevelRoomTypeXTabFX::RemoveAll(TDbState* AState, int ARateLevelId)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeXTabFX.RemoveAll*/DELETE FROM RateLevelRoomTypeXtab"
                                " WHERE FKRateLevelId = :Level"));
    q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
    q.ExecSQL();
}

// Leaves the top-level link out, so a level that has only this one gives an empty text, the same
// as a level without links. The numbers follow the order of the links' ids, not their own.
QString TRateLevelRoomTypeXTabFX::GetRoomTypeNumberCSV(int ARateLevelId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeXTabFX.GetRoomTypeNumberCSV*/SELECT FKRoomTypeNumber"
                                " FROM RateLevelRoomTypeXtab WHERE FKRateLevelId = :Level"
                                " AND FKRoomTypeNumber IS NOT NULL ORDER BY Id"));
    q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
    q.Open();
    QStringList numbers;
    for (; !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toString();
    return numbers.join(QLatin1Char(','));
}

// Looks only among the restrictions set up for the channel. If several have the type, the one with
// the lowest id is taken; 0 means there is none.
int TRateLevelRestrictionFX::GetRestrictionIdByTypeAndLevel(int ARateLevelChannelId, TRLRestriction ARestrictionType)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelRestrictionFX.GetRestrictionIdByTypeAndLevel*/SELECT r.Id"
                                " FROM RateLevelRestriction r INNER JOIN RateLevelRestrictionRateChannelXtab x"
                                " ON x.FKRateLevelRestrictionId = r.Id WHERE x.FKRateLevelChannelId = :Channel"
                                " AND r.RestrictionType = :Type ORDER BY r.Id"));
    q.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelId);
    q.CommandParams().Set(QStringLiteral("Type"), int(ARestrictionType));
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Counts over all links of the level and all days, so a restriction that is only on a day long
// past still counts as in use. Copies in the history do not.
bool TRateLevelRestrictionFX::RestrictionInUseOnLevel(int ARateLevelId, int ARateLevelRestrictionId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelRestrictionFX.RestrictionInUseOnLevel*/SELECT COUNT(*)"
                                " FROM RateLevelRoomTypeRestrictionXtab r INNER JOIN RateLevelRoomTypeXtab l"
                                " ON l.Id = r.FKRateLevelRoomTypeXTabId WHERE l.FKRateLevelId = :Level"
                                " AND r.FKRateLevelRestrictionId = :Restriction"));
    q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
    q.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// The default is the restriction with the lowest Priority, and between equals the one with the
// lower id. With restriction 4 at priority 2 and restriction 9 at priority 1, the result is 9. A
// channel without restrictions gives 0.
int TRateLevelRestrictionRateChannelXTabFX::GetDefaultRestriction(TDbState* AState, int ARateLevelChannelId)
{
    TBaseQuery q(ReadState(AState));
    q.SetCommand(QStringLiteral("/*TRateLevelRestrictionRateChannelXTabFX.GetDefaultRestriction*/SELECT"
                                " FKRateLevelRestrictionId FROM RateLevelRestrictionRateChannelXtab"
                                " WHERE FKRateLevelChannelId = :Channel ORDER BY Priority, FKRateLevelRestrictionId"));
    q.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelId);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// A restriction that is not set up for the channel counts as not exclusive. The channel comes
// first here, while Exists, Add and Remove of this class take the restriction first; both are
// plain ints, so the compiler does not notice a swap.
bool TRateLevelRestrictionRateChannelXTabFX::GetExclusive(int ARateLevelChannelID, int ARestrictionId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelRestrictionRateChannelXTabFX.GetExclusive*/SELECT Exclusive"
                                " FROM RateLevelRestrictionRateChannelXtab WHERE FKRateLevelChannelId = :Channel"
                                " AND FKRateLevelRestrictionId = :Restriction"));
    q.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelID);
    q.CommandParams().Set(QStringLiteral("Restriction"), ARestrictionId);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() != 0;
}

bool TRateLevelRestrictionRateChannelXTabFX::Exists(int ARateLevelRestrictionId, int ARateLevelChannelId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelRestrictionRateChannelXTabFX.Exists*/SELECT COUNT(*)"
                                " FROM RateLevelRestrictionRateChannelXtab WHERE FKRateLevelChannelId = :Channel"
                                " AND FKRateLevelRestrictionId = :Restriction"));
    q.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelId);
    q.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// Sets priority and exclusiveness whether or not the channel already has the restriction: it tries
// the update first and inserts only when no row was there.
void TRateLevelRestrictionRateChannelXTabFX::Add(TDbState* AState, int ARateLevelRestrictionId, int ARateLevelChannelId,
                                                 int APriority, bool AExclusive)
{
    TBaseQuery update(AState);
    update.SetCommand(QStringLiteral("/*TRateLevelRestrictionRateChannelXTabFX.Update*/UPDATE"
                                     " RateLevelRestrictionRateChannelXtab SET Priority = :Priority,"
                                     " Exclusive = :Exclusive WHERE FKRateLevelChannelId = :Channel"
                                     " AND FKRateLevelRestrictionId = :Restriction"));
    update.CommandParams().Set(QStringLiteral("Priority"), APriority);
    update.CommandParams().Set(QStringLiteral("Exclusive"), AExclusive ? 1 : 0);
    update.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelId);
    update.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    // Relies on ExecSQL giving the number of rows touched. SQLite and PostgreSQL count the rows
    // matched even if their values stay the same, so repeating a call with equal values does not
    // lead to a second row.
    if (update.ExecSQL() > 0)
        return;
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TRateLevelRestrictionRateChannelXTabFX.Add*/INSERT INTO"
                                     " RateLevelRestrictionRateChannelXtab (FKRateLevelChannelId,"
                                     " FKRateLevelRestrictionId, Priority, Exclusive)"
                                     " VALUES (:Channel, :Restriction, :Priority, :Exclusive)"));
    insert.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelId);
    insert.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    insert.CommandParams().Set(QStringLiteral("Priority"), APriority);
    insert.CommandParams().Set(QStringLiteral("Exclusive"), AExclusive ? 1 : 0);
    insert.ExecSQL();
}

// Ends only the channel's use of the restriction. Days that already carry it on the levels' links
// keep it.
void TRateLevelRestrictionRateChannelXTabFX::Remove(TDbState* AState, int ARateLevelRestrictionId,
                                                    int ARateLevelChannelId)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRateLevelRestrictionRateChannelXTabFX.Remove*/DELETE FROM"
                                " RateLevelRestrictionRateChannelXtab WHERE FKRateLevelChannelId = :Channel"
                                " AND FKRateLevelRestrictionId = :Restriction"));
    q.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelId);
    q.CommandParams().Set(QStringLiteral("Restriction"), ARateLevelRestrictionId);
    q.ExecSQL();
}

} // namespace vendrix
