/*
 * Prices products by running stored procedures: one day, a whole stay, a stay split over four
 * slots, part of a reservation, a span with clock times, and add-ons. The methods that run a
 * procedure clear their amounts, fill its parameters, execute it and only then read its output
 * parameters, so a call with nothing to price returns zero. CalculatePricesDay and CalculatePrices
 * let PricedProduct choose the product and keep their procedure object in the class for the next
 * call; the other methods create theirs per call. CalculatePricesExt runs no procedure itself but
 * cuts the stay into pieces and adds up what CalculatePrices returns.
 */
#include "products/ProductFX.h"

#include "data/sets/StoredProc.h"

#include <QDateTime>
#include <algorithm>

namespace vendrix {

namespace {

// The product a price is asked for, 0 when none is priced: the record's product,
// or the current row's for 0 and below; none for a room type below 0 or a room
// type without persons.
int PricedProduct(TProductFX& AProducts, const TProductCalcPriceRecord& ARecord)
{
    // -1 has to be tested before the fallback below, because it asks for no price at all while 0
    // and the other negative numbers take the current row's product.
    int product = ARecord.ExternalProductNumber;
    if (product == -1)
        return 0;
    if (product <= 0) {
        if (!AProducts.ActiveDataset().Active())
            return 0;
        product = AProducts.Properties().ProductNumber();
        if (product <= 0)
            return 0;
    }
    // The first cast makes the whole sum 64-bit, so three large counts cannot overflow. Room type
    // 0 is priced even when the sum is 0.
    const qint64 persons = qint64(ARecord.AdultPax) + ARecord.Child1Pax + ARecord.Child2PAX;
    if (ARecord.RoomTypeNumber < 0 || (ARecord.RoomTypeNumber > 0 && persons <= 0))
        return 0;
    return product;
}

QDateTime Midnight(const QDate& ADate)
{
    // The procedures get a date and time parameter, so a plain date is sent as 00:00 local time.
    return QDateTime(ADate, QTime(0, 0));
}

} // namespace

// Defined here because destroying the kept procedure objects needs the complete TExtStoredProc
// type, which this file includes.
TProductFX::~TProductFX() = default;

void TProductFX::CalculatePricesDay(const TProductCalcPriceRecord& AProductCalcPriceRecord, TCurrency& ADayPrice)
{
    // Cleared before the early return, so the caller's old amount cannot pass for a price.
    ADayPrice = TCurrency();
    const TProductCalcPriceRecord& r = AProductCalcPriceRecord;
    const int product = PricedProduct(*this, r);
    if (product <= 0)
        return;
    // Created at the first priced call and reused afterwards. Every parameter below is written on
    // each call, so nothing carries over from the previous record.
    if (!FDayPriceProc)
        FDayPriceProc = std::make_unique<TExtStoredProc>(QStringLiteral("ProductPricesDay"));
    TExtStoredProc& proc = *FDayPriceProc;
    proc.ParamByName(QStringLiteral("OldProductNumber")).Value = product;
    proc.ParamByName(QStringLiteral("ArrivalDate")).Value = Midnight(r.ArrivalDate);
    proc.ParamByName(QStringLiteral("DepartureDate")).Value = Midnight(r.DepartureDate);
    proc.ParamByName(QStringLiteral("PriceDate")).Value = Midnight(r.PriceDate);
    proc.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = r.RoomTypeNumber;
    proc.ParamByName(QStringLiteral("NumberOfRooms")).Value = r.NumberOfRooms;
    proc.ParamByName(QStringLiteral("AdultPax")).Value = r.AdultPax;
    proc.ParamByName(QStringLiteral("Child1Pax")).Value = r.Child1Pax;
    proc.ParamByName(QStringLiteral("Child2Pax")).Value = r.Child2PAX;
    proc.ParamByName(QStringLiteral("AGetPackage")).Value = false;
    proc.ExecProc();
    // Tells whether this day's add-on is left out: type 0 on the arrival day, type 1 on the days
    // strictly between, type 2 on the departure day; any other type keeps it. For a stay from the
    // 10th to the 13th, type 1 leaves it out on the 11th and 12th.
    const bool leftOut = (r.ExcludeAddonType == 0 && r.PriceDate == r.ArrivalDate)
                         || (r.ExcludeAddonType == 1 && r.PriceDate > r.ArrivalDate && r.PriceDate < r.DepartureDate)
                         || (r.ExcludeAddonType == 2 && r.PriceDate == r.DepartureDate);
    // The day price itself is returned whatever the type; only the add-on depends on leftOut.
    ADayPrice = proc.GetParamAsCurrency(QStringLiteral("CalcPriceDay"));
    if (!leftOut)
        ADayPrice = ADayPrice + proc.GetParamAsCurrency(QStringLiteral("Addon"));
}

void TProductFX::CalculatePrices(const TProductCalcPriceRecord& AProductCalcPriceRecord, TCurrency& ATotalPrice,
                                 TCurrency& AArrivalPrice, bool& AForcePriceOverwrite)
{
    ATotalPrice = TCurrency();
    AArrivalPrice = TCurrency();
    AForcePriceOverwrite = false;
    const TProductCalcPriceRecord& r = AProductCalcPriceRecord;
    const int product = PricedProduct(*this, r);
    if (product <= 0)
        return;
    // Kept apart from FDayPriceProc because it is bound to another procedure with its own
    // parameters.
    if (!FStayPriceProc)
        FStayPriceProc = std::make_unique<TExtStoredProc>(QStringLiteral("ProductPrices"));
    TExtStoredProc& proc = *FStayPriceProc;
    proc.ParamByName(QStringLiteral("PlusProduct")).Value = r.PlusProduct;
    proc.ParamByName(QStringLiteral("OldProductNumber")).Value = product;
    proc.ParamByName(QStringLiteral("StartDate")).Value = Midnight(r.ArrivalDate);
    // The end is the departure day, not the last night: arriving on the 1st for 3 days sends the
    // 4th, and 0 days sends the arrival date twice.
    proc.ParamByName(QStringLiteral("EndDate")).Value = Midnight(r.ArrivalDate.addDays(r.NumberOfDays));
    proc.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = r.RoomTypeNumber;
    proc.ParamByName(QStringLiteral("NumberOfRooms")).Value = r.NumberOfRooms;
    proc.ParamByName(QStringLiteral("AdultPax")).Value = r.AdultPax;
    proc.ParamByName(QStringLiteral("Child1Pax")).Value = r.Child1Pax;
    proc.ParamByName(QStringLiteral("Child2Pax")).Value = r.Child2PAX;
    proc.ParamByName(QStringLiteral("ACustomerNumber")).Value = r.CustomerNumber;
    proc.SetParamAsCurrency(QStringLiteral("ARateCap"), r.RateCap);
    proc.SetParamAsCurrency(QStringLiteral("AFlatDiscount"), r.FlatDiscount);
    proc.ParamByName(QStringLiteral("AHotelNumber")).Value = r.HotelNumber;
    proc.ExecProc();
    AArrivalPrice = proc.GetParamAsCurrency(QStringLiteral("CalcArrivalPrice"));
    ATotalPrice = proc.GetParamAsCurrency(QStringLiteral("CalcTotalPrice"));
    AForcePriceOverwrite = proc.ParamByName(QStringLiteral("AForcepriceoverwrite")).Value.toBool();
    // With an overwritten price the add-on part is taken out of the total, so 120 with an
    // AddonAmount of 20 returns 100. The arrival price stays as the procedure gave it.
    if (r.IsPriceOverwritten)
        ATotalPrice = ATotalPrice - proc.GetParamAsCurrency(QStringLiteral("AddonAmount"));
}

void TProductFX::CalculatePricesExt(const QDate& AArrivalDate, const QDate& ADepartureDate, int ARoomTypeNumber,
                                    int ANumberOfRooms, int AAdults, int AChildren1, int AChildren2,
                                    const TSlot (&ASlots)[4], int AHotelNumber, TCurrency& ADayPrice,
                                    TCurrency& ATotalPrice)
{
    // One local object prices all slots, so they share a single procedure object and this object's
    // own FStayPriceProc is not used.
    TProductFX products;
    ATotalPrice = TCurrency();
    const int nights = static_cast<int>(AArrivalDate.daysTo(ADepartureDate));
    int end = nights;
    // Walks from the last slot to the first, because a slot ends the day before the next filled
    // slot starts. With 5 nights and a second slot from day 3, that slot gets days 3 to 5 and the
    // first slot days 1 and 2.
    for (int slot = 3; slot >= 0; --slot) {
        const TSlot& s = ASlots[slot];
        // An empty slot leaves end alone, so the slot before it also covers these days. The test
        // also means CalculatePrices gets a positive product and does not fall back to a current
        // row.
        if (s.ProductNumber <= 0)
            continue;
        // The first slot starts on day 1 whatever its Day says.
        const int start = slot == 0 ? 1 : s.Day;
        const int days = end - start + 1;
        // A stay that leaves on the day it arrives is its first slot's one day; a
        // slot without a night of its own costs nothing.
        const bool sameDay = nights == 0 && slot == 0;
        if (days <= 0 && !sameDay) {
            // A slot skipped here starts after end, so the minimum keeps end as it was: with 3
            // nights and a slot from day 6, end stays 3 instead of growing to 5.
            end = std::min(end, start - 1);
            continue;
        }
        TCurrency total;
        TCurrency firstDay;
        if (s.PriceOverwritten) {
            // A same-day stay has 0 days but is charged one day price.
            total = s.DayPrice * qMax(days, 1);
            firstDay = s.DayPrice;
        } else {
            TProductCalcPriceRecord r;
            r.Clear();
            // Slot days count from 1, so day 1 is the arrival date itself.
            r.ArrivalDate = AArrivalDate.addDays(start - 1);
            r.NumberOfDays = static_cast<quint16>(qMax(days, 0));
            r.RoomTypeNumber = ARoomTypeNumber;
            r.NumberOfRooms = ANumberOfRooms;
            r.AdultPax = AAdults;
            r.Child1Pax = AChildren1;
            r.Child2PAX = AChildren2;
            r.ExternalProductNumber = s.ProductNumber;
            r.HotelNumber = AHotelNumber;
            bool force = false;
            products.CalculatePrices(r, total, firstDay, force);
        }
        ATotalPrice = ATotalPrice + total;
        // The day price returned is that of the stay's first day, which only the first slot holds.
        if (slot == 0)
            ADayPrice = firstDay;
        end = start - 1;
    }
}

// Prices the part from ACalculateArrival to ACalculateDeparture of a reservation whose full dates
// are passed along. The product number goes to the procedure unchecked, without the tests of
// PricedProduct.
void TProductFX::CalculatePricesPeriod(const QDateTime& AReservationArrival, const QDateTime& AReservationDeparture,
                                       int AAdultPax, int AChild1Pax, int AChild2PAX, int AProductNumber,
                                       int ARoomTypeNumber, const QDateTime& ACalculateArrival,
                                       const QDateTime& ACalculateDeparture, bool AOnlyAddon, int ARealAdultPax,
                                       int ARealChild1Pax, int ARealChild2PAX, TCurrency& ATotalPrice, bool AInclAddOn)
{
    ATotalPrice = TCurrency();
    // This procedure takes its dates as yyyyMMdd text, so the clock time is dropped: arrivals at
    // 09:00 and 14:30 on one day send the same value.
    const auto day = [](const QDateTime& AMoment) { return AMoment.date().toString(QStringLiteral("yyyyMMdd")); };
    TExtStoredProc proc(QStringLiteral("ProductPricePeriod"));
    proc.ParamByName(QStringLiteral("ReservationArrival")).Value = day(AReservationArrival);
    proc.ParamByName(QStringLiteral("ReservationDeparture")).Value = day(AReservationDeparture);
    proc.ParamByName(QStringLiteral("Adults")).Value = AAdultPax;
    proc.ParamByName(QStringLiteral("Children1")).Value = AChild1Pax;
    proc.ParamByName(QStringLiteral("Children2")).Value = AChild2PAX;
    proc.ParamByName(QStringLiteral("ProductNumber")).Value = AProductNumber;
    proc.ParamByName(QStringLiteral("RoomTypeNumber")).Value = ARoomTypeNumber;
    proc.ParamByName(QStringLiteral("PeriodStartDate")).Value = day(ACalculateArrival);
    proc.ParamByName(QStringLiteral("PeriodEndDate")).Value = day(ACalculateDeparture);
    proc.ParamByName(QStringLiteral("OnlyAddon")).Value = AOnlyAddon;
    proc.ParamByName(QStringLiteral("RealAdults")).Value = ARealAdultPax;
    proc.ParamByName(QStringLiteral("RealChildren1")).Value = ARealChild1Pax;
    proc.ParamByName(QStringLiteral("RealChildren2")).Value = ARealChild2PAX;
    proc.ParamByName(QStringLiteral("InclAddon")).Value = AInclAddOn;
    proc.ExecProc();
    ATotalPrice = proc.GetParamAsCurrency(QStringLiteral("TotalProductPrice"));
}

void TProductFX::CalculateProductPricePerHour(int AProductNumber, const QDateTime& AArrivalDatetime,
                                              const QDateTime& ADepartureDatetime, int ANumberOfRooms,
                                              TCurrency& ATotalPrice, TCurrency& AArrivalPrice, int AHotelNumber)
{
    ATotalPrice = TCurrency();
    AArrivalPrice = TCurrency();
    if (AProductNumber < 1)
        return;
    // Runs the same procedure as CalculatePrices, but with the real clock times and without room
    // type or persons. It leaves the customer, rate cap and discount parameters unset, so sharing
    // FStayPriceProc would let values of an earlier stay slip in.
    TExtStoredProc proc(QStringLiteral("ProductPrices"));
    proc.ParamByName(QStringLiteral("PlusProduct")).Value = false;
    proc.ParamByName(QStringLiteral("OldProductNumber")).Value = AProductNumber;
    proc.ParamByName(QStringLiteral("StartDate")).Value = AArrivalDatetime;
    proc.ParamByName(QStringLiteral("EndDate")).Value = ADepartureDatetime;
    proc.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = 0;
    proc.ParamByName(QStringLiteral("NumberOfRooms")).Value = ANumberOfRooms;
    proc.ParamByName(QStringLiteral("AdultPax")).Value = 0;
    proc.ParamByName(QStringLiteral("Child1Pax")).Value = 0;
    proc.ParamByName(QStringLiteral("Child2Pax")).Value = 0;
    proc.ParamByName(QStringLiteral("AHotelNumber")).Value = AHotelNumber;
    proc.ExecProc();
    AArrivalPrice = proc.GetParamAsCurrency(QStringLiteral("CalcArrivalPrice"));
    ATotalPrice = proc.GetParamAsCurrency(QStringLiteral("CalcTotalPrice"));
}

void TProductFX::GetAddonPrice(int AProductNumber, const TCurrency& AFirstDayPrice, const QDate& AArrival,
                               quint16 ADays, int ARoomTypeNumber, qint16 AAdultPax, qint16 AChild1Pax,
                               qint16 AChild2PAX, TCurrency& AAddonPrice)
{
    AAddonPrice = TCurrency();
    // A product below 1 costs nothing here; there is no fallback to the current row.
    if (AProductNumber < 1)
        return;
    TExtStoredProc proc(QStringLiteral("CalcAddonPrice"));
    proc.SetParamAsCurrency(QStringLiteral("AFirstDayPrice"), AFirstDayPrice);
    proc.ParamByName(QStringLiteral("AProductNumber")).Value = AProductNumber;
    proc.ParamByName(QStringLiteral("AStartDate")).Value = Midnight(AArrival);
    proc.ParamByName(QStringLiteral("ANumberOfDays")).Value = int(ADays);
    proc.ParamByName(QStringLiteral("ARoomTypeNumber")).Value = ARoomTypeNumber;
    proc.ParamByName(QStringLiteral("AdultPax")).Value = AAdultPax;
    proc.ParamByName(QStringLiteral("Child1Pax")).Value = AChild1Pax;
    proc.ParamByName(QStringLiteral("Child2Pax")).Value = AChild2PAX;
    proc.ExecProc();
    AAddonPrice = proc.GetParamAsCurrency(QStringLiteral("TotalPrice"));
}

} // namespace vendrix
