/*
 * Turns outcome codes into text and singles out the minor check-out errors. The text table is
 * indexed by enum ordinal, so a new code needs its text at the same position. Too many texts do
 * not compile, but too few leave null entries that come out as empty strings.
 */
#include "frontdesk/commands/CheckInOutTypes.h"

#include <array>

namespace vendrix {

namespace {

// By ordinal; the spelling is the suite's own and stays as it is.
constexpr std::array<const char*, CheckInOutErrorCodeCount> kTexts{
    "Unknown",
    "Succes",
    "Reservation is out of house",
    "Reservation is already inhouse",
    "Namelist was created",
    "Namelist is not created",
    "No room is allocated",
    "No reservation is arriving today",
    "Wrong hotel",
    "Room is out of order",
    "Hall is out for service",
    "Room is not clean",
    "Previous guest has not departed",
    "Room is inhouse",
    "Checkin of deposit failed",
    "Checkin has failed",
    "Sub reservation not checked out",
    "Halls does not departure today",
    "Reservation is not inhouse",
    "Other reservation is locked",
    "Arrival time is not available",
    "Departure time is not available",
    "Early check out was cancelled",
    "Reservation is locked",
    "Key not created",
    "Current time before earliest checkin time",
    "Reservation not arrivaing today",
    "Can't undo check in due to wrong status",
    "Sub reservations Out Of House",
    "Transactions Exists",
    "Reservation not payed",
    "Mail not send",
    "Status change failed",
    "Status not allowed",
    "Reservation in creation",
    "Send capture to online failed",
    "Payment id not found",
    "Reservation not found",
    "VESK not enabled",
    "Provinsional not possible",
    "Waitinglist or tentative not possible",
    "Cannot change status from inhouse or higher",
    "Not possible to change status",
    "Allotment overbook",
    "Change status in followup failed",
    "Update followup failed",
    "Read card error",
    "Write card error",
    "Card type disabled",
    "Occupied failed",
    "Room already allocated",
    "Res type not allow checkin",
};

} // namespace

// Takes a plain int, so the range is checked before indexing: 24 gives "Key not created", while -1
// and 52 give an empty string.
QString CheckInOutErrorText(int AErrorCode)
{
    if (AErrorCode < 0 || AErrorCode >= CheckInOutErrorCodeCount)
        return QString();
    return QString::fromLatin1(kTexts[static_cast<size_t>(AErrorCode)]);
}

// The set is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const TCheckInOutErrorCodeSet& MinorCheckOutErrors()
{
    static const TCheckInOutErrorCodeSet minor{cioecOtherReservationLocked, cioecArrivaltimeNotAvailable,
                                               cioecDeparturetimeNotAvailable, cioecEarlyCheckoutCancelled};
    return minor;
}

// Codes 19 to 22 are minor; the neighbouring cioecReservationLocked (23) is not.
bool IsMinorCheckOutError(TCheckInOutErrorCode AErrorCode)
{
    return MinorCheckOutErrors().contains(AErrorCode);
}

// Does no range check, as the number is only printed: 32 gives "No error message. Error code: 32".
QString NoErrorMessageText(int AErrorCode)
{
    return QStringLiteral("No error message. Error code: %1").arg(AErrorCode);
}

} // namespace vendrix
