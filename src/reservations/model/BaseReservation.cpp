/*
 * Prices the rows of a reservation and keeps their amounts consistent when the product, the number
 * of persons or the currency rate changes. A stay has up to four consecutive rate periods, the
 * first of which uses the row's own product. UpdatePrice and ChangeProduct clear the periods,
 * price the whole stay as one product and then let ApplyRatePeriods split it where the product
 * calls for that. RecalcPlusProduct reprices periods that already exist and adds them up into the
 * row total. The helpers that set values expect the row to be in edit state, while the public
 * entry points do the Edit and Post around them.
 */
#include "reservations/model/BaseReservation.h"

#include "core/Decimal.h"
#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "reservations/RatePricing.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/fx/BaseProductsFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void TNoteSetup::Clear()
{
    // Cleared does not mean all off: the person notes and the first note are switched on, the
    // other two are off.
    AdultNotes.fill(true);
    Children1Notes.fill(true);
    Children2Notes.fill(true);
    CopyNote1 = true;
    CopyNote2 = false;
    CopyNote3 = false;
    HotelCustomerNumber = 0;
}

bool TBaseReservation::UpdatePricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                                       const TCurrency& ANewCurrencyRate)
{
    // The loop ends behind the last row, so the place is kept and restored for the caller. An
    // empty set also returns true.
    const QByteArray place = GetBookmark();
    for (First(); !IsEOF(); Next())
        ConvertRow(AOldCurrencyRate, ANewCurrencyRate);
    GotoBookmark(place);
    FreeBookmark(place);
    return true;
}

void TBaseReservation::ConvertRow(const TCurrency& AOldCurrencyRate, const TCurrency& ANewCurrencyRate)
{
    Edit();
    UpdateRowPricesWithNewCurrencyRate(AOldCurrencyRate, ANewCurrencyRate);
    // The handler runs after the prices are converted but before the Post, so what it changes in
    // the row is stored together with them.
    if (OnNewCurrency)
        OnNewCurrency(ANewCurrencyRate);
    Post();
}

QByteArray TBaseReservation::RowBookmark(const TRowSet& ARows, bool AOpen)
{
    // -1 marks a closed row set, which GotoRowBookmark then ignores.
    return QByteArray::number(AOpen ? ARows.RecNo() : -1);
}

void TBaseReservation::GotoRowBookmark(TRowSet& ARows, bool AOpen, const QByteArray& ASavePlace)
{
    // Positions count from 0. With 5 rows, place 4 is the last; if a row has been deleted since, 4
    // is out of range and the current row stays. Text that is no number reads as 0, the first row.
    const int place = ASavePlace.toInt();
    if (AOpen && place >= 0 && place < ARows.RecordCount())
        ARows.SetRecNo(place);
}

// ---------------------------------------------------------------- fields

void TBaseReservationPerson::SetArrival(const QDateTime& AValue)
{
    SetArrivalDate(AValue.date());
    SetArrivalTime(AValue.time());
}

void TBaseReservationPerson::SetDeparture(const QDateTime& AValue)
{
    SetDepartureDate(AValue.date());
    SetDepartureTime(AValue.time());
}

void TBaseReservationPerson::SetHotelNumber(int AValue)
{
    FHotelNumber = AValue;
    int customer = 0;
    // The customer number always follows the hotel, because the default arrival and departure
    // times are read from the settings by it. An unknown hotel gives 0.
    FHotelCustomerNumber = TCustomerFX::GetCustomerNumberFromHotelNumber(AValue, customer) ? customer : 0;
}

int TBaseReservationPerson::HotelOfRoomType() const
{
    // The hotel comes from the room type being priced, not from the hotel number stored by
    // SetHotelNumber, so the two can differ.
    return TRoomTypeFX::GetRoomTypeNumberHotelNumber(PricingRoomTypeNumber());
}

// A null product closes the query, which StandingProductNumber then reports as 0. Otherwise the
// query is opened if needed and moved only when it is not already on the product.
void TBaseReservationPerson::PlaceProduct(TBaseProductsFX& AOwn, const QVariant& AProduct)
{
    if (!AProduct.isValid() || AProduct.isNull()) {
        AOwn.Close();
        return;
    }
    if (!AOwn.Active())
        AOwn.Open();
    // The end of the data is tested first, because there is no current row there to compare.
    if (AOwn.Eof() || AOwn.Properties().ProductNumber() != AProduct.toInt())
        AOwn.Locate(QStringLiteral("ProductNumber"), {AProduct});
}

