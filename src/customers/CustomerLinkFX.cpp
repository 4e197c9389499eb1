#include "customers/CustomerLinkFX.h"

namespace vendrix {

namespace {
const QString kGetCustomerNumber = QStringLiteral(
    "/*TCustomerLinkFX.GetCustomerNumber*/SELECT CustomerNumber FROM CustomerLinks"
    " WHERE CustomerLinkNumber = :CustomerLinkNumber ORDER BY CustomerNumber");
const QString kGetCustomerLinkNumber = QStringLiteral(
    "/*TCustomerLinkFX.GetCustomerLinkNumber*/SELECT CustomerLinkNumber FROM CustomerLinks"
    " WHERE CustomerNumber = :CustomerNumber AND LinkTypeNumber = :LinkTypeNumber ORDER BY CustomerLinkNumber");

int FirstNumber(const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q;
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}
} // namespace

TCustomerLinkFX::TCustomerLinkFX(TDbState* AState) : TBaseCustomerLinksFX(AState, QStringLiteral("TCustomerLinkFX")) {}

bool TCustomerLinkFX::LinkExists(int aFromCustomerNumber, int aToCustomerNumber, TCustomerLinkType aCustomerLinkType)
{
    TCustomerLinkFX q;
    q.Properties().SetCustomerNumber(aFromCustomerNumber);
    q.Properties().SetCustomerLinkNumber(aToCustomerNumber);
    q.Properties().SetLinkTypeNumber(aCustomerLinkType);
    q.Open();
    return !q.IsEmpty();
}

bool TCustomerLinkFX::AddLink(TDbState* aState, int aFromCustomerNumber, int aToCustomerNumber,
                              TCustomerLinkType aCustomerLinkType)
{
    // The table keeps one link from a customer to another: a link of another type
    // between them in this direction leaves the pair as it is.
    TCustomerLinkFX existing;
    existing.Properties().SetCustomerNumber(aFromCustomerNumber);
    existing.Properties().SetCustomerLinkNumber(aToCustomerNumber);
    existing.Open();
    if (!existing.IsEmpty())
        return false;
    TCustomerLinkFX q(aState);
    q.Insert();
    q.Properties().SetCustomerNumber(aFromCustomerNumber);
    q.Properties().SetCustomerLinkNumber(aToCustomerNumber);
    q.Properties().SetLinkTypeNumber(aCustomerLinkType);
    q.ExecSQL();
    return true;
}

int TCustomerLinkFX::GetCustomerLinkNumber(int aCustomerNumber, TCustomerLinkType aCustomerLinkType)
{
    TSqlParams params;
    params.Set(QStringLiteral("CustomerNumber"), aCustomerNumber);
    params.Set(QStringLiteral("LinkTypeNumber"), int(aCustomerLinkType));
    return FirstNumber(kGetCustomerLinkNumber, params);
}

int TCustomerLinkFX::GetCustomerNumber(int aCustomerLinkNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("CustomerLinkNumber"), aCustomerLinkNumber);
    return FirstNumber(kGetCustomerNumber, params);
}

void TCustomerLinkFX::RemoveLinksBetween(TDbState* aState, int aUpper, int aLower)
{
    const QString statements[] = {
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ DELETE FROM CUSTOMERLINKS WHERE "
                       " (CUSTOMERNUMBER = :UPPER AND CUSTOMERLINKNUMBER = :LOWER) OR "
                       " (CUSTOMERNUMBER = :LOWER AND CUSTOMERLINKNUMBER = :UPPER) "),
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ UPDATE CUSTOMER SET COMPANYLINKNUMBER = NULL WHERE "
                       " (CUSTOMERNUMBER = :UPPER OR CUSTOMERNUMBER = :LOWER) AND "
                       " (COMPANYLINKNUMBER = :LOWER OR COMPANYLINKNUMBER = :UPPER) "),
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ UPDATE CUSTOMER SET AGENCYLINKNUMBER = NULL WHERE "
                       " (CUSTOMERNUMBER = :UPPER OR CUSTOMERNUMBER = :LOWER) AND "
                       " (AGENCYLINKNUMBER = :LOWER OR AGENCYLINKNUMBER = :UPPER) "),
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ UPDATE CUSTOMER SET AGENTLINKNUMBER = NULL WHERE "
                       " (CUSTOMERNUMBER = :UPPER OR CUSTOMERNUMBER = :LOWER) AND "
                       " (AGENTLINKNUMBER = :LOWER OR AGENTLINKNUMBER = :UPPER) "),
    };
    for (const QString& sql : statements) {
        TBaseQuery q(aState);
        q.SetCommand(sql);
        q.CommandParams().Set(QStringLiteral("UPPER"), aUpper);
        q.CommandParams().Set(QStringLiteral("LOWER"), aLower);
        q.ExecSQL();
    }
}

} // namespace vendrix
