#pragma once
// The bases of the editable row sets of a reservation below its head.
//
// TBaseReservation: a dataset-like row set with bookmarks that converts all its
// prices to a new currency rate. TBaseReservationPerson: what a reservation
// person and a room booking line share: the product and up to three further rate
// products with the days they start on (the four price periods), their prices,
// the stay, the guests, the hotel and the channel send state, and the price
// operations written once on them.
//
// A row's price periods: period 1 starts on the arrival day under ProductNumber;
// period k (2..4) exists when Dayk is above 0 and starts on day Dayk of the stay
// (day 1 = arrival) under ProductNumberk. A period ends where the next existing
// one starts, the last at departure. Price is the first-day price of the row and
// TotalPrice its total (the periods' totals added up when there are periods).
// Prices come from the rate products (TRatePricing); a price they cannot give
// leaves the row's stored price as it is.

#include "core/Currency.h"
#include "data/framework/OrvantaDatasetPITE.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/SendStateList.h"
#include "rooms/RoomTL.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <array>
#include <functional>

namespace vendrix {

class TBaseProductsFX;
class TRowSet;
struct TLinePriceRequest;

// Which notes name-list creation copies to the persons it makes.
using TNoteSetting = std::array<bool, 9>;
struct TNoteSetup {
    TNoteSetting AdultNotes{};
    TNoteSetting Children1Notes{};
    TNoteSetting Children2Notes{};
    bool CopyNote1 = false;
    bool CopyNote2 = false;
    bool CopyNote3 = false;
    int HotelCustomerNumber = 0;

    // Every note of every guest and the first copied note on, the other two off.
    void Clear();
};

class TBaseReservation : public TOrvantaDatasetPITE {
public:
    // Raised once per row while the prices are converted.
    std::function<void(const TCurrency& ANewCurrencyRate)> OnNewCurrency;

    // Converts every row's prices from the old rate to the new, each row edited
    // and posted in turn; the current row stays current. The answer says nothing.
    bool UpdatePricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate, const TCurrency& ANewCurrencyRate);

    virtual void UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                                    const TCurrency& ANewCurrencyRate) = 0;
    // The current row edited, converted, announced (OnNewCurrency) and posted.
    void ConvertRow(const TCurrency& AOldCurrencyRate, const TCurrency& ANewCurrencyRate);
    virtual QByteArray GetBookmark() = 0;
    virtual void GotoBookmark(const QByteArray& ASavePlace) = 0;
    virtual void FreeBookmark(const QByteArray& ASavePlace) = 0;

protected:
    // A bookmark of a row set is its current row's place; a place no longer
    // there is not gone to.
    static QByteArray RowBookmark(const TRowSet& ARows, bool AOpen);
    static void GotoRowBookmark(TRowSet& ARows, bool AOpen, const QByteArray& ASavePlace);
};

class TBaseReservationPerson : public TBaseReservation {
public:
    TOverbookedAcceptedType OverbookAccepted = oatNotAsked;
    // A NULL product reads -1 (no rate product) instead of 0.
    bool ProductNumberNullIsNulProduct = false;

