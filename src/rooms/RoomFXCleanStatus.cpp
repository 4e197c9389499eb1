// The rooms' clean status: changes with their log, the batch updates of a date
// and the housekeeping counts and lists.

#include "rooms/CleanStatusLogFX.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomFXReads.h"

#include "core/Log.h"
#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <limits>

namespace vendrix {

namespace {

// Changes and reads Rooms.CleanStatus and builds the queries that count or list rooms by it. A
// change to one room goes through the caller's transaction, gets a log row beside the update and
// reaches the calling thread's shared room list only after commit. The date-wide updates go
// straight to the database and leave that list alone. The Select methods run nothing: they fill
// the object's select, where and order texts and its parameters, and the query is opened
// afterwards. Where they take a hotel number or a type list, a negative number or an empty list
// adds no condition.
const QString kClass = QStringLiteral("TRoomFX");

const QString kSetCleanStatus = QStringLiteral(
    "/*TRoomFX.ChangeCleanStatus*/UPDATE Rooms SET CleanStatus = :CleanStatus WHERE RoomNumber = :RoomNumber");
const QString kReadCleanStatus = QStringLiteral(
    "/*TRoomFX.GetCleanStatus*/SELECT CleanStatus FROM Rooms WHERE RoomNumber = :RoomNumber");
// Picks the rooms slept in during the night before :Day, so the day of departure counts and the
// day of arrival does not. A stay from the 10th to the 12th matches on the 11th and the 12th, but
// not on the 10th. The in-house count below uses the opposite bounds and would match that stay on
// the 10th and the 11th.
const QString kDirty = QStringLiteral(
    "/*TRoomFX.UpdateCleanStatusDirty*/UPDATE Rooms SET CleanStatus = 1 WHERE RoomNumber IN ("
    "SELECT RL.RoomNumber FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
    " WHERE RL.RoomNumber > 0 AND R.Status = 5 AND RL.DepartureDate >= :Day AND RL.ArrivalDate < :Day)");
// COALESCE turns a NULL count into 0, so a read without a value can only mean that the room has no
// row. IncLeaveRoomCount relies on that difference.
const QString kLeaveRoomCount = QStringLiteral(
    "/*TRoomFX.IncLeaveRoomCount*/SELECT COALESCE(LeaveRoomCount, 0) FROM Rooms WHERE RoomNumber = :RoomNumber");
const QString kSetLeaveRoomCount = QStringLiteral(
    "/*TRoomFX.IncLeaveRoomCount*/UPDATE Rooms SET LeaveRoomCount = :LeaveRoomCount WHERE RoomNumber = :RoomNumber");

// Returns the number of rows the statement touched, which ChangeCleanStatus uses to tell a real
// change from an unknown room number.
int Exec(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    return q.ExecSQL();
}

TSqlParams RoomAndStatus(int ARoomNumber, TCleaningStatus ACleanStatus)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomNumber);
    params.Set(QStringLiteral("CleanStatus"), int(ACleanStatus));
    return params;
}

// The room's status in the calling thread's shared list, with the global log's
// entry when the room is listed there.
void ShowChangedStatus(int ARoomNumber, TCleaningStatus ACleanStatus, const QString& AUserName)
{
    // Locate also makes the found row the current one, and the Properties() calls below read their
    // values from it. A room missing from this thread's list leaves both the log and the list
    // untouched.
    TRoomFX& rooms = TRoomFX::Shared();
    if (!rooms.Locate(QStringLiteral("RoomNumber"), {ARoomNumber}))
        return;
    if (TAbstractLogBase* log = GetGlobalLog())
        log->Add(letDebug, QStringLiteral("TRoomFX.ChangeCleanStatus"), QStringLiteral("CleanStatus changed"),
                 QStringLiteral("User;Room;HotelNumber;Status"),
                 {TVarRec(AUserName), TVarRec(rooms.Properties().Number()), TVarRec(rooms.Properties().HotelNumber()),
                  TVarRec(int(ACleanStatus))},
                 ppsBasic);
    TRoomFX::ChangeSharedRow(ARoomNumber, QStringLiteral("CleanStatus"), int(ACleanStatus));
}

} // namespace

