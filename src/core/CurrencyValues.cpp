/*
 * Cuts, counts and converts currency amounts by working on whole units, 10000 of which make one.
 * The text and variant routines hand the formatting and parsing to QLocale, FromInt, FromDouble
 * and FromString.
 */
#include "core/Currency.h"

#include <QLocale>

namespace vendrix {

QString TCurrency::BlankCurrToStr(TCurrency ACurrency)
{
    if (ACurrency.Units() <= 0)
        return QString();
    // The shortest text of the value, in the locale's form ("12,5" in Danish).
    return QLocale().toString(ACurrency.ToDouble(), 'f', QLocale::FloatingPointShortest);
}

TCurrency TCurrency::TruncateDecimals(TCurrency ACurrency, int ANumberOfDecimals)
{
    if (ANumberOfDecimals >= 4)
        return ACurrency;
    const int cut = 4 - ANumberOfDecimals; // decimals of a unit to drop
    // From 10^19 on the step would overflow 64 bits. No amount has that many units, so zero is the
    // exact answer.
    if (cut > 18)
        return TCurrency();
    // 12.3456 is 123456 units; at 2 decimals the step is 100 and 123400 units remain. A negative
    // count cuts tens: -1 makes the step 100000 units.
    std::int64_t step = 1;
    for (int i = 0; i < cut; ++i)
        step *= 10;
    // Integer division cuts towards zero on both signs.
    return FromUnits(ACurrency.Units() / step * step);
}

int TCurrency::VarDec(TCurrency AValue, int ADecimals)
{
    int count = ADecimals;
    // 1.25 from 0 decimals gives 2, the first count at which rounding changes nothing. Counting
    // stops at 3 untested.
    while (count < 3 && AValue.Round(count) != AValue)
        ++count;
    return count;
}

TCurrency TCurrency::VarToCurrencyDef(const QVariant& AValue, TCurrency ADefaultValue)
{
    if (!AValue.isValid() || AValue.isNull())
        return ADefaultValue;
    // canConvert alone would also accept types that merely have a conversion, so the exact type is
    // asked for too.
    if (AValue.canConvert<TCurrency>() && AValue.metaType() == QMetaType::fromType<TCurrency>())
        return AValue.value<TCurrency>();
    switch (AValue.metaType().id()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        return FromInt(AValue.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return FromDouble(AValue.toDouble());
    case QMetaType::Bool:
        return FromInt(AValue.toBool() ? 1 : 0);
    default:
        break;
    }
    const std::optional<TCurrency> read = FromString(AValue.toString().trimmed());
    return read ? *read : ADefaultValue;
}

} // namespace vendrix
