#pragma once
// The cards that carry gift certificates (GiftTokenCardXtab) and the lookups a
// card swipe needs: the card's row, the certificate it carries last and the ware a
// card template posts.

#include "schema/fx/BaseGiftTokenCardXtabFX.h"

namespace vendrix {

class TGiftTokenCardXtabFX : public TBaseGiftTokenCardXtabFX {
public:
    explicit TGiftTokenCardXtabFX(TDbState* AState = nullptr);

    // The latest certificate row linked to the card (the highest key); 0 when none.
    static int GetGiftTokenId(int AFK_Card);
    // Links the card to the certificate row on AState; the caller commits.
    static void LinkCard(TDbState* AState, int AGiftTokenId, int AFK_Card);
    // The key of the Card row with the card string; false when there is none.
    static bool CardExist(const QString& ACardString, int& AFK_Card);
    // The first ware (by ware group and ware sort number) of a gift certificate type
    // recognised by the card template, with that payment, not deleted, sold by a
    // department of the hotel; 0 when none.
    static int GetGiftTokenWare(int APK_CardTemplate, int APayment, int AHotelNumber);
};

} // namespace vendrix
