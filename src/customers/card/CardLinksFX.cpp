/*
 * Three parameterised SELECTs give the links page its reads of the Customer and CustomerLinks
 * tables; each opens its own query and keeps nothing between calls. The two reception-link reads
 * run without a state, while the count between two customers runs on the caller's state, so it
 * belongs with the work being done there.
 */
#include "customers/card/CardLinksFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

TCardLinksFX::TReceptionColumns TCardLinksFX::ReceptionColumns(int ACustomerNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TCardLinksFX.ReceptionColumns*/SELECT CompanyLinkNumber, AgencyLinkNumber,"
                                " AgentLinkNumber FROM Customer WHERE CustomerNumber = :pCustomer"));
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    q.Open();
    // The struct starts with zeros, so a number without a Customer row falls through as three
    // zeros instead of an error.
    TReceptionColumns columns;
    if (!q.Eof()) {
        columns.Company = q.FieldValue(0).toInt();
        columns.Agency = q.FieldValue(1).toInt();
        columns.Agent = q.FieldValue(2).toInt();
    }
    return columns;
}

QSet<int> TCardLinksFX::PointingAt(int ACustomerNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TCardLinksFX.PointingAt*/SELECT CustomerNumber FROM Customer"
                                " WHERE CompanyLinkNumber = :pCustomer OR AgencyLinkNumber = :pCustomer"
                                " OR AgentLinkNumber = :pCustomer"));
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    q.Open();
    QSet<int> customers;
    for (q.First(); !q.Eof(); q.Next())
        customers.insert(q.FieldValue(0).toInt());
    return customers;
}

int TCardLinksFX::LinksBetween(TDbState* AState, int AA, int AB)
{
    TBaseQuery q(AState);
    // Both directions are counted: for 5 and 9, a row 5 to 9 and a row 9 to 5 give 2.
    q.SetCommand(QStringLiteral("/*TCardLinksFX.LinksBetween*/SELECT COUNT(*) FROM CustomerLinks"
                                " WHERE (CustomerNumber = :pA AND CustomerLinkNumber = :pB)"
                                " OR (CustomerNumber = :pB AND CustomerLinkNumber = :pA)"));
    q.CommandParams().Set(QStringLiteral("pA"), AA);
    q.CommandParams().Set(QStringLiteral("pB"), AB);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

} // namespace vendrix