int TBaseReservationPerson::StandingProductNumber(TBaseProductsFX* AQuery)
{
    return AQuery && AQuery->Active() && !AQuery->Eof() ? AQuery->Properties().ProductNumber() : 0;
}

void TBaseReservationPerson::FillPricePeriods(TLinePriceRequest& ARequest) const
{
    for (int period = 1; period <= 4; ++period) {
        // Periods count from 1 and the arrays from 0, so period 3 goes to index 2. Period 1 takes
        // product and total from the row's main fields, and its day is 0 because it starts on
        // arrival.
        const size_t k = size_t(period - 1);
        ARequest.ProductNumber[k] = period == 1 ? ProductNumber() : PeriodProductNumber(period);
        ARequest.Day[k] = period == 1 ? 0 : Day(period);
        ARequest.PriceOverwritten[k] = PeriodPriceOverwritten(period);
        ARequest.DayPrice[k] = FirstPrice(period);
        ARequest.TotalPrice[k] = period == 1 ? TotalPrice() : PeriodTotalPrice(period);
    }
}

void TBaseReservationPerson::UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                                                const TCurrency& ANewCurrencyRate)
{
    const auto convert = [&](const TCurrency& AAmount) {
        return TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(AAmount, AOldCurrencyRate, ANewCurrencyRate);
    };
    SetPrice(convert(Price()));
    for (int period = 1; period <= 4; ++period)
        SetFirstPrice(period, convert(FirstPrice(period)));
    // The total is converted by itself and not added up from the periods. A stay without rate
    // periods has zero period totals after ClearPlusProducts, so a sum would lose its price.
    SetTotalPrice(convert(TotalPrice()));
    for (int period = 1; period <= 4; ++period)
        SetPeriodTotalPrice(period, convert(PeriodTotalPrice(period)));
}

QTime TBaseReservationPerson::DefaultArrivalTime() const
{
    // One rule covers all four products of the stay. If it does not ask for the default, the row's
    // own time is returned unchanged.
    if (TRatePricing::Get()->UseDefaultBookTimeForRooms(ProductNumber(), PeriodProductNumber(2), PeriodProductNumber(3),
                                                        PeriodProductNumber(4)))
        return THotelSetupTX::SettingTime(hsTimeOfArrivalForRes, HotelCustomerNumber());
    return ArrivalTime();
}

QTime TBaseReservationPerson::DefaultDepartureTime() const
{
    if (TRatePricing::Get()->UseDefaultBookTimeForRooms(ProductNumber(), PeriodProductNumber(2), PeriodProductNumber(3),
                                                        PeriodProductNumber(4)))
        return THotelSetupTX::SettingTime(hsTimeOfDepartureForRes, HotelCustomerNumber());
    return DepartureTime();
}

// ---------------------------------------------------------------- prices

bool TBaseReservationPerson::AlwaysOverwritten(int AProductNumber) const
{
    // Either the product's own flag or the hotel setting is enough.
    return TRatePricing::Get()->GetAlwaysSetPriceOverwrite(AProductNumber)
           || THotelSetupTX::SettingBool(hsCheckInAlwaysSetPriceOverwrite, 0);
}

// Period 1 loses its prices and its overwrite flag but keeps its product. The caller therefore has
// to set the flag again afterwards.
void TBaseReservationPerson::ClearPlusProducts()
{
    for (int period = 2; period <= 4; ++period) {
        SetPeriodProductNumber(period, 0);
        SetDay(period, 0);
    }
    for (int period = 1; period <= 4; ++period) {
        SetFirstPrice(period, TCurrency());
        SetPeriodTotalPrice(period, TCurrency());
        SetPeriodPriceOverwritten(period, false);
    }
    SetAutoPlusProduct(false);
}

