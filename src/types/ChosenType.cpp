/*
 * Builds an SQL condition: alias "c" gives "c.CustomerTypeNumber = 7".
 */
#include "types/ChosenType.h"

namespace vendrix {

QString HotelKindCondition(const QString& ACustomerAlias)
{
    return QStringLiteral("%1.CustomerTypeNumber = %2").arg(ACustomerAlias).arg(int(ctHotelKind));
}

} // namespace vendrix
