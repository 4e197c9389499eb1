#pragma once
// Why a reservation's rate differs from the rate the chain's central reservation
// system sent, each reason with a caption in the user's language.

#include <QString>

namespace vendrix::loyalty {

enum class TChangeRateReason {
    crrCRSChangeRate,
    crrPMSChangeRate,
    crrCRSRateNotExists,
    crrRoomtypeChange,
    crrStayChange,
    crrPaxChange,
    crrUserChange,
};

inline constexpr int kChangeRateReasonCount = 7;

QString ChangeRateReasonCaption(TChangeRateReason AReason);

} // namespace vendrix::loyalty