void TBaseReservationPerson::CalculateProductPrice(const TCurrency& ARateCap, const TCurrency& AFlatDiscount)
{
    TProductCalcPriceRecord request;
    request.Clear();
    request.ArrivalDate = ArrivalDate();
    // Arrival on 3 May and departure on 6 May give 3 nights.
    request.NumberOfDays = int(ArrivalDate().daysTo(DepartureDate()));
    request.RoomTypeNumber = PricingRoomTypeNumber();
    request.NumberOfRooms = 1;
    request.AdultPax = Adults();
    request.Child1Pax = Children1();
    request.Child2PAX = Children2();
    request.ExternalProductNumber = ProductNumber();
    request.RateCap = ARateCap;
    request.FlatDiscount = AFlatDiscount;
    request.HotelNumber = HotelOfRoomType();
    TCurrency total;
    TCurrency first;
    bool forceOverwrite = false;
    // If no price can be calculated, the row keeps its former price and total, although the period
    // prices have already been cleared by the callers.
    if (!TRatePricing::Get()->CalculatePrices(XState(), request, total, first, forceOverwrite))
        return;
    SetPrice(first);
    SetTotalPrice(total);
}

void TBaseReservationPerson::ApplyRatePeriods(const TCurrency& ARateCap, const TCurrency& AFlatDiscount)
{
    // Only products whose price is always overwritten are split into periods. For the others the
    // single price from CalculateProductPrice stands.
    if (!AlwaysOverwritten(ProductNumber()))
        return;
    SetPeriodPriceOverwritten(1, true);
    TPlusProductParams params;
    params.Clear();
    params.ProductNumber = ProductNumber();
    params.RoomTypeNumber = PricingRoomTypeNumber();
    // Both times are set to midnight, so the stay is measured in whole days whatever the hours of
    // arrival and departure.
    params.ArrivalDate = QDateTime(ArrivalDate(), QTime(0, 0));
    params.DepartureDate = QDateTime(DepartureDate(), QTime(0, 0));
    params.AdultPAX = Adults();
    params.Child1Pax = Children1();
    params.Child2Pax = Children2();
    params.RateCap = ARateCap;
    params.FlatDiscount = AFlatDiscount;
    TPlusProductRec periods;
    // On failure the periods stay cleared and the automatic flag stays off, as ClearPlusProducts
    // left them.
    if (!TRatePricing::Get()->RateCalculator(XState(), params, periods))
        return;
    SetFirstPrice(1, periods.PlusProductData[0].FirstPrice);
    SetPeriodTotalPrice(1, periods.PlusProductData[0].TotalPrice);
    for (int period = 2; period <= 4; ++period) {
        const TPlusProductData& entry = periods.PlusProductData[size_t(period - 1)];
        SetPeriodProductNumber(period, entry.ProductNumber);
        SetDay(period, entry.Day);
        SetFirstPrice(period, entry.FirstPrice);
        SetPeriodTotalPrice(period, entry.TotalPrice);
        SetPeriodPriceOverwritten(period, entry.PriceOverwritten);
    }
    SetAutoPlusProduct(true);
}

void TBaseReservationPerson::UpdatePrice(const TCurrency& ARateCap, const TCurrency& AFlatDiscount,
                                         bool ACancelUpdateRoomLinePrices)
{
    // A row without a product is left untouched and is not even put into edit.
    if (ProductNumber() < 1)
        return;
    Edit();
    // Clearing comes first because it also resets the overwrite flag of period 1, which the next
    // line sets again.
    ClearPlusProducts();
    SetPeriodPriceOverwritten(1, AlwaysOverwritten(ProductNumber()));
    CalculateProductPrice(ARateCap, AFlatDiscount);
    ApplyRatePeriods(ARateCap, AFlatDiscount);
    if (ACancelUpdateRoomLinePrices)
        CancelRoomLineRecalculation();
    Post();
}

void TBaseReservationPerson::ChangeProduct(int AProductNumber, const TCurrency& ARateCap,
                                           const TCurrency& AFlatDiscount)
{
    Edit();
    ClearPlusProducts();
    // The new product has to be in the row before the calculations below, since they read it from
    // there and not from the parameter.
    SetProductNumber(AProductNumber);
    SetPeriodPriceOverwritten(1, AlwaysOverwritten(AProductNumber));
    CalculateProductPrice(ARateCap, AFlatDiscount);
    ApplyRatePeriods(ARateCap, AFlatDiscount);
    Post();
}

void TBaseReservationPerson::RecalcPlusProduct(const TCurrency& ADiscountPercent)
{
    RecalcPlusProduct(Adults(), Children1(), Children2(), ADiscountPercent);
}

