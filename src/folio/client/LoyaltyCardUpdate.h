#pragma once
// The channel link's loyalty calls a bonus payment draws on or gives back through.
// Until the channel link installs its own, the till has no external bonus system:
// every call answers "nobody answered" (AExternalBonusSystem -1) and the folio's
// own bonus balance is used instead. Tests install fakes.

#include "core/Currency.h"
#include "types/LoyaltyCardResult.h"

#include <QString>
#include <memory>

namespace vendrix {

class TDbState;

class TOTALoyaltyCardUpdate {
public:
    virtual ~TOTALoyaltyCardUpdate() = default;
    // Draws AAmount from the card (or the account of the mail address) of hotel AHotel.
    virtual void PostAmount(const QString& AEmail, const QString& ACardNumber, const TCurrency& AAmount, int AHotel,
                            TLoyaltyCardResult& AResult);
    // Gives back the redemption of the posted transaction.
    virtual void Cancel(int AHotel, int ATransactionNumber, const QString& AEmail, TLoyaltyCardResult& AResult);
    // Stores the redemption against its posted transaction on the state.
    virtual void FinalPost(TDbState* AState, const TLoyaltyCardResult& AResult);

    // The installed calls, else the ones without an external bonus system.
    static std::shared_ptr<TOTALoyaltyCardUpdate> Get();
    static void Install(std::shared_ptr<TOTALoyaltyCardUpdate> AService);
};

} // namespace vendrix
