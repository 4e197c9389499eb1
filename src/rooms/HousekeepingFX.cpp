/*
 * Prepares and runs the queries on the housekeeping tables. Stations and sectors get their sort
 * order in the constructor, and their shared lists are opened through SharedOpenQuery. Cleaning
 * dates are read newest first and written after a check for the same entry. Rules are listed by
 * type or looked up by id. The Select methods only set up the query; opening it is left to the
 * caller.
 */
#include "rooms/HousekeepingFX.h"

#include "rooms/RoomFXReads.h"
#include "rooms/SharedRoomLists.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

// Uses the same parameter names as kAddCleaningDate, so Save can fill one parameter set for both
// statements.
const QString kFindCleaningDate = QStringLiteral(
    "/*TRoomCleaningDateFX.Save*/SELECT COUNT(*) FROM RoomCleaningDate WHERE RoomNumber = :RoomNumber"
    " AND CleaningDate = :CleaningDate AND CleanStatus = :CleanStatus");
const QString kAddCleaningDate = QStringLiteral(
    "/*TRoomCleaningDateFX.Save*/INSERT INTO RoomCleaningDate (RoomNumber, CleaningDate, CleanStatus)"
    " VALUES (:RoomNumber, :CleaningDate, :CleanStatus)");

// The values 1 and 2 are ranks in the sort: the column SortNumber decides first, and Name orders
// rows that share a number. Two stations with SortNumber 5 thus appear by name.
template <typename TQuery>
void OrderBySortNumberAndName(TQuery& AQuery)
{
    AQuery.TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    AQuery.TableDef()->GetItem(QStringLiteral("Name")).SortNumber = 2;
}

} // namespace

TCleaningStationFX::TCleaningStationFX(TDbState* AState)
    : TBaseCleaningStationsFX(AState, QStringLiteral("TCleaningStationFX"))
{
    OrderBySortNumberAndName(*this);
}

TCleaningStationFX& TCleaningStationFX::Shared()
{
    // The callback does nothing, since the constructor has already set the order and the list
    // takes no filter.
    return SharedOpenQuery<TCleaningStationFX>(SharedListName(QStringLiteral("TCleaningStationFX.Shared")),
                                               [](TCleaningStationFX&) {});
}

TSectorFX::TSectorFX(TDbState* AState) : TBaseSectorsFX(AState, QStringLiteral("TSectorFX"))
{
    OrderBySortNumberAndName(*this);
}

TSectorFX& TSectorFX::Shared()
{
    return SharedOpenQuery<TSectorFX>(SharedListName(QStringLiteral("TSectorFX.Shared")), [](TSectorFX&) {});
}

// WhereSQL is not cleared here, so conditions already on the object would stay in force;
// GetLatestDate uses a fresh query. The result has the single column CleaningDate.
void TRoomCleaningDateFX::SelectLatestDate(int ARoomNumber, TCleaningStatus ACleaningStatus)
{
    SelectSQL().Add(QStringLiteral("TRoomCleaningDateFX"), QStringLiteral("SelectLatestDate"),
                    QStringLiteral("SELECT CleaningDate FROM RoomCleaningDate"));
    WhereSQL().Add(QStringLiteral("AND RoomNumber = :LatestRoom AND CleanStatus = :LatestStatus"));
    Params().Set(QStringLiteral("LatestRoom"), ARoomNumber);
    Params().Set(QStringLiteral("LatestStatus"), int(ACleaningStatus));
    // The LIMIT travels with the order clause. Together they leave at most one row, the newest,
    // which is why GetLatestDate needs just one Eof test.
    SetOrderBySQL(QStringLiteral("ORDER BY CleaningDate DESC LIMIT 1"));
}

QDateTime TRoomCleaningDateFX::GetLatestDate(int ARoomNumber, TCleaningStatus ACleaningStatus)
{
    TRoomCleaningDateFX q;
    q.SelectLatestDate(ARoomNumber, ACleaningStatus);
    q.Open();
    return q.Eof() ? QDateTime() : q.GetAsDateTime(QStringLiteral("CleaningDate"));
}

void TRoomCleaningDateFX::Save(TDbState* AState, int ARoomNumber, const QDateTime& ACleaningDate,
                               TCleaningStatus ACleaningStatus)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomNumber);
    params.Set(QStringLiteral("CleaningDate"), RoomTimeStamp(ACleaningDate));
    params.Set(QStringLiteral("CleanStatus"), int(ACleaningStatus));
    // The check runs on the same state as the insert below. The whole moment is compared, not the
    // day: 10:00 and 10:05 on one date are stored as two rows.
    if (RoomScalarInt(AState, kFindCleaningDate, params, 0) > 0)
        return;
    TBaseQuery insert(AState);
    insert.SetCommand(kAddCleaningDate);
    insert.CommandParams() = params;
    insert.ExecSQL();
}

void TRulesFX::SelectForSelect(int ARuleType)
{
    SelectSQL().Add(QStringLiteral("TRulesFX"), QStringLiteral("SelectForSelect"),
                    QStringLiteral("SELECT FALSE AS Checked, Rules.* FROM Rules") + GetTableHintSQL());
    // Clearing first keeps earlier conditions on this object from narrowing the list as well.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND RuleType = :RuleType"));
    Params().Set(QStringLiteral("RuleType"), ARuleType);
}

bool TRulesFX::Exists(TDbState* AState, int AId)
{
    TSqlParams params;
    params.Set(QStringLiteral("Id"), AId);
    return RoomScalarInt(AState, QStringLiteral("/*TRulesFX.Exists*/SELECT COUNT(*) FROM Rules WHERE Id = :Id"), params,
                         0)
           > 0;
}

} // namespace vendrix