// Updates the room and its status log together, then queues the work on the shared list. Returns
// false when no row has this room number or when the database gave up waiting for a lock; other
// errors go on to the caller. With a null AState the default state is used, and it is resolved
// first because the transaction calls below need a real object.
bool TRoomFX::ChangeCleanStatus(TDbState* AState, int ARoomNumber, TCleaningStatus ACleanStatus)
{
    TDbState* state = AState ? AState : TXState::GetDefaultState();
    TLoginSMX* login = GetLoginSMX();
    // The log row gets user number 0 when nobody is signed in.
    const int user = login && login->SignedIn() ? login->UserIDNumber() : 0;
    const QString userName = login ? login->UserName() : QString();
    // Under a savepoint a refused write takes only itself back: the caller's unit
    // of work stays usable on both engines.
    const bool nested = state->InTransaction();
    bool changed = false;
    try {
        if (nested)
            state->NestedTran().BeginTran();
        // Zero touched rows means the room does not exist. No log row is written then, but the
        // savepoint is still closed below before the method returns false.
        changed = Exec(state, kSetCleanStatus, RoomAndStatus(ARoomNumber, ACleanStatus)) > 0;
        if (changed)
            TCleanStatusLogFX::AddCleanStatusLog(state, THotelSetupTX::SystemDateTimeGet(), user, ARoomNumber,
                                                 ACleanStatus);
        if (nested)
            state->NestedTran().Commit();
    } catch (const std::exception& e) {
        if (nested) {
            try {
                state->NestedTran().Rollback();
            } catch (const std::exception&) {
                // The unit of work is lost; its owner learns it at commit.
            }
        }
        // Only a lock timeout becomes a plain false, which lets the caller try again later. The
        // bare throw passes on the original exception, even if the rollback above raised one of
        // its own, because that inner one has already been handled by then.
        const auto* db = dynamic_cast<const EDbError*>(&e);
        if (!db || db->SQLErrorCode() != secLockTimeOut)
            throw;
        return false;
    }
    // Leaves before AfterCommit, so an unknown room queues no callback.
    if (!changed)
        return false;
    // The shared row and the global log follow the database: only once the
    // caller's unit of work has committed the change (at once outside one).
    state->AfterCommit(
        [ARoomNumber, ACleanStatus, userName] { ShowChangedStatus(ARoomNumber, ACleanStatus, userName); });
    return true;
}

// Reads the status from the database and, as a side effect, writes it into the shared row, so a
// stale list entry is brought up to date by asking for it.
TCleaningStatus TRoomFX::GetCleanStatus(TDbState* AState, int ARoomNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomNumber);
    const QVariant value = RoomScalar(AState, kReadCleanStatus, params);
    // A missing room and a NULL status give the same answer, and neither touches the shared row.
    if (!value.isValid() || value.isNull())
        return csNoCleanStatus;
    const auto status = TCleaningStatus(value.toInt());
    ChangeSharedRow(ARoomNumber, QStringLiteral("CleanStatus"), int(status));
    return status;
}

// Asks the database procedure for the status on the given date and only returns it; neither the
// room's row nor the shared list is written here. The result parameter can be read only after
// ExecProc has run.
TCleaningStatus TRoomFX::CalculateCleanStatus(TDbState* AState, int ARoomNumber, const QDateTime& ADate)
{
    TExtStoredProc proc(QStringLiteral("CalculateCleaningStatus"), AState);
    proc.ParamByName(QStringLiteral("ARoomNumber")).Value = ARoomNumber;
    proc.ParamByName(QStringLiteral("ADate")).Value = ADate;
    proc.ExecProc();
    return TCleaningStatus(proc.ParamByName(QStringLiteral("ACleaningStatus")).AsInteger());
}

// Works on a whole date with one statement, so unlike ChangeCleanStatus it adds no log row per
// room and changes no shared row. The time of day in ADateTime is dropped.
void TRoomFX::UpdateCleanStatusDirty(TDbState* AState, const QDateTime& ADateTime)
{
    TSqlParams params;
    params.Set(QStringLiteral("Day"), RoomDayText(ADateTime.date()));
    Exec(AState, kDirty, params);
}

// The choice of rooms lies in the database procedure. It receives the full moment, time included,
// where UpdateCleanStatusDirty passes only the day.
void TRoomFX::UpdateCleanStatusPickup(TDbState* AState, const QDateTime& ADateTime)
{
    TExtStoredProc proc(QStringLiteral("UpdateCleanStatusPickup"), AState);
    proc.ParamByName(QStringLiteral("ADateTime")).Value = ADateTime;
    proc.ExecProc();
}

