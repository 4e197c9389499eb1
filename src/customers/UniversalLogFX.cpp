/*
 * Prepares the select of one customer's log rows on a query that the caller owns and opens.
 */
#include "customers/UniversalLogFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

TUniversalLogFX::TUniversalLogFX(TDbState* AState) : TBaseUniversalLogFX(AState, QStringLiteral("TUniversalLogFX")) {}

void TUniversalLogFX::SelectByLink(TBaseQuery& AQuery, int ALink)
{
    // A query reused from another customer is closed before its command changes.
    AQuery.Close();
    AQuery.SetCommand(QStringLiteral("/*TUniversalLogFX.SelectByLink*/SELECT Number, DateStamp, Time, UserId,"
                                     " Description, AText, SubType, Link FROM UniversalLog WHERE Link = :Link"
                                     " ORDER BY Number"));
    AQuery.CommandParams().Set(QStringLiteral("Link"), ALink);
}

} // namespace vendrix
