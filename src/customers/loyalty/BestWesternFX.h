#pragma once
// The system's own copy of a loyalty member's figures (or of a corporate
// account's), one row of BestWestern per membership or corporate number;
// customers and reservation addresses point at a row by its id.

#include "schema/fx/BaseBestWesternFX.h"

namespace vendrix {

class TBestWesternFX : public TBaseBestWesternFX {
public:
    explicit TBestWesternFX(TDbState* AState = nullptr);

    // The tier of the row ABWRID, read on the default state; empty without a row.
    static QString GetBWRTier(int ABWRID);
    // Writes one row in the caller's unit of work and returns its id: AID below 0
    // a new row (created now, status 0, no points), else row AID updated (its
    // creation date, status and points kept). The tier "GCCI" is stored as
    // "BASE"; the customer id is the company code when one is given, else the
    // membership number (an empty one leaves it as it is). The dates are the
    // workstation's clock.
    static int StoreCustLoyalty(TDbState* AState, int AID, const QString& AProgramID, const QString& AMemberShipID,
                                const QString& ALoyalLevel, const QString& ACompanyNameCode);
};

} // namespace vendrix
