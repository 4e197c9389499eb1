// Reservation number ranges and the clean-up of stored reservations.

#include "reservations/ReservationFX.h"

#include "core/OrvantaException.h"
#include "data/DbUser.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "data/sets/DeleteProcedure.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "numbers/UsedNumbersFX.h"
#include "reservations/procedures/CopyReservation.h"
#include "settings/HotelSetupTX.h"

#include <QDate>
#include <algorithm>
#include <limits>

namespace vendrix {

namespace {

// Reservations deleted per unit of work when no unit of work is given.
constexpr int kDeleteBatch = 200;

TDeleteInfo RunDeleteOldReservations(TDbState* AState, TProgramPart ADeletedBy, int ABatchSize)
{
    return ExecDeleteProcedure(QStringLiteral("DeleteOldReservations"), AState, int(ADeletedBy),
                               QStringLiteral("BatchSize"), ABatchSize);
}

// The current connection's settings and parameters, against which a copy target
// is checked.
QStringList TargetParams(const QString& ADatabaseName)
{
    // Without a current user the target is checked against no sections and an empty parameter
    // list.
    const TDbUser* current = GetStateCollection()->DBUserList().CurrentDbUser();
    return CopyTargetParams(current ? current->Sections() : nullptr, current ? current->Params : QStringList(),
                            ADatabaseName);
}

// Hands out a reference, so a default state has to exist when AXState is null.
TDbState& SourceState(TDbState* AXState)
{
    return AXState ? *AXState : *TXState::GetDefaultState();
}

} // namespace

int TReservationFX::ReservationRangeStart(int AHotelNumber)
{
    // Each hotel has a block of a million numbers: hotel 3 begins at 3000001. The product is
    // formed in 64 bits so that the range check sees the true value; hotel 2148 would need
    // 2148000001, more than an int holds, and throws.
    const qint64 start = qint64(AHotelNumber) * 1000000 + 1;
    if (start > std::numeric_limits<int>::max() || start < std::numeric_limits<int>::min())
        throw EOrvantaException(QStringLiteral("TReservationFX"), QStringLiteral("ReservationRangeStart"),
                                QStringLiteral("Integer overflow"));
    return static_cast<int>(start);
}

int TReservationFX::ReservationRangeEnd(int AHotelNumber)
{
    // Taken from the next hotel's start so that the blocks meet without gap or overlap; hotel 3
    // ends at 4000000. Hotel 2147 therefore has a start but throws here, as its end no longer
    // fits.
    return ReservationRangeStart(AHotelNumber + 1) - 1;
}

bool TReservationFX::ReservationRangeUsed(int AHotelNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    // BETWEEN includes both ends, and a single reservation in the block is enough. For a hotel
    // whose block doesn't fit an int, the exception comes before any query runs.
    q.SetCommand(QStringLiteral("/*TReservationFX.ReservationRangeUsed*/SELECT COUNT(*) FROM ReservationMain"
                                " WHERE ReferenceNumber BETWEEN %1 AND %2")
                     .arg(ReservationRangeStart(AHotelNumber))
                     .arg(ReservationRangeEnd(AHotelNumber)));
    q.Open();
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

int TReservationFX::ReservationRangeStartExt(int AHotelNumber)
{
    return TUsedNumbersFX::ReservationRangeStartExt(AHotelNumber);
}

int TReservationFX::CancelationNumberUsed(int AHotelNumber)
{
    return TUsedNumbersFX::CancelationNumberUsed(AHotelNumber);
}

TDeleteInfo TReservationFX::DeleteOldReservations(TDbState* AState, TProgramPart ADeletedBy)
{
    // With a state given, the procedure is called once, in the caller's state and with batch size
    // 0.
    if (AState)
        return RunDeleteOldReservations(AState, ADeletedBy, 0);
    // Without a state, DeleteInUnits supplies the state and the batch size for each call. The
    // lambda captures by reference and may only be called while this method is running.
    return DeleteInUnits(QStringLiteral("TReservationFX.DeleteOldReservations"), kDeleteBatch,
                         THotelSetupTX::SettingInt(hsMaximumDeletesReservations, 0),
                         [&](TDbState* AOn, int ABatch) { return RunDeleteOldReservations(AOn, ADeletedBy, ABatch); });
}

bool TReservationFX::DeleteCCInfo(TDbState* AState, const QDate& ADate)
{
    TBaseQuery q(AState);
    // The rows stay and only the card columns are emptied. The departure day itself is included,
    // and the test on CreditCardNumber keeps rows already emptied from being written again. The
    // date goes in as yyyyMMdd, a form whose text order is also the calendar order.
    q.SetCommand(QStringLiteral("/*TReservationFX.DeleteCCInfo*/UPDATE Reservations SET ControlCode = NULL,"
                                " ExpireDate = NULL, CreditCardNumber = NULL WHERE DepartureDate <= '%1'"
                                " AND Status >= 6 AND NOT CreditCardNumber IS NULL")
                     .arg(ADate.toString(QStringLiteral("yyyyMMdd"))));
    q.ExecSQL();
    return true;
}

bool TReservationFX::CopyReservationToDB(TDbState* AXState, const QString& ADatabaseName, int AReferenceNumber,
                                         int AGuestNumber, int AUserIdNumber, TReservationNumber& AReservationNumber)
{
    AReservationNumber = CopyReservationRowToDB(SourceState(AXState), TargetParams(ADatabaseName), AReferenceNumber,
                                                AGuestNumber, AUserIdNumber);
    // Success is judged by the new reference number alone; anything below 1 counts as not copied.
    return AReservationNumber.ReferenceNumber > 0;
}

// Copies the whole reservation, where the other overload copies the row of one guest number; both
// judge success in the same way.
bool TReservationFX::CopyReservationToDB(TDbState* AXState, const QString& ADatabaseName, int AReferenceNumber,
                                         int AFirstAddressNumber, int AFirstRoomLineNumber, int AUserIdNumber,
                                         int ANewReferenceNumberOverwrite, TReservationNumber& AReservationNumber)
{
    AReservationNumber = CopyWholeReservationToDB(SourceState(AXState), TargetParams(ADatabaseName), AReferenceNumber,
                                                  AFirstAddressNumber, AFirstRoomLineNumber, AUserIdNumber,
                                                  ANewReferenceNumberOverwrite);
    return AReservationNumber.ReferenceNumber > 0;
}

} // namespace vendrix
