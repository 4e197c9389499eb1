#include "customers/card/CardLinksFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

TCardLinksFX::TReceptionColumns TCardLinksFX::ReceptionColumns(int ACustomerNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TCardLinksFX.ReceptionColumns*/SELECT CompanyLinkNumber, AgencyLinkNumber,"
                                " AgentLinkNumber FROM Customer WHERE CustomerNumber = :pCustomer"));
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    q.Open();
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

void TCardLinksFX::WriteReceptionColumn(TDbState* AState, const QString& AColumn, int ARow, std::optional<int> AValue,
                                        int APartner)
{
    // Only the three fixed names ever enter the statement.
    static const QStringList columns{QStringLiteral("CompanyLinkNumber"), QStringLiteral("AgencyLinkNumber"),
                                     QStringLiteral("AgentLinkNumber")};
    if (!columns.contains(AColumn))
        throw EOrvantaException(QStringLiteral("TCardLinksFX"), QStringLiteral("WriteReceptionColumn"),
                                QStringLiteral("Not a reception-link column: %1").arg(AColumn));
    TBaseQuery q(AState);
    if (AValue) {
        q.SetCommand(QStringLiteral("/*TCardLinksFX.SetReceptionColumn*/UPDATE Customer SET %1 = :pValue"
                                    " WHERE CustomerNumber = :pRow")
                         .arg(AColumn));
        q.CommandParams().Set(QStringLiteral("pValue"), *AValue);
    } else {
        q.SetCommand(QStringLiteral("/*TCardLinksFX.ClearReceptionColumn*/UPDATE Customer SET %1 = NULL"
                                    " WHERE CustomerNumber = :pRow AND %1 = :pPartner")
                         .arg(AColumn));
        q.CommandParams().Set(QStringLiteral("pPartner"), APartner);
    }
    q.CommandParams().Set(QStringLiteral("pRow"), ARow);
    q.ExecSQL();
}

int TCardLinksFX::LinksBetween(TDbState* AState, int AA, int AB)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TCardLinksFX.LinksBetween*/SELECT COUNT(*) FROM CustomerLinks"
                                " WHERE (CustomerNumber = :pA AND CustomerLinkNumber = :pB)"
                                " OR (CustomerNumber = :pB AND CustomerLinkNumber = :pA)"));
    q.CommandParams().Set(QStringLiteral("pA"), AA);
    q.CommandParams().Set(QStringLiteral("pB"), AB);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

void TCardAllotmentsFX::Replace(TDbState* AState, int ACustomerNumber, int AHotelNumber, const QList<int>& AAllotments)
{
    TBaseQuery clear(AState);
    clear.SetCommand(QStringLiteral("/*TCardAllotmentsFX.Clear*/DELETE FROM CustomerAllotmentsXTab"
                                    " WHERE CustomerNumber = :pCustomer AND HotelNumber = :pHotel"));
    clear.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    clear.CommandParams().Set(QStringLiteral("pHotel"), AHotelNumber);
    clear.ExecSQL();
    for (int allotment : AAllotments) {
        TBaseQuery insert(AState);
        insert.SetCommand(QStringLiteral("/*TCardAllotmentsFX.Insert*/INSERT INTO CustomerAllotmentsXTab"
                                         " (CustomerNumber, HotelNumber, AllotmentNumber)"
                                         " VALUES (:pCustomer, :pHotel, :pAllotment)"));
        insert.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
        insert.CommandParams().Set(QStringLiteral("pHotel"), AHotelNumber);
        insert.CommandParams().Set(QStringLiteral("pAllotment"), allotment);
        insert.ExecSQL();
    }
}

} // namespace vendrix