void TRoomFX::IncLeaveRoomCount(TDbState* AState, int ARoomNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomNumber);
    const QVariant count = RoomScalar(AState, kLeaveRoomCount, params);
    // No row for this room number, so there is nothing to count up and the call ends quietly.
    if (!count.isValid())
        return;
    // Checked before adding, because adding 1 to the largest int is undefined in C++. A stored
    // 2147483646 still becomes 2147483647; the next call throws and leaves the row as it is.
    if (count.toLongLong() >= std::numeric_limits<int>::max())
        throw EOrvantaException(kClass, QStringLiteral("IncLeaveRoomCount"),
                                QStringLiteral("The leave-room count of room %1 is at its largest").arg(ARoomNumber));
    // The set still holds RoomNumber from the read, which the update's WHERE needs as well.
    params.Set(QStringLiteral("LeaveRoomCount"), count.toInt() + 1);
    Exec(AState, kSetLeaveRoomCount, params);
}

// Counts on the parent when there is one, otherwise on the room itself. GetParentRoomID gives 0
// for a room without a parent and -1 for an unknown room, hence the test for a positive number.
void TRoomFX::IncParentLeaveRoomCount(TDbState* AState, int ARoomNumber)
{
    const int parent = GetParentRoomID(ARoomNumber);
    IncLeaveRoomCount(AState, parent > 0 ? parent : ARoomNumber);
}

// Adds a condition to whatever has been selected so far. CleanStatus stands without a table name,
// so the query must not join a second table that has a column of that name.
void TRoomFX::SelectByCleaningStatus(TCleaningStatus ACleanStatus)
{
    WhereSQL().Add(QStringLiteral("AND CleanStatus = :CleanStatusOf"));
    Params().Set(QStringLiteral("CleanStatusOf"), int(ACleanStatus));
}

