#pragma once
// The price grid (table ProductPrice): one row per product, room type and day
// (DateStamp, text yyyymmdd) with the day's 108 money columns (PriceColumns.h).

#include "schema/fx/BaseProductPriceFX.h"

#include <QDate>

namespace vendrix {

class TProductPriceFX : public TBaseProductPriceFX {
public:
    explicit TProductPriceFX(TDbState* AState = nullptr);

    // Adds the days from AStartDate to AEndDate, both included, to the selection
    // the criteria make, in day order; a start after the end selects nothing.
    void SelectByDatePeriod(const QDate& AStartDate, const QDate& AEndDate);
    // The product's last price day (DateStamp) as its only row.
    void SelectExpireDate(int AProductNumber);
    // The last day the product has a price row for; a null date when it has none.
    static QDate GetExpireDate(int AProductNumber);
    // AdultPrice1 of the product's first price row in the period; 0 without one.
    static TCurrency GetProductAdult1Price(TDbState* AState, int AProductNumber, const QDate& AFromDate,
                                           const QDate& AToDate);
    // The room types priced for the product on the day: RoomTypeNumber, Type and
    // Text, in the room types' sort order.
    void SelectRoomTypesForCurrencyPlan(int AProductNumber, const QDate& ADate);
    // The month price grid: one row a day from AStartDate to AEndDate (both
    // included) with Changed, IndvDate, IndvDayName (the day as yyyymmdd),
    // IndvWeekNo (the ISO week on Mondays, else ""), IndvColor, IsAutoDayColor and
    // BasePrice (0, for the grid to fill), the day's room and bed differentials
    // (rtdDateRoomID, rtdRoomName: the default room differential on a day without
    // its own; rtdDateBedID, rtdBedName) and the base prices of the update log
    // that covers the day (LastBasePriceRoom, LastBasePriceDateRoom for rooms of a
    // room type differential or none; LastBasePriceBed, LastBasePriceDateBed for
    // beds).
    void SelectForMonthTabPrice(const QDate& AStartDate, const QDate& AEndDate);

    // Whether a night of the stay from AStartDate to AEndDate (the departure day is
    // no night) has the price 0 for AAdults adults (1 to 9; false for any other
    // count, without a read). An empty price is not 0.
    static bool ZeroPriceInPeriod(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate, int ARoomType,
                                  int AAdults);
    // The statement ZeroPriceInPeriod runs for AAdults adults.
    static QString ZeroPriceSQL(int AAdults);
};

// The price rules of the rate products that the settings decide.
class TProductPriceMX {
public:
    // Whether the stay has a zero-priced night that is not allowed: only with the
    // setting hsNoDaysWithZeroPrice on, for a product without AllowZeroPrice.
    static bool CheckForZeroPrice(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate, int ARoomType,
                                  int AAdults);
};

} // namespace vendrix
