/*
 * Keeps the directed links between two customers and the company, agency and agent columns of the
 * Customer table that mirror such relations. Lookups run on a query's default state and see what
 * that state sees, while the writing methods run on the state passed in and leave the commit to
 * the caller. Adding a link does not touch the Customer columns; these are written separately,
 * whereas removing the links between two customers clears both places.
 */
#include "customers/links/CustomerLinkFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

namespace {
// No link type is given here, so links of different types compete and the lowest customer number
// comes first.
const QString kGetCustomerNumber = QStringLiteral(
    "/*TCustomerLinkFX.GetCustomerNumber*/SELECT CustomerNumber FROM CustomerLinks"
    " WHERE CustomerLinkNumber = :CustomerLinkNumber ORDER BY CustomerNumber");
const QString kGetCustomerLinkNumber = QStringLiteral(
    "/*TCustomerLinkFX.GetCustomerLinkNumber*/SELECT CustomerLinkNumber FROM CustomerLinks"
    " WHERE CustomerNumber = :CustomerNumber AND LinkTypeNumber = :LinkTypeNumber ORDER BY CustomerLinkNumber");

// The type is left out of the NOT EXISTS test on purpose of the one-link rule: with 10 to 20
// stored as type 1, adding 10 to 20 as type 0 inserts nothing, while 20 to 10 is inserted.
const QString kAddLink = QStringLiteral(
    "/*TCustomerLinkFX.AddLink*/INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber)"
    " SELECT :pFrom, :pTo, :pType WHERE NOT EXISTS (SELECT 1 FROM CustomerLinks"
    " WHERE CustomerNumber = :pFrom AND CustomerLinkNumber = :pTo)");

// Runs a lookup and returns the first column of its first row. The ORDER BY of the statement
// passed in decides which row that is, and 0 stands for no row.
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

// Compares the type as well, unlike AddLink. With 10 to 20 stored as clContactPerson, asking for
// clFamilyLink gives false although AddLink would still refuse to add that link.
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
    // between them in this direction leaves the pair as it is. Looked for and
    // written in one statement of the caller's unit of work, which so also sees the
    // links it wrote itself before.
    TBaseQuery q(AState);
    q.SetCommand(kAddLink);
    q.CommandParams().Set(QStringLiteral("pFrom"), AFromCustomerNumber);
    q.CommandParams().Set(QStringLiteral("pTo"), AToCustomerNumber);
    q.CommandParams().Set(QStringLiteral("pType"), int(ACustomerLinkType));
    // The row count is the answer: 1 when the link was inserted, 0 when the pair was already
    // linked.
    return q.ExecSQL() > 0;
}

// Goes from the upper customer down to the lower one; if 10 links to 20 and 25 with the same type,
// the result is 20.
int TCustomerLinkFX::GetCustomerLinkNumber(int ACustomerNumber, TCustomerLinkType ACustomerLinkType)
{
    TSqlParams params;
    params.Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    params.Set(QStringLiteral("LinkTypeNumber"), int(ACustomerLinkType));
    return FirstNumber(kGetCustomerLinkNumber, params);
}

// Goes the opposite way, from the lower customer up to the one that holds the link.
int TCustomerLinkFX::GetCustomerNumber(int ACustomerLinkNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("CustomerLinkNumber"), ACustomerLinkNumber);
    return FirstNumber(kGetCustomerNumber, params);
}

void TCustomerLinkFX::RemoveLinksBetween(TDbState* AState, int AUpper, int ALower)
{
    // The two numbers may be passed in either order, since every condition tests both directions.
    // For 10 and 20, a company link from 10 to 20 becomes NULL, while one from 10 to 30 stays.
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
    // All four statements use the same two parameter names, so one loop can bind and run them. An
    // exception ends the loop, and what has already run stays in the caller's unit of work.
    for (const QString& sql : statements) {
        TBaseQuery q(AState);
        q.SetCommand(sql);
        q.CommandParams().Set(QStringLiteral("UPPER"), AUpper);
        q.CommandParams().Set(QStringLiteral("LOWER"), ALower);
        q.ExecSQL();
    }
}

void TCustomerLinkFX::WriteReceptionColumn(TDbState* AState, const QString& AColumn, int ARow,
                                           std::optional<int> AValue, int APartner)
{
    // Only the three fixed names ever enter the statement.
    static const QStringList columns{QStringLiteral("CompanyLinkNumber"), QStringLiteral("AgencyLinkNumber"),
                                     QStringLiteral("AgentLinkNumber")};
    // A column name cannot be bound as a parameter and goes into the SQL text, so it is checked
    // before a statement is built. The comparison is case-sensitive: "companylinknumber" is
    // refused.
    if (!columns.contains(AColumn))
        throw EOrvantaException(QStringLiteral("TCustomerLinkFX"), QStringLiteral("WriteReceptionColumn"),
                                QStringLiteral("Not a reception-link column: %1").arg(AColumn));
    TBaseQuery q(AState);
    // Setting overwrites whatever the column holds and ignores APartner. Clearing compares first:
    // if the column has moved on from partner 20 to 30, clearing for 20 leaves 30 in place.
    if (AValue) {
        q.SetCommand(QStringLiteral("/*TCustomerLinkFX.SetReceptionColumn*/UPDATE Customer SET %1 = :pValue"
                                    " WHERE CustomerNumber = :pRow")
                         .arg(AColumn));
        q.CommandParams().Set(QStringLiteral("pValue"), *AValue);
    } else {
        q.SetCommand(QStringLiteral("/*TCustomerLinkFX.ClearReceptionColumn*/UPDATE Customer SET %1 = NULL"
                                    " WHERE CustomerNumber = :pRow AND %1 = :pPartner")
                         .arg(AColumn));
        q.CommandParams().Set(QStringLiteral("pPartner"), APartner);
    }
    // Both branches share this parameter. A row that does not match is not reported, as the row
    // count is dropped.
    q.CommandParams().Set(QStringLiteral("pRow"), ARow);
    q.ExecSQL();
}

} // namespace vendrix