// Gives one row per status, with cnt as its number of rooms. A status that no matching room has
// yields no row rather than a 0. The type list becomes part of the SQL text instead of a
// parameter, so it goes through CheckedNumberList first.
void TRoomFX::SelectCountPerCleanStatus(int AHotelNumber, const QString& ARoomTypeCSV)
{
    const QString types = CheckedNumberList(ARoomTypeCSV, kClass, QStringLiteral("SelectCountPerCleanStatus"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCountPerCleanStatus"),
                    QStringLiteral("SELECT COUNT(*) AS cnt, CleanStatus FROM Rooms") + GetTableHintSQL());
    if (AHotelNumber >= 0) {
        WhereSQL().Add(QStringLiteral("AND HotelNumber = :CountHotel"));
        Params().Set(QStringLiteral("CountHotel"), AHotelNumber);
    }
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND RoomTypeNumber IN (%1)").arg(types));
    // The GROUP BY goes into the order text because it has to follow the WHERE conditions.
    SetOrderBySQL(QStringLiteral("GROUP BY CleanStatus"));
}

// Counts room lines that cover the night of ADate: a stay from the 10th to the 12th counts on the
// 10th and the 11th, not on the 12th. Only lines whose reservation has status 5 take part.
void TRoomFX::SelectInhouseCountPerCleanStatus(int AHotelNumber, const QString& ARoomTypeCSV, const QDate& ADate)
{
    const QString types = CheckedNumberList(ARoomTypeCSV, kClass, QStringLiteral("SelectInhouseCountPerCleanStatus"));
    QString sql = QStringLiteral(
        "/*TRoomFX.SelectCountPerCleanStatusOutOfOrderService*/SELECT COUNT(*) AS cnt, Rooms.CleanStatus FROM Rooms "
        "INNER JOIN ReservationRoomline RL"
        " ON RL.RoomNumber = Rooms.RoomNumber AND RL.ArrivalDate <= :CountDay AND RL.DepartureDate > :CountDay");
    // The hotel condition is appended while the text still ends in the first join's ON clause, so
    // it must come before the next INNER JOIN is added.
    if (AHotelNumber >= 0) {
        sql += QStringLiteral(" AND Rooms.HotelNumber = :CountHotel");
        Params().Set(QStringLiteral("CountHotel"), AHotelNumber);
    }
    // A line can be linked to several guests. Matching one guest number per line and reference
    // keeps a shared room from being counted once for each guest.
    sql += QStringLiteral(
        " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
        " AND RLX.GuestNumber = GetGuestNumberOfRoomLine(RL.LineNumber, RLX.ReferenceNumber)"
        " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
        " AND R.Status = 5");
    SelectSQL().Clear();
    SelectSQL().Add(sql);
    Params().Set(QStringLiteral("CountDay"), RoomDayText(ADate));
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Rooms.RoomTypeNumber IN (%1)").arg(types));
    SetOrderBySQL(QStringLiteral("GROUP BY Rooms.CleanStatus"));
}

// Lists the rooms that have follow-ups on ADate. Without grouping a room appears once however many
// follow-ups it has; with grouping it appears once per state and deviation, with cnt as the number
// of follow-ups.
void TRoomFX::SelectWithCleaningTodo(const QDate& ADate, int AHotelNumber, bool AGroupByState)
{
    const QString columns = QStringLiteral(
        "Rooms.RoomNumber, Rooms.Number, Rooms.Name, Rooms.RoomTypeNumber, Rooms.Description, Rooms.RoomSize,"
        " Rooms.Sector, Rooms.CleaningStation, Rooms.CustomerNumber, Rooms.ELECTRICITY, Rooms.LINK,"
        " Rooms.CleanStatus, Rooms.Extrabeds, Rooms.SideHouseNumber, Rooms.SideHouseCleanStatus,"
        " Rooms.PeriodiclyOutOfOrder, Rooms.HotelNumber, Rooms.KeyPuncher, Rooms.OwnerSettlementPercent,"
        " Rooms.OwnerSettlementType");
    QString sql = AGroupByState ? QStringLiteral("/*TRoomFX.SelectWithCleaningTodo*/SELECT ") + columns
                                      + QStringLiteral(", COUNT(*) AS cnt, FollowUp.State,"
                                                       " COALESCE(FollowUp.Deviation, 0) AS Deviation")
                                : QStringLiteral("/*TRoomFX.SelectWithCleaningTodo*/SELECT DISTINCT ") + columns;
    // The day is a half-open range from midnight to the next midnight, so a follow-up at 23:59:59
    // belongs to ADate and one at 00:00 the next day does not.
    sql += QStringLiteral(
        " FROM Rooms INNER JOIN FollowupRoomsXtab ON FollowupRoomsXtab.FK_RoomNumber = Rooms.RoomNumber"
        " INNER JOIN FollowUp ON FollowUp.FollowUpNumber = FollowupRoomsXtab.FK_FollowupNumber"
        " AND FollowUp.Date >= :TodoFrom AND FollowUp.Date < :TodoTo");
    SelectSQL().Clear();
    SelectSQL().Add(sql);
    Params().Set(QStringLiteral("TodoFrom"), RoomTimeStamp(QDateTime(ADate, QTime(0, 0))));
    Params().Set(QStringLiteral("TodoTo"), RoomTimeStamp(QDateTime(ADate.addDays(1), QTime(0, 0))));
    if (AHotelNumber >= 0) {
        WhereSQL().Add(QStringLiteral("AND Rooms.HotelNumber = :TodoHotel"));
        Params().Set(QStringLiteral("TodoHotel"), AHotelNumber);
    }
    // The GROUP BY repeats the same column text as the SELECT, because a selected column that is
    // neither grouped nor aggregated is refused by strict engines. A column added to the shared
    // text reaches both places.
    SetOrderBySQL(AGroupByState ? QStringLiteral("GROUP BY ") + columns
                                      + QStringLiteral(", FollowUp.State, COALESCE(FollowUp.Deviation, 0)")
                                : QString());
}

// Goes from the day's arrangement lines through their reservations to the rooms, and pairs each
// room with the status its ware asks for. There is no DISTINCT, so a room with two such wares
// comes back twice.
void TRoomFX::SelectRoomsWithWareCleanStatus(const QDate& ADate)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectRoomsWithWareCleanStatus"),
        QStringLiteral(
            "SELECT Ware.CleaningStatus, Rooms.RoomNumber FROM ArrangementLines AL"
            " INNER JOIN ArrangementReservationsXtab AX ON AX.ArrangementLineNumber = AL.ArrangementLineNumber"
            " INNER JOIN ReservationRoomLineXTab RLX ON RLX.ReferenceNumber = AX.ReferenceNumber"
            " AND RLX.GuestNumber = AX.GuestNumber"
            " INNER JOIN ReservationRoomline RL ON RL.LineNumber = RLX.LineNumber"
            " INNER JOIN Ware ON Ware.WareNumber = AL.WareNumber"
            " INNER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"));
    // Statuses from 0 upwards count; -1 and NULL both leave the ware out.
    WhereSQL().Add(QStringLiteral("AND AL.Date = :WareDay AND Ware.CleaningStatus IS NOT NULL"
                                  " AND Ware.CleaningStatus > -1"));
    Params().Set(QStringLiteral("WareDay"), RoomDayText(ADate));
}

void TRoomFX::SelectWithStayCleanInterval()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithStayCleanInterval"),
                    QStringLiteral("SELECT Rooms.RoomNumber FROM Rooms INNER JOIN RoomTypes"
                                   " ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"));
    // The comparison also drops room types whose interval is NULL.
    WhereSQL().Add(QStringLiteral("AND RoomTypes.StayCleanInterval > 0"));
}

} // namespace vendrix
