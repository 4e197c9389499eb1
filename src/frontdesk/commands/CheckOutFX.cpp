/*
 * Looks up a product name with one parameterised query; numbers below 1 skip the database.
 */
#include "frontdesk/commands/CheckOutFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

QString TCheckOutFX::ProductName(int AProductNumber)
{
    if (AProductNumber <= 0)
        return QString();
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TCheckOutFX.ProductName*/SELECT ProductName FROM Products"
                                " WHERE ProductNumber = :ProductNumber"));
    q.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
    q.Open();
    // No row gives an empty string; padding around a stored name is trimmed.
    return q.IsEmpty() ? QString() : q.FieldValue(0).toString().trimmed();
}

} // namespace vendrix
