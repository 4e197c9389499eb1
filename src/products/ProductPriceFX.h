#pragma once
// The price grid (table ProductPrice): one row per product, room type and day
// (DateStamp, text yyyymmdd) with the day's 108 money columns (PriceColumns.h).

#include "schema/fx/BaseProductPriceFX.h"

#include <QDate>

namespace vendrix {

class TProductPriceFX : public TBaseProductPriceFX {
public:
    explicit TProductPriceFX(TDbState* AState = nullptr);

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
