#pragma once
// What the reservation rows ask the rate products: the price of a stay, of a line
// with up to four rate periods and of an add-on on an overwritten price, the
// periods of a plus product, whether a product may be sold, and the few product
// facts a row reads. The rate products install their own; until then nothing is
// priced: every price call answers false and the row keeps the prices it has.

#include "core/ServicePoint.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/ProductPriceRecords.h"

#include <QDate>
#include <QDateTime>

namespace vendrix {

class TDbState;

// A line's four periods as the pricing of a whole line takes them.
struct TLinePriceRequest {
    QDate ArrivalDate;
    QDate DepartureDate;
    int RoomTypeNumber = 0;
    int NumberOfRooms = 0;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    // Period 1 has no start day of its own (Day[0] stays 0).
    std::array<int, 4> ProductNumber{};
    std::array<int, 4> Day{};
    std::array<bool, 4> PriceOverwritten{};
    std::array<TCurrency, 4> DayPrice{};
    std::array<TCurrency, 4> TotalPrice{};
    int HotelNumber = -1;
};

// Why a product may not be sold for a stay.
enum TProductConditionError {
    ceProductDoesNotExist,
    ceProductWrongHotel,
    ceArrivalOnWeekDayNotAllowed,
    ceMinimumDaysNotMet,
    ceMaximumDaysExceeded,
    ceDayColorDoesNotMatch,
    ceProductHasZeroPrice
};
using TProductConditionErrors = TEnumSet<TProductConditionError>;

class IRatePricing {
public:
    virtual ~IRatePricing() = default;
    // The first-day price and the total of the stay the record describes; false
    // when the stay could not be priced (the outputs are then left alone).
    virtual bool CalculatePrices(TDbState* AState, const TProductCalcPriceRecord& ARecord, TCurrency& ATotalPrice,
                                 TCurrency& AArrivalPrice, bool& AForcePriceOverwrite) = 0;
    // The day price and total of a whole line; false when not priced.
    virtual bool CalculatePricesExt(TDbState* AState, const TLinePriceRequest& ARequest, TCurrency& ADayPrice,
                                    TCurrency& ATotalPrice) = 0;
    // The total of an overwritten period when add-ons are charged on it; false
    // when not priced.
    virtual bool GetAddonPrice(TDbState* AState, int AProductNumber, const TCurrency& AFirstDayPrice,
                               const QDate& AArrival, int ADays, int ARoomTypeNumber, int AAdultPax, int AChild1Pax,
                               int AChild2PAX, TCurrency& AAddonPrice) = 0;
    // Splits the stay into the periods of a plus product; false when the product
    // has none (ARec is cleared first either way).
    virtual bool RateCalculator(TDbState* AState, const TPlusProductParams& AParams, TPlusProductRec& ARec) = 0;
    // Whether the product may be sold in the hotel for the stay.
    virtual bool IsProductValid(int AProductNumber, int AHotelNumber, const QDate& AStart, const QDate& AEnd) = 0;
    // The same with the conditions that forbid it; AErrors is cleared first.
    virtual bool IsProductValidFor(int AProductNumber, int AHotelNumber, const QDateTime& AStart, const QDateTime& AEnd,
                                   bool ACheckForMatchingDayColor, bool AVacantRoomsInclAllotment,
                                   TProductConditionErrors& AErrors) = 0;
    // Whether the product list holds the product.
    virtual bool ProductExists(int AProductNumber) = 0;
    // Whether a user may type the product's price.
    virtual bool GetPriceOverwrite(int AProductNumber) = 0;
    // The product's price is always kept as overwritten.
    virtual bool GetAlwaysSetPriceOverwrite(int AProductNumber) = 0;
    // The products book their rooms at the hotel's default arrival and departure times.
    virtual bool UseDefaultBookTimeForRooms(int AProductNumber1, int AProductNumber2, int AProductNumber3,
                                            int AProductNumber4) = 0;
    virtual TNameListSetting GetNamelistSetting(int AProductNumber) = 0;
    // The product sets a reservation's segment (ASegment) or point of sale itself.
    virtual bool SetsReservationBasic(int AProductNumber, bool ASegment) = 0;
    // The product's first segment and point of sale, 0 when none.
    virtual void GetSegmentAndPOS(int AProductNumber, int& ASegment, int& APOS) = 0;
    // The overnight product linked to a product (a course's), 0 when none.
    virtual int OvernightProduct(int AProductNumber) = 0;
};

class TNoRatePricing : public IRatePricing {
public:
    static constexpr const char* kServiceName = "reservations: rate product pricing";
    static constexpr const char* kServiceOwner = "products";
    bool CalculatePrices(TDbState*, const TProductCalcPriceRecord&, TCurrency&, TCurrency&, bool&) override
    {
        return false;
    }
    bool CalculatePricesExt(TDbState*, const TLinePriceRequest&, TCurrency&, TCurrency&) override { return false; }
    bool GetAddonPrice(TDbState*, int, const TCurrency&, const QDate&, int, int, int, int, int, TCurrency&) override
    {
        return false;
    }
    bool RateCalculator(TDbState*, const TPlusProductParams&, TPlusProductRec& ARec) override
    {
        ARec.Clear();
        return false;
    }
    bool IsProductValid(int, int, const QDate&, const QDate&) override { return true; }
    bool IsProductValidFor(int, int, const QDateTime&, const QDateTime&, bool, bool,
                           TProductConditionErrors& AErrors) override
    {
        AErrors = {};
        return true;
    }
    // Until the products come every product number is taken as it stands and
    // keeps its typed prices.
    bool ProductExists(int) override { return true; }
    bool GetPriceOverwrite(int) override { return true; }
    bool GetAlwaysSetPriceOverwrite(int) override { return false; }
    bool UseDefaultBookTimeForRooms(int, int, int, int) override { return false; }
    TNameListSetting GetNamelistSetting(int) override { return nlsFollowHotelSetup; }
    bool SetsReservationBasic(int, bool) override { return false; }
    void GetSegmentAndPOS(int, int& ASegment, int& APOS) override
    {
        ASegment = 0;
        APOS = 0;
    }
    int OvernightProduct(int) override { return 0; }
};

using TRatePricing = TServiceInterface<IRatePricing, TNoRatePricing>;

} // namespace vendrix
