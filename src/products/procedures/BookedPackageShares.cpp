/*
 * Puts each booked night into the result in the order read, and behind a night with packet items
 * one row for each item. A night without a product, a packet or items passes through unchanged.
 * One TProductVatRates serves the whole run.
 */
#include "products/procedures/BookedPackageShares.h"

#include "data/DbState.h"
#include "products/ProductPricePacketFX.h"
#include "products/procedures/PostProductProcedures.h"
#include "reservations/procedures/ProductVatRates.h"

#include <algorithm>

namespace vendrix {

QList<TMISBookedRow> ProductBookedFigures(TDbState* AState, const QDate& AFromDate, const QDate& AToDate)
{
    const QList<TMISBookedRow> nights = ReservationBookedFigures(AState, AFromDate, AToDate);
    QList<TMISBookedRow> rows;
    if (nights.isEmpty())
        return rows;
    TProductVatRates rates(*AState, QStringLiteral("GenerateTurnoverMIS"));
    for (TMISBookedRow night : nights) {
        const int packet = night.ProductNumber > 0 ? TProductPricePacketFX::GetPacketNumberByType(
                               night.Day == night.Arrival ? ptArrival : ptStay, night.ProductNumber, night.Day, AState)
                                                   : 0;
        const std::vector<TPacketItem> items = packet > 0 ? PacketItemsOf(*AState, packet) : std::vector<TPacketItem>();
        if (items.empty()) {
            rows << night;
            continue;
        }
        const int persons = std::max(1, night.Adult + night.Children1 + night.Children2);
        QList<TMISBookedRow> shares;
        TCurrency package;
        for (const TPacketItem& item : items) {
            TMISBookedRow share = night;
            share.IsPackage = true;
            share.WareNumber = item.Ware;
            share.AccountNumber = rates.WareAccount(item.Ware);
            share.Price = share.VatOfPrice = TCurrency();
            share.Package = item.Price * persons;
            share.VatOfPackage = VatOfGross(share.Package, rates.WareRate(item.Ware, night.HotelCustomerNumber));
            // The night row keeps these counts, so that a sum over all the rows counts each room
            // and guest once.
            share.Rooms = share.Adult = share.Children1 = share.Children2 = 0;
            package = package + share.Package;
            shares << share;
        }
        // Two adults at 200.00 with items of 15.00 and 5.00 give package rows of 30.00 and 10.00,
        // and the night keeps 160.00. Its VAT is worked out again from that rest.
        night.Price = night.Price - package;
        night.VatOfPrice = VatOfGross(night.Price, rates.Rate(night.ProductNumber, night.HotelCustomerNumber));
        rows << night << shares;
    }
    return rows;
}

} // namespace vendrix