void TBaseReservationPerson::RecalcPlusProduct(int AAdults, int AChildren1, int AChildren2,
                                               const TCurrency& ADiscountPercent)
{
    const TRowSet* rows = RowDataSet();
    // If the caller is already editing the row, its edit stays open and the caller posts it.
    // Without a row set the method does its own Edit and Post.
    const bool editedHere = !rows || (rows->State() != dsEdit && rows->State() != dsInsert);
    if (editedHere)
        Edit();
    // A start day for period 2 is the sign that the stay is split; without it the period prices
    // are not recalculated.
    if (Day(2) > 0) {
        const QDate arrival = ArrivalDate();
        const QDate departure = DepartureDate();
        const int persons = AAdults + AChildren1 + AChildren2;
        // Days count from 1 on the arrival date. With arrival on 10 May, Day(2) = 4 starts period
        // 2 on 13 May, so period 1 has 3 nights; with departure on 15 May, period 2 has 2.
        const auto startOf = [&](int APeriod) { return APeriod == 1 ? arrival : arrival.addDays(Day(APeriod) - 1); };
        for (int period = 1; period <= 4; ++period) {
            // The first period without a day ends the loop, so periods must be filled without
            // gaps.
            if (period > 1 && Day(period) <= 0)
                break;
            const QDate start = startOf(period);
            const bool hasNext = period < 4 && Day(period + 1) > 0;
            const QDate end = hasNext ? startOf(period + 1) : departure;
            // A period that starts and ends on the same day is priced as one night.
            const int nights = start.daysTo(end) == 0 ? 1 : int(start.daysTo(end));
            const int product = period == 1 ? ProductNumber() : PeriodProductNumber(period);
            TCurrency first;
            TCurrency total;
            // Three cases follow: a period with a calculated price, one whose overwritten first
            // price is kept, and no persons at all, which writes zeros. A calculated period also
            // gets zeros when it has no product or starts on the departure date.
            if (persons > 0 && !PeriodPriceOverwritten(period)) {
                if (product > 0 && start != departure) {
                    TProductCalcPriceRecord request;
                    request.Clear();
                    request.ArrivalDate = start;
                    request.NumberOfDays = nights;
                    request.RoomTypeNumber = PricingRoomTypeNumber();
                    request.NumberOfRooms = 1;
                    request.AdultPax = AAdults;
                    request.Child1Pax = AChildren1;
                    request.Child2PAX = AChildren2;
                    request.ExternalProductNumber = product;
                    request.PlusProduct = true;
                    request.HotelNumber = HotelOfRoomType();
                    bool forceOverwrite = false;
                    if (!TRatePricing::Get()->CalculatePrices(XState(), request, total, first, forceOverwrite))
                        continue; // the period keeps its stored prices
                    if (ADiscountPercent > TCurrency()) {
                        // The discount becomes the share still to pay, carried over exactly with
                        // its four decimals. A discount of 15 gives 85, so a price of 80 becomes
                        // 68.
                        const TDecimal share = TDecimal::FromParts((TCurrency::FromInt(100) - ADiscountPercent).Units(),
                                                                   4);
                        first = first.Percent(share);
                        total = total.Percent(share);
                    }
                }
            } else if (persons > 0) {
                // The day price entered for the period is kept and only the total is worked out
                // anew. The discount percentage is not applied to it.
                first = FirstPrice(period);
                TCurrency addon;
                if (THotelSetupTX::SettingBool(hsAddOnIfPriceOverwritten, 0) && product > 0
                    && TRatePricing::Get()->GetAddonPrice(XState(), product, first, start, int(start.daysTo(end)),
                                                          PricingRoomTypeNumber(), AAdults, AChildren1, AChildren2,
                                                          addon)) {
                    total = addon;
                } else {
                    total = first * nights;
                    // A day price of 90 for 3 nights gives 270. With a name list per person and 2
                    // persons it becomes 540, unless the setting says that one person pays for
                    // all.
                    if (!THotelSetupTX::SettingBool(hsOnePersonPaysForAll, 0)
                        && NameListSetting() == nlsNameListPerPerson)
                        total = total * persons;
                }
            }
            SetFirstPrice(period, first);
            SetPeriodTotalPrice(period, total);
        }
    }
    SetPrice(FirstPrice(1));
    // All four totals are added whether or not a period is in use, so unused periods have to hold
    // zero, as ClearPlusProducts leaves them.
    SetTotalPrice(PeriodTotalPrice(1) + PeriodTotalPrice(2) + PeriodTotalPrice(3) + PeriodTotalPrice(4));
    if (editedHere)
        Post();
}

} // namespace vendrix
