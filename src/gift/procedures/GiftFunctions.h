#pragma once
// The database function of the gift certificates, registered by RegisterGift():
//   GiftTokenStatus(GiftTokenNumber, Moment): the certificate's state at the
//   moment: the highest of its rows' states of a redeem to the end (2), a cancel
//   (3) or a redeem elsewhere (5) when it has one; else expired (4) when its
//   expiry is before the moment; else the highest state of its rows; 0 for an
//   unknown number.

#include "data/SqlFunctions.h"

namespace vendrix {

TSqlFunction GiftTokenStatusFunction();

} // namespace vendrix
