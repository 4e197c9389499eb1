/*
 * Offers shared lists of cancellation codes that differ in type and in whether deleted codes are
 * left out. The four accessors go through one helper, which sets the filters on the query object
 * it is given.
 */
#include "reservations/codes/CancellationCodeFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

// A shared list of the codes above 0: of the type, or of the reservation and
// channel types for type 0.
TCancellationCodeFX& SharedCodes(const char* AName, int AType, bool AActive)
{
    // The lambda captures by value, so it does not depend on this call's parameters still existing
    // when it runs.
    return SharedOpenQuery<TCancellationCodeFX>(QString::fromLatin1(AName), [=](TCancellationCodeFX& ACodes) {
        ACodes.Properties().SetNumber(0);
        // The operator turns the 0 set just before into a lower bound, so code 0 is not listed.
        ACodes.SetOperator(QStringLiteral("Number"), {oiwGreaterThan});
        if (AType > 0)
            ACodes.Properties().SetCancellationCodeType(AType);
        else
            ACodes.SelectReservationAndOTA();
        if (AActive)
            ACodes.SelectOnlyActive();
    });
}

} // namespace

TCancellationCodeFX::TCancellationCodeFX(TDbState* AState)
    : TBaseCancellationCodesFX(AState, QStringLiteral("TCancellationCodeFX"))
{
}

TCancellationCodeFX& TCancellationCodeFX::Shared()
{
    return SharedCodes("TCancellationCodeFX.Shared", cctReservation, false);
}

TCancellationCodeFX& TCancellationCodeFX::SharedActive()
{
    return SharedCodes("TCancellationCodeFX.SharedActive", cctReservation, true);
}

TCancellationCodeFX& TCancellationCodeFX::SharedTransactions()
{
    return SharedCodes("TCancellationCodeFX.SharedTransactions", cctTransaction, false);
}

TCancellationCodeFX& TCancellationCodeFX::SharedActiveInclOTA()
{
    return SharedCodes("TCancellationCodeFX.SharedActiveInclOTA", 0, true);
}

void TCancellationCodeFX::SelectOnlyActive()
{
    // A NULL mark counts as not deleted.
    WhereSQL().Add(QStringLiteral("AND COALESCE(CancellationCodes.MarkAsDeleted, 0) = 0"));
}

void TCancellationCodeFX::SelectReservationAndOTA()
{
    // A code without a type becomes 0 here and is therefore left out.
    WhereSQL().Add(QStringLiteral("AND COALESCE(CancellationCodes.CancellationCodeType, 0) IN (1, 3)"));
}

} // namespace vendrix
