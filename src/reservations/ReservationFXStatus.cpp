// The status reads and writes of reservation rows, the single-column writes, the
// toggles of the front-desk list and the procedures that keep a reservation's
// stay, allocation, detailed log and registration card in step.

#include "reservations/ReservationFX.h"

#include "core/OrvantaException.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>
#include <vector>

namespace vendrix {

namespace {

QString RowWhere(int AReferenceNumber, int AGuestNumber)
{
    return QStringLiteral(" WHERE ReferenceNumber = %1 AND GuestNumber = %2").arg(AReferenceNumber).arg(AGuestNumber);
}

// One column of the row, read on the default read state; none without a row.
QVariant RowValue(const QString& AMethod, const QString& AColumn, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TReservationFX.%1*/SELECT %2 FROM Reservations").arg(AMethod, AColumn)
                 + RowWhere(AReferenceNumber, AGuestNumber));
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

// One column of the row written on the caller's state; the rows it changed.
int WriteColumn(TDbState* AState, const QString& AMethod, const QString& AColumn, const QVariant& AValue,
                int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.%1*/UPDATE Reservations SET %2 = :Value").arg(AMethod, AColumn)
                 + RowWhere(AReferenceNumber, AGuestNumber));
    q.CommandParams().Set(QStringLiteral("Value"), AValue);
    return q.ExecSQL();
}

// Runs AWrite under a savepoint of the caller's unit of work: a failure undoes only
// the write and comes back as its error code.
TToggleRoomKeyStatus Toggle(TDbState* AState, const std::function<void()>& AWrite)
{
    AState->NestedTran().BeginTran();
    try {
        AWrite();
        AState->NestedTran().Commit();
        return trkNoErrors;
    } catch (const EDbError& e) {
        AState->NestedTran().Rollback();
        return TBaseQuery::GetSQLErrorCode(AState, e) == secLockTimeOut ? trkLock : trkUnknownErrror;
    } catch (const std::exception&) {
        AState->NestedTran().Rollback();
        return trkUnknownErrror;
    }
}

} // namespace

TReservationStatus TReservationFX::GetStatus(int AReferenceNumber, int AGuestNumber)
{
    const QVariant status = RowValue(QStringLiteral("GetStatus"), QStringLiteral("Status"), AReferenceNumber,
                                     AGuestNumber);
    return status.isValid() ? static_cast<TReservationStatus>(status.toInt()) : rsConfirmed;
}

TReservationStatus TReservationFX::GetStatusBeforeCheckIn(int AReferenceNumber, int AGuestNumber)
{
    const QVariant status = RowValue(QStringLiteral("GetStatusBeforeCheckIn"), QStringLiteral("StatusBeforeCheckin"),
                                     AReferenceNumber, AGuestNumber);
    return status.isValid() ? static_cast<TReservationStatus>(status.toInt()) : rsNone;
}

TReservationStatusSet TReservationFX::GetStatusSetAll()
{
    TReservationStatusSet all;
    for (int status = rsConfirmed; status <= rsNoShow; ++status)
        all.Include(static_cast<TReservationStatus>(status));
    return all;
}

bool TReservationFX::ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber, TReservationStatus AStatus)
{
    return WriteColumn(AState, QStringLiteral("ChangeStatus"), QStringLiteral("Status"), int(AStatus), AReferenceNumber,
                       AGuestNumber)
           == 1;
}

void TReservationFX::SetGuestStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                    TReservationStatus AReservationStatus)
{
    if (AGuestNumber != 0)
        return;
    TBaseQuery hall(AState);
    hall.SetCommand(QStringLiteral("/*TReservationFX.SelectNLHallGuests*/SELECT R.GuestNumber, R.Status"
                                   " FROM Reservations R WHERE R.ReferenceNumber = %1 AND EXISTS (SELECT 1"
                                   " FROM ReservationMeetingXTab M WHERE M.ReferenceNumber = R.ReferenceNumber"
                                   " AND M.GuestNumber = R.GuestNumber) ORDER BY R.GuestNumber")
                        .arg(AReferenceNumber));
    hall.Open();
    std::vector<int> changed;
    for (hall.First(); !hall.Eof(); hall.Next())
        if (AReservationStatus != rsOutOfHouse || hall.FieldValue(1).toInt() == rsInhouse)
            changed.push_back(hall.FieldValue(0).toInt());
    hall.Close();
    for (const int guest : changed)
        WriteColumn(AState, QStringLiteral("SetGuestStatus"), QStringLiteral("Status"), int(AReservationStatus),
                    AReferenceNumber, guest);
}

