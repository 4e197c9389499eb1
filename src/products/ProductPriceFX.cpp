#include "products/ProductPriceFX.h"

#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "products/procedures/DateRange.h"
#include "products/PriceColumns.h"
#include "products/ProductExtendedFX.h"
#include "products/procedures/DifferentialProcedures.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

TProductPriceFX::TProductPriceFX(TDbState* AState) : TBaseProductPriceFX(AState, QStringLiteral("TProductPriceFX")) {}

void TProductPriceFX::SelectByDatePeriod(const QDate& AStartDate, const QDate& AEndDate)
{
    WhereSQL().Add(
        QStringLiteral("AND ProductPrice.DateStamp >= :PeriodStart AND ProductPrice.DateStamp <= :PeriodEnd"));
    Params().Set(QStringLiteral("PeriodStart"), DayText(AStartDate));
    Params().Set(QStringLiteral("PeriodEnd"), DayText(AEndDate));
    SetOrderBySQL(QStringLiteral("ORDER BY ProductPrice.DateStamp"));
}

void TProductPriceFX::SelectExpireDate(int AProductNumber)
{
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectExpireDate"),
                    QStringLiteral("SELECT MAX(DateStamp) AS DateStamp FROM ProductPrice"
                                   " WHERE ProductNumber = :ExpireProduct"));
    Params().Set(QStringLiteral("ExpireProduct"), AProductNumber);
}

QDate TProductPriceFX::GetExpireDate(int AProductNumber)
{
    TProductPriceFX prices;
    prices.SelectExpireDate(AProductNumber);
    prices.Open();
    return prices.Eof() ? QDate() : QDate::fromString(prices.FieldValue(0).toString(), QStringLiteral("yyyyMMdd"));
}

TCurrency TProductPriceFX::GetProductAdult1Price(TDbState* AState, int AProductNumber, const QDate& AFromDate,
                                                 const QDate& AToDate)
{
    TProductPriceFX prices(AState);
    prices.Properties().SetProductNumber(AProductNumber);
    prices.SelectByDatePeriod(AFromDate, AToDate);
    prices.Open();
    return prices.Eof() ? TCurrency() : prices.Properties().AdultPrice1();
}

void TProductPriceFX::SelectRoomTypesForCurrencyPlan(int AProductNumber, const QDate& ADate)
{
    ClearSQL(true);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectRoomTypesForCurrencyPlan"),
        QStringLiteral("SELECT ProductPrice.RoomtypeNumber AS RoomTypeNumber, RoomTypes.Type, RoomTypes.Text"
                       " FROM ProductPrice INNER JOIN RoomTypes"
                       " ON RoomTypes.RoomTypeNumber = ProductPrice.RoomtypeNumber"
                       " WHERE ProductPrice.ProductNumber = :PlanProduct"
                       " AND ProductPrice.DateStamp = :PlanDay"));
    Params().Set(QStringLiteral("PlanProduct"), AProductNumber);
    Params().Set(QStringLiteral("PlanDay"), DayText(ADate));
    SetOrderBySQL(QStringLiteral("ORDER BY RoomTypes.SortNumber, ProductPrice.RoomtypeNumber"));
}

