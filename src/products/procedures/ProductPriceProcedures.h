#pragma once
// The pricing procedures of the rate products, registered by RegisterProducts();
// they read the price grid (ProductPrice, one row per product, room type and day
// yyyymmdd) and write nothing.
//
//   ProductPricesDay(OldProductNumber, ArrivalDate, DepartureDate, PriceDate,
//     OldRoomTypeNumber, NumberOfRooms, AdultPax, Child1Pax, Child2Pax, AGetPackage;
//     out CalcPriceDay, Addon): the price of one day of a stay from the row of the
//     product, room type and PriceDate. The day's price is AdultPrice<a> +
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
//     (not including) EndDate, each day priced from its row as above, with the
//     arrival add-on on the first day and the stay add-on on the others. A day's
//     price above a rate cap (ARateCap above 0) is cut to it, then lessened by the
//     flat discount, never below 0; add-ons are neither capped nor discounted.
//     CalcTotalPrice is the sum of the days, CalcArrivalPrice the first day's,
//     AddonAmount the add-ons in the total; a day without a row costs nothing.
//     AForcepriceoverwrite is the product's AlwaysSetPriceOverride. The customer,
//     hotel and plus-product inputs change nothing here.
//   ProductPricesDayRange(OldProductNumber, ArrivalDate, DepartureDate,
//     OldRoomTypeNumber, NumberOfRooms, AdultPax, Child1Pax, Child2Pax): the rows
//     PriceDate (yyyymmdd), CalcPriceDay and Addon of every day from ArrivalDate to
//     DepartureDate, both included, that the grid holds, each as ProductPricesDay
//     prices it, from one read.

namespace vendrix {

void RegisterProductPriceProcedures();

} // namespace vendrix
