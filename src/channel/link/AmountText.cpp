/*
 * Cuts trailing zeros, then a bare point: 12.50 becomes 12.5, and 100.00 becomes 100, not 1.
 */
#include "channel/link/AmountText.h"

namespace vendrix {

QString ChannelAmountText(TCurrency AAmount)
{
    QString text = AAmount.ToString();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace vendrix
