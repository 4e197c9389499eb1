#pragma once
// The manager of the rate products. Behind the product search it owns one
// product query, runs the search from a TCriteriaProduct and applies its
// changes. Its class functions answer the reservation rows and the product
// picker: the rate periods of a plus product (RateCalculator), whether a product
// may be sold for a stay and why not, the day colour match, a product's segment
// and point of sale, its colours, currency rate and group flag, and the picker's
// selection narrowed to the products the channel still has rooms allocated for.

#include "core/ServicePoint.h"
#include "data/framework/BaseCriteria.h"
#include "products/ProductFX.h"
#include "reservations/RatePricing.h"
#include "search/framework/BaseSearchMX.h"
#include "uisettings/ColumnLayout.h"

#include <QList>
#include <QSet>
#include <memory>
#include <vector>

namespace vendrix {

// What the product search asks: name, kind, which products besides those still
// sold, and board, type, sub-type and packet names.
class TCriteriaProduct : public TBaseCriteria {
public:
    QString ProductName;
    TProductType ProductKind = ptOvernight;
    QString CheckedHotels;
    TSearchCriteriaProductIncludes ProductIncludes;
    QString PensionType;
    QString ProductType;
    QString ProductSubType;
    QString PacketName;

    // Whether any text criterion is entered.
    bool Exist() const override;
    void ProductInclude(TSearchCriteriaProductInclude AType, bool AInclude);
};

// The rooms the channel still has allocated: which of the listed products have
// an allocation left for the stay. The channel area installs its own; until then
// this system has no channel and a selection stands as it is.
class IRateLevelAllocation {
public:
    virtual ~IRateLevelAllocation() = default;
    // Whether a channel exists for this system.
    virtual bool AnyChannel() = 0;
    virtual QSet<int> ProductsWithAllocation(int AHotelNumber, const QDate& AArrival, const QDate& ADeparture,
                                             const QDateTime& ABookingDate, int ARoomTypeNumber,
                                             const QList<int>& AProducts, int ANumberOfRooms) = 0;
};

class TNoRateLevelAllocation : public IRateLevelAllocation {
public:
    static constexpr const char* kServiceName = "products: rate-level allocation";
    static constexpr const char* kServiceOwner = "channel";
    bool AnyChannel() override { return false; }
    QSet<int> ProductsWithAllocation(int, const QDate&, const QDate&, const QDateTime&, int,
                                     const QList<int>& AProducts, int) override
    {
        return QSet<int>(AProducts.begin(), AProducts.end());
    }
};

using TRateLevelAllocation = TServiceInterface<IRateLevelAllocation, TNoRateLevelAllocation>;

class TProductMX : public TBaseSearchMX {
public:
    explicit TProductMX(TDbState* AState = nullptr);
    TProductMX(TDbState* AState, const QString& APropSaverName);
    ~TProductMX() override;

    QString ClassName() const override { return QStringLiteral("TProductMX"); }

    void DiscardData() override {}
    // Writes the result's changes; false without a result.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    // Runs the search of the criteria; true when it found a product.
    bool RefreshData() override;
    bool ValidateData() override { return false; }
    TCriteriaProduct* Criteria() override;
    TProductFX* Products() { return FProductFX.get(); }
    // The saved layout's fields, else those the result shows by default.
    QString VisibleFieldNames(const QString& ASettingsName) override;

    // The product search's result columns in their order, captions translated;
    // the hotel's name only in a database of several hotels.
    static std::vector<TColumnProperty> SearchColumns(bool AMultiProperty);
    // The fields shown by default (";A;B;").
    static QString DefaultVisibleFields(bool AMultiProperty);

    // The stay cut into rate periods wherever the day price changes, at most
    // NumberOfPeriods of them (the last takes all later days at their average
    // price); the departure day adds only its departure add-on, on the last night,
    // so the periods cost what the stay costs. False, with ARec cleared, when the
    // product is no plus product
    // (neither the setting nor the product asks for one), when NumberOfPeriods
    // is not 1 to 4 and when the departure is before the arrival. The day prices
    // come from one read of the grid.
    static bool RateCalculator(const TPlusProductParams& APlusProductParams, TPlusProductRec& ARec);
    // Whether the product may be sold in the hotel for the stay; every condition
    // that forbids it is in AConditionErrors (only ceProductDoesNotExist for a
    // product that does not exist). The second form also forbids a night priced 0
    // where that is not allowed.
    static bool IsProductValid(int AProductNumber, int AHotelNumber, const QDateTime& AStartDate,
                               const QDateTime& AEndDate, bool ACheckForMatchingDayColor,
                               bool AVacantRoomsInclAllotment, TProductConditionErrors& AConditionErrors);
    static bool IsProductValid(int AProductNumber, int AHotelNumber, const QDateTime& AStartDate,
                               const QDateTime& AEndDate, int ARoomType, int AAdults, bool ACheckForMatchingDayColor,
                               bool AVacantRoomsInclAllotment, TProductConditionErrors& AConditionErrors);
    // Whether the day products of a booking's hall lines are valid from the day
    // of AArrivalDatetime to the day of ADepartureDatetime (a time before the
    // hotel's day start, hsArr24HoursStarts, belongs to the day before). The
    // booking is the hall line's; when it is an attendee of a main booking, every
    // attendee booking of that main one. A line's product (above 0) is valid when
    // it is a day product whose validity holds the days. True only when there is
    // a product line and none is invalid; AProductNameList gets the names of the
    // invalid ones, ", " between them.
    static bool IsProductsValid(TDbState* AState, int AHallLineNumber, const QDateTime& AArrivalDatetime,
                                const QDateTime& ADepartureDatetime, QString& AProductNameList);
    // Whether the product's day colours allow the date at the vacancy: the
    // hotel's own when it has day colours of its own (availability bands above 0
    // vacant rooms), else the whole database's.
    static bool MatchDayColor(int AHotelNumber, int AProductNumber, const QDate& ADate, bool AVacantRoomsInclAllotment);
    // The product's first market segment and point of sale, 0 when none.
    static void GetSegmentAndPOS(int AProductNumber, int& ASegment, int& APOS);
    // The colour values of the product's colours, in the links' order.
    static QList<int> GetColorsAsList(int AProductID);
    // The product's colour IDs; for -1 every colour ID any product uses.
    static QList<int> GetColorIDsAsList(int AProductID);
    static TCurrency GetCurrencyRate(int AProductID);
    static bool IsGroupProduct(int AProductNumber);
    // Opens AProductFX on the picker's search (a currency of 0 is the hotel's)
    // and, where this system has a channel, leaves out the products without an
    // allocation left for the stay.
    static void SelectAndFilterByRateLevel(TProductFX& AProductFX, const TProductSearchParams& AParams);

private:
    std::unique_ptr<TProductFX> FProductFX;
    std::unique_ptr<TCriteriaProduct> FCriteria;
};

} // namespace vendrix