void TReservationFX::ModifyArrivalTime(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                       const QDateTime& ANewArrivalTime)
{
    WriteColumn(AState, QStringLiteral("ModifyArrivalTime"), QStringLiteral("ArrivalTime"),
                ANewArrivalTime.toString(QStringLiteral("hh:mm")), AReferenceNumber, AGuestNumber);
}

void TReservationFX::ModifyArrivalDate(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                       const QDate& ANewArrivalDate)
{
    WriteColumn(AState, QStringLiteral("ModifyArrivalDate"), QStringLiteral("ArrivalDate"),
                ANewArrivalDate.toString(QStringLiteral("yyyyMMdd")), AReferenceNumber, AGuestNumber);
}

void TReservationFX::ModifyStay(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDateTime& AArrival,
                                const QDateTime& ADeparture)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.ModifyStay*/UPDATE Reservations SET ArrivalDate = :ArrivalDate,"
                                " ArrivalTime = :ArrivalTime, DepartureDate = :DepartureDate,"
                                " DepartureTime = :DepartureTime WHERE ReferenceNumber = :Reference"
                                " AND GuestNumber = :Guest"));
    q.CommandParams().Set(QStringLiteral("ArrivalDate"), AArrival.date().toString(QStringLiteral("yyyyMMdd")));
    q.CommandParams().Set(QStringLiteral("ArrivalTime"), AArrival.time().toString(QStringLiteral("hh:mm")));
    q.CommandParams().Set(QStringLiteral("DepartureDate"), ADeparture.date().toString(QStringLiteral("yyyyMMdd")));
    q.CommandParams().Set(QStringLiteral("DepartureTime"), ADeparture.time().toString(QStringLiteral("hh:mm")));
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.ExecSQL();
}

void TReservationFX::ChangeStatusAll(TDbState* AState, int AReferenceNumber, TReservationStatus AStatus)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.ChangeStatusAll*/UPDATE Reservations SET Status = :Status"
                                " WHERE ReferenceNumber = :Reference"));
    q.CommandParams().Set(QStringLiteral("Status"), int(AStatus));
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.ExecSQL();
}

void TReservationFX::SetLockedForExternalUpdate(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ALocked)
{
    WriteColumn(AState, QStringLiteral("SetLockedForExternalUpdate"), QStringLiteral("LockedForExternalUpdate"),
                ALocked ? 1 : 0, AReferenceNumber, AGuestNumber);
}

void TReservationFX::ModifyRoomKey(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ARoomKey)
{
    WriteColumn(AState, QStringLiteral("ModifyRoomKey"), QStringLiteral("RoomKey"), ARoomKey, AReferenceNumber,
                AGuestNumber);
}

bool TReservationFX::UpdateCreditMax(TDbState* AState, int AReferenceNumber, int AGuestNumber, double ACreditMax)
{
    WriteColumn(AState, QStringLiteral("UpdateCreditMax"), QStringLiteral("CREDITMAX"),
                TCurrency::FromDouble(ACreditMax).ToDouble(), AReferenceNumber, AGuestNumber);
    return true;
}

void TReservationFX::UpdatePayingAdults(TDbState* AState, int AReferenceNumber, int AGuestNumber, int APayingAdults)
{
    WriteColumn(AState, QStringLiteral("UpdatePayingAdults"), QStringLiteral("PaysAdults"), APayingAdults,
                AReferenceNumber, AGuestNumber);
}

void TReservationFX::SetAutoConfirmed(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      TAutoConfirmed AAutoConfirmed, bool AAll)
{
    WriteColumn(AState, QStringLiteral("SetAutoConfirmed"), QStringLiteral("AutoConfirmed"), int(AAutoConfirmed),
                AReferenceNumber, AGuestNumber);
    if (AGuestNumber == 0 && AAll)
        SetAutoConfirmedAll(AState, acConfirmed, AReferenceNumber);
}

