#pragma once
// The pricing procedures of the rate products, registered by RegisterProducts();
// they read the price grid (ProductPrice, one row per product, room type and day
// yyyymmdd) and write nothing.
//
// A stay and its departure day. A stay of nights pays each night from that
// night's row: the persons' price with the arrival add-on on the first night and
// the stay add-on on the others. Its departure day is no night: of the departure
// day's row only the departure add-on counts, once, on the last night (on a stay
// of one night that night is also the first). A stay that leaves on the day it
// arrives is that one day, with the arrival add-on and no departure add-on.
// ProductPrices, CalcAddonPrice and ProductPricePeriod follow this rule, and so
// does the rate calculator (TProductMX::RateCalculator), which takes only the
// Addon of the departure day's row that ProductPricesDay and ProductPricesDayRange
// answer: so a stay priced whole, priced as its rate periods, or summed day by day
// from its arrival to its departure costs the same.
//
//   ProductPricesDay(OldProductNumber, ArrivalDate, DepartureDate, PriceDate,
//     OldRoomTypeNumber, NumberOfRooms, AdultPax, Child1Pax, Child2Pax, AGetPackage;
//     out CalcPriceDay, Addon): one day from the row of the product, room type and
//     PriceDate, as its row holds it (a day product's last day is a day it sells,
//     so CalcPriceDay is the row's also on the departure day; a stay's caller takes
//     only the Addon there). The day's price is AdultPrice<a> +
//     Children1Price<c1> + Children2Price<c2> for a adults and c1, c2 children (a
//     kind without persons adds nothing); a fixed-price day product costs its
//     AdultPrice1 whatever the persons. The add-on is the arrival add-on on the
//     arrival day, the departure add-on on the departure day and the stay add-on
//     on the days between: with the product's AddonType 0 each person kind's first
//     add-on column once per person, otherwise the column of its number of
//     persons. Both are multiplied by the number of rooms (1 when none is given).
//     A day without a row, or more than 9 persons of a kind, answers 0 and 0.
//     AGetPackage asks nothing here.
//   ProductPrices(PlusProduct, OldProductNumber, StartDate, EndDate,
//     OldRoomTypeNumber, NumberOfRooms, AdultPax, Child1Pax, Child2Pax,
//     ACustomerNumber, ARateCap, AFlatDiscount, AHotelNumber; out CalcArrivalPrice,
//     CalcTotalPrice, AForcepriceoverwrite, AddonAmount): a stay from StartDate up to
//     (not including) EndDate, each night priced from its row as above, and the
//     departure add-on of EndDate's row on the last night; a booking that ends on
//     the day it starts is priced as that day. The customer's
//     agreed price of the product (CustomerProductPrice of ACustomerNumber), when
//     one is stored, is each night's price instead of the grid's, also on a night
//     the grid has no row for; the add-ons stay the grid's. A night's price above
//     a rate cap (ARateCap above 0) is cut to it, then lessened by the flat
//     discount, never below 0; add-ons are neither capped nor discounted.
//     CalcTotalPrice is the sum of the nights, CalcArrivalPrice the first night's,
//     AddonAmount the add-ons in the total; a night without a row (and without an
//     agreed price) costs nothing. AForcepriceoverwrite is the product's
//     AlwaysSetPriceOverride. The hotel and plus-product inputs change nothing here.
//   ProductPricesDayRange(OldProductNumber, ArrivalDate, DepartureDate,
//     OldRoomTypeNumber, NumberOfRooms, AdultPax, Child1Pax, Child2Pax): the rows
//     PriceDate (yyyymmdd), CalcPriceDay and Addon of every day from ArrivalDate to
//     DepartureDate, both included, that the grid holds, each as ProductPricesDay
//     prices it, from one read.
//   ProductPricePeriod(ReservationArrival, ReservationDeparture, Adults, Children1,
//     Children2, ProductNumber, RoomTypeNumber, PeriodStartDate, PeriodEndDate,
//     OnlyAddon, RealAdults, RealChildren1, RealChildren2, InclAddon; out
//     TotalProductPrice), dates as text yyyymmdd: the days from PeriodStartDate to
//     PeriodEndDate, both included (a period that ends before it starts is its
//     first day), each from its row: the persons' price unless OnlyAddon, and with
//     InclAddon the day's add-on for the real persons (the persons when RealAdults
//     is below 0). A day's add-on is the arrival add-on on ReservationArrival, the
//     stay add-on on the other nights; a reservation's departure day (after its
//     arrival) and the days after it are no nights: no persons' price, only the
//     departure add-on. One room; a day without a row costs nothing.
//   CalcAddonPrice(AFirstDayPrice, AProductNumber, AStartDate, ANumberOfDays,
//     ARoomTypeNumber, AdultPax, Child1Pax, Child2Pax; out TotalPrice): an
//     overwritten stay of ANumberOfDays nights from AStartDate, each at
//     AFirstDayPrice, with the grid's add-ons as a stay has them (the arrival
//     add-on on the first night, the stay add-on on the others and the departure
//     add-on of the day after the last night) for one room; no nights are the
//     one day of AStartDate with its arrival add-on.

namespace vendrix {

void RegisterProductPriceProcedures();

} // namespace vendrix
