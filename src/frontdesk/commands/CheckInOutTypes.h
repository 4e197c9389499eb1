#pragma once
// The outcome of the commands that work on a stay (check-out, status change, keys
// and payment capture at check-in): one code with a fixed English text, shown when
// a command reports an error without a message of its own. The codes are shared by
// the whole suite and stored by ordinal, so codes no command here sets keep their
// place.

#include "folio/controller/FrontDeskCheckout.h"

#include <QSet>
#include <QString>

namespace vendrix {

enum TCheckInOutErrorCode : quint8 {
    cioecUnknown,
    cioecSucces,
    cioecReservationOut,
    cioecReservationInhouse,
    cioecNamelistCreated,
    cioecNamelistNotCreated,
    cioecNoRoomAllocated,
    cioecNoReservationArrivingToday,
    cioecWrongHotel,
    cioecRoomOOO,
    cioecHallOFS,
    cioecRoomNotClean,
    cioecRoomNotDeparted,
    cioecRoomInhouse,
    cioecCheckinDepositFailed,
    cioecCheckinFailed,
    cioecSubResNotCheckedOut,
    cioecHallsNotDepartureToday,
    cioecReservationNotInhouse,
    cioecOtherReservationLocked,
    cioecArrivaltimeNotAvailable,
    cioecDeparturetimeNotAvailable,
    cioecEarlyCheckoutCancelled,
    cioecReservationLocked,
    cioecKeyNotCreated,
    cioecCurrentTimeBeforeEarliestCheckinTime,
    cioecReservationNotArrivingToday,
    cioecWrongStatusForUndo,
    cioecSubReservationsOutOfHouse,
    cioecTransactionsExists,
    cioecReservationNotPaid,
    cioecMailNotSend,
    cioecStatusChangeFailed,
    cioecStatusNotAllowed,
    cioecReservationInCreation,
    cioecSendCaptureFailed,
    cioecNoPaymentID,
    cioecReservationNotFound,
    cioecVeskNotEnabled,
    cioecChangeStatusProvisional,
    cioecChangeStatusWaitinglistTentative,
    cioecChangeStatusInhouse,
    cioecChangeStatusFailed,
    cioecChangeStatusAllotmentOverbook,
    cioecChangeStatusInFollowup,
    cioecChangeStatusUpdateFollowup,
    cioecReadCardError,
    cioecWriteCardError,
    cioecCardTypeDisabled,
    cioecOccupiedFailed,
    cioecRoomAlreadyAllocated,
    cioecResTypeNotAllowCheckin
};
constexpr int CheckInOutErrorCodeCount = cioecResTypeNotAllowCheckin + 1;
using TCheckInOutErrorCodeSet = QSet<TCheckInOutErrorCode>;

// The fixed text of a code (not translated); empty outside the list.
QString CheckInOutErrorText(int AErrorCode);
// The check-out errors after which the stay is still out: another reservation
// locked, arrival or departure time not available, early check-out cancelled.
const TCheckInOutErrorCodeSet& MinorCheckOutErrors();
bool IsMinorCheckOutError(TCheckInOutErrorCode AErrorCode);
// The message of a failed command that left none of its own.
QString NoErrorMessageText(int AErrorCode);

// What the caller of a successful check-out does next: TCheckOutAction of the
// folio controller's front-desk service.

} // namespace vendrix