void TReservationFX::SetAutoConfirmedAll(TDbState* AState, TAutoConfirmed AAutoConfirmed, int AReferenceNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.SetAutoConfirmedAll*/UPDATE Reservations SET AutoConfirmed = %1"
                                " WHERE ReferenceNumber = %2 AND GuestNumber > 0")
                     .arg(int(AAutoConfirmed))
                     .arg(AReferenceNumber));
    q.ExecSQL();
}

bool TReservationFX::ToggleRoomKey(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                   TToggleRoomKeyStatus& AErrorCode)
{
    AErrorCode = Toggle(AState, [&] {
        TBaseQuery q(AState);
        q.SetCommand(QStringLiteral("/*TReservationFX.ToggleRoomKey*/UPDATE Reservations SET RoomKey ="
                                    " CASE RoomKey WHEN 1 THEN 0 ELSE 1 END")
                     + RowWhere(AReferenceNumber, AGuestNumber));
        q.ExecSQL();
    });
    return AErrorCode == trkNoErrors;
}

bool TReservationFX::ToggleBedAndBreakfast(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                           TBedAndBreakfast AToggleWhat, TToggleRoomKeyStatus& AErrorCode)
{
    TBaseQuery read(AState);
    read.SetCommand(QStringLiteral("/*TReservationFX.ToggleBedAndBreakfast*/SELECT BedAndBreakfast FROM Reservations")
                    + RowWhere(AReferenceNumber, AGuestNumber));
    read.Open();
    const int meals = read.IsEmpty() ? 0 : read.FieldValue(0).toInt();
    read.Close();
    AErrorCode = Toggle(AState, [&] {
        WriteColumn(AState, QStringLiteral("ToggleBedAndBreakfast"), QStringLiteral("BedAndBreakfast"),
                    meals ^ (1 << int(AToggleWhat)), AReferenceNumber, AGuestNumber);
    });
    return AErrorCode == trkNoErrors;
}

void TReservationFX::SetAllBedAndBreakfastToZero(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TReservationFX.SetAllBedAndBreakfastToZero*/UPDATE Reservations SET "
                                "BedAndBreakfast=0 WHERE Status<=5 AND BedAndBreakfast <> 0"));
    q.ExecSQL();
}

void TReservationFX::UpdateArrivalAndDepartureDate(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                   int AMoveFromRoom, int AMoveToRoom)
{
    TExtStoredProc dates(QStringLiteral("UpdateArrivalAndDeparture2"), AState);
    dates.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    dates.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    dates.ParamByName(QStringLiteral("UpdateMainRes")).Value = 1;
    dates.ExecProc();
    if (AMoveFromRoom + AMoveToRoom < 1)
        return;
    // The occupation markers are the rooms' own business: a unit of work of their own.
    TXState::WhenThreadWriterFree([AMoveFromRoom, AMoveToRoom] {
        TXStateGuard work(QStringLiteral("TReservationFX.UpdateArrivalAndDepartureDate"));
        for (const int room : {AMoveFromRoom, AMoveToRoom})
            if (room > 0) {
                TExtStoredProc markers(QStringLiteral("SetOutOfOrderRoomAllFutureAllRooms"), work.State());
                markers.ParamByName(QStringLiteral("TheRoomNumber")).Value = room;
                markers.ExecProc();
            }
        work.Commit();
    });
}

TArrivalAndDepartureResult TReservationFX::UpdateArrivalAndDeparture(TDbState* AState, int AReferenceNumber,
                                                                     int AGuestNumber, bool AUpdateMainRes)
{
    TExtStoredProc dates(QStringLiteral("UpdateArrivalAndDeparture"), AState);
    dates.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    dates.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    dates.ParamByName(QStringLiteral("UpdateMainRes")).Value = AUpdateMainRes ? 1 : 0;
    dates.ExecProc();
    const auto text = [&dates](const char* AName) {
        return dates.ParamByName(QString::fromLatin1(AName)).AsString().trimmed();
    };
    const auto number = [&dates](const char* AName) {
        return dates.ParamByName(QString::fromLatin1(AName)).AsInteger();
    };
    const auto money = [&dates](const char* AName) {
        return dates.ParamByName(QString::fromLatin1(AName)).AsCurrency();
    };
    TArrivalAndDepartureResult result;
    result.GuestArrivalDate = text("GuestArrivalDate");
    result.GuestArrivalTime = text("GuestArrivalTime");
    result.GuestDepartureDate = text("GuestDepartureDate");
    result.GuestDepartureTime = text("GuestDepartureTime");
    result.GuestAdults = number("GuestAdults");
    result.GuestChildren1 = number("GuestChildren1");
    result.GuestChildren2 = number("GuestChildren2");
    result.GuestPrice = money("GuestPrice");
    result.GuestTotalPrice = money("GuestTotalPrice");
    result.GuestProductNumber = number("GuestProductNumber");
    result.ArrivalDate = text("ArrivalDate");
    result.ArrivalTime = text("ArrivalTime");
    result.DepartureDate = text("DepartureDate");
    result.DepartureTime = text("DepartureTime");
    result.Adults = number("Adults");
    result.Children1 = number("Children1");
    result.Children2 = number("Children2");
    result.Price = money("Price");
    result.TotalPrice = money("TotalPrice");
    return result;
}

