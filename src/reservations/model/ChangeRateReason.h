#pragma once
// Why the price of a reservation row changed, as the reservation's price history
// and the channel messages name it.

#include <QString>

namespace vendrix {

enum TChangeRateReason {
    crrCRSChangeRate,
    crrPMSChangeRate,
    crrCRSRateNotExists,
    crrRoomtypeChange,
    crrStayChange,
    crrPaxChange,
    crrUserChange
};

// The reason's text in the user's language.
QString ChangeRateReasonText(TChangeRateReason AReason);

} // namespace vendrix
