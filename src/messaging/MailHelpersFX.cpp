/*
 * Reads the default mail addresses of the customers of the sales channel type with one query into
 * a string list.
 */
#include "messaging/MailHelpersFX.h"

#include "data/sets/BaseQuery.h"
#include "types/ChosenType.h"

namespace vendrix {

namespace TMailHelpersFX {

QStringList HotelDefaultMailAddresses()
{
    TBaseQuery q;
    // The join leaves out addresses without a customer. There is no DISTINCT, so an address shared
    // by two hotels comes twice, side by side through the ordering.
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
