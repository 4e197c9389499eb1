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
const QString kForceOverwrite = QStringLiteral(
    "/*ProductPrices.ForceOverwrite*/SELECT AlwaysSetPriceOverride FROM ProductExtended"
    " WHERE FK_ProductNumber = :ProductNumber");

const QString kStayRows = QStringLiteral(
    "/*ProductPrices.Rows*/SELECT ProductPrice.*, Products.DayProduct AS PricedDayProduct,"
    " Products.FixedPrice AS PricedFixedPrice, Products.AddonType AS PricedAddonType FROM ProductPrice"
    " INNER JOIN Products ON Products.ProductNumber = ProductPrice.ProductNumber"
    " WHERE ProductPrice.ProductNumber = :ProductNumber AND ProductPrice.RoomtypeNumber = :RoomTypeNumber"
    " AND ProductPrice.DateStamp >= :FirstDay AND ProductPrice.DateStamp < :EndDay ORDER BY ProductPrice.DateStamp");

TCurrency Money(TBaseQuery& ARow, const QString& AColumn)
{
    return AColumn.isEmpty() ? TCurrency()
                             : TCurrency::VarToCurrencyDef(ARow.FieldValue(ARow.FieldIndex(AColumn)), TCurrency());
}

QDate DayOf(const TProcParam& AParam)
{
    return AParam.Value.toDateTime().date();
}

QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The persons of a request, adults and the two child categories; false when a kind
// has more than the grid prices.
bool Persons(TProcParams& AParams, int (&APersons)[3])
{
    const char* const names[] = {"AdultPax", "Child1Pax", "Child2Pax"};
    for (int kind = 0; kind < 3; ++kind)
        APersons[kind] = qMax(AParams.ParamByName(QLatin1String(names[kind])).AsInteger(), 0);
    for (const int count : APersons)
        if (count > kMaxPricedPersons)
            return false;
    return true;
}

struct TDayPrice {
    TCurrency Price;
    TCurrency Addon;
};

// The price and the add-on of the kind of one row of the grid for the persons, for
// one room.
TDayPrice PriceOfRow(TBaseQuery& ARow, const int (&APersons)[3], TPriceColumnKind AAddon)
{
    const bool fixedPrice = ARow.FieldValue(ARow.FieldIndex(QStringLiteral("PricedDayProduct"))).toBool()
                            && ARow.FieldValue(ARow.FieldIndex(QStringLiteral("PricedFixedPrice"))).toBool();
    const bool perPerson = ARow.FieldValue(ARow.FieldIndex(QStringLiteral("PricedAddonType"))).toInt() == 0;
    TDayPrice day;
    if (fixedPrice)
        day.Price = Money(ARow, PriceColumn(pckPrice, ppkAdult, 1));
    for (const TPricePersonKind kind : {ppkAdult, ppkChild1, ppkChild2}) {
        const int count = APersons[kind];
        if (count == 0)
            continue;
        if (!fixedPrice)
            day.Price = day.Price + Money(ARow, PriceColumn(pckPrice, kind, count));
        day.Addon = day.Addon
                    + (perPerson ? Money(ARow, PriceColumn(AAddon, kind, 1)) * count
                                 : Money(ARow, PriceColumn(AAddon, kind, count)));
    }
    return day;
}

int Rooms(TProcParams& AParams)
{
    return qMax(AParams.ParamByName(QStringLiteral("NumberOfRooms")).AsInteger(), 1);
}

void SetMoney(TProcParams& AParams, const char* AName, const TCurrency& AValue)
{
    AParams.ParamByName(QLatin1String(AName)).Value = QVariant::fromValue(AValue);
}

int ProductPricesDay(TDbState& AState, TProcParams& AParams)
{
    SetMoney(AParams, "CalcPriceDay", TCurrency());
    SetMoney(AParams, "Addon", TCurrency());
    int persons[3];
    if (!Persons(AParams, persons))
        return 0;
    const QDate day = DayOf(AParams.ParamByName(QStringLiteral("PriceDate")));
    TBaseQuery row(&AState);
    row.SetCommand(kDayRow);
    row.CommandParams().Set(QStringLiteral("ProductNumber"),
                            AParams.ParamByName(QStringLiteral("OldProductNumber")).AsInteger());
    row.CommandParams().Set(QStringLiteral("RoomTypeNumber"),
                            AParams.ParamByName(QStringLiteral("OldRoomTypeNumber")).AsInteger());
    row.CommandParams().Set(QStringLiteral("Day"), DayText(day));
    row.Open();
    if (row.Eof())
        return 0;
    const TPriceColumnKind addon = day == DayOf(AParams.ParamByName(QStringLiteral("ArrivalDate"))) ? pckArrivalAddon
                                   : day == DayOf(AParams.ParamByName(QStringLiteral("DepartureDate")))
                                       ? pckDepartureAddon
                                       : pckStayAddon;
    const TDayPrice price = PriceOfRow(row, persons, addon);
    const int rooms = Rooms(AParams);
    SetMoney(AParams, "CalcPriceDay", price.Price * rooms);
    SetMoney(AParams, "Addon", price.Addon * rooms);
    return 0;
}

