/*
 * Maps each line type to the spelling of its own enumerator through a switch.
 */
#include "folio/controller/LineType.h"

namespace vendrix {

QString LineTypeName(TLineType AValue)
{
    switch (AValue) {
    case ltNotDefined:
        return QStringLiteral("ltNotDefined");
    case ltSale:
        return QStringLiteral("ltSale");
    case ltInvoice:
        return QStringLiteral("ltInvoice");
    case ltHall:
        return QStringLiteral("ltHall");
    case ltRoom:
        return QStringLiteral("ltRoom");
    case ltCourse:
        return QStringLiteral("ltCourse");
    case ltTable:
        return QStringLiteral("ltTable");
    }
    // A value cast from outside the enumeration still gets readable text: 9 gives "9".
    return QString::number(int(AValue));
}

} // namespace vendrix
