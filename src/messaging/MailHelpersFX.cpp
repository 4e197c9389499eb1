#include "messaging/MailHelpersFX.h"

#include "data/sets/BaseQuery.h"
#include "types/ChosenType.h"

namespace vendrix {

namespace TMailHelpersFX {

QString HotelDefaultMailAddress(int AHotelCustomerNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TMailHelpersFX.HotelDefaultMailAddress*/SELECT MailAddress FROM MailAddresses"
                                " WHERE CustomerNumber = :Customer AND MailAddressType = 0"));
    q.CommandParams().Set(QStringLiteral("Customer"), AHotelCustomerNumber);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

QStringList HotelDefaultMailAddresses()
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TMailHelpersFX.HotelDefaultMailAddresses*/SELECT MailAddresses.MailAddress"
                                " FROM MailAddresses"
                                " INNER JOIN Customer ON Customer.CustomerNumber = MailAddresses.CustomerNumber"
                                " WHERE Customer.CustomerTypeNumber = :Type AND MailAddresses.MailAddressType = 0"
                                " ORDER BY MailAddresses.MailAddress"));
    q.CommandParams().Set(QStringLiteral("Type"), int(ctSalesChannel));
    q.Open();
    QStringList addresses;
    for (; !q.Eof(); q.Next())
        addresses << q.FieldValue(0).toString();
    return addresses;
}

} // namespace TMailHelpersFX

} // namespace vendrix
