#pragma once
// The certificate rows a gift-certificate posting writes, on the posting's state
// inside its unit of work (installed as TPostingServices::GiftCertificateRows):
// - issue (17): a certificate row under the line's note or, with an empty note and
//   ADoNotGetNewGiftTokenId off, a number drawn from the gift certificate series
//   (per hotel with hsGiftCertificateNumberPerHotel, zero-padded to
//   hsGiftCertificateIdentityDigits), with its expiry (CalcExpireDate), its type
//   and its link to the line. A chain-wide type's row is pending (status 0) until
//   the service answered. A number already issued is refused.
// - redeem (15): a row of status 6 while a balance is left, else 2; a chain-wide
//   type's row is 5 (the service keeps its balance). A local certificate that is
//   unknown, cancelled or has less left than the line is refused.
// - cancel (16): a row of status 3 of a certificate still open (0, 1 or 6);
//   any other is refused. A chain-wide type's cancel is the service's to judge.
// The line's note is the certificate number in every case.

#include "folio/procedures/Postering.h"

namespace vendrix {

QString WriteGiftPostingRows(TDbState& AState, const TGiftPostingLine& ALine);

} // namespace vendrix
