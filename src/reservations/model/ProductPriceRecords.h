#pragma once
// The requests a reservation row sends to the rate-product pricing, as plain
// records the caller clears and then fills. The cleared values are part of the
// request: a field left unfilled reaches the pricing with its cleared value
// (HotelNumber -1 = the room type's hotel, ExcludeAddonType 255 = no add-on type
// left out).

#include "core/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace vendrix {

// One booking priced over a number of nights.
struct TProductCalcPriceRecord {
    QDate ArrivalDate;
    QDate DepartureDate;
    QDate PriceDate;
    int NumberOfDays = 0;
    int RoomTypeNumber = 0;
    int NumberOfRooms = 0;
    int AdultPax = 0;
    int Child1Pax = 0;
    int Child2PAX = 0;
    // 0: the product the pricing stands on; -1: nothing is priced.
    int ExternalProductNumber = 0;
    bool PlusProduct = false;
    int CustomerNumber = 0;
    TCurrency RateCap;
    TCurrency FlatDiscount;
    bool IsPriceOverwritten = false;
    int HotelNumber = -1;
    std::uint8_t ExcludeAddonType = 255;

    void Clear() { *this = TProductCalcPriceRecord(); }
};

// A stay to split into up to NumberOfPeriods rate periods.
struct TPlusProductParams {
    int ProductNumber = 0;
    int RoomTypeNumber = 0;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    int AdultPAX = 0;
    int Child1Pax = 0;
    int Child2Pax = 0;
    TCurrency RateCap;
    TCurrency FlatDiscount;
    int NumberOfPeriods = 4;
    std::uint8_t ExcludeAddonType = 255;

    void Clear() { *this = TPlusProductParams(); }
};

// One rate period: the day of the stay it starts on (1 = arrival day), its
// product and prices.
struct TPlusProductData {
    int Day = 0;
    bool PriceOverwritten = false;
    TCurrency FirstPrice;
    TCurrency TotalPrice;
    int ProductNumber = 0;
};

// What the rate calculator gives back: the four periods, period 1 first.
struct TPlusProductRec {
    std::array<TPlusProductData, 4> PlusProductData{};

    void Clear() { *this = TPlusProductRec(); }
    // The periods' totals added up.
    TCurrency TotalPrice() const;
};

enum TDayProductsFields { dfNormProduct, dfDayProduct, dfBoth };
// The yield filters of the product search; the search starts from availability.
enum TYieldFilter { yfAvailability };
enum TProductType { ptOvernight, ptDayProduct, ptDayProductFixed };

// The criteria of the product searches.
struct TProductSearchParams {
    int HotelNumber = -1;
    bool MarkedAsDeleted = false;
    QDateTime ArrivalDate;
    QDateTime ReservationCreateDate;
    int ProductNumber = 0;
    QString ProductName;
    QString ProductTypes;
    QString ProductSubTypes;
    TDayProductsFields ProductKind = dfNormProduct;
    QString StartDate;
    QString EndDate;
    int MinimumDays = -1;
    int MaximumDays = -1;
    int VacantRooms = 999999;
    TYieldFilter YieldFilter = yfAvailability;
    bool YieldFilterSet = false;
    int SegmentNumber = 0;
    int POSNumber = 0;
    int NumberOfRooms = 0;
    int RoomTypeNumber = 0;
    bool IncludeOwnerProduct = true;
    int CustomerNumber = -1;
    int Currency = -1;
    bool LocalCurrency = false;
    bool OnlyWithPrices = false;
    int NumberOfAdults = 0;

    void Clear() { *this = TProductSearchParams(); }
};

// The criteria of the rate plan selection. The two lists belong to the caller.
struct TProductSelectRatesParams {
    int HotelNumber = -1;
    bool MarkedAsDeleted = false;
    QDateTime ArrivalDate;
    QString StartDate;
    QString EndDate;
    int MinimumDays = -1;
    int MaximumDays = -1;
    TProductType ProductType = ptOvernight;
    int AdultPAX = 0;
    int Child1PAX = 0;
    int Child2PAX = 0;
    int NumberOfDays = 0;
    int Pieces = 0;
    QString ProductTypes;
    QString ProductSubTypes;
    QString PensionTypes;
    bool PricePerType = false;
    bool AddOnFieldsPerPerson = false;
    bool SpecifyPerDay = false;
    bool GroupDiscounted = false;
    QString SegmentNumberCSV;
    QString POSNumberCSV;
    int CustomerNumber = -1;
    int RoomTypeNumber = 0;
    bool OnlyWithPrices = false;
    QList<int>* RoomTypeNumberList = nullptr;
    QList<int>* ColorIDList = nullptr;
    QList<int>* GridsColorIDList = nullptr;

    void Clear(QList<int>* ARoomTypeNumberList, QList<int>* AColorIDList)
    {
        *this = TProductSelectRatesParams();
        RoomTypeNumberList = ARoomTypeNumberList;
        ColorIDList = AColorIDList;
    }
};

} // namespace vendrix
