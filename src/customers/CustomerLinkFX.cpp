/*
 * Answers questions about the directed links between customers, and adds or removes them in the
 * CustomerLinks table. A row runs from CustomerNumber to CustomerLinkNumber, so the order of the
 * two numbers matters when a link is tested or added, while removal takes both directions. The two
 * number lookups share one helper that returns the first value found. Adding and removing write
 * through the state the caller passes, and nothing here commits it.
 */
#include "customers/CustomerLinkFX.h"

namespace vendrix {

namespace {
// The sort makes the answer stable when several customers link to the same one: with holders 31
// and 12 the first row, and so the result, is 12.
const QString kGetCustomerNumber = QStringLiteral(
    "/*TCustomerLinkFX.GetCustomerNumber*/SELECT CustomerNumber FROM CustomerLinks"
    " WHERE CustomerLinkNumber = :CustomerLinkNumber ORDER BY CustomerNumber");
const QString kGetCustomerLinkNumber = QStringLiteral(
    "/*TCustomerLinkFX.GetCustomerLinkNumber*/SELECT CustomerLinkNumber FROM CustomerLinks"
    " WHERE CustomerNumber = :CustomerNumber AND LinkTypeNumber = :LinkTypeNumber ORDER BY CustomerLinkNumber");

// Reads only the first column of the first row, so the statement's ORDER BY decides which number
// wins. No row gives 0, and so does a null value, because toInt turns it into 0.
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

// Looks in one direction and for one type: a link from 5 to 8 is not found when the question is 8
// to 5.
bool TCustomerLinkFX::LinkExists(int AFromCustomerNumber, int AToCustomerNumber, TCustomerLinkType ACustomerLinkType)
{
    TCustomerLinkFX q;
    q.Properties().SetCustomerNumber(AFromCustomerNumber);
    q.Properties().SetCustomerLinkNumber(AToCustomerNumber);
    q.Properties().SetLinkTypeNumber(ACustomerLinkType);
    q.Open();
    return !q.IsEmpty();
}

bool TCustomerLinkFX::AddLink(TDbState* AState, int AFromCustomerNumber, int AToCustomerNumber,
                              TCustomerLinkType ACustomerLinkType)
{
    // The table keeps one link from a customer to another: a link of another type
    // between them in this direction leaves the pair as it is.
    TCustomerLinkFX existing;
    existing.Properties().SetCustomerNumber(AFromCustomerNumber);
    existing.Properties().SetCustomerLinkNumber(AToCustomerNumber);
    existing.Open();
    if (!existing.IsEmpty())
        return false;
    TCustomerLinkFX q(AState);
    q.Insert();
    q.Properties().SetCustomerNumber(AFromCustomerNumber);
    q.Properties().SetCustomerLinkNumber(AToCustomerNumber);
    q.Properties().SetLinkTypeNumber(ACustomerLinkType);
    q.ExecSQL();
    return true;
}

int TCustomerLinkFX::GetCustomerLinkNumber(int ACustomerNumber, TCustomerLinkType ACustomerLinkType)
{
    TSqlParams params;
    params.Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    params.Set(QStringLiteral("LinkTypeNumber"), int(ACustomerLinkType));
    return FirstNumber(kGetCustomerLinkNumber, params);
}

int TCustomerLinkFX::GetCustomerNumber(int ACustomerLinkNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("CustomerLinkNumber"), ACustomerLinkNumber);
    return FirstNumber(kGetCustomerNumber, params);
}

void TCustomerLinkFX::RemoveLinksBetween(TDbState* AState, int AUpper, int ALower)
{
    // With 5 and 8, the first statement deletes the rows 5 to 8 and 8 to 5. The other three clear
    // a link column of customer 5 or 8 only where it holds 5 or 8, so a link to customer 9 stays.
    const QString statements[] = {
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ DELETE FROM CUSTOMERLINKS WHERE "
                       " (CUSTOMERNUMBER = :UPPER AND CUSTOMERLINKNUMBER = :LOWER) OR "
                       " (CUSTOMERNUMBER = :LOWER AND CUSTOMERLINKNUMBER = :UPPER)"),
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ UPDATE CUSTOMER SET COMPANYLINKNUMBER = NULL WHERE "
                       " (CUSTOMERNUMBER = :UPPER OR CUSTOMERNUMBER = :LOWER) AND "
                       " (COMPANYLINKNUMBER = :LOWER OR COMPANYLINKNUMBER = :UPPER)"),
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ UPDATE CUSTOMER SET AGENCYLINKNUMBER = NULL WHERE "
                       " (CUSTOMERNUMBER = :UPPER OR CUSTOMERNUMBER = :LOWER) AND "
                       " (AGENCYLINKNUMBER = :LOWER OR AGENCYLINKNUMBER = :UPPER)"),
        QStringLiteral("/*TCustomerLinkFX.RemoveLinksBetween*/ UPDATE CUSTOMER SET AGENTLINKNUMBER = NULL WHERE "
                       " (CUSTOMERNUMBER = :UPPER OR CUSTOMERNUMBER = :LOWER) AND "
                       " (AGENTLINKNUMBER = :LOWER OR AGENTLINKNUMBER = :UPPER)"),
    };
    for (const QString& sql : statements) {
        TBaseQuery q(AState);
        q.SetCommand(sql);
        q.CommandParams().Set(QStringLiteral("UPPER"), AUpper);
        q.CommandParams().Set(QStringLiteral("LOWER"), ALower);
        q.ExecSQL();
    }
}

} // namespace vendrix