void TProductPriceFX::SelectForMonthTabPrice(const QDate& AStartDate, const QDate& AEndDate)
{
    ClearSQL(true);
    // A day's own differential of each show-room option (0 rooms, 1 beds); the
    // default room differential on a day without its own.
    const QString dayDifferentials =
        QStringLiteral("DayDifferential (DateStamp, ShowRoomOption, Id) AS (SELECT %1, ShowRoomOption,"
                       " MAX(FK_RoomTypeDifferentialId) FROM RoomTypeDifferentialPerDate"
                       " WHERE DateStamp >= :MonthFrom AND DateStamp < :MonthTo GROUP BY %1, ShowRoomOption),"
                       " DefaultRoom (Id) AS (SELECT MIN(Id) FROM RoomTypeDifferential"
                       " WHERE DifferentialType = 0 AND IsDefault = 1)")
            .arg(Dialect().DayTextSQL(QStringLiteral("DateStamp")));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForMonthTabPrice"),
        QStringLiteral("WITH RECURSIVE %1, %2, %3"
                       " SELECT 0 AS Changed, R.DateStamp AS IndvDate, R.DateStamp AS IndvDayName,"
                       " COALESCE(CAST(R.IsoWeek AS VARCHAR(2)), '') AS IndvWeekNo, 0 AS IndvColor,"
                       " 0 AS IsAutoDayColor, 0 AS BasePrice, COALESCE(Room.Id, DefaultRoom.Id) AS rtdDateRoomID,"
                       " Bed.Id AS rtdDateBedID, COALESCE(RoomDiff.Name, DefaultDiff.Name) AS rtdRoomName,"
                       " BedDiff.Name AS rtdBedName, RoomLog.BasePrice AS LastBasePriceRoom,"
                       " RoomLog.LogDay AS LastBasePriceDateRoom, BedLog.BasePrice AS LastBasePriceBed,"
                       " BedLog.LogDay AS LastBasePriceDateBed"
                       " FROM DateRange R CROSS JOIN DefaultRoom"
                       " LEFT JOIN RoomTypeDifferential DefaultDiff ON DefaultDiff.Id = DefaultRoom.Id"
                       " LEFT JOIN DayDifferential Room ON Room.DateStamp = R.DateStamp AND Room.ShowRoomOption = 0"
                       " LEFT JOIN RoomTypeDifferential RoomDiff ON RoomDiff.Id = Room.Id"
                       " LEFT JOIN DayDifferential Bed ON Bed.DateStamp = R.DateStamp AND Bed.ShowRoomOption = 1"
                       " LEFT JOIN RoomTypeDifferential BedDiff ON BedDiff.Id = Bed.Id"
                       " LEFT JOIN UpdateLogInfo RoomLog ON RoomLog.DateStamp = R.DateStamp"
                       " AND RoomLog.ShowRoomOption = 0 AND COALESCE(RoomLog.DifferentialType, 0) = 0"
                       " LEFT JOIN UpdateLogInfo BedLog ON BedLog.DateStamp = R.DateStamp"
                       " AND BedLog.ShowRoomOption = 1")
            .arg(DateRangeSQL(), UpdateLogInfoSQL(Dialect()), dayDifferentials));
    BindDateRange(Params(), AStartDate, AEndDate);
    Params().Set(QStringLiteral("MonthFrom"), Dialect().DateParam(AStartDate));
    Params().Set(QStringLiteral("MonthTo"), Dialect().DateParam(AEndDate.addDays(1)));
    SetOrderBySQL(QStringLiteral("ORDER BY R.DateStamp"));
}

QString TProductPriceFX::ZeroPriceSQL(int AAdults)
{
    return QStringLiteral("/*TProductPriceFX.ZeroPriceInPeriod*/SELECT 1 FROM ProductPrice"
                          " WHERE ProductNumber = :ProductNumber AND RoomtypeNumber = :RoomType"
                          " AND DateStamp >= :FirstDay AND DateStamp < :EndDay AND %1 = 0")
        .arg(PriceColumn(pckPrice, ppkAdult, AAdults));
}

bool TProductPriceFX::ZeroPriceInPeriod(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate,
                                        int ARoomType, int AAdults)
{
    if (AAdults < 1 || AAdults > kMaxPricedPersons)
        return false;
    TBaseQuery zero;
    zero.SetCommand(ZeroPriceSQL(AAdults));
    zero.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
    zero.CommandParams().Set(QStringLiteral("RoomType"), ARoomType);
    zero.CommandParams().Set(QStringLiteral("FirstDay"), AStartDate.toString(QStringLiteral("yyyyMMdd")));
    zero.CommandParams().Set(QStringLiteral("EndDay"), AEndDate.toString(QStringLiteral("yyyyMMdd")));
    zero.Open();
    return !zero.Eof();
}

bool TProductPriceMX::CheckForZeroPrice(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate,
                                        int ARoomType, int AAdults)
{
    if (!THotelSetupTX::SettingBool(hsNoDaysWithZeroPrice, 0) || TProductExtendedFX::GetAllowZeroPrice(AProductNumber))
        return false;
    return TProductPriceFX::ZeroPriceInPeriod(AProductNumber, AStartDate, AEndDate, ARoomType, AAdults);
}

} // namespace vendrix
