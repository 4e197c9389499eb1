/*
 * Looks up one customer's mail address of type 0 with a parameterised query; of several matching
 * rows the first one returned counts, as the statement sets no order.
 */
#include "session/HotelMailFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

QString THotelMailFX::DefaultMailAddress(int ACustomerNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*THotelMailFX.DefaultMailAddress*/SELECT MailAddress FROM MailAddresses"
                                " WHERE CustomerNumber = :Customer AND MailAddressType = 0"));
    q.CommandParams().Set(QStringLiteral("Customer"), ACustomerNumber);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString().trimmed();
}

} // namespace vendrix
