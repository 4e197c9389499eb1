#pragma once

namespace vendrix {

// What the gift certificates register: the certificate rows of a gift-certificate
// posting, the procedure GiftTokenGetBalance, the series' highest issued number,
// the gift-token types of the payment entry and the status texts' reloader.
void RegisterGift();

} // namespace vendrix
