#include "wares/WareTL.h"

#include "core/OrvantaException.h"
#include "data/sets/SqlComposer.h"

#include <QStringList>

TWareTypeWare WareTypeWareOf(int AValue, TWareTypeWare AOther)
{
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

TSetOfPaymentTypes CSV2PaymentTypeSet(const QString& Value)
{
    TSetOfPaymentTypes result;
    if (Value.isEmpty())
        return result;
    for (const QString& item : Value.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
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

QString WareActiveCondition(const QString& AAlias)
{
    return QStringLiteral("AND (%1.MarkAsDeleted IS NULL OR %1.MarkAsDeleted <= '1900-01-01 00:00:00.000')")
        .arg(AAlias);
}

QString WareGroupActiveCondition(const QString& AAlias)
{
    return QStringLiteral("AND COALESCE(%1.MarkAsDeleted, '0') = '0'").arg(AAlias);
}

void AddHotelListCondition(TSqlComposer& AQuery, const QString& AFunction, const QString& AKeyColumn,
                           const QString& AHotelNumberList, TBooleanFunction AOperator)
{
    if (IsAllHotels(AHotelNumberList))
        return;
    const QString list = CheckedNumberList(AHotelNumberList, AQuery.ClassName(), AFunction);
    // One parameter per condition, should a statement test two lists.
    int n = 1;
    while (AQuery.Params().Contains(QStringLiteral("HotelNumberCSV%1").arg(n)))
        ++n;
    const QString name = QStringLiteral("HotelNumberCSV%1").arg(n);
    AQuery.Params().Set(name, list);
    AQuery.WhereSQL().Add(QStringLiteral("AND %1(%2, :%3, %4) = 1")
                              .arg(AFunction, AKeyColumn, name)
                              .arg(static_cast<int>(AOperator)));
}