int ProductPrices(TDbState& AState, TProcParams& AParams)
{
    for (const char* output : {"CalcArrivalPrice", "CalcTotalPrice", "AddonAmount"})
        SetMoney(AParams, output, TCurrency());
    const int product = AParams.ParamByName(QStringLiteral("OldProductNumber")).AsInteger();
    TBaseQuery force(&AState);
    force.SetCommand(kForceOverwrite);
    force.CommandParams().Set(QStringLiteral("ProductNumber"), product);
    force.Open();
    AParams.ParamByName(QStringLiteral("AForcepriceoverwrite")).Value = !force.Eof() && force.FieldValue(0).toBool();
    int persons[3];
    if (!Persons(AParams, persons))
        return 0;
    const QDate first = DayOf(AParams.ParamByName(QStringLiteral("StartDate")));
    const QDate end = DayOf(AParams.ParamByName(QStringLiteral("EndDate")));
    const TCurrency cap = AParams.ParamByName(QStringLiteral("ARateCap")).AsCurrency();
    const TCurrency discount = AParams.ParamByName(QStringLiteral("AFlatDiscount")).AsCurrency();
    TBaseQuery rows(&AState);
    rows.SetCommand(kStayRows);
    rows.CommandParams().Set(QStringLiteral("ProductNumber"), product);
    rows.CommandParams().Set(QStringLiteral("RoomTypeNumber"),
                             AParams.ParamByName(QStringLiteral("OldRoomTypeNumber")).AsInteger());
    rows.CommandParams().Set(QStringLiteral("FirstDay"), DayText(first));
    rows.CommandParams().Set(QStringLiteral("EndDay"), DayText(end));
    rows.Open();
    const int rooms = Rooms(AParams);
    const QString firstDay = DayText(first);
    TCurrency total;
    TCurrency addons;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const bool arrival = rows.FieldValue(rows.FieldIndex(QStringLiteral("DateStamp"))).toString() == firstDay;
        TDayPrice day = PriceOfRow(rows, persons, arrival ? pckArrivalAddon : pckStayAddon);
        // A night's price is capped, then lessened by the flat discount, never below 0.
        if (cap > TCurrency() && day.Price > cap)
            day.Price = cap;
        day.Price = day.Price > discount ? day.Price - discount : TCurrency();
        const TCurrency night = (day.Price + day.Addon) * rooms;
        if (arrival)
            SetMoney(AParams, "CalcArrivalPrice", night);
        total = total + night;
        addons = addons + day.Addon * rooms;
    }
    SetMoney(AParams, "CalcTotalPrice", total);
    SetMoney(AParams, "AddonAmount", addons);
    return 0;
}

TProcParam In(const char* AName, TFieldType AType = ftInteger)
{
    return {QLatin1String(AName), AType, ptInput, {}};
}

TProcParam Out(const char* AName, TFieldType AType = ftCurrency)
{
    return {QLatin1String(AName), AType, ptOutput, {}};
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
    TStoredProcRegistry::Register(
        QStringLiteral("ProductPrices"),
        {In("PlusProduct", ftBoolean), In("OldProductNumber"), In("StartDate", ftDateTime), In("EndDate", ftDateTime),
         In("OldRoomTypeNumber"), In("NumberOfRooms"), In("AdultPax"), In("Child1Pax"), In("Child2Pax"),
         In("ACustomerNumber"), In("ARateCap", ftCurrency), In("AFlatDiscount", ftCurrency), In("AHotelNumber"),
         Out("CalcArrivalPrice"), Out("CalcTotalPrice"), Out("AForcepriceoverwrite", ftBoolean), Out("AddonAmount")},
        &ProductPrices, true);
}

} // namespace vendrix
