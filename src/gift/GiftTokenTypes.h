#pragma once
// The payment entry's gift-token types ("folio/client: gift tokens"): the type of a
// payment ware and the issuers of the chain-wide types. The windows' side (the
// redeem dialog, the choice of an issuer) is added by the area's forms.

#include "folio/client/PaymentEntryServices.h"

namespace vendrix {

class TGiftTokenTypes : public TNoGiftTokens {
public:
    int GiftTokenTypeOf(int AWareNumber) override;
    QList<int> GlobalGiftTokenHotels() override;
};

} // namespace vendrix