void TReservationFX::UpdateArrivalAndDepartureGroup(TDbState* AState, int AReferenceNumber)
{
    TExtStoredProc group(QStringLiteral("UpdateArrivalAndDepartureGroup"), AState);
    group.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    group.ExecProc();
}

TDeallocateStatus TReservationFX::Deallocate(TDbState* AState, int AReferenceNumber, int ALineNumber, int AUserIdNumber)
{
    TExtStoredProc proc(QStringLiteral("DeallocateReservation"), AState);
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("LineNumber")).Value = ALineNumber;
    proc.ParamByName(QStringLiteral("UserIDNumber")).Value = AUserIdNumber;
    proc.ExecProc();
    return static_cast<TDeallocateStatus>(proc.ParamByName(QStringLiteral("ErrorLevel")).AsInteger() + 1);
}

bool TReservationFX::UpdateDetailedReservationLog(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                  int AFollowupNumber)
{
    TExtStoredProc proc(QStringLiteral("UpdateDetailedReservationLog"), AState);
    proc.ParamByName(QStringLiteral("AReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("AGuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("AFollowupNumber")).Value = AFollowupNumber;
    proc.ExecProc();
    return true;
}

void TReservationFX::UpdateFromRegistrationCard(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    auto run = [&](TDbState* state) {
        TExtStoredProc proc(QStringLiteral("UpdateReservationRegistrationCardFromTemporary"), state);
        proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
        proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
        proc.ExecProc();
    };
    if (AState) {
        run(AState);
        return;
    }
    TXStateGuard work(QStringLiteral("TReservationFX.SendToTablet"));
    run(work.State());
    work.Commit();
}

namespace {

// The pending changes of the query's open rows are written before a procedure reads
// the stored ones; one refused is raised.
void ApplyPending(TReservationFX& AQuery, const char* AMethod)
{
    if (AQuery.HasClient() && AQuery.Client().Active() && !AQuery.ApplyClientUpdates())
        throw EOrvantaException(QStringLiteral("TReservationFX"), QString::fromLatin1(AMethod),
                                QStringLiteral("The reservation's changes could not be saved"));
}

} // namespace

void TReservationFX::UpdateArrivalAndDepartureDate(int AReferenceNumber, int AGuestNumber)
{
    ApplyPending(*this, "UpdateArrivalAndDepartureDate");
    if (AReferenceNumber < 1) {
        AReferenceNumber = Properties().ReferenceNumber();
        AGuestNumber = Properties().GuestNumber();
    }
    UpdateArrivalAndDepartureDate(State(), AReferenceNumber, AGuestNumber, 0, 0);
}

void TReservationFX::UpdateArrivalAndDepartureGroup(int AReferenceNumber)
{
    ApplyPending(*this, "UpdateArrivalAndDepartureGroup");
    UpdateArrivalAndDepartureGroup(State(), AReferenceNumber < 1 ? Properties().ReferenceNumber() : AReferenceNumber);
}

void TReservationFX::RecalculateAndUpdatePriceForReservation(int AReferenceNumber, int AGuestNumber)
{
    if (AReferenceNumber < 1) {
        AReferenceNumber = Properties().ReferenceNumber();
        AGuestNumber = Properties().GuestNumber();
    }
    RecalculateAndUpdatePriceForReservation(State(), AReferenceNumber, AGuestNumber);
}

void TReservationFX::RecalculateAndUpdatePriceForReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TExtStoredProc proc(QStringLiteral("RecalculatePriceForReservation"), AState);
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ExecProc();
}

} // namespace vendrix
