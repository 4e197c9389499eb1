/*
 * Splits the text at commas, parses each piece as a 64-bit integer and joins the numbers printed
 * anew, so no character of the input is copied through.
 */
#include "core/NumberList.h"

#include "core/OrvantaException.h"

#include <QStringList>

namespace vendrix {

QString CheckedNumberList(const QString& AList, const QString& AClassName, const QString& AMethod,
                          bool ASkipBlankPieces)
{
    if (AList.trimmed().isEmpty())
        return QString();
    QStringList numbers;
    for (const QString& item : AList.split(QLatin1Char(','))) {
        if (ASkipBlankPieces && item.trimmed().isEmpty())
            continue;
        bool ok = false;
        // Blanks around a piece and leading zeros vanish here (" 007" becomes "7"); a number
        // beyond 64 bits counts as no number.
        const qlonglong number = item.trimmed().toLongLong(&ok);
        if (!ok)
            throw EOrvantaException(AClassName, AMethod,
                                    QStringLiteral("'%1' in the list '%2' is not a number").arg(item, AList));
        numbers << QString::number(number);
    }
    return numbers.join(QLatin1Char(','));
}

} // namespace vendrix
