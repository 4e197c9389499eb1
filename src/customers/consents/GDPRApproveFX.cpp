/*
 * Prepares the queries over the approvals, alone or joined with one customer's answers. The Select
 * methods only set statement, parameters and order; the caller opens the query and reads the rows.
 * FirstApprovalOfType instead runs a query of its own and returns just an Id. The two customer
 * queries work out the consent in SQL by the rule that the answer with the higher sequence number
 * stands.
 */
#include "customers/consents/GDPRApproveFX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TGDPRApproveFX");

} // namespace

TGDPRApproveFX::TGDPRApproveFX(TDbState* AState) : TBaseGDPRApproveFX(AState, kClass) {}

// Adds to the statement text without clearing it, so an object used a second time must be reset
// first, as TGDPRMX::RefreshData does.
void TGDPRApproveFX::SelectForSetup()
{
    SelectSQL().Add(QStringLiteral("/*TGDPRApproveFX.SelectForSetup*/SELECT GDPRApprove.* FROM GDPRApprove"));
}

void TGDPRApproveFX::SelectEnabled()
{
    SelectSQL().Add(QStringLiteral("/*TGDPRApproveFX.SelectEnabled*/SELECT GDPRApprove.* FROM GDPRApprove"));
    WhereSQL().Add(QStringLiteral("WHERE ENABLE = 1 "));
}

// The customer number is tested in the join and not in WHERE, so approvals the customer never
// answered stay in the list, with CONSENT 0 and empty answer columns.
void TGDPRApproveFX::SelectForCustomer(int ACustomerNumber, TChosenType ACustomerType)
{
    SetSelectMode({smCustom});
    SelectSQL().Add(QStringLiteral(
        "/*TGDPRApproveFX.SelectForCustomer*/SELECT GDPRApprove.*, "
        "CASE WHEN X.ApproveSequence IS NOT NULL AND (X.RejectSequence IS NULL OR X.ApproveSequence > X.RejectSequence) "
        "THEN 1 ELSE 0 END AS CONSENT, PA.UserIDCode AS ConsentedBy, PR.UserIDCode AS RejectedBy, X.* "
        "FROM GDPRApprove "
        "LEFT JOIN GDPRApproveCustomerXTab X ON X.FK_GDPRApproveId = GDPRApprove.Id AND X.FK_CustomerNumber = :pCustomerNumber "
        "LEFT JOIN Personel PA ON PA.UserIDNumber = X.FK_UserIdNumberApprove "
        "LEFT JOIN Personel PR ON PR.UserIDNumber = X.FK_UserIdNumberReject"));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    // A NULL in IncludedInCommonTerms counts as not included, so such an approval is still
    // offered.
    WhereSQL().Add(QStringLiteral("WHERE GDPRApprove.Enable = 1 AND COALESCE(GDPRApprove.IncludedInCommonTerms, 0) = 0"));
    // The numbers are Ids of approval rows, not kinds. A guest matches neither branch and gets no
    // further restriction.
    if (ACustomerType == ctContactPerson)
        WhereSQL().Add(QStringLiteral("AND GDPRApprove.Id IN (1, 2)"));
    else if (ACustomerType != ctGuest)
        WhereSQL().Add(QStringLiteral("AND GDPRApprove.Id = 1"));
}

// Unlike SelectForCustomer this does not filter on Enable. An approval without a newsletter is
// kept as well, with Name and NewsletterId empty.
void TGDPRApproveFX::SelectForCustomerNewsLetter(int ACustomerNumber)
{
    SetSelectMode({smCustom});
    SelectSQL().Add(QStringLiteral(
        "/*TGDPRApproveFX.SelectForCustomerNewsLetter*/SELECT "
        "CASE WHEN X.ApproveSequence IS NOT NULL AND (X.RejectSequence IS NULL OR X.ApproveSequence > X.RejectSequence) "
        "THEN 1 ELSE 0 END AS NewsLetterConsent, GDPRApprove.IncludedInCommonTerms, Newsletter.Name, "
        "Newsletter.Id AS NewsletterId FROM GDPRApprove "
        "LEFT JOIN GDPRApproveCustomerXTab X ON X.FK_GDPRApproveId = GDPRApprove.Id AND X.FK_CustomerNumber = :pCustomerNumber "
        "LEFT OUTER JOIN Newsletter ON Newsletter.Id = GDPRApprove.FK_NewsletterId"));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    WhereSQL().Add(QStringLiteral("WHERE GDPRApprove.GDPRApprovalType = 1 -- Newsletter"));
}

bool TGDPRApproveFX::DbUserExists(const QString& AUserIdCode)
{
    Q_UNUSED(AUserIdCode)
    return false;
}

// The order by Id makes the answer the same on each call. Callers take 0 as none, which relies on
// no approval having that Id.
int TGDPRApproveFX::FirstApprovalOfType(TGDPRApproveType AType, TDbState* AState)
{
    TGDPRApproveFX q(AState);
    q.Properties().SetGDPRApprovalType(int(AType));
    q.SetOrderBySQL(QStringLiteral("ORDER BY Id"));
    q.Open();
    return q.IsEmpty() ? 0 : q.Properties().Id();
}

// Uses the same order as FirstApprovalOfType, so TGDPRMX::IsGeneralApprovementSet and IsConsented
// judge the same approval of a kind. Changing one order without the other would let them look at
// different rows.
void TGDPRApproveFX::SelectOfType(TGDPRApproveType AType)
{
    Properties().SetGDPRApprovalType(int(AType));
    SetOrderBySQL(QStringLiteral("ORDER BY Id"));
}

} // namespace vendrix
