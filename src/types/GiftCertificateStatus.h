#pragma once
// The state of a gift certificate (GiftToken.Status holds its ordinal). A
// certificate's state is the highest one among the rows of its number; the expired
// state is never stored, it is read from the expiry date.

#include "core/EnumSet.h"

namespace vendrix {

enum TGiftCertificateStatus { gcsUnknown, gcsIssue, gcsRedeem, gcsCancel, gcsExpire, gcsRedeemGlobal, gcsRedeemPartly };

using TGiftCertificateStatusSet = TEnumSet<TGiftCertificateStatus>;

} // namespace vendrix
