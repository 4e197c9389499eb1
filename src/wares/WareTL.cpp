/*
 * Converts between stored numbers or comma lists and the enumerations of wares, ware groups and
 * payments, and recognises a hotel list that stands for every hotel. Numbers are checked against
 * the first and last enumerator before the cast, so the enumerations have to stay without gaps.
 */
#include "wares/WareTL.h"

#include "core/OrvantaException.h"
#include "data/sets/SqlComposer.h"

#include <QStringList>

namespace vendrix {

TWareTypeWare WareTypeWareOf(int AValue, TWareTypeWare AOther)
{
    // An enumerator added after the last one needs this bound and the one in FromSetOf1ToStr moved
    // along, or its number would read as AOther.
    return AValue >= wtWare && AValue <= wtOwnerQMLXInclVAT ? static_cast<TWareTypeWare>(AValue) : AOther;
}

TWareGroupType WareGroupTypeOf(int AValue, TWareGroupType AOther)
{
    return AValue >= wgtware && AValue <= wgtNotDefined ? static_cast<TWareGroupType>(AValue) : AOther;
}

TPaymentType PaymentTypeOf(int AValue, TPaymentType AOther)
{
    return AValue >= ptNotDefined && AValue <= ptBonus ? static_cast<TPaymentType>(AValue) : AOther;
}

QString FromSetOfToStr(TSetOfPaymentTypes ASet)
{
    return EnumSetToCSV(ASet, ptNotDefined, ptBonus);
}

QString FromSetOf1ToStr(TWareTypeWareSet ASet)
{
    return EnumSetToCSV(ASet, wtWare, wtOwnerQMLXInclVAT);
}

QString FromSetOfWareGroupTypeToStr(TWareGroupTypeSet ASet)
{
    return EnumSetToCSV(ASet, wgtware, wgtNotDefined);
}

TSetOfPaymentTypes CSV2PaymentTypeSet(const QString& AValue)
{
    TSetOfPaymentTypes result;
    if (AValue.isEmpty())
        return result;
    for (const QString& item : AValue.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        // Zero, negative and large numbers take the same range test, and a repeated number changes
        // nothing in the set.
        if (ok && number >= ptNotDefined && number <= ptBonus)
            result.Include(static_cast<TPaymentType>(number));
    }
    return result;
}

bool IsAllHotels(const QString& AHotelNumberList)
{
    const QString list = AHotelNumberList.trimmed();
    return list.isEmpty() || list == QLatin1String("-1");
}

} // namespace vendrix
