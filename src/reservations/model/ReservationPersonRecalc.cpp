// A name-list person's prices worked out again once its stay changed: each used
// price period priced from its product over its own nights, a typed price kept
// and multiplied by the nights, the stay total their sum.

#include "reservations/model/ReservationPerson.h"

#include "reservations/RatePricing.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void TReservationPerson::RecalculateAfterPost()
{
    FPersonStayChanged = false;
    if (Adults() == 0)
        return;
    const bool paying = THotelSetupTX::SettingBool(hsNameListReservationPerPerson, 0);
    const QDate arrival = ArrivalDate();
    const QDate departure = DepartureDate();
    // The used periods: 2 and 3 in turn while their start days are set, 4 only
    // with a start day of its own.
    QList<int> periods{1};
    if (Day(2) > 0) {
        periods << 2;
        if (Day(3) > 0)
            periods << 3;
        if (Day(4) > 0)
            periods << 4;
    }
    const auto startOf = [&](int APeriod) { return APeriod == 1 ? arrival : arrival.addDays(Day(APeriod) - 1); };
    const bool onePeriod = periods.size() == 1;
    Rows().Edit();
    TCurrency running;
    for (qsizetype i = 0; i < periods.size(); ++i) {
        const int period = periods[i];
        const QDate start = startOf(period);
        const QDate end = i + 1 < periods.size() ? startOf(periods[i + 1]) : departure;
        const int nights = int(start.daysTo(end));
        if (PeriodPriceOverwritten(period)) {
            if (onePeriod)
                SetTotalPrice(Price() * int(arrival.daysTo(departure)));
            else
                SetPeriodTotalPrice(period, FirstPrice(period) * nights);
        } else if (start.isValid()) {
            TProductCalcPriceRecord request;
            request.Clear();
            request.ArrivalDate = start;
            request.NumberOfDays = nights;
            request.RoomTypeNumber = PricingRoomTypeNumber();
            request.HotelNumber = HotelOfRoomType();
            request.NumberOfRooms = 1;
            request.AdultPax = paying ? PaysAdults() : Adults();
            request.Child1Pax = paying ? PaysChildren1() : Children1();
            request.Child2PAX = paying ? PaysChildren2() : Children2();
            request.ExternalProductNumber = period == 1 ? ProductNumber() : PeriodProductNumber(period);
            TCurrency first;
            TCurrency total;
            bool forceOverwrite = false;
            // A stay the products cannot price keeps the prices it has.
            if (TRatePricing::Get()->CalculatePrices(XState(), request, total, first, forceOverwrite)) {
                if (onePeriod) {
                    SetPrice(first);
                    SetTotalPrice(total);
                } else {
                    SetFirstPrice(period, first);
                    SetPeriodTotalPrice(period, total);
                }
            }
        }
        running += onePeriod ? TotalPrice() : PeriodTotalPrice(period);
    }
    SetTotalPrice(running);
    FRecalculating = true;
    try {
        Rows().Post();
    } catch (...) {
        FRecalculating = false;
        throw;
    }
    FRecalculating = false;
}

} // namespace vendrix
