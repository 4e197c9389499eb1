#include "products/procedures/ProductPriceProcedures.h"

#include "core/Currency.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/PriceColumns.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kDayRow = QStringLiteral(
    "/*ProductPricesDay.Row*/SELECT ProductPrice.*, Products.DayProduct AS PricedDayProduct,"
    " Products.FixedPrice AS PricedFixedPrice, Products.AddonType AS PricedAddonType FROM ProductPrice"
    " INNER JOIN Products ON Products.ProductNumber = ProductPrice.ProductNumber"
    " WHERE ProductPrice.ProductNumber = :ProductNumber AND ProductPrice.RoomtypeNumber = :RoomTypeNumber"
    " AND ProductPrice.DateStamp = :Day");

TCurrency Money(TBaseQuery& ARow, const QString& AColumn)
{
    return AColumn.isEmpty() ? TCurrency()
                             : TCurrency::VarToCurrencyDef(ARow.FieldValue(ARow.FieldIndex(AColumn)), TCurrency());
}

QDate DayOf(const TProcParam& AParam)
{
    return AParam.Value.toDateTime().date();
}

int ProductPricesDay(TDbState& AState, TProcParams& AParams)
{
    const auto number = [&](const char* AName) { return AParams.ParamByName(QLatin1String(AName)).AsInteger(); };
    AParams.ParamByName(QStringLiteral("CalcPriceDay")).Value = QVariant::fromValue(TCurrency());
    AParams.ParamByName(QStringLiteral("Addon")).Value = QVariant::fromValue(TCurrency());
    const int persons[] = {qMax(number("AdultPax"), 0), qMax(number("Child1Pax"), 0), qMax(number("Child2Pax"), 0)};
    for (const int count : persons)
        if (count > kMaxPricedPersons)
            return 0;
    const QDate day = DayOf(AParams.ParamByName(QStringLiteral("PriceDate")));
    TBaseQuery row(&AState);
    row.SetCommand(kDayRow);
    row.CommandParams().Set(QStringLiteral("ProductNumber"), number("OldProductNumber"));
    row.CommandParams().Set(QStringLiteral("RoomTypeNumber"), number("OldRoomTypeNumber"));
    row.CommandParams().Set(QStringLiteral("Day"), day.toString(QStringLiteral("yyyyMMdd")));
    row.Open();
    if (row.Eof())
        return 0;

    const bool fixedPrice = row.FieldValue(row.FieldIndex(QStringLiteral("PricedDayProduct"))).toBool()
                            && row.FieldValue(row.FieldIndex(QStringLiteral("PricedFixedPrice"))).toBool();
    const bool perPerson = row.FieldValue(row.FieldIndex(QStringLiteral("PricedAddonType"))).toInt() == 0;
    const TPriceColumnKind addon = day == DayOf(AParams.ParamByName(QStringLiteral("ArrivalDate"))) ? pckArrivalAddon
                                   : day == DayOf(AParams.ParamByName(QStringLiteral("DepartureDate")))
                                       ? pckDepartureAddon
                                       : pckStayAddon;
    TCurrency price = fixedPrice ? Money(row, PriceColumn(pckPrice, ppkAdult, 1)) : TCurrency();
    TCurrency addons;
    for (const TPricePersonKind kind : {ppkAdult, ppkChild1, ppkChild2}) {
        const int count = persons[kind];
        if (count == 0)
            continue;
        if (!fixedPrice)
            price = price + Money(row, PriceColumn(pckPrice, kind, count));
        addons = addons
                 + (perPerson ? Money(row, PriceColumn(addon, kind, 1)) * count
                              : Money(row, PriceColumn(addon, kind, count)));
    }
    const int rooms = qMax(number("NumberOfRooms"), 1);
    AParams.ParamByName(QStringLiteral("CalcPriceDay")).Value = QVariant::fromValue(price * rooms);
    AParams.ParamByName(QStringLiteral("Addon")).Value = QVariant::fromValue(addons * rooms);
    return 0;
}

TProcParam In(const char* AName, TFieldType AType = ftInteger)
{
    return {QLatin1String(AName), AType, ptInput, {}};
}

TProcParam Out(const char* AName)
{
    return {QLatin1String(AName), ftCurrency, ptOutput, {}};
}

} // namespace

void RegisterProductPriceProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("ProductPricesDay"),
                                  {In("OldProductNumber"), In("ArrivalDate", ftDateTime),
                                   In("DepartureDate", ftDateTime), In("PriceDate", ftDateTime),
                                   In("OldRoomTypeNumber"), In("NumberOfRooms"), In("AdultPax"), In("Child1Pax"),
                                   In("Child2Pax"), In("AGetPackage", ftBoolean), Out("CalcPriceDay"), Out("Addon")},
                                  &ProductPricesDay, true);
}

} // namespace vendrix
