// The price of a room booking line following the line: the recalculation after a
// post, the pricing of the line as it stands and the change of every line's product.

#include "reservations/RatePricing.h"
#include "reservations/model/RoomBookingLine.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

// Walks up to four price periods of the current line. A period with an overwritten price gets its
// total from its own first-day price, another is priced by its product, and the period totals add
// up to the line's total.
void TRoomBookingLine::RecalculateAfterPost()
{
    if (AutoPlusProduct() || !FRoomLineStayChanged)
        return;
    // Only lines reached through the head's link are priced here; a name-list
    // person's copy of a line leaves the mark for the head's.
    if (LinksOpen() && !Links().IsEmpty() && Links().FieldByName(QStringLiteral("GuestNumber")).toInt() != 0)
        return;
    // Cleared before the price setters run, not after them, so that a mark they raise lasts until
    // the next run.
    FRoomLineStayChanged = false;
    const QDate arrival = ArrivalDate();
    const QDate departure = DepartureDate();
    const int rooms = NumberOfRooms();
    // Day numbers count from the arrival as day 1. Without a day for period 2 the stay is one
    // stretch and its prices sit in the line's plain price fields.
    const bool periods = Day(2) != 0;
    std::shared_ptr<IRatePricing> pricing = TRatePricing::Get();
    // The setters below are taken only in edit state. Edit and post go straight to the line set,
    // past this class's own Post.
    Lines().Edit();
    TCurrency sum;
    bool overwritten = false;
    int product = 0;
    for (int period = 1; period <= 4; ++period) {
        QDate start;
        qint64 nights = 0;
        if (period == 1) {
            if (PeriodPriceOverwritten(1))
                overwritten = true;
            else
                product = ProductNumber();
            start = arrival;
            nights = periods ? Day(2) - 1 : arrival.daysTo(departure);
        } else {
            // Periods follow each other without gaps, so a missing day for period 2 or 3 ends the
            // walk.
            if (Day(period) < 1) {
                if (period < 4)
                    break;
                sum += PeriodTotalPrice(4);
                continue;
            }
            if (PeriodPriceOverwritten(period)) {
                overwritten = true;
            } else {
                // The flag outlives a pass of the loop; left set, it would keep this period from
                // being priced after an overwritten one.
                product = PeriodProductNumber(period);
                overwritten = false;
            }
            start = arrival.addDays(Day(period) - 1);
            // A period runs to the start of the next, the last one to the departure. Arrival 1
            // June, departure 11 June, days 4 and 8 give 3 nights, then 4 from 4 June, then 3 from
            // 8 June.
            const bool last = period == 4 || Day(period + 1) < 1;
            nights = start.daysTo(last ? departure : arrival.addDays(Day(period + 1) - 1));
        }
        TCurrency first;
        TCurrency total;
        bool priced = false;
        if (nights > 0 && !overwritten && start.isValid()) {
            TProductCalcPriceRecord request;
            request.Clear();
            request.ArrivalDate = start;
            request.NumberOfDays = int(nights);
            request.RoomTypeNumber = BookedTypeNumber();
            request.NumberOfRooms = rooms;
            request.AdultPax = Adults();
            request.Child1Pax = Children1();
            request.Child2PAX = Children2();
            request.ExternalProductNumber = product;
            // The qualified call passes over this class's override, unlike the request in
            // CalculatePrices.
            request.HotelNumber = TBaseReservationPerson::HotelNumber();
            bool forceOverwrite = false;
            // The total goes before the first-day price here, the reverse of CalculatePricesExt;
            // both are TCurrency, so a swap would still compile.
            priced = pricing->CalculatePrices(XState(), request, total, first, forceOverwrite);
        }
        // A period neither overwritten nor priced keeps the prices it has.
        if (period == 1) {
            if (overwritten) {
                if (periods)
                    SetPeriodTotalPrice(1, FirstPrice(1) * nights * rooms);
                else
                    SetTotalPrice(Price() * arrival.daysTo(departure) * rooms);
            } else if (priced) {
                if (periods) {
                    SetFirstPrice(1, first);
                    SetPeriodTotalPrice(1, total);
                } else {
                    SetPrice(first);
                    SetTotalPrice(total);
                }
            }
            sum += Day(2) < 1 ? TotalPrice() : PeriodTotalPrice(1);
        } else {
            if (overwritten) {
                // A first-day price of 80 for 3 nights and 2 rooms gives 480.
                SetPeriodTotalPrice(period, FirstPrice(period) * nights * rooms);
            } else if (priced) {
                SetFirstPrice(period, first);
                SetPeriodTotalPrice(period, total);
            }
            // Read back from the line, so a period that kept its prices counts too.
            sum += PeriodTotalPrice(period);
        }
    }
    SetTotalPrice(sum);
    // A first-day price that changed raises the mark again: the next run finds
    // the same price and stops.
    Lines().Post();
}

void TRoomBookingLine::CalculatePrices(TCurrency& ADayPrice, TCurrency& ATotalPrice, int ARoomTypeNumber)
{
    TLinePriceRequest request;
    request.ArrivalDate = ArrivalDate();
    request.DepartureDate = DepartureDate();
    request.RoomTypeNumber = ARoomTypeNumber == -1 ? BookedTypeNumber() : ARoomTypeNumber;
    request.NumberOfRooms = NumberOfRooms();
    request.Adults = Adults();
    request.Children1 = Children1();
    request.Children2 = Children2();
    FillPricePeriods(request);
    request.HotelNumber = HotelNumber();
    // When no price can be worked out, the caller gets the line's stored prices, so both results
    // are filled either way.
    if (!TRatePricing::Get()->CalculatePricesExt(XState(), request, ADayPrice, ATotalPrice)) {
        ADayPrice = Price();
        ATotalPrice = TotalPrice();
    }
}

void TRoomBookingLine::ReplaceAllProducts(int ANewProduct, const TCurrency& ARateCap, const TCurrency& AFlatDiscount)
{
    if (ANewProduct <= 0 || !LinesOpen())
        return;
    const QByteArray place = GetBookmark();
    // ChangeProduct is told no line and works on the current one, hence the walk and the return to
    // the saved place.
    for (LineFirst(); !LineEOF(); LineNext())
        ChangeProduct(ANewProduct, ARateCap, AFlatDiscount);
    GotoBookmark(place);
    FreeBookmark(place);
}

bool TRoomBookingLine::UpdatePricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                                       const TCurrency& ANewCurrencyRate)
{
    // A closed set has nothing to convert, which counts as success.
    if (!LinesOpen())
        return true;
    const QByteArray place = GetBookmark();
    for (LineFirst(); !LineEOF(); LineNext())
        ConvertRow(AOldCurrencyRate, ANewCurrencyRate);
    GotoBookmark(place);
    FreeBookmark(place);
    return true;
}

} // namespace vendrix