    // --- The row's fields, reached through the concrete class's columns
    virtual bool AutoPlusProduct() const = 0;
    virtual void SetAutoPlusProduct(bool AValue) = 0;
    virtual int ProductNumber() const = 0;
    virtual void SetProductNumber(int AValue) = 0;
    // APeriod 2..4 for the products, days and split bills of the later periods,
    // 1..4 for the period prices and flags (PriceOverwritten is period 1's flag).
    virtual int PeriodProductNumber(int APeriod) const = 0;
    virtual void SetPeriodProductNumber(int APeriod, int AValue) = 0;
    virtual int Day(int APeriod) const = 0;
    virtual void SetDay(int APeriod, int AValue) = 0;
    virtual TCurrency FirstPrice(int APeriod) const = 0;
    virtual void SetFirstPrice(int APeriod, const TCurrency& AValue) = 0;
    virtual TCurrency PeriodTotalPrice(int APeriod) const = 0;
    virtual void SetPeriodTotalPrice(int APeriod, const TCurrency& AValue) = 0;
    virtual bool PeriodPriceOverwritten(int APeriod) const = 0;
    virtual void SetPeriodPriceOverwritten(int APeriod, bool AValue) = 0;
    virtual int SplitBillNumber(int APeriod) const = 0;
    virtual void SetSplitBillNumber(int APeriod, int AValue) = 0;
    virtual TCurrency Price() const = 0;
    virtual void SetPrice(const TCurrency& AValue) = 0;
    virtual TCurrency TotalPrice() const = 0;
    virtual void SetTotalPrice(const TCurrency& AValue) = 0;
    virtual QDate ArrivalDate() const = 0;
    virtual void SetArrivalDate(const QDate& AValue) = 0;
    virtual QTime ArrivalTime() const = 0;
    virtual void SetArrivalTime(const QTime& AValue) = 0;
    virtual QDate DepartureDate() const = 0;
    virtual void SetDepartureDate(const QDate& AValue) = 0;
    virtual QTime DepartureTime() const = 0;
    virtual void SetDepartureTime(const QTime& AValue) = 0;
    QDateTime Arrival() const { return QDateTime(ArrivalDate(), ArrivalTime()); }
    QDateTime Departure() const { return QDateTime(DepartureDate(), DepartureTime()); }
    void SetArrival(const QDateTime& AValue);
    void SetDeparture(const QDateTime& AValue);
    virtual int Adults() const = 0;
    virtual void SetAdults(int AValue) = 0;
    virtual int Children1() const = 0;
    virtual void SetChildren1(int AValue) = 0;
    virtual int Children2() const = 0;
    virtual void SetChildren2(int AValue) = 0;
    virtual int ReservationGroup() const = 0;
    virtual void SetReservationGroup(int AValue) = 0;
    virtual TReservationState SendState() const = 0;
    virtual void SetSendState(TReservationState AValue) = 0;
    // The booked room type the row is priced by.
    virtual int PricingRoomTypeNumber() const = 0;
    virtual TNameListSetting NameListSetting() = 0;
    int SearchHotelNumber() const { return FSearchHotelNumber; }
    virtual void SetSearchHotelNumber(int AValue) { FSearchHotelNumber = AValue; }
    virtual int HotelNumber() const { return FHotelNumber; }
    // Also derives the hotel's customer number.
    virtual void SetHotelNumber(int AValue);
    int HotelCustomerNumber() const { return FHotelCustomerNumber; }
    virtual TRowSet* RowDataSet() = 0;

    // --- The price operations
    // Prices the current row afresh from its product (nothing for a product below
    // 1). ACancelUpdateRoomLinePrices keeps the post from re-pricing a room line.
    void UpdatePrice(const TCurrency& ARateCap, const TCurrency& AFlatDiscount, bool ACancelUpdateRoomLinePrices);
    // Gives the current row a new product and prices it from it.
    void ChangeProduct(int AProductNumber, const TCurrency& ARateCap, const TCurrency& AFlatDiscount);
    // Prices each period of the current row again for the guests (a discount
    // percent above 0 applies to the periods not overwritten).
    void RecalcPlusProduct(const TCurrency& ADiscountPercent);
    void RecalcPlusProduct(int AAdults, int AChildren1, int AChildren2, const TCurrency& ADiscountPercent);
    // Every row reads rView again.
    void ResetSendState() { FSendStateList.Clear(); }
    // The hotel's default arrival (departure) time when the row's products book
    // rooms at it, else the row's own time.
    QTime DefaultArrivalTime() const;
    QTime DefaultDepartureTime() const;

    void UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                            const TCurrency& ANewCurrencyRate) override;

protected:
    // The row's later periods and their prices emptied, no period overwritten.
    void ClearPlusProducts();
    // Price and TotalPrice from the product over the whole stay.
    void CalculateProductPrice(const TCurrency& ARateCap, const TCurrency& AFlatDiscount);
    // The plus product's periods when the price must stay fixed.
    void ApplyRatePeriods(const TCurrency& ARateCap, const TCurrency& AFlatDiscount);
    bool AlwaysOverwritten(int AProductNumber) const;
    // Clears the room-line change flag of the concrete class (room lines only).
    virtual void CancelRoomLineRecalculation() {}
    int HotelOfRoomType() const;
    // The row's rate product AOwn made to stand on product AProduct, or closed
    // for a null one.
    static void PlaceProduct(TBaseProductsFX& AOwn, const QVariant& AProduct);
    // The number of the product AQuery stands on; 0 when it is missing, closed or empty.
    static int StandingProductNumber(TBaseProductsFX* AQuery);
    // The row's four periods (product, start day, override, day price and
    // total; period 1 on the row's own total) into a line price request.
    void FillPricePeriods(TLinePriceRequest& ARequest) const;

    TSendStateList FSendStateList;

private:
    int FSearchHotelNumber = -1;
    int FHotelNumber = 0;
    int FHotelCustomerNumber = 0;
};

} // namespace vendrix
