#pragma once
// The price grid (table ProductPrice): one row per product, room type and day
// (DateStamp, text yyyymmdd) with the day's 108 money columns (PriceColumns.h).

#include "core/Currency.h"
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

    // --- Writing on the caller's unit of work AState ---------------------------
    // Rescaling to a new currency rate: every money column of the rows from
    // AFromDate on becomes its value x ANewCurrency / the product's stored rate
    // (100 without an extension row or rate). By country: the products priced in
    // the country's currency, with hsCurrencyRateChangesAppliesToProducts off only
    // those following rate changes (RecalcPricesOnCurrRateChg 1 or empty;
    // AOldCurrency is not read). By product: the product, with the setting off
    // only when it follows rate changes. The rows changed.
    static int UpdatePrices(TDbState* AState, const QDate& AFromDate, int ACountryNumber, const TCurrency& AOldCurrency,
                            const TCurrency& ANewCurrency);
    static int UpdatePrices(TDbState* AState, const QDate& AFromDate, int AProductNumber,
                            const TCurrency& ANewCurrency);
    // Whether UpdatePrices by product rescales the product.
    static bool FollowsRateChanges(TDbState* AState, int AProductNumber);
    // Sets one money column (AFieldName, one of PriceColumns(); any other name is
    // refused before a statement runs) of the product's rows of the room type
    // from AFromDate to AEndDate, both included, to the amount rounded to
    // ANumberOfDecimals (0 to 4) decimals by the database.
    static bool UpdatePrices(TDbState* AState, const QDate& AFromDate, const QDate& AEndDate, int AProductNumber,
                             int ARoomTypeNumber, const TCurrency& AAmount, const QString& AFieldName,
                             int ANumberOfDecimals);
    // Derives the rows of each product the product discounts again from its own,
    // from the system date on: the discounted product's rows from then on are
    // replaced by the main product's with each person kind's money columns less
    // the discount of that kind (PaxType 0 adults, 1 and 2 the child
    // categories): DiscountType 0 a percentage, 1 an amount (never below 0); a
    // person kind without a discount row keeps the main product's prices.
    static bool UpdateDiscountProducts(TDbState* AState, int AProductNumber);
};

// The price rules of the rate products that the settings decide.
class TProductPriceMX {
public:
    // Whether the stay has a zero-priced night that is not allowed: only with the
    // setting hsNoDaysWithZeroPrice on, for a product without AllowZeroPrice.
    static bool CheckForZeroPrice(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate, int ARoomType,
                                  int AAdults);
    // A new rate of the country's currency on the caller's unit of work: each
    // product priced in it and following rate changes is rescaled from
    // AFromDate, stores the new rate and gets a log entry of the signed-in user;
    // a product that is not rescaled keeps its rate and gets no entry.
    static void UpdatePrices(TDbState* AState, const QDate& AFromDate, int ACountryNumber,
                             const TCurrency& ANewCurrency);
};

} // namespace vendrix
